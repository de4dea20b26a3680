#include "ControlParaValues.h"

#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CReportWriter.h"
#include "ConfigSummary.h"
#include "EnumLists.h"
#include "ProjectWrites.h"
#include "VavStrings.h"
#include "VavUnits.h"

#include <algorithm>
#include <cmath>

namespace flowbox {

namespace {

constexpr const char* kSetPointFields[CControlParaValues::kSetPoints] = {
    "OccCoolStPt", "StbyCoolStPt", "UnOccCoolStPt", "OccHeatStPt", "StbyHeatStPt", "UnOccHeatStPt"};
constexpr const char* kFlowImages[CControlParaValues::kFlows] = {cp::MaxFlow, cp::MinFlow, cp::MaxFlowHeat,
                                                                 cp::MinFlowStdby};
constexpr const char* kFlowFields[CControlParaValues::kFlows] = {"MaxFlow", "MinFlow", "MaxFlowReHeat",
                                                                 "MinFlowStdby"};
constexpr std::array<float, CControlParaValues::kSetPoints> kEnglishSetPoints{73.4f, 77, 82.4f, 69.8f, 66.2f, 60.8f};
constexpr std::array<float, CControlParaValues::kSetPoints> kMetricSetPoints{23, 25, 28, 21, 19, 16};
constexpr int kKnobRecord = 212;

float Decimals(float value, int decimals)
{
    return QString::number(double(value), 'f', decimals).toFloat();
}

long Nearest(double value)
{
    return std::lround(value);
}

// The set points in hundredths of degrees C and the knob limits in 1/128 degrees F (or DDF).
pluginkit::StepField SetPointSteps(bool metric)
{
    return pluginkit::StepField::Celsius(0.01, metric, false, -32768, 32767);
}

pluginkit::StepField KnobSteps(bool metric, bool relative)
{
    return pluginkit::StepField::Fahrenheit(1.0 / 128, metric, relative, -32768, 32767);
}

constexpr std::array<std::uint16_t, CControlParaValues::kFlows> kFlowDefaults{472, 94, 142, 47};

} // namespace

CControlParaValues::CControlParaValues(CVavContext& context) : m_context(context)
{
    m_strDuctName = LoadString(IDS_CUSTOM_AREA);
    m_nAsiaUnit = context.Summary.AsiaUnit;
    if (!Metric()) {
        m_fSetPointMin = 50;
        m_fSetPointMax = 95;
        m_fKnobMin = -9;
        m_fKnobMax = 90;
        m_fAreaMax = 4;
        m_fAreaDefault = 0.5446f;
    }
    ApplyLimits();
}

bool CControlParaValues::Relative() const
{
    return Is(m_context.Summary.ResistiveInputText[0], IDS_RELATIVE);
}

bool CControlParaValues::FlowTracking() const
{
    return Is(m_context.Summary.BoxTypeText, IDS_FLOW_TRACKING);
}

QString CControlParaValues::TemperatureUnit() const
{
    return LoadString(Metric() ? IDS_DEG_C : IDS_DEG_F);
}

QString CControlParaValues::KnobUnit() const
{
    if (Relative())
        return LoadString(Metric() ? IDS_DDC : IDS_DDF);
    return TemperatureUnit();
}

QString CControlParaValues::FlowUnit() const
{
    if (!Metric())
        return LoadString(IDS_CFM);
    return LoadString(m_nAsiaUnit ? IDS_LITRES_PER_SECOND : IDS_CUBIC_METRES_PER_HOUR);
}

QString CControlParaValues::AreaUnit() const
{
    return LoadString(Metric() ? IDS_SQUARE_METRES : IDS_SQUARE_FEET);
}

float CControlParaValues::SetPointShown(std::int16_t stored) const
{
    return float(SetPointSteps(Metric()).Shown(stored));
}

float CControlParaValues::KnobShown(std::int16_t stored) const
{
    return float(KnobSteps(Metric(), Relative()).Shown(stored));
}

pluginkit::StepField CControlParaValues::FlowField() const
{
    return units::FlowSteps(Metric(), !CubicMetres());
}

pluginkit::StepField CControlParaValues::OffsetField() const
{
    return units::FlowSteps(Metric(), !CubicMetres(), -32768, 32767);
}

float CControlParaValues::FlowShown(std::uint16_t stored) const
{
    return float(FlowField().Shown(stored));
}

int CControlParaValues::OffsetShown(std::int16_t stored) const
{
    // Whole figures both ways to the nearest, so that an offset shown goes back to its own step.
    return int(OffsetField().Shown(stored));
}

float CControlParaValues::AreaShown(std::uint16_t stored) const
{
    const float squareMetres = float(stored * 0.0002);
    return Metric() ? squareMetres : squareMetres * float(1 / units::kSquareMetresPerSquareFoot);
}

int CControlParaValues::ReadFromDatabase(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& setPoints = images.Image(cp::Setpoints);
    m_read.setPointsValid = setPoints.IsStored();
    for (int i = 0; i < kSetPoints; ++i) {
        std::int16_t value = 0;
        if (setPoints.Read(QLatin1String(kSetPointFields[i]), value))
            m_read.setPoints[size_t(i)] = value, m_setPoints[size_t(i)] = float(value * 0.01);
        else
            m_read.setPointsValid = false;
    }
    const pluginkit::CConfigImage& aux1 = images.Image(cp::Aux1);
    m_read.aux1Valid = aux1.IsStored();
    if (m_read.aux1Valid) {
        m_read.knobLow = aux1.SignedWord(QStringLiteral("StPtKnobLowLimit"));
        m_read.knobHigh = aux1.SignedWord(QStringLiteral("StPtKnobHighLimit"));
        m_read.offset = aux1.SignedWord(QStringLiteral("TrackModeOffset"));
        m_fKnobLow = float(m_read.knobLow * 0.0078125);
        m_fKnobHigh = float(m_read.knobHigh * 0.0078125);
        m_nFlowOffset = m_read.offset;
    }
    for (int i = 0; i < kFlows; ++i) {
        const pluginkit::CConfigImage& image = images.Image(kFlowImages[i]);
        m_read.flowsValid[size_t(i)] = image.IsStored();
        if (image.IsStored()) {
            m_read.flows[size_t(i)] = image.Word(QLatin1String(kFlowFields[i]));
            m_flows[size_t(i)] = m_read.flows[size_t(i)];
        }
    }
    const pluginkit::CConfigImage& area = images.Image(cp::DuctArea);
    m_read.areaValid = area.IsStored();
    if (m_read.areaValid) {
        m_read.area = area.Word(QStringLiteral("DuctArea"));
        m_fDuctArea = float(m_read.area * 0.0002);
    }
    const pluginkit::CConfigImage& misc = images.Image(fv::Misc);
    m_strDuctName = misc.IsStored() ? misc.Text(QStringLiteral("DuctAreaName")) : QString();
    if (m_strDuctName.isEmpty())
        m_strDuctName = LoadString(IDS_CUSTOM_AREA);
    return 1;
}

void CControlParaValues::ToDisplay()
{
    m_nAsiaUnit = m_context.Summary.AsiaUnit;
    // Each from its stored step (the one read, or the default's), at the figures the field tells apart.
    for (float& value : m_setPoints)
        value = SetPointShown(std::int16_t(Nearest(double(value) * 100)));
    m_fKnobLow = KnobShown(std::int16_t(Nearest(double(m_fKnobLow) * 128)));
    m_fKnobHigh = KnobShown(std::int16_t(Nearest(double(m_fKnobHigh) * 128)));
    for (int i = 0; i < kFlows; ++i)
        m_flows[size_t(i)] = m_read.flowsValid[size_t(i)] ? FlowShown(m_read.flows[size_t(i)])
                                                          : FlowShown(std::uint16_t(m_flows[size_t(i)]));
    m_nFlowOffset = OffsetShown(std::int16_t(m_nFlowOffset));
    if (!Metric())
        m_fDuctArea = m_fDuctArea * float(1 / units::kSquareMetresPerSquareFoot);
    UpdateFlowLimits();
    UpdateKnobLimits();
    // What the stored values read as, before the clean-up: a value still equal to it is untouched.
    RoundValues();
    m_shown = {m_setPoints, m_fKnobLow, m_fKnobHigh, m_fDuctArea, m_flows, m_nFlowOffset, m_nAsiaUnit, true};
    ApplyLimits();
    RoundValues();
}

void CControlParaValues::SetDefaults()
{
    for (int i = 0; i < kFlows; ++i)
        m_flowDefaults[size_t(i)] = FlowShown(kFlowDefaults[size_t(i)]);
}

void CControlParaValues::UpdateFlowLimits()
{
    SetDefaults();
    if (!Metric())
        m_fFlowLimit = 138840;
    else if (m_nAsiaUnit)
        m_fFlowLimit = 65534;
    else
        m_fFlowLimit = 235922.4;
    // -1000 to 1000 l/s.
    m_fOffsetMin = float(OffsetField().LowerBound(-1000));
    m_fOffsetMax = float(OffsetField().UpperBound(1000));
}

void CControlParaValues::UpdateKnobLimits()
{
    if (Relative()) {
        m_fKnobMin = Metric() ? -5 : -9;
        m_fKnobMax = Metric() ? 5 : 9;
    } else {
        // 55 degrees F is 12.78 degrees C (two decimals): the metric range starts there.
        m_fKnobMin = Metric() ? 12.78f : 55;
        m_fKnobMax = Metric() ? 29.44f : 90;
    }
}

int CControlParaValues::ApplyLimits()
{
    const std::array<float, kSetPoints>& defaults = Metric() ? kMetricSetPoints : kEnglishSetPoints;
    for (int i = 0; i < kSetPoints; ++i)
        if (m_setPoints[size_t(i)] > m_fSetPointMax || m_setPoints[size_t(i)] < m_fSetPointMin)
            m_setPoints[size_t(i)] = defaults[size_t(i)];
    auto& s = m_setPoints;
    if (s[OccHeat] < s[UnOccHeat])
        s[UnOccHeat] = s[OccHeat];
    if (s[OccCool] < s[OccHeat])
        s[OccHeat] = s[OccCool];
    if (s[UnOccCool] < s[OccCool])
        s[OccCool] = s[UnOccCool];
    if (s[StbyCool] < s[StbyHeat])
        s[StbyHeat] = s[StbyCool];
    if (m_fKnobHigh > m_fKnobMax || m_fKnobHigh < m_fKnobMin)
        m_fKnobHigh = m_fKnobMax;
    if (m_fKnobLow > m_fKnobMax || m_fKnobLow < m_fKnobMin)
        m_fKnobLow = m_fKnobMin;
    if (m_fKnobHigh < m_fKnobLow)
        m_fKnobLow = m_fKnobMin;
    if (m_fDuctArea > m_fAreaMax || m_fDuctArea < 0)
        m_fDuctArea = m_fAreaDefault;
    auto& f = m_flows;
    const bool tracking = FlowTracking();
    const auto outside = [&](float value) { return value < 0 || double(value) > m_fFlowLimit; };
    if (outside(f[Minimum]) || (!tracking && f[Minimum] > f[MaxReheat]))
        f[Minimum] = m_flowDefaults[Minimum];
    if (!tracking && (f[MaxReheat] < f[Minimum] || f[MaxReheat] > f[Maximum] || double(f[MaxReheat]) > m_fFlowLimit))
        f[MaxReheat] = m_flowDefaults[MaxReheat];
    if (double(f[Maximum]) > m_fFlowLimit || (!tracking && f[Maximum] < f[MaxReheat]))
        f[Maximum] = m_flowDefaults[Maximum];
    if (outside(f[Standby]))
        f[Standby] = m_flowDefaults[Standby];
    return 1;
}

void CControlParaValues::RoundValues()
{
    for (float& value : m_setPoints)
        value = Decimals(value, 2);
    m_fKnobHigh = Decimals(m_fKnobHigh, 2);
    m_fKnobLow = Decimals(m_fKnobLow, 2);
    m_fDuctArea = Decimals(m_fDuctArea, 4);
}

void CControlParaValues::RoundFlows()
{
    for (float& value : m_flows)
        value = Decimals(value, 0);
}

void CControlParaValues::SetAsiaUnit(int flag)
{
    if (!Metric() || flag == m_nAsiaUnit)
        return;
    const bool untouchedOffset = m_read.aux1Valid && m_nFlowOffset == OffsetShown(m_read.offset);
    // Through the stored steps: each flow as the new unit shows its litres.
    std::array<long long, kFlows> litres{};
    for (int i = 0; i < kFlows; ++i)
        litres[size_t(i)] = FlowField().Raw(double(m_flows[size_t(i)]));
    const long long offsetLitres = OffsetField().Raw(m_nFlowOffset);
    m_nAsiaUnit = flag;
    for (int i = 0; i < kFlows; ++i)
        m_flows[size_t(i)] = FlowShown(std::uint16_t(litres[size_t(i)]));
    const int converted = OffsetShown(std::int16_t(offsetLitres));
    // An offset nobody typed follows from what was read, so no conversion moves it off its step.
    m_nFlowOffset = untouchedOffset ? OffsetShown(m_read.offset) : converted;
    UpdateFlowLimits();
}

bool CControlParaValues::WriteToDatabase(pluginkit::CImageSet& images)
{
    // The flows shown at the load compare only while they are shown in the same unit; the metric
    // flow unit changes nothing else.
    const bool kept = m_shown.valid;
    const bool flowsKept = kept && m_shown.asia == m_nAsiaUnit;
    bool written = true;
    pluginkit::CConfigImage& setPoints = images.Image(cp::Setpoints);
    for (int i = 0; i < kSetPoints; ++i) {
        const size_t at = size_t(i);
        std::int16_t stored = m_read.setPoints[at];
        if (!(kept && m_read.setPointsValid && m_setPoints[at] == m_shown.setPoints[at]))
            stored = std::int16_t(SetPointSteps(Metric()).Raw(double(m_setPoints[at])));
        written = setPoints.SetSignedWord(QLatin1String(kSetPointFields[i]), stored) && written;
    }

    pluginkit::CConfigImage& aux1 = images.Image(cp::Aux1);
    const auto knob = [&](const char* field, float shown, float atLoad, std::int16_t read) {
        if (kept && m_read.aux1Valid && shown == atLoad) {
            aux1.SetSignedWord(QLatin1String(field), read);
            return;
        }
        aux1.SetSignedWord(QLatin1String(field), std::int16_t(KnobSteps(Metric(), Relative()).Raw(double(shown))));
    };
    knob("StPtKnobLowLimit", m_fKnobLow, m_shown.knobLow, m_read.knobLow);
    knob("StPtKnobHighLimit", m_fKnobHigh, m_shown.knobHigh, m_read.knobHigh);
    std::int16_t offset = m_read.offset;
    if (!(m_read.aux1Valid && m_nFlowOffset == OffsetShown(m_read.offset)))
        offset = std::int16_t(OffsetField().Raw(m_nFlowOffset));
    aux1.SetSignedWord(QStringLiteral("TrackModeOffset"), offset);

    for (int i = 0; i < kFlows; ++i) {
        const size_t at = size_t(i);
        pluginkit::CConfigImage& image = images.Image(kFlowImages[i]);
        std::uint16_t value = m_read.flows[at];
        if (!(flowsKept && m_read.flowsValid[at] && m_flows[at] == m_shown.flows[at]))
            value = std::uint16_t(FlowField().Raw(double(m_flows[at])));
        image.SetWord(QLatin1String(kFlowFields[i]), value);
    }
    pluginkit::CConfigImage& area = images.Image(cp::DuctArea);
    std::uint16_t steps = m_read.area;
    if (!(kept && m_read.areaValid && m_fDuctArea == m_shown.area)) {
        const double squareMetres = Metric() ? double(m_fDuctArea) : double(m_fDuctArea) * units::kSquareMetresPerSquareFoot;
        steps = std::uint16_t(Nearest(squareMetres * 5000));
    }
    area.SetWord(QStringLiteral("DuctArea"), steps);
    images.Image(fv::Misc).SetText(QStringLiteral("DuctAreaName"), m_strDuctName);
    return written;
}

bool CControlParaValues::WriteKnobUnitRecord() const
{
    return pluginkit::StoreExtensionText(m_context.m_CurrentController, kKnobRecord,
                                         Relative() ? QStringLiteral("TempName~Temperature - Delta~-1~-1~144~-9~9:")
                                                    : QStringLiteral("TempName~Temperature~-1~-1~64~55~90:"));
}

QString CControlParaValues::ReheatLabel() const
{
    return LoadString(FlowTracking() ? IDS_FLOW_OFFSET_LABEL : IDS_MAX_REHEAT_LABEL);
}

bool CControlParaValues::TemperatureSetpointsEnabled() const
{
    const ConfigSummary& s = m_context.Summary;
    return !IsAny(s.FlowControlTypeText, {IDS_FLOW_TRACKING, IDS_DD_SATEL_NO_MIX, IDS_DD_SATEL_MIX, IDS_DD_SATEL_CONSTANT}) &&
           !Is(s.WallModuleTypeText, IDS_WALL_SHARE);
}

bool CControlParaValues::KnobEditsEnabled() const
{
    return m_context.Summary.UseWallModuleSetpoint != 0;
}

std::vector<std::pair<int, bool>> CControlParaValues::FlowControlsEnabled() const
{
    const ConfigSummary& s = m_context.Summary;
    std::vector<std::pair<int, bool>> controls{{IDC_CP_MAX_FLOW, true},   {IDC_CP_MIN_FLOW, true},
                                               {IDC_CP_AREA, true},       {IDC_CP_DUCT_SIZE, true},
                                               {IDC_CP_REHEAT_FLOW, true}, {IDC_CP_STANDBY_FLOW, true}};
    const auto disable = [&](std::initializer_list<int> ids) {
        for (auto& [id, enabled] : controls)
            if (std::find(ids.begin(), ids.end(), id) != ids.end())
                enabled = false;
    };
    if (Is(s.PressureTypeText, IDS_PRESSURE_DEPENDENT))
        disable({IDC_CP_MAX_FLOW, IDC_CP_MIN_FLOW, IDC_CP_AREA, IDC_CP_DUCT_SIZE, IDC_CP_REHEAT_FLOW, IDC_CP_STANDBY_FLOW});
    else if (Is(s.BoxTypeText, IDS_DUAL_DUCT))
        disable({IDC_CP_REHEAT_FLOW});
    else if (FlowTracking())
        disable({IDC_CP_REHEAT_FLOW, IDC_CP_STANDBY_FLOW});
    if (!Is(m_strDuctName, IDS_CUSTOM_AREA))
        disable({IDC_CP_AREA});
    return controls;
}

bool CControlParaValues::FlowControlEnabled(int id) const
{
    for (const auto& [control, enabled] : FlowControlsEnabled())
        if (control == id)
            return enabled;
    return true;
}

int CControlParaValues::WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images)
{
    ReadFromDatabase(images);
    m_nAsiaUnit = m_context.Summary.AsiaUnit;
    std::array<float, kSetPoints> setPoints{};
    for (int i = 0; i < kSetPoints; ++i)
        setPoints[size_t(i)] = SetPointShown(std::int16_t(Nearest(double(m_setPoints[size_t(i)]) * 100)));
    const float low = KnobShown(m_read.knobLow), high = KnobShown(m_read.knobHigh);
    std::array<float, kFlows> flows{};
    for (int i = 0; i < kFlows; ++i)
        flows[size_t(i)] = FlowShown(std::uint16_t(m_flows[size_t(i)]));
    const int offset = OffsetShown(std::int16_t(m_nFlowOffset));
    const float area = Metric() ? m_fDuctArea : m_fDuctArea * float(1 / units::kSquareMetresPerSquareFoot);
    const auto value = [](double number, const char* format, const QString& unit) {
        return QString::asprintf(format, number) + unit;
    };
    const QString t = TemperatureUnit(), flow = FlowUnit();
    writer.WriteTitle(LoadString(IDS_CONTROL_TITLE), 70);
    writer.WriteHeading(LoadString(IDS_TEMPERATURE_SETPOINT), 0);
    writer.WriteColumnHeadings3(QString(), LoadString(IDS_COOLING), LoadString(IDS_HEATING), 1);
    const std::array<std::pair<int, int>, 3> modes{{{IDS_OCCUPIED, 0}, {IDS_STANDBY_MODE, 1}, {IDS_UNOCCUPIED, 2}}};
    for (const auto& [label, mode] : modes)
        writer.WriteRow3(LoadString(label), value(setPoints[size_t(mode)], "%.2f ", t),
                         value(setPoints[size_t(mode + 3)], "%.2f ", t), 1);
    writer.WriteHeading(LoadString(IDS_KNOB_LIMITS), 0);
    writer.WriteLabelColonValue(LoadString(IDS_LOW_LIMIT), value(low, "%.2f ", KnobUnit()), 1);
    writer.WriteLabelColonValue(LoadString(IDS_HIGH_LIMIT), value(high, "%.2f ", KnobUnit()), 1);
    writer.WriteHeading(LoadString(IDS_SPECIAL_SI_UNIT), 0);
    writer.WriteLabelColonValue(LoadString(IDS_ASIA_FLOW_UNITS),
                                m_context.EnumTable.GetTextFromValue(m_nAsiaUnit, QLatin1String(list::UseWallMod)), 1);
    writer.WriteHeading(LoadString(IDS_FLOW_SETPOINTS), 0);
    writer.WriteLabelColonValue(LoadString(IDS_MAXIMUM), value(flows[Maximum], "%.0f ", flow), 1);
    writer.WriteLabelColonValue(LoadString(IDS_MINIMUM), value(flows[Minimum], "%.0f ", flow), 1);
    if (FlowTracking())
        writer.WriteLabelColonValue(LoadString(IDS_FLOW_OFFSET_LABEL), QString::number(offset) + ' ' + flow, 1);
    else
        writer.WriteLabelColonValue(LoadString(IDS_MAX_REHEAT_LABEL), value(flows[MaxReheat], "%.0f ", flow), 1);
    writer.WriteLabelColonValue(LoadString(IDS_STANDBY), value(flows[Standby], "%.0f ", flow), 1);
    writer.WriteHeading(LoadString(IDS_DUCT_AREA), 0);
    writer.WriteLabelColonValue(LoadString(IDS_DIA), m_strDuctName, 1);
    writer.WriteLabelColonValue(LoadString(IDS_AREA), value(area, "%.4f ", AreaUnit()), 1);
    writer.WriteBanner(LoadString(IDS_CONTROL_END), 70);
    return 1;
}

} // namespace flowbox
