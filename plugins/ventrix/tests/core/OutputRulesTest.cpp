// The Output page's rules on their own: what the selections need of the eight terminals, the
// selections read back from them, the default layout, the swaps that keep a custom arrangement, and
// which optional points and edits the selections allow.
#include "OutputRules.h"
#include "UvKeys.h"

#include <gtest/gtest.h>

using namespace ventrix;

namespace {

COutputSelections Selected(const char* fan, const char* heating, const char* cooling, const char* economizer,
                           std::array<const char*, 3> optional = {"UnusedOut", "UnusedOut", "UnusedOut"})
{
    COutputSelections s;
    s.fan = QLatin1String(fan);
    s.heating = QLatin1String(heating);
    s.cooling = QLatin1String(cooling);
    s.economizer = QLatin1String(economizer);
    for (size_t i = 0; i < 3; ++i)
        s.optional[i] = QLatin1String(optional[i]);
    return s;
}

Terminals Layout(std::initializer_list<const char*> keys)
{
    Terminals t;
    t.fill(QStringLiteral("UnusedOut"));
    size_t i = 0;
    for (const char* key : keys)
        t[i++] = QLatin1String(key);
    return t;
}

std::string Text(const Terminals& t)
{
    QStringList keys(t.begin(), t.end());
    return keys.join(' ').toStdString();
}

} // namespace

TEST(OutputRules, TerminalDemandOfEachSelection)
{
    const struct {
        COutputSelections s;
        int terminals;
    } cases[] = {
        {Selected("NoFan", "NoHeating", "NoCooling", "EconoNonePkgd"), 0},
        {Selected("FanSpeed3", "HeatingStage2", "CoolingStage2", "EconoNonePkgd"), 7},
        {Selected("FanSpeed3", "HeatingStage2", "CoolingStage2", "EconoFloating"), 9},
        {Selected("FanSpeed3", "HeatingStage2", "CoolingStage2", "EconPwmOut"), 8},
        {Selected("FanSpeed1", "HeatPwmOut", "CoolingFloating", "EconoNonePkgd"), 4},
        {Selected("FanSpeed2", "HeatingFloating", "CoolPwmOut", "EconoFloating", {"OccupancyStatus", "AuxEcon", "Free1"}),
         10},
        {Selected("NoFan", "NoHeating", "NoCooling", "EconoNonePkgd", {"Free1", "UnusedOut", "UnusedOut"}), 1},
    };
    for (auto c : cases) {
        EXPECT_EQ(CountRequiredTerminals(c.s), c.terminals) << c.s.fan.toStdString() << " " << c.s.economizer.toStdString();
        Terminals t = Layout({"FanSpeed1"});
        const Terminals before = t;
        EXPECT_EQ(TerminalsFromSelections(c.s, t), c.terminals <= 8);
        if (c.terminals > 8) {
            EXPECT_EQ(t, before) << "a layout that does not fit changes nothing";
        }
    }
}

TEST(OutputRules, DefaultLayoutFromTerminalOneUp)
{
    const struct {
        COutputSelections s;
        Terminals expected;
    } cases[] = {
        {Selected("FanSpeed2", "HeatingFloating", "CoolPwmOut", "EconoNonePkgd", {"OccupancyStatus", "UnusedOut", "UnusedOut"}),
         Layout({"FanSpeed1", "FanSpeed2", "HeatOpen", "HeatClose", "CoolPwmOut", "OccupancyStatus"})},
        {Selected("FanSpeed3", "HeatingStage2", "CoolingStage2", "EconPwmOut"),
         Layout({"FanSpeed1", "FanSpeed2", "FanSpeed3", "HeatingStage1", "HeatingStage2", "CoolingStage1",
                 "CoolingStage2", "EconPwmOut"})},
        {Selected("NoFan", "HeatPwmOut", "CoolingFloating", "EconoFloating", {"AuxEcon", "Free1", "UnusedOut"}),
         Layout({"HeatPwmOut", "CoolOpen", "CoolClose", "EconOpen", "EconClose", "AuxEcon", "Free1"})},
        {Selected("NoFan", "NoHeating", "NoCooling", "EconoNonePkgd"), Layout({})},
    };
    for (auto c : cases) {
        Terminals t = Layout({"Free1", "Free1"});
        ASSERT_TRUE(TerminalsFromSelections(c.s, t));
        EXPECT_EQ(Text(t), Text(c.expected));
    }
}

