// The flow linearisation of a pickup table: the sensor curve of the factory voltages, the device's
// voltages and velocities of the ten-point table, equal pressures rising by steps, a velocity below its
// predecessor, and the points that cannot go to the device.
#include "FlowLinearisation.h"

#include <gtest/gtest.h>

namespace {

using namespace flowbox;

using Pressures = std::array<float, kPickupPoints>;
using Velocities = std::array<std::uint16_t, kPickupPoints>;

// ft/min in eighths.
Velocities Raw(const std::array<float, kPickupPoints>& feetPerMinute)
{
    Velocities raw{};
    for (int i = 0; i < kPickupPoints; ++i)
        raw[i] = std::uint16_t(feetPerMinute[i] * 8);
    return raw;
}

const Pressures kTable{0, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
const Velocities kVelocities = Raw({0, 400, 600, 800, 1000, 1300, 1600, 1900, 2300, 2700});

TEST(FlowLinearisation, TheTenPointTableGivesTheDevicesBytes)
{
    const FlowLinearisation t = Linearise(kTable, kVelocities, kFactoryZero, kFactoryMid, kFactoryHigh);
    EXPECT_EQ(t.c0, 0.5f);
    EXPECT_EQ(t.c1, 2.2001953125f);
    EXPECT_EQ(t.c2, -0.10009765625f);
    EXPECT_EQ(t.volts, (std::array<std::uint8_t, kPickupPoints>{16, 19, 23, 29, 36, 50, 67, 83, 114, 144}));
    EXPECT_EQ(t.fpm, (std::array<std::int16_t, kPickupPoints>{0, 2054, 4268, 6186, 7582, 10094, 12828, 14689,
                                                             18441, 21600}));
    const float F[] = {0, 256.83f, 533.62f, 773.35f, 947.85f, 1261.85f, 1603.61f, 1836.25f, 2305.24f, 2700.0f};
    for (int i = 0; i < kPickupPoints; ++i)
        EXPECT_NEAR(t.F[i], F[i], 0.01) << i;
    EXPECT_EQ(t.problem, FlowLinearisation::None);
}

TEST(FlowLinearisation, EqualPressuresRiseByStepsAndAVelocityBelowItsPredecessorIsRaised)
{
    Pressures equal{};
    equal.fill(0.3f);
    const FlowLinearisation same = Linearise(equal, kVelocities, kFactoryZero, kFactoryMid, kFactoryHigh);
    for (int i = 1; i < kPickupPoints; ++i)
        EXPECT_EQ(same.volts[i], same.volts[0] + i) << i;
    EXPECT_EQ(same.problem, FlowLinearisation::ZeroDivisor);
    EXPECT_EQ(same.badPoint, 2) << "the second point's neighbours have one voltage";
    EXPECT_EQ(same.fpm[1], 0);

    const FlowLinearisation lower = Linearise(kTable, Raw({10, 400, 300, 800, 1000, 1300, 1600, 1900, 2300, 2700}),
                                              kFactoryZero, kFactoryMid, kFactoryHigh);
    EXPECT_EQ(lower.velocity[0], 0) << "the first velocity always counts as 0";
    EXPECT_EQ(lower.velocity[2], 400.125f);
}

TEST(FlowLinearisation, PointsThatCannotGoToTheDeviceAreNamed)
{
    struct Case {
        Pressures pressures;
        std::int16_t mid, high;
        FlowLinearisation::Problem problem;
        int point;
    } cases[] = {
        // Points 9 and 10 at one pressure: the last velocity has no line.
        {{0, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.75f, 1.0f, 2.0f, 2.0f}, kFactoryMid, kFactoryHigh,
         FlowLinearisation::ZeroDivisor, 10},
        // Three equal pressures in a row: the middle one.
        {{0, 0.05f, 0.1f, 0.1f, 0.1f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f}, kFactoryMid, kFactoryHigh,
         FlowLinearisation::ZeroDivisor, 4},
        // A sensor of 7 V at 1 inw and 8 V at 2 bends above 8 V at 1.5: that does not fit the byte.
        {kTable, 28672, 32767, FlowLinearisation::VoltageOutOfRange, 9},
    };
    for (const Case& c : cases) {
        const FlowLinearisation t = Linearise(c.pressures, kVelocities, kFactoryZero, c.mid, c.high);
        EXPECT_EQ(t.problem, c.problem) << c.point;
        EXPECT_EQ(t.badPoint, c.point);
    }
}

} // namespace
