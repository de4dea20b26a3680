// The Equip Control values: the clamps and spin steps, the enable rules in both unit systems, the
// metric temperatures written only when changed, the working image and the report section.
#include "EnumLists.h"
#include "EquipControl.h"
#include "K2410Fixture.h"
#include "K2410Report.h"
#include "SharedConfig.h"

#include <QFile>

namespace {

using k2410::EquipControlSettings;

// Zero is allowed and negative entries become zero, but small positive times are lifted to the
// smallest usable one, 100 for the integral and 10 for the derivative. Too large an entry falls
// back to that same smallest time and not to the maximum: a derivative of 3001 becomes 10.
TEST(EquipControlClamps, LoopTimesAndTheirSpinSteps)
{
    const struct {
        int entered, integral, derivative;
    } clamps[] = {{-5, 0, 0}, {0, 0, 0}, {5, 100, 10}, {50, 100, 50}, {99, 100, 99}, {100, 100, 100},
                  {3000, 3000, 3000}, {3001, 3001, 10}, {5000, 5000, 10}, {6000, 100, 10}};
    for (const auto& c : clamps) {
        SCOPED_TRACE(c.entered);
        EXPECT_EQ(EquipControlSettings::ClampIntegral(c.entered), c.integral);
        EXPECT_EQ(EquipControlSettings::ClampDerivative(c.entered), c.derivative);
    }
    // The step is the signed amount to add, not the new value. It jumps the gap between zero and
    // the smallest time in one click: from 0 up by 100 or 10, and from 100 or 10 straight down to
    // 0. Elsewhere it equals the delta.
    const struct {
        int value, delta, integral, derivative;
    } steps[] = {{0, 1, 100, 10}, {100, -1, -100, -1}, {10, -1, -1, -10}, {100, 1, 1, 1}, {250, -1, -1, -1}};
    for (const auto& s : steps) {
        // The product is different for every row (0, -100, -10, 100, -250), so it is enough to
        // identify the failing one.
        SCOPED_TRACE(s.value * s.delta);
        EXPECT_EQ(EquipControlSettings::IntegralStep(s.value, s.delta), s.integral);
        EXPECT_EQ(EquipControlSettings::DerivativeStep(s.value, s.delta), s.derivative);
    }
}

// The metric limits are the Fahrenheit ones converted and rounded: 120 becomes 49, 65 becomes 18
// and 60 becomes 16. The band is a difference, so 30 becomes 17 without the shift by 32. The lower
// cooling lockout limit is -40 in both systems because the scales meet there.
TEST(EquipControlClamps, RangesPerUnitSystem)
{
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric);
        EquipControlSettings s;
        s.metric = metric;
        s.anticAuthority = 1;
        s.heatLockout = 200;
        s.coolLockout = -60;
        s.hiLimit = 0;
        s.loLimit = 100;
        s.heatBand = 0;
        s.coolBand = 31;
        s.ValidateAll();
        EXPECT_EQ(s.anticAuthority, 2);
        EXPECT_EQ(s.heatLockout, metric ? 49 : 120);
        EXPECT_EQ(s.coolLockout, -40);
        EXPECT_EQ(s.hiLimit, metric ? 18 : 65);
        EXPECT_EQ(s.loLimit, metric ? 16 : 60);
        EXPECT_EQ(s.heatBand, 1);
        EXPECT_EQ(s.coolBand, metric ? 17 : 30);
        // The first pass went below the minimum of 2; this one tries the upper end.
        s.anticAuthority = 20;
        s.ValidateAll();
        EXPECT_EQ(s.anticAuthority, 15);
    }
}

class EquipControlTest : public K2410Test {
protected:
    // Units 0 is British and 1 is metric. The lists are built before the shared configuration is
    // read, since that configuration carries texts such as HeatStagesText.
    void Open(int units = 0)
    {
        Begin(units);
        k2410::BuildEnumLists(context().EnumTable());
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on after the failure is recorded.
        ASSERT_EQ(k2410::ReadSharedConfig(context()), 1);
    }
};

