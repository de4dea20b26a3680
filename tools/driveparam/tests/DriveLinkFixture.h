#pragma once
// The program's link opened on a simulated drive over a pseudo-terminal, on virtual time.
#include "Clock.h"
#include "DriveSimulator.h"
#include "DriveTestSupport.h"

#include <gtest/gtest.h>

namespace rotavel::test {

// A command telegram as the drive received it.
struct Command {
    int service = 0;
    int item = 0;
    int value = 0;
    bool operator==(const Command&) const = default;
};
void PrintTo(const Command& c, std::ostream* out);

class DriveLinkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program's event handling for so many milliseconds of virtual time.
    void pump(int milliseconds);
    // The shipped firmware table and the standard application, loaded as the program loads them.
    void loadStandardApplication();
    // The applications of the authored data, as the drive lists them.
    void setDriveApplications();
    std::uint64_t now() const { return clock.tickCount(); }
    // The commands the drive received (services 2, 12 and 13), in order.
    std::vector<Command> commandsSent() const;

    platform::VirtualClock clock;
    drivesim::DriveSimulator drive;
};

} // namespace rotavel::test
