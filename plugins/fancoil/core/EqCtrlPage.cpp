#include "EqCtrlPage.h"

#include "EnumLists.h"
#include "FamilyMath.h"

namespace fancoil {

namespace {

const QString kSettings = QStringLiteral("nciCntrlSettings");
const char* const kValveField[2] = {"valve_reverse_0", "valve_reverse_1"};
const char* const kCycleField[2] = {"cycle_time_0", "cycle_time_1"};
const char* const kMinOffField[2] = {"min_stage_off_time_0", "min_stage_off_time_1"};

} // namespace

EqCtrlPage::EqCtrlPage(FamilyContext& context) : PageCore(context)
{
    for (int n = 0; n < 2; ++n) {
        fanInterlock[n] = T(S::BoolNo);
        valveDirection[n].text = T(S::Direct);
    }
}

float EqCtrlPage::RoundPercent(float value) const
{
    // The FCU keeps two decimals, the CHC and the HYD whole percents.
    return RoundThroughText(value, V().hasFan ? "%.2f" : "%.0f");
}

void EqCtrlPage::Load(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(QLatin1String(V().configNv));
    m_kept.Clear();
    for (int n = 0; n < 2; ++n) {
        short bits = 0;
        if (config.ReadBits(QLatin1String(kValveField[n]), bits))
            valveDirection[n].Load(bits, Enum(), lists::ValveDirection);
        std::uint16_t raw = 0;
        if (config.Read(QLatin1String(kCycleField[n]), raw)) {
            cycleTime[n] = raw / 10;
            m_kept.Read(QLatin1String(kCycleField[n]), raw, cycleTime[n]);
        }
        if (config.Read(QLatin1String(kMinOffField[n]), raw)) {
            minStageOff[n] = raw / 10;
            m_kept.Read(QLatin1String(kMinOffField[n]), raw, minStageOff[n]);
        }
    }
    const auto percent = [&](const pluginkit::CConfigImage& image, const char* field, float& member) {
        std::uint16_t raw = 0;
        if (!image.Read(QLatin1String(field), raw))
            return;
        member = float(raw * 0.005);
        m_kept.Read(QLatin1String(field), raw, RoundPercent(member));
    };
    percent(config, "PwmZeroPosn", pwmZero);
    percent(config, "PwmFullPosn", pwmFull);
    if (V().hasFan) {
        const pluginkit::CConfigImage& settings = images.Image(kSettings);
        percent(settings, "reheat_switch_level", reheatLevel);
        percent(settings, "reheat_hysteresis", reheatHysteresis);
    }
}

std::int64_t EqCtrlPage::PercentRaw(const QString& field, float percent) const
{
    // The FCU stores percent x 200 truncated, the CHC and the HYD the whole percent x 200.
    const std::int64_t computed = V().hasFan ? ScaledToward0(percent, 200.0) : std::int64_t(percent) * 200;
    return m_kept.Raw(field, percent, computed);
}

void EqCtrlPage::Store(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(QLatin1String(V().configNv));
    for (int n = 0; n < 2; ++n) {
        config.SetBits(QLatin1String(kValveField[n]), short(valveDirection[n].Value(Enum(), lists::ValveDirection)));
        config.SetWord(QLatin1String(kCycleField[n]),
                       std::uint16_t(m_kept.Raw(QLatin1String(kCycleField[n]), cycleTime[n], cycleTime[n] * 10)));
        config.SetWord(QLatin1String(kMinOffField[n]),
                       std::uint16_t(m_kept.Raw(QLatin1String(kMinOffField[n]), minStageOff[n], minStageOff[n] * 10)));
    }
    config.SetWord(QStringLiteral("PwmZeroPosn"), std::uint16_t(PercentRaw(QStringLiteral("PwmZeroPosn"), pwmZero)));
    config.SetWord(QStringLiteral("PwmFullPosn"), std::uint16_t(PercentRaw(QStringLiteral("PwmFullPosn"), pwmFull)));
    if (V().hasFan) {
        pluginkit::CConfigImage& settings = images.Image(kSettings);
        settings.SetWord(QStringLiteral("reheat_switch_level"),
                         std::uint16_t(PercentRaw(QStringLiteral("reheat_switch_level"), reheatLevel)));
        settings.SetWord(QStringLiteral("reheat_hysteresis"),
                         std::uint16_t(PercentRaw(QStringLiteral("reheat_hysteresis"), reheatHysteresis)));
    }
}

void EqCtrlPage::EnableControls()
{
    const SharedSelections& s = Context().m_Shared;
    const QString* modes[2] = {&s.output1Mode.text, &s.output2Mode.text};
    const QString* types[2] = {&s.output1Type.text, &s.output2Type.text};
    bool pwm = false;
    for (int n = 0; n < 2; ++n) {
        const bool used = !Is(*modes[n], S::ModeNotUsed);
        const QString& type = *types[n];
        enabled.interlock[n] = V().hasFan && !Is(s.fanType.text, S::NoFan) && used;
        enabled.valve[n] = used && ModeIs(type, {S::Floating, S::FloatingMid, S::Pwm, S::Thermal});
        enabled.minOff[n] = used && ModeIs(type, {S::OneStage, S::TwoStage, S::ThreeStage});
        enabled.cycle[n] =
            used && ModeIs(type, {S::OneStage, S::TwoStage, S::ThreeStage, S::Pwm, S::FloatingMid, S::Floating});
        pwm = pwm || (used && Is(type, S::Pwm));
    }
    enabled.reheat = V().hasFan && ReheatPresent();
    enabled.pwm = pwm;
}

void EqCtrlPage::SetCycleTimeRanges()
{
    const SharedSelections& s = Context().m_Shared;
    const QString* types[2] = {&s.output1Type.text, &s.output2Type.text};
    for (int n = 0; n < 2; ++n) {
        const bool short_ = ModeIs(*types[n], {S::Floating, S::FloatingMid, S::Pwm});
        cycleMinimum[n] = short_ ? 20 : 0;
        cycleMaximum[n] = short_ ? 600 : 1200;
        if (cycleTime[n] > cycleMaximum[n] || cycleTime[n] < cycleMinimum[n])
            cycleTime[n] = cycleMinimum[n];
    }
}

void EqCtrlPage::RoundValues()
{
    reheatHysteresis = RoundPercent(reheatHysteresis);
    pwmFull = RoundPercent(pwmFull);
    reheatLevel = RoundPercent(reheatLevel);
    pwmZero = RoundPercent(pwmZero);
}

QString EqCtrlPage::CycleTimeLabel() const
{
    enum Class { Unused, Valve, Pwm, Staged };
    const SharedSelections& s = Context().m_Shared;
    const auto classOf = [&](const QString& mode, const QString& type) {
        if (Is(mode, S::ModeNotUsed))
            return Unused;
        if (ModeIs(type, {S::Floating, S::FloatingMid}))
            return Valve;
        if (Is(type, S::Pwm))
            return Pwm;
        if (ModeIs(type, {S::OneStage, S::TwoStage, S::ThreeStage}))
            return Staged;
        // A thermal output (or one of no known type) has no cycle time: the caption names the other's.
        return Unused;
    };
    static const S table[4][4] = {
        {S::CapNotUsed, S::CapValveRuntime, S::CapPwmPeriod, S::CapMinStageOn},
        {S::CapValveRuntime, S::CapValveRuntime, S::CapValvePwm, S::CapValveMinOn},
        {S::CapPwmPeriod, S::CapPwmValve, S::CapPwmPeriod, S::CapPwmMinOn},
        {S::CapMinStageOn, S::CapMinOnValve, S::CapMinOnPwm, S::CapMinStageOn},
    };
    return T(table[classOf(s.output1Mode.text, s.output1Type.text)][classOf(s.output2Mode.text, s.output2Type.text)]);
}

void EqCtrlPage::Activate()
{
    const SharedSelections& s = Context().m_Shared;
    if (V().hasFan) {
        fanInterlock[0] = s.fanInterlock1.text;
        fanInterlock[1] = s.fanInterlock2.text;
    }
    EnableControls();
    caption = CycleTimeLabel();
    SetCycleTimeRanges();
    RoundValues();
}

void EqCtrlPage::Leave()
{
    if (!V().hasFan)
        return;
    SharedSelections& s = Context().m_Shared;
    s.fanInterlock1.text = fanInterlock[0];
    s.fanInterlock2.text = fanInterlock[1];
}

Refusal EqCtrlPage::Validate()
{
    if (Refusal r = CheckInt(1000, minStageOff[0], 0, 600, enabled.minOff[0]))
        return r;
    if (Refusal r = CheckInt(1014, minStageOff[1], 0, 600, enabled.minOff[1]))
        return r;
    if (Refusal r = CheckInt(1009, cycleTime[0], cycleMinimum[0], cycleMaximum[0], enabled.cycle[0]))
        return r;
    if (Refusal r = CheckInt(1015, cycleTime[1], cycleMinimum[1], cycleMaximum[1], enabled.cycle[1]))
        return r;
    if (V().hasFan) {
        if (Refusal r = CheckFloat(1307, reheatHysteresis, 0.0f, 100.0f, enabled.reheat))
            return r;
        if (Refusal r = CheckFloat(1306, reheatLevel, 0.0f, 100.0f, enabled.reheat))
            return r;
    }
    if (!enabled.pwm)
        return std::nullopt;
    if (pwmFull < 0.0f)
        pwmFull = 0.0f;
    if (Refusal r = CheckFloat(1309, pwmZero, 0.0f, pwmFull))
        return r;
    if (pwmZero > 100.0f)
        pwmZero = 100.0f;
    return CheckFloat(1308, pwmFull, pwmZero, 100.0f);
}

bool EqCtrlPage::Document(platform::CReportWriter* writer, pluginkit::CImageSet& images)
{
    if (!writer)
        return false;
    Load(images);
    platform::CReportWriter& w = *writer;
    const Model model = V().model;
    const SharedSelections& s = Context().m_Shared;
    const QString label = CycleTimeLabel();
    const QString* interlocks[2] = {&s.fanInterlock1.text, &s.fanInterlock2.text};
    Title(w, S::EqTitle);
    for (int n = 0; n < 2; ++n) {
        w.WriteHeading(QString::asprintf(model == Model::Chc ? "Output%d Options" : "Output%d Settings", n + 1), 0);
        if (V().hasFan)
            w.WriteLabelColonValue(QStringLiteral("Fan Interlock"), *interlocks[n], 1);
        w.WriteLabelColonValue(QStringLiteral("Valve Direction"), valveDirection[n].text, 1);
        w.WriteLabelColonValue(QLatin1String(model == Model::Fcu ? "Min.Stage Off Time" : "Min. Stage Off Time"),
                               QString::asprintf("%ld sec", long(minStageOff[n])), 1);
        w.WriteLabelColonValue(label, QString::asprintf("%ld sec", long(cycleTime[n])), 1);
    }
    const char* format = model == Model::Hyd ? "%0.2f percent" : "%0.2f";
    w.WriteHeading(QLatin1String(model == Model::Hyd ? "PWM Options" : "PWM Options (in percentage)"), 0);
    w.WriteLabelColonValue(QStringLiteral("Zero State"), QString::asprintf(format, double(pwmZero)), 1);
    w.WriteLabelColonValue(QStringLiteral("Full State"), QString::asprintf(format, double(pwmFull)), 1);
    if (V().hasFan) {
        w.WriteHeading(QStringLiteral("Reheat Options (in percentage)"), 0);
        w.WriteLabelColonValue(QStringLiteral("Switch Level"), QString::asprintf("%0.2f", double(reheatLevel)), 1);
        w.WriteLabelColonValue(QStringLiteral("Hysteresis"), QString::asprintf("%0.2f", double(reheatHysteresis)), 1);
    }
    // The HYD's section ends after its last line.
    if (model != Model::Hyd)
        Banner(w, S::EqBanner);
    return true;
}

} // namespace fancoil