// Without its sensor a pair of switches goes off and its two temperatures return to defaults,
// 70/35 and 110/45 degrees F or 21/2 and 43/7 degrees C. With no stages, the matching cycling rate
// is disabled and its response returns to the default text.
TEST_F(EquipControlTest, EnableRulesInBothUnitSystems)
{
    const struct {
        const char* what;
        int units;
        const char *outdoor, *discharge, *heatStages, *coolStages;
        bool lockoutBoxes, limitBoxes, heatRate, coolRate;
        int heatLockout, coolLockout, hiLimit, loLimit; // -1: as set
    } cases[] = {
        {"all sensors, British", 0, "Remote", "Remote", "Three Stage", "Three Stage", true, true, true, true, -1, -1, -1, -1},
        {"no outdoor sensor", 0, "None", "Remote", "Three Stage", "Three Stage", false, true, true, true, 70, 35, -1, -1},
        {"no discharge sensor", 0, "Remote", "None", "Three Stage", "Three Stage", true, false, true, true, -1, -1, 110, 45},
        {"no sensors, metric", 1, "None", "None", "Three Stage", "Three Stage", false, false, true, true, 21, 2, 43, 7},
        {"no heat or cool stages", 0, "Remote", "Remote", "None", "None", true, true, false, false, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened anew for each row, which reloads the shared settings before the row puts its own
        // texts in.
        Open(c.units);
        k2410::SharedConfig& shared = context().m_shared;
        shared.OutdoorSensorText = c.outdoor;
        shared.DischargeSensorText = c.discharge;
        shared.HeatStagesText = c.heatStages;
        shared.CoolStagesText = c.coolStages;
        // All four switches start on, so one found off afterwards was turned off by the rules.
        // This has to happen before TakeShared(), which brings them into the settings.
        shared.heatLockout = shared.coolLockout = shared.enableDAHiLimit = shared.enableDALoLimit = 1;
        EquipControlSettings s;
        ASSERT_TRUE(s.Read(context()));
        s.TakeShared(context());
        // 12 is none of the defaults, so it shows whether a field was touched. It is also below
        // the high limit's minimum of 65 and still expected to survive: ApplyRules() does not
        // clamp.
        s.heatLockout = s.coolLockout = s.hiLimit = s.loLimit = 12;
        s.heatResponse = "Fast 9 cph";
        s.coolResponse = "Fast 4 cph";
        const EquipControlSettings::Controls controls = s.ApplyRules(context());
        EXPECT_EQ(controls.lockoutBoxes, c.lockoutBoxes);
        EXPECT_EQ(controls.heatLockoutEdit, c.lockoutBoxes);
        EXPECT_EQ(s.heatLockoutOn, c.lockoutBoxes);
        EXPECT_EQ(controls.limitBoxes, c.limitBoxes);
        EXPECT_EQ(controls.loLimitEdit, c.limitBoxes);
        EXPECT_EQ(s.hiLimitOn, c.limitBoxes);
        EXPECT_EQ(s.heatLockout, c.heatLockout < 0 ? 12 : c.heatLockout);
        EXPECT_EQ(s.coolLockout, c.coolLockout < 0 ? 12 : c.coolLockout);
        EXPECT_EQ(s.hiLimit, c.hiLimit < 0 ? 12 : c.hiLimit);
        EXPECT_EQ(s.loLimit, c.loLimit < 0 ? 12 : c.loLimit);
        EXPECT_EQ(controls.heatRate, c.heatRate);
        EXPECT_EQ(controls.coolRate, c.coolRate);
        EXPECT_EQ(s.heatResponse, c.heatRate ? "Fast 9 cph" : "Med 6 cph");
        EXPECT_EQ(s.coolResponse, c.coolRate ? "Fast 4 cph" : "Std 3 cph");
    }
}

// Whole degrees C can't carry every Fahrenheit value, so writing everything back would shift
// stored settings: 71 shows as 22, and 22 converts to 72. Write() therefore keeps the stored value
// wherever the shown one is unchanged.
TEST_F(EquipControlTest, AMetricProjectWritesOnlyTheTemperaturesItChanged)
{
    EditImage(pluginkit::ImageKind::FV, "nciConfigPts", [](pluginkit::CConfigImage& p) {
        p.SetSignedByte("heatLockOutTemp", 71); // 21.7 degrees C shows 22
        p.SetByte("dischAirHiTempLmt", 110);
        p.SetSignedByte("coolLockOutTemp", 35);
    });
    Open(1);
    EquipControlSettings s;
    ASSERT_TRUE(s.Read(context()));
    EXPECT_EQ(s.heatLockout, 22);
    EXPECT_EQ(s.hiLimit, 43);
    EXPECT_EQ(s.coolLockout, 2);
    // A real change is converted: 3 degrees C is 37.4 and is stored as 37. The derivative time set
    // next is no temperature and is stored as entered.
    s.coolLockout = 3;
    s.heatDeriv = 30;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return s.Write(context(), images); }));
    const pluginkit::CConfigImage points = pluginkit::CConfigImage::FV(Thermostat(), "nciConfigPts");
    EXPECT_EQ(points.SignedByte("heatLockOutTemp"), 71) << "unchanged, not 72 through Celsius";
    EXPECT_EQ(points.Byte("dischAirHiTempLmt"), 110);
    EXPECT_EQ(points.SignedByte("coolLockOutTemp"), 37) << "3 degrees C";
    EXPECT_EQ(points.Word("heatDerivTime"), 30);
    s.heatLockout = 22;
    // The same 22 that leaves the heating lockout alone is a change for this field, so here it
    // does become 72.
    s.coolLockout = 22;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return s.Write(context(), images); }));
    EXPECT_EQ(pluginkit::CConfigImage::FV(Thermostat(), "nciConfigPts").SignedByte("coolLockOutTemp"), 72);
}

