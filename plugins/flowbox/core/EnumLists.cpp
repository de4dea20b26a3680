#include "EnumLists.h"

#include "VavStrings.h"

#include <QLatin1String>

#include <initializer_list>
#include <utility>

namespace flowbox {

namespace {

using Pairs = std::initializer_list<std::pair<int, int>>; // value, string id

void Define(pluginkit::CEnumStringTable& table, const char* name, int defaultId, Pairs pairs)
{
    const QLatin1String list(name);
    table.SetDefaultStringId(list, defaultId);
    for (const auto& [value, id] : pairs)
        table.AddEntry(list, id, value);
}

void Boolean(pluginkit::CEnumStringTable& table)
{
    Define(table, list::Boolean, IDS_FALSE, {{0, IDS_FALSE}, {1, IDS_TRUE}});
}

void SpaceTemp(pluginkit::CEnumStringTable& table)
{
    Define(table, list::SpaceTemp, IDS_UNUSED_SP, {{15, IDS_UNUSED_SP}, {0, IDS_WALL_MODULE}, {2, IDS_LCD_SPACE_INPUT}});
}

void AiRSel(pluginkit::CEnumStringTable& table)
{
    Define(table, list::AiRSel, IDS_UNUSED_AI,
           {{15, IDS_UNUSED_AI}, {0, IDS_ABSOLUTE}, {1, IDS_RELATIVE}, {2, IDS_DISCHARGE_TEMP_NTC},
            {3, IDS_SUPPLY_TEMP_NTC}});
}

void DoSel(pluginkit::CEnumStringTable& table)
{
    Define(table, list::DoSel, IDS_UNUSED_DO,
           {{255, IDS_UNUSED_DO},       {0, IDS_DAMPER_OPEN},         {1, IDS_DAMPER_CLOSE},
            {2, IDS_REHEAT_OPEN},       {3, IDS_REHEAT_CLOSE},        {4, IDS_PERIPH_OPEN},
            {5, IDS_PERIPH_CLOSE},      {6, IDS_REHEAT_PWM},          {7, IDS_PERIPH_PWM},
            {8, IDS_REHEAT_STAGE_ONE},  {9, IDS_REHEAT_STAGE_TWO},    {10, IDS_REHEAT_STAGE_THREE},
            {11, IDS_REHEAT_BINARY_ONE}, {12, IDS_REHEAT_BINARY_TWO}, {13, IDS_PERIPH_STAGE_ONE},
            {14, IDS_SERIES_FAN},       {15, IDS_PARALLEL_FAN_TEMP},  {16, IDS_PARALLEL_FAN_FLOW},
            {17, IDS_PWM_FAN},          {18, IDS_AUXILLARY},          {19, IDS_AUX_PULSE_ON},
            {20, IDS_AUX_PULSE_OFF},    {21, IDS_FREE_1},             {22, IDS_FREE_PULSE_ON},
            {23, IDS_FREE_PULSE_OFF}});
}

} // namespace

int InitVav2EnumTable(pluginkit::CEnumStringTable& table)
{
    Define(table, list::ModelType, IDS_STANDARD_OEM, {{1, IDS_SMART_ACTUATOR}, {3, IDS_STANDARD_OEM}});
    Define(table, list::PressureType, IDS_PRESSURE_INDEPENDENT,
           {{0, IDS_PRESSURE_INDEPENDENT}, {1, IDS_PRESSURE_DEPENDENT}});
    Define(table, list::BoxType, IDS_SINGLE_DUCT, {{0, IDS_SINGLE_DUCT}, {1, IDS_DUAL_DUCT}, {2, IDS_FLOW_TRACKING}});
    Define(table, list::ReheatType, IDS_NO_REHEAT,
           {{0, IDS_NO_REHEAT},           {1, IDS_ONE_STAGE_REHEAT},        {2, IDS_TWO_STAGE_REHEAT},
            {3, IDS_THREE_STAGE_REHEAT},  {4, IDS_THREE_STAGE_BIN_REHEAT},  {5, IDS_ONE_STAGE_PERIPH},
            {6, IDS_FLOAT_REHEAT},        {7, IDS_FLOAT_PERIPH_REHEAT},     {8, IDS_FLOAT_REHEAT_THEN_PERIPH},
            {9, IDS_FLOAT_PERIPH_THEN_REHEAT}, {10, IDS_PWM_REHEAT},        {11, IDS_PWM_PERIPH},
            {12, IDS_PWM_REHEAT_THEN_PERIPH},  {13, IDS_PWM_PERIPH_THEN_REHEAT}, {14, IDS_DUAL_DUCT_REHEAT},
            {15, IDS_FLOAT_HOTDUCT_PD}});
    Define(table, list::FanType, IDS_NO_FAN,
           {{0, IDS_NO_FAN}, {1, IDS_SERIAL_FAN}, {2, IDS_PARALLEL_TEMP}, {3, IDS_PARALLEL_FLOW}, {4, IDS_PARALLEL_PWM}});
    Define(table, list::FlowCtrlType, IDS_FLOW_NORMAL,
           {{0, IDS_FLOW_NORMAL},        {1, IDS_FLOW_TRACKING},      {2, IDS_SHARE_WALL_MODULE},
            {3, IDS_DD_SATEL_NO_MIX},    {4, IDS_DD_SATEL_MIX},       {5, IDS_DD_SATEL_CONSTANT},
            {6, IDS_DD_MASTER_NO_MIX},   {7, IDS_DD_MASTER_MIX},      {8, IDS_DD_MASTER_CONSTANT},
            {9, IDS_DD_DISCHARGE},       {10, IDS_DD_DISCHARGE_CONSTANT}});
    Define(table, list::WallModType, IDS_NO_SENSOR,
           {{0, IDS_NO_SENSOR}, {1, IDS_SENSOR}, {2, IDS_SENSOR_OVERRIDE}, {3, IDS_SENSOR_SETPOINT},
            {4, IDS_SENSOR_SETPOINT_OVERRIDE}, {5, IDS_WALL_SHARE}, {6, IDS_LCD_WALL_MODULE}});
    Define(table, list::UseWallMod, IDS_NO, {{0, IDS_NO}, {1, IDS_YES}});
    Define(table, list::MornWarmType, IDS_FIXED_FLOW,
           {{0, IDS_FIXED_FLOW}, {1, IDS_MODULATING_WITH_REHEAT}, {2, IDS_MODULATING_WITHOUT_REHEAT},
            {100, IDS_CZS_TERMINAL_LOAD}});
    SpaceTemp(table);
    Define(table, list::OverrideType, IDS_OVERRIDE_NONE,
           {{0, IDS_OVERRIDE_NONE}, {1, IDS_OVERRIDE_NORMAL}, {2, IDS_OVERRIDE_BYPASS}});
    Define(table, list::OverridePriority, IDS_PRIORITY_LAST, {{0, IDS_PRIORITY_LAST}, {1, IDS_PRIORITY_NET}});
    AiRSel(table);
    Define(table, list::DiRSel, IDS_UNUSED_DI,
           {{15, IDS_UNUSED_DI}, {0, IDS_WINDOW_OPEN}, {1, IDS_HEATCOOL_CHANGEOVER}, {2, IDS_OCC_SENSOR},
            {3, IDS_MONITOR_SWITCH}});
    DoSel(table);
    Boolean(table);
    return 1;
}

int InitTestEnumLists(pluginkit::CEnumStringTable& table)
{
    Boolean(table);
    Define(table, list::OnOff, IDS_OFF, {{0, IDS_OFF}, {1, IDS_ON}});
    DoSel(table);
    return 1;
}

int InitCalibrationEnumLists(pluginkit::CEnumStringTable& table)
{
    SpaceTemp(table);
    AiRSel(table);
    return 1;
}

} // namespace flowbox
