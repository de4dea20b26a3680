// What the test screen enables for each wiring of the eight output terminals, and for each mode.
#include "UvTest.h"

#include <gtest/gtest.h>

using namespace ventrix;

namespace {

Terminals Wiring(std::initializer_list<const char*> keys)
{
    Terminals t;
    t.fill(QStringLiteral("UnusedOut"));
    int i = 0;
    for (const char* key : keys)
        t[std::size_t(i++)] = QLatin1String(key);
    return t;
}

// The enabled controls as letters: x aux econ, m mode, p position, 1 and 2 stages, e economizer,
// o occupancy, f free output, F fan.
QString Enabled(const TestControls& c)
{
    QString s;
    for (auto [on, letter] : {std::pair{c.auxEcon, 'x'}, {c.mode, 'm'}, {c.position, 'p'}, {c.stage1, '1'},
                              {c.stage2, '2'}, {c.economizer, 'e'}, {c.occupancy, 'o'}, {c.free, 'f'}, {c.fan, 'F'}})
        if (on)
            s += QLatin1Char(letter);
    return s;
}

TEST(UvTestRules, TheWiringDecidesTheControls)
{
    const struct {
        std::initializer_list<const char*> wiring;
        const char* enabled;         // at opening, before the mode is applied
        QStringList modes, fans;
        const char* byMode[2];       // after choosing HEAT, COOL
    } cases[] = {
        {{"HeatingStage1"}, "m1", {"HEAT"}, {"Off"}, {"m1", "m"}},
        {{"HeatingStage2", "HeatingStage1", "CoolPwmOut"}, "mp12", {"HEAT", "COOL"}, {"Off"}, {"m12", "mp"}},
        {{"HeatOpen", "HeatClose", "CoolingStage1"}, "mp1", {"HEAT", "COOL"}, {"Off"}, {"mp", "m1"}},
        {{"FanSpeed1", "FanSpeed2"}, "F", {}, {"Off", "Low", "Medium"}, {"F", "F"}},
        {{"FanSpeed3", "EconPwmOut", "OccupancyStatus", "Free1", "AuxEcon"}, "xeofF", {}, {"Off", "Low", "Medium", "High"},
         {"xeofF", "xeofF"}},
        {{}, "", {}, {"Off"}, {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        const WiringFlags flags = FlagsOf(Wiring(c.wiring));
        TestControls controls = ControlsOf(flags);
        EXPECT_EQ(Enabled(controls), c.enabled);
        EXPECT_EQ(controls.modes, c.modes);
        EXPECT_EQ(controls.fans, c.fans);
        const char* modes[2] = {"HEAT", "COOL"};
        for (int m = 0; m < 2; ++m) {
            TestControls byMode = controls;
            EnableForMode(flags, QLatin1String(modes[m]), byMode);
            EXPECT_EQ(Enabled(byMode), c.byMode[m]) << modes[m];
        }
    }
}

} // namespace
