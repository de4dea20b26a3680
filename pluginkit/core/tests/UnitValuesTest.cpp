// The pages' unit factors and the rounding of a value as a page prints it.
#include "UnitValues.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitValues, FactorsRoundingAndSteps)
{
    EXPECT_FLOAT_EQ(pluginkit::ToCelsius(212), 100);
    EXPECT_FLOAT_EQ(pluginkit::ToFahrenheit(-40), -40);
    EXPECT_FLOAT_EQ(pluginkit::ToDdc(9), 5);
    EXPECT_FLOAT_EQ(pluginkit::ToDdf(5), 9);

    const struct {
        float value;
        int decimals;
        const char* text;
    } printed[] = {
        {2.345f, 2, "2.35"},  // a half rounds away from zero, as printed
        {-2.345f, 2, "-2.35"},
        {0.05f, 1, "0.1"},
        {21.111113f, 0, "21"},
    };
    for (const auto& c : printed)
        EXPECT_EQ(pluginkit::Fixed(c.value, c.decimals), c.text) << c.value;
    EXPECT_FLOAT_EQ(pluginkit::Rounded(21.66667f, 1), 21.7f);

    const struct {
        double value, scale;
        std::int64_t steps;
    } scaled[] = {
        {1.99, 2, 3},    // toward zero
        {-1.99, 2, -3},
        {double(0.7f), 10, 7}, // a hair below the step for single precision still gives it
        {100, 2, 180},   // held to the range's top
        {-100, 2, -20},  // and its bottom
    };
    for (const auto& c : scaled)
        EXPECT_EQ(pluginkit::StepsTowardZero(c.value, c.scale, -20, 180), c.steps) << c.value << " x " << c.scale;
}

} // namespace
