#include "UvCalibration.h"

#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "UvStrings.h"

namespace ventrix {

namespace {

pluginkit::SensorRow Row(const QString& listText, const QString& reading, const QString& offset, const char* unit,
                         int divisor, float addend, float factor, float minimum, float maximum, float offsetLow,
                         float offsetHigh, int offsetScale)
{
    pluginkit::SensorRow row;
    row.listText = listText;
    row.readingField = reading;
    row.offsetField = offset;
    row.unitText = QLatin1String(unit);
    row.divisor = divisor;
    row.addend = addend;
    row.factor = factor;
    row.minimum = minimum;
    row.maximum = maximum;
    row.offsetLow = offsetLow;
    row.offsetHigh = offsetHigh;
    row.offsetScale = offsetScale;
    return row;
}

bool AtLeast1010(const ProgramVersion& v)
{
    return v.major > 1 || (v.major == 1 && v.minor > 0) || (v.major == 1 && v.minor == 0 && v.bug >= 10);
}

bool IsOneOf(const QString& key, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        if (key == QLatin1String(k))
            return true;
    return false;
}

} // namespace

SensorList BuildSensorRows(const pluginkit::CConfigImage& io, bool metric, const std::optional<ProgramVersion>& version)
{
    SensorList list;
    const QString space = io.BitsEnumName(QStringLiteral("SpaceSensor"));
    if (metric)
        list.rows.push_back(Row(space, "RmTempSensr", "RmTempCal", kUnitDegC, 128, -17.7778f, 0.5556f, 4.444f,
                                37.778f, -2.778f, 2.778f, 128));
    else
        list.rows.push_back(Row(space, "RmTempSensr", "RmTempCal", kUnitDegF, 128, 0, 1, 40, 100, -5, 5, 128));
    if (!version)
        return list;

    const bool newer = AtLeast1010(*version);
    for (int n = 1; n <= 2; ++n) {
        const QString key = io.BitsEnumName(QStringLiteral("Resistive%1").arg(n));
        if (key == QLatin1String("UnusedRai"))
            continue;
        const QString reading = QStringLiteral("AI%1TempSensr").arg(n), offset = QStringLiteral("TempOffstCal%1").arg(n);
        if (metric)
            list.rows.push_back(Row(key, reading, offset, kUnitDegC, 128, -17.7778f, 0.5556f, -1.111f,
                                    newer ? 82.2f : 50.0f, -8.333f, 8.333f, 128));
        else
            list.rows.push_back(Row(key, reading, offset, kUnitDegF, 128, 0, 1, 30, newer ? 180.0f : 122.0f, -15, 15, 128));
    }
    for (int v = 1; v <= 2; ++v) {
        const QString key = io.BitsEnumName(QStringLiteral("Voltage%1").arg(v));
        if (key == QLatin1String("UnusedVai"))
            continue;
        const QString offset = QStringLiteral("VoltOfstCal%1").arg(v);
        auto field = [&](const char* format) { return QString::asprintf(format, v + 2); };
        if (IsOneOf(key, {"RtnHumS4420c", "RtnHumS4420b", "RtnHumidityS4431/32", "OdHumS4420c", "OdHumS4420b",
                          "OdHumidityS4431/32"}))
            list.rows.push_back(Row(key, field("AI%dHumidity"), offset, kUnitPercent, 200, 0, 1, 10, 90, -20, 20, 200));
        else if (IsOneOf(key, {"ReturnEnthalpy", "OutdoorEnthalpy"}))
            list.rows.push_back(Row(key, field("AI%dEnthalpy"), offset, kUnitMa, 128, 0, 1, 4, 20, -4, 4, 128));
        else if (key == QLatin1String("FilterStaticPressDiff") && metric)
            list.rows.push_back(Row(key, field("AI%dFltrPress"), offset, kUnitKPa, 1024, 0, 0.2491f, 0, 1.2455f,
                                    -0.2491f, 0.2491f, 1024));
        else if (key == QLatin1String("FilterStaticPressDiff"))
            list.rows.push_back(Row(key, field("AI%dFltrPress"), offset, kUnitInWc, 1024, 0, 1, 0, 5, -1, 1, 1024));
        else if (key == QLatin1String("SpaceCo2"))
            list.rows.push_back(Row(key, field("AI%dPPM"), offset, kUnitPpm, 1, 0, 1, 150, 2000, -500, 500, 1));
        else if (key == QLatin1String("MonitorSensor1"))
            list.rows.push_back(Row(key, field("AI%dVolts"), offset, kUnitVolts, 1024, 0, 1, 1, 10, -2, 2, 1024));
        // A kind the screen has no row for gets no list entry: an empty entry would calibrate nothing.
    }
    list.listed = int(list.rows.size());
    return list;
}

SensorList BuildSensorList(const ControllerData& controller, bool metric)
{
    const pluginkit::CConfigImage io = pluginkit::CConfigImage::FV(controller, QStringLiteral("nciIoSelect"));
    ProgramVersion version;
    if (!ReadProgramVersion(controller, version)) {
        platform::MessageBox(LoadString(IDS_VERSION_READ_FAILED), platform::MB_OK);
        return BuildSensorRows(io, metric, std::nullopt);
    }
    return BuildSensorRows(io, metric, version);
}

std::optional<int> ReadSensorValue(const ControllerData& controller, const QString& field)
{
    return pluginkit::CDeviceAccess(controller).FetchSignedWordOrTell(QStringLiteral("nvoIO"), field,
                                                                      QLatin1String(kUvFetchSelectorFailed));
}

std::optional<int> ReadSensorOffset(const ControllerData& controller, const QString& field)
{
    pluginkit::CDeviceAccess device(controller);
    const std::optional<pluginkit::CConfigImage> config = device.ReadFileVariable(QStringLiteral("nciConfig"));
    if (!config)
        return std::nullopt;
    return config->SignedWord(field);
}

bool WriteSensorOffset(const ControllerData& controller, const QString& field, std::int64_t raw)
{
    pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(controller, QStringLiteral("nciConfig"));
    config.SetSignedWord(field, std::int16_t(raw));
    // The offset and the mark of the image for the next commissioning, in one store. The image that
    // cannot take the offset refuses its own store; once it is in, what fails is the engine's.
    const auto store = [&](unsigned char mark) {
        return pluginkit::StoreProject(controller.Controller_Name, [&] {
            const ControllerData& c = controller;
            return config.Store() && m_pDLLProjDbsPtr->SetChangedOrNotStatusForFV(c.Network_ID, c.Subnet_ID,
                                                                                  c.Controller_ID, config.Name(), mark);
        });
    };
    // The project first, as the device holds it once written; the device only once the project kept
    // it, so that a refused store leaves both as they were.
    if (!store(0))
        return false;
    pluginkit::CDeviceAccess device(controller);
    if (device.WriteFileVariable(config))
        return true;
    platform::MessageBox(QLatin1String(kUvConfigWriteFailed), platform::MB_OK);
    // The device did not take it: the next commissioning brings the offset.
    store(1);
    return false;
}

} // namespace ventrix
