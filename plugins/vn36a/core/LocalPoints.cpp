#include "LocalPoints.h"

#include "CHmrContext.h"

#include <optional>
#include <span>

namespace vn36a {

namespace {

namespace vn = models::vn36a;

constexpr int kAIFlag = 0, kAOFlag = 8, kDIFlag = 10, kDOFlag = 14;
constexpr int kFirstFlexibleType = 1, kLastFlexibleType = 4;

bool Is(const QString& text, const char* fixed)
{
    return text == QLatin1String(fixed);
}

// A digital input that is neither unconfigured nor a counter or pulse meter.
bool IsPlainDigitalInput(const QString& kindText)
{
    return !IsUnconfigured(kindText) && !Is(kindText, "Counter_Fast") && !Is(kindText, "Counter_Slow")
           && !Is(kindText, "PulseMeter_Fast") && !Is(kindText, "PulseMeter_Slow");
}

bool IsAnalogValueInput(const QString& kindText)
{
    return !IsUnconfigured(kindText) && !Is(kindText, "Digital_Active_Open") && !Is(kindText, "Digital_Active_Short");
}

bool IsFlexible(const LoopSummary& loop)
{
    return loop.loopType >= kFirstFlexibleType && loop.loopType <= kLastFlexibleType;
}

template <std::size_t N> int FindName(const std::array<QString, N>& names, const QString& text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text)
            return int(i);
    }
    return -1;
}

template <std::size_t N> int FindOutput(const std::array<QString, N>& names, const QString& text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] + kOutputSuffix == text)
            return int(i);
    }
    return -1;
}

struct LoopStage {
    int loop = -1, stage = -1;
};

// Loop names in loop order, any suffix of a stage whatever the loop's type.
std::optional<LoopStage> FindLoopOutput(const CHmrContext& context, const QString& text)
{
    const auto& names = context.m_names.m_strFlexLoopName;
    for (int loop = 0; loop < vn::kControlLoops; ++loop) {
        const QString& name = names[std::size_t(loop)];
        if (!text.startsWith(name))
            continue;
        if (const int stage = StageOfSuffix(text.mid(name.size())); stage >= 0)
            return LoopStage{loop, stage};
    }
    return std::nullopt;
}

std::optional<std::uint16_t> CodeOfKind(const CHmrContext& context, int pointKind, const QString& text)
{
    const PointTables& p = context.m_points;
    int n = -1;
    switch (pointKind) {
    case kind::AnalogInput:
    case kind::AnalogInputAsDigital:
        n = FindName(p.m_strAIName, text);
        break;
    case kind::OutdoorTemperature:
        n = text == kNetworkOdAirTemp ? 0 : -1;
        break;
    case kind::OutdoorHumidity:
        n = text == kNetworkOdHumidity ? 0 : -1;
        break;
    case kind::DigitalInput:
        n = FindName(p.m_strDIName, text);
        break;
    case kind::LoopOutput:
        if (const std::optional<LoopStage> output = FindLoopOutput(context, text))
            n = output->loop * kLoopStages + output->stage;
        break;
    case kind::StartStopOutput:
        n = FindOutput(context.m_names.m_strSSLoopName, text);
        break;
    case kind::LogicOutput:
        n = FindOutput(p.m_strLogicName, text);
        break;
    case kind::AnalogOutput:
        n = FindName(p.m_strAOName, text);
        break;
    case kind::DigitalOutput:
        n = FindName(p.m_strDOName, text);
        break;
    default:
        break;
    }
    if (n < 0)
        return std::nullopt;
    return PointCode(pointKind, n);
}

template <std::size_t N> QString NameAt(const std::array<QString, N>& names, int n)
{
    return n >= 0 && n < int(N) ? names[std::size_t(n)] : QString();
}

bool IsOwner(const LocalPointOwner& owner, int ownerKind, int index)
{
    return owner.kind == ownerKind && owner.index == index;
}

// The groups of the lists, each in table order.
class ListBuilder {
public:
    ListBuilder(const CHmrContext& context, const LocalPointOwner& owner)
        : c(context), p(context.m_points), owner(owner)
    {
    }

