#include "RefreshTimer.h"

#include "Clock.h"

namespace pluginkit {

CRefreshTimer::~CRefreshTimer()
{
    Stop();
}

void CRefreshTimer::Start(int periodMilliseconds, std::function<void()> tick)
{
    Stop();
    m_period = periodMilliseconds;
    m_tick = std::move(tick);
    Arm();
}

void CRefreshTimer::Stop()
{
    if (m_id != 0)
        platform::clock().cancelTimer(m_id);
    m_id = 0;
    m_tick = nullptr;
}

void CRefreshTimer::Arm()
{
    m_id = platform::clock().startTimer(m_period, [this] { Due(); });
}

void CRefreshTimer::Due()
{
    m_id = 0;
    if (!m_tick)
        return;
    if (m_holds == 0) {
        // The next tick is armed only after this one is done: one that falls due meanwhile cannot
        // start inside it.
        Hold hold(*this);
        ++m_ticks;
        std::function<void()> tick = m_tick;
        tick();
        if (!m_tick || m_id != 0)
            return; // stopped or started again by its tick
    }
    Arm();
}

} // namespace pluginkit
