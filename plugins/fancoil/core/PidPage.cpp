#include "PidPage.h"

#include "FamilyMath.h"

namespace fancoil {

namespace {

QString Field(const char* stem, int loop)
{
    return QLatin1String(stem) + QString::number(loop);
}

} // namespace

PidPage::PidPage(FamilyContext& context) : PageCore(context) {}

void PidPage::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& gains = images.Image(QLatin1String(V().gainsNv));
    const auto temperature = [&](const QString& field, float& member) {
        std::uint16_t raw = 0;
        if (!gains.Read(field, raw))
            return;
        member = float(raw * 0.01);
        m_kept.Read(field, raw, RoundThroughText(DeltaStepShown(member, British(), 2), "%.2f"));
    };
    const auto time = [&](const QString& field, int& member) {
        std::uint16_t raw = 0;
        if (!gains.Read(field, raw))
            return;
        member = raw / 10;
        m_kept.Read(field, raw, member);
    };
    // The load's order: the bands, the reset times, the derivative times, the boosts.
    for (int n = 0; n < 2; ++n)
        temperature(Field("si_pid_Xp_", n), band[n]);
    for (int n = 0; n < 2; ++n)
        time(Field("si_pid_Tn_", n), resetTime[n]);
    for (int n = 0; n < 2; ++n)
        time(Field("si_pid_Tv_", n), derivativeTime[n]);
    for (int n = 0; n < 2; ++n)
        temperature(Field("si_boost_", n), boost[n]);
}

void PidPage::ConvertUnits(bool toShown)
{
    for (float* x : {&band[0], &band[1], &boost[0], &boost[1]})
        *x = toShown ? DeltaStepShown(*x, British(), 2) : ShownToDelta(*x, British());
}

void PidPage::SetRanges()
{
    const bool metric = Context().UnitsIndex() == 1;
    bandMinimum = metric ? 1.3f : 2.3f;
    bandMaximum = metric ? 100.0f : 180.0f;
    boostMinimum = 0.0f;
    boostMaximum = metric ? 10.0f : 18.0f;
    unitText = T(metric ? S::UnitDDC : S::UnitDDF);
    // Cooling values go to the lower limit, heating values to the upper one.
    const auto pull = [](float& x, float low, float high, float to) {
        if (x > high || x < low)
            x = to;
    };
    pull(band[0], bandMinimum, bandMaximum, bandMinimum);
    pull(band[1], bandMinimum, bandMaximum, bandMaximum);
    pull(boost[0], boostMinimum, boostMaximum, boostMinimum);
    pull(boost[1], boostMinimum, boostMaximum, boostMaximum);
}

void PidPage::RoundValues()
{
    for (float* x : {&band[0], &band[1], &boost[0], &boost[1]})
        *x = RoundThroughText(*x, "%.2f");
}

void PidPage::Open(pluginkit::CImageSet& images)
{
    Load(images);
    ConvertUnits(true);
    SetRanges();
    RoundValues();
}

void PidPage::EnableControls()
{
    enabled[0] = AnyModeIs({S::ChangeoverMode, S::CoolMode});
    enabled[1] = AnyModeIs({S::ChangeoverMode, S::HeatMode}) || (V().hasFan && ReheatPresent());
}

Refusal PidPage::Validate() const
{
    const int bandIds[2] = {1295, 1296}, resetIds[2] = {1297, 1298}, derivIds[2] = {1299, 1300};
    for (int n = 0; n < 2; ++n) {
        if (Refusal r = CheckFloat(bandIds[n], band[n], bandMinimum, bandMaximum, enabled[n]))
            return r;
        if (Refusal r = CheckInt(resetIds[n], resetTime[n], 0, 3200, enabled[n]))
            return r;
        if (Refusal r = CheckInt(derivIds[n], derivativeTime[n], 0, 3200, enabled[n]))
            return r;
    }
    if (Refusal r = CheckFloat(1301, boost[0], boostMinimum, boostMaximum, enabled[0]))
        return r;
    return CheckFloat(1302, boost[1], boostMinimum, boostMaximum, enabled[1]);
}

void PidPage::Store(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& gains = images.Image(QLatin1String(V().gainsNv));
    const auto temperature = [&](const QString& field, float shown) {
        const std::int64_t raw = m_kept.Raw(field, shown, ScaledToNearest(ShownToDelta(shown, British()), 100.0));
        gains.SetWord(field, std::uint16_t(raw));
    };
    const auto time = [&](const QString& field, int seconds) {
        gains.SetWord(field, std::uint16_t(m_kept.Raw(field, seconds, std::int64_t(seconds) * 10)));
    };
    for (int n = 0; n < 2; ++n)
        temperature(Field("si_pid_Xp_", n), band[n]);
    for (int n = 0; n < 2; ++n)
        time(Field("si_pid_Tn_", n), resetTime[n]);
    for (int n = 0; n < 2; ++n)
        time(Field("si_pid_Tv_", n), derivativeTime[n]);
    for (int n = 0; n < 2; ++n)
        temperature(Field("si_boost_", n), boost[n]);
}

bool PidPage::Document(platform::CReportWriter* writer, pluginkit::CImageSet& images)
{
    if (!writer)
        return false;
    Load(images);
    ConvertUnits(true);
    platform::CReportWriter& w = *writer;
    // The FCU and the CHC print DDC for metric units only, the HYD for any but British ones.
    const int units = Context().UnitsIndex();
    const bool ddc = V().model == Model::Hyd ? units != 0 : units == 1;
    const char* unit = ddc ? "DDC" : "DDF";
    Title(w, S::PidTitle);
    for (int n = 0; n < 2; ++n) {
        w.WriteHeading(QLatin1String(n == 0 ? "Cooling options" : "Heating options"), 0);
        w.WriteLabelColonValue(QStringLiteral("Proportional Band"), QString::asprintf("%0.2f %s", double(band[n]), unit), 1);
        w.WriteLabelColonValue(QStringLiteral("Reset Time"), QString::asprintf("%ld sec", long(resetTime[n])), 1);
        w.WriteLabelColonValue(QStringLiteral("Derivative Time"), QString::asprintf("%ld sec", long(derivativeTime[n])), 1);
        w.WriteLabelColonValue(QStringLiteral("Boost Temperature"), QString::asprintf("%0.2f %s", double(boost[n]), unit), 1);
    }
    Banner(w, S::PidBanner);
    return true;
}

} // namespace fancoil
