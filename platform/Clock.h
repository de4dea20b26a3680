#pragma once
// One clock for every date, time, wait and timer of the system, so that tests run long waits on
// virtual time.
#include <QDateTime>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time.
    virtual QDateTime now() const = 0;
    // Milliseconds on a monotonic count.
    virtual std::uint64_t tickCount() const = 0;
    virtual void sleep(int milliseconds) = 0;
    // Waits on cv (lock held by the caller) until pred() holds or the time is up; returns pred().
    virtual bool waitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, int milliseconds,
                         const std::function<bool()>& pred) = 0;
    // A single-shot timer; the callback runs on the thread that started it (the system clock needs that
    // thread's event loop). Returns an id for cancelTimer.
    virtual int startTimer(int milliseconds, std::function<void()> callback) = 0;
    virtual void cancelTimer(int id) = 0;
};

Clock& clock();
// Replaces the clock of the process; nullptr restores the system clock. The caller keeps ownership.
void setClock(Clock* clock);

// From now on the calling thread's waits on virtual time follow it without moving it: the timers of a
// simulated device run on the time of the system it answers, not on their own.
void followClockOnThisThread();

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    std::uint64_t tickCount() const override;
    void sleep(int milliseconds) override;
    bool waitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, int milliseconds,
                 const std::function<bool()>& pred) override;
    int startTimer(int milliseconds, std::function<void()> callback) override;
    void cancelTimer(int id) override;

private:
    std::mutex m_mutex;
    int m_nextId = 1;
    std::map<int, void*> m_timers;
};

// Time that moves only when told to (advance, sleep) or while a thread waits: each millisecond of real
// waiting moves it by quantum() milliseconds, so another thread's prompt answer still arrives first
// while a long time-out ends quickly. Waits of threads that follow the clock move nothing, and no wait
// moves it while the hold says that an answer is under way (bytes in flight, a device at work on a
// request); a hold that lasts longer than holdLimit() of real time no longer stops it, so that bytes
// nobody reads cannot stop time for good. Installs itself for its lifetime.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    ~VirtualClock() override;

    QDateTime now() const override;
    std::uint64_t tickCount() const override;
    void sleep(int milliseconds) override;
    bool waitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, int milliseconds,
                 const std::function<bool()>& pred) override;
    int startTimer(int milliseconds, std::function<void()> callback) override;
    void cancelTimer(int id) override;

    // Moves time on and runs the timers that fall due, in order.
    void advance(int milliseconds);
    void setNow(const QDateTime& now);
    void setQuantum(int virtualMillisecondsPerRealMillisecond) { m_quantum = virtualMillisecondsPerRealMillisecond; }
    int quantum() const { return m_quantum; }
    int pendingTimers() const;
    // busy() is asked between slices of waiting; an empty function removes the hold.
    void setHold(std::function<bool()> busy, int holdLimitMs = 2000);
    int holdLimit() const { return m_holdLimitMs; }

private:
    // Whether a waiter may move time now; the waiter's lock on the clock is not held.
    bool mayMove();

    mutable std::mutex m_mutex;
    std::uint64_t m_ticks = 0;
    QDateTime m_start;
    int m_quantum = 20;
    int m_nextId = 1;
    struct Timer {
        std::uint64_t due;
        std::function<void()> callback;
    };
    std::map<int, Timer> m_timers;
    Clock* m_previous = nullptr;
    std::mutex m_holdMutex;
    std::function<bool()> m_hold;
    int m_holdLimitMs = 2000;
    std::int64_t m_heldSinceMs = -1; // real time at which the hold started, -1 while none
};

} // namespace platform
