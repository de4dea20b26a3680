#include "EnumLists.h"

#include "AhStrings.h"

#include <initializer_list>
#include <utility>

namespace airhandler {

namespace {

struct ListDef {
    const char* name;
    int defaultId;
    std::initializer_list<std::pair<int, int>> pairs; // value, string id, in registration order
};

// Each list in the order its pairs are registered: a value with two texts has the digital-output
// name first, so its analog-output name, registered last, is what the value looks up as.
const ListDef kModel{"MODEL_TYPE", 1, {{0, 1}, {1, 2}, {2, 61475}, {3, 61476}}};
const ListDef kOnOff{"ON_OFF", 12, {{0, 12}, {1, 11}}};
const ListDef kOutputs{"D_OUTPUT_SEL", 42,
                       {{255, 42},   {1, 43},     {2, 44},     {3, 45},     {4, 46},     {5, 47},     {6, 48},
                        {7, 50},     {8, 51},     {9, 52},     {10, 53},    {11, 54},    {12, 55},    {13, 56},
                        {14, 57},    {15, 58},    {16, 59},    {17, 60},    {18, 61},    {19, 62},    {20, 63},
                        {21, 64},    {22, 65},    {23, 61504}, {24, 61503}, {25, 66},    {25, 61484}, {26, 67},
                        {26, 61485}, {27, 68},    {28, 69},    {29, 70},    {29, 61486}, {30, 71},    {30, 61487},
                        {31, 72},    {31, 61488}, {57, 61477}, {57, 61489}, {58, 61478}, {58, 61490}, {61, 61479},
                        {61, 61491}, {62, 61480}, {62, 61492}, {63, 61481}, {63, 61493}}};
const ListDef kHeatPump{"HT_PUMP", 73, {{0, 73}, {1, 74}}};
const ListDef kResistive{"R_INPUT_SEL", 15, {{255, 15}, {0, 16}, {1, 17}, {2, 104}, {3, 18}, {4, 19}, {5, 61482}}};
const ListDef kVoltage{"V_INPUT_SEL", 20,
                       {{255, 20}, {0, 21}, {1, 22}, {2, 23}, {3, 24}, {4, 25}, {5, 26}, {6, 27}, {7, 28}, {8, 29},
                        {9, 61507}, {10, 61508}}};
const ListDef kSpaceSensor{"SPACE_SENSOR", 77, {{0, 77}, {1, 94}, {2, 61506}}};
const ListDef kOthers[] = {
    {"BOOLEAN", 10, {{0, 10}, {1, 9}}},
    {"NOT_BOOLEAN", 9, {{1, 10}, {0, 9}}},
    {"D_INPUT_SEL", 30,
     {{255, 30}, {2, 31}, {3, 32}, {4, 33}, {5, 34}, {6, 35}, {7, 36}, {8, 37}, {9, 38}, {10, 39}, {11, 40},
      {12, 41}, {13, 61483}}},
    {"FIFTY_SIXTY", 75, {{0, 75}, {1, 76}}},
    {"OVERRIDE_TYPE", 99, {{0, 99}, {1, 100}, {2, 101}}},
    {"OVERRIDE_PRIORITY", 102, {{0, 102}, {1, 103}}},
    {"SET_PNT_KNOB", 105, {{0, 105}, {1, 106}}},
    {"ECON_ENABLE", 121,
     {{255, 121}, {0, 112}, {1, 113}, {2, 114}, {3, 115}, {4, 116}, {5, 117}, {6, 118}, {7, 119}, {8, 120}}},
    {"YES_NO", 83, {{0, 83}, {1, 82}}},
    {"HEAT_MIN_ON_OFF", 61354, {{0, 61353}, {1, 61354}}},
    {"COOL_MIN_ON_OFF", 61356, {{0, 61355}, {1, 61356}}},
    // Shown only for a value other than 0 and 1: the sensor a controller falls back to.
    {"EQCTRL_MAIN_SENSOR", 61360, {{0, 61360}, {1, 61361}}},
    {"FAN_MODE", 61362, {{0, 61362}, {1, 61363}}},
    {"SMOKE_CONTROL", 61364, {{0, 61364}, {1, 61365}, {2, 61366}}},
    {"COR_ON_MODE", 61367, {{0, 61367}, {1, 61368}}},
};

void Register(pluginkit::CEnumStringTable& table, const ListDef& list)
{
    const QString name = QLatin1String(list.name);
    // Built again, a list keeps what it holds: the lookups stay as they were.
    if (const pluginkit::CEnumStringList* known = table.FindList(name); known && !known->StringIds().isEmpty())
        return;
    table.SetDefaultStringId(name, list.defaultId);
    for (const auto& [value, id] : list.pairs)
        table.AddEntry(name, id, value);
}

// Digital-output name and its analog-output twin.
constexpr std::pair<int, int> kTwins[] = {{66, 61484},    {67, 61485},    {70, 61486},    {71, 61487},
                                          {72, 61488},    {61477, 61489}, {61478, 61490}, {61479, 61491},
                                          {61480, 61492}, {61481, 61493}};

} // namespace

void BuildOutputEnumLists(pluginkit::CEnumStringTable& table)
{
    for (const ListDef* list : {&kOnOff, &kOutputs, &kHeatPump})
        Register(table, *list);
}

void BuildInputEnumLists(pluginkit::CEnumStringTable& table)
{
    for (const ListDef* list : {&kResistive, &kVoltage, &kSpaceSensor})
        Register(table, *list);
}

void BuildEnumLists(pluginkit::CEnumStringTable& table)
{
    Register(table, kModel);
    BuildOutputEnumLists(table);
    BuildInputEnumLists(table);
    for (const ListDef& list : kOthers)
        Register(table, list);
}

bool IsAnalogOutputName(const QString& text)
{
    for (const auto& [digital, analog] : kTwins)
        if (text == LoadString(analog))
            return true;
    return false;
}

QString ToAnalogOutputName(const QString& text)
{
    for (const auto& [digital, analog] : kTwins)
        if (text == LoadString(digital))
            return LoadString(analog);
    return text;
}

QString ToDigitalOutputName(const QString& text)
{
    for (const auto& [digital, analog] : kTwins)
        if (text == LoadString(analog))
            return LoadString(digital);
    return text;
}

} // namespace airhandler
