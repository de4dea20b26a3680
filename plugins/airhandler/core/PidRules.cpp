#include "PidRules.h"

#include "AhStrings.h"
#include "CReportWriter.h"

namespace airhandler {

namespace {

constexpr const char* kBands[3] = {"DschHeatCntrlBand", "DschCoolCntrlBand", "DschEconnCntrlBand"};

// The control bands in whole DDF, shown to tenths.
pluginkit::StepField BandSteps(bool metric)
{
    return InchPoundSteps(1, metric, false, 0, 255, 1);
}

} // namespace

// Bands of 5 to 30 DDF, 20 by default.
PidValues::PidValues(bool metric)
    : metric(metric), throttlingRange(metric ? Range{1.1f, 16.7f} : Range{2, 30}),
      bandRange(ShownRange(BandSteps(metric), 5, 30)), coolKp(metric ? 2.8f : 5), heatKp(coolKp),
      heatBand(float(BandSteps(metric).Shown(20))), coolBand(heatBand), econBand(heatBand)
{
}

void PidValues::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& aux2 = images.Image(nv::Aux2SetPt);
    float* bands[3] = {&heatBand, &coolBand, &econBand};
    for (int i = 0; i < 3; ++i) {
        const int raw = aux2.Byte(QLatin1String(kBands[i]));
        *bands[i] = float(BandSteps(metric).Shown(raw));
        m_kept.Keep(QLatin1String(kBands[i]), raw, *bands[i], 1);
    }
}

bool PidValues::OutOfRange() const
{
    return !throttlingRange.Holds(coolKp) || !throttlingRange.Holds(heatKp) || !integralRange.Holds(float(coolKi)) ||
           !integralRange.Holds(float(heatKi)) || !derivativeRange.Holds(float(coolKd)) ||
           !derivativeRange.Holds(float(heatKd)) || !bandRange.Holds(heatBand) || !bandRange.Holds(coolBand) ||
           !bandRange.Holds(econBand);
}

void PidValues::ResetOutOfRange()
{
    const PidValues d(metric);
    for (auto [value, fallback] : {std::pair{&coolKp, d.coolKp}, std::pair{&heatKp, d.heatKp}})
        if (!throttlingRange.Holds(*value))
            *value = fallback;
    for (auto [value, fallback] : {std::pair{&coolKi, d.coolKi}, std::pair{&heatKi, d.heatKi}})
        if (!integralRange.Holds(float(*value)))
            *value = fallback;
    for (auto [value, fallback] : {std::pair{&coolKd, d.coolKd}, std::pair{&heatKd, d.heatKd}})
        if (!derivativeRange.Holds(float(*value)))
            *value = fallback;
    for (float* band : {&heatBand, &coolBand, &econBand})
        if (!bandRange.Holds(*band))
            *band = d.heatBand;
}

void PidValues::Save(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& aux2 = images.Image(nv::Aux2SetPt);
    const float bands[3] = {heatBand, coolBand, econBand};
    for (int i = 0; i < 3; ++i) {
        const QString field = QLatin1String(kBands[i]);
        aux2.SetByte(field, std::uint8_t(m_kept.Raw(field, bands[i], BandSteps(metric).Raw(bands[i]))));
    }
}

void PidValues::Enter(const SharedConfig& s)
{
    coolKp = s.KpCoolGain;
    coolKi = s.KiCoolGain;
    coolKd = s.KdCoolGain;
    heatKp = s.KpHeatGain;
    heatKi = s.KiHeatGain;
    heatKd = s.KdHeatGain;
}

void PidValues::Leave(SharedConfig& s) const
{
    s.KpCoolGain = coolKp;
    s.KiCoolGain = std::uint16_t(coolKi);
    s.KdCoolGain = std::uint16_t(coolKd);
    s.KpHeatGain = heatKp;
    s.KiHeatGain = std::uint16_t(heatKi);
    s.KdHeatGain = std::uint16_t(heatKd);
}

void WritePidReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images)
{
    PidValues v(context.Metric());
    v.Load(images);
    v.Enter(context.Shared);
    const QString unit = LoadString(v.metric ? IDS_DDC : IDS_DDF);
    const auto with = [&](float value) { return Fixed(value, 1) + QLatin1Char(' ') + unit; };
    const auto seconds = [](int value) { return QStringLiteral("%1 Sec").arg(value); };
    writer.WriteTitle(LoadString(IDS_PID_TITLE), 70);
    writer.WriteResLabelColonValue(IDS_COOL_THROTTLING, with(v.coolKp), 1);
    writer.WriteResLabelColonValue(IDS_COOL_INTEGRAL, seconds(v.coolKi), 1);
    writer.WriteResLabelColonValue(IDS_COOL_DERIVATIVE, seconds(v.coolKd), 1);
    writer.WriteResLabelColonValue(IDS_HEAT_THROTTLING, with(v.heatKp), 1);
    writer.WriteResLabelColonValue(IDS_HEAT_INTEGRAL, seconds(v.heatKi), 1);
    writer.WriteResLabelColonValue(IDS_HEAT_DERIVATIVE, seconds(v.heatKd), 1);
    writer.WriteResLabelColonValue(IDS_HEAT_BAND, with(v.heatBand), 1);
    writer.WriteResLabelColonValue(IDS_COOL_BAND, with(v.coolBand), 1);
    writer.WriteResLabelColonValue(IDS_ECON_BAND, with(v.econBand), 1);
    writer.WriteBanner(LoadString(IDS_PID_END), 70);
}

} // namespace airhandler
