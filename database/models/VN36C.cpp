#include "VN36C.h"

#include "ControllerModels.h"
#include "RemoteIOSlots.h"

namespace models::vn36c {

namespace {

constexpr AttributeRange kAttributeRanges[] = {
    {1, 8, "Analog_Input_"},       {9, 16, "Digital_Input_"},     {17, 22, "Analog_Output_"},
    {23, 30, "Digital_Output_"},   {31, 48, "Remote_Sensor_AI_"}, {49, 60, "Remote_Sensor_DI_"},
    {61, 90, "Math_Function_"},    {91, 130, "Setpoint_"},        {131, 154, "Remote_DO_"},
};

constexpr int kFirstScheduleInput = 71;
constexpr int kFirstShedInput = 53;

bool Schedulable(int object)
{
    return object >= 1 && object <= kSchedulableObjects;
}

} // namespace

int ObjectCount(Object kind)
{
    return kind == Object::ControlLoop ? kControlLoops : kind == Object::StartStopLoop ? kStartStopLoops : kLogicLoops;
}

QString ObjectNameField(Object kind, int n)
{
    if (n < 1 || n > ObjectCount(kind))
        return {};
    const char* base = kind == Object::ControlLoop     ? "FlexibleControlLoopName_"
                       : kind == Object::StartStopLoop ? "SSControlLoopName_"
                                                       : "LogicLoopName_";
    return QLatin1String(base) + QString::number(n);
}

QString DefaultObjectName(Object kind, int n)
{
    if (n < 1 || n > ObjectCount(kind))
        return {};
    const char* base = kind == Object::ControlLoop     ? "Control_Loop_"
                       : kind == Object::StartStopLoop ? "SSControlLoopName_"
                                                       : "Logic_Loop_";
    return QLatin1String(base) + QString::number(n);
}

QString DefaultObjectName(int object)
{
    for (Object kind : {Object::ControlLoop, Object::StartStopLoop, Object::LogicLoop})
        for (int n = 1; n <= ObjectCount(kind); ++n)
            if (ObjectNumber(kind, n) == object)
                return DefaultObjectName(kind, n);
    return {};
}

int ObjectOfDefaultName(const QString& name)
{
    for (int object = 1; object <= kObjects; ++object)
        if (DefaultObjectName(object) == name)
            return object;
    return 0;
}

int ObjectNumber(Object kind, int n)
{
    if (n < 1 || n > ObjectCount(kind))
        return 0;
    if (kind == Object::ControlLoop)
        return n;
    return kind == Object::StartStopLoop ? kControlLoops + n : kControlLoops + kStartStopLoops + n;
}

std::span<const AttributeRange> AttributeRanges()
{
    return kAttributeRanges;
}

int RioAnalogInputEntry(int slot, int i)
{
    return rioslots::SlotEntry(31, rioslots::kAnalogInputs, slot, i);
}

int RioDigitalInputEntry(int slot, int n)
{
    return rioslots::SlotEntry(49, rioslots::kDigitalInputs, slot, n);
}

int RioOutputEntry(int slot, int j)
{
    return rioslots::SlotEntry(131, rioslots::kOutputs, slot, j);
}

int ScheduleInputIndex(int object)
{
    return Schedulable(object) ? kFirstScheduleInput + object : 0;
}

int ShedInputIndex(int object)
{
    return Schedulable(object) ? kFirstShedInput + object : 0;
}

QString ScheduleInputName(int object)
{
    return QString::asprintf("nviTodEventIn_%d", object - 1);
}

QString ShedInputName(int object)
{
    return QString::asprintf("nviDlcShedIn_%d", object - 1);
}

bool IsRemoteOutputTarget(int type)
{
    return models::Of(type).Is(models::RemoteCommanded) || type == ctype::RIO;
}

QString RemoteAnalogOutput(int k)
{
    return k >= 0 && k < kRemoteOutputs ? rioslots::CommandOutput(k / rioslots::kCommandOutputs, k % rioslots::kCommandOutputs)
                                        : QString();
}

QString RemoteDigitalOutput(int k)
{
    return k >= 0 && k < kRemoteOutputs ? QStringLiteral("nvoDigCmdFree_%1").arg(k) : QString();
}

} // namespace models::vn36c
