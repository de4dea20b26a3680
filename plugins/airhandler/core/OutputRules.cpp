#include "OutputRules.h"

#include "AhStrings.h"
#include "CReportWriter.h"
#include "EnumLists.h"
#include "SharedConfigStore.h"

#include <algorithm>
#include <cmath>

namespace airhandler {

namespace {

const QString kUnused = QStringLiteral("Unused Out");

QString PulsePairText()
{
    return QStringLiteral("Please ensure that both 'Free1PulseOn' and 'Free1PulseOff' are selected.");
}

QString Stage(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

// n when the text is the stage n of the stem, else 0.
int StageOf(const QString& text, const char* stem)
{
    for (int n = 1; n <= 4; ++n)
        if (text == Stage(stem, n))
            return n;
    return 0;
}

bool IsOneOf(const QString& text, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return text == QLatin1String(name); });
}

bool IsEnhancedOrC(const QString& model)
{
    return model == LoadString(IDS_P2630B_ENHANCED) || model == LoadString(IDS_P2630C);
}

bool Holds(const std::array<QString, 8>& terminals, const QString& text)
{
    return std::find(terminals.begin(), terminals.end(), text) != terminals.end();
}

void Add(OutputList& list, const QString& text)
{
    list.entries << text;
    if (IsAnalogOutputName(text))
        ++list.analog;
    else
        ++list.digital;
}

// The modulating output of a choice: one entry, or the open and close pair of a floating motor.
void AddModulating(OutputList& list, const QString& choice, const char* floating, const char* open,
                   const char* close)
{
    if (choice == QLatin1String(floating)) {
        Add(list, QLatin1String(open));
        Add(list, QLatin1String(close));
    } else if (choice.endsWith(QLatin1String("Pwm")) || choice.endsWith(QLatin1String("PwmRev")) ||
               choice.endsWith(QLatin1String("AO")) || choice.endsWith(QLatin1String("AORev"))) {
        Add(list, choice);
    }
}

bool IsFreeTerminal(const QString& text)
{
    return text.isEmpty() || text == kUnused;
}

// Kp of a loop of n stages in the display unit, and its Ki.
void StageGains(int n, bool metric, float& kp, std::uint16_t& ki)
{
    static constexpr std::uint16_t kKi[] = {3420, 2050, 1460, 1140};
    static constexpr float kKpInchPound[] = {3.0f, 5.0f, 7.0f, 9.0f};
    static constexpr float kKpMetric[] = {1.7f, 2.8f, 3.9f, 5.0f};
    ki = kKi[n - 1];
    kp = metric ? kKpMetric[n - 1] : kKpInchPound[n - 1];
}

bool IsPwm(const QString& choice)
{
    return IsOneOf(choice, {"HeatPwm", "HeatPwmRev", "CoolPwm", "CoolPwmRev", "EconPwm", "EconPwmRev"});
}

} // namespace

StageNumbers CountStages(const COutputChoices& choices)
{
    StageNumbers s;
    if (choices.HeatPump()) {
        s.first = StageOf(choices.cooling, "Heat");
        s.second = StageOf(choices.heating, "HeatCool");
        s.result = s.second;
    } else {
        s.first = StageOf(choices.heating, "Heat");
        s.second = StageOf(choices.cooling, "Cool");
        s.result = std::min(s.first, s.second);
    }
    return s;
}