TEST_F(EquipControlTest, TheWorkingImageAndTheReport)
{
    EditConfig([](pluginkit::CConfigImage& c) {
        c.SetBits("oDAirSensor", 1);
        c.SetBits("heatLockout", 1);
        c.SetBits("heatResponse", 2);
    });
    Open();
    EquipControlSettings s;
    ASSERT_TRUE(s.Read(context()));
    s.TakeShared(context());
    // Heat only is the opposite of the antAuthHeatAndCool bit, which must therefore be 0 in the
    // image.
    s.heatOnly = true;
    pluginkit::CConfigImage image = pluginkit::CConfigImage::FV(Thermostat(), "nciConfig");
    s.StoreConfigFields(image, context());
    EXPECT_EQ(image.Bits("heatLockout"), 1);
    // Only the shared text changes, not the settings' own switch: StoreConfigFields() checks the
    // sensor as well and clears the bit by itself.
    context().m_shared.OutdoorSensorText = "None";
    s.StoreConfigFields(image, context());
    EXPECT_EQ(image.Bits("heatLockout"), 0) << "no outdoor sensor";
    // The sensor is put back before the write, because the report is expected to list the heating
    // lockout.
    context().m_shared.OutdoorSensorText = "Remote";
    EXPECT_EQ(image.Bits("antAuthHeatAndCool"), 0);
    EXPECT_EQ(image.Bits("heatResponse"), 2);
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return s.Write(context(), images); }));

    const QString text = ReportText();
    // Cut at the page heading, so that a matching line on an earlier page can't satisfy the
    // checks.
    const QString section = text.mid(text.indexOf("Equip Control Page"));
    EXPECT_TRUE(section.contains("Heating Response                      : Fast 9 cph\n")) << section.toStdString();
    EXPECT_TRUE(section.contains("Heating OAT Lockout                   : 70 Deg F\n")) << section.toStdString();
    EXPECT_FALSE(section.contains("Cooling OAT Lockout")) << "not enabled";
    EXPECT_TRUE(section.contains("Heat Throttling Range                 : 7 Deg F\n")) << section.toStdString();
    EXPECT_TRUE(section.contains("Heat Integral Time                    : 1650 Sec\n")) << section.toStdString();
    EXPECT_TRUE(section.contains("\nAnticipatory Authority is applied to Heat only.\n")) << section.toStdString();
    EXPECT_TRUE(section.contains("End of Equip Control Page"));
}

} // namespace
