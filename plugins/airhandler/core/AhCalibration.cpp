/*
 * Decides which sensors of an air handler can be calibrated and moves their readings and offsets.
 * BuildSensorList gathers the model, firmware level and input selections, and BuildSensorRows
 * turns them into rows with field names, units, scaling and limits. The names in a row are the
 * ones the read and write functions at the end take. Those work on raw signed words, so the
 * scaling in a row is not applied here. Readings and offsets are fetched from the device, while a
 * new offset goes to the project before the device.
 */
#include "AhCalibration.h"

#include "AhNVs.h"
#include "AhStrings.h"
#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "CatalogueRecords.h"
#include "EnumLists.h"
#include "MessageBox.h"
#include "SharedConfigStore.h"
#include "StoreScope.h"

namespace airhandler {

namespace {

// Scaling and limits of one sort of sensor. It is filled by position, so reordering members would
// silently change the meaning of each initializer. Limits are in the displayed unit.
struct Kind {
    int divisor;
    float factor, addend;
    float minimum, maximum, offsetLow, offsetHigh;
};

// Inch-pound and metric forms of a temperature row.
constexpr Kind Temperature(bool metric, float lowF, float highF, float lowC, float highC, float offsetF,
                           float offsetC)
{
    // The metric form turns Fahrenheit into Celsius: 100 x 0.5556 - 17.7778 is about 37.78. An
    // offset is a difference and takes the factor without the addend, so 5 degrees F becomes 2.778
    // degrees C.
    return metric ? Kind{128, 0.5556f, -17.7778f, lowC, highC, -offsetC, offsetC}
                  : Kind{128, 1.0f, 0.0f, lowF, highF, -offsetF, offsetF};
}

// Reading and offset share one divisor, so a raw step means the same amount in both.
pluginkit::SensorRow Row(const QString& name, const char* reading, const QString& offset, int unitId, const Kind& k)
{
    pluginkit::SensorRow row;
    row.listText = name;
    row.readingField = QLatin1String(reading);
    row.offsetField = offset;
    row.unitText = LoadString(unitId);
    row.divisor = row.offsetScale = k.divisor;
    row.factor = k.factor;
    row.addend = k.addend;
    row.minimum = k.minimum;
    row.maximum = k.maximum;
    row.offsetLow = k.offsetLow;
    row.offsetHigh = k.offsetHigh;
    return row;
}

// Matches by displayed text, so the loaded strings must equal the entries of the enum lists
// exactly; a differing text gives no row.
bool IsOneOf(const QString& text, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (text == LoadString(id))
            return true;
    return false;
}

int TemperatureUnit(bool metric)
{
    return metric ? IDS_DEG_C : IDS_DEG_F;
}

} // namespace

// The threshold depends on the model: 2.1.50 is enough for model 0 but not for models 2 and 3,
// which need 2.1.103. The threshold version itself counts as extended.
bool HasExtendedFirmware(int model, const FirmwareVersion& version)
{
    switch (model) {
    case 0:
        return !version.Below(2, 1, 13);
    case 2:
    case 3:
        return !version.Below(2, 1, 103);
    default:
        return false;
    }
}

// The space sensor always comes first, followed by at most one row for each of the inputs 1 to 4.
// An input whose selection matches no case is left out, so a row's position does not tell its
// input number.
std::vector<pluginkit::SensorRow> BuildSensorRows(const CAhContext& context, const pluginkit::CConfigImage& io,
                                                  bool metric, bool extended)
{
    std::vector<pluginkit::SensorRow> rows;
    const QString space = io.FieldText(QStringLiteral("SpaceSensorType"), context.EnumTable, "SPACE_SENSOR",
                                       true);
    rows.push_back(Row(space, "SpaceTempSensor", QStringLiteral("SpaceTempZeroCal"), TemperatureUnit(metric),
                       Temperature(metric, 40, 100, 4.444f, 37.778f, 5, 2.778f)));

    for (int n = 1; n <= 2; ++n) {
        const QString text = io.FieldText(QStringLiteral("Ai%1ResistiveInput").arg(n), context.EnumTable,
                                          "R_INPUT_SEL", false);
        // The offset field follows the input number and the reading field follows the sensor type:
        // an outdoor sensor on input 2 pairs OdTempSensor with TempOffsetCal2.
        const QString offset = QStringLiteral("TempOffsetCal%1").arg(n);
        const int unit = TemperatureUnit(metric);
        // The one place where extended firmware matters: the upper limit of the discharge sensor
        // rises from 122 to 180 degrees F, or from 50 to 82.2 degrees C.
        if (IsOneOf(text, {IDS_DSCHG_PT3000, IDS_DSCHG_20K}))
            rows.push_back(Row(text, "DischTempSensor", offset, unit,
                               Temperature(metric, 30, extended ? 180.0f : 122.0f, -1.111f, extended ? 82.2f : 50.0f,
                                           15, 8.333f)));
        else if (IsOneOf(text, {IDS_RTN_PT3000, IDS_RTN_20K}))
            rows.push_back(Row(text, "RtnTempSensor", offset, unit, Temperature(metric, 30, 122, -1.111f, 50, 15, 8.333f)));
        else if (IsOneOf(text, {IDS_OUTDOOR_PT3000, IDS_OUTDOOR_20K}))
            rows.push_back(Row(text, "OdTempSensor", offset, unit, Temperature(metric, -40, 122, -40, 50, 15, 8.333f)));
    }
    for (int n = 3; n <= 4; ++n) {
        const QString text = io.FieldText(QStringLiteral("Ai%1VoltageInput").arg(n), context.EnumTable,
                                          "V_INPUT_SEL", false);
        const QString offset = QStringLiteral("VoltageOffsetCal%1").arg(n);
        // The humidity offset range reaches 200 %: the controllers accept what this range lets through.
        constexpr Kind humidity{200, 1, 0, 10, 90, -20, 200};
        // Shown as the 4 to 20 mA signal, so one form serves both unit systems.
        constexpr Kind enthalpy{128, 1, 0, 4, 20, -4, 4};
        if (IsOneOf(text, {IDS_RTN_HUM_S4420C, IDS_RTN_HUM_S4420B, IDS_RTN_HUM_S4431}))
            rows.push_back(Row(text, "RtnHumSensor", offset, IDS_UNIT_PERCENT, humidity));
        else if (IsOneOf(text, {IDS_OD_HUM_S4420C, IDS_OD_HUM_S4420B, IDS_OD_HUM_S4431}))
            rows.push_back(Row(text, "OdHumSensor", offset, IDS_UNIT_PERCENT, humidity));
        else if (text == LoadString(IDS_RTN_ENTHALPY))
            rows.push_back(Row(text, "RtnEnthalpySensor", offset, IDS_UNIT_MA, enthalpy));
        else if (text == LoadString(IDS_OD_ENTHALPY))
            rows.push_back(Row(text, "OdEnthalpySensor", offset, IDS_UNIT_MA, enthalpy));
        else if (text == LoadString(IDS_FILTER_PRESS))
            rows.push_back(Row(text, "FilterPressSensor", offset, metric ? IDS_UNIT_KPA : IDS_UNIT_IN_H2O,
                               metric ? Kind{1024, 0.2491f, 0, 0, 1.2455f, -0.2491f, 0.2491f}
                                      : Kind{1024, 1, 0, 0, 5, -1, 1}));
        else if (text == LoadString(IDS_SPACE_CO2))
            rows.push_back(Row(text, "SpaceCO2Sensor", offset, IDS_UNIT_PPM, Kind{1, 1, 0, 150, 2000, -500, 500}));
        else if (text == LoadString(IDS_MONITOR_SENSOR))
            rows.push_back(Row(text, "MonitorSensor", offset, IDS_UNIT_VOLTS, Kind{1024, 1, 0, 1, 10, -2, 2}));
    }
    return rows;
}

std::vector<pluginkit::SensorRow> BuildSensorList(CAhContext& context)
{
    const ControllerData& c = context.m_CurrentController;
    // Must run before the rows are built, because the selections are turned into text through this
    // table.
    BuildInputEnumLists(context.EnumTable);
    unsigned char model = 0;
    // The pointer is tested first, so without a project database the list is empty and no call is
    // made through it.
    if (!m_pDLLProjDbsPtr ||
        !m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, model))
        return {};
    bool extended = false;
    // Only models with a firmware threshold are asked for their version; for others the list is
    // built without this device read.
    if (model == 0 || model == 2 || model == 3) {
        pluginkit::CDeviceAccess device(c);
        const std::optional<pluginkit::CConfigImage> version = device.FetchImage(QStringLiteral("nroPgmVer"));
        // Without a version the discharge limit cannot be chosen, so the user is told and gets no
        // rows at all.
        if (!version) {
            platform::MessageBox(QLatin1String(kVersionReadFailed), platform::MB_OK);
            return {};
        }
        extended = HasExtendedFirmware(model, {version->Byte(QStringLiteral("MajorVersion")),
                                               version->Byte(QStringLiteral("MinorVersion")),
                                               version->Byte(QStringLiteral("BugVersion"))});
    }
    const pluginkit::CConfigImage io = pluginkit::CConfigImage::NV(c, QLatin1String(nv::IoSelect));
    return BuildSensorRows(context, io, context.Metric(), extended);
}