TEST(OutputRules, SelectionsReadBackFromTheTerminals)
{
    const struct {
        Terminals terminals;
        const char *fan, *heating, *cooling, *economizer;
        std::array<const char*, 3> optional;
    } cases[] = {
        {Layout({"FanSpeed1", "FanSpeed2"}), "FanSpeed2", "NoHeating", "NoCooling", "EconoNonePkgd",
         {"UnusedOut", "UnusedOut", "UnusedOut"}},
        {Layout({"CoolClose"}), "NoFan", "NoHeating", "CoolingFloating", "EconoNonePkgd",
         {"UnusedOut", "UnusedOut", "UnusedOut"}},
        {Layout({"Free1", "HeatPwmOut", "EconClose", "OccupancyStatus"}), "NoFan", "HeatPwmOut", "NoCooling",
         "EconoFloating", {"OccupancyStatus", "Free1", "UnusedOut"}},
        {Layout({"EconOpen", "EconPwmOut", "HeatingStage2", "CoolingStage1", "AuxEcon"}), "NoFan", "HeatingStage2",
         "CoolingStage1", "EconPwmOut", {"AuxEcon", "UnusedOut", "UnusedOut"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.terminals));
        COutputSelections s;
        SelectionsFromTerminals(c.terminals, s);
        EXPECT_EQ(s.fan, c.fan);
        EXPECT_EQ(s.heating, c.heating);
        EXPECT_EQ(s.cooling, c.cooling);
        EXPECT_EQ(s.economizer, c.economizer);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(s.optional[i], c.optional[i]) << i;
        // What the terminals show is what the default layout of those selections needs.
        COutputSelections again = s;
        Terminals laid;
        ASSERT_TRUE(TerminalsFromSelections(again, laid));
        for (const QString& key : c.terminals)
            if (key != QLatin1String("UnusedOut") && key != QLatin1String("EconOpen")) {
                EXPECT_NE(FindTerminal(laid, key), 0) << key.toStdString();
            }
    }
}

TEST(OutputRules, ACustomArrangementSurvivesTheDefaultLayout)
{
    // The Custom Wiring page swapped the fan and the heating stage; the Output page is left unchanged.
    const Terminals swapped = Layout({"HeatingStage1", "FanSpeed1", "CoolPwmOut"});
    COutputSelections s;
    SelectionsFromTerminals(swapped, s);
    Terminals t = swapped;
    ASSERT_TRUE(TerminalsFromSelections(s, t));
    EXPECT_EQ(Text(t), Text(Layout({"FanSpeed1", "HeatingStage1", "CoolPwmOut"})));
    RestoreTerminalPositions(swapped, t);
    EXPECT_EQ(Text(t), Text(swapped));

    // Nothing arranged before: the default layout stands.
    Terminals fresh = Layout({"FanSpeed1", "HeatingStage1", "CoolPwmOut"});
    RestoreTerminalPositions(Layout({}), fresh);
    EXPECT_EQ(Text(fresh), Text(Layout({"FanSpeed1", "HeatingStage1", "CoolPwmOut"})));

    // A new function goes where the layout puts it; the others keep their places.
    s.cooling = QStringLiteral("CoolingFloating");
    ASSERT_TRUE(TerminalsFromSelections(s, t));
    RestoreTerminalPositions(swapped, t);
    EXPECT_EQ(Text(t), Text(Layout({"HeatingStage1", "FanSpeed1", "CoolOpen", "CoolClose"})));
}

