// A value in its display unit and back: absolute values and differences, the per-hour form, the
// project's display unit, and the round trip of a typed value through a stored step.
#include "KitFixture.h"
#include "UnitView.h"

#include <cmath>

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
