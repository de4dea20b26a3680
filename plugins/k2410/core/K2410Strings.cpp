#include "K2410Strings.h"

namespace k2410 {

const platform::StringTable& strings()
{
    static const platform::StringTable table{
        {IDS_LIST_HVAC, "hvac_t"},
        {IDS_LIST_MONTH, "u_month_t"},
        {IDS_LIST_SUBTYPE, "u_subtype_t"},
        {IDS_LIST_AUX_OP_MODE, "AuxOpMode"},
        {IDS_LIST_COOL_CPH, "CoolCPH"},
        {IDS_LIST_DISCH_SENSOR, "DischSensorSrc"},
        {IDS_LIST_HEAT_CPH, "HeatCPH"},
        {IDS_LIST_HUM_SENSOR, "HumSensorSrc"},
        {IDS_LIST_OCCUPANCY, "Occupancy"},
        {IDS_LIST_OCC_SENSOR, "OccSensorSrc"},
        {IDS_LIST_OD_SENSOR, "OdSensorSrc"},
        {IDS_LIST_SPACE_SENSOR, "SpaceSensorSrc"},
        {IDS_LIST_TTYPE, "Ttype"},
        {IDS_LIST_ON_OFF, "ON_OFF"},
        {IDS_TIME_OF_DAY, "Time Of Day"},
        {IDS_K2410H1009, "K2410H1009"},
        {IDS_K2410H1017, "K2410H1017"},
        {IDS_THREE_STAGE, "Three Stage"},
        {IDS_TWO_STAGE, "Two Stage"},
        {IDS_ONE_STAGE, "One Stage"},
        {IDS_COOL_ENABLE, "Cool Enable"},
        {IDS_HEAT_ENABLE, "Heat Enable"},
        {IDS_DIRECT, "Direct 4-20 mA"},
        {IDS_ACTIVE_COOLING, "Active Cooling"},
        {IDS_ACTIVE_HEATING, "Active Heating"},
        {IDS_LOCAL, "Local"},
        {IDS_NONE, "None"},
        {IDS_APRIL, "April"},
        {IDS_OCTOBER, "October"},
        {IDS_REMOTE, "Remote"},
        {IDS_STANDARD, "Standard"},
        {IDS_HEAT_PUMP, "Heat Pump"},
        {IDS_ECONOMIZER, "Economizer"},
        {IDS_SIMPLE_DEHUMID, "Simple Dehumid"},
        {IDS_DEHUMID_HOTGAS, "Dehumid Hotgas BP"},
        {IDS_REVERSE, "Reverse 20-4mA"},
        {IDS_NETWORK, "Network"},
        {IDS_JANUARY, "January"},
        {IDS_FEBRUARY, "February"},
        {IDS_MARCH, "March"},
        {IDS_MAY, "May"},
        {IDS_JUNE, "June"},
        {IDS_JULY, "July"},
        {IDS_AUGUST, "August"},
        {IDS_SEPTEMBER, "September"},
        {IDS_NOVEMBER, "November"},
        {IDS_DECEMBER, "December"},
        {IDS_STD_3_CPH, "Std 3 cph"},
        {IDS_FAST_4_CPH, "Fast 4 cph"},
        {IDS_SLOW_3_CPH, "Slow 3 cph"},
        {IDS_MED_6_CPH, "Med 6 cph"},
        {IDS_FAST_9_CPH, "Fast 9 cph"},
        {IDS_FAST_20_CPH, "Fast!! 20 cph"},
        {IDS_LIST_HEAT_COOL_ACTION, "Heat_Cool_Action"},
        {IDS_LIST_ACTIVE_HEAT_COOL, "Active Heat Cool"},
        {IDS_FOUR_STAGE, "Four Stage"},
        {IDS_LIST_STAGES, "HeatCool Stages"},
        {IDS_AUTO, "Auto"},
        {IDS_OFF, "OFF"},
        {IDS_COOL, "Cool"},
        {IDS_HEAT, "Heat"},
        {IDS_EMERG_HEAT, "Emerg Heat"},
        {IDS_LIST_FAN_OPERATION, "Fan Operation"},
        {IDS_OFF_WITH_HEAT, "OFF with Heat"},
        {IDS_ON_WITH_HEAT, "ON with Heat"},
        {IDS_LIST_EXTEND_HEAT, "Extend Heat Operation"},
        {IDS_NO_EXTEND, "No Extend Op"},
        {IDS_EXTEND_90, "Extend 90 Sec"},
        {IDS_LIST_HEAT_CYCLING, "Heat Cycling Rate"},
        {IDS_LIST_COOL_EXT_FAN, "Cool Ext Fan"},
        {IDS_EXTEND_40, "Extend 40 Sec"},
        {IDS_LIST_COOL_CYCLING, "Cool Cycling Rate"},
        {IDS_CONFIGURATION_ID, "Configuration ID"},
        {IDS_SUMMARY_TITLE, "CONFIGURATION SUMMARY FOR "},
        {IDS_ENABLE_ALL, "Enable All"},
        {IDS_ENABLE_SETPOINTS, "Enable Setpts & Override"},
        {IDS_INFO_KEY_ONLY, "Info Key Only"},
        {IDS_LIST_KEYPAD_LOCKOUT, "KeyPd Lockout Level"},
        {IDS_LIST_DISPLAY_UNITS, "Display Units"},
        {IDS_DEGREES_F, "Degrees F"},
        {IDS_DEGREES_C, "Degrees C"},
        {IDS_12_HOUR, "12 hour"},
        {IDS_24_HOUR, "24 hour"},
        {IDS_LIST_SYSTEM_SWITCH, "System Switch"},
        {IDS_FAN_ON, "ON(On in Occupied)"},
        {IDS_FAN_AUTO, "AUTO(Intermittent in Occupied)"},
        {IDS_LIST_FAN_SWITCH, "Fan Switch"},
        {IDS_BYPASS, "Bypass"},
        {IDS_OCC, "OCC"},
        {IDS_UNOCC, "UNOCC"},
        {IDS_STANDBY, "STANDBY"},
        {IDS_LIST_CLOCK_DISPLAY, "Clock Display"},
        {IDS_ON, "ON"},
        {IDS_LIST_MANUAL_MODE, "Manual Mode"},
        {IDS_MANUAL_MODE, "Manual Mode"},
        {IDS_AUTO_MODE, "Auto Mode"},
        {IDS_CORRECTED_ON_UPLOAD, "Some invalid configuration has been detected and hence been corrected. You "
                                  "need to commission the device for the changes to take effect."},
        {IDS_DISCARD_CHANGES, "Closing the property sheet will cause all the changes to be discarded. Do you "
                              "want to proceed  with this action ?"},
        {IDS_DB_FETCH_FAILURE, "Database fetch failure"},
        {IDS_NO_REMOTE_POINT, "No remote point has been selected. Please select one."},
        {IDS_ROOM_TEMP_SOURCE_DELETED, "The source controller which supplied the space temperature input over the "
                                       "network has been deleted. The Room Temp input will be reset to default value."},
        {IDS_HUMIDITY_SOURCE_DELETED, "The source controller that supplied the space humidity input over the network "
                                      "has been deleted. The Room humidity input will be reset to default value."},
        {IDS_NO_COMPATIBLE_POINTS, "No compatible points available for use on this controller."},
        {IDS_ROOM_TEMP_BIND_FAILED, "Failed to create binding for Room Temperature input. Possible reason could that "
                                    "one of the selected source controller's point is already bound to the Room "
                                    "Temperature input point through Refer Points screen.\r\n"},
        {IDS_HUMIDITY_BIND_FAILED, "Failed to create binding for Room Humidity input. Possible reason could that one "
                                   "of the selected source controller's point is already bound to the Room Humidity "
                                   "input point through Refer Points screen.\r\n"},
        {IDS_OUTDOOR_BIND_FAILED, "Failed to create binding for Outdoor Air Temp input. Possible reason could that one "
                                  "of the selected source controller's point is already bound to the Outdoor Air Temp "
                                  "point through Refer Points screen.\r\n"},
        {IDS_OCCUPANCY_BIND_FAILED, "Failed to create binding for Occupancy input. Possible reason could that one of "
                                    "the selected source controller's point is already bound to the Occupancy input "
                                    "point through Refer Points screen.\r\n"},
        {IDS_OUTDOOR_SOURCE_DELETED, "The source controller which supplied the outdoor air  temperature input over the "
                                     "network has been deleted. The Outdoor Air Temp input will be reset to default "
                                     "value."},
        {IDS_OCCUPANCY_SOURCE_DELETED, "The source controller which supplied the occupancy input over the network has "
                                       "been deleted. The Occupancy Sensor input will be reset to default value."},
        {IDS_ROOM_TEMP_UNBIND_FAILED, "Failed to delete previous bindings for Room Temp input."},
        {IDS_HUMIDITY_UNBIND_FAILED, "Failed to delete previous bindings for Room humidity input."},
        {IDS_OUTDOOR_UNBIND_FAILED, "Failed to delete previous bindings for Outdoor Air Temp input."},
        {IDS_OCCUPANCY_UNBIND_FAILED, "Failed to delete previous bindings for Occupancy Sensor input."},
        {IDS_ROOM_TEMP_SOURCE_WARNING,
         "Warning!!! The source controller which supplied the space temperature input over the network has been "
         "deleted. Please reconfigure the Room Temp input or create appropriate binding to \"Space Temperature In\" of "
         "the selected K2410 through refer points screen."},
        {IDS_HUMIDITY_SOURCE_WARNING,
         "Warning!! The source controller that supplied the space humidity input over the network has been deleted. "
         "Please reconfigure the Room Humidity input or create appropriate binding to \"Space Humidity In\" of the "
         "selected K2410 through refer points screen."},
        {IDS_OUTDOOR_SOURCE_WARNING,
         "Warning!! The source controller which supplied the outdoor air  temperature input over the network has been "
         "deleted. Please reconfigure the Outdoor Air Temp input or create appropriate binding to \"Outdoor "
         "Temperature In\" of the selected K2410 through refer points screen."},
        {IDS_OCCUPANCY_SOURCE_WARNING,
         "Warning!! The source controller which supplied the occupancy input over the network has been deleted. "
         "Please reconfigure the Occupancy sensor input or create appropriate binding to \"Occupancy Sensor In\" of "
         "the selected K2410 through refer points screen."},
        {IDS_REMOTE_POINT_HELP, "Remote Point Selection Screen"},
        {IDS_KEYPAD_TITLE, "KeyPd/Display Page"},
        {IDS_KEYPAD_END, "End of KeyPd/Display Page"},
        {IDS_KEYPAD_HELP, "Configuring KeyPad/Display Page"},
        {IDS_EQUIP_HELP, "Configuring Equip Control page"},
        {IDS_DEG_C, "Deg C"},
        {IDS_LIMITED_COOL_OCC, "Limited to Cool Occ Stpt"},
        {IDS_LIMITED_COOL_UNOCC, "Limited to Cool UnOcc Stpt"},
        {IDS_LIMITED_HEAT_OCC_2, "Limited to Heat Occ Stpt + 2"},
        {IDS_LIMITED_HEAT_OCC_1, "Limited to Heat Occ Stpt + 1"},
        {IDS_LIMITED_MAX_COOL_OCC, "Limited to Max Cool Occ"},
        {IDS_LIMITED_COOL_OCC_2, "Limited to Cool Occ Stpt - 2"},
        {IDS_LIMITED_COOL_OCC_1, "Limited to Cool Occ Stpt - 1"},
        {IDS_LIMITED_HEAT_UNOCC, "Limited to Heat UnOcc Stpt"},
        {IDS_LIMITED_MIN_HEAT_OCC, "Limited to Min Heat Occ"},
        {IDS_LIMITED_COOL_STBY_2, "Limited to Cool Stndby Stpt - 2"},
        {IDS_LIMITED_COOL_STBY_1, "Limited to Cool Stndby Stpt - 1"},
        {IDS_LIMITED_HEAT_OCC, "Limited to Heat Occ Stpt"},
        {IDS_LIMITED_HEAT_STBY_2, "Limited to Heat Stndby Stpt + 2"},
        {IDS_LIMITED_HEAT_STBY_1, "Limited to Heat Stndby Stpt + 1"},
        {IDS_COOL_STEP_CHANGE, "The cool unoccupied setpoint step changes to the occupied setpoint."},
        {IDS_HEAT_STEP_CHANGE, "The heat unoccupied setpoint step changes to the occupied setpoint."},
        {IDS_DEG_F, "Deg F"},
        {IDS_REHEAT_AND_RESET_WARNING,
         "WARNING!Selecting both Reheat and Reset Temp Stpt may cause frequent setpoint adjustments under certain "
         "dehumidification load conditions.This selection  is not recommended."},
        {IDS_C_PER_HOUR, "C/Hr"},
        {IDS_F_PER_HOUR, "F/Hr"},
        {IDS_FIVE, "5"},
        {IDS_SETPOINTS_HELP, "Configuring SetPointPage"},
    };
    return table;
}

QString LoadString(int id)
{
    return strings().text(id);
}

bool MatchesStringId(const QString& text, int id)
{
    return strings().contains(id) && text == LoadString(id);
}

} // namespace k2410
