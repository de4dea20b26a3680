#include "UvStrings.h"

namespace ventrix {

const platform::StringTable& strings()
{
    static const platform::StringTable table{
        {IDS_DISCARD_CHANGES,
         "Closing the property sheet will cause all the changes to be discarded. Do you want to proceed ?."},
        {IDS_HELP_OUTPUT, "Configuring Unit Vent Outputs Dialog Box"},
        {IDS_MISSING_DISCHARGE_SENSOR,
         "Warning! Missing discharge temperature sensor analog input. Required to support Low temperature "
         "protection with economizer"},
        {IDS_HELP_INPUT, "Configuring Unit Ventilator Controller Inputs"},
        {IDS_HELP_CUSTOM_WIRING, "Configuring Unit Ventilator Controller Custom Wiring"},
        {IDS_HELP_ECONOMIZER, "Configuring Unit Ventilator Controller Economizer"},
        {IDS_HELP_EQUIPMENT, "Configuring Unit Ventilator Controller Equipment Control"},
        {IDS_HELP_STAGES, "Configuring Unit Ventilator Controller H/C Stages"},
        {IDS_HELP_MISC, "Configuring Unit Ventilator Controller Miscellaneous Options"},
        {IDS_HELP_ZONE, "Configuring Unit Ventilator Controller Zone Options"},
        {IDS_HELP_PID, "Configuring Unit Ventilator Controller PID"},
        {IDS_SUMMARY_FOR, "Configuration Summary for :  "},
        {IDS_CONTROLLER_TYPE, "Controller Type : Unit Vent"},
        {IDS_OPTIONAL_DIGITAL_POINTS, "Optional Digital Points"},
        {IDS_OPTIONAL_ANALOG_POINTS, "Optional Analog Points"},
        {IDS_RESISTIVE_N, "Resistive %d"},
        {IDS_OUTPUT_TITLE, "Summary Report : OUTPUT PAGE"},
        {IDS_INPUT_TITLE, "Summary Report : INPUT PAGE"},
        {IDS_CUSTOM_WIRING_TITLE, "Summary Report : CUSTOM WIRING PAGE"},
        {IDS_PERIOD, "Period"},
        {IDS_ZERO_SCALE, "ZeroScale"},
        {IDS_FULL_SCALE, "Full Scale"},
        {IDS_OPTIONAL_POINTS, "Optional Points"},
        {IDS_COOLING, "Cooling"},
        {IDS_MOTOR_SPEED, "Motor Speed"},
        {IDS_FAN_SPEED, "Fan Speed"},
        {IDS_HEATING, "Heating"},
        {IDS_ECONOMIZER, "Economizer"},
        {IDS_PWM_SETTINGS, "PWM Settings"},
        {IDS_SPACE_TEMP, "Space Temp"},
        {IDS_VOLTAGE_N, "Voltage %d"},
        {IDS_OPTIONAL_POINT_N, "Optional Point %d"},
        {IDS_NO_PINS, "No Pins are available to proceed with current selection"},
        {IDS_NOT_ALL_ASSIGNED, "All points are not assigned to the pins. Revert back to previous settings?"},
        {IDS_DIGITAL_POINT_N, "Digital Point%d"},
        {IDS_INPUT_END, "End of the Input Page Summary "},
        {IDS_OUTPUT_END, "End of the Output Page Summary "},
        {IDS_CUSTOM_WIRING_END, "End of the Custom Wiring Page Summary"},
        {IDS_DIGITAL_OUTPUT_N, "Digital Output %d"},
        {IDS_VALUES_OUT_OF_RANGE,
         "Some of the values are exceeding the range. Do you want to put them to default value ?"},
        {IDS_VERSION_READ_FAILED, "Failed to read device version."},
    };
    return table;
}

QString LoadString(int id)
{
    return strings().text(id);
}

} // namespace ventrix
