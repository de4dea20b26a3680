/*
 * Translates between the stored code of an own point, the name shown for it and the lists in which
 * it can be chosen. LocalPointList builds a list, LocalPointCode turns the chosen text back into a
 * code, and LocalPointText does the reverse for display. All of them work on the names and kinds
 * currently held in the context, so renaming a point or changing its kind changes their answers at
 * once. Two further functions keep the in-use flags and the alarm silencer's input type in step
 * with a changed choice.
 */
#include "LocalPoints.h"

#include "CHmrContext.h"
#include "PointGroups.h"

#include <optional>
#include <span>

namespace vn36a {

namespace {

namespace vn = models::vn36a;
using namespace pointgroups;

enum class Family { Analog, Digital, Outputs, None };

// Groups the list types by the rule that decides availability. A list type not named here falls to
// None, for which every text counts as available.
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
    // The number packs loop and stage together: the quotient by kLoopStages is the loop, the
    // remainder the stage. The loop is checked before it indexes the summaries. A stage that the
    // loop's present type and output kind do not provide has no suffix and reads as unconfigured,
    // although the code is still stored.
    case kind::LoopOutput: {
        const int loop = n / kLoopStages;
        if (loop >= vn::kControlLoops)
            return {};
        const LoopSummary& s = p.m_LoopSummary[std::size_t(loop)];
        const char* suffix = StageSuffix(s.loopType, s.outputKind, n % kLoopStages);
        return suffix ? context.m_names.ShownLoopNames()[std::size_t(loop)] + QLatin1String(suffix) : kUnconfiguredPoint;
    }
    case kind::StartStopOutput:
        return n < vn::kStartStopLoops ? NameAt(context.m_names.ShownStartStopLoopNames(), n) + kOutputSuffix : QString();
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
    // The kinds are tried in the order MatchedKinds gives, and the first match wins, so that order
    // decides between points of different kinds with the same name. An unmatched text gives
    // kNoPoint, just as "unconfigured" does; the caller cannot tell the two apart.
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
    // FindOutput counts functions from 0 and LogicFunctionEntry from 1, hence the + 1: the third
    // function is found as 2 and looked up as 3.
    if (const int n = FindOutput(p.m_strLogicName, text); n >= 0)
        return p.m_byAttrUnit[std::size_t(LogicFunctionEntry(n + 1))];
    for (const QString& loop : context.m_names.ShownLoopNames()) {
        if (text == loop + kModulatingSuffix)
            return kPercent;
    }
    return kNoUnit;
}

// Only a point that is found can be refused, because its kind is unconfigured or does not suit the
// list. A text that matches no point counts as available. For the output lists this is more than a
// query: it can also clear an in-use flag, which is why the context is not const.
bool IsLocalPointAvailable(CHmrContext& context, int listType, const QString& text)
{
    const PointTables& p = context.m_points;
    const std::optional<LoopStage> loop = FindLoopOutput(context, text);
    // Dereferences loop, so it may be called only after loop has been tested.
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
        if (FindOutput(context.m_names.ShownStartStopLoopNames(), text) >= 0)
            return true;
        if (loop)
            return onOff();
        return true;
    case Family::Outputs: {
        const auto configured = [&](const QString& kindText, int flag) {
            if (!IsUnconfigured(kindText))
                return true;
            // An output that has become unconfigured cannot be in use any more, so its flag is
            // released along with the refusal.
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
    // The old name's flag is cleared before the new one's is set, so a move from a point to itself
    // leaves it marked as in use. A name that is not in the list, such as the text for no point,
    // changes nothing on its side.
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

// Takes the mark off its present input first and then looks for the new one. A text that matches
// no input therefore just removes the silencer and still returns true, and choosing the present
// silencer again sets the same mark back.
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
        // An input used as an occupancy sensor is taken over only after a yes; a missing askYesNo
        // counts as no. On refusal the earlier silencer gets its mark back: if input 1 was the
        // silencer and input 3 is the sensor, both keep their types and the caller gets false.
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
