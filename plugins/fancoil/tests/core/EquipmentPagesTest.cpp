// The Equipment Control, Fan and Switching Levels pages without their windows: what the Output
// page's choices enable, the cycle-time caption and ranges, the encodings and the checks.
#include "EqCtrlPage.h"
#include "FamilyFixture.h"
#include "FanPage.h"
#include "SwitchingPage.h"

using fancoil::Model;

namespace {

// The pages take their enabling from the selections shared through the context, so these tests
// fill in the selections, then build a page and activate it. No Output page is needed.
class EquipmentPagesTest : public fancoiltest::FamilyTest {
protected:
    // Stands in for the Output page by writing its choices as texts. Use() has to come first,
    // because the context is written to here. By default there is a three-speed fan and an unused
    // reheat.
    void Outputs(const QString& mode1, const QString& type1, const QString& mode2, const QString& type2,
                 const QString& fan = "Three Speed", const QString& reheat = "Rel Not Used")
    {
        fancoil::SharedSelections& s = context->m_Shared;
        s.output1Mode.text = mode1;
        s.output1Type.text = type1;
        s.output2Mode.text = mode2;
        s.output2Type.text = type2;
        // For a module without a fan the two arguments are ignored and its fan and reheat
        // selections stay as they were.
        if (context->variant().hasFan) {
            s.fanType.text = fan;
            s.reheatType.text = reheat;
        }
    }
};

TEST_F(EquipmentPagesTest, EquipmentControlEnablingAndCaption)
{
    // The first pair of flags is true for an output in use, the second for one in use and not
    // staged, the third for a staged one, and the fourth is false for a Thermal one. The last flag
    // needs a PWM output in use: "Not Used" with type PWM leaves it false. The ranges follow the
    // type alone, even for an unused output: 0 to 1200 when staged or Thermal, otherwise 20 to
    // 600.
    const struct {
        const char *mode1, *type1, *mode2, *type2;
        const char* caption;
        fancoil::EqCtrlEnabled fcu; // the CHC and the HYD: the same without interlocks and reheat
        int minimum[2], maximum[2];
    } cases[] = {
        {"Not Used", "Floating", "Not Used", "PWM", "Not Used", {}, {20, 20}, {600, 600}},
        {"Heat Mode", "Floating", "Cool Mode", "One Stage", "Valve Run /  Min On",
         {{true, true}, {true, false}, {false, true}, {true, true}, false, false}, {20, 0}, {600, 1200}},
        {"Heat Mode", "PWM", "Cool Mode", "Floating Mid", "PWM Per / Valve Run",
         {{true, true}, {true, true}, {false, false}, {true, true}, false, true}, {20, 20}, {600, 600}},
        {"Cool Mode", "Three Stage", "Not Used", "PWM", "Min Stage On Time",
         {{true, false}, {false, false}, {true, false}, {true, false}, false, false}, {0, 20}, {1200, 600}},
        {"Cool Mode", "Thermal", "Heat Mode", "PWM", "PWM Period",
         {{true, true}, {true, true}, {false, false}, {false, true}, false, true}, {0, 20}, {1200, 600}},
        {"Changeover Mode", "Two Stage", "Heat Mode", "Floating", "Min On / Valve Run",
         {{true, true}, {false, true}, {true, false}, {true, true}, false, false}, {0, 20}, {1200, 600}},
    };
    for (Model model : fancoiltest::kModels) {
        Use(model);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(context->variant().module) + " " + c.mode1 + "/" + c.type1 + " " + c.mode2 +
                         "/" + c.type2);
            // The choices must be in place before Activate(), which works out the flags, the
            // caption and the ranges from them.
            Outputs(c.mode1, c.type1, c.mode2, c.type2);
            fancoil::EqCtrlPage page(*context);
            page.Activate();
            // A copy, because the table holds the FCU's flags and the other two modules need both
            // interlocks cleared. Reheat is false in all the rows, so it needs no change.
            fancoil::EqCtrlEnabled expected = c.fcu;
            if (model != Model::Fcu)
                expected.interlock[0] = expected.interlock[1] = false;
            EXPECT_EQ(page.enabled, expected);
            EXPECT_EQ(page.caption, c.caption);
            for (int n = 0; n < 2; ++n) {
                EXPECT_EQ(page.cycleMinimum[n], c.minimum[n]);
                EXPECT_EQ(page.cycleMaximum[n], c.maximum[n]);
            }
        }
    }
    // The table always has a three-speed fan and no reheat; this covers the opposite choices. Both
    // outputs are in use, so only the absent fan can turn the interlocks off.
    Use(Model::Fcu);
    Outputs("Heat Mode", "Floating", "Cool Mode", "Floating", "No Fan", "Reheat");
    fancoil::EqCtrlPage page(*context);
    page.Activate();
    EXPECT_FALSE(page.enabled.interlock[0] || page.enabled.interlock[1]) << "no fan, no interlock";
    EXPECT_TRUE(page.enabled.reheat);
}

