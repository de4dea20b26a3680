// The Input, Wiring, Misc Parameters and PID pages without their windows: the duplicate rule and the
// corrections of the inputs, where the pool places the outputs, and the stored encodings of the Misc
// and PID values with their clamps, unit conversions and the values written back as they were read.
#include "ConfigSummary.h"
#include "FlowboxFixture.h"
#include "InputRules.h"
#include "MiscRules.h"
#include "PidRules.h"
#include "VavStrings.h"
#include "WiringRules.h"

namespace {

using namespace flowbox;

class PageRules : public FlowboxTest {
protected:
    void SetUp() override
    {
        FlowboxTest::SetUp();
        SetDefaultConfigTexts(context());
    }
    void Metric()
    {
        Begin(1);
        SetDefaultConfigTexts(context());
    }
    pluginkit::CConfigImage Aux(const char* name) { return pluginkit::CConfigImage::FV(Vav(), QLatin1String(name)); }
};

// ---- Input ----

TEST_F(PageRules, ADuplicateInputIsRefusedWithItsTextAndTheOldChoiceReturns)
{
    struct Case {
        int id;
        int others;  // the text the other inputs of its kind hold
        int chosen;
        bool refused;
    } cases[] = {
        {IDC_INPUT_DIGITAL2, IDS_WINDOW_OPEN, IDS_WINDOW_OPEN, true},
        {IDC_INPUT_DIGITAL3, IDS_OCC_SENSOR, IDS_OCC_SENSOR, true},
        {IDC_INPUT_DIGITAL1, IDS_UNUSED_DI, IDS_UNUSED_DI, false},
        {IDC_INPUT_DIGITAL2, IDS_WINDOW_OPEN, IDS_MONITOR_SWITCH, false},
        {IDC_INPUT_ANALOG2, IDS_SUPPLY_TEMP_NTC, IDS_SUPPLY_TEMP_NTC, true},
        {IDC_INPUT_ANALOG1, IDS_UNUSED_AI, IDS_UNUSED_AI, false},
    };
    for (const Case& c : cases) {
        CInputRules rules(context());
        const bool analog = c.id == IDC_INPUT_ANALOG1 || c.id == IDC_INPUT_ANALOG2;
        for (QString* other : analog ? QList<QString*>{&rules.m_strAnalog1, &rules.m_strAnalog2}
                                     : QList<QString*>{&rules.m_strDigital1, &rules.m_strDigital2, &rules.m_strDigital3})
            *other = LoadString(c.others);
        QString& member = c.id == IDC_INPUT_ANALOG1   ? rules.m_strAnalog1
                          : c.id == IDC_INPUT_ANALOG2 ? rules.m_strAnalog2
                          : c.id == IDC_INPUT_DIGITAL1 ? rules.m_strDigital1
                          : c.id == IDC_INPUT_DIGITAL2 ? rules.m_strDigital2
                                                       : rules.m_strDigital3;
        const QString old = analog ? LoadString(IDS_UNUSED_AI) : LoadString(IDS_HEATCOOL_CHANGEOVER);
        member = LoadString(c.chosen);
        const std::optional<Notice> notice = rules.OnSelchange(c.id, old);
        EXPECT_EQ(notice.has_value(), c.refused) << c.id << " " << c.chosen;
        if (notice) {
            EXPECT_EQ(notice->text, "'" + LoadString(c.chosen) + "' is Duplicate");
            EXPECT_EQ(notice->caption, "Error");
            EXPECT_EQ(member, old);
        } else {
            EXPECT_EQ(member, LoadString(c.chosen));
        }
    }
}

TEST_F(PageRules, ASmartActuatorGreysTheInputsAndTheActivationCorrectsThem)
{
    ConfigSummary& s = context().Summary;
    s.ModelTypeText = LoadString(IDS_SMART_ACTUATOR);
    s.WallModuleTypeText = LoadString(IDS_SENSOR);
    s.ResistiveInputText = {LoadString(IDS_ABSOLUTE), LoadString(IDS_SUPPLY_TEMP_NTC)};
    s.DigitalInputText = {LoadString(IDS_WINDOW_OPEN), LoadString(IDS_OCC_SENSOR), LoadString(IDS_WINDOW_OPEN)};
    CInputRules rules(context());
    rules.OnSetActive();
    EXPECT_TRUE(rules.m_combos[IDC_INPUT_ANALOG1].enabled);
    for (int id : {int(IDC_INPUT_ANALOG2), int(IDC_INPUT_DIGITAL1), int(IDC_INPUT_DIGITAL2), int(IDC_INPUT_DIGITAL3)})
        EXPECT_FALSE(rules.m_combos[id].enabled) << id;
    EXPECT_EQ(rules.m_strAnalog1, "Unused AI") << "no sensor item begins with Absolute";
    EXPECT_EQ(rules.m_strAnalog1Label, "Analog 1 :");
    EXPECT_EQ(rules.m_strAnalog2, "Unused AI");
    EXPECT_EQ(QStringList({rules.m_strDigital1, rules.m_strDigital2, rules.m_strDigital3}),
              QStringList({"Unused DI", "Unused DI", "Unused DI"}));

    // A Standard/OEM box with a set-point wall module: a stored duplicate is cleared, the rest kept.
    s.ModelTypeText = LoadString(IDS_STANDARD_OEM);
    s.WallModuleTypeText = LoadString(IDS_SENSOR_SETPOINT);
    s.ResistiveInputText = {QStringLiteral("rel"), LoadString(IDS_SUPPLY_TEMP_NTC)};
    rules.OnSetActive();
    EXPECT_EQ(rules.m_strAnalog1, "rel") << "the prefix search finds Relative";
    EXPECT_EQ(rules.m_strAnalog1Label, "Remote Stpt:");
    EXPECT_EQ(QStringList({rules.m_strDigital1, rules.m_strDigital2, rules.m_strDigital3}),
              QStringList({"Window Open", "Occ Sensor", "Unused DI"}));
    rules.GiveShared();
    EXPECT_EQ(s.DigitalInputText[2], "Unused DI");
}

// ---- Wiring ----

TEST_F(PageRules, TheWiringPoolPlacesOnlyOnTheModelsFreePins)
{
    context().Summary.DigitalOutputCount = 4;
    context().Summary.DigitalOutputText = {"Damper Open", "Damper Close", "Reheat Open", "Reheat Close",
                                           "Unused DO",   "Unused DO",    "Unused DO",   "Unused DO"};
    pluginkit::CTerminalPoolRule pool = MakeWiringPool(context());
    pool.SetTerminals(PinTexts(context()));
    ASSERT_TRUE(pool.TakeOff(2));
    ASSERT_TRUE(pool.TakeOff(3));
    ASSERT_TRUE(pool.PutOn(1, 2)) << "Reheat Close by hand on pin 3";
    pool.PlaceAll();
    EXPECT_EQ(pool.Terminals().mid(0, 4), QStringList({"Damper Open", "Damper Close", "Reheat Close", "Reheat Open"}));
    // Every pin of the actuator taken: an output waiting from pin 5 is dropped, never put back there.
    pool.SetTerminals({"Damper Open", "Damper Close", "Reheat Close", "Reheat Open", "Series Fan", "Unused DO",
                       "Unused DO", "Unused DO"});
    ASSERT_TRUE(pool.TakeOff(4));
    pool.PlaceAll();
    EXPECT_TRUE(pool.IsEmpty());
    context().Summary.ModelTypeText = LoadString(IDS_SMART_ACTUATOR);
    EXPECT_EQ(pool.Terminals().mid(3, 3), QStringList({"Reheat Open", "Unused DO", "Unused DO"}));
    EXPECT_FALSE(PinButtonsEnabled(context(), 4));
    context().Summary.ModelTypeText = LoadString(IDS_STANDARD_OEM);
    EXPECT_TRUE(PinButtonsEnabled(context(), 7));
}

// ---- Misc Parameters ----

TEST_F(PageRules, TheMiscValuesReadAndWriteTheirStoredEncodings)
{
    struct Case {
        const char* field;
        int stored;
        int shown;     // CMiscValues member after the window's load
        int written;   // stored again
    } cases[] = {
        {"WindowOpenPos", 101, 50, 100},
        {"BypassTime", 216, 1080, 216},
        {"BypassTime", 217, 180, 36},
    };
    for (const Case& c : cases) {
        Edit(kAux1SetPt, [&](pluginkit::CConfigImage& aux) { aux.SetByte(QLatin1String(c.field), std::uint8_t(c.stored)); });
        CMiscValues values(context());
        pluginkit::CProjectImages images(Vav());
        values.ReadFromDatabase(images);
        values.ToDisplay();
        const int shown = QLatin1String(c.field) == QLatin1String("BypassTime")
                              ? values.m_nBypassTime
                              : values.m_positions[CMiscValues::Window];
        EXPECT_EQ(shown, c.shown) << c.field << " " << c.stored;
        values.WriteToDatabase(images);
        ASSERT_TRUE(images.Store());
        EXPECT_EQ(Aux(kAux1SetPt).Byte(QLatin1String(c.field)), c.written) << c.field << " " << c.stored;
    }
}

TEST_F(PageRules, MetricOffsetsAreWrittenToTheNearestStepAndUntouchedFlowsAsTheyWereStored)
{
    Metric();
    Edit(kAux1SetPt, [](pluginkit::CConfigImage& aux) {
        aux.SetWord(QStringLiteral("FanEnableFlow"), 1);
        aux.SetWord(QStringLiteral("FreshAirRequired"), 100);
        aux.SetByte(QStringLiteral("DlcBumpTemp"), 7);
    });
    struct Case {
        float offset;  // K, typed
        int written;
    } cases[] = {{5.56f, 20}, {2.75f, 10}}; // 4.95 degrees F in half degrees: 9.9
    for (const Case& c : cases) {
        CMiscValues values(context());
        pluginkit::CProjectImages images(Vav());
        values.ReadFromDatabase(images);
        values.ToDisplay();
        values.OnSetActive(); // m3/h: the metric flow unit is clear
        EXPECT_EQ(values.m_nFanFlow, 4) << "1 l/s is 3.6 m3/h";
        EXPECT_EQ(values.FlowUnit(), "m³/h");
        values.m_fDlcOffset = c.offset;
        values.m_nFreshAir = 720;
        values.WriteToDatabase(images);
        ASSERT_TRUE(images.Store());
        const pluginkit::CConfigImage aux = Aux(kAux1SetPt);
        EXPECT_EQ(aux.Byte("DlcBumpTemp"), c.written) << c.offset;
        EXPECT_EQ(aux.Word("FanEnableFlow"), 1) << "4 m3/h left alone is saved as it was stored";
        EXPECT_EQ(aux.Word("FreshAirRequired"), 200) << "a typed flow goes to its nearest step";
        Edit(kAux1SetPt, [](pluginkit::CConfigImage& aux) { aux.SetWord(QStringLiteral("FreshAirRequired"), 100); });
    }
    // The flow unit changes to l/s: the flows convert once, at the next activation only.
    Edit(kAux1SetPt, [](pluginkit::CConfigImage& aux) { aux.SetWord(QStringLiteral("FanEnableFlow"), 100); });
    CMiscValues values(context());
    pluginkit::CProjectImages images(Vav());
    values.ReadFromDatabase(images);
    values.ToDisplay();
    values.OnSetActive();
    context().Summary.AsiaUnit = 1;
    EXPECT_EQ(values.m_nFanFlow, 360);
    values.OnSetActive();
    EXPECT_EQ(values.m_nFanFlow, 100);
    values.OnSetActive();
    EXPECT_EQ(values.m_nFanFlow, 100);
}

TEST_F(PageRules, TheMiscEnablingFollowsTheSummary)
{
    ConfigSummary& s = context().Summary;
    s.PressureTypeText = LoadString(IDS_PRESSURE_INDEPENDENT);
    s.FlowControlTypeText = LoadString(IDS_FLOW_TRACKING);
    CMiscValues values(context());
    const std::map<int, bool> enabled = values.EnableDamperControls();
    for (int id : {int(IDC_MISC_FRESH_AIR), int(IDC_MISC_RAMP), int(IDC_MISC_DLC), int(IDC_MISC_REHEAT),
                   int(IDC_MISC_MINIMUM), int(IDC_MISC_MAXIMUM), int(IDC_MISC_STANDBY), int(IDC_MISC_PURGE),
                   int(IDC_MISC_WARMUP)})
        EXPECT_FALSE(enabled.at(id)) << id;
    EXPECT_EQ(values.PositionGroupCaption(), "Percent Max Flow");
    s.WallModuleTypeText = LoadString(IDS_SHARE_WALL_MODULE);
    EXPECT_FALSE(values.BypassEnabled());
    EXPECT_FALSE(values.OverrideTypes().has_value()) << "the combo keeps its items";
    s.WallModuleTypeText = LoadString(IDS_SENSOR_SETPOINT_OVERRIDE);
    s.OverrideTypeText = LoadString(IDS_OVERRIDE_NONE);
    values.OnSetActive();
    EXPECT_TRUE(values.BypassEnabled());
    EXPECT_EQ(values.m_strOverrideType, "Normal");
}

// ---- PID ----

TEST_F(PageRules, TheThrottlingRangesShowInTheProjectsUnitAndStoreFourStepsADegree)
{
    struct Case {
        int units;
        int stored;
        float shown;
        float typed;   // < 0: left alone
        int written;
    } cases[] = {
        {0, 12, 3, -1, 12},
        {0, 12, 3, 20, 80},
        {0, 0, 3, -1, 12},    // the default replaced it
        {1, 12, 2, -1, 12},   // 1.67 K rounded, left alone: the stored steps stay
        {1, 12, 2, 3, 22},    // 5.4 degrees F x 4, to the nearest step
        {1, 0, 2, -1, 14},    // the metric default 1.6 K rounded to 2: 3.6 degrees F x 4
    };
    for (const Case& c : cases) {
        Begin(c.units);
        Edit(kAux2SetPt, [&](pluginkit::CConfigImage& aux) { aux.SetByte(QStringLiteral("TrCoolGain"), std::uint8_t(c.stored)); });
        CPidValues values(context().Metric());
        pluginkit::CProjectImages images(Vav());
        values.ReadFromDatabase(images);
        values.ToDisplay();
        EXPECT_FLOAT_EQ(values.m_fCoolTr, c.shown) << c.units << " " << c.stored;
        if (c.typed >= 0)
            values.m_fCoolTr = c.typed;
        values.WriteToDatabase(images);
        ASSERT_TRUE(images.Store());
        EXPECT_EQ(Aux(kAux2SetPt).Byte("TrCoolGain"), c.written) << c.units << " " << c.stored << " " << c.typed;
    }
}

TEST_F(PageRules, ThePidLoopsABoxHasAreEnabled)
{
    ConfigSummary& s = context().Summary;
    CPidValues values(false);
    s.ReheatTypeText = LoadString(IDS_NO_REHEAT);
    s.FanTypeText = LoadString(IDS_NO_FAN);
    std::map<int, bool> enabled = values.EnableControls(context());
    EXPECT_FALSE(enabled.at(IDC_PID_HEAT_TR));
    EXPECT_TRUE(enabled.at(IDC_PID_COOL_TR));
    s.FlowControlTypeText = LoadString(IDS_FLOW_TRACKING);
    s.FanTypeText = LoadString(IDS_SERIAL_FAN);
    enabled = values.EnableControls(context());
    EXPECT_FALSE(enabled.at(IDC_PID_COOL_IT)) << "a satellite has no cooling loop";
    EXPECT_FALSE(enabled.at(IDC_PID_HEAT_DT)) << "nor, without reheat, a heating loop";
}

} // namespace
