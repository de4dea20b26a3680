/*
 * Maps the numeric ids of the plug-in's texts to the texts themselves, in one table that is built
 * on first use and only read after that. LoadString asks strings() for the table and looks the id
 * up in it, so both ways in see the same rows. Many texts are templates: their placeholders are
 * handed out unfilled, and the caller completes them. A new text needs both an id in the header's
 * enumeration and a row here, since neither follows from the other.
 */
#include "HmrStrings.h"

namespace vn36a {

// The table is a local static, so whichever call comes first constructs it, even one made while
// other global objects are still being initialised, and no start-up order has to be arranged. If
// several threads make that first call together, one builds the table and the others wait for it.
// Building it must not lead back into strings() or LoadString, because re-entering the
// initialisation of a local static is undefined.
const platform::StringTable& strings()
{
    // Long texts are split into adjacent literals that the compiler joins as they stand, so the
    // space between two words must be kept at the end of one piece or the start of the next.
    // Numbered placeholders are filled by number, not by position: "%2 holds no %1" takes the
    // missing object first and its holder second, the same argument order as "%1 of %2" in the row
    // below it. IDS_OFFSET_OUT_OF_RANGE has three %g instead and needs printf-style formatting
    // with three floating-point values, as QString::arg finds no marker in it.
    static const platform::StringTable table{
        {IDS_DISCARD_CHANGES, "Closing the property sheet will cause all the changes to be discarded. Do you want "
                              "to proceed  with this action ?"},
        {IDS_TRACE_NAMES_DEFAULTED, "Names of extension record %1 of %2 are not complete; the default names are used"},
        {IDS_TRACE_OBJECT_NAMES_MISSING, "%2 holds no %1; its loop and schedule names stay empty"},
        {IDS_TRACE_OBJECT_NAMES_SHORT, "%1 of %2 is shorter than its layout; the names it lacks stay empty"},
        {IDS_TRACE_DIAL_OUT_LENGTH, "Dial_Out_Specifier of %1 holds %2 bytes, its layout %3: the catalogue's "
                                    "default is read"},
        {IDS_PROGRAM_VERSION_UNREAD, "Unable to fetch the program version of the controller"},
        {IDS_TIDEWIRE_FIRMWARE, "Tidewire has been selected in the General Dialing configuration screen.The current "
                                "firmware of this HMR controller does not support Tidewire.HMR firmware version 2.4.60 "
                                "or greater is compatible with Tidewire."},
        {IDS_HELP_GENERAL, "Configuring Vireon 36A Building Manager General Functions"},
        {IDS_HELP_ANALOG_INPUTS, "Configuring Vireon 36A Analog Inputs"},
        {IDS_HELP_ANALOG_OUTPUTS, "Analog Outputs"},
        {IDS_HELP_DIGITAL_INPUTS, "Configuring Vireon 36A Building Manager Digital Inputs"},
        {IDS_HELP_DIGITAL_OUTPUTS, "Configuring Vireon 36A Digital Outpus"},
        {IDS_HELP_SCHEDULES, "Configuring Vireon 36A Schedules"},
        {IDS_HELP_EXCEPTIONS, "Configuring Vireon 36A Building Manager Exceptions and Holidays"},
        {IDS_HELP_SCHEDULE_ASSIGN, "Configuring Vireon 36A Building Manager Schedule Assign"},
        {IDS_HELP_CONTROL_LOOPS, "Configuring Vireon 36A Building Manager Control Loops"},
        {IDS_HELP_START_STOP_LOOPS, "Configuring Vireon 36A Start/Stop Loops"},
        {IDS_HELP_LOGIC_FUNCTIONS, "Configuring Vireon 36A Logic Functions"},
        {IDS_HELP_RUN_TIMES, "Configuring Vireon 36A Building Manager Run Times"},
        {IDS_HELP_TRENDS, "Configuring Vireon 36A Building Manager Trends"},
        {IDS_HELP_BYPASS_LOG, "Configuring Vireon 36A Building Manager Bypass Log"},
        {IDS_HELP_ALARMS, "Configuring Vireon 36A Building Manager Alarms"},
        {IDS_HELP_DLC, "Configuring Vireon 36A DLC"},
        {IDS_HELP_DIALING, "Configuring Vireon 36A Building Manager General Dialing Information"},
        {ID_GROUP_GENERAL, "General"},
        {ID_GROUP_INPUT_OUTPUT, "Input and Output"},
        {ID_GROUP_SCHEDULE, "Schedule"},
        {ID_GROUP_CONTROL_LOOPS, "Control Loops"},
        {ID_GROUP_LOGS, "Runtime and Bypass Log"},
        {ID_GROUP_ALARM, "Alarm"},
        {ID_GROUP_DLC, "Demand Limit Control"},
        {ID_GROUP_DIALING, "General Dialing "},
        {IDS_AO_NAME_1, "Analog Output 1"},
        {IDS_AO_NAME_1 + 1, "Analog Output 2"},
        {IDS_DI_NAME_1, "Digital Input 1"},
        {IDS_DI_NAME_1 + 1, "Digital Input 2"},
        {IDS_DI_NAME_1 + 2, "Digital Input 3"},
        {IDS_DI_NAME_1 + 3, "Digital Input 4"},
        {IDS_DO_NAME_1, "Digital Output 1"},
        {IDS_DO_NAME_1 + 1, "Digital Output 2"},
        {IDS_DO_NAME_1 + 2, "Digital Output 3"},
        {IDS_DO_NAME_1 + 3, "Digital Output 4"},
        {IDS_DO_NAME_1 + 4, "Digital Output 5"},
        {IDS_DO_NAME_1 + 5, "Digital Output 6"},
        {IDS_DO_NAME_1 + 6, "Digital Output 7"},
        {IDS_DO_NAME_1 + 7, "Digital Output 8"},
        {IDS_LOGIC_NAME_1, "Logic Function 1"},
        {IDS_LOGIC_NAME_1 + 1, "Logic Function 2"},
        {IDS_LOGIC_NAME_1 + 2, "Logic Function 3"},
        {IDS_LOGIC_NAME_1 + 3, "Logic Function 4"},
        {IDS_LOGIC_NAME_1 + 4, "Logic Function 5"},
        {IDS_LOGIC_NAME_1 + 5, "Logic Function 6"},
        {IDS_LOGIC_NAME_1 + 6, "Logic Function 7"},
        {IDS_LOGIC_NAME_1 + 7, "Logic Function 8"},
        {IDS_AI_NAME_1, "Analog Input 1"},
        {IDS_AI_NAME_1 + 1, "Analog Input 2"},
        {IDS_AI_NAME_1 + 2, "Analog Input 3"},
        {IDS_AI_NAME_1 + 3, "Analog Input 4"},
        {IDS_AI_NAME_1 + 4, "Analog Input 5"},
        {IDS_AI_NAME_1 + 5, "Analog Input 6"},
        {IDS_AI_NAME_1 + 6, "Analog Input 7"},
        {IDS_AI_NAME_1 + 7, "Analog Input 8"},
        {IDS_CALIBRATION_CAPTION, "Sensor Calibration Screen for %1"},
        {IDS_CALIBRATION_INPUT_LABEL, "Analog Input_%1"},
        {IDS_HELP_CALIBRATION, "Vireon 36A Building Manager Calibration"},
        {IDS_NODE_NOT_RESPONDING, "Node may be either offline or not responding, Aborting the operation."},
        {IDS_AI_RANGE, "\"Input %1 value should be between %2 and %3.\"\n"},
        {IDS_DI_COUNTER_LIMIT, "VN36A cannot have more than 2 counters"},
        {IDS_DI_PULSE_METER_LIMIT, "VN36A cannot have more than 2 Pulse meters"},
        {IDS_DI_SILENCER_STATE, "The selected input is configured as an Alarm Silencer.\nTo change the input state, "
                                "unconfigure alarm and proceed"},
        {IDS_DI_SILENCER_OCCUPANCY, "The selected input is configured as Alarm Silencer.\nCannot set it as Occupancy "
                                    "Sensor"},
        {IDS_DO_FLOAT_REPEATED, "Float_Open/Close cannot be used more than once"},
        {IDS_DO_FLOAT_UNPAIRED, "Each Float_Open must be selected along with Float_Close"},
        {IDS_DUPLICATE_NAME, "Duplicate name"},
        {IDS_FLOAT1_OPEN, "Float1 Open"},
        {IDS_FLOAT1_CLOSE, "Float1 Close"},
        {IDS_FLOAT2_OPEN, "Float2 Open"},
        {IDS_FLOAT2_CLOSE, "Float2 Close"},
        {IDS_NO_CONFIGURED_INPUTS, "There are no configured Analog Inputs for this VN36A"},
        {IDS_FETCH_NV_FAILED, "Failed in Fetch NV"},
        {IDS_FETCH_SELECTOR_FAILED, "Failed in Fetch NV Selector"},
        {IDS_UPDATE_NV_FAILED, "Failed in Update NV"},
        {IDS_OFFSET_OUT_OF_RANGE,
         "OffSet Value(%g) should be within %g and %g Range. Do you want to continue the calibration?"},
        {IDS_CALIBRATION_ACTUAL, "Actual Value (Controller Reading)"},
        {IDS_CALIBRATION_EDIT, "Edit Value ( Calibration Source value)"},
        {IDS_TEST_CAPTION, "Test Screen of %1"},
        {IDS_HELP_DIAGNOSTICS, "Vireon 36A Building Manager Diagnostics"},
        {IDS_PERCENT_RANGE, "Manual  Percent : Value should be withing -163.84 to 163.83"},
        {IDS_CONTROL_LOOPS_LEFT_MANUAL, "One or more than one control loops are in Manual/Disable mode.Do you want to "
                                        "put all controll Loops into Auto Mode ?"},
        {IDS_START_STOP_LEFT_MANUAL, "One or more than one Start Stop loops are in Manual/Disable mode. Do you want to "
                                     "put all start stop Loops into Auto Mode ?"},
        {IDS_LOOP_OUTPUTS_CLEARED_QUESTION, "All  Assigned Outputs for the loop will be set to unconfigured state. Continue ?"},
        {IDS_TWO_THERMOSTATS, "There are two Thermostat loops configured already. VN36A Building Manager supports 2 "
                              "Thermostat loops. Unable to select a thermostat loop"},
        {IDS_TWO_FAST_LOOPS, "There are two fast loops configured already. VN36A Building manager supports only 2 control "
                             "loops. Unable to select a fast loop"},
        {IDS_THERMOSTAT_SENSOR_UNITS, "Incompatible measurement type. Measurement type of Thermostat loop's  sensors "
                                      "(main,  reset and recovery) must be of temperature type."},
        {IDS_HELP_LOOP_IO, "Configuring Vireon 36A Building Manager Control Loops I/O"},
        {IDS_LOOP_SWITCH_NOT_SELECTED, "Remote point not selected for Loop Disable Input"},
        {IDS_THROTTLING_RANGE, "Throttling Range should be greater than 0."},
        {IDS_INTEGRAL_GAIN, "Integral gain should be greater than or equal to 0."},
        {IDS_DERIVATIVE_GAIN, "Derivative gain should be greater than or equal to 0."},
        {IDS_RECOVERY_OUT_OF_RANGE, "Value is out of range. Should be between %1 and %2"},
        {IDS_HELP_LOOP_PARAMETERS, "Configuring Vireon 36A Building Manager Control Loops Control Params"},
        {IDS_HELP_LOOP_SETPOINTS, "Configuring Vireon 36A Building Manager Control Loops Setpoints"},
        {IDS_HELP_LOOP_RECOVERY, "Configuring Vireon 36A Building Manager Control Loops Recovery"},
        {IDS_HELP_LOOP_DLC, "Configuring Vireon 36A Building Manager Control Loops DLC"},
        {IDS_HELP_UNITS, "Advanced Engineering Unit Settings"},
        {IDS_TREND_INPUT_OF, "Input %1 of 16"},
        {IDS_TREND_RATE_TOO_LOW,
         "Warning ! Trend sample rate cannot be less than 10. The value is  set to 10 by the application."},
        {IDS_TREND_STOP_BEFORE_START, "Error : Stop time is less than Start time.\nApplication will set the Start Stop "
                                      "time to the \ncurrent System time."},
        {IDS_TREND_INVALID_DATES, "Invalid Start-Stop dates.\nStop Time should be greater than Start Time."},
        {IDS_TREND_SELECT_FIRST, "Warning : First Select a Trend from Trend Point Combo Box"},
        {IDS_TRENDS_DROPPED, "The points of these trends are no longer in the project; the trends are cleared:\n%1"},
        {IDS_TRENDS_RESET, "The stored set-up of these trends cannot be shown; they are reset:\n%1"},
    };
    // The reference stays valid until the program ends, so callers can keep it and need no copy.
    // Local statics are destroyed in the reverse order of their construction: a global object that
    // was complete before the first call here outlives the table, and its destructor must not load
    // texts. The table is const, so once it is built, a text can change only by editing its row.
    return table;
}

// Taking a plain int lets callers add an offset to the first id of a numbered list without a cast:
// LoadString(IDS_DI_NAME_1 + 2) looks up 21705 and gives "Digital Input 3". The offset counts from
// 0 while the names count from 1. It must stay inside its list, because the name lists lie back to
// back: IDS_DI_NAME_1 + 4 is 21707, which is IDS_DO_NAME_1, and gives "Digital Output 1" rather
// than an error. For the same reason a list cannot grow without moving the ids after it.
QString LoadString(int id)
{
    // The id is passed on unchecked. The result is the caller's own QString, so filling or editing
    // it leaves the row as it was for the next call. For example, IDS_TREND_INPUT_OF completed
    // with 5 reads "Input 5 of 16"; the 16 is part of the text and follows no constant, so a
    // changed limit has to be changed in the wording too.
    return strings().text(id);
}

} // namespace vn36a