OutputList AssignOutputs(CAhContext& context, const COutputChoices& choices, bool place)
{
    SharedConfig& shared = context.Shared;
    const StageNumbers stages = CountStages(choices);
    OutputList list;
    Add(list, QStringLiteral("Fan"));
    if (choices.changeover == QLatin1String("Yes")) {
        Add(list, QStringLiteral("ChangeOvrRly"));
        if (choices.HeatPump()) {
            for (int n = 1; n <= stages.second; ++n)
                Add(list, Stage("HeatCool", n));
            for (int n = 1; n <= stages.first; ++n)
                Add(list, Stage("Heat", n));
        } else {
            const int m = std::min(stages.first, stages.second);
            for (int n = 1; n <= m; ++n)
                Add(list, Stage("HeatCool", n));
            for (int n = m + 1; n <= stages.first; ++n)
                Add(list, Stage("Heat", n));
            for (int n = m + 1; n <= stages.second; ++n)
                Add(list, Stage("Cool", n));
        }
    } else {
        for (int n = 1; n <= stages.first; ++n)
            Add(list, Stage("Heat", n));
        for (int n = 1; n <= stages.second; ++n)
            Add(list, Stage("Cool", n));
    }
    AddModulating(list, choices.heating, "HeatingFloating", "HeatOpen", "HeatClose");
    AddModulating(list, choices.cooling, "CoolingFloating", "CoolOpen", "CoolClose");
    AddModulating(list, choices.economizer, "EconFloating", "EconOpen", "EconClose");
    for (const QString& point : choices.optional)
        if (point != kUnused && !point.isEmpty())
            Add(list, point);

    if (place) {
        QStringList placed = list.entries.mid(0, 8);
        // Trimming from the eighth entry back until both kinds fit.
        for (int i = int(placed.size()) - 1; i >= 0; --i) {
            if (list.analog <= shared.AnalogOutCount && list.digital <= shared.DigitalOutCount)
                break;
            const bool analog = IsAnalogOutputName(placed[i]);
            if (analog && list.analog > shared.AnalogOutCount) {
                placed[i] = kUnused;
                --list.analog;
            } else if (!analog && placed[i] != kUnused && list.digital > shared.DigitalOutCount) {
                placed[i] = kUnused;
                --list.digital;
            }
        }
        std::array<QString, 8>& terminals = shared.DigitalOutText;
        for (int t = 1; t < 8; ++t)
            for (int lower = 0; lower < t; ++lower)
                if (terminals[size_t(t)] == terminals[size_t(lower)])
                    terminals[size_t(t)] = kUnused;
        const bool analogModel = shared.AnalogOutCount > 0;
        const bool modelA = shared.ModelTypeText == LoadString(IDS_P2630A);
        for (int t = 0; t < 8; ++t) {
            QString& text = terminals[size_t(t)];
            const bool analog = IsAnalogOutputName(text);
            const bool suits = analogModel ? (analog == (t >= 5)) : !(modelA && t >= 6);
            if (!placed.contains(text) || !suits)
                text = kUnused;
        }
        const int count = shared.DigitalOutCount + shared.AnalogOutCount;
        for (const QString& entry : placed) {
            if (entry == kUnused || Holds(terminals, entry))
                continue;
            const bool analog = IsAnalogOutputName(entry);
            for (int t = analog ? 5 : 0; t < count; ++t) {
                if (IsFreeTerminal(terminals[size_t(t)])) {
                    terminals[size_t(t)] = entry;
                    break;
                }
            }
        }
    }
    if (choices.economizer == QLatin1String("EconPackaged"))
        for (QString& text : shared.DigitalOutText)
            if (text == QLatin1String("Cool1"))
                text = QStringLiteral("EconPackaged");
    shared.RequiredDigitalOuts = list.digital;
    shared.RequiredAnalogOuts = list.analog;
    return list;
}

int CheckPins(const SharedConfig& shared)
{
    const bool digitalShort = shared.DigitalOutCount < shared.RequiredDigitalOuts;
    const bool analogShort = shared.AnalogOutCount < shared.RequiredAnalogOuts;
    if (!digitalShort && !analogShort)
        return 0;
    if (shared.ModelTypeText == LoadString(IDS_P2630C))
        return digitalShort ? IDS_NO_DIGITAL_PINS : IDS_NO_ANALOG_PINS;
    return IDS_NO_PINS;
}

int FindOutput(const QString& text, const SharedConfig& shared)
{
    const int count = std::min(8, shared.DigitalOutCount + shared.AnalogOutCount);
    for (int t = 0; t < count; ++t)
        if (shared.DigitalOutText[size_t(t)] == text)
            return t + 1;
    return 0;
}

