#pragma once
// Real time, except that a timed wait does not count the time in which the kit awaits an answer (up
// to a limit): a device of another process (lonsim over UDP) that a loaded machine leaves unscheduled
// for longer than a request's timers is then not taken for a silent device. Sleeps, dates and timers
// stay real, so a run keeps the length and order of its steps. Header only: tests that include it
// link the kit. Installs itself for its lifetime.
#include "Clock.h"
#include "LonKit.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

namespace testsupport {

class PatientClock : public platform::SystemClock {
public:
    // awaited tells whether an answer is under way; it holds one wait for limitMs of real time at
    // most, after which time counts again, so that a device that is gone is found so.
    explicit PatientClock(std::function<bool()> awaited = [] { return lonkit::answerAwaited(); },
                          int limitMs = 60000)
        : m_awaited(std::move(awaited)), m_limit(limitMs), m_previous(&platform::clock())
    {
        platform::setClock(this);
    }
    ~PatientClock() override { platform::setClock(m_previous); }
    PatientClock(const PatientClock&) = delete;
    PatientClock& operator=(const PatientClock&) = delete;

    bool waitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, int milliseconds,
                 const std::function<bool()>& pred) override
    {
        using std::chrono::steady_clock;
        const auto holdEnds = steady_clock::now() + std::chrono::milliseconds(m_limit);
        // Microseconds of the wait still to count. The caller's lock is held when awaited is asked:
        // the kit's own lock, when the kit waits.
        std::int64_t left = std::int64_t(std::max(0, milliseconds)) * 1000;
        while (left > 0) {
            const auto start = steady_clock::now();
            const int slice = int(std::clamp<std::int64_t>((left + 999) / 1000, 1, kSliceMs));
            if (SystemClock::waitFor(cv, lock, slice, pred))
                return true;
            const auto now = steady_clock::now();
            if (now >= holdEnds || !m_awaited())
                left -= std::chrono::duration_cast<std::chrono::microseconds>(now - start).count();
        }
        return pred();
    }

private:
    static constexpr std::int64_t kSliceMs = 5;

    std::function<bool()> m_awaited;
    const int m_limit;
    platform::Clock* m_previous;
};

} // namespace testsupport
