#include "BuildingManagers.h"

#include "ControllerModels.h"
#include "VN36A.h"
#include "VN36C.h"

#include <array>

namespace models {

namespace {

namespace a = vn36a;
namespace c = vn36c;

constexpr UserDefinedPoints kVN36APoints[] = {
    {a::record::AnalogInputUnits, a::kAnalogInputs, 1, "AnalogInput%1", false, true},
    {a::record::DigitalInputNames, a::kDigitalInputs, 9, "Digital_Input%1", true, true},
    {a::record::LogicFunctionUnits, a::kLogicFunctions, 13, "LogicFunction %1", false, false},
};
constexpr UserDefinedPoints kVN36CPoints[] = {
    {c::record::AnalogInputUnits, c::kAnalogInputs, 1, "AISensor%1", false, true},
    {c::record::DigitalInputNames, c::kDigitalInputs, 9, "DISwitch%1_LogicalState", true, false},
};

constexpr const char* kVN36ADisplayedTables[] = {"Object_Name_Table",         "Analog_Input_Config",
                                                 "Digital_Input_Config",      "User_Attribute_Name_Table",
                                                 "Schedule_Assignment_Table", "Alarm_Application"};
constexpr Loop kVN36ADisplayedLoops[] = {Loop::Control, Loop::StartStop};
constexpr const char* kVN36CDisplayedTables[] = {"Object_Name_Table", "User_Attribute_Name_Table",
                                                 "Analog_Input_Config", "Digital_Input_Config"};
constexpr Loop kVN36CDisplayedLoops[] = {Loop::Control, Loop::Logic, Loop::StartStop};

const std::array<BuildingManagerModel, 2>& Table()
{
    static const std::array<BuildingManagerModel, 2> table{{
        {ctype::VN36A,
         a::kAnalogInputs,
         a::kDigitalInputs,
         a::kAnalogOutputs,
         a::kDigitalOutputs,
         a::kGeneralPollPoints,
         a::record::AnalogInputUnits,
         a::record::DigitalInputNames,
         {a::kControlLoops, true, "Flex_ThermSt_Config", a::record::ControlLoopUnits},
         {a::kStartStopLoops, true, "Start_Stop_Config", 0},
         {a::kLogicFunctions, false, "Logic_Configuration", a::record::LogicFunctionUnits},
         {a::kSchedules, true, nullptr, 0},
         a::kAttributeEntries,
         a::kAttributeEntries,
         a::AttributeRanges(),
         kVN36APoints,
         kVN36ADisplayedTables,
         kVN36ADisplayedLoops},
        {ctype::VN36C,
         c::kAnalogInputs,
         c::kDigitalInputs,
         c::kAnalogOutputs,
         c::kDigitalOutputs,
         c::kGeneralPollPoints,
         c::record::AnalogInputUnits,
         c::record::DigitalInputNames,
         {c::kControlLoops, true, "Flexible_Loop_Config", c::record::MainSensorUnits},
         {c::kStartStopLoops, true, "Start_Stop_Config", 0},
         {c::kLogicLoops, true, "Logic_Configuration", c::record::LogicLoopUnits},
         {0, false, nullptr, 0},
         c::kAttributeEntries,
         c::kLastAttributeEntry,
         c::AttributeRanges(),
         kVN36CPoints,
         kVN36CDisplayedTables,
         kVN36CDisplayedLoops},
    }};
    return table;
}

} // namespace

const BuildingManagerModel::LoopKind& BuildingManagerModel::Of(Loop kind) const
{
    switch (kind) {
    case Loop::Control: return control;
    case Loop::StartStop: return startStop;
    case Loop::Logic: return logic;
    case Loop::Schedule: break;
    }
    return schedule;
}

QString BuildingManagerModel::LoopConfiguration(Loop kind, int n) const
{
    const LoopKind& loops = Of(kind);
    if (!loops.configuration || n < 1 || n > loops.count)
        return {};
    return QLatin1String(loops.configuration) + QString::number(n);
}

QStringList BuildingManagerModel::LoopConfigurations(Loop kind) const
{
    QStringList names;
    for (int n = 1; n <= LoopCount(kind); ++n)
        if (QString name = LoopConfiguration(kind, n); !name.isEmpty())
            names << name;
    return names;
}

QStringList BuildingManagerModel::DisplayedFileVariables() const
{
    QStringList names;
    for (const char* table : displayedTables)
        names << QLatin1String(table);
    for (Loop kind : displayedLoops)
        names << LoopConfigurations(kind);
    return names;
}

const UserDefinedPoints* BuildingManagerModel::UserDefinedPointsOf(short record) const
{
    for (const UserDefinedPoints& points : userDefinedPoints)
        if (points.record == record)
            return &points;
    return nullptr;
}

QString BuildingManagerModel::UserDefinedAlias(int item) const
{
    for (const UserDefinedPoints& points : userDefinedPoints)
        if (item >= points.firstItem && item < points.firstItem + points.count)
            return QString::fromLatin1(points.alias).arg(item - points.firstItem + 1);
    return {};
}

const BuildingManagerModel* BuildingManagerOf(int type)
{
    for (const BuildingManagerModel& model : Table())
        if (model.type == type)
            return &model;
    return nullptr;
}

std::span<const BuildingManagerModel> BuildingManagers()
{
    return Table();
}

QString vn36a::LoopConfiguration(Loop kind, int n)
{
    return BuildingManagerOf(ctype::VN36A)->LoopConfiguration(kind, n);
}

QString vn36c::LoopConfiguration(Loop kind, int n)
{
    return BuildingManagerOf(ctype::VN36C)->LoopConfiguration(kind, n);
}

} // namespace models