void DeriveChoicesFromOutputs(std::array<QString, 8>& terminals, COutputChoices& choices)
{
    choices.heating = choices.cooling = kUnused;
    choices.economizer = QStringLiteral("EconNone");
    choices.optional.fill(kUnused);
    for (QString& text : terminals)
        if (text == QLatin1String("EconPackaged")) {
            text = QStringLiteral("Cool1");
            choices.economizer = QStringLiteral("EconPackaged");
        }
    const auto on = [&](const QString& text) { return Holds(terminals, text); };
    // The relay is stored only as its terminal: reopening keeps it.
    if (on(QStringLiteral("ChangeOvrRly")))
        choices.changeover = QStringLiteral("Yes");
    for (int k = 1; k <= 4; ++k) {
        if (on(Stage("HeatCool", k))) {
            if (choices.HeatPump()) {
                choices.heating = Stage("HeatCool", k);
            } else {
                choices.heating = Stage("Heat", k);
                choices.cooling = Stage("Cool", k);
            }
        }
        if (on(Stage("Heat", k)))
            (choices.HeatPump() ? choices.cooling : choices.heating) = Stage("Heat", k);
        if (on(Stage("Cool", k)))
            choices.cooling = Stage("Cool", k);
    }
    for (const char* name : {"HeatPwm", "HeatPwmRev", "HeatAO", "HeatAORev"})
        if (on(QLatin1String(name)))
            choices.heating = QLatin1String(name);
    for (const char* name : {"CoolPwm", "CoolPwmRev", "CoolAO", "CoolAORev"})
        if (on(QLatin1String(name)))
            choices.cooling = QLatin1String(name);
    if (on(QStringLiteral("HeatOpen")))
        choices.heating = QStringLiteral("HeatingFloating");
    if (on(QStringLiteral("CoolOpen")))
        choices.cooling = QStringLiteral("CoolingFloating");
    for (const char* name : {"EconPwm", "EconPwmRev", "EconAO", "EconAORev"})
        if (on(QLatin1String(name)))
            choices.economizer = QLatin1String(name);
    if (on(QStringLiteral("EconOpen")))
        choices.economizer = QStringLiteral("EconFloating");
    size_t next = 0;
    for (const char* name : {"AuxEcon", "OccStatus", "Free1", "Free1Dehumidify", "Free2", "Free1PulseOn",
                             "Free1PulseOff", "Free1Rev", "Free2Rev", "Free1AO", "Free2AO", "Free1AORev",
                             "Free2AORev"})
        if (next < 3 && on(QLatin1String(name)))
            choices.optional[next++] = QLatin1String(name);
}

void UpdatePidDefaults(CAhContext& context, const COutputChoices& choices)
{
    StageNumbers stages = CountStages(choices);
    if (choices.HeatPump() && stages.second >= stages.first)
        stages.first = stages.second;
    SharedConfig& s = context.Shared;
    if (choices.heating != choices.previousHeating && stages.first >= 1 && stages.first <= 4) {
        s.KdHeatGain = 0;
        StageGains(stages.first, context.Metric(), s.KpHeatGain, s.KiHeatGain);
    }
    if (choices.cooling != choices.previousCooling && stages.second >= 1 && stages.second <= 4) {
        s.KdCoolGain = 0;
        StageGains(stages.second, context.Metric(), s.KpCoolGain, s.KiCoolGain);
    }
}

