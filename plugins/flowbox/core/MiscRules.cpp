#include "MiscRules.h"

#include "CReportWriter.h"
#include "ConfigSummary.h"
#include "EnumLists.h"
#include "VavStrings.h"
#include "VavUnits.h"

#include <cmath>

namespace flowbox {

namespace {

constexpr const char* kPositionFields[CMiscValues::kPositions] = {
    "WindowOpenPos", "ReHeatDamperPos", "MinDamperPos", "MaxDamperPos", "StdbyDamperPos",
    "Pressurize%",   "DePressurize%",   "NightPurge%",  "MornWarm%",    "PeriphMinPos"};

// Flows and temperatures are shown at the figures their stored steps tell apart: both ways go to the
// nearest, so that a figure shown goes back to the step it came from and one typed reads back as typed.
// The demand-limit offset in half degrees F, the ramp rate in whole degrees F an hour.
pluginkit::StepField DlcSteps(bool metric)
{
    return units::DifferenceSteps(0.5, metric);
}

pluginkit::StepField RampSteps(bool metric)
{
    return units::DifferenceSteps(1, metric);
}

bool Outside(int value, int low, int high)
{
    return value < low || value > high;
}

} // namespace

CMiscValues::CMiscValues(CVavContext& context)
    : m_strOverrideType(LoadString(IDS_OVERRIDE_NONE)), m_strPriority(LoadString(IDS_PRIORITY_LAST)),
      m_fDlcMax(float(DlcSteps(context.Metric()).UpperBound(20))),
      m_fRampMax(float(RampSteps(context.Metric()).UpperBound(36))), m_context(context)
{
    ClampDamperPositions();
}

int CMiscValues::ReadFromDatabase(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& aux1 = images.Image(kAux1SetPt);
    for (int i = 0; i < kPositions; ++i)
        m_positions[size_t(i)] = aux1.Byte(QLatin1String(kPositionFields[i])) / 2;
    m_raw.dlc = aux1.Byte(QStringLiteral("DlcBumpTemp"));
    m_raw.ramp = aux1.Byte(QStringLiteral("TempRampRate"));
    m_raw.fan = aux1.Word(QStringLiteral("FanEnableFlow"));
    m_raw.fresh = aux1.Word(QStringLiteral("FreshAirRequired"));
    m_raw.valid = aux1.IsStored();
    m_fDlcOffset = float(m_raw.dlc * 0.5);
    m_fRampRate = m_raw.ramp;
    m_nFanFlow = m_raw.fan;
    m_nFreshAir = m_raw.fresh;
    m_nBypassTime = aux1.Byte(QStringLiteral("BypassTime")) * 5;
    m_strPriority = images.Image(fv::Config).FieldText(QStringLiteral("OverridePriority"),
                                                       m_context.EnumTable, list::OverridePriority, true);
    return 1;
}

float CMiscValues::DlcShown(int stored) const
{
    return float(DlcSteps(Metric()).Shown(stored));
}

float CMiscValues::RampShown(int stored) const
{
    return float(RampSteps(Metric()).Shown(stored));
}

int CMiscValues::FlowShown(int stored) const
{
    return int(units::FlowSteps(Metric(), m_nFlowUnit != 0).Shown(stored));
}

void CMiscValues::ToDisplay()
{
    // From the stored steps (the ones read, or the defaults'), in degrees F and l/s until here.
    m_fDlcOffset = DlcShown(int(std::lround(double(m_fDlcOffset) * 2)));
    m_fRampRate = RampShown(int(std::lround(double(m_fRampRate))));
    m_nFlowUnit = 1;
    m_nFanFlow = FlowShown(m_nFanFlow);
    m_nFreshAir = FlowShown(m_nFreshAir);
    UpdateFlowLimit();
    ClampValues();
}

void CMiscValues::ClampDamperPositions()
{
    int& minimum = m_positions[Minimum];
    int& reheat = m_positions[Reheat];
    int& maximum = m_positions[Maximum];
    if (Outside(minimum, 0, 100) || minimum > reheat)
        minimum = 0;
    if (reheat < minimum || reheat > maximum || reheat > 100)
        reheat = 50;
    if (maximum < reheat || maximum > 100)
        maximum = 100;
    if (Outside(m_positions[Standby], 0, 100))
        m_positions[Standby] = 50;
}

void CMiscValues::ClampValues()
{
    const std::pair<Position, int> defaults[] = {{Window, 0}, {Press, 100}, {Depress, 0},
                                                 {Purge, 50}, {Warmup, 50}, {Periph, 0}};
    for (const auto& [position, value] : defaults)
        if (Outside(m_positions[position], 0, 100))
            m_positions[position] = value;
    if (Outside(m_nBypassTime, 0, 1080))
        m_nBypassTime = 180;
    if (m_fDlcOffset < m_fDlcMin || m_fDlcOffset > m_fDlcMax)
        m_fDlcOffset = m_fDlcMin;
    if (m_fRampRate < m_fRampMin || m_fRampRate > m_fRampMax)
        m_fRampRate = m_fRampMin;
    if (m_nFanFlow < 0 || m_nFanFlow > m_fFlowLimit)
        m_nFanFlow = 0;
    if (m_nFreshAir < 0 || m_nFreshAir > m_fFlowLimit)
        m_nFreshAir = 0;
}

void CMiscValues::UpdateFlowLimit()
{
    if (!Metric())
        m_fFlowLimit = 138840;
    else
        m_fFlowLimit = m_context.Summary.AsiaUnit ? 65534 : 235922.4;
}

QString CMiscValues::DlcUnit() const
{
    return LoadString(Metric() ? IDS_DDC : IDS_DDF);
}

QString CMiscValues::RampUnit() const
{
    return LoadString(Metric() ? IDS_DEGC_PER_HOUR : IDS_DEGF_PER_HOUR);
}

QString CMiscValues::FlowUnit() const
{
    if (!Metric())
        return LoadString(IDS_CFM);
    return LoadString(m_context.Summary.AsiaUnit ? IDS_LITRES_PER_SECOND : IDS_CUBIC_METRES_PER_HOUR);
}

void CMiscValues::OnSetActive()
{
    const int asia = m_context.Summary.AsiaUnit ? 1 : 0;
    if (Metric() && m_nFlowUnit != asia) {
        // Through the stored litres.
        const pluginkit::StepField before = units::FlowSteps(true, m_nFlowUnit != 0);
        const long long fan = before.Raw(m_nFanFlow), fresh = before.Raw(m_nFreshAir);
        m_nFlowUnit = asia;
        m_nFanFlow = FlowShown(int(fan));
        m_nFreshAir = FlowShown(int(fresh));
    }
    ClampDamperPositions();
    m_strOverrideType = m_context.Summary.OverrideTypeText;
    if (BypassEnabled()) {
        if (Is(m_strOverrideType, IDS_OVERRIDE_NONE))
            m_strOverrideType = LoadString(IDS_OVERRIDE_NORMAL);
    } else if (OverrideTypes()) {
        m_strOverrideType = LoadString(IDS_OVERRIDE_NONE);
    }
    UpdateFlowLimit();
}

std::optional<QStringList> CMiscValues::OverrideTypes() const
{
    const QString& wall = m_context.Summary.WallModuleTypeText;
    if (IsAny(wall, {IDS_NO_SENSOR, IDS_SENSOR, IDS_SENSOR_SETPOINT}))
        return QStringList{LoadString(IDS_OVERRIDE_NONE)};
    if (IsAny(wall, {IDS_SENSOR_OVERRIDE, IDS_SENSOR_SETPOINT_OVERRIDE, IDS_LCD_WALL_MODULE}))
        return QStringList{LoadString(IDS_OVERRIDE_NORMAL), LoadString(IDS_OVERRIDE_BYPASS)};
    return std::nullopt;
}

bool CMiscValues::BypassEnabled() const
{
    return IsAny(m_context.Summary.WallModuleTypeText,
                 {IDS_SENSOR_OVERRIDE, IDS_SENSOR_SETPOINT_OVERRIDE, IDS_LCD_WALL_MODULE});
}

std::map<int, bool> CMiscValues::EnableDamperControls() const
{
    const ConfigSummary& s = m_context.Summary;
    std::map<int, bool> enabled;
    const bool pd = Is(s.PressureTypeText, IDS_PRESSURE_DEPENDENT);
    if (pd) {
        for (int id : {int(IDC_MISC_MINIMUM), int(IDC_MISC_MAXIMUM), int(IDC_MISC_STANDBY)})
            enabled[id] = true;
        enabled[IDC_MISC_REHEAT] = !Is(s.BoxTypeText, IDS_DUAL_DUCT);
        enabled[IDC_MISC_FRESH_AIR] = false;
    } else {
        for (int id : {int(IDC_MISC_REHEAT), int(IDC_MISC_MINIMUM), int(IDC_MISC_MAXIMUM), int(IDC_MISC_STANDBY)})
            enabled[id] = false;
        const bool shared = IsAny(s.FlowControlTypeText, {IDS_SHARE_WALL_MODULE, IDS_DD_SATEL_NO_MIX, IDS_DD_SATEL_MIX,
                                                          IDS_DD_SATEL_CONSTANT, IDS_FLOW_TRACKING});
        for (int id : {int(IDC_MISC_FRESH_AIR), int(IDC_MISC_RAMP), int(IDC_MISC_DLC)})
            enabled[id] = !shared;
    }
    enabled[IDC_MISC_FAN_FLOW] = Is(s.FanTypeText, IDS_PARALLEL_FLOW);
    const bool single = Is(s.BoxTypeText, IDS_SINGLE_DUCT), dual = Is(s.BoxTypeText, IDS_DUAL_DUCT);
    enabled[IDC_MISC_PERIPH] =
        (single && IsAny(s.FlowControlTypeText, {IDS_FLOW_NORMAL, IDS_SHARE_WALL_MODULE}) &&
         IsAny(s.ReheatTypeText, {IDS_FLOAT_REHEAT, IDS_FLOAT_PERIPH_REHEAT, IDS_FLOAT_REHEAT_THEN_PERIPH,
                                  IDS_FLOAT_PERIPH_THEN_REHEAT, IDS_PWM_PERIPH, IDS_PWM_REHEAT_THEN_PERIPH,
                                  IDS_PWM_PERIPH_THEN_REHEAT})) ||
        (dual && IsAny(s.FlowControlTypeText, {IDS_FLOW_NORMAL, IDS_DD_DISCHARGE, IDS_DD_DISCHARGE_CONSTANT})) ||
        (dual && pd);
    const bool tracking = Is(s.FlowControlTypeText, IDS_FLOW_TRACKING);
    enabled[IDC_MISC_PURGE] = !tracking;
    enabled[IDC_MISC_WARMUP] = !tracking;
    return enabled;
}

QString CMiscValues::PositionGroupCaption() const
{
    return LoadString(Is(m_context.Summary.PressureTypeText, IDS_PRESSURE_DEPENDENT) ? IDS_DAMPER_POSITION
                                                                                      : IDS_PERCENT_MAX_FLOW);
}

int CMiscValues::WriteToDatabase(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& aux1 = images.Image(kAux1SetPt);
    for (int i = 0; i < kPositions; ++i)
        aux1.SetByte(QLatin1String(kPositionFields[i]), std::uint8_t(m_positions[size_t(i)] * 2));
    // Shown as stored and left alone: the stored steps stay, whatever a round trip would give.
    const bool kept = m_raw.valid;
    if (!(kept && m_fDlcOffset == DlcShown(m_raw.dlc)))
        aux1.SetByte(QStringLiteral("DlcBumpTemp"), std::uint8_t(DlcSteps(Metric()).Raw(double(m_fDlcOffset))));
    if (!(kept && m_fRampRate == RampShown(m_raw.ramp)))
        aux1.SetByte(QStringLiteral("TempRampRate"), std::uint8_t(RampSteps(Metric()).Raw(double(m_fRampRate))));
    const auto flow = [&](const char* field, int shown, std::uint16_t raw) {
        if (kept && shown == FlowShown(raw))
            return;
        aux1.SetWord(QLatin1String(field), std::uint16_t(units::FlowSteps(Metric(), m_nFlowUnit != 0).Raw(shown)));
    };
    flow("FanEnableFlow", m_nFanFlow, m_raw.fan);
    flow("FreshAirRequired", m_nFreshAir, m_raw.fresh);
    aux1.SetByte(QStringLiteral("BypassTime"), std::uint8_t(m_nBypassTime / 5));
    images.Image(fv::Config).SetFieldText(QStringLiteral("OverridePriority"), m_context.EnumTable,
                                          list::OverridePriority, m_strPriority, true);
    return 1;
}

int CMiscValues::WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images)
{
    ReadFromDatabase(images);
    const QString percent = LoadString(IDS_PERCENT);
    const auto number = [&](int value, const QString& unit) { return QString::asprintf("%d ", value) + unit; };
    writer.WriteTitle(LoadString(IDS_MISC_TITLE), 70);
    writer.WriteHeading(PositionGroupCaption(), 0);
    const std::pair<int, Position> rows[] = {{IDS_WINDOW, Window},   {IDS_REHEAT, Reheat},   {IDS_MINIMUM, Minimum},
                                             {IDS_MAXIMUM, Maximum}, {IDS_STANDBY, Standby}, {IDS_PRESS, Press},
                                             {IDS_DEPRESS, Depress}, {IDS_PURGE, Purge},     {IDS_WARMUP, Warmup}};
    for (const auto& [label, position] : rows)
        writer.WriteLabelColonValue(LoadString(label), number(m_positions[position], percent), 1);
    writer.WriteHeading(LoadString(IDS_BYPASS_SETTINGS), 0);
    writer.WriteLabelColonValue(LoadString(IDS_TIME), number(m_nBypassTime, LoadString(IDS_MINUTES)), 1);
    writer.WriteLabelColonValue(LoadString(IDS_TYPE), m_context.Summary.OverrideTypeText, 1);
    writer.WriteLabelColonValue(LoadString(IDS_PRIORITY), m_strPriority, 1);
    writer.WriteLabelColonValue(LoadString(IDS_PERIPH_MINIMUM), number(m_positions[Periph], percent), 1);
    const float dlc = DlcShown(m_raw.dlc), ramp = RampShown(m_raw.ramp);
    const pluginkit::StepField flows = units::FlowSteps(Metric(), m_context.Summary.AsiaUnit != 0);
    const int fan = int(flows.Shown(m_raw.fan)), fresh = int(flows.Shown(m_raw.fresh));
    writer.WriteLabelColonValue(LoadString(IDS_DEMAND_LIMIT_OFFSET), QString::asprintf("%.2f ", double(dlc)) + DlcUnit(),
                                1);
    writer.WriteLabelColonValue(LoadString(IDS_TEMP_RAMP_RATE), QString::asprintf("%.2f ", double(ramp)) + RampUnit(), 1);
    writer.WriteLabelColonValue(LoadString(IDS_FAN_FLOW_SETPOINT), number(fan, FlowUnit()), 1);
    writer.WriteLabelColonValue(LoadString(IDS_FRESH_AIR_REQUIRED), number(fresh, FlowUnit()), 1);
    writer.WriteBanner(LoadString(IDS_MISC_END), 70);
    return 1;
}

} // namespace flowbox
