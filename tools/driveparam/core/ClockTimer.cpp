#include "ClockTimer.h"

#include "Clock.h"

namespace rotavel {

ClockTimer::~ClockTimer()
{
    *m_alive = false;
    disarm();
}

void ClockTimer::setInterval(int milliseconds)
{
    m_interval = std::max(1, milliseconds);
    if (m_enabled) {
        disarm();
        arm();
    }
}

void ClockTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        arm();
    else
        disarm();
}

void ClockTimer::arm()
{
    m_timerId = platform::clock().startTimer(m_interval, [this] {
        m_timerId = -1;
        if (!m_enabled)
            return;
        arm();
        // A tick that comes while the handler still waits inside is dropped, as a window timer's is.
        if (!onTimer || m_running)
            return;
        m_running = true;
        auto alive = m_alive;
        onTimer();
        if (*alive) // the handler may have closed the window that owns the timer
            m_running = false;
    });
}

void ClockTimer::disarm()
{
    if (m_timerId >= 0)
        platform::clock().cancelTimer(m_timerId);
    m_timerId = -1;
}

} // namespace rotavel
