#include "OutputRules.h"

#include "CReportWriter.h"
#include "UvKeys.h"
#include "UvStrings.h"

#include <cmath>

namespace ventrix {

namespace {

const QLatin1String kUnused(keys::UnusedOut);

bool Holds(const Terminals& terminals, const char* key)
{
    return FindTerminal(terminals, QLatin1String(key)) != 0;
}

// Stored PWM steps (1/16 s) toward zero.
std::uint16_t Sixteenths(float seconds)
{
    return std::uint16_t(std::trunc(double(seconds) * 16.0));
}

float Tenths(float value)
{
    return QString::asprintf("%.1f", double(value)).toFloat();
}

} // namespace

void COutputSelections::Reset()
{
    fan = QLatin1String(keys::NoFan);
    heating = QLatin1String(keys::NoHeating);
    cooling = QLatin1String(keys::NoCooling);
    economizer = QLatin1String(keys::EconoNonePkgd);
    optional.fill(kUnused);
    fanCount = heatCount = coolCount = econCount = 0;
    optionalCount.fill(0);
    heatStages = coolStages = 0;
    heatPwm = coolPwm = heatFloating = coolFloating = false;
}

int FindTerminal(const Terminals& terminals, const QString& key)
{
    for (int i = 0; i < kTerminalCount; ++i)
        if (terminals[size_t(i)] == key)
            return i + 1;
    return 0;
}

void SelectionsFromTerminals(const Terminals& terminals, COutputSelections& s)
{
    s.Reset();
    const char* fans[] = {keys::FanSpeed1, keys::FanSpeed2, keys::FanSpeed3};
    for (int n = 1; n <= 3; ++n)
        if (Holds(terminals, fans[n - 1])) {
            s.fan = QLatin1String(fans[n - 1]);
            s.fanCount = std::uint8_t(n);
        }
    const char* heats[] = {keys::HeatingStage1, keys::HeatingStage2};
    const char* cools[] = {keys::CoolingStage1, keys::CoolingStage2};
    for (int n = 1; n <= 2; ++n) {
        if (Holds(terminals, heats[n - 1])) {
            s.heating = QLatin1String(heats[n - 1]);
            s.heatCount = s.heatStages = std::uint8_t(n);
        }
        if (Holds(terminals, cools[n - 1])) {
            s.cooling = QLatin1String(cools[n - 1]);
            s.coolCount = s.coolStages = std::uint8_t(n);
        }
    }
    if (Holds(terminals, keys::EconOpen) || Holds(terminals, keys::EconClose)) {
        s.economizer = QLatin1String(keys::EconoFloating);
        s.econCount = 2;
    }
    if (Holds(terminals, keys::EconPwmOut)) {
        s.economizer = QLatin1String(keys::EconPwmOut);
        s.econCount = 1;
    }
    if (Holds(terminals, keys::HeatPwmOut)) {
        s.heating = QLatin1String(keys::HeatPwmOut);
        s.heatPwm = true;
        s.heatCount = 1;
    }
    if (Holds(terminals, keys::CoolPwmOut)) {
        s.cooling = QLatin1String(keys::CoolPwmOut);
        s.coolPwm = true;
        s.coolCount = 1;
    }
    if (Holds(terminals, keys::HeatOpen) || Holds(terminals, keys::HeatClose)) {
        s.heating = QLatin1String(keys::HeatingFloating);
        s.heatFloating = true;
        s.heatCount = 2;
    }
    if (Holds(terminals, keys::CoolOpen) || Holds(terminals, keys::CoolClose)) {
        s.cooling = QLatin1String(keys::CoolingFloating);
        s.coolFloating = true;
        s.coolCount = 2;
    }
    for (const char* key : {keys::OccupancyStatus, keys::AuxEcon, keys::Free1}) {
        if (!Holds(terminals, key))
            continue;
        for (size_t p = 0; p < s.optional.size(); ++p)
            if (s.optional[p] == kUnused) {
                s.optional[p] = QLatin1String(key);
                s.optionalCount[p] = 1;
                break;
            }
    }
}

int CountRequiredTerminals(COutputSelections& s)
{
    s.fanCount = s.fan == QLatin1String(keys::FanSpeed1)   ? 1
                 : s.fan == QLatin1String(keys::FanSpeed2) ? 2
                 : s.fan == QLatin1String(keys::FanSpeed3) ? 3
                                                            : 0;
    s.heatStages = s.heating == QLatin1String(keys::HeatingStage1)   ? 1
                   : s.heating == QLatin1String(keys::HeatingStage2) ? 2
                                                                      : 0;
    s.heatPwm = s.heating == QLatin1String(keys::HeatPwmOut);
    s.heatFloating = s.heating == QLatin1String(keys::HeatingFloating);
    s.heatCount = std::uint8_t(s.heatStages ? s.heatStages : s.heatPwm ? 1 : s.heatFloating ? 2 : 0);
    s.coolStages = s.cooling == QLatin1String(keys::CoolingStage1)   ? 1
                   : s.cooling == QLatin1String(keys::CoolingStage2) ? 2
                                                                      : 0;
    s.coolPwm = s.cooling == QLatin1String(keys::CoolPwmOut);
    s.coolFloating = s.cooling == QLatin1String(keys::CoolingFloating);
    s.coolCount = std::uint8_t(s.coolStages ? s.coolStages : s.coolPwm ? 1 : s.coolFloating ? 2 : 0);
    s.econCount = s.economizer == QLatin1String(keys::EconoFloating) ? 2
                  : s.economizer == QLatin1String(keys::EconPwmOut)  ? 1
                                                                      : 0;
    int total = s.fanCount + s.heatCount + s.coolCount + s.econCount;
    for (size_t p = 0; p < s.optional.size(); ++p) {
        s.optionalCount[p] = s.optional[p] != kUnused ? 1 : 0;
        total += s.optionalCount[p];
    }
    return total;
}

bool TerminalsFromSelections(COutputSelections& s, Terminals& terminals)
{
    if (CountRequiredTerminals(s) > kTerminalCount)
        return false;
    Terminals layout;
    size_t next = 0;
    const auto put = [&](const char* key) { layout[next++] = QLatin1String(key); };
    const char* fans[] = {keys::FanSpeed1, keys::FanSpeed2, keys::FanSpeed3};
    for (int n = 0; n < s.fanCount; ++n)
        put(fans[n]);
    if (s.heatStages) {
        put(keys::HeatingStage1);
        if (s.heatStages > 1)
            put(keys::HeatingStage2);
    } else if (s.heatFloating) {
        put(keys::HeatOpen);
        put(keys::HeatClose);
    } else if (s.heatPwm) {
        put(keys::HeatPwmOut);
    }
    if (s.coolStages) {
        put(keys::CoolingStage1);
        if (s.coolStages > 1)
            put(keys::CoolingStage2);
    } else if (s.coolFloating) {
        put(keys::CoolOpen);
        put(keys::CoolClose);
    } else if (s.coolPwm) {
        put(keys::CoolPwmOut);
    }
    if (s.econCount == 2) {
        put(keys::EconOpen);
        put(keys::EconClose);
    } else if (s.econCount == 1) {
        put(keys::EconPwmOut);
    }
    for (size_t p = 0; p < s.optional.size(); ++p)
        if (s.optionalCount[p])
            layout[next++] = s.optional[p];
    while (next < layout.size())
        layout[next++] = kUnused;
    terminals = layout;
    return true;
}

void RestoreTerminalPositions(const Terminals& remembered, Terminals& terminals)
{
    for (int i = 0; i < kTerminalCount; ++i) {
        // A free terminal is no function to put back: swapping it would shuffle the layout.
        if (remembered[size_t(i)] == kUnused)
            continue;
        const int j = FindTerminal(terminals, remembered[size_t(i)]);
        if (j != 0 && j != i + 1)
            std::swap(terminals[size_t(i)], terminals[size_t(j - 1)]);
    }
}

bool IsModulating(const COutputSelections& s)
{
    return s.heating == QLatin1String(keys::HeatingFloating) || s.heating == QLatin1String(keys::HeatPwmOut) ||
           s.cooling == QLatin1String(keys::CoolingFloating) || s.cooling == QLatin1String(keys::CoolPwmOut);
}

OptionalPointStates EnableOptionalPoints(COutputSelections& s)
{
    OptionalPointStates states;
    states.point2Enabled = s.optional[0] != kUnused;
    if (!states.point2Enabled)
        s.optional[1] = kUnused;
    states.point3Enabled = s.optional[1] != kUnused;
    if (!states.point3Enabled)
        s.optional[2] = kUnused;
    return states;
}

bool IsDuplicateOptionalPoint(const COutputSelections& s, int point)
{
    const QString& key = s.optional[size_t(point)];
    if (key == kUnused)
        return false;
    int holders = 0;
    for (const QString& other : s.optional)
        holders += other == key ? 1 : 0;
    return holders > 1;
}

MotorAndPwmStates EnableMotorAndPwm(const COutputSelections& s)
{
    MotorAndPwmStates states;
    states.heatMotor = s.heatFloating;
    states.coolMotor = s.coolFloating;
    states.econMotor = s.econCount == 2;
    states.pwm = s.heatPwm || s.coolPwm || s.econCount == 1;
    return states;
}

void CMotorAndPwm::Load(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(QLatin1String(fv::Config));
    config.Read(QStringLiteral("ubHeatMtrTimeS0"), heatMotor);
    config.Read(QStringLiteral("ubCoolMtrTimeS0"), coolMotor);
    config.Read(QStringLiteral("ubEconMtrTimeS0"), econMotor);
    const pluginkit::CConfigImage& aux1 = images.Image(QLatin1String(fv::Aux1SetPt));
    std::uint16_t raw = 0;
    if (aux1.Read(QStringLiteral("siPwmPeriodS4"), raw))
        period = float(raw * 0.0625);
    if (aux1.Read(QStringLiteral("siPwm0pcntS4"), raw))
        zeroScale = float(raw * 0.0625);
    if (aux1.Read(QStringLiteral("siPwm100pcntS4"), raw))
        fullScale = float(raw * 0.0625);
}

void CMotorAndPwm::Save(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(QLatin1String(fv::Config));
    config.SetByte(QStringLiteral("ubHeatMtrTimeS0"), heatMotor);
    config.SetByte(QStringLiteral("ubCoolMtrTimeS0"), coolMotor);
    config.SetByte(QStringLiteral("ubEconMtrTimeS0"), econMotor);
    pluginkit::CConfigImage& aux1 = images.Image(QLatin1String(fv::Aux1SetPt));
    // The device's smallest zero scale is two steps.
    if (zeroScale < 0.125f)
        zeroScale = 0.125f;
    aux1.SetWord(QStringLiteral("siPwmPeriodS4"), Sixteenths(period));
    aux1.SetWord(QStringLiteral("siPwm0pcntS4"), Sixteenths(zeroScale));
    aux1.SetWord(QStringLiteral("siPwm100pcntS4"), Sixteenths(fullScale));
}

bool CMotorAndPwm::InRange() const
{
    const auto motorOk = [](std::uint8_t t) { return t >= 20 && t <= 240; };
    return motorOk(heatMotor) && motorOk(coolMotor) && motorOk(econMotor) && period >= 0.1f && period <= 2047.0f &&
           zeroScale >= 0.1f && zeroScale <= fullScale && zeroScale <= period && fullScale >= zeroScale &&
           fullScale <= period;
}

void CMotorAndPwm::SetDefaults()
{
    for (std::uint8_t* t : {&heatMotor, &coolMotor, &econMotor})
        if (*t < 20 || *t > 240)
            *t = 90;
    if (period < 0.1f || period > 2047.0f)
        period = 25.6f;
    if (zeroScale < 0.1f || zeroScale > fullScale || zeroScale > period)
        zeroScale = 0.1f;
    if (fullScale < zeroScale || fullScale > period)
        fullScale = period;
}

void CMotorAndPwm::RoundToTenths()
{
    period = Tenths(period);
    zeroScale = Tenths(zeroScale);
    fullScale = Tenths(fullScale);
}

void DocumentOutputPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images)
{
    CMotorAndPwm times;
    times.Load(images);
    times.RoundToTenths();
    COutputSelections s;
    SelectionsFromTerminals(context.g_OutputTerminals, s);

    const auto motor = [&](std::uint8_t seconds) {
        report.WriteLabelColonValue(LoadString(IDS_MOTOR_SPEED), QStringLiteral("%1 Sec").arg(seconds), 1);
    };
    report.WriteTitle(LoadString(IDS_OUTPUT_TITLE), 70);
    report.WriteLabelColonValue(LoadString(IDS_FAN_SPEED), s.fan, 1);
    report.WriteLabelColonValue(LoadString(IDS_HEATING), s.heating, 1);
    if (s.heating == QLatin1String(keys::HeatingFloating))
        motor(times.heatMotor);
    report.WriteLabelColonValue(LoadString(IDS_COOLING), s.cooling, 1);
    if (s.cooling == QLatin1String(keys::CoolingFloating))
        motor(times.coolMotor);
    report.WriteLabelColonValue(LoadString(IDS_ECONOMIZER), s.economizer, 1);
    if (s.economizer == QLatin1String(keys::EconoFloating))
        motor(times.econMotor);
    if (s.economizer == QLatin1String(keys::EconPwmOut) || s.cooling == QLatin1String(keys::CoolPwmOut) ||
        s.heating == QLatin1String(keys::HeatPwmOut)) {
        const auto seconds = [](float value) { return QString::asprintf("%.2f Sec", double(value)); };
        report.WriteHeading(LoadString(IDS_PWM_SETTINGS), 1);
        report.WriteLabelColonValue(LoadString(IDS_PERIOD), seconds(times.period), 1);
        report.WriteLabelColonValue(LoadString(IDS_ZERO_SCALE), seconds(times.zeroScale), 1);
        report.WriteLabelColonValue(LoadString(IDS_FULL_SCALE), seconds(times.fullScale), 1);
    }
    report.WriteLine(LoadString(IDS_OPTIONAL_POINTS), 0);
    for (int n = 1; n <= 3; ++n)
        report.WriteLabelColonValue(LoadString(IDS_OPTIONAL_POINT_N).replace(QLatin1String("%d"), QString::number(n)),
                                    s.optional[size_t(n - 1)], 1);
    report.WriteBanner(LoadString(IDS_OUTPUT_END), 70);
}

} // namespace ventrix