TEST(OutputRules, OptionalPointsFollowThePointBefore)
{
    COutputSelections s = Selected("NoFan", "NoHeating", "NoCooling", "EconoNonePkgd", {"UnusedOut", "Free1", "AuxEcon"});
    OptionalPointStates states = EnableOptionalPoints(s);
    EXPECT_FALSE(states.point2Enabled);
    EXPECT_FALSE(states.point3Enabled);
    EXPECT_EQ(s.optional[1], "UnusedOut");
    EXPECT_EQ(s.optional[2], "UnusedOut");

    s.optional[0] = QStringLiteral("Free1");
    states = EnableOptionalPoints(s);
    EXPECT_TRUE(states.point2Enabled);
    EXPECT_FALSE(states.point3Enabled);

    s.optional[1] = QStringLiteral("Free1");
    EXPECT_TRUE(IsDuplicateOptionalPoint(s, 1));
    s.optional[1] = QStringLiteral("UnusedOut");
    s.optional[2] = QStringLiteral("UnusedOut");
    EXPECT_FALSE(IsDuplicateOptionalPoint(s, 2)) << "a free point is no duplicate";
}

TEST(OutputRules, TheEditsEachSelectionUses)
{
    const struct {
        COutputSelections s;
        bool heat, cool, econ, pwm, modulating;
    } cases[] = {
        {Selected("NoFan", "HeatingFloating", "NoCooling", "EconoNonePkgd"), true, false, false, false, true},
        {Selected("NoFan", "HeatingStage1", "CoolingFloating", "EconoFloating"), false, true, true, false, true},
        {Selected("NoFan", "HeatingStage2", "CoolingStage1", "EconPwmOut"), false, false, false, true, false},
        {Selected("NoFan", "NoHeating", "CoolPwmOut", "EconoNonePkgd"), false, false, false, true, true},
    };
    for (auto c : cases) {
        CountRequiredTerminals(c.s);
        const MotorAndPwmStates states = EnableMotorAndPwm(c.s);
        EXPECT_EQ(states.heatMotor, c.heat);
        EXPECT_EQ(states.coolMotor, c.cool);
        EXPECT_EQ(states.econMotor, c.econ);
        EXPECT_EQ(states.pwm, c.pwm);
        EXPECT_EQ(IsModulating(c.s), c.modulating);
    }
}

TEST(OutputRules, StoredTimesOutOfRangeTakeTheirDefaults)
{
    const struct {
        std::uint8_t motor;
        float period, zero, full;
        bool inRange;
        float period2, zero2, full2;
    } cases[] = {
        {90, 25.6f, 0.1f, 25.5f, true, 25.6f, 0.1f, 25.5f},
        {19, 25.6f, 0.1f, 25.5f, false, 25.6f, 0.1f, 25.5f},
        {90, 3000.0f, 0.1f, 25.5f, false, 25.6f, 0.1f, 25.5f},
        {90, 10.0f, 12.0f, 11.0f, false, 10.0f, 0.1f, 10.0f},
        {90, 10.0f, 0.05f, 8.0f, false, 10.0f, 0.1f, 8.0f},
    };
    for (const auto& c : cases) {
        CMotorAndPwm t;
        t.coolMotor = c.motor;
        t.period = c.period;
        t.zeroScale = c.zero;
        t.fullScale = c.full;
        EXPECT_EQ(t.InRange(), c.inRange) << c.period << " " << c.zero;
        t.SetDefaults();
        EXPECT_TRUE(t.InRange());
        EXPECT_EQ(t.coolMotor, c.motor >= 20 ? c.motor : 90);
        EXPECT_FLOAT_EQ(t.period, c.period2);
        EXPECT_FLOAT_EQ(t.zeroScale, c.zero2);
        EXPECT_FLOAT_EQ(t.fullScale, c.full2);
    }
}
