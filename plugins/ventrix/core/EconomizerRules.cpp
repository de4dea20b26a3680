#include "EconomizerRules.h"

#include "CReportWriter.h"
#include "SharedSettings.h"
#include "UvKeys.h"
#include "UvStrings.h"

namespace ventrix {

namespace {

// The enthalpy set point in a metric project.
constexpr float kToMetricEnthalpy = 0.43021855f;

const QLatin1String kOdTemp("OdTemp");
const QLatin1String kDiffTemp("DiffTemp");
const QLatin1String kSingleEnth("SingleEnth");

// The enthalpy set point in quarters of its British unit, shown in the project's.
pluginkit::StepField EnthalpySteps(bool metric)
{
    return pluginkit::StepField{0.25, metric ? double(kToMetricEnthalpy) : 1.0, 0, 2, 0, 255};
}

} // namespace

CEconomizerRanges::CEconomizerRanges(bool metric)
{
    // 0 to 90 F (or DDF), 0 to 63 Btu/lb and 40 to 80 F.
    outdoorTemperature = ShownRange(BritishSteps(1, metric, true, 0, 255), 0, 90);
    differential = ShownRange(BritishSteps(1, metric, false, 0, 255), 0, 90);
    enthalpy = ShownRange(EnthalpySteps(metric), 0, 252);
    mixedAir = ShownRange(BritishSteps(0.5, metric, true, 0, 255), 80, 160);
}

void CEconomizerValues::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const QString heat = images.Image(QLatin1String(fv::Config)).BitsEnumName(QStringLiteral("IaqUseHeat"));
    if (!heat.isEmpty())
        useHeat = heat;
    const pluginkit::CConfigImage& aux1 = images.Image(QLatin1String(fv::Aux1SetPt));
    std::uint16_t word = 0;
    std::uint8_t byte = 0;
    if (aux1.Read(QStringLiteral("siOaQualityLimitS0"), word))
        oaq = word;
    if (aux1.Read(QStringLiteral("ubMixedAirSetPtS1"), byte)) {
        mixedAir = float(BritishSteps(0.5, metric, true, 0, 255).Shown(byte));
        m_kept.Keep(QStringLiteral("mixedAir"), byte, mixedAir, 2);
    }
    aux1.Read(QStringLiteral("ubEconIaqPosS0"), iaqPosition);
    if (aux1.Read(QStringLiteral("ubOdEconEnableTempS0"), byte)) {
        outdoorTemperature = highLimit = float(BritishSteps(1, metric, true, 0, 255).Shown(byte));
        m_kept.Keep(QStringLiteral("outdoorTemperature"), byte, outdoorTemperature, 2);
        m_kept.Keep(QStringLiteral("highLimit"), byte, highLimit, 2);
    }
    if (aux1.Read(QStringLiteral("ubDiffEconEnableTempS0"), byte)) {
        differential = float(BritishSteps(1, metric, false, 0, 255).Shown(byte));
        m_kept.Keep(QStringLiteral("differential"), byte, differential, 2);
    }
    if (aux1.Read(QStringLiteral("ubOdEnthalpyEnableS2"), byte)) {
        enthalpy = float(EnthalpySteps(metric).Shown(byte));
        m_kept.Keep(QStringLiteral("enthalpy"), byte, enthalpy, 2);
    }
    if (images.Image(QStringLiteral("nciSpaceCO2Lim")).Read(QStringLiteral("IAQSetpt"), word))
        iaqCo2 = word;
    if (images.Image(QStringLiteral("nciOAMinPos")).Read(QStringLiteral("OaDmprMinPos"), word)) {
        minPosition = word / 200u;
        m_kept.Keep(QStringLiteral("minPosition"), word, float(minPosition), 0);
    }
    edit1001 = differential;
}

void CEconomizerValues::Save(pluginkit::CImageSet& images) const
{
    SetListedKey(images.Image(QLatin1String(fv::Config)), QStringLiteral("IaqUseHeat"), useHeat, true);
    pluginkit::CConfigImage& aux1 = images.Image(QLatin1String(fv::Aux1SetPt));
    // The stored byte of a value shown: the loaded one while it shows as loaded.
    const auto byte = [this](const char* kept, float value, const pluginkit::StepField& field) {
        return std::uint8_t(m_kept.Raw(QLatin1String(kept), value, field.Raw(value)));
    };
    aux1.SetByte(QStringLiteral("ubMixedAirSetPtS1"), byte("mixedAir", mixedAir, BritishSteps(0.5, metric, true, 0, 255)));
    aux1.SetWord(QStringLiteral("siOaQualityLimitS0"), std::uint16_t(oaq));
    aux1.SetByte(QStringLiteral("ubEconIaqPosS0"), iaqPosition);
    // The high limit is the enable temperature of the enthalpy type.
    const bool single = enableType == kSingleEnth;
    const float enable = single ? highLimit : outdoorTemperature;
    aux1.SetByte(QStringLiteral("ubOdEconEnableTempS0"),
                 byte(single ? "highLimit" : "outdoorTemperature", enable, BritishSteps(1, metric, true, 0, 255)));
    aux1.SetByte(QStringLiteral("ubDiffEconEnableTempS0"),
                 byte("differential", differential, BritishSteps(1, metric, false, 0, 255)));
    aux1.SetByte(QStringLiteral("ubOdEnthalpyEnableS2"), byte("enthalpy", enthalpy, EnthalpySteps(metric)));
    images.Image(QStringLiteral("nciSpaceCO2Lim")).SetWord(QStringLiteral("IAQSetpt"), std::uint16_t(iaqCo2));
    images.Image(QStringLiteral("nciOAMinPos"))
        .SetWord(QStringLiteral("OaDmprMinPos"),
                 std::uint16_t(m_kept.Raw(QStringLiteral("minPosition"), float(minPosition),
                                          std::uint16_t(minPosition * 200u))));
}

