#include "ZoneRules.h"

#include "AhStrings.h"
#include "CReportWriter.h"

#include <cmath>

namespace airhandler {

namespace {

constexpr const char* kFields[6] = {"OccCoolStPt",  "StbyCoolStPt", "UnOccCoolStPt",
                                    "OccHeatStPt",  "StbyHeatStPt", "UnOccHeatStPt"};

// The set points in 0.01 degrees C, the knob limits in 1/128 degrees F (or DDF), shown to tenths.
pluginkit::StepField SetPointSteps(bool metric)
{
    return pluginkit::StepField::Celsius(0.01, metric, false, 0, 65535, 1);
}

pluginkit::StepField KnobSteps(bool metric, bool relative)
{
    return InchPoundSteps(1.0 / 128, metric, !relative, -32768, 32767, 1);
}

} // namespace

ZoneValues::ZoneValues(bool metric) : metric(metric)
{
    for (int slot = 0; slot < 8; ++slot)
        values[size_t(slot)] = Default(metric, slot);
}

float ZoneValues::Default(bool metric, int slot)
{
    static const float kInchPound[8] = {73.4f, 77, 82.4f, 69.8f, 66.2f, 60.8f, 50, 90};
    static const float kMetric[8] = {23, 25, 28, 21, 19, 16, 10, 32.2f};
    return (metric ? kMetric : kInchPound)[slot];
}

Range ZoneValues::SetpointRange() const
{
    return metric ? Range{10, 35} : Range{50, 95};
}

Range ZoneValues::KnobRange() const
{
    if (relative)
        return metric ? Range{-5, 5} : Range{-9, 9};
    return metric ? Range{10, 32.2f} : Range{50, 90};
}

void ZoneValues::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& setpoints = images.Image(nv::TempSetPts);
    for (int slot = 0; slot < 6; ++slot) {
        const int raw = setpoints.Word(QLatin1String(kFields[slot]));
        values[size_t(slot)] = float(SetPointSteps(metric).Shown(raw));
        m_kept.Keep(QLatin1String(kFields[slot]), raw, values[size_t(slot)], 1);
    }
}

void ZoneValues::Enter(const SharedConfig& s)
{
    relative = s.SetPtKnobText == LoadString(IDS_RELATIVE);
    // The shared limits are whole steps of 1/128 degree F (as read, or defaults).
    const auto shown = [&](float fahrenheit) {
        return float(KnobSteps(metric, relative).Shown(std::lround(double(fahrenheit) * 128)));
    };
    values[MinLimit] = shown(s.StPtKnobLowLimit);
    values[MaxLimit] = shown(s.StPtKnobHighLimit);
    for (float& value : values)
        value = Rounded(value, 1);
}

void ZoneValues::Leave(SharedConfig& s) const
{
    const auto fahrenheit = [&](float shown) {
        if (!metric)
            return shown;
        return relative ? ToDdf(shown) : ToFahrenheit(shown);
    };
    s.StPtKnobLowLimit = fahrenheit(values[MinLimit]);
    s.StPtKnobHighLimit = fahrenheit(values[MaxLimit]);
}

bool ZoneValues::Passes() const
{
    const Range knob = KnobRange(), setpoint = SetpointRange();
    if (!knob.Holds(values[MinLimit]) || !knob.Holds(values[MaxLimit]))
        return false;
    for (int slot = 0; slot < 6; ++slot)
        if (!setpoint.Holds(values[size_t(slot)]))
            return false;
    return values[UnOccHeat] <= values[OccHeat] && values[OccHeat] <= values[OccCool] &&
           values[OccCool] <= values[UnOccCool] && values[StbyHeat] <= values[StbyCool];
}

