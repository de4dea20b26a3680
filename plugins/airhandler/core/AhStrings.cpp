#include "AhStrings.h"

namespace airhandler {

const platform::StringTable& strings()
{
    static const platform::StringTable table{
        // Enumeration texts.
        {1, "P2630A"}, {2, "P2630B"}, {61475, "P2630B Enhanced"}, {61476, "P2630C"},
        {9, "True"}, {10, "False"}, {11, "On"}, {12, "Off"},
        {15, "Unused RAI"}, {16, "DschgTempPT3000"}, {17, "OutdoorTempPT3000"}, {104, "RtnTempPT3000"},
        {18, "DschgTemp20KNTC"}, {19, "RtnTemp20KNTC"}, {61482, "OutdoorTemp20KNTC"},
        {20, "Unused VAI"}, {21, "RtnHumidityS4420C"}, {22, "RtnEnthalpyS4410"}, {23, "OdHumidityS4420C"},
        {24, "OdEnthalpyS4410"}, {25, "FilterPress"}, {26, "SpaceCo2"}, {27, "MonitorSensor"},
        {28, "RtnHumidityS4420B"}, {29, "OdHumidityS4420B"}, {61507, "RtnHumidityS4431/32"},
        {61508, "OdHumidityS4431/32"},
        {30, "Unused DI"}, {31, "OccSensor"}, {32, "OccTimeClock"}, {33, "ProofAirFlow"}, {34, "EconEnable"},
        {35, "IaqOverRide"}, {36, "SmokeMonitor"}, {37, "DirtyFilter"}, {38, "ShutDown"}, {39, "WindowOpen"},
        {40, "MonitorSw"}, {41, "ScheduleMaster"}, {61483, "CoilFreezeStat"},
        {42, "Unused Out"}, {43, "Cool1"}, {44, "Cool2"}, {45, "Cool3"}, {46, "Cool4"}, {47, "Heat1"},
        {48, "Heat2"}, {50, "Heat3"}, {51, "Heat4"}, {52, "ChangeOvrRly"}, {53, "Fan"}, {54, "AuxEcon"},
        {55, "OccStatus"}, {56, "EconOpen"}, {57, "EconClose"}, {58, "CoolOpen"}, {59, "CoolClose"},
        {60, "HeatOpen"}, {61, "HeatClose"}, {62, "HeatCool1"}, {63, "HeatCool2"}, {64, "HeatCool3"},
        {65, "HeatCool4"}, {61504, "EconPackaged"}, {61503, "Free1Dehumidify"}, {66, "Free1"}, {67, "Free2"},
        {68, "Free1PulseOn"}, {69, "Free1PulseOff"}, {70, "EconPwm"}, {71, "HeatPwm"}, {72, "CoolPwm"},
        {61477, "Free1Rev"}, {61478, "Free2Rev"}, {61479, "EconPwmRev"}, {61480, "HeatPwmRev"},
        {61481, "CoolPwmRev"}, {61484, "Free1AO"}, {61485, "Free2AO"}, {61486, "EconAO"}, {61487, "HeatAO"},
        {61488, "CoolAO"}, {61489, "Free1AORev"}, {61490, "Free2AORev"}, {61491, "EconAORev"},
        {61492, "HeatAORev"}, {61493, "CoolAORev"},
        {73, "Conventional"}, {74, "HeatPump"}, {75, "SixtyHz"}, {76, "FiftyHz"},
        {77, "Wall Module"}, {94, "NetworkOnly"}, {61506, "LCD Wall Module"},
        {99, "None"}, {100, "Normal"}, {101, "Bypass Only"}, {102, "Last Wins"}, {103, "NetManOccWins"},
        {105, "Relative"}, {106, "Absolute Middle"},
        {112, "Digital"}, {113, "OutdoorTemp"}, {114, "OdEnthTypeA"}, {115, "OdEnthTypeB"}, {116, "OdEnthTypeC"},
        {117, "OdEnthTypeD"}, {118, "DiffTemp"}, {119, "SingleEnthalpy"}, {120, "DiffEnthalpy"},
        {121, "NoLocalEconSensor"}, {82, "Yes"}, {83, "No"},
        {61353, "MinHeatOn"}, {61354, "MinHeatOff"}, {61355, "MinCoolOn"}, {61356, "MinCoolOff"},
        {61360, "Space Temperature"}, {61361, "Return Air Temperature"}, {61362, "AutoFan"},
        {61363, "ContinuousFan"}, {61364, "FanOffDmperClose"}, {61365, "FanOnDmperOpen"},
        {61366, "FanOnDmperClose"}, {61367, "CorOnHeat"}, {61368, "CorOnCool"},
        {IDS_HEATING_FLOATING, "HeatingFloating"}, {IDS_COOLING_FLOATING, "CoolingFloating"},
        {IDS_ECON_NONE, "EconNone"}, {IDS_ECON_FLOATING, "EconFloating"},
        // Units, modes and the device screens' texts.
        {IDS_DEG_F, "Deg F"}, {IDS_DEG_C, "Deg C"}, {IDS_UNIT_PERCENT, "%"}, {IDS_UNIT_MA, "mA"},
        {IDS_UNIT_VOLTS, "V"}, {IDS_UNIT_IN_H2O, "in H2O"}, {IDS_UNIT_KPA, "kPa"}, {IDS_UNIT_PPM, "ppm"},
        {IDS_MODE_HEAT, "Heat"}, {IDS_MODE_COOL, "Cool"},
        {IDS_HELP_CALIBRATION, "DEZAD Calibration"}, {IDS_HELP_TEST, "DEZAD Diagnostics"},
        {IDS_MANUAL_TO_AUTO, "Controller is in Manual Mode. Do you want to put to AutoMode ?"},
        // Messages.
        {IDS_DISCARD_CHANGES, "Closing the property sheet will cause all the changes to be discarded. Do you want "
                              "to proceed  with this action ?"},
        {IDS_NO_PINS, "No more pins are available for this selection. To allow this selection either you have to "
                      "change the controller type or other output configuration."},
        {IDS_NO_DIGITAL_PINS, "No more pins are available for this digital output selection. To allow this "
                              "selection either you have to change the controller type or other digital output "
                              "configuration."},
        {IDS_NO_ANALOG_PINS, "No more pins are available for this Analog output selection. To allow this selection "
                             "you have to change other analog output configuration."},
        {IDS_MISSING_ECON_OUTPUT, "Warning: Missing economizer digital output"},
        {IDS_MISSING_DISCHARGE, "Warning: Missing analog input, discharge air temperature sensor.  DAT required to "
                                "support low temperature protection with economizer operation. \n"},
        {IDS_NO_ECON_ENABLE_INPUT, "Warning: None of the digital input is configured as EconEnable."},
        {IDS_NO_RETURN_SENSOR, "Warning:None of the resistive analog input is configured as Return air temperature."},
        {IDS_NO_OD_ENTHALPY, "Warning:None of the Voltage analog input is configured as outdoor enthalpy."},
        {IDS_NO_RTN_ENTHALPY, "Warning:None of the Voltage analog input is configured as Return Enthalpy"},
        {IDS_VALUES_OUT_OF_RANGE,
         "Some of the setpoint values are exceeding the range. Do you want to put them to default value ?"},
        {IDS_MODEL_CHANGE, "Changing the model will change the configuration. Do you want to proceed ?"},
        {IDS_EQUIPMENT_CHANGE, "Changing the Equipment type will change the configuration. Do you want to proceed ?"},
        {IDS_NOT_ALL_ASSIGNED, "Output points should be assigned to configured outputs. Do you want selected outputs "
                               "assigned automatically ?"},
        {IDS_ANALOG_ON_DIGITAL, "Analog Output point can not be assigned to terminal no 1st to 5th."},
        {IDS_DIGITAL_ON_ANALOG, "Digital Output point can not be assigned to terminal no 6th to 8th."},
        {IDS_COOLING_CHANGES_ECON,
         "Current selection for Cooling will change Economizer to UnusedOut. Do you want proceed?"},
        // Help keywords.
        {IDS_HELP_CUSTOM_WIRING, "Configuring DEZAD Controller Custom Wiring"},
        {IDS_HELP_ADVANCED_OUTPUTS, "Advance Output Settings"},
        {IDS_HELP_OUTPUTS, "Configuring DEZAD Controller Outputs"},
        {IDS_HELP_ECONOMIZER, "Configuring DEZAD Controller Economizer"},
        {IDS_HELP_EQUIPMENT, "Configuring DEZAD Controller Equipment Control"},
        {IDS_HELP_STAGES, "Configuring DEZAD Controller H/C Stages"},
        {IDS_HELP_INPUTS, "Configuring DEZAD Controller Inputs"},
        {IDS_HELP_MISC, "Configuring DEZAD Controller Miscellaneous Settings"},
        {IDS_HELP_ZONE, "Configuring DEZAD Controller Zone Options"},
        {IDS_HELP_PID, "Configuring DEZAD Controller PID"},
        // Labels and report texts.
        {IDS_COMPRESSOR_STAGES, "Compressor Stages:"},
        {IDS_AUX_HEAT_STAGES, "Aux. Heat Stages:"},
        {IDS_SUMMARY_FOR, "CONFIGURATION SUMMARY FOR "},
        {IDS_OUTPUTS_TITLE, "Summary Report : Outputs Page"},
        {IDS_CUSTOM_WIRING_TITLE, "Summary Report : Custom Wiring Page"},
        {IDS_DIGITAL_OUTPUT_N, "Digital Output %d"},
        {IDS_ANALOG_OUTPUT_N, "Analog Output %d"},
        {IDS_ADVANCED_OUTPUT_SETTING, "Advance Output Setting"},
        {IDS_CUSTOM_WIRING_END, "End of the Custom Wiring Page Summary"},
        {IDS_OUTPUTS_END, "End of the Outputs Page Summary"},
        {IDS_HARDWARE_TYPE, "Hardware Type"},
        {IDS_EQUIPMENT_TYPE, "Equipment Type"},
        {IDS_HEATING, "Heating"},
        {IDS_COOLING, "Cooling"},
        {IDS_MOTOR_SPEED, "Motor Speed"},
        {IDS_ECONOMIZER, "Economizer"},
        {IDS_OPTIONAL_POINT, "Optional Point "},
        {IDS_PWM_PERIOD, "PWM Period"},
        {IDS_PWM_ZERO_SCALE, "PWM Zero Scale"},
        {IDS_PWM_FULL_SCALE, "PWM Full Scale"},
        {IDS_INPUTS_TITLE, "Summary Report : Inputs Page"},
        {IDS_INPUTS_END, "End of the Inputs Page Summary"},
        {IDS_DIGITAL_INPUT, "Digital Input"},
        {IDS_ANALOG_INPUT, "Analog Input"},
    };
    return table;
}

QString LoadString(int id)
{
    return strings().text(id);
}

} // namespace airhandler
