#include "MiscPage.h"

#include "EnumLists.h"
#include "FamilyMath.h"

namespace fancoil {

namespace {

const QString kWallMod = QStringLiteral("nciWallMod");
const QString kEnergy = QStringLiteral("nciEnergyManag");

} // namespace

MiscPage::MiscPage(FamilyContext& context) : PageCore(context), overridePriority(T(S::LastWins)) {}

void MiscPage::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& wall = images.Image(kWallMod);
    short bits = 0;
    if (wall.ReadBits(QStringLiteral("override_priority"), bits))
        overridePriority.Load(bits, Enum(), lists::OverridePriority);
    std::uint16_t bypass = 0;
    if (wall.Read(QStringLiteral("ui_bypass_time"), bypass))
        bypassTime = bypass;

    const pluginkit::CConfigImage& energy = images.Image(kEnergy);
    const auto read = [&](const char* field, bool isSigned, float& member) {
        std::int64_t raw = 0;
        bool ok = false;
        if (isSigned) {
            std::int16_t value = 0;
            ok = energy.Read(QLatin1String(field), value);
            raw = value;
        } else {
            std::uint16_t value = 0;
            ok = energy.Read(QLatin1String(field), value);
            raw = value;
        }
        if (!ok)
            return;
        member = float(raw * 0.01);
        m_kept.Read(QLatin1String(field), raw, RoundThroughText(DeltaToShown(member, British()), "%.1f"));
    };
    read("si_dlc_setpt_bump", false, dlcBump);
    read("si_optstart_grad_0", true, coolRamp);
    read("si_optstart_grad_1", false, heatRamp);
}

void MiscPage::ConvertUnits(bool toShown)
{
    for (float* x : {&dlcBump, &coolRamp, &heatRamp})
        *x = toShown ? DeltaToShown(*x, British()) : ShownToDelta(*x, British());
}

void MiscPage::SetRanges()
{
    const bool metric = Context().UnitsIndex() == 1;
    bumpMinimum = 0.0f;
    bumpMaximum = metric ? 10.0f : 18.0f;
    coolMinimum = metric ? -20.0f : -36.0f;
    coolMaximum = 0.0f;
    heatMinimum = 0.0f;
    heatMaximum = metric ? 20.0f : 36.0f;
    bumpUnit = T(metric ? S::UnitDDC : S::UnitDDF);
    rampUnit = T(metric ? S::UnitDDCh : S::UnitDDFh);
    const auto pull = [](float& x, float low, float high) {
        if (x > high || x < low)
            x = low;
    };
    pull(dlcBump, bumpMinimum, bumpMaximum);
    pull(coolRamp, coolMinimum, coolMaximum);
    pull(heatRamp, heatMinimum, heatMaximum);
}

void MiscPage::RoundValues()
{
    for (float* x : {&dlcBump, &coolRamp, &heatRamp})
        *x = RoundThroughText(*x, "%.1f");
}

void MiscPage::Open(pluginkit::CImageSet& images)
{
    Load(images);
    ConvertUnits(true);
    SetRanges();
    RoundValues();
}

void MiscPage::EnableControls()
{
    enabled.coolRamp = AnyModeIs({S::ChangeoverMode, S::CoolMode});
    enabled.heatRamp = AnyModeIs({S::ChangeoverMode, S::HeatMode}) || (V().hasFan && ReheatPresent());
}

Refusal MiscPage::Validate() const
{
    if (Refusal r = CheckInt(1314, bypassTime, 0, 1080))
        return r;
    if (Refusal r = CheckFloat(1315, dlcBump, bumpMinimum, bumpMaximum))
        return r;
    if (Refusal r = CheckFloat(1316, coolRamp, coolMinimum, coolMaximum, enabled.coolRamp))
        return r;
    return CheckFloat(1317, heatRamp, heatMinimum, heatMaximum, enabled.heatRamp);
}

void MiscPage::Store(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& wall = images.Image(kWallMod);
    wall.SetBits(QStringLiteral("override_priority"),
                 short(overridePriority.Value(Enum(), lists::OverridePriority) & 0xFF));
    wall.SetWord(QStringLiteral("ui_bypass_time"), std::uint16_t(bypassTime));

    pluginkit::CConfigImage& energy = images.Image(kEnergy);
    const auto write = [&](const char* field, float shown) {
        const std::int64_t raw =
            m_kept.Raw(QLatin1String(field), shown, ScaledToNearest(ShownToDelta(shown, British()), 100.0));
        energy.SetWord(QLatin1String(field), std::uint16_t(raw & 0xFFFF));
    };
    write("si_dlc_setpt_bump", dlcBump);
    write("si_optstart_grad_0", coolRamp);
    write("si_optstart_grad_1", heatRamp);
}

bool MiscPage::Document(platform::CReportWriter* writer, pluginkit::CImageSet& images)
{
    if (!writer)
        return false;
    Load(images);
    ConvertUnits(true);
    platform::CReportWriter& w = *writer;
    const Model model = V().model;
    const bool metric = Context().UnitsIndex() == 1;
    const char* bump = metric ? "DDC" : "DDF";
    const char* ramp = metric ? "DDC/Hr" : "DDF/Hr";
    Title(w, S::MiscTitle);
    if (model == Model::Fcu) {
        w.WriteLabelColonValue(QStringLiteral("Bypass Time"), QString::asprintf("%d min", bypassTime), 1);
    } else {
        w.WriteHeading(QStringLiteral("Miscellaneous"), 0);
        w.WriteLabelColonValue(QStringLiteral("Bypass Time"), QString::asprintf("%ld min", long(bypassTime)), 1);
    }
    w.WriteLabelColonValue(QStringLiteral("Override Priority"), overridePriority.text, 1);
    w.WriteHeading(QStringLiteral("Energy Management"), 0);
    const char* bumpFormat = model == Model::Hyd ? "%0.2f %s " : "%0.2f %s";
    w.WriteLabelColonValue(QStringLiteral("DLC Setpoint Bump"), QString::asprintf(bumpFormat, double(dlcBump), bump), 1);
    const bool hyd = model == Model::Hyd;
    w.WriteLabelColonValue(QLatin1String(hyd ? "Cool Rec.Ramp" : "Cool Rec. Ramp"),
                           QString::asprintf("%0.2f %s", double(coolRamp), ramp), 1);
    w.WriteLabelColonValue(QLatin1String(hyd ? "Heat Rec.Ramp" : "Heat Rec. Ramp"),
                           QString::asprintf("%0.2f %s", double(heatRamp), ramp), 1);
    Banner(w, S::MiscBanner);
    return true;
}

} // namespace fancoil
