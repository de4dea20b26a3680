#include "MiscRules.h"

#include "CReportWriter.h"
#include "SharedSettings.h"
#include "UvKeys.h"
#include "UvStrings.h"

namespace ventrix {

CMiscValues::CMiscValues(bool metric) : metric(metric)
{
    // 0 to 10 DDF, 65 to 135 F and 0 to 60 F.
    bumpRange = ShownRange(BritishSteps(0.5, metric, false, 0, 255), 0, 20);
    maximumRange = ShownRange(BritishSteps(1.0 / 128, metric, true, 0, 65535), 65 * 128, 135 * 128);
    minimumRange = ShownRange(BritishSteps(1.0 / 128, metric, true, 0, 65535), 0, 60 * 128);
}

void CMiscValues::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const QString key = images.Image(QLatin1String(fv::Config)).BitsEnumName(QStringLiteral("OverridePriority"));
    if (!key.isEmpty())
        priority = key;
    const pluginkit::CConfigImage& aux1 = images.Image(QLatin1String(fv::Aux1SetPt));
    std::uint8_t byte = 0;
    if (aux1.Read(QStringLiteral("ubDlcBumpTempS1"), byte)) {
        bump = float(BritishSteps(0.5, metric, false, 0, 255).Shown(byte));
        m_kept.Keep(QStringLiteral("ubDlcBumpTempS1"), byte, bump, 2);
    }
    const auto temperature = [&](const char* field, float& value) {
        std::uint16_t raw = 0;
        if (!aux1.Read(QLatin1String(field), raw))
            return;
        value = float(BritishSteps(1.0 / 128, metric, true, 0, 65535).Shown(raw));
        m_kept.Keep(QLatin1String(field), raw, value, 2);
    };
    temperature("siMaxDisAirTempHeatS7", maximumDischarge);
    temperature("siLowLimitDischAirTempS7", minimumDischarge);
    std::uint16_t minutes = 0;
    if (images.Image(QStringLiteral("nciBypassTime")).Read(QStringLiteral("BypTime"), minutes))
        bypassTime = minutes;
}

void CMiscValues::Save(pluginkit::CImageSet& images) const
{
    SetListedKey(images.Image(QLatin1String(fv::Config)), QStringLiteral("OverridePriority"), priority, true);
    pluginkit::CConfigImage& aux1 = images.Image(QLatin1String(fv::Aux1SetPt));
    aux1.SetByte(QStringLiteral("ubDlcBumpTempS1"),
                 std::uint8_t(m_kept.Raw(QStringLiteral("ubDlcBumpTempS1"), bump,
                                         BritishSteps(0.5, metric, false, 0, 255).Raw(bump))));
    const auto temperature = [&](const char* field, float value) {
        const QString name = QLatin1String(field);
        aux1.SetWord(name, std::uint16_t(m_kept.Raw(name, value, BritishSteps(1.0 / 128, metric, true, 0, 65535).Raw(value))));
    };
    temperature("siMaxDisAirTempHeatS7", maximumDischarge);
    temperature("siLowLimitDischAirTempS7", minimumDischarge);
    images.Image(QStringLiteral("nciBypassTime")).SetWord(QStringLiteral("BypTime"), std::uint16_t(bypassTime));
}

void CMiscValues::TakeShared(const CUvContext& context)
{
    useWallModule = context.g_UseWallModStPt;
    overrideType = context.g_OverrideType;
    knob = context.g_SetPntKnob;
}

void CMiscValues::GiveShared(CUvContext& context) const
{
    if (knob != context.g_SetPntKnob) {
        const bool absolute = knob == QLatin1String(keys::AbsoluteMiddle);
        if (absolute) {
            context.g_HighSetPtLimit = metric ? 29.45f : 85.0f;
            context.g_LowSetPtLimit = metric ? 12.77f : 55.0f;
        } else {
            context.g_HighSetPtLimit = metric ? 5.0f : 9.0f;
            context.g_LowSetPtLimit = metric ? -5.0f : -9.0f;
        }
    }
    context.g_UseWallModStPt = useWallModule;
    context.g_OverrideType = overrideType;
    context.g_SetPntKnob = knob;
}

CMiscStates EnableMiscControls(const CUvContext& context, const QString& overrideType)
{
    return {context.g_DischargeTempSensor != 0,
            overrideType == QLatin1String(keys::Normal) || overrideType == QLatin1String("BypassOnly")};
}

void DocumentMiscPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images)
{
    CMiscValues v(context.Metric());
    v.Load(images);
    v.TakeShared(context);
    const QString degrees = LoadString(v.metric ? IDS_DEG_C : IDS_DEG_F);
    report.WriteTitle(LoadString(IDS_MISC_TITLE), 70);
    report.WriteLabelColonValue(LoadString(IDS_DLC_BUMP),
                                Fixed(v.bump, 2) + QLatin1Char(' ') + LoadString(v.metric ? IDS_DDC : IDS_DDF), 1);
    report.WriteLabelColonValue(LoadString(IDS_USE_WALL_MODULE), v.useWallModule, 1);
    report.WriteLabelColonValue(LoadString(IDS_OVERRIDE_TYPE), v.overrideType, 1);
    report.WriteLabelColonValue(LoadString(IDS_OVERRIDE_PRIORITY), v.priority, 1);
    report.WriteLabelColonValue(LoadString(IDS_BYPASS_TIME),
                                QStringLiteral("%1 %2").arg(v.bypassTime).arg(LoadString(IDS_MIN)), 1);
    report.WriteLabelColonValue(LoadString(IDS_MAX_DA), Fixed(v.maximumDischarge, 2) + QLatin1Char(' ') + degrees, 1);
    report.WriteLabelColonValue(LoadString(IDS_MIN_DA), Fixed(v.minimumDischarge, 2) + QLatin1Char(' ') + degrees, 1);
    report.WriteLabelColonValue(LoadString(IDS_KNOB_TYPE), v.knob, 1);
    report.WriteBanner(LoadString(IDS_MISC_END), 70);
}

} // namespace ventrix