    void AnalogInputs()
    {
        const bool skipSlow = owner.kind == LocalPointOwner::ControlLoop && owner.mainSensor && owner.index < vn::kControlLoops
                              && (p.m_LoopSummary[owner.index].loopType == 1 || p.m_LoopSummary[owner.index].loopType == 2);
        for (std::size_t i = 0; i < p.m_strAIName.size(); ++i) {
            if (IsAnalogValueInput(p.m_strAIKind[i]) && !(skipSlow && p.m_nAISpeed[i] == 1))
                Add(p.m_strAIName[i]);
        }
    }
    void UniversalInputs()
    {
        for (std::size_t i = 0; i < p.m_strAIName.size(); ++i) {
            if (!IsUnconfigured(p.m_strAIKind[i]))
                Add(p.m_strAIName[i]);
        }
    }
    void DigitalInputs()
    {
        for (std::size_t i = 0; i < p.m_strDIName.size(); ++i) {
            if (IsPlainDigitalInput(p.m_strDIKind[i]))
                Add(p.m_strDIName[i]);
        }
    }
    void AnalogOutputs(bool digital)
    {
        for (std::size_t i = 0; i < p.m_strAOName.size(); ++i) {
            const QString& k = p.m_strAOKind[i];
            const bool offered = digital ? Is(k, "Digital") : !IsUnconfigured(k) && !Is(k, "Digital");
            if (offered && !InUse(kAOFlag + int(i)))
                Add(p.m_strAOName[i]);
        }
    }
    void DigitalOutputs(bool modulating)
    {
        for (std::size_t i = 0; i < p.m_strDOName.size(); ++i) {
            const QString& k = p.m_strDOKind[i];
            const bool offered = modulating ? Is(k, "Pulse_Width_Modulated") || Is(k, "Float1 Open") || Is(k, "Float2 Open")
                                            : !IsUnconfigured(k) && !Is(k, "Pulse_Width_Modulated")
                                                  && !k.startsWith(QLatin1String("Float"));
            if (offered && !InUse(kDOFlag + int(i)))
                Add(p.m_strDOName[i]);
        }
    }
    void LoopStages()
    {
        for (int loop = 0; loop < vn::kControlLoops; ++loop) {
            const LoopSummary& s = p.m_LoopSummary[std::size_t(loop)];
            if (s.loopType == 0 || IsOwner(owner, LocalPointOwner::ControlLoop, loop))
                continue;
            for (int stage = 1; stage < kLoopStages; ++stage) {
                if (const char* suffix = StageSuffix(s.loopType, s.outputKind, stage))
                    Add(c.m_names.m_strFlexLoopName[std::size_t(loop)] + QLatin1String(suffix));
            }
        }
    }
    void ModulatingOutputs()
    {
        for (int loop = 0; loop < vn::kControlLoops; ++loop) {
            const LoopSummary& s = p.m_LoopSummary[std::size_t(loop)];
            if (IsFlexible(s) && s.outputKind == 0 && !IsOwner(owner, LocalPointOwner::ControlLoop, loop))
                Add(c.m_names.m_strFlexLoopName[std::size_t(loop)] + kModulatingSuffix);
        }
    }
    void StartStopOutputs()
    {
        for (int loop = 0; loop < vn::kStartStopLoops; ++loop) {
            if (!IsOwner(owner, LocalPointOwner::StartStopLoop, loop))
                Add(c.m_names.m_strSSLoopName[std::size_t(loop)] + kOutputSuffix);
        }
    }
    void LogicOutputs(const char* outputKind)
    {
        for (int n = 0; n < vn::kLogicFunctions; ++n) {
            if (Is(p.m_strLogicKind[std::size_t(n)], outputKind) && !IsOwner(owner, LocalPointOwner::LogicFunction, n))
                Add(p.m_strLogicName[std::size_t(n)] + kOutputSuffix);
        }
    }
    void Add(const QString& text)
    {
        if (!list.contains(text, Qt::CaseInsensitive))
            list << text;
    }

    QStringList list{kUnconfiguredPoint};

private:
    bool InUse(int flag) const { return c.m_LocalInputFlags[std::size_t(flag)] != 0; }

    const CHmrContext& c;
    const PointTables& p;
    const LocalPointOwner& owner;
};

enum class Family { Analog, Digital, Outputs, None };

Family FamilyOf(int listType)
{
    if (listType == list::AnalogInputs || IsAnalogSourceList(listType))
        return Family::Analog;
    if (listType == list::DigitalInputs || listType == list::OnOffSources)
        return Family::Digital;
    if (listType == list::AnalogOutputs || listType == list::OnOffOutputs || listType == list::ModulatingOutputs)
        return Family::Outputs;
    return Family::None;
}

std::uint8_t& Flag(CHmrContext& context, int flag)
{
    return context.m_LocalInputFlags[std::size_t(flag)];
}

} // namespace

