#include "CommState.h"

#include "Clock.h"

namespace comm {

ConnectionState& connectionState()
{
    static ConnectionState state;
    return state;
}

bool stoppedAnswering()
{
    const ConnectionState& state = connectionState();
    const std::uint64_t now = platform::clock().tickCount();
    const auto limit = std::uint64_t(kAnswerLimitMs);
    return state.unansweredSince && now - state.lastAskedInVain <= limit && now - *state.unansweredSince >= limit;
}

void noteAnswer(bool answered, std::uint64_t askedAt, bool toDevice)
{
    ConnectionState& state = connectionState();
    state.requestUnanswered = !answered;
    if (answered) {
        state.unansweredSince.reset();
        return;
    }
    if (!toDevice)
        return;
    if (!state.unansweredSince || askedAt - state.lastAskedInVain > std::uint64_t(kAnswerLimitMs))
        state.unansweredSince = askedAt;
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