// Times are stored in tenths of a second and percentages in steps of 0.005, finer than the page
// shows. A value still equal to what was shown must go back as its stored word, or merely opening
// and storing the page would change the controller.
TEST_F(EquipmentPagesTest, EquipmentControlEncodingsKeepWhatNobodyChanged)
{
    for (Model model : fancoiltest::kModels) {
        Use(model);
        Change(context->variant().configNv, [](pluginkit::CConfigImage& c) {
            c.SetWord("cycle_time_0", 9000);         // 900 s: out of a PWM output's range
            c.SetWord("min_stage_off_time_1", 905); // 90.5 s
            c.SetWord("PwmZeroPosn", 1);            // 0.005 %
        });
        Outputs("Heat Mode", "PWM", "Cool Mode", "One Stage");
        fancoil::EqCtrlPage page(*context);
        page.Load(Fresh());
        // Activate() follows Load() because it applies the range of the output type to the loaded
        // value. 900 s lies above the 20 to 600 of a PWM output and becomes 20, not the nearer end
        // 600.
        page.Activate();
        EXPECT_EQ(page.cycleTime[0], 20) << "pulled to the minimum";
        EXPECT_EQ(page.minStageOff[1], 90);
        EXPECT_EQ(QString::asprintf("%.2f", page.pwmZero), "0.00");
        page.pwmFull = 12.5f;
        page.Store(*images);
        // Ends the test on failure, since the words read back below would then say nothing about
        // the page.
        ASSERT_TRUE(images->Store());
        const pluginkit::CConfigImage config = StoredImage(context->variant().configNv);
        // The pull into the range counts as a change, so 20 s is written as 200 and the old 9000
        // is gone.
        EXPECT_EQ(config.Word("cycle_time_0"), 200);
        // The page showed 90 and still holds 90, so the stored 90.5 s stays. Encoding the shown
        // number again would give 900.
        EXPECT_EQ(config.Word("min_stage_off_time_1"), 905);
        EXPECT_EQ(config.Word("PwmZeroPosn"), 1);
        // 12.5 % at 200 steps a percent is 2500. The other modules drop the half first: 12 times
        // 200 is 2400.
        EXPECT_EQ(config.Word("PwmFullPosn"), model == Model::Fcu ? 2500 : 2400) << "CHC, HYD: whole percents";
    }
}

// Validate() reports one failure at a time, so each wrong value is put right before the next is
// tried. Where the failure carries a range, its two numbers are the limits in force at that moment
// and the last one is the refused value.
TEST_F(EquipmentPagesTest, EquipmentControlChecks)
{
    Use(Model::Fcu);
    Outputs("Heat Mode", "PWM", "Cool Mode", "Floating", "Three Speed", "Reheat");
    fancoil::EqCtrlPage page(*context);
    page.Activate();
    page.pwmZero = 60;
    page.pwmFull = 40;
    // The full position is the upper limit of the zero position: with full at 40 the range is 0 to
    // 40, and 60 is refused.
    EXPECT_EQ(page.Validate(), (fancoil::RangeFailure{1309, 0, 40, false, 60}));
    page.pwmZero = 0;
    page.cycleTime[0] = 601;
    EXPECT_EQ(page.Validate(), (fancoil::RangeFailure{1009, 20, 600, true, 601}));
    page.cycleTime[0] = 150;
    page.minStageOff[1] = 601; // output 2 is not staged: not validated
    EXPECT_EQ(page.Validate(), std::nullopt);
    page.reheatLevel = 101;
    EXPECT_EQ(page.Validate(), (fancoil::RangeFailure{1306, 0, 100, false, 101}));
}

