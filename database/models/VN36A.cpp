#include "VN36A.h"

#include "ControllerModels.h"
#include "RemoteIOSlots.h"

namespace models::vn36a {

namespace {

constexpr NameList kNameLists[] = {
    {record::ExceptionNames, "EXCEPTION", kExceptions},  {record::BypassLogNames, "TODBypass_", kBypassLogs},
    {record::RuntimeNames, "RUNTIME_", kRuntimes},       {record::TrendNames, "TREND_", kTrends},
    {record::DigitalAlarmNames, "DIGITAL_ALARM_", kPointAlarms},
    {record::AnalogAlarmNames, "ANALOG_ALARM_", kPointAlarms},
};

constexpr AttributeRange kAttributeRanges[] = {
    {1, 8, "Analog_Input_"},     {9, 12, "Digital_Input_"},   {13, 14, "Analog_Output_"},
    {15, 22, "Digital_Output_"}, {23, 30, "Logic_Function_"}, {31, 84, "Attribute_Name_", true},
};

// The first entries of the remote I/O points, slot 0.
constexpr int kRioAnalogInputs = 31;
constexpr int kRioDigitalInputs = 49;
constexpr int kRioDigitalOutputs = 61;

constexpr AlarmTextRecord kAlarmTextRecords[] = {
    {record::ControlLoopUnits, 21, kControlLoops, true},
    {record::DigitalAlarmNames, 30, kPointAlarms, false},
    {record::AnalogAlarmNames, 50, kPointAlarms, false},
};

constexpr const char* kControlLoopOutputFields[] = {"ModStage1", "Stage2", "Stage3", "Stage4", "AuxControl"};

} // namespace

std::span<const NameList> NameLists()
{
    return kNameLists;
}

const NameList* NameListOf(short record)
{
    for (const NameList& list : kNameLists)
        if (list.record == record)
            return &list;
    return nullptr;
}

QStringList DefaultNames(short record)
{
    QStringList names;
    if (const NameList* list = NameListOf(record))
        for (int n = 1; n <= list->count; ++n)
            names << QLatin1String(list->prefix) + QString::number(n);
    return names;
}

LoopKind LoopKindOf(int type)
{
    if (type == looptype::Thermostat || type == looptype::HeatPump)
        return LoopKind::Staged;
    if (type >= looptype::PidFast && type <= looptype::NonLinearSlow)
        return LoopKind::ByModStage;
    return LoopKind::None;
}

std::span<const char* const> ControlLoopOutputFields()
{
    return kControlLoopOutputFields;
}

int ObjectCount(Object kind)
{
    return kind == Object::ControlLoop ? kControlLoops : kind == Object::StartStopLoop ? kStartStopLoops : kSchedules;
}

QString ObjectNameField(Object kind, int k)
{
    if (k < 0 || k >= ObjectCount(kind))
        return {};
    const char* base = kind == Object::ControlLoop     ? "FTLoopName_"
                       : kind == Object::StartStopLoop ? "SSLoopName_"
                                                       : "SchedName_";
    return QLatin1String(base) + QString::number(k);
}

std::span<const AttributeRange> AttributeRanges()
{
    return kAttributeRanges;
}

int RioAnalogInputEntry(int slot, int p)
{
    return rioslots::SlotEntry(kRioAnalogInputs, rioslots::kAnalogInputs, slot, p);
}

int RioDigitalInputEntry(int slot, int p)
{
    return rioslots::SlotEntry(kRioDigitalInputs, rioslots::kDigitalInputs, slot, p);
}

int RioDigitalOutputEntry(int slot, int p)
{
    return rioslots::SlotEntry(kRioDigitalOutputs, rioslots::kOutputs, slot, p);
}

std::span<const AlarmTextRecord> AlarmTextRecords()
{
    return kAlarmTextRecords;
}

bool IsCommandedController(int type)
{
    return models::Of(type).Is(models::RemoteCommanded);
}

} // namespace models::vn36a
