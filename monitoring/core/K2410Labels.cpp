#include "K2410Labels.h"

#include "CConfigImage.h"
#include "ControllerModels.h"
#include "K2410Access.h"
#include "MessageBox.h"
#include "MonitorStrings.h"

namespace monitoring {

namespace {

constexpr unsigned char kHidden = 255;

enum class Kind { Standard, HeatPump, Other };

struct Relabel {
    MonitorPointInfo& point;

    void set(int id) { point.Label = LoadString(id); }
    void unconfigured()
    {
        point.Label += LoadString(IDS_UNCONFIGURED);
        point.RowNo = kHidden;
    }
    void mark() { point.RowNo = kHidden; }
};

bool is(const MonitorPointInfo& p, const char* nv, const char* field)
{
    return p.NVName == QLatin1String(nv) && p.NVField == QLatin1String(field);
}

// The relays of nvoData2; false when the point is none of them.
bool relabelRelay(const K2410Equipment& e, Kind kind, MonitorPointInfo& point)
{
    Relabel r{point};
    const bool subBase3 = e.subBaseType == 3;
    const int heat = e.heatStages, cool = e.coolStages;
    if (is(point, "nvoData2", "relayHeat3")) {
        r.set(IDS_W3);
        if (!subBase3)
            r.mark();
        else if (kind == Kind::Standard) {
            // In this order: the last that holds wins.
            if (heat == 3)
                r.set(IDS_W3_HEAT3);
            if (cool == 4)
                r.set(IDS_W3_Y4_COOL4);
        } else if (kind == Kind::HeatPump && heat == 2)
            r.set(IDS_W3_AUX_HEAT2);
    } else if (is(point, "nvoData2", "relayHeat2")) {
        r.set(IDS_W2);
        if (!subBase3)
            r.mark();
        else if (kind == Kind::Standard)
            heat < 2 ? r.unconfigured() : r.set(IDS_W2_HEAT2);
        else if (kind == Kind::HeatPump)
            heat < 1 ? r.unconfigured() : r.set(IDS_W2_AUX_HEAT1);
    } else if (is(point, "nvoData2", "relayHeat1")) {
        r.set(IDS_W1);
        if (subBase3 && kind == Kind::HeatPump)
            r.set(IDS_W1_OB_VALVE);
        else if (!subBase3 || kind == Kind::Standard)
            heat < 1 ? r.unconfigured() : r.set(IDS_W1_HEAT1);
    } else if (is(point, "nvoData2", "relayCool3")) {
        r.set(IDS_Y3);
        if (!subBase3)
            r.mark();
        else if (kind == Kind::Standard && cool >= 3)
            r.set(IDS_Y3_COOL3);
    } else if (is(point, "nvoData2", "relayCool2")) {
        r.set(IDS_Y2);
        if (!subBase3)
            r.mark();
        else if (kind == Kind::Standard)
            cool < 2 ? r.unconfigured() : r.set(IDS_Y2_COOL2);
        else if (kind == Kind::HeatPump)
            cool < 2 ? r.unconfigured() : r.set(IDS_Y2_COMPRESSOR2);
    } else if (is(point, "nvoData2", "relayCool1")) {
        r.set(IDS_Y1);
        if (subBase3 && kind == Kind::HeatPump)
            cool < 1 ? r.unconfigured() : r.set(IDS_Y1_COMPRESSOR1);
        else if (!subBase3 || kind == Kind::Standard)
            cool < 1 ? r.unconfigured() : r.set(IDS_Y1_COOL1);
    } else if (is(point, "nvoData2", "relayAux")) {
        // Its row never changes.
        r.set(IDS_AUX_RELAY);
        const int mode = e.auxMode == 0 ? IDS_AUX_TIME_OF_DAY
                         : e.auxMode == 1 ? IDS_AUX_ECON
                         : e.auxMode == 2 || e.auxMode == 3 ? IDS_AUX_DEHUMID
                                                             : 0;
        if (mode)
            point.Label = LoadString(IDS_AUX_FORMAT).replace(QLatin1String("%s"), LoadString(mode));
        if (e.subBaseType == 4) {
            if (cool == 2)
                r.set(IDS_AUX_Y2_COOL2);
            else if (heat == 2)
                r.set(IDS_AUX_W2_HEAT2);
        }
    } else if (is(point, "nvoData1", "percentCmdHeat") || is(point, "nvoData1", "percentCmdCool")) {
        if (subBase3)
            r.unconfigured();
    } else {
        return false;
    }
    return true;
}

void relabelSensor(const K2410Equipment& e, MonitorPointInfo& point)
{
    const struct {
        const char* nv;
        const char* field;
        bool K2410Equipment::*present;
    } sensors[] = {
        {"nvoData1", "dischTemp", &K2410Equipment::dischargeSensor},
        {"nvoData1", "spaceHumidity", &K2410Equipment::humiditySensor},
        {"nvoData1", "oDTemp", &K2410Equipment::outdoorSensor},
        {"nvoData2", "dehumidActive", &K2410Equipment::humiditySensor},
        {"nvoData2", "occSensor", &K2410Equipment::occupancySensor},
    };
    for (const auto& s : sensors)
        if (is(point, s.nv, s.field)) {
            if (!(e.*s.present))
                Relabel{point}.unconfigured();
            return;
        }
}

} // namespace

std::optional<K2410Equipment> DecodeK2410Config(const QByteArray& nciConfig, int controllerType)
{
    const pluginkit::CConfigImage config =
        pluginkit::CConfigImage::FromBytes(controllerType, pluginkit::ImageKind::FV, QStringLiteral("nciConfig"), nciConfig);
    if (!config.IsKnown())
        return std::nullopt;
    K2410Equipment e;
    e.systemKind = config.BitsEnumName(QStringLiteral("heatPump"));
    const bool standard = e.systemKind == LoadString(IDS_STANDARD);
    e.heatStages = config.Bits(standard ? QStringLiteral("maxHeatStgs") : QStringLiteral("auxHeatStgs"));
    e.coolStages = config.Bits(QStringLiteral("maxCoolStgs"));
    e.auxMode = config.Bits(QStringLiteral("auxOpMode"));
    e.dischargeSensor = config.Bits(QStringLiteral("dischAirSensor")) != 0;
    e.humiditySensor = config.Bits(QStringLiteral("humiditySensor")) != 0;
    e.outdoorSensor = config.Bits(QStringLiteral("oDAirSensor")) != 0;
    e.occupancySensor = config.Bits(QStringLiteral("occSensor")) != 0;
    return e;
}

void ApplyK2410Labels(const K2410Equipment& equipment, QList<MonitorPointInfo>& points)
{
    const Kind kind = equipment.systemKind == LoadString(IDS_STANDARD)   ? Kind::Standard
                      : equipment.systemKind == LoadString(IDS_HEAT_PUMP) ? Kind::HeatPump
                                                                          : Kind::Other;
    for (MonitorPointInfo& point : points)
        if (!relabelRelay(equipment, kind, point))
            relabelSensor(equipment, point);
}

void UpdateK2410SummaryLabels(ControllerData controller, TabInfo* tab)
{
    if (!tab || models::Of(controller.Controller_Type).monitor.pages != models::MonitorPages::Thermostat)
        return;
    const ThermostatFile file = ReadThermostatFile(controller, QStringLiteral("nciConfig"));
    switch (file.outcome) {
    case FileOutcome::CatalogueFailed:
        platform::MessageBox(LoadString(IDS_DATABASE_READ_FAILED));
        return;
    case FileOutcome::LoggedOnElsewhere:
        platform::MessageBox(LoadString(IDS_LOGGED_ON_ELSEWHERE));
        return;
    case FileOutcome::Failed:
    case FileOutcome::Read:
        break;
    }
    // A claim left standing is told; what was read is still the thermostat's configuration.
    if (!file.released)
        platform::MessageBox(LoadString(IDS_UPLOAD_FAILED));
    if (file.outcome != FileOutcome::Read) {
        if (file.released)
            platform::MessageBox(LoadString(IDS_CONTROLLER_READ_FAILED));
        return;
    }
    std::optional<K2410Equipment> equipment = DecodeK2410Config(file.bytes, controller.Controller_Type);
    if (!equipment)
        return;
    std::uint8_t subBase = 0;
    FetchNVCharField(controller, controller.Controller_Type, QStringLiteral("nvoData1"),
                     QStringLiteral("subBaseType"), subBase);
    equipment->subBaseType = subBase;
    ApplyK2410Labels(*equipment, tab->Points);
}

} // namespace monitoring