QString LocalPointText(const CHmrContext& context, std::uint16_t code)
{
    const PointTables& p = context.m_points;
    const int n = PointNumber(code);
    switch (PointKind(code)) {
    case kind::None:
        return kUnconfiguredPoint;
    case kind::AnalogInput:
    case kind::AnalogInputAsDigital:
        return NameAt(p.m_strAIName, n);
    case kind::OutdoorTemperature:
        return kNetworkOdAirTemp;
    case kind::OutdoorHumidity:
        return kNetworkOdHumidity;
    case kind::DigitalInput:
        return NameAt(p.m_strDIName, n);
    case kind::LoopOutput: {
        const int loop = n / kLoopStages;
        if (loop >= vn::kControlLoops)
            return {};
        const LoopSummary& s = p.m_LoopSummary[std::size_t(loop)];
        const char* suffix = StageSuffix(s.loopType, s.outputKind, n % kLoopStages);
        return suffix ? context.m_names.m_strFlexLoopName[std::size_t(loop)] + QLatin1String(suffix) : kUnconfiguredPoint;
    }
    case kind::StartStopOutput:
        return n < vn::kStartStopLoops ? NameAt(context.m_names.m_strSSLoopName, n) + kOutputSuffix : QString();
    case kind::LogicOutput:
        return n < vn::kLogicFunctions ? NameAt(p.m_strLogicName, n) + kOutputSuffix : QString();
    case kind::AnalogOutput:
        return NameAt(p.m_strAOName, n);
    case kind::DigitalOutput:
        return NameAt(p.m_strDOName, n);
    default:
        return {};
    }
}

QStringList LocalPointList(const CHmrContext& context, int listType, const LocalPointOwner& owner)
{
    ListBuilder b(context, owner);
    switch (listType) {
    case list::AnalogInputs:
        b.AnalogInputs();
        break;
    case list::DigitalInputs:
        b.DigitalInputs();
        b.UniversalInputs();
        break;
    case list::AnalogOutputs:
        b.AnalogOutputs(false);
        break;
    case list::OnOffOutputs:
        b.DigitalOutputs(false);
        b.AnalogOutputs(true);
        break;
    case list::OnOffSources:
        b.DigitalInputs();
        b.UniversalInputs();
        b.LoopStages();
        b.StartStopOutputs();
        b.LogicOutputs("Digital");
        break;
    case list::ModulatingOutputs:
        b.AnalogOutputs(false);
        b.DigitalOutputs(true);
        break;
    case list::AnalogSources:
    case list::AnalogSourcesWithOdTemp:
    case list::AnalogSourcesWithOdHumidity:
    case list::AnalogSourcesWithBoth:
        b.AnalogInputs();
        b.LogicOutputs("Analog");
        b.ModulatingOutputs();
        if (listType == list::AnalogSourcesWithOdTemp || listType == list::AnalogSourcesWithBoth)
            b.Add(kNetworkOdAirTemp);
        if (listType == list::AnalogSourcesWithOdHumidity || listType == list::AnalogSourcesWithBoth)
            b.Add(kNetworkOdHumidity);
        break;
    default:
        break;
    }
    return b.list;
}

std::uint16_t LocalPointCode(const CHmrContext& context, int listType, const QString& text)
{
    if (text.isEmpty() || text.compare(kUnconfiguredPoint, Qt::CaseInsensitive) == 0)
        return kNoPoint;
    for (const int pointKind : MatchedKinds(listType)) {
        if (const std::optional<std::uint16_t> code = CodeOfKind(context, pointKind, text))
            return *code;
    }
    return kNoPoint;
}

int LocalPointUnit(const CHmrContext& context, int listType, const QString& text)
{
    constexpr int kNoUnit = 95, kOutdoorTemperatureUnit = 62, kPercent = 98;
    const PointTables& p = context.m_points;
    if (text.compare(kUnconfiguredPoint, Qt::CaseInsensitive) == 0)
        return kNoUnit;
    if (listType == list::AnalogInputs) {
        const int n = FindName(p.m_strAIName, text);
        return n >= 0 ? p.m_byAIUnit[std::size_t(n)] : kNoUnit;
    }
    if (!IsAnalogSourceList(listType))
        return kNoUnit;
    if (text == kNetworkOdAirTemp)
        return kOutdoorTemperatureUnit;
    if (text == kNetworkOdHumidity)
        return kPercent;
    if (const int n = FindName(p.m_strAIName, text); n >= 0)
        return p.m_byAIUnit[std::size_t(n)];
    if (const int n = FindOutput(p.m_strLogicName, text); n >= 0)
        return p.m_byAttrUnit[std::size_t(LogicFunctionEntry(n + 1))];
    for (const QString& loop : context.m_names.m_strFlexLoopName) {
        if (text == loop + kModulatingSuffix)
            return kPercent;
    }
    return kNoUnit;
}

