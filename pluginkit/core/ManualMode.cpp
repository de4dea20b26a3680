#include "ManualMode.h"

#include "CatalogueFields.h"
#include "Clock.h"

namespace pluginkit {

bool WriteManualMode(CDeviceAccess& device, bool manual, int waitMilliseconds, const QString& nvName)
{
    const QByteArray value(1, char(manual ? kManualModeOn : kManualModeOff));
    const bool sent = device.UpdateNV(nvName, value);
    if (waitMilliseconds > 0)
        platform::clock().sleep(waitMilliseconds);
    return sent;
}

std::optional<bool> ReadManualMode(CDeviceAccess& device, const QString& nvName)
{
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(device.ControllerType(), nvName);
    if (!nv)
        return std::nullopt;
    const std::optional<QByteArray> value = device.FetchNV(nv->NV_Index);
    if (!value)
        return std::nullopt;
    return !value->isEmpty() && std::uint8_t(value->at(0)) == kManualModeOn;
}

} // namespace pluginkit
