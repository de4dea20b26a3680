#include "EquipmentRules.h"

#include "CReportWriter.h"
#include "SharedSettings.h"
#include "UvKeys.h"
#include "UvStrings.h"

namespace ventrix {

namespace {

constexpr float kToPascal = 249.0f;

// The filter set point in 1/32 in. wc, shown in pascal in a metric project, to tenths.
pluginkit::StepField FilterSteps(bool metric)
{
    return pluginkit::StepField{1.0 / 32, metric ? double(kToPascal) : 1.0, 0, 1, 0, 255};
}

void TakeBits(const pluginkit::CConfigImage& image, const char* field, QString& value)
{
    const QString key = image.BitsEnumName(QLatin1String(field));
    if (!key.isEmpty())
        value = key;
}

} // namespace

void CEquipmentValues::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& config = images.Image(QLatin1String(fv::Config));
    TakeBits(config, "CascadeControl", cascade);
    TakeBits(config, "FanMode", fanMode);
    TakeBits(config, "FanOnHeat", fanOnHeat);
    TakeBits(config, "SmokeControl", smoke);
    config.Read(QStringLiteral("ubFanFailTimeS0"), fanFailTime);
    std::uint8_t raw = 0;
    if (images.Image(QLatin1String(fv::Aux1SetPt)).Read(QStringLiteral("ubFilterPressStPtS5"), raw)) {
        filter = float(FilterSteps(metric).Shown(raw));
        m_kept.Keep(QStringLiteral("filter"), raw, filter, 1);
    }
}

void CEquipmentValues::Save(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& config = images.Image(QLatin1String(fv::Config));
    SetListedKey(config, QStringLiteral("CascadeControl"), cascade, true);
    SetListedKey(config, QStringLiteral("FanMode"), fanMode, true);
    SetListedKey(config, QStringLiteral("FanOnHeat"), fanOnHeat, true);
    SetListedKey(config, QStringLiteral("SmokeControl"), smoke, true);
    config.SetByte(QStringLiteral("ubFanFailTimeS0"), fanFailTime);
    images.Image(QLatin1String(fv::Aux1SetPt))
        .SetByte(QStringLiteral("ubFilterPressStPtS5"),
                 std::uint8_t(m_kept.Raw(QStringLiteral("filter"), filter, FilterSteps(metric).Raw(filter))));
}

CEquipmentStates EnableEquipmentControls(const CUvContext& context)
{
    return {context.g_DischargeTempSensor != 0 && context.g_ModulatingHeatCool != 0,
            context.g_ProofAirFlowInput != 0, context.g_FilterPressureSensor != 0};
}

void DocumentEquipmentPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images)
{
    CEquipmentValues v(context.Metric());
    v.Load(images);
    v.cycle = context.g_UvCycleSelect;
    report.WriteTitle(LoadString(IDS_EQUIPMENT_TITLE), 70);
    report.WriteLabelColonValue(LoadString(IDS_CASCADE_CONTROL), v.cascade, 1);
    report.WriteLabelColonValue(LoadString(IDS_FAN_CONTROL), v.fanMode, 1);
    report.WriteLabelColonValue(LoadString(IDS_FAN_HEATING), v.fanOnHeat, 1);
    report.WriteLabelColonValue(LoadString(IDS_SMOKE_CONTROL), v.smoke, 1);
    report.WriteLabelColonValue(LoadString(IDS_FAN_FAIL_TIME), QStringLiteral("%1 Sec").arg(v.fanFailTime), 1);
    report.WriteLabelColonValue(LoadString(IDS_FILTER_PRESSURE),
                                Fixed(v.filter, 2) + QLatin1Char(' ') +
                                    (v.metric ? QStringLiteral("Pa") : LoadString(IDS_IN_WC)),
                                1);
    report.WriteLabelColonValue(LoadString(IDS_ASHRAE_CYCLE), v.cycle, 1);
    report.WriteBanner(LoadString(IDS_EQUIPMENT_END), 70);
}

} // namespace ventrix