ChoiceLists ChoicesFor(const COutputChoices& choices)
{
    const QString& model = choices.model;
    const bool b = model != LoadString(IDS_P2630A);
    const bool enhanced = IsEnhancedOrC(model);
    const bool c = model == LoadString(IDS_P2630C);
    ChoiceLists lists;
    const QStringList heatStages{"Heat1", "Heat2", "Heat3", "Heat4"};
    if (choices.HeatPump()) {
        lists.heating = QStringList{"HeatCool1", "HeatCool2", "HeatCool3", "HeatCool4"};
        lists.cooling = QStringList{kUnused} + heatStages;
    } else {
        lists.heating = QStringList{kUnused} + heatStages;
        lists.cooling = QStringList{kUnused, "Cool1", "Cool2", "Cool3", "Cool4"};
        if (b) {
            lists.heating << "HeatPwm";
            lists.cooling << "CoolPwm";
            if (enhanced) {
                lists.heating << "HeatPwmRev";
                lists.cooling << "CoolPwmRev";
            }
            lists.heating << "HeatingFloating";
            lists.cooling << "CoolingFloating";
            if (c) {
                lists.heating << "HeatAO" << "HeatAORev";
                lists.cooling << "CoolAO" << "CoolAORev";
            }
        }
    }
    lists.economizer = QStringList{"EconNone"};
    if (b)
        lists.economizer << "EconPwm";
    if (enhanced)
        lists.economizer << "EconPwmRev";
    lists.economizer << "EconFloating";
    if (c)
        lists.economizer << "EconAO" << "EconAORev";
    if (enhanced && StageOf(choices.cooling, "Cool") > 0)
        lists.economizer.insert(1, QStringLiteral("EconPackaged"));
    if (enhanced)
        lists.optional = QStringList{kUnused, "AuxEcon", "OccStatus", "Free1", "Free1Dehumidify", "Free1Rev",
                                     "Free2", "Free2Rev", "Free1PulseOn", "Free1PulseOff"};
    else
        lists.optional = QStringList{kUnused, "AuxEcon", "OccStatus", "Free1", "Free2", "Free1PulseOn",
                                     "Free1PulseOff"};
    if (c)
        lists.optional << "Free1AO" << "Free1AORev" << "Free2AO" << "Free2AORev";
    return lists;
}

void FitToLists(COutputChoices& choices, const ChoiceLists& lists)
{
    if (!lists.heating.contains(choices.heating))
        choices.heating = choices.HeatPump() ? QStringLiteral("HeatCool2") : QStringLiteral("Heat2");
    if (!lists.cooling.contains(choices.cooling))
        choices.cooling = choices.HeatPump() ? QStringLiteral("Heat2") : QStringLiteral("Cool2");
    if (!lists.economizer.contains(choices.economizer))
        choices.economizer = QStringLiteral("EconNone");
    for (QString& point : choices.optional)
        if (!lists.optional.contains(point))
            point = kUnused;
}

void FitChoicesToModel(CAhContext& context, COutputChoices& choices)
{
    SharedConfig& s = context.Shared;
    s.SetModel(choices.model);
    const auto digitalShort = [&] { return s.RequiredDigitalOuts > s.DigitalOutCount; };
    const auto analogShort = [&] { return s.RequiredAnalogOuts > s.AnalogOutCount; };
    AssignOutputs(context, choices, false);
    for (int i = 2; i >= 0; --i) {
        QString& point = choices.optional[size_t(i)];
        if (point == kUnused)
            continue;
        const bool analog = IsAnalogOutputName(point);
        if ((digitalShort() && !analog) || (analogShort() && analog))
            point = kUnused;
        AssignOutputs(context, choices, false);
    }
    if ((digitalShort() && IsOneOf(choices.economizer, {"EconPwm", "EconPwmRev", "EconFloating"})) ||
        (analogShort() && IsOneOf(choices.economizer, {"EconAO", "EconAORev"})))
        choices.economizer = QStringLiteral("EconNone");
    AssignOutputs(context, choices, false);
    if (!digitalShort())
        return;
    const bool heatPump = choices.HeatPump();
    const int limit = s.DigitalOutCount - (heatPump ? 2 : 1);
    StageNumbers stages = CountStages(choices);
    const auto set = [&](QString& choice, const char* stem, int n) {
        choice = n > 0 ? Stage(stem, n) : kUnused;
    };
    for (int i = std::max(stages.first, stages.second); i > 0 && stages.first + stages.second > limit; --i) {
        // A heat pump keeps at least its first compressor stage: its list has no unused entry.
        if (stages.second == i && !(heatPump && i == 1)) {
            --stages.second;
            heatPump ? set(choices.heating, "HeatCool", stages.second) : set(choices.cooling, "Cool", stages.second);
        }
        if (stages.first + stages.second > limit && stages.first == i) {
            --stages.first;
            heatPump ? set(choices.cooling, "Heat", stages.first) : set(choices.heating, "Heat", stages.first);
        }
    }
    AssignOutputs(context, choices, false);
}