bool CEconomizerValues::InRange() const
{
    return iaqPosition <= 100 && iaqCo2 >= 0 && iaqCo2 <= 2000 && oaq >= 0 && oaq <= 2000 &&
           ranges.differential.Holds(differential) && ranges.mixedAir.Holds(mixedAir) &&
           ranges.outdoorTemperature.Holds(highLimit);
}

void CEconomizerValues::SetDefaults()
{
    if (iaqPosition > 100)
        iaqPosition = 80;
    if (iaqCo2 < 0 || iaqCo2 > 2000)
        iaqCo2 = 800;
    if (oaq < 0 || oaq > 2000)
        oaq = 0;
    if (!ranges.differential.Holds(differential))
        differential = ranges.differential.minimum;
    if (!ranges.mixedAir.Holds(mixedAir))
        mixedAir = ranges.mixedAir.minimum;
    if (!ranges.outdoorTemperature.Holds(highLimit))
        highLimit = ranges.outdoorTemperature.minimum;
}

float CEconomizerValues::SetPointOf(const QString& type) const
{
    if (type == kOdTemp)
        return outdoorTemperature;
    if (type == kDiffTemp)
        return differential;
    return enthalpy;
}

void CEconomizerValues::KeepEdit(const QString& type)
{
    if (type == kOdTemp)
        outdoorTemperature = edit1001;
    else if (type == kDiffTemp)
        differential = edit1001;
    else if (type == kSingleEnth)
        enthalpy = edit1001;
}

CEnableTypeView CEconomizerValues::ApplyEnableType(const QString& before, const QString& voltage1,
                                                   const QString& voltage2)
{
    KeepEdit(before);
    CEnableTypeView view;
    if (enableType == kOdTemp) {
        view = {true, LoadString(IDS_OA_ECON_EN_TEMP), LoadString(metric ? IDS_DEG_C : IDS_DEG_F),
                ranges.outdoorTemperature};
        edit1001 = outdoorTemperature;
    } else if (enableType == kDiffTemp) {
        view = {true, LoadString(IDS_DIFF_ECON_EN_TEMP), LoadString(metric ? IDS_DDC : IDS_DDF), ranges.differential};
        edit1001 = differential;
    } else if (enableType == kSingleEnth) {
        view = {true, LoadString(IDS_OA_ENTH_EN), LoadString(metric ? IDS_KJ_KG : IDS_BTU_LB), ranges.enthalpy};
        view.highLimitEnabled = true;
        edit1001 = enthalpy;
    } else {
        return view;
    }
    edit1001Range = view.range;
    view.co2Enabled = voltage1 == QLatin1String("SpaceCo2") || voltage2 == QLatin1String("SpaceCo2");
    return view;
}

void DocumentEconomizerPage(platform::CReportWriter& report, CUvContext& context,
                            pluginkit::CImageSet& images)
{
    CEconomizerValues v(context.Metric());
    v.Load(images);
    v.enableType = context.g_EconEnableType;
    const bool metric = context.Metric();
    const QString degrees = LoadString(metric ? IDS_DEG_C : IDS_DEG_F);
    const auto line = [&report](const char* label, const QString& value) {
        report.WriteLabelColonValue(QLatin1String(label), value, 1);
    };
    report.WriteTitle(LoadString(IDS_ECONOMIZER_TITLE), 70);
    line("IAQ CO2 SetPoint", QStringLiteral("%1 ppm").arg(v.iaqCo2));
    line("OAQ Sensor SetPt", QStringLiteral("%1 ppm").arg(v.oaq));
    line("Enable Type", v.enableType);
    line("OA Damper Min Pos", QStringLiteral("%1 %").arg(v.minPosition));
    line("IAQ Position", QStringLiteral("%1 %").arg(v.iaqPosition));
    line("Use Heat for IAQ", v.useHeat);
    const CEnableTypeView view = v.ApplyEnableType(QString(), QString(), QString());
    if (view.withSetPoint)
        report.WriteLabelColonValue(view.caption, Fixed(v.edit1001, 2) + QLatin1Char(' ') + view.unit, 1);
    if (v.enableType == kSingleEnth)
        line("OA Temp High Limit", Fixed(v.highLimit, 2) + QLatin1Char(' ') + degrees);
    line("Mixed Air Temp Setpoint", Fixed(v.mixedAir, 2) + QLatin1Char(' ') + degrees);
    report.WriteBanner(LoadString(IDS_ECONOMIZER_END), 70);
}

} // namespace ventrix
