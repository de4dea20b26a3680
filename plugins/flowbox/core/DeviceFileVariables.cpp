#include "DeviceFileVariables.h"

namespace flowbox {

namespace {
constexpr int kVersionBytes = 7;
}

int ReadDeviceFileVariable(pluginkit::CDeviceAccess& device, const QString& name, QString& hex, int& length)
{
    const std::optional<pluginkit::CDeviceAccess::FilePlace> place = device.PlaceOf(name);
    if (!place)
        return 0;
    if (const std::optional<QByteArray> bytes = device.ReadMemoryFile(place->fileIndex, place->offset, place->length)) {
        hex = QString::fromLatin1(bytes->toHex());
        length = int(bytes->size());
    }
    return 1;
}

pluginkit::CConfigImage ReadDeviceImage(pluginkit::CDeviceAccess& device, const QString& name, bool* read)
{
    QString hex;
    int length = 0;
    ReadDeviceFileVariable(device, name, hex, length);
    if (read)
        *read = length > 0;
    return pluginkit::CConfigImage::FromHex(device.ControllerType(), pluginkit::ImageKind::FV, name, hex);
}

int WriteDeviceFileVariable(pluginkit::CDeviceAccess& device, const QString& name, const QByteArray& data)
{
    const std::optional<pluginkit::CDeviceAccess::FilePlace> place = device.PlaceOf(name);
    // A buffer of another length would overwrite the neighbours or leave the end as it was.
    if (!place || data.size() != place->length)
        return 0;
    return device.WriteMemoryFile(place->fileIndex, place->offset, data) ? 1 : 0;
}

int ReadFirmwareVersion(pluginkit::CDeviceAccess& device, int& major, int& minor, int& build)
{
    const std::optional<QByteArray> value = device.FetchNV(kFirmwareVersionNv);
    if (!value || value->size() < kVersionBytes)
        return 0;
    major = std::uint8_t(value->at(4));
    minor = std::uint8_t(value->at(5));
    build = std::uint8_t(value->at(6));
    return 1;
}

} // namespace flowbox
