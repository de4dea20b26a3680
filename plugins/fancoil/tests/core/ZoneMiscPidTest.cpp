// The Zone Control, Miscellaneous and PID pages without their windows: temperatures in the project's
// unit, the set-point check and its question, the exchange's bounds, the ranges and their pulls.
#include "FamilyFixture.h"
#include "MiscPage.h"
#include "PidPage.h"
#include "ZonePage.h"

#include <functional>
#include <type_traits>
#include <vector>

using fancoil::Model;

namespace {

class ZoneMiscPidTest : public fancoiltest::FamilyTest {
protected:
    // Takes hundredths of a degree Celsius whatever unit the page shows, so 2100 is 21.00 °C.
    void SetPoints(std::uint16_t heatOcc, std::uint16_t heatStby, std::uint16_t heatUnocc, std::uint16_t coolOcc,
                   std::uint16_t coolStby, std::uint16_t coolUnocc)
    {
        Change("nciSetPnts", [&](pluginkit::CConfigImage& s) {
            s.SetWord("occupied_heat", heatOcc);
            s.SetWord("standby_heat", heatStby);
            s.SetWord("unoccupied_heat", heatUnocc);
            s.SetWord("occupied_cool", coolOcc);
            s.SetWord("standby_cool", coolStby);
            s.SetWord("unoccupied_cool", coolUnocc);
        });
        // Reads the images anew, so that a page opened on *images afterwards sees these set-points
        // and not the earlier ones.
        Fresh();
    }
    // Heating before the slash and cooling after it, each as occupied, standby, unoccupied; %g
    // drops trailing zeros, so 21.0 reads "21".
    static QString Shown(const fancoil::ZonePage& z)
    {
        return QString::asprintf("%g %g %g / %g %g %g", z.heatOccupied, z.heatStandby, z.heatUnoccupied,
                                 z.coolOccupied, z.coolStandby, z.coolUnoccupied);
    }
    // Collects every question put through Answer, over all pages of a test, until it is cleared.
    QStringList asked;
    // The returned function holds its own copy of the answer, so it stays valid after this call,
    // but it writes to the fixture's list and must not outlive the fixture.
    std::function<bool(const QString&)> Answer(bool yes)
    {
        return [this, yes](const QString& text) {
            asked << text;
            return yes;
        };
    }
    // A value typed on a page as it opened, stored, and as the page opens with it again.
    template <typename Page>
    float TypedAndReadBack(Model model, int units, float& (*value)(Page&), float typed)
    {
        Use(model, units);
        const auto open = [this](Page& page) {
            // Only the Zone page asks a question at opening. if constexpr drops the call that does
            // not fit, which an ordinary if would still have to compile. The answer is no, so a
            // value outside its range would show up unchanged and not be replaced by a default.
            if constexpr (std::is_same_v<Page, fancoil::ZonePage>)
                page.Open(Fresh(), Answer(false));
            else
                page.Open(Fresh());
        };
        Page page(*context);
        open(page);
        value(page) = typed;
        page.Store(*images);
        EXPECT_TRUE(images->Store());
        // A second page, since the first still holds the typed number and would pass without
        // anything having been stored.
        Page again(*context);
        open(again);
        return value(again);
    }
};

TEST_F(ZoneMiscPidTest, ZoneSetPointsOpenInTheProjectsUnit)
{
    for (Model model : fancoiltest::kModels) {
        Use(model);
        SetPoints(2100, 1900, 1600, 2300, 2500, 2800);
        fancoil::ZonePage page(*context);
        page.Open(*images, Answer(true));
        page.Activate(Answer(true));
        EXPECT_EQ(Shown(page), "21 19 16 / 23 25 28");
        // Set-points in range raise no question, although the callback would have said yes.
        EXPECT_TRUE(asked.isEmpty());
        // The literal is split because C is a hexadecimal digit and would otherwise be read as
        // part of the escape before it.
        EXPECT_EQ(page.unitText, "\xC2\xB0" "C");
    }
    Use(Model::Fcu, 0);
    SetPoints(2100, 1900, 1600, 2300, 2500, 2800);
    fancoil::ZonePage page(*context);
    page.Open(*images, Answer(true));
    page.Activate(Answer(true));
    // 21.00 °C × 1.8 + 32 = 69.8 °F.
    EXPECT_FLOAT_EQ(page.heatOccupied, 69.8f);
    page.coolOccupied = 70;
    page.Store(*images);
    ASSERT_TRUE(images->Store());
    EXPECT_EQ(StoredImage("nciSetPnts").Word("occupied_heat"), 2100);
    // (70 − 32) / 1.8 = 21.111, stored as 2111. The untouched heating value goes back as exactly
    // 2100, without drift from the conversion.
    EXPECT_EQ(StoredImage("nciSetPnts").Word("occupied_cool"), 2111);
}

TEST_F(ZoneMiscPidTest, ABadSetPointIsOfferedForResetWhenTheModuleChecks)
{
    for (Model model : fancoiltest::kModels) {
        Use(model);
        SetPoints(2400, 1900, 1600, 4000, 2500, 2800);
        // The list is shared by the three modules of this loop; without clearing it the count
        // below would include the module before.
        asked.clear();
        fancoil::ZonePage declined(*context);
        declined.Open(*images, Answer(false));
        declined.Activate(Answer(false));
        declined.Activate(Answer(false));
        // The FCU asks at every showing, the CHC and the HYD once when the page opens.
        EXPECT_EQ(asked.size(), model == Model::Fcu ? 2 : 1);
        EXPECT_EQ(asked.front(),
                  "Some of the setpoint values are exceeding the range. Do you want to put them to default value ?");
        EXPECT_EQ(Shown(declined), "24 19 16 / 40 25 28");

        fancoil::ZonePage reset(*context);
        reset.Open(*images, Answer(true));
        reset.Activate(Answer(true));
        // Cooling 40 is replaced by 23, which puts heating at 24 above it, so heating is lowered
        // to 23 as well. The four values that were in range stay.
        EXPECT_EQ(Shown(reset), "23 19 16 / 23 25 28") << "the default, then heating below cooling";
    }
}

TEST_F(ZoneMiscPidTest, ZoneExchangeBoundsAndEnabling)
{
    Use(Model::Fcu);
    fancoil::SharedSelections& s = context->m_Shared;
    s.output1Mode.text = "Heat Mode";
    s.output2Mode.text = "Cool Mode";
    fancoil::ZonePage page(*context);
    page.Open(*images, Answer(true));
    page.Activate(Answer(true));
    page.heatStandby = 22;
    EXPECT_EQ(page.Validate(), (fancoil::RangeFailure{1328, 16, 21, false, 22})) << "step 9";

    s.output1Mode.text = "Heat Mode";
    s.output2Mode.text = "Not Used";
    // The modes are taken from the shared selections when the page is shown. Changing them without
    // a new Activate would leave the old enabling in place.
    page.Activate(Answer(true));
    EXPECT_FALSE(page.enabled.cooling);
    page.heatStandby = 19;
    page.coolUnoccupied = 24; // below cooling standby, but disabled: not validated
    EXPECT_EQ(page.Validate(), std::nullopt);

    // The CHC's dew point counts only with condensation protection selected: the stored 0 passes
    // while the field is disabled, and fails against 10 to 35 as soon as the other safety type
    // enables it.
    Use(Model::Chc);
    context->m_Shared.output1Mode.text = "Cool Mode";
    context->m_Shared.safetyType.text = "No Condensation Protection";
    Change("nciChcConfig", [](pluginkit::CConfigImage& c) { c.SetWord("DewpointSetPt", 0); });
    fancoil::ZonePage chc(*context);
    chc.Open(Fresh(), Answer(true));
    chc.Activate(Answer(true));
    EXPECT_FALSE(chc.enabled.dewPoint);
    EXPECT_EQ(chc.Validate(), std::nullopt) << "a disabled dew point of 0 lets the page be left";
    context->m_Shared.safetyType.text = "Condensation Protection";
    chc.Activate(Answer(true));
    EXPECT_EQ(chc.Validate(), (fancoil::RangeFailure{1065, 10, 35, false, 0}));
}

TEST_F(ZoneMiscPidTest, MiscellaneousRangesAndEncodings)
{
    Use(Model::Fcu, 0);
    Change("nciEnergyManag", [](pluginkit::CConfigImage& e) { e.SetWord("si_dlc_setpt_bump", 200); });
    fancoil::MiscPage british(*context);
    british.Open(Fresh());
    // 200 is 2.00 K, and a difference is scaled without the offset of 32: 2.00 × 1.8 = 3.6. The
    // limits below follow the same way, 10 K giving 18 and 20 K giving 36.
    EXPECT_FLOAT_EQ(british.dlcBump, 3.6f);
    EXPECT_EQ(british.bumpUnit, "DDF");
    EXPECT_EQ(QString::asprintf("%g..%g %g..%g %g..%g", british.bumpMinimum, british.bumpMaximum, british.coolMinimum,
                                british.coolMaximum, british.heatMinimum, british.heatMaximum),
              "0..18 -36..0 0..36");
    british.bypassTime = 1080;
    // The upper limit itself is allowed; one more is refused.
    EXPECT_EQ(british.Validate(), std::nullopt);
    british.bypassTime = 1081;
    EXPECT_EQ(british.Validate(), (fancoil::RangeFailure{1314, 0, 1080, true, 1081}));

    Use(Model::Hyd);
    Change("nciEnergyManag", [](pluginkit::CConfigImage& e) {
        e.SetWord("si_optstart_grad_0", 0xF63C); // -25.00 K/h
        e.SetWord("si_optstart_grad_1", 2500);
        e.SetWord("si_dlc_setpt_bump", 1200);
    });
    fancoil::MiscPage metric(*context);
    metric.Open(Fresh());
    // A value out of range falls to the lower limit, not to the nearer one: −25 becomes −20, but
    // 25 on the heating ramp and 12 on the bump both become 0.
    EXPECT_EQ(QString::asprintf("%g %g %g", metric.coolRamp, metric.heatRamp, metric.dlcBump), "-20 0 0");
    EXPECT_EQ(metric.overridePriority.text, "Last Wins");
    metric.coolRamp = -12.3f;
    metric.dlcBump = 1.3f;
    metric.Store(*images);
    ASSERT_TRUE(images->Store());
    const pluginkit::CConfigImage energy = StoredImage("nciEnergyManag");
    // −12.3 is −1230 in hundredths, which is 0xFB32 as a signed 16-bit word.
    EXPECT_EQ(energy.Word("si_optstart_grad_0"), 0xFB32);
    // 1.3f lies slightly below 1.3, so cutting off the product instead of rounding it could give
    // 129.
    EXPECT_EQ(energy.Word("si_dlc_setpt_bump"), 130) << "on its step, whatever single precision says";
    // Nobody typed this one: the correction made at opening is stored with the rest, so 2500 is
    // replaced by 0.
    EXPECT_EQ(energy.Word("si_optstart_grad_1"), 0) << "pulled into range";
}

TEST_F(ZoneMiscPidTest, PidRangesPullCoolingDownAndHeatingUp)
{
    Use(Model::Chc);
    Change("nciChcGains", [](pluginkit::CConfigImage& g) {
        g.SetWord("si_pid_Xp_0", 50);
        g.SetWord("si_pid_Xp_1", 50);
        g.SetWord("si_boost_0", 1500);
        g.SetWord("si_boost_1", 1500);
        g.SetWord("si_pid_Tn_0", 2505);
    });
    fancoil::PidPage page(*context);
    page.Open(Fresh());
    // Index 0 is cooling and goes to its lower limit, index 1 is heating and goes to its upper
    // one: a band of 0.5 becomes 1.3 or 100, a boost of 15 becomes 0 or 10. The reset time of 2505
    // is in tenths and shows as 250.
    EXPECT_EQ(QString::asprintf("%g %g %g %g %d", page.band[0], page.band[1], page.boost[0], page.boost[1],
                                page.resetTime[0]),
              "1.3 100 0 10 250");
    page.EnableControls();
    // Forced on after EnableControls, so that the check below does not hang on the modes selected
    // in the context.
    page.enabled[0] = page.enabled[1] = true;
    page.resetTime[1] = 3201;
    EXPECT_EQ(page.Validate(), (fancoil::RangeFailure{1298, 0, 3200, true, 3201}));
    page.resetTime[1] = 3200;
    page.Store(*images);
    ASSERT_TRUE(images->Store());
    const pluginkit::CConfigImage gains = StoredImage("nciChcGains");
    EXPECT_EQ(gains.Word("si_pid_Tn_1"), 32000);
    // The page shows 250, but the untouched field keeps the 2505 it came from and is not rewritten
    // as 2500. The band that was pulled into range is stored with its new value.
    EXPECT_EQ(gains.Word("si_pid_Tn_0"), 2505);
    EXPECT_EQ(gains.Word("si_pid_Xp_0"), 130);
    EXPECT_EQ(gains.Word("si_boost_1"), 1000);

    Use(Model::Fcu, 0);
    fancoil::PidPage british(*context);
    british.Open(*images);
    EXPECT_FLOAT_EQ(british.band[0], 36.0f);
    // The lower band limit is 1.3 K × 1.8 = 2.34, cut to the one decimal shown, so 2.3 can be
    // typed.
    EXPECT_EQ(QString::asprintf("%g..%g %g..%g", british.bandMinimum, british.bandMaximum, british.boostMinimum,
                                british.boostMaximum),
              "2.3..180 0..18");
    british.band[0] = 2.3f;
    british.Store(*images);
    ASSERT_TRUE(images->Store());
    EXPECT_EQ(StoredImage("nciFcuGains").Word("si_pid_Xp_0"), 128) << "1.2778 K: the nearest hundredth";
    fancoil::PidPage again(*context);
    again.Open(Fresh());
    // 1.28 × 1.8 = 2.304 shows as 2.3, which is the lower limit itself, so reopening does not pull
    // the value up.
    EXPECT_FLOAT_EQ(again.band[0], 2.3f) << "1.28 K shows as 2.3 DDF";
}

// Typical values typed on the Zone Control, Miscellaneous and PID pages read back as typed in both
// unit systems: each stored to its nearest hundredth of a kelvin, shown again at the page's figures.
TEST_F(ZoneMiscPidTest, TypicalValuesTypedReadBackAsTyped)
{
    using Typed = std::function<float(int units, float typed)>;
    // Wraps the accessors of three different page types in one function type, so they can stand in
    // one table. Page is deduced from a function pointer, which is why each lambda in the table
    // carries a unary plus: it converts the lambda to that pointer.
    const auto on = [this]<typename Page>(float& (*value)(Page&)) {
        return Typed([this, value](int units, float typed) { return TypedAndReadBack(Model::Fcu, units, value, typed); });
    };
    // An example of the round trip: 75.5 °F is 24.1667 °C, stored as 2417, which is 75.506 °F and
    // shows as 75.5 again.
    const struct {
        const char* what;
        Typed page;
        std::vector<float> british, metric;
    } cases[] = {
        {"cooling occupied", on(+[](fancoil::ZonePage& p) -> float& { return p.coolOccupied; }), {74, 75.5f, 73},
         {23, 24.5f, 22.2f}},
        {"heating standby", on(+[](fancoil::ZonePage& p) -> float& { return p.heatStandby; }), {66, 67.5f}, {19, 18.5f}},
        {"set-point bump", on(+[](fancoil::MiscPage& p) -> float& { return p.dlcBump; }), {2, 3.5f, 5}, {1, 1.5f, 3}},
        {"cooling ramp", on(+[](fancoil::MiscPage& p) -> float& { return p.coolRamp; }), {-9, -4.5f}, {-5, -2.5f}},
        {"cooling band", on(+[](fancoil::PidPage& p) -> float& { return p.band[0]; }), {5, 10, 36}, {5, 20, 12.5f}},
        {"heating boost", on(+[](fancoil::PidPage& p) -> float& { return p.boost[1]; }), {4.5f, 9}, {2.5f, 5}},
    };
    for (const auto& c : cases)
        for (const int units : {0, 1})
            for (const float typed : units ? c.metric : c.british)
                EXPECT_FLOAT_EQ(c.page(units, typed), typed) << c.what << (units ? " metric " : " ") << typed;
}

} // namespace
