// The refresh timer on virtual time: a tick every period, none inside a tick or while held, and
// none after Stop or from inside the tick that stops it.
#include "RefreshTimer.h"

#include "Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(RefreshTimerTest, TicksEveryPeriodAndNeverInsideItselfOrAHold)
{
    platform::VirtualClock clock;
    pluginkit::CRefreshTimer timer;
    std::vector<std::uint64_t> at;
    int depth = 0, deepest = 0;
    bool longMessage = false;
    timer.Start(10000, [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        at.push_back(clock.tickCount());
        if (longMessage)
            clock.sleep(25000); // a message box open across two periods
        --depth;
    });
    clock.advance(9999);
    EXPECT_TRUE(at.empty());
    clock.advance(1);
    clock.advance(10000);
    EXPECT_EQ(at, std::vector<std::uint64_t>({10000, 20000}));
    {
        pluginkit::CRefreshTimer::Hold hold(timer); // a Calibrate with its waits
        clock.advance(15000);
        EXPECT_EQ(at.size(), 2u);
    }
    clock.advance(10000); // the tick put off at 30000 comes a period later
    EXPECT_EQ(at, std::vector<std::uint64_t>({10000, 20000, 40000}));

    longMessage = true;
    clock.advance(10000);
    EXPECT_EQ(at.size(), 4u);
    EXPECT_EQ(deepest, 1) << "no tick ran inside the one that waited";
    EXPECT_EQ(timer.Ticks(), 4);

    timer.Stop();
    clock.advance(60000);
    EXPECT_EQ(at.size(), 4u);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(RefreshTimerTest, ATickThatStopsTheTimerIsTheLast)
{
    platform::VirtualClock clock;
    int ticks = 0;
    {
        pluginkit::CRefreshTimer timer;
        timer.Start(1000, [&] {
            if (++ticks == 2)
                timer.Stop();
        });
        clock.advance(10000);
        EXPECT_EQ(ticks, 2);
        timer.Start(1000, [&] { ++ticks; });
        clock.advance(1000);
        EXPECT_EQ(ticks, 3);
    } // the timer ends with its object
    clock.advance(10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

} // namespace
