#include "MiscRules.h"

#include "AhStrings.h"
#include "CReportWriter.h"
#include "SharedConfigStore.h"

namespace airhandler {

namespace {

bool AnyIs(const std::array<QString, 2>& texts, std::initializer_list<const char*> names)
{
    for (const QString& text : texts)
        for (const char* name : names)
            if (text == QLatin1String(name))
                return true;
    return false;
}

// The bump (a difference) and the discharge temperatures in 1/128 degrees F, shown to tenths.
pluginkit::StepField MiscSteps(bool metric, bool temperature)
{
    return InchPoundSteps(1.0 / 128, metric, temperature, 0, 65535, 1);
}

} // namespace

// 0 to 10 DDF, 65 to 135 F and 0 to 60 F.
MiscValues::MiscValues(bool metric)
    : metric(metric), bumpRange(ShownRange(MiscSteps(metric, false), 0, 10 * 128)),
      maxDaRange(ShownRange(MiscSteps(metric, true), 65 * 128, 135 * 128)),
      minDaRange(ShownRange(MiscSteps(metric, true), 0, 60 * 128)), useWallModule(LoadString(IDS_NO)),
      overrideType(LoadString(IDS_OVERRIDE_NONE)), overridePriority(LoadString(IDS_NET_MAN_OCC_WINS)),
      setpointDefault(LoadString(IDS_ABSOLUTE_MIDDLE))
{
}

void MiscValues::Load(const CAhContext& context, pluginkit::CImageSet& images)
{
    m_kept.Clear();
    overridePriority =
        images.Image(nv::Config).FieldText(QStringLiteral("OverridePriority"), context.EnumTable,
                                           "OVERRIDE_PRIORITY", true);
    const pluginkit::CConfigImage& aux1 = images.Image(nv::Aux1SetPt);
    co2 = aux1.Word(QStringLiteral("CO2_AirQualityLimit"));
    bypass = images.Image(nv::Aux2SetPt).Word(QStringLiteral("BypassTime"));
    const auto load = [&](const char* field, float& value, bool temperature) {
        const int raw = aux1.Word(QLatin1String(field));
        value = float(MiscSteps(metric, temperature).Shown(raw));
        m_kept.Keep(QLatin1String(field), raw, value, 1);
    };
    load("DlcBumpTemp", bump, false);
    load("DischAirMaxHeat", maxDa, true);
    load("DischAirLowLimit", minDa, true);
}

bool MiscValues::OutOfRange() const
{
    return !co2Range.Holds(float(co2)) || !bypassRange.Holds(float(bypass)) || !bumpRange.Holds(bump) ||
           !maxDaRange.Holds(maxDa) || !minDaRange.Holds(minDa);
}

void MiscValues::ResetOutOfRange()
{
    if (!co2Range.Holds(float(co2)))
        co2 = 800;
    if (!bypassRange.Holds(float(bypass)))
        bypass = 180;
    for (auto [value, range] : {std::pair{&bump, bumpRange}, std::pair{&maxDa, maxDaRange}, std::pair{&minDa, minDaRange}})
        if (!range.Holds(*value))
            *value = range.minimum;
}

void MiscValues::Save(const CAhContext& context, pluginkit::CImageSet& images) const
{
    images.Image(nv::Config).SetFieldText(QStringLiteral("OverridePriority"), context.EnumTable,
                                          "OVERRIDE_PRIORITY", overridePriority, true);
    pluginkit::CConfigImage& aux1 = images.Image(nv::Aux1SetPt);
    aux1.SetWord(QStringLiteral("CO2_AirQualityLimit"), std::uint16_t(co2));
    const auto save = [&](const char* field, float value, bool temperature) {
        aux1.SetWord(QLatin1String(field),
                     std::uint16_t(m_kept.Raw(QLatin1String(field), value, MiscSteps(metric, temperature).Raw(value))));
    };
    save("DlcBumpTemp", bump, false);
    save("DischAirMaxHeat", maxDa, true);
    save("DischAirLowLimit", minDa, true);
    images.Image(nv::Aux2SetPt).SetWord(QStringLiteral("BypassTime"), std::uint16_t(bypass));
}

void MiscValues::Enter(const SharedConfig& s)
{
    useWallModule = LoadString(s.UseWallModeStPt != 0 ? IDS_YES : IDS_NO);
    setpointDefault = s.SetPtKnobText;
    overrideType = s.OverrideTypeText;
}

void MiscValues::Leave(SharedConfig& s) const
{
    if (setpointDefault != s.SetPtKnobText) {
        if (setpointDefault == LoadString(IDS_RELATIVE)) {
            s.StPtKnobLowLimit = -9;
            s.StPtKnobHighLimit = 9;
        } else if (setpointDefault == LoadString(IDS_ABSOLUTE_MIDDLE)) {
            s.StPtKnobLowLimit = 50;
            s.StPtKnobHighLimit = 90;
        }
    }
    s.UseWallModeStPt = useWallModule == LoadString(IDS_YES) ? 1 : 0;
    s.SetPtKnobText = setpointDefault;
    s.OverrideTypeText = overrideType;
}

MiscEnables MiscControlStates(const SharedConfig& s, const MiscValues& v)
{
    MiscEnables e;
    e.priority = e.bypass = v.overrideType != LoadString(IDS_OVERRIDE_NONE);
    e.discharge = AnyIs(s.ResistiveInText, {"DschgTempPT3000", "DschgTemp20KNTC"});
    e.co2 = AnyIs(s.VoltageInText, {"SpaceCo2"});
    e.setpointDefault = v.useWallModule == LoadString(IDS_YES);
    return e;
}

void WriteMiscReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images)
{
    MiscValues v(context.Metric());
    v.Load(context, images);
    v.Enter(context.Shared);
    const QString degrees = LoadString(v.metric ? IDS_DEG_C : IDS_DEG_F);
    const auto with = [](float value, const QString& unit) { return Fixed(value, 1) + QLatin1Char(' ') + unit; };
    writer.WriteTitle(LoadString(IDS_MISC_TITLE), 70);
    writer.WriteResLabelColonValue(IDS_IAQ_CO2, QStringLiteral("%1 PPM").arg(v.co2), 1);
    writer.WriteResLabelColonValue(IDS_DLC_BUMP, with(v.bump, LoadString(v.metric ? IDS_DDC : IDS_DDF)), 1);
    writer.WriteResLabelColonValue(IDS_WALL_MODULE_LABEL, v.useWallModule, 1);
    writer.WriteResLabelColonValue(IDS_OVERRIDE_TYPE, v.overrideType, 1);
    writer.WriteResLabelColonValue(IDS_OVERRIDE_PRIORITY, v.overridePriority, 1);
    writer.WriteResLabelColonValue(IDS_BYPASS_TIME, QStringLiteral("%1 Min").arg(v.bypass), 1);
    writer.WriteResLabelColonValue(IDS_MAX_DA_TEMP, with(v.maxDa, degrees), 1);
    writer.WriteResLabelColonValue(IDS_MIN_DA_TEMP, with(v.minDa, degrees), 1);
    writer.WriteResLabelColonValue(IDS_SETPOINT_DEFAULT, v.setpointDefault, 1);
    writer.WriteBanner(LoadString(IDS_MISC_END), 70);
}

} // namespace airhandler
