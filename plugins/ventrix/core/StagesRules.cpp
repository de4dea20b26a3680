#include "StagesRules.h"

#include "CReportWriter.h"
#include "SharedSettings.h"
#include "UvKeys.h"
#include "UvStrings.h"

namespace ventrix {

CStagesValues::CStagesValues(bool metric) : metric(metric)
{
    // 0 to 20 DDF an hour and 0 to 90 F.
    ramp = ShownRange(BritishSteps(1, metric, false, 0, 255), 0, 20);
    lockout = ShownRange(BritishSteps(1, metric, true, 0, 255), 0, 90);
}

void CStagesValues::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& config = images.Image(QLatin1String(fv::Config));
    const auto bits = [&config](const char* field, QString& value) {
        const QString key = config.BitsEnumName(QLatin1String(field));
        if (!key.isEmpty())
            value = key;
    };
    bits("DisableHeatMinTime", heatMin);
    bits("DisableCoolMinTime", coolMin);
    config.Read(QStringLiteral("ubHeatCph"), heatCph);
    config.Read(QStringLiteral("ubCoolCph"), coolCph);
    config.Read(QStringLiteral("ubFanRunonHeatS0"), heatRunOn);
    config.Read(QStringLiteral("ubFanRunonCoolS0"), coolRunOn);
    const pluginkit::CConfigImage& aux1 = images.Image(QLatin1String(fv::Aux1SetPt));
    const auto shown = [&](const char* field, float& value, bool absolute) {
        std::uint8_t raw = 0;
        if (!aux1.Read(QLatin1String(field), raw))
            return;
        value = float(BritishSteps(1, metric, absolute, 0, 255).Shown(raw));
        m_kept.Keep(QLatin1String(field), raw, value, 2);
    };
    shown("ubOdHtLockOutTempS0", heatLockout, true);
    shown("ubOdClLockOutTempS0", coolLockout, true);
    shown("ubHtRampS0", heatRamp, false);
    shown("ubClRampS0", coolRamp, false);
}

void CStagesValues::Save(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& config = images.Image(QLatin1String(fv::Config));
    SetListedKey(config, QStringLiteral("DisableHeatMinTime"), heatMin, true);
    SetListedKey(config, QStringLiteral("DisableCoolMinTime"), coolMin, true);
    config.SetByte(QStringLiteral("ubHeatCph"), heatCph);
    config.SetByte(QStringLiteral("ubCoolCph"), coolCph);
    config.SetByte(QStringLiteral("ubFanRunonHeatS0"), heatRunOn);
    config.SetByte(QStringLiteral("ubFanRunonCoolS0"), coolRunOn);
    pluginkit::CConfigImage& aux1 = images.Image(QLatin1String(fv::Aux1SetPt));
    const auto store = [&](const char* field, float value, bool absolute) {
        const QString name = QLatin1String(field);
        aux1.SetByte(name, std::uint8_t(m_kept.Raw(name, value, BritishSteps(1, metric, absolute, 0, 255).Raw(value))));
    };
    store("ubOdHtLockOutTempS0", heatLockout, true);
    store("ubOdClLockOutTempS0", coolLockout, true);
    store("ubHtRampS0", heatRamp, false);
    store("ubClRampS0", coolRamp, false);
}

void DocumentStagesPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images)
{
    CStagesValues v(context.Metric());
    v.Load(images);
    const QString degrees = LoadString(v.metric ? IDS_DEG_C : IDS_DEG_F);
    const QString perHour = LoadString(v.metric ? IDS_DDC_PER_HOUR : IDS_DDF_PER_HOUR);
    const auto with = [](float value, const QString& unit) { return Fixed(value, 2) + QLatin1Char(' ') + unit; };
    report.WriteTitle(LoadString(IDS_STAGES_TITLE), 70);
    report.WriteColumnHeadings3(LoadString(IDS_PROPERTIES), LoadString(IDS_HEATING), LoadString(IDS_COOLING), 1);
    report.WriteRow3(LoadString(IDS_MIN_ON_OFF), v.heatMin, v.coolMin, 1);
    report.WriteRow3(LoadString(IDS_CYCLES_PER_HOUR), QStringLiteral("%1 ").arg(v.heatCph),
                     QStringLiteral("%1 ").arg(v.coolCph), 1);
    report.WriteRow3(LoadString(IDS_OAT_LOCKOUT), with(v.heatLockout, degrees), with(v.coolLockout, degrees), 1);
    report.WriteRow3(LoadString(IDS_RAMP), with(v.heatRamp, perHour), with(v.coolRamp, perHour), 1);
    report.WriteRow3(LoadString(IDS_FAN_RUN_ON), QStringLiteral("%1 Sec").arg(v.heatRunOn),
                     QStringLiteral("%1 Sec").arg(v.coolRunOn), 1);
    report.WriteBanner(LoadString(IDS_STAGES_END), 70);
}

} // namespace ventrix
