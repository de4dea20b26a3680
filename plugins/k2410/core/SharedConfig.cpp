/*
 * Loads the configuration that several pages share from the project into the context and writes it
 * back during a store. Enumerated fields are held as display texts and translated through the
 * string table in both directions, while the plain numbers go through one table of member
 * pointers. Some stored values cannot survive that translation, namely control bands in a metric
 * project and operating modes without a switch choice, so ReadSharedConfig keeps extra copies that
 * WriteSharedConfig consults. Both stop at the first failure and leave the earlier steps done.
 */
#include "SharedConfig.h"

#include "CCorvexProjectDatabase.h"
#include "CK2410Context.h"
#include "EnumLists.h"
#include "K2410Strings.h"
#include "ProjectWrites.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "ThermostatImages.h"

#include <QStringList>

namespace k2410 {

namespace {

struct SwitchRow {
    int index;
    std::uint8_t mode;
};
// Searched in both directions, so an index or a mode may appear only once; with a duplicate the
// first row would win.
constexpr SwitchRow kSwitch[] = {{0, 6}, {1, 0}, {2, 3}, {3, 1}, {4, 8}};

const QString kConfig = QStringLiteral("nciConfig");
const QString kConfigPts = QStringLiteral("nciConfigPts");
const QString kApplicMode = QStringLiteral("nviApplicMode");

// The fields of "nciConfig" that the shared state holds as numbers.
struct NumberField {
    // The field name in the image and the member that holds it. ReadSharedConfig and
    // WriteSharedConfig both walk the table, so one new row is enough to have a field read and
    // written.
    const char* name;
    int SharedConfig::*member;
};
constexpr NumberField kNumbers[] = {
    {"dehumidMinOn", &SharedConfig::dehumidMinOn},   {"dehumidReheat", &SharedConfig::dehumidReheat},
    {"dehumidReset", &SharedConfig::dehumidReset},   {"heatLockout", &SharedConfig::heatLockout},
    {"enableDAHiLimit", &SharedConfig::enableDAHiLimit}, {"coolLockout", &SharedConfig::coolLockout},
    {"enableDALoLimit", &SharedConfig::enableDALoLimit},
};

// True for the texts that can stand for zero stages, whichever of them the table returned.
bool IsStageZeroText(const QString& text)
{
    return MatchesStringId(text, IDS_NONE) || MatchesStringId(text, IDS_HEAT_ENABLE) ||
           MatchesStringId(text, IDS_COOL_ENABLE);
}

} // namespace

// The fallback 0 is also the mode of index 1, so the result does not tell whether the index was
// found.
std::uint8_t SystemSwitchIndexToMode(int index)
{
    for (const SwitchRow& row : kSwitch)
        if (row.index == index)
            return row.mode;
    return 0;
}

int SystemSwitchModeToIndex(std::uint8_t mode)
{
    for (const SwitchRow& row : kSwitch)
        if (row.mode == mode)
            return row.index;
    return 0;
}

// Needed because SystemSwitchModeToIndex answers 0 both for mode 6 and for a mode it does not
// know; only this tells them apart.
bool IsListedApplicMode(std::uint8_t mode)
{
    for (const SwitchRow& row : kSwitch)
        if (row.mode == mode)
            return true;
    return false;
}

// The model is read first because the stage texts further down depend on it. On a return of 0 the
// shared state can be a mix of new and earlier values.
int ReadSharedConfig(CK2410Context& context)
{
    SharedConfig& shared = context.m_shared;
    pluginkit::CEnumStringTable& table = context.EnumTable();
    const ControllerData& controller = context.m_CurrentController;

    std::uint8_t model = 0;
    // Without a project database there is nothing to read, and the shared state stays untouched.
    if (!m_pDLLProjDbsPtr ||
        !m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(controller.Network_ID, std::uint8_t(controller.Subnet_ID),
                                                              std::uint8_t(controller.Controller_ID), model))
        return 0;
    shared.ModelTypeText = table.GetTextFromValue(model, lists::SubType());

    pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(controller, kConfig);
    if (!config.IsKnown() || !config.IsStored())
        return 0;
    const auto text = [&](const char* field, const QString& list) {
        return config.BitsEnumText(QLatin1String(field), table, list);
    };
    shared.FanOnHeatText = text("fanOnHeat", lists::FanOperation());
    shared.EquipmentTypeText = text("heatPump", lists::Ttype());
    shared.HumiditySensorText = text("humiditySensor", lists::HumSensor());
    shared.DischargeSensorText = text("dischAirSensor", lists::DischSensor());
    shared.OutdoorSensorText = text("oDAirSensor", lists::OdSensor());
    shared.HeatStagesText = text("maxHeatStgs", lists::Stages());
    shared.CoolStagesText = text("maxCoolStgs", lists::Stages());
    shared.AuxHeatStagesText = text("auxHeatStgs", lists::Stages());

    // The stage lists pair 0 with three texts; which one a page shows depends on the model.
    const bool h1009 = shared.ModelTypeText == LoadString(IDS_K2410H1009);
    // Zero heating stages become the IDS_NONE text on a K2410H1009 and the IDS_HEAT_ENABLE text on
    // other models, whatever the table returned.
    if (IsStageZeroText(shared.HeatStagesText))
        shared.HeatStagesText = LoadString(h1009 ? IDS_NONE : IDS_HEAT_ENABLE);
    if (IsStageZeroText(shared.CoolStagesText))
        shared.CoolStagesText = LoadString(h1009 ? IDS_NONE : IDS_COOL_ENABLE);
    // Auxiliary heat has no enable text of its own, so zero stages read the same on each model.
    if (IsStageZeroText(shared.AuxHeatStagesText))
        shared.AuxHeatStagesText = LoadString(IDS_NONE);

    // The member pointer is taken from the row first and then applied to shared, so no parentheses
    // are needed.
    for (const NumberField& field : kNumbers)
        shared.*field.member = config.Bits(QLatin1String(field.name));
    // The move has to follow the last read from config; the text helper refers to the same object
    // and must not be called after it.
    shared.ConfigImage = std::move(config);

    const pluginkit::CConfigImage points = pluginkit::CConfigImage::FV(controller, kConfigPts);
    if (!points.IsKnown() || !points.IsStored())
        return 0;
    // A band is a width in degrees, so it is converted as a difference, without the 32-degree
    // offset. The integral times beside it are taken as stored.
    const auto band = [&](const char* field) {
        int value = points.Byte(QLatin1String(field));
        if (context.Metric())
            ConvertTemperature(&value, true, true);
        return value;
    };
    shared.heatControlBand = band("heatControlBand");
    shared.heatIntegralTime = points.Word(QStringLiteral("heatIntegralTime"));
    shared.coolControlBand = band("coolControlBand");
    // Copied after the conversion, so that WriteSharedConfig compares like with like, both in the
    // project's units.
    shared.CoolControlBandStored = shared.coolControlBand;
    shared.HeatControlBandStored = shared.heatControlBand;
    shared.cooIIntegralTime = points.Word(QStringLiteral("cooIIntegralTime"));

    const pluginkit::CConfigImage mode = pluginkit::CConfigImage::NV(controller, kApplicMode);
    if (!mode.IsKnown() || !mode.IsStored())
        return 0;
    const std::uint8_t stored = mode.Byte(kApplicMode);
    shared.SystemSwitchIndex = SystemSwitchModeToIndex(stored);
    // Cleared first so that a mode kept from an earlier read is not written back over a listed
    // one.
    shared.UnlistedApplicMode.reset();
    if (!IsListedApplicMode(stored)) {
        // A stored mode of 2, for example, is in no row and shows as index 0; without this copy
        // the next store would turn it into 6.
        shared.UnlistedApplicMode = stored;
        shared.UnlistedShownAs = shared.SystemSwitchIndex;
    }
    return 1;
}

// The model type is stored directly, before any image is touched; the rest only changes fields of
// the images. A false result can leave some of those already set.
bool WriteSharedConfig(CK2410Context& context, pluginkit::CImageSet& images)
{
    SharedConfig& shared = context.m_shared;
    pluginkit::CEnumStringTable& table = context.EnumTable();

    if (!pluginkit::StoreModelType(context.m_CurrentController,
                        std::uint8_t(table.GetValueFromText(shared.ModelTypeText, QString()))))
        return false;

    pluginkit::CConfigImage* config = ImageToStore(images, kConfig);
    if (!config)
        return false;
    const auto setText = [&](const char* field, const QString& list, const QString& text) {
        // The text must come from the list it is looked up in, the same one that ReadSharedConfig
        // used for the field.
        config->SetBits(QLatin1String(field), short(table.GetValueFromText(text, list)));
    };
    setText("fanOnHeat", lists::FanOperation(), shared.FanOnHeatText);
    setText("heatPump", lists::Ttype(), shared.EquipmentTypeText);
    setText("humiditySensor", lists::HumSensor(), shared.HumiditySensorText);
    setText("dischAirSensor", lists::DischSensor(), shared.DischargeSensorText);
    setText("oDAirSensor", lists::OdSensor(), shared.OutdoorSensorText);
    // A heat pump is stored with zero heating stages whatever HeatStagesText says; the text itself
    // is not changed here.
    if (MatchesStringId(shared.EquipmentTypeText, IDS_HEAT_PUMP))
        config->SetBits(QStringLiteral("maxHeatStgs"), 0);
    else
        setText("maxHeatStgs", lists::Stages(), shared.HeatStagesText);
    setText("maxCoolStgs", lists::Stages(), shared.CoolStagesText);
    setText("auxHeatStgs", lists::Stages(), shared.AuxHeatStagesText);
    for (const NumberField& field : kNumbers)
        config->SetBits(QLatin1String(field.name), short(shared.*field.member));

    pluginkit::CConfigImage* points = ImageToStore(images, kConfigPts);
    if (!points)
        return false;
    // An unchanged band keeps its stored degrees exactly (no round trip through the display unit).
    const auto band = [&](const char* field, int value, int& stored) {
        // Five Celsius degrees span nine Fahrenheit ones, so whole numbers cannot all survive the
        // way there and back.
        if (value == stored)
            return;
        int fahrenheit = value;
        if (context.Metric())
            ConvertTemperature(&fahrenheit, false, true);
        points->SetByte(QLatin1String(field), std::uint8_t(fahrenheit));
        // Registered before the copy is overwritten, and only for a band that changed; after a
        // refused store the band then differs from its copy again and is written next time.
        pluginkit::RestoreIfRefused(stored);
        stored = value;
    };
    band("heatControlBand", shared.heatControlBand, shared.HeatControlBandStored);
    points->SetWord(QStringLiteral("heatIntegralTime"), std::uint16_t(shared.heatIntegralTime));
    band("coolControlBand", shared.coolControlBand, shared.CoolControlBandStored);
    points->SetWord(QStringLiteral("cooIIntegralTime"), std::uint16_t(shared.cooIIntegralTime));

    pluginkit::CConfigImage* mode = ImageToStore(images, kApplicMode);
    if (!mode)
        return false;
    // With a stored mode of 2 shown as index 0, leaving the switch at 0 writes 2 again, while
    // moving it to 3 writes mode 1. Choosing the index that was shown counts as no change.
    const bool keepUnlisted = shared.UnlistedApplicMode && shared.SystemSwitchIndex == shared.UnlistedShownAs;
    mode->SetByte(kApplicMode, keepUnlisted ? *shared.UnlistedApplicMode
                                            : SystemSwitchIndexToMode(shared.SystemSwitchIndex));

    const auto heartbeat = [&](const char* nv, int seconds) {
        pluginkit::CConfigImage* image = ImageToStore(images, QLatin1String(nv));
        if (!image)
            return false;
        // The value is in tenths of a second: 60 seconds become 600. The word holds at most 65535,
        // so 6553 seconds is the largest time that fits.
        image->SetWord(QLatin1String(nv), std::uint16_t(seconds * 10));
        return true;
    };
    // The second heartbeat is not attempted when the image for the first cannot be had.
    return heartbeat("nciSndHrtBt", context.m_nRefreshTime) && heartbeat("nciRcvHrtBt", context.m_nFailureDetectTime);
}

// The bytes 01, 0a, ff give "ff.0a.01". An empty image gives an empty text, because the signed
// counter starts at -1 and the loop does not run.
QString ConfigurationIdText(const QByteArray& image)
{
    QStringList bytes;
    // The cast keeps a byte of 80 hex or more at two digits; as a signed char it would be widened
    // to a negative number and print as eight.
    for (qsizetype i = image.size() - 1; i >= 0; --i)
        bytes << QString::asprintf("%02x", std::uint8_t(image[i]));
    return bytes.join(QLatin1Char('.'));
}

} // namespace k2410
