#include "ManualMode.h"

#include "CatalogueFields.h"
#include "Clock.h"

#include <algorithm>

namespace pluginkit {

bool WriteManualMode(CDeviceAccess& device, bool manual, int waitMilliseconds, const QString& nvName)
{
    const QByteArray value(1, char(manual ? kManualModeOn : kManualModeOff));
    const bool sent = device.UpdateNV(nvName, value);
    if (waitMilliseconds > 0)
        platform::clock().sleep(waitMilliseconds);
    return sent;
}

QString ManualModeForm::NvName() const
{
    return number < 0 ? base : base + QString::number(number);
}

ModeWrite WriteManualMode(CDeviceAccess& device, const ManualModeForm& form, int waitMilliseconds)
{
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(device.ControllerType(), form.NvName());
    const std::optional<std::uint16_t> selector = nv ? device.FetchSelector(nv->NV_Index) : std::nullopt;
    if (!selector)
        return ModeWrite::NoSelector;
    QByteArray value(std::max<int>(1, nv->NV_Size), '\0');
    value[0] = char(form.mode);
    if (!device.UpdateSelector(*selector, value))
        return ModeWrite::NotTaken;
    if (waitMilliseconds > 0)
        platform::clock().sleep(waitMilliseconds);
    return ModeWrite::Sent;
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
