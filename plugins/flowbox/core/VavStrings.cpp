#include "VavStrings.h"

#include "CommonUtilities.h"

namespace flowbox {

const platform::StringTable& strings()
{
    static const platform::StringTable table{
        {1, "Closing the property sheet will cause all the changes to be discarded. Do you want to proceed ?."},
        // Enumeration texts.
        {216, "Smart Actuator"}, {217, "Standard/OEM"}, {218, "Pressure Dependent"}, {219, "Pressure Independent"},
        {220, "Single Duct"}, {221, "Dual Duct"}, {222, "Flow Tracking"},
        {223, "No Reheat"}, {224, "One Stage Reheat"}, {225, "Two Stage Reheat"}, {226, "Three Stage Reheat"},
        {227, "Three Stage Bin Reheat"}, {228, "One Stage Periph"}, {229, "Float Reheat"},
        {230, "Float Periph Reheat"}, {231, "Float Reheat Then Periph"}, {232, "Float Periph Then Reheat"},
        {233, "PWM Reheat"}, {234, "PWM Periph"}, {235, "PWM Reheat Then Periph"}, {236, "PWM Periph then Reheat"},
        {237, "Dual Duct Reheat"}, {238, "Float Hotduct Pressure Dependent"},
        {239, "No Fan"}, {240, "Serial Fan"}, {241, "Parallel Temp Control"}, {242, "Parallel Flow Control"},
        {243, "Parallel PWM Control"},
        {244, "Flow Normal"}, {245, "Share Wall Module"}, {246, "DD Satel No Flow Mix"}, {247, "DD Satel Flow Mix"},
        {248, "DD Satel Constant Volume"}, {249, "DD Master No Flow Mix"}, {250, "DD Master Flow Mix"},
        {251, "DD Master constant Volume"}, {252, "Dual Duct Discharge Sensor"},
        {253, "Dual Duct Discharge Sensor Constant Volume"},
        {254, "Share Wall Module"}, {255, "No Sensor"}, {256, "Sensor"}, {257, "Sensor Override"},
        {258, "Sensor Setpoint"}, {259, "Sensor Setpoint Override"},
        {260, "No Flow Control"}, {261, "Fixed Damper"}, {262, "Fixed Flow"}, {263, "Modulating flow with Reheat"},
        {264, "Modulating flow without Reheat"}, {506, "CZSTerminalLoad"},
        {265, "Unused Sp"}, {266, "Wall Module"}, {510, "LCD Wall Module"}, {509, "LCD Wall Module"},
        {267, "None"}, {268, "Normal"}, {269, "Bypass"}, {270, "Last"}, {271, "Net"},
        {274, "Discharge Temp NTC"}, {275, "Unused AI"}, {276, "Supply Temp NTC"}, {277, "Absolute"},
        {278, "Relative"},
        {279, "Unused DI"}, {280, "Window Open"}, {281, "HeatCool ChangeOver"}, {282, "Occ Sensor"},
        {283, "Monitor Switch"},
        {285, "Yes"}, {301, "No"},
        {286, "Unused DO"}, {289, "Unassigned"}, {290, "Auxillary_Maintain"}, {291, "Auxillary_Pulse"},
        {292, "Free_Net_Maintain"}, {293, "Free_Net_Pulse"},
        {295, "Auxillary"}, {296, "Free_1"}, {297, "Auxillary Pulse On"}, {298, "Auxillary Pulse Off"},
        {299, "Free pulse On"}, {300, "Free pulse Off"},
        {302, "Damper Open"}, {303, "Damper Close"}, {304, "Reheat Open"}, {305, "Reheat Close"},
        {306, "Periph Reheat open"}, {307, "Periph Reheat Close"}, {308, "Reheat PWM"}, {309, "Periph Reheat PWM"},
        {310, "Reheat Stage One"}, {311, "Reheat Stage Two"}, {312, "Reheat Stage Three"},
        {313, "Reheat Binary One"}, {314, "Reheat Binary Two"}, {315, "Periph Reheat Stage one"},
        {316, "Series Fan"}, {317, "Parallel Fan Temp"}, {318, "Parallel Fan Flow"}, {319, "PWM Fan"},
        {333, "True"}, {334, "False"}, {335, "On"}, {336, "Off"},
        // Messages.
        {294, "No more pins are available for this selection. To allow this selection either you have to change the "
              "controller type or other output configuration."},
        {514, "LCD Wall Module is supported only by devices of type Smart Actuator."},
        // Report.
        {386, "Configuration report for :"}, {387, "VN31 VAV2 Controller"},
        {391, "Summary Report : Configuration Page"}, {392, "End of the Configuration Page Summary"},
        {393, "General Configuration"}, {394, "Controller Type"}, {395, "Pressure Type"}, {396, "Box Type"},
        {397, "Wall Module Type"}, {398, "Morning Warm up Type"}, {399, "Output Settings"},
        {400, "Flow Control Type"}, {401, "Reheat Type"}, {402, "Fan Type"}, {403, "Optional Outputs"},
        {404, "Auxillary "}, {405, "Free"}, {406, "Modulated Reheat Flow"}, {407, "Motor Speed"},
        {408, "Damper Motor Speed"}, {409, "Reheat Motor Speed"}, {410, "PWM Settings"}, {411, "PWM Zero"},
        {412, "PWM Period"}, {413, "PWM Full"}, {414, "sec"},
        // Help keywords.
        {IDS_HELP_CONFIGURATION, "Configuring Vireon 31 VAV II Configuration"},
        // Labels, units and questions of the pages.
        {2, "Analog 1 :"}, {3, "Remote Stpt:"}, {85, "Damper Position"}, {86, "Percent Max Flow"},
        {287, "Output points should be assigned to configured outputs. Do you want selected outputs assigned "
              "automatically ?"},
        {323, "DDF"}, {326, "DegC/ h"}, {327, "DegF/ h"}, {339, "l/s"}, {341, "CFM"}, {342, "m\u00b3/h"},
        {508, "DDC"},
        // Control Parameters.
        {320, "CustomArea"}, {324, "Deg C"}, {325, "Deg F"}, {328, "ft2"}, {329, "m\u00b2"},
        {382, "Max Reheat:"}, {383, "Flow Offset :"},
        {459, "Summary Report : Control Parameter Page"}, {460, "End of Control Parameter  Page Summary"},
        {461, "Temperature Setpoint"}, {462, "Occupied"}, {463, "StandBy"}, {464, "UnOccupied"},
        {465, "Wall Module Setpoint Limit"}, {466, "Low Limit"}, {467, "High Limit"}, {468, "Special SI Unit"},
        {469, "Asia Flow Units"}, {470, "Flow Setpoints"}, {471, "Duct Area"}, {472, "Area"}, {473, "Dia"},
        {343, "File for \"Dual Duct Area\" does not exist in current directory. "}, {384, "METRIC"},
        {385, "ENGLISH"}, {IDS_HELP_CONTROL, "Configuring Vireon 31 VAV II Control Parameter"},
        {388, "Summary Report : Custom Wiring Page"}, {389, "Digital Output %d"},
        {390, "End of the Custom Wiring Page Summary"},
        {415, "Summary Report : Input Page"}, {416, "End of Input Page Summary"},
        {417, "Analog Input Configuration"}, {418, "Digital Input Configuration"}, {419, "Analog Input 1"},
        {420, "Digital Input 1"}, {421, "Analog Input 2"}, {422, "Digital Input 2"}, {423, "Digital Input 3"},
        {430, "Summary Report : PID Page"}, {431, "End of PID Page Summary"}, {432, "Cooling"}, {433, "Heating"},
        {434, "Throttling Range"}, {435, "Integral Action"}, {436, "Derivative Action"},
        {437, "Summary Report : Miscellaneous Page"}, {438, "End of Miscellaneous Page Summary"},
        {439, "Window"}, {440, "Reheat"}, {441, "Maximum"}, {442, "Minimum"}, {443, "StandBy"}, {444, "Press"},
        {445, "Depress"}, {446, "Purge"}, {447, "WarmUp"}, {448, "Percent"}, {449, "Bypass Settings"},
        {450, "Time"}, {451, "Type"}, {452, "Priority"}, {453, "Min"}, {454, "Periph minimum pos"},
        {455, "Demand Limit Offset"}, {456, "Temp Ramp Rate"}, {457, "Fan Flow Setpoint"},
        {458, "Fresh Air Required"},
        {IDS_HELP_INPUT, "Configuring Vireon 31 VAV II Input"},
        {IDS_HELP_WIRING, "Configuring Vireon 31 VAV II Custom Wiring"},
        {IDS_HELP_PID, "Configuring Vireon 31 VAV II PID"},
        {IDS_HELP_MISC, "Configuring Vireon 31 VAV II Miscellaneous"},
        // Flow Pickup Table.
        {321, "Custom Sensor"}, {330, "The entered name already exists. Do you want to over write?. "},
        {331, "Sensor information can not be saved due to database update failure. Please close all other "
              "applications using this database."},
        {338, "m/s"}, {340, "inw"}, {344, "kPa"}, {345, "ft/min"},
        {379, "&Create New Sensor Type"}, {380, "&Delete Sensor"},
        {381, "Warning : The selected sensor will be deleted from database and will not be available further. Do "
              "you want proceed?"},
        {IDS_HELP_FLOW_PICKUP, "Configuring Vireon 31 VAV II Flow Pickup"},
        {61710, "Summary Report : Flow Pickup Page"}, {61711, "Sensor Type"},
        {61712, "Differential Pressure "}, {61713, "Velocity"}, {61714, "Point %d :"},
        {61715, "End of Flow pickup Page Summary"},
        {61716, "Please Enter the value of 'Press Diff' for Pt%d between %f and %f"},
        {61717, "Please Enter the value of'Press Diff' for Pt%d between %f and %f"},
        {61718, "Please Enter the value of 'Velocity' for Pt%d between %f and %f"},
        {61720, "Sensor type '%1' of '%2' added to the flow-sensor database"},
        {61721, "Flow pickup table of '%1' replaced by the flow-sensor database's '%2'"},
        {61722, "Flow-sensor database not read for '%1': %2"},
        // Pre-commission.
        {507, "This zone controller O.S. version is not appropriate for a commercial zoning application. You need a "
              "controller with firmware version 1.2.13 or greater (production date code of 0041 or later). Changing "
              "the Morning Warmup from CZSTerminalLoad to  Mixed Flow type."},
        {512, "Failed in reading device version."},
        {513, "The LCD Wall Module is supported by VAV device types of model type 'Smart Actuator'.\n"
              "The cuurent device model type is not a Smart Actuator and hence does not support LCD Wall Module.\n"
              "Please change the Wall Module Type selection and try commissioning again."},
        {61730, "The current firmware version of %1 does not support LCD Wall Module."},
        {61731, "The flow pickup table of %1 gives no flow velocity at point %2: the differential pressures of the "
                "points on either side of it are equal. Please correct the Flow Pickup Table and commission again."},
        {61732, "The flow pickup table of %1 gives a sensor voltage of %3 V at point %2, which the controller cannot "
                "hold (0 to 7.97 V). Please correct the Flow Pickup Table and commission again."},
        // Flow linearisation viewer.
        {511, "End of Summary"}, {516, "VAV Flow Linearisation Values Summary"}, {517, "Device Name"},
        {518, "Neuron ID"}, {519, "Device State"}, {520, "Flow Pickup Table Configuration"}, {521, "Velocity"},
        {522, "Differential Pressure"}, {523, "Flow Velocity"}, {524, "Sensor Voltage"},
        {525, "Calculated Flow Linearisation Values"}, {526, "Actual Flow Linearisation Values from the device"},
        {IDS_HELP_LINEARISATION, "View VAV Flow Linearisation Values"}, {528, "Default Factory Calibration Values"},
        {529, "FlowVoltZero"}, {530, "FlowVoltMid"}, {531, "FlowVoltHigh"}, {532, "FlowOffsetCal"},
        {533, "Flow Calibration Values"}, {534, "CalActualLow"}, {535, "CalApparentLow"}, {536, "CalActualMid"},
        {537, "CalApparentMid"}, {538, "CalActualHigh"}, {539, "CalApparentHigh"}, {540, "ZeroFlowCorrection"},
        {61740, "NOT COMMISSIONED"}, {61741, "COMMISSIONED"},
        // The calibration sheet and the diagnosis dialog.
        {272, "Controller rebooting.Please wait....."}, {273, "Controller rebooted.Calibration enabled."},
        {337, "No temperature  sensor is configured."},
        {346, "View/Modify Flow Setpoint"}, {347, "Max Flow Setpoint :"}, {348, "Min Flow Setpoint :"},
        {349, "&Set"}, {350, "Setpoint configured successfully"},
        {351, "Air flow Maximum Calibration"}, {355, "Flow Setpoint :"}, {356, "Displayed Flow :"},
        {357, "Air flow Minimum Calibration"}, {358, "Reset air flow calibration to factory defaults?"},
        {359, "Warning: All air flow calibration will be lost ! Proceed?"},
        {360, "Air Flow Calibration has been set to Factory Defaults!"}, {361, "Air Flow Zero Calibration"},
        {364, "Zeroing Controller."}, {365, "Zero Calibration Complete."}, {366, "Zero Calibration Aborted."},
        {367, "Seeking stable flow, please wait."}, {369, "Maximum calibration terminated, values unchanged."},
        {370, "Maximum calibration completed."}, {371, "Minimum calibration terminated, values unchanged."},
        {372, "Minimum calibration completed."},
        {373, "Stable air flow or flow setpoint cannot be obtained! Continue calibration?"},
        {374, "Calibration Complete, Values unchanged."},
        {375, "Minimum Calibration has failed, balance values exceed limits. Try Again? See Status window for "
              "details."},
        {376, "Calibration is Continuing. Please Stop and select the option."},
        {377, "Maximum Calibration has failed, Calibration velocities exceed high limits. Try Again? See status "
              "window for details"},
        {378, "Minimum air flow calibration was adjusted in reponse to Maximum Air Flow calibration now."},
        {474, "Entered flow is exceeding Maximum flow. Please enter low value for Flow."},
        {475, "Uncorrected Flow Average in the Controller is more than the maximum flow. Please try calibration "
              "after sometime."},
        {476, "Entered flow is less than minimum flow. Please enter a higher value for Flow."},
        {477, "Uncorrected Flow Average in the Controller is less than the minimum flow. Please try calibration "
              "after sometime."},
        {485, "&Close"}, {IDS_HELP_TEMP_CALIBRATION, "Vireon 31 VAV II Calibration"},
        {IDS_HELP_FLOW_CALIBRATION, "Vireon 31 VAV II Calibration"},
        {IDS_HELP_DIAGNOSIS, "Vireon 31 VAV II Diagnostics"}, {491, "Communication error: Controller is not responding."},
        {492, "Stable flow reached. Enter value for calibration."},
        {493, "Stable flow not reached. Enter value for calibration."},
        {500, "Unstable air flow.Please verify proper mechanical installation of VAV box and recalibrate."},
        {501, "Controller is %s mode.Do you want to override?"},
        {502, "Controller is %s mode.Calibration terminated."},
        {503, "Controller was  in manual position mode.Do you want to put it in Auto mode?"},
        {504, "Calibration in progress.Stop calibration and close the window."},
        {505, "Controller is %s mode.Unable to put the controller in Manual position mode.Calibration terminated."},
        {515, "Unable to perform the field correction. Please check the measured flow. Calibration terminated."},
        {61703, "Unable to update the actual and apparent flow values into EEPROM."},
        {61704, "The flow set points should lie between 0 and %d %s, the minimum not above the maximum."},
        {61705, "The flow set points could not be stored in the controller."},
        {61706, "The air flow calibration could not be reset: the controller did not take the factory values."},
        {61707, "Controller is in Manual Mode. Do you want to put to AutoMode ?"},
        {61791, "the configuration state"},
    };
    return table;
}

QString LoadString(int id)
{
    return strings().text(id);
}

bool Is(const QString& text, int id)
{
    return platform::MatchesStringId(strings(), text, id) != 0;
}

bool IsAny(const QString& text, std::initializer_list<int> ids)
{
    return platform::MatchesAnyStringId(strings(), text, ids) != 0;
}

} // namespace flowbox
