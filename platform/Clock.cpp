#include "Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

namespace platform {

namespace {
std::atomic<Clock*> installedClock{nullptr};

SystemClock& systemClock()
{
    static SystemClock clock;
    return clock;
}
} // namespace

Clock& clock()
{
    Clock* c = installedClock.load();
    return c ? *c : systemClock();
}

void setClock(Clock* c)
{
    installedClock.store(c);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::uint64_t SystemClock::tickCount() const
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return std::uint64_t(timer.elapsed());
}

void SystemClock::sleep(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool SystemClock::waitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, int milliseconds,
                          const std::function<bool()>& pred)
{
    return cv.wait_for(lock, std::chrono::milliseconds(std::max(0, milliseconds)), pred);
}

int SystemClock::startTimer(int milliseconds, std::function<void()> callback)
{
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    int id;
    {
        std::lock_guard lock(m_mutex);
        id = m_nextId++;
        m_timers[id] = timer;
    }
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, cb = std::move(callback)] {
        {
            std::lock_guard lock(m_mutex);
            m_timers.erase(id);
        }
        timer->deleteLater();
        cb();
    });
    timer->start(std::max(0, milliseconds));
    return id;
}

void SystemClock::cancelTimer(int id)
{
    QTimer* timer = nullptr;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_timers.find(id);
        if (it == m_timers.end())
            return;
        timer = static_cast<QTimer*>(it->second);
        m_timers.erase(it);
    }
    timer->stop();
    timer->deleteLater();
}

VirtualClock::VirtualClock(QDateTime start) : m_start(std::move(start))
{
    m_previous = installedClock.exchange(this);
}

VirtualClock::~VirtualClock()
{
    Clock* expected = this;
    installedClock.compare_exchange_strong(expected, m_previous);
}

QDateTime VirtualClock::now() const
{
    std::lock_guard lock(m_mutex);
    return m_start.addMSecs(qint64(m_ticks));
}

std::uint64_t VirtualClock::tickCount() const
{
    std::lock_guard lock(m_mutex);
    return m_ticks;
}

void VirtualClock::sleep(int milliseconds)
{
    advance(milliseconds);
}

void VirtualClock::advance(int milliseconds)
{
    std::uint64_t target;
    {
        std::lock_guard lock(m_mutex);
        target = m_ticks + std::uint64_t(std::max(0, milliseconds));
    }
    // Step from timer to timer so that each callback sees the time it fell due at.
    for (;;) {
        std::function<void()> callback;
        {
            std::lock_guard lock(m_mutex);
            auto next = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.due <= target && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_timers.end()) {
                m_ticks = target;
                return;
            }
            m_ticks = std::max(m_ticks, next->second.due);
            callback = std::move(next->second.callback);
            m_timers.erase(next);
        }
        callback();
    }
}

void VirtualClock::setNow(const QDateTime& now)
{
    std::lock_guard lock(m_mutex);
    m_start = now.addMSecs(-qint64(m_ticks));
}

bool VirtualClock::waitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, int milliseconds,
                           const std::function<bool()>& pred)
{
    std::uint64_t deadline;
    {
        std::lock_guard g(m_mutex);
        deadline = m_ticks + std::uint64_t(std::max(0, milliseconds));
    }
    while (!pred()) {
        std::uint64_t ticks;
        {
            std::lock_guard g(m_mutex);
            ticks = m_ticks;
        }
        if (ticks >= deadline)
            return false;
        cv.wait_for(lock, std::chrono::milliseconds(1));
        if (pred())
            return true;
        // Time never moves back: another thread may have moved it past this waiter's deadline.
        std::lock_guard g(m_mutex);
        if (m_ticks < deadline)
            m_ticks = std::min(deadline, m_ticks + std::uint64_t(std::max(1, m_quantum)));
    }
    return true;
}

int VirtualClock::startTimer(int milliseconds, std::function<void()> callback)
{
    std::lock_guard lock(m_mutex);
    int id = m_nextId++;
    m_timers[id] = Timer{m_ticks + std::uint64_t(std::max(0, milliseconds)), std::move(callback)};
    return id;
}

void VirtualClock::cancelTimer(int id)
{
    std::lock_guard lock(m_mutex);
    m_timers.erase(id);
}

int VirtualClock::pendingTimers() const
{
    std::lock_guard lock(m_mutex);
    return int(m_timers.size());
}

} // namespace platform
