#include "RoomCalibration.h"

#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "Clock.h"
#include "MessageBox.h"
#include "SensorCalibration.h"
#include "StoreScope.h"

namespace fancoil {

namespace {
constexpr int kSettleMs = 2000;

void Tell(const char* text)
{
    platform::MessageBox(QLatin1String(text), platform::MB_OK);
}
} // namespace

CRoomCalibration::CRoomCalibration(FamilyContext& context) : m_context(context) {}

bool CRoomCalibration::IsSensorConfigured()
{
    pluginkit::CDeviceAccess device(m_context.Controller());
    const std::optional<pluginkit::CConfigImage> config = device.FetchImage(QLatin1String(m_context.variant().configNv));
    if (!config) {
        Tell(kFetchSelectorFailed);
        return false;
    }
    return config->SignedByte(QStringLiteral("room_temp_sensor")) != 0;
}

std::optional<short> CRoomCalibration::ReadSpaceTemp()
{
    pluginkit::CDeviceAccess device(m_context.Controller());
    const std::optional<pluginkit::CConfigImage> sensor = device.FetchImage(QStringLiteral("nvoSensor"));
    if (!sensor) {
        Tell(kFetchSelectorFailed);
        return std::nullopt;
    }
    return sensor->SignedWord(QLatin1String(m_context.variant().sensorField));
}

std::optional<short> CRoomCalibration::ReadOffset()
{
    // The device is only asked whether it answers: the offset shown is the project's, which the
    // screen keeps equal to the device's by writing both.
    pluginkit::CDeviceAccess device(m_context.Controller());
    if (!device.FetchImage(QLatin1String(kWallModNv))) {
        Tell(kFetchSelectorFailed);
        return std::nullopt;
    }
    return pluginkit::CConfigImage::NV(m_context.Controller(), QLatin1String(kWallModNv))
        .SignedWord(QLatin1String(kOffsetField));
}

bool CRoomCalibration::StoreOffset(pluginkit::CConfigImage& image, short raw, int mark) const
{
    // An image that cannot take the offset refuses its own store; once it is in, its row is there and
    // what fails is the engine's, which the store saw.
    image.SetSignedWord(QLatin1String(kOffsetField), raw);
    const ControllerData& c = m_context.Controller();
    return image.Store() && m_pDLLProjDbsPtr->SetConfigNVState(c.Network_ID, c.Subnet_ID, c.Controller_ID,
                                                               image.Name(), mark) != 0;
}

bool CRoomCalibration::WriteOffset(short raw)
{
    const ControllerData& c = m_context.Controller();
    pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(c, QLatin1String(kWallModNv));
    // The project first, as the device holds it once written (nothing left for the next
    // commissioning); the device only once the project kept it, so that a refused store leaves both
    // as they were.
    if (!pluginkit::StoreProject(c.Controller_Name, [&] { return StoreOffset(image, raw, 0); }))
        return false;
    pluginkit::CDeviceAccess device(c);
    const std::optional<NetworkVariableDetails> nv =
        pluginkit::CatalogueNV(m_context.variant().controllerType, QLatin1String(kWallModNv));
    const std::optional<std::uint16_t> selector = nv ? device.FetchSelector(nv->NV_Index) : std::nullopt;
    // The whole value, not only the offset field.
    const char* failed = !selector                                                       ? kFetchSelectorFailed
                         : !device.UpdateSelector(*selector, image.Bytes().left(nv->NV_Size)) ? kUpdateFailed
                                                                                          : nullptr;
    if (!failed)
        return true;
    Tell(failed);
    // The device did not take it: the next commissioning brings the offset.
    pluginkit::StoreProject(c.Controller_Name, [&] { return StoreOffset(image, raw, 1); });
    return false;
}

void CRoomCalibration::RefreshValues()
{
    const std::optional<short> raw = ReadSpaceTemp();
    const std::optional<short> rawOffset = ReadOffset();
    sensorValid = raw.has_value();
    offsetValid = rawOffset.has_value();
    sensorValue = float(raw.value_or(0)) * 0.01f;
    offset = float(rawOffset.value_or(0)) * 0.01f;
    if (British()) {
        sensorValue = sensorValue * 1.8f + 32.0f;
        offset = float(rawOffset.value_or(0)) * 0.01f * 1.8f;
    }
    sensorValue = pluginkit::ToHundredths(sensorValue);
    offset = pluginkit::ToHundredths(offset);
    lastOffset = offset;
}

bool CRoomCalibration::Calibrate(float measuredValue)
{
    measured = measuredValue;
    const float newOffset = pluginkit::NewOffset(measured, sensorValue, lastOffset);
    offset = newOffset;
    if (newOffset < MinOffset() || newOffset > MaxOffset()) {
        platform::MessageBox(QString::asprintf(kOffsetRange, double(newOffset), double(MinOffset()), double(MaxOffset())),
                             platform::MB_OK);
        offset = lastOffset;
        return false;
    }
    const double kelvin = British() ? double(newOffset * 0.5555556f) : double(newOffset);
    WriteOffset(short(pluginkit::ScaleTowardZero(kelvin, 100)));
    platform::clock().sleep(kSettleMs);
    RefreshValues();
    return true;
}

void CRoomCalibration::Clear()
{
    offset = 0;
    WriteOffset(0);
    platform::clock().sleep(kSettleMs);
    RefreshValues();
    measured = sensorValue;
}

} // namespace fancoil