OptionalCheck ValidateOptionalPoint(const QString& text, const QString& other1, const QString& other2)
{
    OptionalCheck check;
    if (text == kUnused)
        return check;
    for (const QString& other : {other1, other2})
        if (text == other) {
            check = {false, QLatin1Char('\'') + text + QStringLiteral("' is Duplicate"), true};
            return check;
        }
    const auto pulse = [](const QString& t) { return IsOneOf(t, {"Free1PulseOn", "Free1PulseOff"}); };
    for (const QString& other : {other1, other2})
        if (text.left(5) == other.left(5) && text.left(8) == other.left(8) && !(pulse(text) && pulse(other))) {
            check = {false,
                     QLatin1Char('\'') + text + QStringLiteral("' and '") + other +
                         QStringLiteral("' can not be selected at same time"),
                     true};
            return check;
        }
    if (pulse(text) && !pulse(other1) && !pulse(other2))
        check.message = PulsePairText();
    return check;
}

QString UnpairedPulseMessage(const COutputChoices& choices)
{
    const auto chosen = [&](const char* text) {
        return std::find(choices.optional.begin(), choices.optional.end(), QLatin1String(text)) != choices.optional.end();
    };
    return chosen("Free1PulseOn") != chosen("Free1PulseOff") ? PulsePairText() : QString();
}

OutputEnables UpdateMotorAndPwm(COutputChoices& choices)
{
    OutputEnables e;
    e.heatMotor = choices.heating == QLatin1String("HeatingFloating");
    e.coolMotor = choices.cooling == QLatin1String("CoolingFloating");
    e.econMotor = choices.economizer == QLatin1String("EconFloating");
    if (!e.heatMotor)
        choices.heatMotor = 90;
    if (!e.coolMotor)
        choices.coolMotor = 90;
    if (!e.econMotor)
        choices.econMotor = 90;
    e.pwm = IsPwm(choices.heating) || IsPwm(choices.cooling) || IsPwm(choices.economizer);
    if (!e.pwm) {
        choices.period = 25.6;
        choices.zeroScale = 0.1;
        choices.fullScale = 25.5;
    }
    if (choices.optional[0] == kUnused) {
        choices.optional[1] = kUnused;
        e.optional2 = false;
    }
    if (choices.optional[1] == kUnused) {
        choices.optional[2] = kUnused;
        e.optional3 = false;
    }
    return e;
}

namespace {
bool MotorInRange(int seconds)
{
    return seconds >= 20 && seconds <= 240;
}
} // namespace

bool TimesInRange(const COutputChoices& c)
{
    return MotorInRange(c.heatMotor) && MotorInRange(c.coolMotor) && MotorInRange(c.econMotor) &&
           0 <= c.zeroScale && c.zeroScale <= c.fullScale && c.fullScale <= c.period && c.period <= 128;
}

void PutTimesInRange(COutputChoices& c)
{
    for (int* motor : {&c.heatMotor, &c.coolMotor, &c.econMotor})
        if (!MotorInRange(*motor))
            *motor = 90;
    if (c.period < 0 || c.period > 128)
        c.period = 25.6;
    if (c.zeroScale < 0 || c.zeroScale > c.fullScale || c.zeroScale > c.period)
        c.zeroScale = 0.1;
    if (c.fullScale < c.zeroScale || c.fullScale > c.period)
        c.fullScale = c.period;
}

