#pragma once
// Virtual time for the program's waits, but its polls for what devices send from their own processes
// (lonsim over UDP) take some real time: each sleep lasts up to 20 ms. A test that waits for a device
// of another process to answer windows of a file transfer on its own uses it; every other test keeps
// the plain virtual clock. Made after the fixture's clock, it is the one installed for its life.
#include "Clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace testsupport {

class PollingClock : public platform::VirtualClock {
public:
    PollingClock() { setQuantum(1); }
    void sleep(int milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp(milliseconds, 0, 20)));
        VirtualClock::sleep(milliseconds);
    }
};

} // namespace testsupport