void ZoneValues::Fix()
{
    const Range knob = KnobRange(), setpoint = SetpointRange();
    if (!knob.Holds(values[MaxLimit]))
        values[MaxLimit] = knob.maximum;
    if (!knob.Holds(values[MinLimit]))
        values[MinLimit] = knob.minimum;
    for (int slot = 0; slot < 6; ++slot)
        if (!setpoint.Holds(values[size_t(slot)]))
            values[size_t(slot)] = Default(metric, slot);
    if (values[UnOccHeat] > values[OccHeat])
        values[UnOccHeat] = values[OccHeat];
    if (values[OccHeat] > values[OccCool])
        values[OccHeat] = values[OccCool];
    if (values[OccCool] > values[UnOccCool])
        values[OccCool] = values[UnOccCool];
    if (values[StbyHeat] > values[StbyCool])
        values[StbyHeat] = values[StbyCool];
}

void ZoneValues::Save(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& setpoints = images.Image(nv::TempSetPts);
    for (int slot = 0; slot < 6; ++slot) {
        const float value = values[size_t(slot)];
        const QString field = QLatin1String(kFields[slot]);
        setpoints.SetWord(field, std::uint16_t(m_kept.Raw(field, value, SetPointSteps(metric).Raw(value))));
    }
}

std::vector<ZoneCheck> ZoneChecks(const ZoneValues& z)
{
    const Range r = z.SetpointRange(), knob = z.KnobRange();
    const auto& v = z.values;
    std::vector<ZoneCheck> checks;
    for (int slot : {OccCool, StbyCool, UnOccCool, OccHeat, StbyHeat, UnOccHeat})
        checks.push_back({slot, r.minimum, r.maximum});
    checks.insert(checks.end(), {
                                    {UnOccHeat, r.minimum, v[StbyHeat]},
                                    {OccHeat, v[UnOccHeat], r.maximum},
                                    {StbyHeat, v[UnOccHeat], v[OccHeat]},
                                    {OccCool, v[StbyHeat], r.maximum},
                                    {OccHeat, v[StbyHeat], v[OccCool]},
                                    {StbyCool, v[OccHeat], r.maximum},
                                    {OccCool, v[OccHeat], v[StbyCool]},
                                    {UnOccCool, v[OccCool], r.maximum},
                                    {StbyCool, v[OccCool], v[UnOccCool]},
                                    {UnOccCool, v[StbyCool], r.maximum},
                                    {MinLimit, knob.minimum, knob.maximum},
                                    {MaxLimit, v[MinLimit], knob.maximum},
                                    {MinLimit, knob.minimum, v[MaxLimit]},
                                });
    return checks;
}

int FirstRefusedSlot(const ZoneValues& z)
{
    for (const ZoneCheck& c : ZoneChecks(z))
        if (z.values[size_t(c.slot)] < c.minimum || z.values[size_t(c.slot)] > c.maximum)
            return c.slot;
    return -1;
}

void WriteZoneReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images)
{
    ZoneValues z(context.Metric());
    z.Load(images);
    z.Enter(context.Shared);
    const QString degrees = LoadString(z.metric ? IDS_DEG_C : IDS_DEG_F);
    const QString limits = z.relative ? LoadString(z.metric ? IDS_DDC : IDS_DDF) : degrees;
    const auto with = [](float value, const QString& unit) { return Fixed(value, 1) + QLatin1Char(' ') + unit; };
    writer.WriteTitle(LoadString(IDS_ZONE_TITLE), 70);
    writer.WriteHeading(QStringLiteral("Temperature Setpoints"), 0);
    const int labels[6] = {IDS_OCC_COOL, IDS_STBY_COOL, IDS_UNOCC_COOL, IDS_OCC_HEAT, IDS_STBY_HEAT, IDS_UNOCC_HEAT};
    for (int slot = 0; slot < 6; ++slot)
        writer.WriteResLabelColonValue(labels[slot], with(z.values[size_t(slot)], degrees), 1);
    writer.WriteResLabelColonValue(IDS_MIN_LIMIT, with(z.values[MinLimit], limits), 1);
    writer.WriteResLabelColonValue(IDS_MAX_LIMIT, with(z.values[MaxLimit], limits), 1);
    writer.WriteBanner(LoadString(IDS_ZONE_END), 70);
}

} // namespace airhandler
