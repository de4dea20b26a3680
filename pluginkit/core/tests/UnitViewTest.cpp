// A value in its display unit and back: absolute values and differences, the per-hour form, the
// project's display unit, and the round trip of a typed value through a stored step.
#include "KitFixture.h"
#include "UnitView.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kDegC = 62, kKelvin = 63, kDegF = 64, kDdk = 143, kDdf = 144, kFt2 = 1, kM2 = 0, kPercent = 98;
constexpr int kNone = pluginkit::UnitView::kNoUnit;

TEST(UnitView, ShowsAbsoluteValuesAndDifferencesAndTakesThemBack)
{
    const struct {
        int native, display;
        bool difference;
        double value;
        double shown;
        const char* text;
        const char* label;
    } cases[] = {
        {kDegC, kDegF, false, 20, 68, "68.0", "Deg F"},       // the stored pair, offset applied
        {kDegF, kDegC, false, 68, 20, "20.00", "Deg C"},      // the stored pair inverted
        {kDegF, kDegC, false, 74, 23.333333, "23.33", "Deg C"},
        {kDegC, kDegF, true, 20, 36, "36.0", "Deg F"},        // a difference leaves the offset out
        {kDegF, kDegC, true, 9, 5, "5.00", "Deg C"},
        {kKelvin, kDegF, false, 273.15, 32, "32.0", "Deg F"},
        {kDdk, kDdf, false, 5, 9, "9.0", "DDF"},
        {kDegC, kDegC, false, 21.257, 21.257, "21.26", "Deg C"}, // one unit: only the decimals
        {kDegC, kPercent, false, 21.5, 21.5, "21.500", "%"},  // no conversion between them: as it is
        {kNone, kNone, false, 7.25, 7.25, "7.2500", ""},      // no unit: never converted, no label
        {kDegF, kNone, false, 70, 70, "70.0000", ""},
    };
    for (const auto& c : cases) {
        const pluginkit::UnitView view = pluginkit::UnitView::Between(c.native, c.display, c.difference);
        EXPECT_NEAR(view.Shown(c.value), c.shown, 1e-5) << c.native << " -> " << c.display;
        EXPECT_EQ(view.Text(c.value), c.text) << c.native << " -> " << c.display;
        EXPECT_EQ(view.Label(), c.label);
        EXPECT_NEAR(view.Native(view.Shown(c.value)), c.value, 1e-9) << c.native << " -> " << c.display;
    }
}

TEST(UnitView, PerHourFormIsADifferenceWithItsOwnLabelAndDecimals)
{
    const struct {
        int native, display;
        double value;
        const char* text;
        const char* label;
    } cases[] = {
        {kDegC, kDegF, 2, "3.6", "Deg F/hr"}, // 2 degrees C an hour are 3.6 degrees F an hour
        {kDegF, kDegC, 9, "5.0", "K/hr"},
        {kDegC, kDegC, 1.25, "1.3", "K/hr"},
        {kPercent, kPercent, 4, "4.000", "/hr"}, // a unit without a per-hour name keeps its decimals
    };
    for (const auto& c : cases) {
        const pluginkit::UnitView view = pluginkit::UnitView::Between(c.native, c.display).PerHour();
        EXPECT_TRUE(view.asDifference);
        EXPECT_EQ(view.Text(c.value), c.text) << c.native << " -> " << c.display;
        EXPECT_EQ(view.Label(), c.label);
    }
}

// Typed in the display unit, stored as the nearest step of the field, shown again: as typed.
TEST(UnitView, ATypedValueStoredToItsStepReadsBackAsTyped)
{
    const struct {
        int native, display;
        double step; // the stored field's step in the native unit
        double typed;
    } cases[] = {
        {kDegF, kDegC, 1.0 / 128, 21.5}, {kDegF, kDegC, 1.0 / 128, -3.33}, {kDegC, kDegF, 0.01, 74},
        {kDegC, kDegF, 0.01, 73.9},       {kDegF, kDegF, 0.5, 74},          {kDegF, kDegC, 0.1, 23.33},
        {kDegF, kDegC, 1.0 / 128, 21.53}, // 70.754 F: rounded to 70.8 on the way it would read 21.55
    };
    for (const auto& c : cases) {
        const pluginkit::UnitView view = pluginkit::UnitView::Between(c.native, c.display);
        const double raw = std::round(view.Native(c.typed) / c.step);
        const QString typed = QString::asprintf("%.*f", view.precision, c.typed);
        EXPECT_EQ(view.Text(raw * c.step), typed) << c.typed << " in " << c.display << ", step " << c.step;
    }
}

