#include "CommState.h"

#include "Clock.h"

namespace comm {

ConnectionState& connectionState()
{
    static ConnectionState state;
    return state;
}

namespace {

// The program has asked nothing for longer than the limit: what went unanswered before says nothing
// of now.
bool idleSince(const ConnectionState& state, std::uint64_t tick)
{
    return tick - state.lastAskedInVain > std::uint64_t(kAnswerLimitMs);
}

} // namespace

bool pastAnswerLimit()
{
    const ConnectionState& state = connectionState();
    const std::uint64_t now = platform::clock().tickCount();
    return state.unansweredSince && !idleSince(state, now) && now - *state.unansweredSince >= std::uint64_t(kAnswerLimitMs);
}

bool stoppedAnswering()
{
    const ConnectionState& state = connectionState();
    return state.siteSilent && pastAnswerLimit();
}

void noteSiteSilent()
{
    connectionState().siteSilent = true;
}

void noteAnswer(bool answered, std::uint64_t askedAt, bool toDevice)
{
    ConnectionState& state = connectionState();
    state.requestUnanswered = !answered;
    if (answered) {
        state.unansweredSince.reset();
        state.siteSilent = false;
        return;
    }
    if (!toDevice)
        return;
    if (!state.unansweredSince || idleSince(state, askedAt)) {
        state.unansweredSince = askedAt;
        state.siteSilent = false;
    }
    state.lastAskedInVain = platform::clock().tickCount();
}

void noteRefused()
{
    connectionState().lastAskedInVain = platform::clock().tickCount();
}

namespace {

QString plainId(const QString& neuronId)
{
    return QString(neuronId).remove(QLatin1Char('.')).toUpper();
}

} // namespace

void noteInUseValue(const QString& neuronId, std::uint16_t value, bool written)
{
    QMap<QString, std::uint16_t>& own = connectionState().ownInUseValues;
    if (value != 0)
        own[plainId(neuronId)] = value;
    else if (written)
        own.remove(plainId(neuronId));
}

std::uint16_t ownInUseValue(const QString& neuronId)
{
    return connectionState().ownInUseValues.value(plainId(neuronId), 0);
}

} // namespace comm
