#include "TemperatureCalibration.h"

#include "DeviceFileVariables.h"
#include "EnumLists.h"
#include "FlowCalibrationDevice.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "VavFVs.h"
#include "VavStrings.h"

#include <algorithm>
#include <limits>

namespace flowbox {

namespace {

constexpr float kToCelsius = 0.5555556f;

// A sensor's reading and reference range in degrees F and C; offsets within 15 DDF or 8.33 DDC.
pluginkit::SensorRow Row(const QString& text, const char* reading, const QString& offset, bool metric, float lowF,
                         float highF, float lowC, float highC)
{
    pluginkit::SensorRow row;
    row.listText = text;
    row.readingNv = QLatin1String(nv::Data);
    row.readingField = QLatin1String(reading);
    row.offsetField = offset;
    row.unitText = LoadString(metric ? IDS_DEG_C : IDS_DEG_F);
    row.divisor = row.offsetScale = 128;
    if (metric) {
        row.factor = row.offsetFactor = kToCelsius;
        row.addend = -32.0f * kToCelsius;
        row.storeFactor = 1.8f;
    }
    row.minimum = metric ? lowC : lowF;
    row.maximum = metric ? highC : highF;
    row.offsetHigh = metric ? 8.33f : 15.0f;
    row.offsetLow = -row.offsetHigh;
    return row;
}

} // namespace

std::vector<pluginkit::SensorRow> TemperatureSensorRows(const pluginkit::CConfigImage& io,
                                                        const pluginkit::CEnumStringTable& table, bool metric)
{
    std::vector<pluginkit::SensorRow> rows;
    const QString space = io.BitsEnumText(QStringLiteral("SpaceInSelect"), table, QLatin1String(list::SpaceTemp));
    if (!space.isEmpty() && !Is(space, IDS_UNUSED_SP))
        rows.push_back(Row(space, "SpaceTemp", QStringLiteral("SpaceTempZeroCal"), metric, 40, 100, 4.444f, 37.78f));
    for (int n = 1; n <= 2; ++n) {
        const QString text =
            io.BitsEnumText(QStringLiteral("ResistiveIn%1Select").arg(n), table, QLatin1String(list::AiRSel));
        // The set-point knob's selections are no temperature sensor.
        if (text.isEmpty() || IsAny(text, {IDS_UNUSED_AI, IDS_ABSOLUTE, IDS_RELATIVE}))
            continue;
        const char* reading = Is(text, IDS_DISCHARGE_TEMP_NTC) ? "DischargeTemp"
                              : Is(text, IDS_SUPPLY_TEMP_NTC)  ? "SupplyTemp"
                                                               : nullptr;
        if (!reading)
            continue;
        rows.push_back(Row(text, reading, QStringLiteral("TempOffset%1Cal").arg(n), metric, 30, 122, -1.111f, 50));
    }
    return rows;
}

std::vector<pluginkit::SensorRow> ReadTemperatureSensors(pluginkit::CDeviceAccess& device,
                                                         const pluginkit::CEnumStringTable& table, bool metric)
{
    return TemperatureSensorRows(ReadDeviceImage(device, QLatin1String(fv::IoSelect)), table, metric);
}

std::optional<int> ReadSensorValue(pluginkit::CDeviceAccess& device, const QString& field)
{
    const std::optional<pluginkit::CConfigImage> data = device.FetchImage(QLatin1String(nv::Data));
    if (!data) {
        platform::MessageBox(QLatin1String(kFetchNvFailed), platform::MB_OK);
        return std::nullopt;
    }
    return data->SignedWord(field);
}

std::optional<int> ReadConfigOffset(pluginkit::CDeviceAccess& device, const QString& field)
{
    bool read = false;
    const pluginkit::CConfigImage config = ReadDeviceImage(device, QLatin1String(fv::Config), &read);
    if (!read)
        return std::nullopt;
    return config.SignedWord(field);
}

bool WriteConfigOffset(const ControllerData& controller, pluginkit::CDeviceAccess& device, const QString& field,
                       std::int64_t raw)
{
    const auto value = std::int16_t(std::clamp<std::int64_t>(raw, std::numeric_limits<std::int16_t>::min(),
                                                             std::numeric_limits<std::int16_t>::max()));
    pluginkit::CConfigImage project = pluginkit::CConfigImage::FV(controller, QLatin1String(fv::Config));
    // The project first (marked changed for the next commissioning); the device only once the project
    // kept the offset, so that a refused store leaves both as they were.
    project.SetSignedWord(field, value);
    if (!pluginkit::StoreProject(controller.Controller_Name, [&] { return project.Store(); }))
        return false;
    bool read = false;
    pluginkit::CConfigImage held = ReadDeviceImage(device, QLatin1String(fv::Config), &read);
    if (!read) {
        platform::MessageBox(QLatin1String(kFetchNvFailed), platform::MB_OK);
        return false;
    }
    held.SetSignedWord(field, value);
    if (!WriteDeviceFileVariable(device, QLatin1String(fv::Config), held.Bytes())) {
        platform::MessageBox(QLatin1String(kUpdateNvFailed), platform::MB_OK);
        return false;
    }
    return true;
}

} // namespace flowbox
