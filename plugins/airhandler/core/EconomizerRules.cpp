#include "EconomizerRules.h"

#include "AhStrings.h"
#include "CReportWriter.h"
#include "InputRules.h"
#include "SharedConfigStore.h"

namespace airhandler {

namespace {

constexpr double kMetricEnthalpy = 0.43021855;

// The enable temperatures in whole degrees F (or DDF), the enthalpy in quarters of a Btu/lb.
pluginkit::StepField TemperatureSteps(bool metric, bool absolute)
{
    return InchPoundSteps(1, metric, absolute, 0, 255, 2);
}

pluginkit::StepField EnthalpySteps(bool metric)
{
    return pluginkit::StepField{0.25, metric ? kMetricEnthalpy : 1.0, 0, 2, 0, 255};
}

bool Is(const QString& text, int id)
{
    return text == LoadString(id);
}

} // namespace

EconomizerValues::EconomizerValues(bool metric)
    : metric(metric), outdoorRange(ShownRange(TemperatureSteps(metric, true), 0, 90)),
      diffRange(ShownRange(TemperatureSteps(metric, false), 0, 90)),
      enthalpyRange(metric ? Range{0, 27.1f} : Range{0, 65}), useHeatForIaq(LoadString(IDS_NO))
{
    // 70 F, 4 DDF and 25 Btu/lb.
    outdoorEnable = highLimit = float(TemperatureSteps(metric, true).Shown(70));
    diffEnable = float(TemperatureSteps(metric, false).Shown(4));
    enthalpyEnable = float(EnthalpySteps(metric).Shown(100));
}

void EconomizerValues::Load(const CAhContext& context, pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& config = images.Image(nv::Config);
    const pluginkit::CConfigImage& aux1 = images.Image(nv::Aux1SetPt);
    useHeatForIaq = config.FieldText(QStringLiteral("IndoorAirQuality"), context.EnumTable, "YES_NO", true);
    minPosition = aux1.Byte(QStringLiteral("EconMinPosition"));
    iaqPosition = aux1.Byte(QStringLiteral("EconAirQualPosition"));
    const int outdoor = aux1.Byte(QStringLiteral("OdEconEnableTemp"));
    const int diff = aux1.Byte(QStringLiteral("DiffEconEnableTemp"));
    const int enthalpy = aux1.Byte(QStringLiteral("OdEnthalpyEnable"));
    int od = 70, high = 70;
    if (Is(type, IDS_ECON_OUTDOOR_TEMP))
        od = outdoor;
    else if (Is(type, IDS_ECON_SINGLE_ENTHALPY))
        high = outdoor;
    outdoorEnable = float(TemperatureSteps(metric, true).Shown(od));
    highLimit = float(TemperatureSteps(metric, true).Shown(high));
    diffEnable = float(TemperatureSteps(metric, false).Shown(diff));
    enthalpyEnable = float(EnthalpySteps(metric).Shown(enthalpy));
    if (Is(type, IDS_ECON_OUTDOOR_TEMP))
        m_kept.Keep(QStringLiteral("1001"), outdoor, outdoorEnable, 2);
    else if (Is(type, IDS_ECON_SINGLE_ENTHALPY))
        m_kept.Keep(QStringLiteral("1002"), outdoor, highLimit, 2);
    m_kept.Keep(QStringLiteral("DiffEconEnableTemp"), diff, diffEnable, 2);
    m_kept.Keep(QStringLiteral("OdEnthalpyEnable"), enthalpy, enthalpyEnable, 2);
}

bool EconomizerValues::OutOfRange() const
{
    return !positionRange.Holds(float(minPosition)) || !positionRange.Holds(float(iaqPosition)) ||
           !outdoorRange.Holds(outdoorEnable) || !diffRange.Holds(diffEnable) ||
           !enthalpyRange.Holds(enthalpyEnable) || !outdoorRange.Holds(highLimit);
}

void EconomizerValues::ResetOutOfRange()
{
    const EconomizerValues defaults(metric);
    if (!positionRange.Holds(float(minPosition)))
        minPosition = defaults.minPosition;
    if (!positionRange.Holds(float(iaqPosition)))
        iaqPosition = defaults.iaqPosition;
    if (!outdoorRange.Holds(outdoorEnable))
        outdoorEnable = defaults.outdoorEnable;
    if (!diffRange.Holds(diffEnable))
        diffEnable = defaults.diffEnable;
    if (!enthalpyRange.Holds(enthalpyEnable))
        enthalpyEnable = defaults.enthalpyEnable;
    if (!outdoorRange.Holds(highLimit))
        highLimit = defaults.highLimit;
}

void EconomizerValues::Save(const CAhContext& context, pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& config = images.Image(nv::Config);
    config.SetFieldText(QStringLiteral("IndoorAirQuality"), context.EnumTable, "YES_NO", useHeatForIaq, true);
    pluginkit::CConfigImage& aux1 = images.Image(nv::Aux1SetPt);
    aux1.SetByte(QStringLiteral("EconMinPosition"), std::uint8_t(minPosition));
    aux1.SetByte(QStringLiteral("EconAirQualPosition"), std::uint8_t(iaqPosition));
    const pluginkit::StepField temperature = TemperatureSteps(metric, true);
    std::int64_t outdoor = 0;
    if (Is(type, IDS_ECON_OUTDOOR_TEMP))
        outdoor = m_kept.Raw(QStringLiteral("1001"), outdoorEnable, temperature.Raw(outdoorEnable));
    else if (Is(type, IDS_ECON_SINGLE_ENTHALPY))
        outdoor = m_kept.Raw(QStringLiteral("1002"), highLimit, temperature.Raw(highLimit));
    aux1.SetByte(QStringLiteral("OdEconEnableTemp"), std::uint8_t(outdoor));
    aux1.SetByte(QStringLiteral("DiffEconEnableTemp"),
                 std::uint8_t(m_kept.Raw(QStringLiteral("DiffEconEnableTemp"), diffEnable,
                                         TemperatureSteps(metric, false).Raw(diffEnable))));
    // Held to 255 quarters (63.75 Btu/lb): a larger value would wrap in the byte.
    aux1.SetByte(QStringLiteral("OdEnthalpyEnable"),
                 std::uint8_t(m_kept.Raw(QStringLiteral("OdEnthalpyEnable"), enthalpyEnable,
                                         EnthalpySteps(metric).Raw(enthalpyEnable))));
}

QStringList EconomizerTypesFor(const QString& modelText)
{
    if (modelText == LoadString(IDS_P2630A))
        return {LoadString(IDS_ECON_DIGITAL), LoadString(IDS_ECON_OUTDOOR_TEMP), LoadString(IDS_NO_LOCAL_ECON)};
    QStringList types;
    for (int id = IDS_ECON_DIGITAL; id <= IDS_NO_LOCAL_ECON; ++id)
        types << LoadString(id);
    return types;
}

QString EconomizerTypeFor(const QString& modelText, const QString& type)
{
    if (modelText == LoadString(IDS_P2630A) && !Is(type, IDS_ECON_DIGITAL) && !Is(type, IDS_ECON_OUTDOOR_TEMP))
        return LoadString(IDS_NO_LOCAL_ECON);
    return type;
}

SetpointFields ShowSetpointFields(const QString& type, bool metric)
{
    SetpointFields f;
    const QString degrees = LoadString(metric ? IDS_DEG_C : IDS_DEG_F);
    f.highLimitUnit = degrees;
    f.enthalpyUnit = LoadString(metric ? IDS_KJ_KG : IDS_BTU_LB);
    f.enableUnit = Is(type, IDS_ECON_DIFF_TEMP) ? LoadString(metric ? IDS_DDC : IDS_DDF) : degrees;
    if (Is(type, IDS_ECON_OUTDOOR_TEMP))
        f.enableLabel = f.outdoor = true;
    else if (Is(type, IDS_ECON_DIFF_TEMP))
        f.enableLabel = f.diff = true;
    else if (Is(type, IDS_ECON_SINGLE_ENTHALPY))
        f.enableLabel = f.enthalpy = f.highLimit = true;
    return f;
}

QString EconomizerLeaveWarnings(const SharedConfig& shared, const QString& type)
{
    if (Is(type, IDS_NO_LOCAL_ECON))
        return {};
    static const char* const kOutputs[] = {"EconOpen", "EconPwm", "EconAO", "EconPwmRev", "EconAORev", "AuxEcon",
                                           "EconPackaged"};
    bool output = false;
    for (const QString& terminal : shared.DigitalOutText)
        for (const char* name : kOutputs)
            output = output || terminal == QLatin1String(name);
    SharedConfig checked = shared;
    checked.EconEnableText = type;
    return (output ? QString() : LoadString(IDS_MISSING_ECON_OUTPUT)) + EconomizerSensorWarnings(checked);
}

void WriteEconomizerReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images)
{
    EconomizerValues v(context.Metric());
    v.type = context.Shared.EconEnableText;
    v.Load(context, images);
    const QString degrees = LoadString(v.metric ? IDS_DEG_C : IDS_DEG_F);
    const auto value = [](float number, const QString& unit) { return Fixed(number, 2) + QLatin1Char(' ') + unit; };
    writer.WriteTitle(LoadString(IDS_ECONOMIZER_TITLE), 70);
    writer.WriteResLabelColonValue(IDS_ECON_ENABLE_TYPE, context.Shared.EconEnableText, 1);
    writer.WriteResLabelColonValue(IDS_ECON_MIN_POSITION, QStringLiteral("%1 %").arg(v.minPosition), 1);
    writer.WriteResLabelColonValue(IDS_ECON_IAQ_POSITION, QStringLiteral("%1 %").arg(v.iaqPosition), 1);
    writer.WriteResLabelColonValue(IDS_USE_HEAT_FOR_IAQ, v.useHeatForIaq, 1);
    if (Is(v.type, IDS_ECON_OUTDOOR_TEMP)) {
        writer.WriteResLabelColonValue(IDS_ENABLE_SETPOINT, value(v.outdoorEnable, degrees), 1);
    } else if (Is(v.type, IDS_ECON_DIFF_TEMP)) {
        writer.WriteResLabelColonValue(IDS_ENABLE_SETPOINT, value(v.diffEnable, degrees), 1);
    } else if (Is(v.type, IDS_ECON_SINGLE_ENTHALPY)) {
        writer.WriteResLabelColonValue(IDS_ENABLE_SETPOINT,
                                       value(v.enthalpyEnable, LoadString(v.metric ? IDS_KJ_KG : IDS_BTU_LB)), 1);
        writer.WriteResLabelColonValue(IDS_OATEMP_HIGH_LIMIT, value(v.highLimit, degrees), 1);
    }
    writer.WriteBanner(LoadString(IDS_ECONOMIZER_END), 70);
}

} // namespace airhandler
