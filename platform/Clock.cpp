/*
 * Supplies the process-wide clock and its two implementations. clock() returns the installed
 * clock, or the system clock when none is installed. The system clock waits in real time; on the
 * thread that set a wait pump it cuts waits into slices and runs the pump between them. The
 * virtual clock keeps a millisecond count that advance and sleep move while running due timers,
 * and that waitFor moves in small steps without running any.
 */
#include "Clock.h"

#include "WaitPump.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

namespace platform {

namespace {
// Null stands for the system clock.
std::atomic<Clock*> installedClock{nullptr};

constexpr int kPumpSliceMs = 25;
std::mutex pumpMutex;
std::function<void()> installedPump;
std::thread::id pumpThread;
thread_local int waitDepth = 0;
thread_local bool pumping = false;
thread_local bool followsClock = false;

std::int64_t realMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The pump for this thread, or nothing.
std::function<void()> pumpHere()
{
    // The pump is returned as a copy, so it runs without pumpMutex held and may itself call
    // setWaitPump. While it runs, a nested wait on this thread gets nothing here and blocks
    // plainly instead of entering the pump again.
    std::lock_guard lock(pumpMutex);
    if (!installedPump || pumpThread != std::this_thread::get_id() || pumping)
        return {};
    return installedPump;
}

void runPump(const std::function<void()>& pump)
{
    pumping = true;
    pump();
    pumping = false;
}

struct WaitScope {
    WaitScope() { ++waitDepth; }
    ~WaitScope() { --waitDepth; }
};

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

void setWaitPump(std::function<void()> pump)
{
    std::lock_guard lock(pumpMutex);
    installedPump = std::move(pump);
    // The calling thread becomes the only one whose waits run the pump.
    pumpThread = std::this_thread::get_id();
}

void followClockOnThisThread()
{
    followsClock = true;
}

bool insideWait()
{
    // Counts only the sliced waits of the system clock, so it is true for code the pump runs and
    // stays false in a plain blocking wait.
    return waitDepth > 0;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::uint64_t SystemClock::tickCount() const
{
    // Started by the first call, so the count begins near 0 there and not at system start.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return std::uint64_t(timer.elapsed());
}

void SystemClock::sleep(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    const std::function<void()> pump = pumpHere();
    if (!pump) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    const WaitScope scope;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // With a quick pump, a sleep of 60 ms is cut into about 25, 25 and 10. If the pump overruns
    // the end, the remaining time is negative and sleep_for returns at once.
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        runPump(pump);
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            end - std::chrono::steady_clock::now(), std::chrono::milliseconds(kPumpSliceMs)));
    }
}

bool SystemClock::waitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, int milliseconds,
                          const std::function<bool()>& pred)
{
    const std::function<void()> pump = pumpHere();
    if (!pump)
        return cv.wait_for(lock, std::chrono::milliseconds(std::max(0, milliseconds)), pred);
    const WaitScope scope;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        // Time is up: the answer is pred() at this moment, with the lock held. A wait of 0 ms ends
        // here without running the pump.
        if (now >= end)
            return pred();
        if (cv.wait_for(lock, std::min<std::chrono::steady_clock::duration>(end - now,
                                                                          std::chrono::milliseconds(kPumpSliceMs)),
                        pred))
            return true;
        // The pump runs without the caller's lock: whoever answers needs it.
        lock.unlock();
        runPump(pump);
        // Locked again before pred is read. wait_for tests pred before it blocks, so a
        // notification sent while the pump ran is not missed.
        lock.lock();
    }
}

int SystemClock::startTimer(int milliseconds, std::function<void()> callback)
{
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    int id;
    {
        // Registered before the timer starts, so the time-out handler finds its entry to erase.
        std::lock_guard lock(m_mutex);
        id = m_nextId++;
        m_timers[id] = timer;
    }
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, cb = std::move(callback)] {
        {
            std::lock_guard lock(m_mutex);
            // Erased before the callback runs, so cancelTimer with this id from inside it finds
            // nothing. The callback runs without m_mutex and may start further timers.
            m_timers.erase(id);
        }
        // Deletion is deferred because this code runs inside the timer's own signal.
        timer->deleteLater();
        cb();
    });
    timer->start(std::max(0, milliseconds));
    return id;
}