void RoundPwmValues(COutputChoices& c)
{
    c.period = Printed(c.period, 1);
    c.zeroScale = Printed(c.zeroScale, 1);
    c.fullScale = Printed(c.fullScale, 1);
}

void LoadOutputs(pluginkit::CImageSet& images, COutputChoices& choices)
{
    const pluginkit::CConfigImage& io = images.Image(nv::IoSelect);
    choices.equipment = io.Bits(QStringLiteral("HeatPump")) == 1 ? QStringLiteral("HeatPump")
                                                                   : QStringLiteral("Conventional");
    const pluginkit::CConfigImage& config = images.Image(nv::Config);
    choices.econMotor = config.Byte(QStringLiteral("EconMtrTime"));
    choices.heatMotor = config.Byte(QStringLiteral("HeatMtrTime"));
    choices.coolMotor = config.Byte(QStringLiteral("CoolMtrTime"));
    const pluginkit::CConfigImage& aux1 = images.Image(nv::Aux1SetPt);
    choices.period = aux1.Word(QStringLiteral("PwmPeriod")) * 0.0625;
    choices.zeroScale = aux1.Word(QStringLiteral("PwmZeroScale")) * 0.0625;
    choices.fullScale = aux1.Word(QStringLiteral("PwmFullScale")) * 0.0625;
}

void SaveOutputs(pluginkit::CImageSet& images, const COutputChoices& choices)
{
    images.Image(nv::IoSelect).SetBits(QStringLiteral("HeatPump"), choices.HeatPump() ? 1 : 0);
    pluginkit::CConfigImage& config = images.Image(nv::Config);
    config.SetByte(QStringLiteral("EconMtrTime"), std::uint8_t(choices.econMotor));
    config.SetByte(QStringLiteral("HeatMtrTime"), std::uint8_t(choices.heatMotor));
    config.SetByte(QStringLiteral("CoolMtrTime"), std::uint8_t(choices.coolMotor));
    pluginkit::CConfigImage& aux1 = images.Image(nv::Aux1SetPt);
    const auto sixteenths = [](double seconds) { return std::uint16_t(std::trunc(seconds * 16)); };
    aux1.SetWord(QStringLiteral("PwmPeriod"), sixteenths(choices.period));
    aux1.SetWord(QStringLiteral("PwmZeroScale"), sixteenths(choices.zeroScale));
    aux1.SetWord(QStringLiteral("PwmFullScale"), sixteenths(choices.fullScale));
}

void StartOutputs(CAhContext& context, pluginkit::CImageSet& images, COutputChoices& choices)
{
    LoadOutputs(images, choices);
    if (choices.HeatPump())
        choices.changeover = QStringLiteral("Yes");
    DeriveChoicesFromOutputs(context.Shared.DigitalOutText, choices);
    choices.model = context.Shared.ModelTypeText;
    FitToLists(choices, ChoicesFor(choices));
    UpdateMotorAndPwm(choices);
    RoundPwmValues(choices);
}

