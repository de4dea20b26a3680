#include "EnumLists.h"

#include "K2410Strings.h"
#include "PrecisionRounding.h"

#include <initializer_list>

namespace k2410 {

namespace lists {
QString SubType() { return LoadString(IDS_LIST_SUBTYPE); }
QString Stages() { return LoadString(IDS_LIST_STAGES); }
QString Month() { return LoadString(IDS_LIST_MONTH); }
QString AuxOpMode() { return LoadString(IDS_LIST_AUX_OP_MODE); }
QString HumSensor() { return LoadString(IDS_LIST_HUM_SENSOR); }
QString DischSensor() { return LoadString(IDS_LIST_DISCH_SENSOR); }
QString OdSensor() { return LoadString(IDS_LIST_OD_SENSOR); }
QString Ttype() { return LoadString(IDS_LIST_TTYPE); }
QString FanOperation() { return LoadString(IDS_LIST_FAN_OPERATION); }
QString SystemSwitch() { return LoadString(IDS_LIST_SYSTEM_SWITCH); }
QString Hvac() { return LoadString(IDS_LIST_HVAC); }
} // namespace lists

namespace {

struct Pair {
    int stringId;
    int value;
};
struct ListDefinition {
    int nameId;
    int defaultId; // 0: none
    std::initializer_list<Pair> pairs;
};

const std::initializer_list<Pair> kSensorNoneRemoteNetwork = {{IDS_NONE, 0}, {IDS_REMOTE, 1}, {IDS_NETWORK, 2}};
const std::initializer_list<Pair> kHeatRates = {
    {IDS_SLOW_3_CPH, 0}, {IDS_MED_6_CPH, 1}, {IDS_FAST_9_CPH, 2}, {IDS_FAST_20_CPH, 3}};
const std::initializer_list<Pair> kCoolRates = {{IDS_STD_3_CPH, 0}, {IDS_FAST_4_CPH, 1}};

// In the order they are added; the pairs of each list in the order added.
const ListDefinition kLists[] = {
    {IDS_LIST_SUBTYPE, IDS_K2410H1009, {{IDS_K2410H1009, 3}, {IDS_K2410H1017, 4}}},
    {IDS_LIST_STAGES, IDS_NONE,
     {{IDS_NONE, 0}, {IDS_HEAT_ENABLE, 0}, {IDS_COOL_ENABLE, 0}, {IDS_ONE_STAGE, 1}, {IDS_TWO_STAGE, 2},
      {IDS_THREE_STAGE, 3}, {IDS_FOUR_STAGE, 4}}},
    {IDS_LIST_MONTH, 0,
     {{IDS_JANUARY, 1}, {IDS_FEBRUARY, 2}, {IDS_MARCH, 3}, {IDS_APRIL, 4}, {IDS_MAY, 5}, {IDS_JUNE, 6},
      {IDS_JULY, 7}, {IDS_AUGUST, 8}, {IDS_SEPTEMBER, 9}, {IDS_OCTOBER, 10}, {IDS_NOVEMBER, 11},
      {IDS_DECEMBER, 12}}},
    {IDS_LIST_AUX_OP_MODE, IDS_TIME_OF_DAY,
     {{IDS_TIME_OF_DAY, 0}, {IDS_ECONOMIZER, 1}, {IDS_DEHUMID_HOTGAS, 2}, {IDS_SIMPLE_DEHUMID, 3}}},
    {IDS_LIST_COOL_CPH, IDS_STD_3_CPH, kCoolRates},
    {IDS_LIST_HEAT_CPH, IDS_MED_6_CPH, kHeatRates},
    {IDS_LIST_HUM_SENSOR, IDS_LOCAL, {{IDS_NONE, 0}, {IDS_LOCAL, 1}, {IDS_REMOTE, 2}, {IDS_NETWORK, 3}}},
    {IDS_LIST_DISCH_SENSOR, IDS_NONE, {{IDS_NONE, 0}, {IDS_REMOTE, 1}}},
    {IDS_LIST_OCC_SENSOR, IDS_NONE, kSensorNoneRemoteNetwork},
    {IDS_LIST_OD_SENSOR, IDS_NONE, kSensorNoneRemoteNetwork},
    {IDS_LIST_SPACE_SENSOR, IDS_LOCAL, {{IDS_LOCAL, 0}, {IDS_REMOTE, 1}, {IDS_NETWORK, 2}}},
    {IDS_LIST_TTYPE, IDS_STANDARD, {{IDS_STANDARD, 0}, {IDS_HEAT_PUMP, 1}}},
    {IDS_LIST_HEAT_COOL_ACTION, IDS_DIRECT, {{IDS_DIRECT, 0}, {IDS_REVERSE, 1}}},
    {IDS_LIST_ACTIVE_HEAT_COOL, IDS_ACTIVE_COOLING, {{IDS_ACTIVE_COOLING, 0}, {IDS_ACTIVE_HEATING, 1}}},
    {IDS_LIST_HVAC, IDS_AUTO, {{IDS_AUTO, 0}, {IDS_OFF, 6}, {IDS_COOL, 3}, {IDS_HEAT, 1}, {IDS_EMERG_HEAT, 8}}},
    {IDS_LIST_FAN_OPERATION, IDS_OFF_WITH_HEAT, {{IDS_OFF_WITH_HEAT, 0}, {IDS_ON_WITH_HEAT, 1}}},
    {IDS_LIST_EXTEND_HEAT, IDS_NO_EXTEND, {{IDS_NO_EXTEND, 0}, {IDS_EXTEND_90, 1}}},
    {IDS_LIST_HEAT_CYCLING, 0, kHeatRates},
    {IDS_LIST_COOL_EXT_FAN, IDS_NO_EXTEND, {{IDS_NO_EXTEND, 0}, {IDS_EXTEND_40, 1}}},
    {IDS_LIST_COOL_CYCLING, IDS_STD_3_CPH, kCoolRates},
    {IDS_LIST_KEYPAD_LOCKOUT, IDS_ENABLE_ALL, {{IDS_ENABLE_ALL, 0}, {IDS_ENABLE_SETPOINTS, 1}, {IDS_INFO_KEY_ONLY, 2}}},
    {IDS_LIST_DISPLAY_UNITS, IDS_DEGREES_F, {{IDS_DEGREES_F, 0}, {IDS_DEGREES_C, 1}}},
    {IDS_LIST_CLOCK_DISPLAY, IDS_12_HOUR, {{IDS_12_HOUR, 0}, {IDS_24_HOUR, 1}}},
    {IDS_LIST_SYSTEM_SWITCH, IDS_AUTO,
     {{IDS_OFF, 0}, {IDS_AUTO, 1}, {IDS_COOL, 2}, {IDS_HEAT, 3}, {IDS_EMERG_HEAT, 4}}},
    {IDS_LIST_FAN_SWITCH, IDS_FAN_ON, {{IDS_FAN_ON, 0}, {IDS_FAN_AUTO, 1}}},
    {IDS_LIST_OCCUPANCY, IDS_OCC, {{IDS_OCC, 0}, {IDS_UNOCC, 1}, {IDS_BYPASS, 2}, {IDS_STANDBY, 3}}},
};

const ListDefinition kTestScreenLists[] = {
    {IDS_LIST_ON_OFF, IDS_OFF, {{IDS_OFF, 0}, {IDS_ON, 1}}},
    {IDS_LIST_MANUAL_MODE, IDS_AUTO_MODE, {{IDS_AUTO_MODE, 0}, {IDS_MANUAL_MODE, 1}}},
};

template <std::size_t N> void Add(pluginkit::CEnumStringTable& table, const ListDefinition (&definitions)[N])
{
    for (const ListDefinition& list : definitions) {
        const QString name = LoadString(list.nameId);
        if (list.defaultId)
            table.SetDefaultStringId(name, list.defaultId);
        for (const Pair& pair : list.pairs)
            table.AddEntry(name, pair.stringId, pair.value);
    }
}

constexpr float kToCelsius = 0.5555556f;
constexpr float kToFahrenheit = 1.8f;

} // namespace

void InitEnumTable(pluginkit::CEnumStringTable& table)
{
    table.SetTextLoader([](int id) { return LoadString(id); });
}

void BuildEnumLists(pluginkit::CEnumStringTable& table)
{
    Add(table, kLists);
}

void BuildTestScreenLists(pluginkit::CEnumStringTable& table)
{
    Add(table, kTestScreenLists);
}

void ConvertTemperatureFloat(float* value, bool toCelsius, bool difference)
{
    if (toCelsius)
        *value = difference ? *value * kToCelsius : (*value - 32.0f) * kToCelsius;
    else
        *value = difference ? *value * kToFahrenheit : *value * kToFahrenheit + 32.0f;
}

void ConvertTemperature(int* value, bool toCelsius, bool difference)
{
    float converted = float(*value);
    ConvertTemperatureFloat(&converted, toCelsius, difference);
    *value = int(engineering::RoundToPrecision(converted, 0));
}

} // namespace k2410