// Returns the raw word of nvoIO; the divisor, factor and addend of the row are left to the caller.
std::optional<int> ReadSensorValue(const ControllerData& controller, const QString& field)
{
    return pluginkit::CDeviceAccess(controller).FetchSignedWordOrTell(QStringLiteral("nvoIO"), field,
                                                                      QLatin1String(kFetchSelectorFailed));
}

std::optional<int> ReadSensorOffset(const ControllerData& controller, const QString& field)
{
    return pluginkit::CDeviceAccess(controller).FetchSignedWordOrTell(QLatin1String(nv::Config), field,
                                                                      QLatin1String(kFetchNvFailed));
}

// Expects the offset already scaled to raw units. The whole configuration image is loaded and one
// field changed, so the other settings go back as they were.
bool WriteSensorOffset(const ControllerData& controller, const QString& field, std::int64_t raw)
{
    pluginkit::CConfigImage config = pluginkit::CConfigImage::NV(controller, QLatin1String(nv::Config));
    // The project first (marked changed for the next commissioning); the device only once the project
    // kept the offset, so that a refused store leaves both as they were.
    config.SetSignedWord(field, std::int16_t(raw));
    if (!pluginkit::StoreProject(controller.Controller_Name, [&] { return config.Store(); }))
        return false;
    // Sends the full image, limited to its declared size. If this update fails the result is
    // false, but the project already holds the new offset.
    return pluginkit::CDeviceAccess(controller).UpdateNVOrTell(QLatin1String(nv::Config),
                                                               config.Bytes().left(config.Size()),
                                                               QLatin1String(kFetchSelectorFailed),
                                                               QLatin1String(kUpdateNvFailed));
}

} // namespace airhandler