TEST_F(EquipmentPagesTest, FanEnablingAndTimes)
{
    Use(Model::Fcu);
    // The first row asks for both interlocks and the reheat, yet both flags stay false: without a
    // fan nothing else counts.
    const struct {
        const char *fan, *interlock1, *interlock2, *reheat;
        fancoil::FanEnabled enabled;
    } cases[] = {
        {"No Fan", "Yes", "Yes", "Reheat", {false, false}},
        {"One Speed", "No", "No", "Free Use", {true, false}},
        {"Two Speed", "No", "Yes", "Free Use", {true, true}},
        {"Three Speed", "No", "No", "Reheat", {true, true}},
    };
    for (const auto& c : cases) {
        fancoil::SharedSelections& s = context->m_Shared;
        s.fanType.text = c.fan;
        s.fanInterlock1.text = c.interlock1;
        s.fanInterlock2.text = c.interlock2;
        s.reheatType.text = c.reheat;
        fancoil::FanPage page(*context);
        page.EnableControls();
        EXPECT_EQ(page.enabled, c.enabled) << c.fan;
    }
    // 95 tenths are 9.5 s, a fraction the page can't show; it cuts it to 9.
    Change("nciCntrlSettings", [](pluginkit::CConfigImage& c) { c.SetWord("fan_min_on_time", 95); });
    fancoil::FanPage page(*context);
    page.Load(Fresh());
    page.EnableControls();
    EXPECT_EQ(page.minOn, 9);
    page.runUp = 601;
    EXPECT_EQ(page.Validate(), (fancoil::RangeFailure{1312, 0, 600, true, 601}));
    // 600 is the limit itself and is allowed. The minimum off time has a wider range, as 1200
    // passes.
    page.runUp = 600;
    page.minOff = 1200;
    EXPECT_EQ(page.Validate(), std::nullopt);
    page.Store(*images);
    ASSERT_TRUE(images->Store());
    EXPECT_EQ(StoredImage("nciCntrlSettings").Word("fan_min_on_time"), 95) << "9 s as shown, 9.5 s as stored";
    // A field that was changed is encoded anew: 600 s become 6000 tenths.
    EXPECT_EQ(StoredImage("nciCntrlSettings").Word("fan_run_up_time"), 6000);
}

TEST_F(EquipmentPagesTest, SwitchingLevelsEnabling)
{
    // Staged outputs enable as many levels as they have stages, plus the hysteresis of their side;
    // a fan enables levels by its speeds without hysteresis. A changeover output counts for both
    // sides, so one stage gives "100 100 11". An unused output adds nothing, whatever its type.
    const struct {
        Model model;
        const char *mode1, *type1, *mode2, *type2, *fan, *reheat;
        const char* enabled; // cool 1-3, heat 1-3, cool and heat hysteresis
    } cases[] = {
        {Model::Fcu, "Cool Mode", "Two Stage", "Heat Mode", "Floating", "No Fan", "Rel Not Used", "110 000 10"},
        {Model::Fcu, "Cool Mode", "Floating", "Heat Mode", "Floating", "Three Speed", "Rel Not Used", "111 111 00"},
        {Model::Fcu, "Cool Mode", "Floating", "Not Used", "Floating", "One Speed", "Reheat", "100 100 00"},
        {Model::Chc, "Cool Mode", "Floating", "Heat Mode", "Three Stage", "", "", "000 111 01"},
        {Model::Hyd, "Changeover Mode", "One Stage", "Not Used", "Three Stage", "", "", "100 100 11"},
    };
    for (const auto& c : cases) {
        Use(c.model);
        Outputs(c.mode1, c.type1, c.mode2, c.type2, c.fan, c.reheat);
        fancoil::SwitchingPage page(*context);
        page.EnableControls();
        const fancoil::SwitchingEnabled& e = page.enabled;
        // Written as one string of digits so that a failure shows at once which level or
        // hysteresis differs.
        const QString seen = QString::asprintf("%d%d%d %d%d%d %d%d", e.cool[0], e.cool[1], e.cool[2], e.heat[0],
                                               e.heat[1], e.heat[2], e.coolHysteresis, e.heatHysteresis);
        EXPECT_EQ(seen, c.enabled) << c.mode1 << "/" << c.type1 << " " << c.mode2 << "/" << c.type2 << " " << c.fan;
    }
}

TEST_F(EquipmentPagesTest, SwitchingLevelsKeepTheirFractions)
{
    Use(Model::Hyd);
    // At 200 steps a percent, 10099 is 50.495 %. The page shows 50 and must leave the word alone,
    // where encoding 50 would give 10000.
    Change("nciCntrlSettings", [](pluginkit::CConfigImage& c) { c.SetWord("switch_level_cool_1", 10099); });
    fancoil::SwitchingPage page(*context);
    page.Load(Fresh());
    EXPECT_EQ(page.cool[1], 50);
    page.heat[2] = 101;
    page.EnableControls();
    // Set by hand after EnableControls(), which decides the flags itself and would overwrite an
    // earlier value. No output was chosen here that would enable the third heat level.
    page.enabled.heat[2] = true;
    EXPECT_EQ(page.Validate(), (fancoil::RangeFailure{1322, 0, 100, true, 101}));
    page.heat[2] = 80;
    page.Store(*images);
    ASSERT_TRUE(images->Store());
    EXPECT_EQ(StoredImage("nciCntrlSettings").Word("switch_level_cool_1"), 10099);
    // The changed level is encoded from the page: 80 times 200 is 16000.
    EXPECT_EQ(StoredImage("nciCntrlSettings").Word("switch_level_heat_2"), 16000);
}

} // namespace
