#include "ZoneRules.h"

#include "CReportWriter.h"
#include "UvKeys.h"
#include "UvStrings.h"

namespace ventrix {

namespace {

const char* const kSetPointFields[CZoneValues::kCount] = {"occupied_cool", "standby_cool", "unoccupied_cool",
                                                 "occupied_heat", "standby_heat", "unoccupied_heat"};
constexpr float kBritishDefaults[CZoneValues::kCount] = {73.4f, 77.0f, 82.4f, 69.8f, 66.2f, 60.8f};
constexpr float kMetricDefaults[CZoneValues::kCount] = {23.0f, 25.0f, 28.0f, 21.0f, 19.0f, 16.0f};

// The set points are held in 0.01 degrees C.
pluginkit::StepField SetPointSteps(bool metric)
{
    return pluginkit::StepField::Celsius(0.01, metric, false, 0, 65535);
}

} // namespace

CZoneValues::CZoneValues(bool metric) : metric(metric), bounds(metric ? CRange{10, 35} : CRange{50, 95})
{
    ApplyDefaults();
}

void CZoneValues::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& image = images.Image(QLatin1String(fv::Setpoints));
    for (int i = 0; i < kCount; ++i) {
        std::uint16_t raw = 0;
        if (!image.Read(QLatin1String(kSetPointFields[i]), raw))
            continue;
        setPoints[size_t(i)] = float(SetPointSteps(metric).Shown(raw));
        m_kept.Keep(QLatin1String(kSetPointFields[i]), raw, setPoints[size_t(i)], 2);
    }
}

void CZoneValues::Save(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& image = images.Image(QLatin1String(fv::Setpoints));
    for (int i = 0; i < kCount; ++i) {
        const float value = setPoints[size_t(i)];
        const QString field = QLatin1String(kSetPointFields[i]);
        image.SetWord(field, std::uint16_t(m_kept.Raw(field, value, SetPointSteps(metric).Raw(value))));
    }
    images.Image(QLatin1String(fv::ApplVer)).SetByte(QStringLiteral("ApplicationType"), 0);
}

void CZoneValues::SetLimitBounds(const QString& knob)
{
    if (knob == QLatin1String(keys::AbsoluteMiddle))
        limitBounds = metric ? CRange{12.77f, 29.45f} : CRange{55.0f, 85.0f};
    else
        limitBounds = metric ? CRange{-5.0f, 5.0f} : CRange{-9.0f, 9.0f};
}

void CZoneValues::ApplyDefaults()
{
    const float* defaults = metric ? kMetricDefaults : kBritishDefaults;
    for (int i = 0; i < kCount; ++i)
        if (!bounds.Holds(setPoints[size_t(i)]))
            setPoints[size_t(i)] = defaults[i];
    auto& s = setPoints;
    const auto lower = [&s](SetPoint high, SetPoint low) {
        if (s[size_t(low)] > s[size_t(high)])
            s[size_t(low)] = s[size_t(high)];
    };
    lower(HeatOccupied, HeatUnoccupied);
    lower(CoolOccupied, HeatOccupied);
    lower(CoolUnoccupied, CoolOccupied);
    lower(CoolStandby, HeatStandby);
    if (!limitBounds.Holds(maximumLimit))
        maximumLimit = limitBounds.maximum;
    if (!limitBounds.Holds(minimumLimit))
        minimumLimit = limitBounds.minimum;
}

void CZoneValues::RoundValues()
{
    for (float& value : setPoints)
        value = Rounded(value, 2);
    maximumLimit = Rounded(maximumLimit, 2);
    minimumLimit = Rounded(minimumLimit, 2);
}

void CZoneValues::Activate(const CUvContext& context)
{
    maximumLimit = context.g_HighSetPtLimit;
    minimumLimit = context.g_LowSetPtLimit;
    SetLimitBounds(context.g_SetPntKnob);
    ApplyDefaults();
    RoundValues();
}

std::vector<CZoneValues::Check> CZoneValues::Checks() const
{
    const auto& s = setPoints;
    const auto at = [&s](SetPoint p) { return s[size_t(p)]; };
    const auto check = [&](SetPoint p, float low, float high) { return Check{p, at(p), {low, high}}; };
    const float lo = bounds.minimum, hi = bounds.maximum;
    const int minimum = kCount, maximum = kCount + 1;
    return {
        check(CoolOccupied, lo, hi),
        check(CoolStandby, lo, hi),
        check(HeatOccupied, lo, hi),
        check(HeatStandby, lo, hi),
        check(HeatUnoccupied, lo, hi),
        check(HeatUnoccupied, lo, at(HeatOccupied)),
        check(CoolUnoccupied, at(CoolOccupied), hi),
        check(CoolUnoccupied, at(HeatOccupied), hi),
        check(CoolOccupied, at(HeatOccupied), at(CoolUnoccupied)),
        check(CoolOccupied, at(HeatUnoccupied), at(CoolUnoccupied)),
        check(HeatOccupied, at(HeatUnoccupied), at(CoolOccupied)),
        check(CoolStandby, at(HeatStandby), hi),
        check(HeatStandby, lo, hi),
        Check{minimum, minimumLimit, limitBounds},
        Check{maximum, maximumLimit, {minimumLimit, limitBounds.maximum}},
        Check{minimum, minimumLimit, {limitBounds.minimum, maximumLimit}},
    };
}

QString LimitUnit(const QString& knob, bool metric)
{
    if (knob == QLatin1String(keys::AbsoluteMiddle))
        return LoadString(metric ? IDS_DEG_C : IDS_DEG_F);
    return LoadString(metric ? IDS_DDC : IDS_DDF);
}

void DocumentZonePage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images)
{
    CZoneValues v(context.Metric());
    v.Load(images);
    v.maximumLimit = context.g_HighSetPtLimit;
    v.minimumLimit = context.g_LowSetPtLimit;
    v.RoundValues();
    const QString degrees = LoadString(v.metric ? IDS_DEG_C : IDS_DEG_F);
    const QString limitUnit = context.g_SetPntKnob == QLatin1String(keys::Relative)
                                  ? LoadString(v.metric ? IDS_DDC : IDS_DDF)
                                  : degrees;
    report.WriteTitle(LoadString(IDS_ZONE_TITLE), 70);
    report.WriteHeading(LoadString(IDS_TEMPERATURE_SETPOINTS), 0);
    for (int i = 0; i < CZoneValues::kCount; ++i)
        report.WriteLabelColonValue(LoadString(IDS_COOL_OCCUPIED + i), Fixed(v.setPoints[size_t(i)], 2) + QLatin1Char(' ') + degrees, 1);
    report.WriteLabelColonValue(LoadString(IDS_MIN_LIMIT), Fixed(v.minimumLimit, 2) + QLatin1Char(' ') + limitUnit, 1);
    report.WriteLabelColonValue(LoadString(IDS_MAX_LIMIT), Fixed(v.maximumLimit, 2) + QLatin1Char(' ') + limitUnit, 1);
    report.WriteBanner(LoadString(IDS_ZONE_END), 70);
}

} // namespace ventrix
