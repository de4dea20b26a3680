#pragma once
// Virtual time for the program's waits, but its polls for what devices send from their own processes
// (lonsim over UDP) take some real time: each sleep lasts up to 20 ms. A test that waits for a device
// of another process to answer windows of a file transfer on its own uses it; every other test keeps
// the plain virtual clock. Made after the fixture's clock, it is the one installed for its life.
//
// Given awaited (whether a reply is owed, as lonkit::answerAwaited() says), no wait or sleep moves
// time while it holds, for limitMs of real time per wait or sleep at most: a device process that a
// loaded machine leaves unscheduled is not taken for a silent one, and the program's timers keep their
// order against its requests. The limit counts for each wait apart, so back-to-back requests each get
// it; a device that is gone is still found so once it has passed.
#include "Clock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace testsupport {

class PollingClock : public platform::VirtualClock {
public:
    PollingClock() { setQuantum(1); }
    explicit PollingClock(std::function<bool()> awaited, int limitMs = 60000)
        : m_awaited(std::move(awaited)), m_limit(limitMs)
    {
        setQuantum(1);
    }

    void sleep(int milliseconds) override
    {
        if (m_awaited)
            for (const auto holdEnds = steadyNow() + m_limit; m_awaited() && steadyNow() < holdEnds;)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp(milliseconds, 0, 20)));
        VirtualClock::sleep(milliseconds);
    }

    bool waitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, int milliseconds,
                 const std::function<bool()>& pred) override
    {
        if (!m_awaited)
            return VirtualClock::waitFor(cv, lock, milliseconds, pred);
        const auto holdEnds = steadyNow() + m_limit;
        const std::uint64_t deadline = tickCount() + std::uint64_t(std::max(0, milliseconds));
        for (;;) {
            // awaited is asked with the caller's lock held: the kit's own, when the kit waits.
            while (m_awaited() && steadyNow() < holdEnds)
                if (cv.wait_for(lock, std::chrono::milliseconds(1), pred))
                    return true;
            const std::uint64_t now = tickCount();
            if (now >= deadline)
                return pred();
            // A short stretch on virtual time, then the hold is asked again.
            if (VirtualClock::waitFor(cv, lock, int(std::min<std::uint64_t>(deadline - now, kSliceMs)), pred))
                return true;
        }
    }

private:
    static constexpr std::uint64_t kSliceMs = 5;
    static std::chrono::steady_clock::time_point steadyNow() { return std::chrono::steady_clock::now(); }

    std::function<bool()> m_awaited;
    std::chrono::milliseconds m_limit{0};
};

} // namespace testsupport
