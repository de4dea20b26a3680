#include "SwitchingPage.h"

namespace fancoil {

namespace {

const QString kSettings = QStringLiteral("nciCntrlSettings");

} // namespace

SwitchingPage::SwitchingPage(FamilyContext& context) : PageCore(context) {}

int& SwitchingPage::Value(const Level& level)
{
    if (level.stage < 0)
        return level.cooling ? coolHysteresis : heatHysteresis;
    return level.cooling ? cool[level.stage] : heat[level.stage];
}

// In the order of the load and the store.
const SwitchingPage::Level SwitchingPage::kLevels[8] = {
    {true, 0, "switch_level_cool_0"},  {true, 1, "switch_level_cool_1"},  {true, 2, "switch_level_cool_2"},
    {false, 0, "switch_level_heat_0"}, {false, 1, "switch_level_heat_1"}, {false, 2, "switch_level_heat_2"},
    {true, -1, "staging_hysteresis_0"}, {false, -1, "staging_hysteresis_1"},
};

void SwitchingPage::Load(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& settings = images.Image(kSettings);
    m_kept.Clear();
    for (const Level& level : kLevels) {
        std::uint16_t raw = 0;
        if (!settings.Read(QLatin1String(level.field), raw))
            continue;
        Value(level) = raw / 200;
        m_kept.Read(QLatin1String(level.field), raw, Value(level));
    }
}

void SwitchingPage::Store(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& settings = images.Image(kSettings);
    for (const Level& level : kLevels) {
        const int percent = Value(level);
        settings.SetWord(QLatin1String(level.field),
                         std::uint16_t(m_kept.Raw(QLatin1String(level.field), percent, percent * 200)));
    }
}

void SwitchingPage::EnableControls()
{
    const SharedSelections& s = Context().m_Shared;
    const QString* modes[2] = {&s.output1Mode.text, &s.output2Mode.text};
    const QString* types[2] = {&s.output1Type.text, &s.output2Type.text};
    const auto stages = [&](const QString& type) {
        return Is(type, S::ThreeStage) ? 3 : Is(type, S::TwoStage) ? 2 : Is(type, S::OneStage) ? 1 : 0;
    };
    int speeds = 0;
    if (V().hasFan)
        speeds = Is(s.fanType.text, S::ThreeSpeed) ? 3 : Is(s.fanType.text, S::TwoSpeed) ? 2
                 : Is(s.fanType.text, S::OneSpeed) ? 1 : 0;
    const bool reheat = V().hasFan && ReheatPresent();
    bool cools[2], heats[2];
    int staged[2];
    for (int n = 0; n < 2; ++n) {
        cools[n] = ModeIs(*modes[n], {S::CoolMode, S::ChangeoverMode});
        heats[n] = ModeIs(*modes[n], {S::HeatMode, S::ChangeoverMode});
        staged[n] = stages(*types[n]);
    }
    for (int k = 1; k <= 3; ++k) {
        bool cool = false, heat = false;
        for (int n = 0; n < 2; ++n) {
            const bool reaches = staged[n] >= k || speeds >= k;
            cool = cool || (cools[n] && reaches);
            heat = heat || ((heats[n] || reheat) && reaches);
        }
        enabled.cool[k - 1] = cool;
        enabled.heat[k - 1] = heat;
    }
    enabled.coolHysteresis = (cools[0] && staged[0] >= 1) || (cools[1] && staged[1] >= 1);
    enabled.heatHysteresis = (heats[0] && staged[0] >= 1) || (heats[1] && staged[1] >= 1);
}

Refusal SwitchingPage::Validate() const
{
    const struct {
        int id;
        int value;
        bool enabled;
    } order[8] = {{1318, heat[0], enabled.heat[0]},  {1320, heat[1], enabled.heat[1]},
                  {1322, heat[2], enabled.heat[2]},  {1319, cool[0], enabled.cool[0]},
                  {1321, cool[1], enabled.cool[1]},  {1323, cool[2], enabled.cool[2]},
                  {1324, heatHysteresis, enabled.heatHysteresis}, {1325, coolHysteresis, enabled.coolHysteresis}};
    for (const auto& edit : order)
        if (Refusal r = CheckInt(edit.id, edit.value, 0, 100, edit.enabled))
            return r;
    return std::nullopt;
}

bool SwitchingPage::Document(platform::CReportWriter* writer, pluginkit::CImageSet& images)
{
    if (!writer)
        return false;
    Load(images);
    platform::CReportWriter& w = *writer;
    const Model model = V().model;
    Title(w, S::SwitchTitle);
    if (model == Model::Fcu)
        w.WriteHeading(QStringLiteral("Fan/Staged Output"), 0);
    const char* coolHeading = model == Model::Fcu   ? "Cooling Options (in percentage)"
                              : model == Model::Chc ? "Cooling Options(in percentage)"
                                                    : "Cooling Options ( in percent)";
    const char* heatHeading = model == Model::Fcu   ? "Heating Options (in percentage)"
                              : model == Model::Chc ? "Heating Options(in percentage)"
                                                    : "Heating Options ( in percent)";
    const QString hysteresis = QLatin1String(model == Model::Fcu ? "Hysteresis " : "Hysteresis");
    const auto section = [&](const char* heading, const int* levels, int hyst) {
        w.WriteHeading(QLatin1String(heading), 0);
        w.WriteLabelColonValue(QStringLiteral("First Stage"), QString::asprintf("%ld", long(levels[0])), 1);
        w.WriteLabelColonValue(QStringLiteral("Second Stage"), QString::asprintf("%ld", long(levels[1])), 1);
        w.WriteLabelColonValue(QStringLiteral("Third Stage"), QString::asprintf("%ld", long(levels[2])), 1);
        w.WriteLabelColonValue(hysteresis, QString::asprintf("%ld", long(hyst)), 1);
    };
    section(coolHeading, cool, coolHysteresis);
    section(heatHeading, heat, heatHysteresis);
    Banner(w, S::SwitchBanner);
    return true;
}

} // namespace fancoil
