/*
 * Carries the General page's choices between the controller, the shared configuration and the
 * images of a store. Load starts from defaults, overlays the stored configuration and then the
 * shared texts, and can replace "Network" with the source actually bound. Save goes the other way:
 * sensor bindings first, then the page's own fields, daylight saving and the time master role, and
 * last the shared configuration after Publish has filled it. lastSaved and wasTimeMaster remember
 * the state on the controller side, so Save can tell what changed.
 */
#include "GeneralSettings.h"

#include "CConfigImage.h"
#include "CK2410Context.h"
#include "EnumLists.h"
#include "GeneralRules.h"
#include "K2410Strings.h"
#include "MessageBox.h"
#include "SharedConfig.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "ThermostatImages.h"
#include "TimeMaster.h"

namespace k2410 {

namespace {

const QString kConfig = QStringLiteral("nciConfig");
const QString kDaylight = QStringLiteral("nciDayLghtSav");

QString ListName(int id)
{
    return LoadString(id);
}

// A network source entry counts as "Network" in the field.
QString AsFieldText(const QString& text)
{
    return IsNetworkEntry(text) ? LoadString(IDS_NETWORK) : text;
}

} // namespace

GeneralSettings GeneralSettings::Load(CK2410Context& context, bool resolveSources)
{
    // These defaults stand for the auxiliary mode, actions, valve, room temperature, occupancy and
    // daylight saving when the configuration image is not known or not stored.
    GeneralSettings s;
    s.model = LoadString(IDS_K2410H1009);
    s.equipment = LoadString(IDS_STANDARD);
    s.aux = LoadString(IDS_TIME_OF_DAY);
    s.heatAction = s.coolAction = LoadString(IDS_DIRECT);
    s.reversingValve = LoadString(IDS_ACTIVE_COOLING);
    s.roomTemperature = s.humidity = LoadString(IDS_LOCAL);
    s.discharge = s.outdoor = s.occupancy = LoadString(IDS_NONE);
    s.daylight.startMonth = LoadString(IDS_APRIL);
    s.daylight.endMonth = LoadString(IDS_OCTOBER);

    const pluginkit::CEnumStringTable& table = context.EnumTable();
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(context.m_CurrentController, kConfig);
    if (config.IsKnown() && config.IsStored()) {
        s.aux = config.BitsEnumText(QStringLiteral("auxOpMode"), table, lists::AuxOpMode());
        s.reversingValve = config.BitsEnumText(QStringLiteral("rvalveHeat"), table, ListName(IDS_LIST_ACTIVE_HEAT_COOL));
        s.coolAction = config.BitsEnumText(QStringLiteral("coolDrctnRvrsd"), table, ListName(IDS_LIST_HEAT_COOL_ACTION));
        s.heatAction = config.BitsEnumText(QStringLiteral("heatlDrctnRvrsd"), table, ListName(IDS_LIST_HEAT_COOL_ACTION));
        s.roomTemperature = ReadRoomTemperature(config);
        s.occupancy = config.BitsEnumText(QStringLiteral("occSensor"), table, ListName(IDS_LIST_OCC_SENSOR));
        const pluginkit::CConfigImage daylight = pluginkit::CConfigImage::FV(context.m_CurrentController, kDaylight);
        if (daylight.IsKnown() && daylight.IsStored())
            s.daylight = ReadDaylightSaving(daylight, table);
    }
    // Both flags start equal, so Save touches the time master role only after the choice has
    // changed.
    s.wasTimeMaster = s.timeMaster = IsTimeMaster(context.m_CurrentController);

    // The shared texts come last and win over the defaults, so edits that another page or an
    // earlier Publish left there show up here.
    const SharedConfig& shared = context.m_shared;
    s.model = shared.ModelTypeText;
    s.equipment = shared.EquipmentTypeText;
    s.humidity = shared.HumiditySensorText;
    s.outdoor = shared.OutdoorSensorText;
    s.discharge = shared.DischargeSensorText;
    // The equipment must be taken over before this line, because it decides which of the two
    // shared heat stage texts applies. Publish makes the same choice in reverse.
    s.heatStages = MatchesStringId(s.equipment, IDS_STANDARD) ? shared.HeatStagesText : shared.AuxHeatStagesText;
    s.coolStages = shared.CoolStagesText;
    if (resolveSources)
        s.ResolveNetworkSources(context);
    else
        s.lastSaved = s.SensorTexts();
    return s;
}

std::array<QString, kSensorInputCount> GeneralSettings::SensorTexts() const
{
    // The order must match the input indexes that SetSensorTexts uses, or texts would move to
    // another sensor.
    return {roomTemperature, humidity, outdoor, occupancy};
}

void GeneralSettings::SetSensorTexts(const std::array<QString, kSensorInputCount>& texts)
{
    roomTemperature = texts[RoomTempInput];
    humidity = texts[HumidityInput];
    outdoor = texts[OutdoorInput];
    occupancy = texts[OccupancyInput];
}

void GeneralSettings::ResolveNetworkSources(const CK2410Context& context)
{
    std::array<QString, kSensorInputCount> texts = SensorTexts();
    for (int input = 0; input < kSensorInputCount; ++input) {
        QString& text = texts[std::size_t(input)];
        // Only a plain "Network" needs looking up; local choices and entries that already name a
        // source stay as they are.
        if (!MatchesStringId(text, IDS_NETWORK))
            continue;
        const SensorInputSpec& spec = InputSpec(input);
        QString source;
        switch (FindNetworkSource(context.m_CurrentController, QLatin1String(spec.nv), source, spec.tag)) {
        case SourceFound:
            text = source;
            break;
        case SourceGone:
            // A deleted source is reported to the user, then reset like an unknown one, which is
            // reset without a message.
            platform::MessageBox(LoadString(spec.deletedId), platform::MB_OK | platform::MB_ICONWARNING);
            [[fallthrough]];
        case SourceUnknown:
            text = LoadString(spec.resetId);
            // lastSaved takes the reset text below, so comparing texts would show no difference;
            // this flag keeps the change known.
            forceModified = true;
            break;
        }
    }
    SetSensorTexts(texts);
    lastSaved = texts;
}

void GeneralSettings::Publish(CK2410Context& context) const
{
    SharedConfig& shared = context.m_shared;
    shared.ModelTypeText = model;
    shared.EquipmentTypeText = equipment;
    shared.HumiditySensorText = AsFieldText(humidity);
    shared.DischargeSensorText = discharge;
    shared.OutdoorSensorText = AsFieldText(outdoor);
    // Without a sensor the functions that rely on it are switched off: "None" for humidity clears
    // the three dehumidification flags, and the discharge and outdoor sensors do the same for
    // their limits and lockouts.
    if (MatchesStringId(humidity, IDS_NONE))
        shared.dehumidMinOn = shared.dehumidReheat = shared.dehumidReset = 0;
    if (MatchesStringId(discharge, IDS_NONE))
        shared.enableDAHiLimit = shared.enableDALoLimit = 0;
    if (MatchesStringId(outdoor, IDS_NONE))
        shared.heatLockout = shared.coolLockout = 0;
    // Only the text belonging to the current equipment is replaced; the other keeps its last
    // choice for a later switch of equipment.
    if (MatchesStringId(equipment, IDS_STANDARD))
        shared.HeatStagesText = heatStages;
    else
        shared.AuxHeatStagesText = heatStages;
    shared.CoolStagesText = coolStages;
}

void GeneralSettings::StoreConfigFields(pluginkit::CConfigImage& config, const CK2410Context& context) const
{
    const pluginkit::CEnumStringTable& table = context.EnumTable();
    // Looks the text up in the named list and writes its number to the field, so the text must
    // come from that same list.
    const auto set = [&](const char* field, const QString& list, const QString& text) {
        config.SetBits(QLatin1String(field), short(table.GetValueFromText(text, list)));
    };
    const bool heatPump = MatchesStringId(equipment, IDS_HEAT_PUMP);
    set("heatPump", lists::Ttype(), equipment);
    set("humiditySensor", lists::HumSensor(), AsFieldText(humidity));
    set("dischAirSensor", lists::DischSensor(), discharge);
    set("oDAirSensor", lists::OdSensor(), AsFieldText(outdoor));
    // A heat pump's heat choice counts auxiliary stages, so it goes to auxHeatStgs and the plain
    // heat stage count becomes 0.
    if (heatPump) {
        config.SetBits(QStringLiteral("maxHeatStgs"), 0);
        set("auxHeatStgs", lists::Stages(), heatStages);
    } else {
        set("maxHeatStgs", lists::Stages(), heatStages);
    }
    set("maxCoolStgs", lists::Stages(), coolStages);
    set("auxOpMode", lists::AuxOpMode(), aux);
    set("rvalveHeat", ListName(IDS_LIST_ACTIVE_HEAT_COOL), reversingValve);
    set("coolDrctnRvrsd", ListName(IDS_LIST_HEAT_COOL_ACTION), coolAction);
    set("heatlDrctnRvrsd", ListName(IDS_LIST_HEAT_COOL_ACTION), heatAction);
    WriteRoomTemperature(config, roomTemperature);
    set("occSensor", ListName(IDS_LIST_OCC_SENSOR), AsFieldText(occupancy));
}

bool GeneralSettings::Save(CK2410Context& context, pluginkit::CImageSet& images, SaveNotes& notes)
{
    notes = {};
    pluginkit::RestoreIfRefused(lastSaved);
    pluginkit::RestoreIfRefused(wasTimeMaster);
    // The texts are copied here, before the binding update can change them. The lambda also holds
    // this object, which must still exist if the undo runs.
    pluginkit::UndoIfRefused([this, texts = SensorTexts()] { SetSensorTexts(texts); });
    QString errors;
    std::array<QString, kSensorInputCount> texts = SensorTexts();
    // Compares the choices with lastSaved and works on a local copy, which is then put back into
    // the members.
    UpdateSensorBindings(context, texts, lastSaved, errors, notes.unbindFailures);
    SetSensorTexts(texts);
    // The bindings are what they are now, whatever the rest of the save does.
    lastSaved = texts;

    pluginkit::CConfigImage* config = ImageToStore(images, kConfig);
    if (!config)
        return false;
    const pluginkit::CEnumStringTable& table = context.EnumTable();
    // Sets only the fields that Publish does not carry; model, equipment, stages and the other
    // sensors reach the shared configuration through Publish below.
    const auto set = [&](const char* field, const QString& list, const QString& text) {
        config->SetBits(QLatin1String(field), short(table.GetValueFromText(text, list)));
    };
    set("auxOpMode", lists::AuxOpMode(), aux);
    set("rvalveHeat", ListName(IDS_LIST_ACTIVE_HEAT_COOL), reversingValve);
    set("coolDrctnRvrsd", ListName(IDS_LIST_HEAT_COOL_ACTION), coolAction);
    set("heatlDrctnRvrsd", ListName(IDS_LIST_HEAT_COOL_ACTION), heatAction);
    WriteRoomTemperature(*config, roomTemperature);
    set("occSensor", ListName(IDS_LIST_OCC_SENSOR), AsFieldText(occupancy));

    pluginkit::CConfigImage* daylightImage = ImageToStore(images, kDaylight);
    if (!daylightImage)
        return false;
    WriteDaylightSaving(*daylightImage, daylight, table);

    // Acts only on a change: false to true makes this controller the time master, true to false
    // removes it, and equal flags do nothing. wasTimeMaster moves only after success, so a failed
    // step leaves the old role on record.
    if (timeMaster && !wasTimeMaster) {
        if (!MakeTimeMaster(context, notes.failedBindings))
            return false;
        wasTimeMaster = true;
    } else if (!timeMaster && wasTimeMaster) {
        if (!RemoveTimeMaster(context, notes.failedBindings))
            return false;
        wasTimeMaster = false;
    }
    // Built after the bindings and the time master role are settled, joining errors from the
    // update with a check of the bindings as they now stand.
    notes.warning = BindingWarningText(errors, CheckSensorBindings(context));
    // Must come before WriteSharedConfig, which gets this page's choices only through the context.
    Publish(context);
    if (!WriteSharedConfig(context, images))
        return false;
    // The configuration counts as changed only once the store is kept. The lambda refers to the
    // context, which must live until then.
    pluginkit::WhenKept([&context] { context.SetConfigurationChanged(); });
    return true;
}

} // namespace k2410
