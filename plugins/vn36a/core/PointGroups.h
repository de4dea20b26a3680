/*
 * Maps a point's shown text to its 16-bit code and gathers the texts that a use may offer.
 * CodeOfKind picks the names that belong to a kind, finds the text among them and packs its index
 * with the kind. ListBuilder walks the same tables and appends the names that suit a use and its
 * owner to one list. Both append the same suffix to start-stop loop and logic function names, so
 * the texts agree. The context's tables must be filled beforehand; nothing here changes them.
 */
#pragma once
// The groups of points the local and log point lists are made of, each in table order, and the
// look-ups of a text among the controller's own points. Inside the core only.
#include "CHmrContext.h"
#include "LocalPoints.h"
#include "PointTexts.h"

#include <optional>

namespace vn36a::pointgroups {

namespace vn = models::vn36a;

// Start of each kind's flags in m_LocalInputFlags, to which the point's index from 0 is added: the
// third digital output has flag 14 + 2 = 16.
inline constexpr int kAIFlag = 0, kAOFlag = 8, kDIFlag = 10, kDOFlag = 14;
inline constexpr int kFirstFlexibleType = 1, kLastFlexibleType = 4;

// Letter case counts here, whereas IsUnconfigured ignores it, so the fixed kind texts must be
// spelled exactly as the tables hold them.
inline bool Is(const QString& text, const char* fixed)
{
    return text == QLatin1String(fixed);
}

// A digital input that is neither unconfigured nor a counter or pulse meter.
inline bool IsPlainDigitalInput(const QString& kindText)
{
    return !IsUnconfigured(kindText) && !Is(kindText, "Counter_Fast") && !Is(kindText, "Counter_Slow")
           && !Is(kindText, "PulseMeter_Fast") && !Is(kindText, "PulseMeter_Slow");
}

inline bool IsAnalogValueInput(const QString& kindText)
{
    return !IsUnconfigured(kindText) && !Is(kindText, "Digital_Active_Open") && !Is(kindText, "Digital_Active_Short");
}

inline bool IsFlexible(const LoopSummary& loop)
{
    return loop.loopType >= kFirstFlexibleType && loop.loopType <= kLastFlexibleType;
}

// Gives the first match, so of two points with the same name only the lower index is found; an
// empty text matches the first empty name.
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
inline std::optional<LoopStage> FindLoopOutput(const CHmrContext& context, const QString& text)
{
    const auto& names = context.m_names.ShownLoopNames();
    for (int loop = 0; loop < vn::kControlLoops; ++loop) {
        const QString& name = names[std::size_t(loop)];
        // A matching start does not settle it: the text of a stage of "Zone 2" also starts with
        // "Zone", but what is left then begins with " 2", and unless that is a stage suffix the
        // search goes on.
        if (!text.startsWith(name))
            continue;
        if (const int stage = StageOfSuffix(text.mid(name.size())); stage >= 0)
            return LoopStage{loop, stage};
    }
    return std::nullopt;
}

// No code for a text the kind's names lack, nor for a kind without a case below, such as
// RioDigitalOutput. Loop index 2 with stage 3 gives 2 x 6 + 3 = 15, hence 0x0F09.
inline std::optional<std::uint16_t> CodeOfKind(const CHmrContext& context, int pointKind, const QString& text)
{
    const PointTables& p = context.m_points;
    int n = -1;
    switch (pointKind) {
    case kind::AnalogInput:
    case kind::AnalogInputAsDigital:
        // Both kinds share the input names, so only the caller's kind tells them apart: index 2
        // becomes 0x0201 or 0x0202.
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
        n = FindOutput(context.m_names.ShownStartStopLoopNames(), text);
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

inline bool IsOwner(const LocalPointOwner& owner, int ownerKind, int index)
{
    return owner.kind == ownerKind && owner.index == index;
}

// The groups of the lists, each in table order.
class ListBuilder {
public:
    // Context and owner are kept by reference, so both must outlive the builder.
    ListBuilder(const CHmrContext& context, const LocalPointOwner& owner)
        : c(context), p(context.m_points), owner(owner)
    {
    }

    void AnalogInputs()
    {
        // The main sensor of a control loop of type 1 or 2 is not offered slow inputs (speed 1).
        // The owner's kind and upper bound are tested before its index reaches m_LoopSummary.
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
            // Of the floating kinds only the two "Open" ones are offered, and only as modulating
            // outputs; any other kind starting with "Float" appears in neither list.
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
            // Stage 0 is left out here. A stage for which StageSuffix gives null adds no entry.
            for (int stage = 1; stage < kLoopStages; ++stage) {
                if (const char* suffix = StageSuffix(s.loopType, s.outputKind, stage))
                    Add(c.m_names.ShownLoopNames()[std::size_t(loop)] + QLatin1String(suffix));
            }
        }
    }
    void ModulatingOutputs()
    {
        for (int loop = 0; loop < vn::kControlLoops; ++loop) {
            const LoopSummary& s = p.m_LoopSummary[std::size_t(loop)];
            // The output kind alone is not enough: ReadControlLoopSummary also gives kHeatCoolLoop
            // output kind 0, and only the type test keeps that loop out.
            if (IsFlexible(s) && s.outputKind == 0 && !IsOwner(owner, LocalPointOwner::ControlLoop, loop))
                Add(c.m_names.ShownLoopNames()[std::size_t(loop)] + kModulatingSuffix);
        }
    }
    void StartStopOutputs()
    {
        for (int loop = 0; loop < vn::kStartStopLoops; ++loop) {
            if (!IsOwner(owner, LocalPointOwner::StartStopLoop, loop))
                Add(c.m_names.ShownStartStopLoopNames()[std::size_t(loop)] + kOutputSuffix);
        }
    }
    void LogicOutputs(const char* outputKind)
    {
        for (int n = 0; n < vn::kLogicFunctions; ++n) {
            if (Is(p.m_strLogicKind[std::size_t(n)], outputKind) && !IsOwner(owner, LocalPointOwner::LogicFunction, n))
                Add(p.m_strLogicName[std::size_t(n)] + kOutputSuffix);
        }
    }
    // Names that differ only in letter case give one entry, the first added; a point named like
    // the unconfigured entry is not added either.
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

} // namespace vn36a::pointgroups