QString LeaveOutputsPage(CAhContext& context, const COutputChoices& choices)
{
    SharedConfig& s = context.Shared;
    s.SetModel(choices.model);
    UpdatePidDefaults(context, choices);
    AssignOutputs(context, choices, true);
    const bool modelA = choices.model == LoadString(IDS_P2630A);
    const bool modelB = choices.model == LoadString(IDS_P2630B);
    const QString unusedDi = LoadString(IDS_UNUSED_DI), unusedRai = LoadString(IDS_UNUSED_RAI),
                  unusedVai = LoadString(IDS_UNUSED_VAI);
    if (modelA) {
        s.DigitalInText[2] = s.DigitalInText[3] = unusedDi;
        s.ResistiveInText[1] = unusedRai;
        s.VoltageInText[0] = s.VoltageInText[1] = unusedVai;
    }
    if (modelA || modelB) {
        for (QString& input : s.DigitalInText)
            if (input == LoadString(IDS_COIL_FREEZE))
                input = unusedDi;
        for (QString& input : s.ResistiveInText)
            if (input == LoadString(IDS_OUTDOOR_20K))
                input = unusedRai;
    }
    if (modelB) {
        const auto s4431 = [](const QString& t) {
            return t == LoadString(IDS_RTN_HUM_S4431) || t == LoadString(IDS_OD_HUM_S4431);
        };
        if (s4431(s.VoltageInText[0]))
            s.VoltageInText[0] = s.VoltageInText[1] = unusedVai;
        if (s4431(s.VoltageInText[1]))
            s.VoltageInText[1] = unusedVai;
    }
    if (modelA && s.EconEnableText != LoadString(IDS_ECON_DIGITAL) && s.EconEnableText != QLatin1String("OutdoorTemp"))
        s.EconEnableText = LoadString(IDS_NO_LOCAL_ECON);
    if (s.EconEnableText != LoadString(IDS_NO_LOCAL_ECON)) {
        bool output = false;
        for (const char* name : {"EconOpen", "EconPwm", "AuxEcon", "EconAO", "EconPwmRev", "EconAORev", "EconPackaged"})
            output = output || Holds(s.DigitalOutText, QLatin1String(name));
        if (!output)
            return LoadString(IDS_MISSING_ECON_OUTPUT);
    }
    return {};
}

void WriteOutputsReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images)
{
    COutputChoices choices;
    LoadOutputs(images, choices);
    std::array<QString, 8> terminals = context.Shared.DigitalOutText;
    DeriveChoicesFromOutputs(terminals, choices);
    choices.model = context.Shared.ModelTypeText;
    writer.WriteTitle(LoadString(IDS_OUTPUTS_TITLE), 70);
    const auto seconds = [](int value) { return QString::asprintf("%d Sec", value); };
    writer.WriteResLabelColonValue(IDS_HARDWARE_TYPE, choices.model, 1);
    writer.WriteResLabelColonValue(IDS_EQUIPMENT_TYPE, choices.equipment, 1);
    writer.WriteResLabelColonValue(IDS_HEATING, choices.heating, 1);
    if (choices.heating == QLatin1String("HeatingFloating"))
        writer.WriteResLabelColonValue(IDS_MOTOR_SPEED, seconds(choices.heatMotor), 2);
    writer.WriteResLabelColonValue(IDS_COOLING, choices.cooling, 1);
    if (choices.cooling == QLatin1String("CoolingFloating"))
        writer.WriteResLabelColonValue(IDS_MOTOR_SPEED, seconds(choices.coolMotor), 2);
    writer.WriteResLabelColonValue(IDS_ECONOMIZER, choices.economizer, 1);
    if (choices.economizer == QLatin1String("EconFloating"))
        writer.WriteResLabelColonValue(IDS_MOTOR_SPEED, seconds(choices.econMotor), 2);
    for (int i = 0; i < 3; ++i)
        writer.WriteLabelColonValue(LoadString(IDS_OPTIONAL_POINT) + QString::number(i + 1),
                                    choices.optional[size_t(i)], 1);
    if (choices.heating == QLatin1String("HeatPwm") || choices.cooling == QLatin1String("CoolPwm") ||
        choices.economizer == QLatin1String("EconPwm")) {
        const auto tenths = [](double value) { return QString::asprintf("%.1f Sec", value); };
        writer.WriteResLabelColonValue(IDS_PWM_PERIOD, tenths(choices.period), 1);
        writer.WriteResLabelColonValue(IDS_PWM_ZERO_SCALE, tenths(choices.zeroScale), 1);
        writer.WriteResLabelColonValue(IDS_PWM_FULL_SCALE, tenths(choices.fullScale), 1);
    }
    writer.WriteBanner(LoadString(IDS_OUTPUTS_END), 70);
}

} // namespace airhandler
