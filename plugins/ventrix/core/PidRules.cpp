#include "PidRules.h"

#include "CReportWriter.h"
#include "UvKeys.h"
#include "UvStrings.h"

namespace ventrix {

void CPidValues::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& aux2 = images.Image(QLatin1String(fv::Aux2SetPt));
    const auto range = [&](const char* field, float& value) {
        std::uint8_t raw = 0;
        if (!aux2.Read(QLatin1String(field), raw))
            return;
        value = float(BritishSteps(0.25, metric, false, 0, 255, 0).Shown(raw));
        m_kept.Keep(QLatin1String(field), raw, value, 0);
    };
    const auto time = [&](const char* field, int& value) {
        std::uint16_t raw = 0;
        if (aux2.Read(QLatin1String(field), raw))
            value = raw;
    };
    range("ubKpCoolS2", coolKp);
    time("siKiCoolS0", coolKi);
    time("siKdCoolS0", coolKd);
    range("ubKpHeatS2", heatKp);
    time("siKiHeatS0", heatKi);
    time("siKdHeatS0", heatKd);
}

void CPidValues::Save(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& aux2 = images.Image(QLatin1String(fv::Aux2SetPt));
    const auto range = [&](const char* field, float value) {
        const QString name = QLatin1String(field);
        aux2.SetByte(name, std::uint8_t(m_kept.Raw(name, value, BritishSteps(0.25, metric, false, 0, 255, 0).Raw(value))));
    };
    range("ubKpCoolS2", coolKp);
    aux2.SetWord(QStringLiteral("siKiCoolS0"), std::uint16_t(coolKi));
    aux2.SetWord(QStringLiteral("siKdCoolS0"), std::uint16_t(coolKd));
    range("ubKpHeatS2", heatKp);
    aux2.SetWord(QStringLiteral("siKiHeatS0"), std::uint16_t(heatKi));
    aux2.SetWord(QStringLiteral("siKdHeatS0"), std::uint16_t(heatKd));
}

bool CPidValues::HeatingAboveCooling() const
{
    return coolKp <= heatKp && coolKi <= heatKi && coolKd <= heatKd;
}

void DocumentPidPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images)
{
    CPidValues v(context.Metric());
    v.Load(images);
    const QString unit = LoadString(v.metric ? IDS_DDC : IDS_DDF);
    const auto seconds = [](int value) { return QStringLiteral("%1 Sec").arg(value); };
    report.WriteTitle(LoadString(IDS_PID_TITLE), 70);
    report.WriteLabelColonValue(LoadString(IDS_COOL_THROTTLING), Fixed(v.coolKp, 2) + QLatin1Char(' ') + unit, 1);
    report.WriteLabelColonValue(LoadString(IDS_COOL_INTEGRAL), seconds(v.coolKi), 1);
    report.WriteLabelColonValue(LoadString(IDS_COOL_DERIVATIVE), seconds(v.coolKd), 1);
    report.WriteLabelColonValue(LoadString(IDS_HEAT_THROTTLING), Fixed(v.heatKp, 2) + QLatin1Char(' ') + unit, 1);
    report.WriteLabelColonValue(LoadString(IDS_HEAT_INTEGRAL), seconds(v.heatKi), 1);
    report.WriteLabelColonValue(LoadString(IDS_HEAT_DERIVATIVE), seconds(v.heatKd), 1);
    report.WriteBanner(LoadString(IDS_PID_END), 70);
}

} // namespace ventrix
