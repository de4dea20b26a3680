// The setpoint limit rules as one table in both unit systems, the normalisation, the recovery texts
// and the reset-temperature cap.
#include "K2410Strings.h"
#include "SetpointRules.h"

#include <gtest/gtest.h>

namespace {

using namespace k2410;

// cool unocc, cool standby, cool occ, heat unocc, heat standby, heat occ, min heat occ, max cool occ
SetpointValues British() { return {{85, 78, 75, 55, 67, 70, 60, 90}, false}; }
// About the British set in whole degrees Celsius: 85 F is 29.4 and 70 F is 21.1. The flag selects
// the metric rules, whose gap between heating and cooling is 1 instead of 2.
SetpointValues Metric() { return {{29, 26, 24, 13, 19, 21, 15, 32}, true}; }

// CheckLimits corrects the entered setpoint in place, moves a neighbour where the order needs it,
// and returns the message and the edit to highlight. Each row enters one value into a start set
// that is otherwise in order.
TEST(SetpointRules, EachEntryAgainstTheOtherSetpoints)
{
    // Cool occ 69 against heat occ 70 becomes 70 + 2 = 72; in metric 20 against 21 becomes 22.
    // Where two limits apply the tighter one wins: 95 stops at cool unocc 85, but with cool unocc
    // at 95 an entry of 93 stops at max cool occ 90.
    const struct {
        const char* what;
        SetpointValues start;
        int index, entered;
        // All eight values, so that moved neighbours count too: heat unocc 68 lifts heat standby
        // from 67 to 68 and no rule is reported.
        std::array<int, kSetpointCount> after;
        const char* message; // nullptr: no rule applied
        // The edit of the setpoint that sets the limit, not of the one entered: each "Heat Occ
        // Stpt" row has 2051, whichever setpoint was typed. 0 goes with no message.
        int highlighted;
    } cases[] = {
        {"cool occ below heat occ + 2", British(), CoolOccupied, 69, {85, 78, 72, 55, 67, 70, 60, 90},
         "Limited to Heat Occ Stpt + 2", 2051},
        {"metric: + 1", Metric(), CoolOccupied, 20, {29, 26, 22, 13, 19, 21, 15, 32}, "Limited to Heat Occ Stpt + 1",
         2051},
        {"cool occ above cool unocc, then max cool", British(), CoolOccupied, 95, {85, 78, 85, 55, 67, 70, 60, 90},
         "Limited to Cool UnOcc Stpt", 2045},
        {"cool occ above max cool occ", {{95, 78, 75, 55, 67, 70, 60, 90}, false}, CoolOccupied, 93,
         {95, 78, 90, 55, 67, 70, 60, 90}, "Limited to Max Cool Occ", 2075},
        {"cool unocc below cool occ pulls standby down", British(), CoolUnoccupied, 70,
         {75, 75, 75, 55, 67, 70, 60, 90}, "Limited to Cool Occ Stpt", 2049},
        {"cool unocc lowered, standby follows without a rule", British(), CoolUnoccupied, 77,
         {77, 77, 75, 55, 67, 70, 60, 90}, nullptr, 0},
        {"cool standby above unocc", British(), CoolStandby, 88, {85, 85, 75, 55, 67, 70, 60, 90},
         "Limited to Cool UnOcc Stpt", 2045},
        {"cool standby below heat standby + 2", British(), CoolStandby, 68, {85, 69, 75, 55, 67, 70, 60, 90},
         "Limited to Heat Stndby Stpt + 2", 2053},
        {"metric cool standby + 1", Metric(), CoolStandby, 19, {29, 20, 24, 13, 19, 21, 15, 32},
         "Limited to Heat Stndby Stpt + 1", 2053},
        {"heat unocc above standby raises it", British(), HeatUnoccupied, 68, {85, 78, 75, 68, 68, 70, 60, 90},
         nullptr, 0},
        {"heat unocc above heat occ", British(), HeatUnoccupied, 72, {85, 78, 75, 70, 70, 70, 60, 90},
         "Limited to Heat Occ Stpt", 2051},
        {"heat standby above cool standby - 2", British(), HeatStandby, 77, {85, 78, 75, 55, 76, 70, 60, 90},
         "Limited to Cool Stndby Stpt - 2", 2047},
        {"heat standby below heat unocc", British(), HeatStandby, 50, {85, 78, 75, 55, 55, 70, 60, 90},
         "Limited to Heat UnOcc Stpt", 2061},
        {"heat occ above cool occ - 1", Metric(), HeatOccupied, 24, {29, 26, 24, 13, 19, 23, 15, 32},
         "Limited to Cool Occ Stpt - 1", 2049},
        {"heat occ below min heat occ", British(), HeatOccupied, 58, {85, 78, 75, 55, 67, 60, 60, 90},
         "Limited to Min Heat Occ", 2071},
        {"min heat above heat occ", British(), MinHeatOccupied, 72, {85, 78, 75, 55, 67, 70, 70, 90},
         "Limited to Heat Occ Stpt", 2051},
        {"max cool below cool occ", British(), MaxCoolOccupied, 70, {85, 78, 75, 55, 67, 70, 60, 75},
         "Limited to Cool Occ Stpt", 2049},
        {"a cool setpoint above 99 clamps silently", {{95, 78, 75, 55, 67, 70, 60, 99}, false}, CoolUnoccupied, 120,
         {99, 78, 75, 55, 67, 70, 60, 99}, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetpointValues s = c.start;
        // The entry is stored unchecked first, as CheckLimits is told only which setpoint to look
        // at and reads the value from the set.
        s[c.index] = c.entered;
        const LimitOutcome out = s.CheckLimits(c.index);
        EXPECT_EQ(s.values, c.after);
        EXPECT_EQ(out.limited, c.message != nullptr);
        // The message id is looked up only when a rule applied; otherwise both sides are empty
        // strings.
        EXPECT_EQ(out.limited ? LoadString(out.messageId) : QString(), QString(c.message ? c.message : ""));
        EXPECT_EQ(out.highlightedEdit, c.highlighted);
    }
}

// Normalise has no entered setpoint to favour and reports nothing. In these rows cool occ keeps
// its value and the others give way to it.
TEST(SetpointRules, NormalisationPutsTheSetpointsInOrder)
{
    // In the out of range row 120 drops to 99 and 0 rises to 40, cool standby 10 becomes heat
    // standby 67 + 2 = 69, and heat occ 95 becomes cool occ 75 - 2 = 73. With cool occ 60, heat
    // unocc, heat occ and min heat occ all end at 58.
    const struct {
        const char* what;
        SetpointValues start;
        std::array<int, kSetpointCount> after;
    } cases[] = {
        {"in order already", British(), {85, 78, 75, 55, 67, 70, 60, 90}},
        {"out of range", {{120, 10, 75, 0, 67, 95, 60, 90}, false}, {99, 69, 75, 40, 67, 73, 60, 90}},
        {"heat occ above cool occ - gap", {{85, 78, 75, 55, 67, 74, 60, 90}, false}, {85, 78, 75, 55, 67, 73, 60, 90}},
        {"heat occ lowered takes the range stop with it", {{85, 78, 75, 55, 67, 74, 74, 90}, false},
         {85, 78, 75, 55, 67, 73, 73, 90}},
        {"heat unocc above cool occ - gap lowers it, and heat occ with it", {{85, 78, 60, 65, 67, 66, 66, 90}, false},
         {85, 78, 60, 58, 67, 58, 58, 90}},
        {"metric: heat occ never left above cool occ", {{29, 26, 20, 22, 22, 22, 20, 32}, true},
         {29, 26, 20, 19, 22, 19, 19, 32}},
        {"cool standby above cool unocc", {{70, 80, 70, 55, 69, 60, 60, 90}, false}, {70, 70, 70, 55, 68, 60, 60, 90}},
        {"metric gap of 1", {{29, 26, 24, 13, 19, 24, 15, 32}, true}, {29, 26, 24, 13, 19, 23, 15, 32}},
        {"max cool raised to cool occ", {{85, 78, 75, 55, 67, 70, 60, 50}, false}, {85, 78, 75, 55, 67, 70, 60, 75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetpointValues s = c.start;
        s.Normalise();
        EXPECT_EQ(s.values, c.after);
        // Taken from the set's own ranges, so the two checks below hold for British and metric
        // rows alike.
        const int gap = s.Ranges().gap;
        // Checked apart from the table, so a row added with a wrong expected result still cannot
        // break the gap.
        EXPECT_LE(s[HeatOccupied], s[CoolOccupied] - gap) << "never heating and cooling at once";
        EXPECT_LE(s[HeatStandby], s[CoolStandby] - gap);
    }
}

TEST(SetpointRules, RecoveryTexts)
{
    // The hours are the setpoint difference divided by the ramp rate, plus 0.17: 10 / 6 gives 1.84
    // and 10 / 3 gives 3.50.
    EXPECT_EQ(RecoveryText(true, 85 - 75, 3, 6, true), "Cool Ramp starts 1.84 to 3.50 hours before OCC");
    // With the last argument false only the slower rate counts, so one figure is left.
    EXPECT_EQ(RecoveryText(true, 85 - 75, 3, 6, false), "Cool Ramp starts 3.50 hours before OCC");
    // Equal rates also give one figure: 15 / 5 + 0.17 = 3.17.
    EXPECT_EQ(RecoveryText(false, 70 - 55, 5, 5, true), "Heat Ramp starts 3.17 hours before OCC");
    // A rate of 0 means no ramp, and the text changes instead of dividing by it.
    EXPECT_EQ(RecoveryText(true, 10, 0, 6, true), "The cool unoccupied setpoint step changes to the occupied setpoint.");
    // Without a difference between the setpoints there is nothing to ramp, whatever the rates are.
    EXPECT_EQ(RecoveryText(false, 0, 5, 8, true), "The heat unoccupied setpoint step changes to the occupied setpoint.");
}

TEST(SetpointRules, TheResetTemperatureCap)
{
    SetpointValues s{{85, 78, 75, 55, 67, 70, 60, 90}, false};
    // The results fit a cap of cool occ - heat occ - 1: here 75 - 70 - 1 = 4.
    EXPECT_EQ(LimitResetTemperature("6", s), "4");
    EXPECT_EQ(LimitResetTemperature("3", s), "3");
    // Cool occ 72 brings the cap down to 72 - 70 - 1 = 1, so the "3" accepted above is now cut.
    s[CoolOccupied] = 72;
    EXPECT_EQ(LimitResetTemperature("3", s), "1");
}

} // namespace
