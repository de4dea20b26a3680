#include "RioCalibration.h"

#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "MessageBox.h"
#include "RioKeys.h"
#include "RioStrings.h"
#include "StoreScope.h"

namespace remoteio {

namespace {

constexpr const char* kConfigNv = "nciConfig";

// How a voltage input's sensor type is read and offset (the NV and field carry %1 where AI5 and
// AI6 each have their own: 0 or 1 in the NV, 5 or 6 in the field).
struct VoltageSensor {
    const char* nv;
    const char* field;
    int divisor;      // reading = raw / divisor
    int offsetScale;  // offset = raw offset / offset scale
    float limit;      // of the offset, either way
    float low, high;  // of the reading
    int unitText;
};

std::optional<VoltageSensor> VoltageSensorOf(const QString& type)
{
    if (type == QLatin1String("RTN_HUM_S4420C_AI") || type == QLatin1String("OD_HUM_S4420C_AI") ||
        type == QLatin1String("RTN_HUM_S4420B_AI") || type == QLatin1String("OD_HUM_S4420B_AI"))
        return VoltageSensor{"nvoRemoteHum[%1]", "AI%1HInput", 200, 200, 20, -163.84f, 163.83f, IDS_UNIT_PERCENT};
    if (type == QLatin1String("SPACE_CO2_AI"))
        return VoltageSensor{"nvoRemoteCO2", "CO2In", 1, 1, 500, 0, 65535, IDS_UNIT_PPM};
    if (type == QLatin1String("RETURN_ENTHALPY_AI") || type == QLatin1String("OUTDOOR_ENTHALPY_AI"))
        return VoltageSensor{"nvoRemoteCurrent", "CurrentInSens", 10, 128, 4, -20, 200, IDS_UNIT_MA};
    if (type == QLatin1String("MONITOR_SENSOR1_AI"))
        return VoltageSensor{"nvoRemoteVolt", "VoltageInSens", 10, 1024, 2, -20, 200, IDS_UNIT_VOLTS};
    if (type == QLatin1String("FIL_ST_PRESS_DIFF_AI"))
        return VoltageSensor{"nvoRemotePres[%1]", "AI%1PInput", 1000, 1024, 1, -32.76f, 32.76f, IDS_UNIT_KPA};
    return std::nullopt;
}

void Limits(pluginkit::SensorRow& row, float low, float high, float limit)
{
    row.minimum = low;
    row.maximum = high;
    row.offsetLow = -limit;
    row.offsetHigh = limit;
}

} // namespace

pluginkit::SensorRow CalibrationRow(int input, const QString& type, int units)
{
    const bool metric = units == 1;
    pluginkit::SensorRow row;
    row.listText = type;
    row.inputLabel = LoadString(IDS_ANALOG_INPUT1 + input - 1);
    if (input <= 4) {
        if (type.isEmpty() || type == QLatin1String(kUnusedRai)) {
            row.calibratable = false;
            return row;
        }
        // Degrees C in hundredths; the offset is kept in delta degrees F x 128 either way.
        row.readingNv = QStringLiteral("nvoRemoteTemp[%1]").arg(input - 1);
        row.readingField = QStringLiteral("AI%1Input").arg(input);
        row.offsetField = QStringLiteral("OffsetCal%1AI%1").arg(input);
        row.divisor = 100;
        row.offsetScale = 128;
        if (metric) {
            row.unitText = LoadString(IDS_UNIT_DEG_C);
            row.offsetFactor = 5.0f / 9.0f;
            row.storeFactor = 1.8f;
            Limits(row, input == 1 ? -273.0f : -255.0f, 327.0f, 8.3f);
        } else {
            row.unitText = LoadString(IDS_UNIT_DEG_F);
            row.factor = 1.8f;
            row.addend = 32.0f;
            row.offsetFactor = 1.0f;
            Limits(row, input == 1 ? -459.4f : -427.0f, 620.6f, 15.0f);
        }
        return row;
    }
    const std::optional<VoltageSensor> sensor = VoltageSensorOf(type);
    if (!sensor) { // "UNUSED_VAI", or a value the list does not name
        row.calibratable = false;
        return row;
    }
    row.readingNv = QString::fromLatin1(sensor->nv).replace(QLatin1String("%1"), QString::number(input - 5));
    row.readingField = QString::fromLatin1(sensor->field).replace(QLatin1String("%1"), QString::number(input));
    row.offsetField = QStringLiteral("VoltageOffsetCal%1AI%2").arg(input - 4).arg(input);
    row.divisor = sensor->divisor;
    row.offsetScale = sensor->offsetScale;
    row.unitText = LoadString(sensor->unitText);
    Limits(row, sensor->low, sensor->high, sensor->limit);
    if (type == QLatin1String("FIL_ST_PRESS_DIFF_AI")) {
        // kPa in thousandths; the offset is kept in inches of water x 1024.
        if (metric) {
            row.offsetFactor = 0.2491f;
            row.storeFactor = 4.014f;
            row.offsetLow = -0.2491f;
            row.offsetHigh = 0.2491f;
        } else {
            row.unitText = LoadString(IDS_UNIT_IN_WC);
            row.factor = 4.014f;
            row.offsetFactor = 1.0f;
            row.minimum = -131.53f;
            row.maximum = 131.5227f;
        }
    }
    return row;
}

std::vector<pluginkit::SensorRow> CalibrationRows(const ControllerData& module, int units)
{
    const pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(module, QStringLiteral("nciIoSelect"));
    std::vector<pluginkit::SensorRow> rows;
    for (int n = 1; n <= 6; ++n)
        rows.push_back(CalibrationRow(n, select.EnumName(n <= 4 ? QStringLiteral("Ai%1ResistiveInput").arg(n)
                                                                : QStringLiteral("Ai%1VoltageInput").arg(n)),
                                      units));
    return rows;
}

std::optional<int> ReadDeviceField(const ControllerData& module, const QString& nv, const QString& field,
                                   const QString& failure)
{
    pluginkit::CDeviceAccess device(module);
    const std::optional<pluginkit::CConfigImage> image = device.FetchImage(nv);
    if (!image || !image->HasField(field)) {
        platform::MessageBox(failure, platform::MB_OK);
        return std::nullopt;
    }
    return int(image->SignedWord(field));
}

bool WriteOffset(const ControllerData& module, const QString& offsetField, std::int16_t raw)
{
    pluginkit::CConfigImage config = pluginkit::CConfigImage::NV(module, QLatin1String(kConfigNv));
    // The project first, in a store of its own: refused, it is told and the device is left as the
    // project is. Then the device takes what the project keeps.
    if (!pluginkit::StoreProject(module.Controller_Name, [&] {
            // A field the image lacks keeps it from being stored: its store says why.
            config.SetSignedWord(offsetField, raw);
            return config.Store();
        }))
        return false;

    pluginkit::CDeviceAccess device(module);
    const std::optional<NetworkVariableDetails> details =
        pluginkit::CatalogueNV(module.Controller_Type, QLatin1String(kConfigNv));
    const std::optional<std::uint16_t> selector =
        details ? device.FetchSelector(details->NV_Index) : std::optional<std::uint16_t>();
    if (!selector) {
        platform::MessageBox(LoadString(IDS_FETCH_SELECTOR_FAILED), platform::MB_OK);
        return false;
    }
    // The whole project image: every other field on the device takes the project's value too.
    QByteArray bytes = config.Bytes();
    bytes.resize(details->NV_Size, '\0');
    if (!device.UpdateSelector(*selector, bytes)) {
        platform::MessageBox(LoadString(IDS_UPDATE_NV_FAILED), platform::MB_OK);
        return false;
    }
    return true;
}

} // namespace remoteio
