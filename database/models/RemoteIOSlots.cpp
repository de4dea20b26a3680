#include "RemoteIOSlots.h"

namespace models::rioslots {

namespace {

bool InSlot(int slot)
{
    return slot >= 0 && slot < kSlots;
}

QString Numbered(const char* base, int n)
{
    return QLatin1String(base) + QString::number(n);
}

} // namespace

QString SensorInput(int slot, int i)
{
    return InSlot(slot) && i >= 0 && i < kSensorInputs ? Numbered("nviRemoteSensor_", kSensorInputs * slot + i)
                                                       : QString();
}

QString AnalogInput(int slot)
{
    return InSlot(slot) ? Numbered("nviRioAi_", slot) : QString();
}

QString CommandOutput(int slot, int j)
{
    return InSlot(slot) && j >= 0 && j < kCommandOutputs ? Numbered("nvoRemoteCmd_", kCommandOutputs * slot + j)
                                                         : QString();
}

QStringList AnalogInputs()
{
    QStringList names;
    for (int slot = 0; slot < kSlots; ++slot)
        names << AnalogInput(slot);
    return names;
}

QStringList FirstCommandOutputs()
{
    QStringList names;
    for (int slot = 0; slot < kSlots; ++slot)
        names << CommandOutput(slot, 0);
    return names;
}

int SlotOf(const QString& masterNv)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (masterNv == AnalogInput(slot))
            return slot;
        for (int i = 0; i < kSensorInputs; ++i)
            if (masterNv == SensorInput(slot, i))
                return slot;
        for (int j = 0; j < kCommandOutputs; ++j)
            if (masterNv == CommandOutput(slot, j))
                return slot;
    }
    return -1;
}

QString ModuleDigitalOutput(int i)
{
    return QStringLiteral("nvoRemoteDigIn[%1]").arg(i);
}

QString ModuleCommandInput(int j)
{
    return QStringLiteral("nviRemoteCmd[%1]").arg(j);
}

int SlotEntry(int first, int perSlot, int slot, int p)
{
    return slot >= 0 && slot < kSlots && p >= 0 && p < perSlot ? first + perSlot * slot + p : 0;
}

} // namespace models::rioslots
