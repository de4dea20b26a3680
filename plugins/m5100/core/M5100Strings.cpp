#include "M5100Strings.h"

namespace m5100 {

const platform::StringTable& strings()
{
    static const platform::StringTable table{
        {IDS_DEG_C, "Deg C"},
        {IDS_DEG_F, "Deg F"},
        {IDS_NO_HEATING, "NO HEATING"},
        {IDS_ONE_STAGE, "ONE STAGE"},
        {IDS_TWO_STAGE, "TWO STAGE"},
        {IDS_THREE_STAGE, "THREE STAGE"},
        {IDS_NO_COOLING, "NO COOLING"},
        {IDS_DISCARD_CHANGES, "Closing the property sheet will cause all the changes to be discarded. Do you "
                              "want to proceed  with this action ?"},
        {IDS_3, "3"},
        {IDS_4, "4"},
        {IDS_6, "6"},
        {IDS_8, "8"},
        {IDS_9, "9"},
        {IDS_BYPASS_60, "60"},
        {IDS_BYPASS_180, "180"},
        {IDS_BYPASS_480, "480"},
        {IDS_BYPASS_720, "720"},
        {IDS_FACTORY_DEFAULTS, "Are you sure you want to overwrite the controller's configuration parameters with "
                               "the factory default values?"},
        {IDS_2, "2"},
        {IDS_5, "5"},
        {IDS_7, "7"},
        {IDS_10, "10"},
        {IDS_11, "11"},
        {IDS_12, "12"},
        {IDS_13, "13"},
        {IDS_14, "14"},
        {IDS_15, "15"},
        {IDS_0, "0"},
        {IDS_1, "1"},
        {IDS_M1_11, "-1.11"},
        {IDS_P1_11, "1.11"},
        {IDS_M3, "-3"},
        {IDS_M2, "-2"},
        {IDS_M1, "-1"},
        {IDS_LOCAL_SENSOR, "LOCAL SENSOR"},
        {IDS_REMOTE_SENSOR, "REMOTE SENSOR"},
        {IDS_AVERAGING_SENSOR, "AVERAGING SENSOR"},
        {IDS_NETWORK_SENSOR, "NETWORK SENSOR"},
        {IDS_HEAT_UNOCC_NOT_LESS, "Heating unoccupied setpoint is not less than Heating occupied point"},
        {IDS_HEAT_OCC_NOT_LESS, "Heating occupied setpoint is not less than Cooling occupied point"},
        {IDS_COOL_OCC_NOT_LESS, "Cooling occupied setpoint is not less than Cooling unoccupied point"},
        {IDS_HELP_KEYBOARD, "Configuring M5100 Keyboard and Display"},
        {IDS_HELP_ASSIGN, "Configuring M5100 Schedule Assign"},
        {IDS_HELP_SCHEDULES, "Configuring M5100 Schedules"},
        {IDS_HELP_SETPOINTS, "Configuring M5100 Setpoints"},
        {IDS_HELP_SYSTEM, "Configuring M5100 System configuration"},
        {IDS_C1_1, "1.1"},
        {IDS_C1_7, "1.7"},
        {IDS_C2_2, "2.2"},
        {IDS_C3_3, "3.3"},
        {IDS_C3_9, "3.9"},
        {IDS_C4_4, "4.4"},
        {IDS_C5_6, "5.6"},
        {IDS_C6_7, "6.7"},
        {IDS_C7_2, "7.2"},
        {IDS_C7_8, "7.8"},
        {IDS_C8_3, "8.3"},
        {IDS_C6_1, "6.1"},
        {IDS_C5_0, "5.0"},
        {IDS_C0_0, "0.0"},
        {IDS_C2_8, "2.8"},
        {IDS_F1_8, "1.8"},
        {IDS_F3_6, "3.6"},
        {IDS_F5_4, "5.4"},
        {IDS_F9_0, "9.0"},
        {IDS_F10_8, "10.8"},
        {IDS_F12_6, "12.6"},
        {IDS_F14_4, "14.4"},
        {IDS_F16_2, "16.2"},
        {IDS_F18_0, "18.0"},
        {IDS_C0_6, "0.6"},
        {IDS_NO_TEST_SCREEN, "Test screen is not available for M5100"},
        {IDS_SPACE_TEMP_UNBOUND,
         "Warning : Controller is configured to use network space temperature, but nviSpaceTemp is not bound"},
        {IDS_M1_67, "-1.67"},
        {IDS_M0_56, "-0.56"},
        {IDS_P0_56, "0.56"},
        {IDS_P1_67, "1.67"},
        {IDS_P0_00, "0.00"},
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

} // namespace m5100