// A field's steps as a page shows them: the figures the field can tell apart, no finer. Typed at
// those figures a value reads back as typed; where the page shows figures enough to tell every step
// apart, any figure shown, typed again, gives back its step.
TEST(UnitView, AtAFieldsStepsTypedFiguresReadBackAndShownOnesGiveBackTheirStep)
{
    constexpr int kLitresPerSecond = 87, kCfm = 84, kCubicMetresPerHour = 135;
    const struct {
        int native, display;
        double step;
        int decimals; // as the page shows the value
        std::vector<double> typed;
        bool everyStepApart;
    } cases[] = {
        {kDegC, kDegF, 0.01, 2, {74, 73.9, 55, 85, 60.8, 95}, true},
        {kDegC, kDegC, 0.01, 2, {23.33, 21.5, 10}, true},
        {kDegF, kDegC, 1.0 / 128, 2, {21.5, 12.78, -5}, false},
        {kDegF, kDegF, 1.0 / 128, 2, {74, 55.5, -9}, false},
        {kLitresPerSecond, kCfm, 1, 0, {1200, 1000, 300, 200, 100, 50}, true},
        {kLitresPerSecond, kCubicMetresPerHour, 1, 0, {2040, 1700, 510, 340}, true},
        {kLitresPerSecond, kLitresPerSecond, 1, 0, {566, 94}, true},
    };
    for (const auto& c : cases) {
        const pluginkit::UnitView view = pluginkit::UnitView::Between(c.native, c.display);
        for (double typed : c.typed) {
            const long long raw = view.StepOf(typed, c.step);
            EXPECT_DOUBLE_EQ(view.ShownAtStep(double(raw) * c.step, c.step, c.decimals), typed)
                << typed << " in " << c.display << " over steps of " << c.step;
        }
        for (long long raw = 0; c.everyStepApart && raw < 700; raw += 7) {
            const double shown = view.ShownAtStep(double(raw) * c.step, c.step, c.decimals);
            EXPECT_EQ(view.StepOf(shown, c.step), raw) << raw << " shown as " << shown << " in " << c.display;
        }
    }
}

// A page's bounds over a field's steps hold both the limit as the page shows it and the limit typed
// in full; a typed value goes to the nearest step, held to the field's range.
TEST(UnitView, AStepFieldsBoundsHoldTheShownLimitAndTheFullOne)
{
    const struct {
        pluginkit::StepField field;
        long long lowest, highest;
        double shownLowest, lower, shownHighest, upper;
    } cases[] = {
        // 0 to 90 F in whole degrees, shown in degrees C.
        {pluginkit::StepField::Fahrenheit(1, true, false, 0, 255), 0, 90, -18, -18, 32, 32.22},
        // 0 to 20 DDF, shown in kelvin differences.
        {pluginkit::StepField::Fahrenheit(1, true, true, 0, 255), 0, 20, 0, 0, 11, 11.11},
        // 40 to 80 F in halves, shown in degrees F.
        {pluginkit::StepField::Fahrenheit(0.5, false, false, 0, 255), 80, 160, 40, 40, 80, 80},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.field.Shown(c.lowest), c.shownLowest);
        EXPECT_DOUBLE_EQ(c.field.Shown(c.highest), c.shownHighest);
        EXPECT_DOUBLE_EQ(c.field.LowerBound(c.lowest), c.lower);
        EXPECT_DOUBLE_EQ(c.field.UpperBound(c.highest), c.upper);
        EXPECT_EQ(c.field.Raw(c.upper), c.highest);
        EXPECT_EQ(c.field.Raw(c.lower), c.lowest);
    }
    const pluginkit::StepField byte = pluginkit::StepField::Fahrenheit(1, true, false, 0, 255);
    EXPECT_EQ(byte.Raw(200), 255) << "held to the field";
    EXPECT_EQ(byte.Raw(-40), 0);
    EXPECT_EQ(byte.Raw(21.4), 71) << "70.52 F, the nearest degree";
}

TEST(UnitView, ConvertedRoundsToTheTargetUnitsDecimals)
{
    EXPECT_FLOAT_EQ(pluginkit::Converted(21.111f, kDegC, kDegF), 70.0f);  // 70.0 to one decimal
    EXPECT_FLOAT_EQ(pluginkit::Converted(70.0f, kDegF, kDegC), 21.11f);
    EXPECT_FLOAT_EQ(pluginkit::Converted(10.0f, kDegC, kDegF, true), 18.0f);
    EXPECT_FLOAT_EQ(pluginkit::Converted(21.257f, kDegC, kDegC), 21.26f); // equal units: the rounding only
    EXPECT_FLOAT_EQ(pluginkit::Converted(21.257f, kDegC, kPercent), 21.257f);
}

using ProjectUnits = kittest::KitProject;

TEST_F(ProjectUnits, DisplayUnitIsTheProjectsDefaultOfTheMeasurementType)
{
    const struct {
        int native;
        bool metric;
        int display;
    } cases[] = {
        {kDegF, true, kDegC}, {kDegC, false, kDegF}, {kKelvin, false, kDegF}, {kDegF, false, kDegF},
        {kFt2, true, kM2}, // the metric area is unit 0
        {kNone, true, kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pluginkit::ProjectDisplayUnit(c.native, c.metric), c.display) << c.native << " " << c.metric;
        EXPECT_EQ(pluginkit::UnitView::ForProject(c.native, c.metric).display, c.display);
    }
    CCorvexProjectDatabase* const project = m_pDLLProjDbsPtr;
    m_pDLLProjDbsPtr = nullptr; // no project: the unit itself
    EXPECT_EQ(pluginkit::ProjectDisplayUnit(kDegF, true), kDegF);
    m_pDLLProjDbsPtr = project;
}

} // namespace
