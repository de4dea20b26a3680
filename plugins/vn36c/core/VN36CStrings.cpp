/*
 * Keeps the plug-in's wording in one table and hands it out by id. strings() builds the table at
 * its first call and returns the same one from then on; LoadString() goes through it for a single
 * text. Texts with placeholders come out unfilled, and the caller puts in the names and numbers.
 * Some rows are more than wording: the items in double stars stand in the point lists beside real
 * point names, which is why a name may not begin with "**", and the IDS_HELP_ rows are keywords
 * for the help.
 */
#include "VN36CStrings.h"

namespace vn36c {

// The table is a local static, so it is built when first asked for, even if that happens while
// another file's globals are being initialised, and C++ builds it once even when two threads ask
// together. The texts are plain literals that pass through no translation call. Tests compare some
// of them letter for letter: the calibration test expects the IDS_NODE_NOT_RESPONDING message and
// the IDS_HELP_CALIBRATION keyword exactly as written here, so a change of wording, spacing or
// punctuation has to be made there too.
const platform::StringTable& strings()
{
    // The rows use two styles of placeholder, and the caller must fill each in its own way. %1 and
    // %2 are for QString::arg, which fills the lowest number left wherever it stands: in
    // IDS_AI_NAME_RESET the first argument is the input and the second its name, though %2 comes
    // first in the sentence. %d and %s in the logic loop rows are for printf-style formatting,
    // where the arguments must match in order and type: IDS_LOGIC_BLOCK_INVALID takes a number,
    // then a text and a number twice. Rows need not follow id order, as each carries its own id:
    // 370 stands before 361.
    static const platform::StringTable table{
        {IDS_UNCONFIGURED, "UNCONFIGURED"},
        {IDS_NAME_IN_USE, "Error: Entered name already exists in another page"},
        {IDS_NAME_HOLDS_COLON, "The name \"%1\" holds \":\", which parts a controller's name from its points' "
                               "names in every list: a name cannot hold it."},
        {IDS_NAME_STARTS_STARS, "The name \"%1\" begins with \"**\", as the lists' own items do: a name cannot."},
        {IDS_NAME_TAKES, "characters other than \":\""},
        {IDS_DO_PREFIX, "DO_"},
        {IDS_NEW_ANALOG_INPUT, "**New Analog Input**"},
        {IDS_NEW_DIGITAL_INPUT, "**New Digital Input**"},
        {IDS_NEW_ANALOG_OUTPUT, "**New Analog Output**"},
        {IDS_NEW_DIGITAL_OUTPUT, "**New Digital Output**"},
        {IDS_SET_POINTS, "**Set Points**"},
        {IDS_REMOTE, "**Remote**"},
        {IDS_ANALOG_PSEUDO_POINT, "**Analog Pseudo Point**"},
        {IDS_DIGITAL_PSEUDO_POINT, "**Digital Pseudo Point**"},
        {IDS_STAGED, "**Staged**"},
        {IDS_READ_DIGITAL_INPUTS_FAILED, "Error: Failed to read digital input data from the project database"},
        {IDS_READ_LOGIC_LOOPS_FAILED, "Error: Failed to read logic loop data from the project database"},
        {IDS_DISCARD_CHANGES,
         "Closing the dialog will cause all the changes to be discarded. Do you want to proceed ?"},
        {IDS_OUT_OF_MEMORY, "Error: Failed to allocate memory"},
        {IDS_WRITE_LOGIC_NAMES_FAILED, "Error: Failed to write logic loop names to the project database."},
        {IDS_WRITE_LOGIC_PARAMETERS_FAILED, "Error: Failed to write logic loop parameters to the project database."},
        {IDS_READ_ANALOG_INPUTS_FAILED, "Error: Failed to read analog input data from the project database"},
        {IDS_READ_ANALOG_OUTPUTS_FAILED, "Error: Failed to read analog output data from the project database"},
        {IDS_READ_DIGITAL_OUTPUTS_FAILED, "Error: Failed to read digital output data from the project database"},
        {IDS_READ_SETPOINTS_FAILED, "Error: Failed to read setpoint data from the project database"},
        {IDS_READ_START_STOP_LOOPS_FAILED, "Error: Failed to read start stop loop data from the project database"},
        {IDS_READ_MATH_FUNCTIONS_FAILED, "Error: Failed to read math function data from the project database"},
        {IDS_READ_CONTROL_LOOPS_FAILED, "Error: Failed to read control loop data from the project database"},
        {IDS_INDEX_DATA_FAILED, "Initailization of Index Data failed"},
        {IDS_PAGE_NOT_BUILT, "The %1 of this controller cannot be configured in this version of Lumetra yet. The "
                             "page keeps what the project holds."},
        {IDS_CHOICE_NOT_BUILT, "\"%1\" cannot be chosen in this version of Lumetra yet."},
        {IDS_UNCONFIGURED_REMOTE_POINT, "**Unconfigured Remote Point**"},
        {IDS_RIO_SELECTION_UNREADABLE,
         "The I/O selection (nciIoSelect) of the remote I/O module %1 cannot be read: its points stay unconfigured."},
        {IDS_RIO_NAMES_UNREADABLE,
         "The point names (InputNameInfo) of the remote I/O module %1 cannot be read: its points stay unconfigured."},
        {IDS_REMOTE_OUTPUTS_NOT_BOUND,
         "The bindings of these remote outputs could not be changed, so nothing was saved:\n%1"},
        {IDS_ASSOCIATIONS_KEPT, "The remote I/O modules associated while this screen was open stay associated."},
        {IDS_AI_UNKNOWN_KIND, "The project holds an unknown kind or input type for %1. The input is read as "
                              "unconfigured."},
        {IDS_DI_INVALID_CONFIG, "The project holds a kind, state, type or scale factor for %1 that the input cannot "
                                "take. The input is read as unconfigured."},
        {IDS_DI_NOT_STORED, "The kind, state, type or scale factor of %1 cannot be stored. Nothing was saved."},
        {IDS_AI_NAME_RESET, "The name \"%2\" of %1 holds a ':'. The input is renamed %3."},
        {IDS_DO_UNKNOWN_KIND, "The project holds an unknown kind, state or synchronization for %1. The output is read "
                              "as unconfigured."},
        {IDS_FLOAT_PAIRING, "Each Float_Open  must be selected along with  Float_Close"},
        {IDS_SENSOR_TYPE_MISMATCH, "Selected Sensor and Input Type don't match"},
        {IDS_GENERAL_POLL_POINTS_LOST,
         "These general poll points name a controller or a value the network no longer has and are now free:\n%1"},
        {IDS_LOOP_INVALID_INDEX, "Flex Loop%1  %2 has an invalid index.This point is now set to Unconfigured"},
        {IDS_RESET_POINTS,
         "These points of %1 in the project name no point of the controller and are now set to Unconfigured:\n%2"},
        {IDS_RESET_POINTS_MORE, "... and %1 more, each named in the trace file LumetraTraceDump.txt."},
        {IDS_LOOP_OUTPUTS_LOST,
         "These control loops have no main sensor: saving unconfigures them and gives up what their outputs drive.\n"
         "%1\n\nSave anyway? No goes back to the Control Loops page, to choose a main sensor."},
        {IDS_LOOP_OUTPUTS_LOST_LOOP, "%1 (loop %2): %3"},
        {IDS_LOOP_UNCONFIGURE,
         "This action will Unconfigure the Control Loop and restore all default settings.Do you wish to proceed?"},
        {IDS_LOOP_UNCONFIGURE_TITLE, "Unconfigure Control Loop"},
        {IDS_LOOP_DIALOG_NOT_BUILT, "\"%1\" of a control loop cannot be configured in this version of Lumetra yet."},
        {IDS_HELP_CONFIGURED_SETPOINTS, "Selecting Configured Set Point"},
        {IDS_HELP_ANALOG_INPUTS, "Configuring Vireon 36C Plant Controller Analog Inputs"},
        {IDS_HELP_ANALOG_OUTPUTS, "Configure Vireon 36C Analog Output"},
        {IDS_HELP_DIGITAL_INPUTS, "Configure Vireon 36C Digital Inputs"},
        {IDS_HELP_DIGITAL_OUTPUTS, "Configure Vireon 36C Digital Outputs"},
        {IDS_HELP_SETPOINTS, "Configure Vireon 36C Setpoints"},
        {IDS_HELP_MATH_FUNCTIONS, "Configure Vireon 36C Math Functions"},
        {IDS_HELP_START_STOP_LOOPS, "Configuring Vireon 36C Start / Stop Loops"},
        {IDS_HELP_CONTROL_LOOPS, "Configure Vireon 36C Control Loops"},
        {IDS_HELP_LOGIC_LOOPS, "Configure Vireon 36C Logic Loops"},
        {IDS_HELP_UNCONFIGURE_WARNING, "Unconfigured Dialog"},
        {IDS_HELP_EXTERNAL_UNCONFIGURED, "Unconfigured Remote Dialog"},
        {IDS_HELP_UNITS, "Advanced Engineering Unit Settings"},
        {IDS_HELP_SELECT_UNIT, "Selecting Engineering Unit"},
        {IDS_LOGIC_BLOCK_INVALID,
         "Logic Loop%d  %s%d %s%d has an invalid index.This point is now set to Unconfigured"},
        {IDS_LOGIC_ANALOG_INPUT, "Analog Input"},
        {IDS_LOGIC_DIGITAL_INPUT, "Digital Input"},
        {IDS_LOGIC_INPUT_INVALID,
         "Logic Loop%d  %s %s%d has an invalid index.This point is now set to Unconfigured"},
        {IDS_LOGIC_DIGITAL_OUTPUT, "Digital Output"},
        {IDS_LOGIC_POINT_INVALID, "Logic Loop%d  %s %s has an invalid index.This point is now set to Unconfigured"},
        {IDS_LOGIC_ANALOG_OUTPUT, "Analog Output"},
        {IDS_NOT_ASSIGNED, "Not Assigned"},
        {IDS_HELP_LOGIC_SUMMARY, "Configure Vireon 36C Logic Loops"},
        {IDS_HELP_ANALOG_PSEUDO_POINT, "Selecting Analog Pseudo Point"},
        {IDS_HELP_DIGITAL_PSEUDO_POINT, "Selecting Digital Pseudo Point"},
        {IDS_UPDATE_NV_FAILED, "Failed in Update NV"},
        {IDS_FETCH_SELECTOR_FAILED, "Failed in Fetch NV Selector"},
        {IDS_NO_CONFIGURED_INPUTS, "There are no configured Analog Inputs for this VN36C"},
        {IDS_RUNTIME_READ_FAILED, "Error in reading Control Loop Names from VN36C Controller"},
        {IDS_NODE_NOT_RESPONDING, "Node may be either offline or not responding, Aborting the operation."},
        {IDS_HELP_CALIBRATION, "Vireon 36C Plant Controller Calibration"},
        {IDS_UNCONFIGURE_REMOTE_FAILED, "Failed to unconfigure remote points."},
        {IDS_UNCONFIGURE_MATH_FAILED, "Failed to unconfigure remote points in Math functions."},
        {IDS_UNCONFIGURE_START_STOP_FAILED, "Failed to unconfigure remote points in  StartStop loops."},
        {IDS_UNCONFIGURE_CONTROL_LOOPS_FAILED, "Failed to unconfigure remote points in Control loops."},
        {IDS_UNCONFIGURE_LOGIC_LOOPS_FAILED, "Failed to unconfigure remote points in logic loops."},
        {IDS_LOGON_LOST, "Some other external device has logged into the device and hence Lumetra has lost its logon "
                         "session with the device. Aborting file read operation... "},
    };
    // Handed out by reference to const, so callers share the one table without copying it and
    // cannot alter it. The reference stays good until the program's statics are destroyed at exit.
    return table;
}

// Takes a plain int rather than a StringId, so an id kept in an int field, as in the upload
// check's table of point configurations, can be passed as it is; the price is that the compiler
// does not check that the number is one of the ids. The QString is the caller's own: filling it
// with arg() makes a new string and leaves the table's text with its placeholders for the next
// caller.
QString LoadString(int id)
{
    return strings().text(id);
}

} // namespace vn36c