bool IsLocalPointAvailable(CHmrContext& context, int listType, const QString& text)
{
    const PointTables& p = context.m_points;
    const std::optional<LoopStage> loop = FindLoopOutput(context, text);
    const auto onOff = [&] {
        const LoopSummary& s = p.m_LoopSummary[std::size_t(loop->loop)];
        return IsOnOffLoopOutput(s.loopType, s.outputKind, loop->stage);
    };
    switch (FamilyOf(listType)) {
    case Family::Analog:
        if (const int n = FindName(p.m_strAIName, text); n >= 0)
            return !IsUnconfigured(p.m_strAIKind[std::size_t(n)]);
        if (const int n = FindOutput(p.m_strLogicName, text); n >= 0)
            return Is(p.m_strLogicKind[std::size_t(n)], "Analog");
        if (loop)
            return !onOff();
        return true;
    case Family::Digital:
        if (const int n = FindName(p.m_strDIName, text); n >= 0)
            return !IsUnconfigured(p.m_strDIKind[std::size_t(n)]);
        if (const int n = FindName(p.m_strAIName, text); n >= 0)
            return !IsUnconfigured(p.m_strAIKind[std::size_t(n)]);
        if (const int n = FindOutput(p.m_strLogicName, text); n >= 0)
            return Is(p.m_strLogicKind[std::size_t(n)], "Digital");
        if (FindOutput(context.m_names.m_strSSLoopName, text) >= 0)
            return true;
        if (loop)
            return onOff();
        return true;
    case Family::Outputs: {
        const auto configured = [&](const QString& kindText, int flag) {
            if (!IsUnconfigured(kindText))
                return true;
            Flag(context, flag) = 0;
            return false;
        };
        if (const int n = FindName(p.m_strDOName, text); n >= 0)
            return configured(p.m_strDOKind[std::size_t(n)], kDOFlag + n);
        if (const int n = FindName(p.m_strAOName, text); n >= 0)
            return configured(p.m_strAOKind[std::size_t(n)], kAOFlag + n);
        return true;
    }
    case Family::None:
        break;
    }
    return true;
}

void MoveInUseFlags(CHmrContext& context, int listType, const QString& from, const QString& to)
{
    const PointTables& p = context.m_points;
    const auto move = [&](const auto& names, int firstFlag) {
        if (const int n = FindName(names, from); n >= 0)
            Flag(context, firstFlag + n) = 0;
        if (const int n = FindName(names, to); n >= 0)
            Flag(context, firstFlag + n) = 1;
    };
    switch (listType) {
    case list::AnalogInputs:
    case list::AnalogSources:
        move(p.m_strAIName, kAIFlag);
        break;
    case list::AnalogOutputs:
        move(p.m_strAOName, kAOFlag);
        break;
    case list::DigitalInputs:
    case list::OnOffSources:
        move(p.m_strDIName, kDIFlag);
        break;
    case list::OnOffOutputs:
    case list::ModulatingOutputs:
        move(p.m_strDOName, kDOFlag);
        move(p.m_strAOName, kAOFlag);
        break;
    default:
        break;
    }
}

bool MoveAlarmSilencer(CHmrContext& context, const QString& text, const std::function<bool(const QString&)>& askYesNo)
{
    PointTables& p = context.m_points;
    int previous = -1;
    for (std::size_t i = 0; i < p.m_nDIType.size(); ++i) {
        if (p.m_nDIType[i] == kAlarmSilencer) {
            p.m_nDIType[i] = 0;
            previous = int(i);
        }
    }
    for (std::size_t i = 0; i < p.m_strDIName.size(); ++i) {
        if (p.m_strDIName[i].compare(text, Qt::CaseInsensitive) != 0)
            continue;
        if (p.m_nDIType[i] == kOccupancySensor && !(askYesNo && askYesNo(kOccupancySilencerQuestion))) {
            if (previous >= 0)
                p.m_nDIType[std::size_t(previous)] = kAlarmSilencer;
            return false;
        }
        p.m_nDIType[i] = kAlarmSilencer;
        break;
    }
    return true;
}

} // namespace vn36a
