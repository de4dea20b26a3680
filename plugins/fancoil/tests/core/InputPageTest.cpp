// The Inputs page without its window: the knob's ranges and units, the limits through the units and
// the store, the exchange's order of checks, record 212, and the HYD's knob reset.
#include "FamilyFixture.h"
#include "InputPage.h"

using fancoil::InputPage;
using fancoil::Model;

namespace {

class InputPageTest : public fancoiltest::FamilyTest {
protected:
    // The page as its window opens it.
    void Open(InputPage& page)
    {
        // The order matters: the limits are read, then turned from the stored metric values into
        // the shown unit, then the knob's range and unit text are set, and last the noise of the
        // conversion is rounded off. A stored 1200 is 12.00 and opens as 53.60 in British units.
        page.Load(*images);
        page.ConvertLimitUnits(true);
        page.UpdateKnobLimits();
        page.RoundLimits();
    }
    // Limits are in hundredths of a degree. The defaults store a knob in use of the kind
    // "Relative" (0); 2 is "Absolute Middle".
    void StoreLimits(short low, short high, short use = 1, short knob = 0)
    {
        Change("nciWallMod", [&](pluginkit::CConfigImage& wall) {
            wall.SetSignedWord("si_low_setpt", low);
            wall.SetSignedWord("si_high_setpt", high);
            wall.SetBits("use_wall_mod_st_pt", use);
            wall.SetBits("set_pnt_knob", knob);
        });
        // Renews the images after the change, so that a page opened from them next sees the new
        // limits.
        Fresh();
    }
};

TEST_F(InputPageTest, KnobRangesAndUnits)
{
    // Units 1 is metric, 0 British. A relative limit is a difference and is only scaled, 5 times
    // 1.8 being 9, while an absolute one is also shifted: 12 times 1.8 plus 32 is 53.6. The degree
    // sign's bytes and the letter are separate literals because C and F are hexadecimal digits and
    // would be read as part of the escape.
    const struct {
        int units;
        const char* knob;
        float minimum, maximum;
        const char* unit;
    } cases[] = {{1, "Relative", -5, 5, "DDC"},           {0, "Relative", -9, 9, "DDF"},
                 {1, "Absolute Middle", 12, 30, "\xC2\xB0" "C"}, {0, "Absolute Middle", 53.6f, 86, "\xC2\xB0" "F"}};
    for (Model model : fancoiltest::kModels)
        for (const auto& c : cases) {
            InputPage page(Use(model, c.units));
            page.knob = c.knob;
            page.UpdateKnobLimits();
            EXPECT_FLOAT_EQ(page.limitMinimum, c.minimum);
            EXPECT_FLOAT_EQ(page.limitMaximum, c.maximum);
            EXPECT_EQ(page.unitText, QString::fromUtf8(c.unit));
            EXPECT_TRUE(page.limitsEnabled);
        }
}

TEST_F(InputPageTest, ChangingTheKnobMovesTheLimits)
{
    InputPage page(Use(Model::Fcu));
    Open(page);
    EXPECT_EQ(page.knob, "Relative");
    EXPECT_FLOAT_EQ(page.lowLimit, -5);
    EXPECT_FLOAT_EQ(page.highLimit, 5);

    page.knob = "Absolute Middle";
    // The page already holds the new knob; the argument is the text it had before. Both old limits
    // lie below 12, yet each goes to its own end: the low one to the minimum, the high one to the
    // maximum.
    page.OnKnobChanged("Relative");
    EXPECT_FLOAT_EQ(page.lowLimit, 12) << "out of the new range: the minimum";
    EXPECT_FLOAT_EQ(page.highLimit, 30);
    EXPECT_EQ(page.unitText, "\xC2\xB0" "C");

    page.knob = "No Knob";
    page.OnKnobChanged("Absolute Middle");
    EXPECT_FALSE(page.limitsEnabled);
    EXPECT_EQ(page.unitText, "");
    EXPECT_EQ(page.lowLimit + page.highLimit + page.limitMinimum + page.limitMaximum, 0.0f);

    page.knob = "Relative";
    // Leaving "No Knob" sets the full range. The zeros it left behind would fit into -5 to 5, but
    // they are not kept as limits.
    page.OnKnobChanged("No Knob");
    EXPECT_FLOAT_EQ(page.lowLimit, -5);
    EXPECT_FLOAT_EQ(page.highLimit, 5);
}

TEST_F(InputPageTest, BritishLimitsComeBackAsStored)
{
    Use(Model::Fcu, 0);
    StoreLimits(1200, 3000, 1, 2);
    InputPage page(*context);
    Open(page);
    EXPECT_EQ(QString::asprintf("%.2f %.2f", page.lowLimit, page.highLimit), "53.60 86.00");
    page.Store(*images);
    ASSERT_TRUE(images->Store());
    // The way through Fahrenheit and back must not move an untouched limit by even a hundredth.
    EXPECT_EQ(StoredImage("nciWallMod").SignedWord("si_low_setpt"), 1200);
    EXPECT_EQ(StoredImage("nciWallMod").SignedWord("si_high_setpt"), 3000);

    StoreLimits(-500, 500);
    InputPage relative(*context);
    Open(relative);
    EXPECT_EQ(QString::asprintf("%.2f %.2f", relative.lowLimit, relative.highLimit), "-9.00 9.00");
}

// Typical knob limits typed read back as typed in both unit systems (85 F once read back as 84.99).
TEST_F(InputPageTest, TypicalLimitsTypedReadBackAsTyped)
{
    // British limits rarely fit a stored hundredth of a degree Celsius: 85 F is 29.444, stored as
    // 2944, which converts back to 84.992. The rounding on opening has to bring back the typed
    // number.
    const struct {
        int units;
        const char* knob;
        float low, high;
    } cases[] = {
        {0, "Absolute Middle", 55, 85},   {0, "Absolute Middle", 60.5f, 80}, {0, "Absolute Middle", 54, 86},
        {0, "Relative", -5, 4.5f},        {0, "Relative", -3, 3},            {1, "Absolute Middle", 13, 29.5f},
        {1, "Relative", -2.5f, 2.5f},
    };
    for (const auto& c : cases) {
        Use(Model::Fcu, c.units);
        InputPage page(*context);
        Open(page);
        const QString before = page.knob;
        page.knob = c.knob;
        page.OnKnobChanged(before);
        // Typed after the knob change, because that change may move the limits to the ends of the
        // new range.
        page.lowLimit = c.low;
        page.highLimit = c.high;
        page.Store(*images);
        ASSERT_TRUE(images->Store());
        Fresh();
        // A second page, so that the numbers compared come from the store and not from what the
        // first page still holds.
        InputPage again(*context);
        Open(again);
        EXPECT_EQ(again.knob, c.knob);
        EXPECT_FLOAT_EQ(again.lowLimit, c.low) << c.knob << " " << c.units;
        EXPECT_FLOAT_EQ(again.highLimit, c.high) << c.knob << " " << c.units;
    }
}

TEST_F(InputPageTest, NoKnobStoresNothingOfALimitAndDropsRecord212)
{
    for (Model model : fancoiltest::kModels) {
        InputPage page(Use(model));
        Open(page);
        page.Store(*images);
        ASSERT_TRUE(images->Store());
        // The last two fields are the range of the knob, here -5 to 5 for "Relative".
        EXPECT_EQ(ExtensionText(), "TempName~Temperature - Delta~-1~-1~143~-5~5:");

        page.knob = "No Knob";
        page.OnKnobChanged("Relative");
        page.Store(Fresh());
        ASSERT_TRUE(images->Store());
        const pluginkit::CConfigImage wall = StoredImage("nciWallMod");
        EXPECT_EQ(wall.Bits("use_wall_mod_st_pt"), 0);
        // The FCU leaves the knob's kind at 0 and shows the absence by the cleared use bit alone;
        // the CHC and the HYD also store 1, their value for "No Knob".
        EXPECT_EQ(wall.Bits("set_pnt_knob"), model == Model::Fcu ? 0 : 1);
        EXPECT_EQ(wall.SignedWord("si_low_setpt"), 0);
        EXPECT_EQ(wall.SignedWord("si_high_setpt"), 0);
        EXPECT_EQ(ExtensionText(), "<none>");

        page.knob = "Absolute Middle";
        page.OnKnobChanged("No Knob");
        // The record is read back without images->Store(), so the page's own Store() is what
        // writes it.
        page.Store(Fresh());
        EXPECT_EQ(ExtensionText(), "TempName~Temperature~-1~-1~62~12~30:") << "whatever the limits";
    }
}

TEST_F(InputPageTest, TheExchangeHoldsMinimumLowHighMaximum)
{
    InputPage page(Use(Model::Chc));
    Open(page);
    // The low limit is first held to the maximum, then the high one is checked from low to
    // maximum, then the low one from minimum to high. With 2 and 1 the high limit is therefore the
    // one refused, with range 2 to 5; with 7 and 5 the low becomes 5 and both pass.
    const struct {
        float low, high;
        std::optional<fancoil::RangeFailure> refused;
    } cases[] = {
        {-5, 5, std::nullopt},
        {0.29f, 1, std::nullopt},
        {2, 1, fancoil::RangeFailure{1286, 2, 5, false, 1}},
        {-6, 1, fancoil::RangeFailure{1285, -5, 1, false, -6}},
        {1, 6, fancoil::RangeFailure{1286, 1, 5, false, 6}},
        {7, 5, std::nullopt}, // a low limit above the maximum is set to it
    };
    for (const auto& c : cases) {
        // Both limits are set anew for each row, since Validate() may itself have changed the low
        // one.
        page.lowLimit = c.low;
        page.highLimit = c.high;
        EXPECT_EQ(page.Validate(), c.refused) << c.low << " " << c.high;
    }
    // As a float, 0.29 is slightly less than 0.29, so cutting off instead of rounding could store
    // 28.
    page.lowLimit = 0.29f;
    page.highLimit = 1;
    page.Store(*images);
    ASSERT_TRUE(images->Store());
    EXPECT_EQ(StoredImage("nciWallMod").SignedWord("si_low_setpt"), 29);
}

TEST_F(InputPageTest, AnUnknownStoredValueShowsEmptyAndIsKept)
{
    Use(Model::Fcu);
    Change("nciFcuConfig", [](pluginkit::CConfigImage& c) { c.SetSignedByte("room_temp_sensor", 1); });
    // The list ends at 2, so 3 has no text and the page falls back to showing "No Knob". Merely
    // showing it must not store it: the knob's bits and its use bit are written only after a real
    // change.
    Change("nciWallMod", [](pluginkit::CConfigImage& c) { c.SetBits("set_pnt_knob", 3); });
    Fresh();
    InputPage page(*context);
    Open(page);
    EXPECT_EQ(page.sensor.text, "NTC Linearized") << "a text the list does not offer";
    EXPECT_EQ(page.digitalInput1.text, "Not Used");
    EXPECT_EQ(page.knob, "No Knob");
    page.Store(*images);
    ASSERT_TRUE(images->Store());
    EXPECT_EQ(StoredImage("nciWallMod").Bits("set_pnt_knob"), 3) << "the knob was left as it was";
    EXPECT_EQ(StoredImage("nciWallMod").Bits("use_wall_mod_st_pt"), 1);
    EXPECT_EQ(StoredImage("nciFcuConfig").SignedByte("room_temp_sensor"), 1);
}

TEST_F(InputPageTest, TheHydsModelChoiceResetsTheKnob)
{
    fancoil::FamilyContext& hyd = Use(Model::Hyd);
    InputPage page(hyd);
    Open(page);
    // Moves the knob away from "Relative" first, as the reset could not be seen otherwise.
    page.knob = "No Knob";
    page.OnKnobChanged("Relative");
    hyd.m_ModelChanged = 1;
    // The flag in the shared context says that another model was chosen; activating the page acts
    // on it and gives the knob and limits their "Relative" values again.
    page.OnActivate();
    EXPECT_EQ(page.knob, "Relative");
    EXPECT_FLOAT_EQ(page.lowLimit, -5);
    EXPECT_FLOAT_EQ(page.highLimit, 5);
    page.OnLeave();
    // Leaving the page clears the flag, so the reset isn't repeated on the next visit over a knob
    // chosen since.
    EXPECT_EQ(hyd.m_ModelChanged, 0);
}

} // namespace