// Call it on the thread that started the timer, since Qt stops a timer only from its own thread.
// An id that has fired or is unknown does nothing.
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
    // Remembering the clock in place lets virtual clocks nest, each restoring the one before it.
    m_previous = installedClock.exchange(this);
}

VirtualClock::~VirtualClock()
{
    Clock* expected = this;
    // Restores only if this clock is still the installed one; a clock set later stays in place.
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

// Callbacks run on the calling thread. From 100 with timers due at 130 and 150, advance(40) runs
// the first at 130 and stops at 140. A 5 ms timer started by that callback is due at 135 and runs
// in the same call.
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
            // The strict comparison keeps the lowest id among equal due times, so those run in the
            // order they were started.
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.due <= target && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_timers.end()) {
                m_ticks = target;
                return;
            }
            // A waiter may already have moved time past the due point, since waitFor runs no
            // timers; max keeps this step from turning time back.
            m_ticks = std::max(m_ticks, next->second.due);
            callback = std::move(next->second.callback);
            m_timers.erase(next);
        }
        // Called without m_mutex, which is not recursive, so the callback may read the time or
        // start and cancel timers.
        callback();
    }
}

void VirtualClock::setNow(const QDateTime& now)
{
    std::lock_guard lock(m_mutex);
    // Only the date shifts; the tick count and the timers stay. At 5000 ticks, setting 9:00:00
    // stores a start of 8:59:55.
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
        // One millisecond of real time at most, or less when notified. pred is tested again before
        // time moves, so a prompt answer wins over the time-out.
        cv.wait_for(lock, std::chrono::milliseconds(1));
        if (pred())
            return true;
        // A following or held waiter only looks again; it times out once time has been moved to
        // its deadline elsewhere or the hold lets go.
        if (followsClock || !mayMove())
            continue;
        // Time never moves back: another thread may have moved it past this waiter's deadline.
        std::lock_guard g(m_mutex);
        // Capped at the deadline: a 50 ms wait with a quantum of 20 steps to 20, 40 and 50. A
        // quantum below 1 counts as 1.
        if (m_ticks < deadline)
            m_ticks = std::min(deadline, m_ticks + std::uint64_t(std::max(1, m_quantum)));
    }
    return true;
}

void VirtualClock::setHold(std::function<bool()> busy, int holdLimitMs)
{
    std::lock_guard lock(m_holdMutex);
    m_hold = std::move(busy);
    m_holdLimitMs = holdLimitMs;
    m_heldSinceMs = -1;
}

bool VirtualClock::mayMove()
{
    std::lock_guard lock(m_holdMutex);
    // busy() runs with m_holdMutex held, so it must not call setHold. Once it reports idle, the
    // next hold is timed from its own start.
    if (!m_hold || !m_hold()) {
        m_heldSinceMs = -1;
        return true;
    }
    const std::int64_t now = realMilliseconds();
    if (m_heldSinceMs < 0)
        m_heldSinceMs = now;
    // With a limit of 2000, a hold blocks at 1999 ms and gives way from 2000 ms on, until busy()
    // turns false. The start is shared by all waiters.
    return now - m_heldSinceMs >= m_holdLimitMs;
}

int VirtualClock::startTimer(int milliseconds, std::function<void()> callback)
{
    std::lock_guard lock(m_mutex);
    int id = m_nextId++;
    // The due time is absolute, so setNow does not affect it; a delay of 0 or less runs at the
    // next advance, even advance(0).
    m_timers[id] = Timer{m_ticks + std::uint64_t(std::max(0, milliseconds)), std::move(callback)};
    return id;
}

void VirtualClock::cancelTimer(int id)
{
    std::lock_guard lock(m_mutex);
    // A callback that advance has already taken out still runs.
    m_timers.erase(id);
}

int VirtualClock::pendingTimers() const
{
    std::lock_guard lock(m_mutex);
    return int(m_timers.size());
}

} // namespace platform
