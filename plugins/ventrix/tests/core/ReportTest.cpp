// The UnitVent's section of the project documentation: the title, the controller type and the
// sections of the nine pages in their fixed order, British and metric, from the stored images and the
// shared settings.
#include "InputRules.h"
#include "CConfigImage.h"
#include "SharedSettings.h"
#include "UvReport.h"
#include "VentrixFixture.h"

#include <cstdio>

namespace {

// Rebuilds the report's layout piece by piece, so the tests can compare exact text. Title, Line
// and Row start with a newline and end without one, which lets them be joined with + in any order.
class Report : public VentrixTest {
protected:
    // DocumentController writes to a C FILE*, so the helper hands it one and decodes the captured
    // bytes as UTF-8.
    QString Written()
    {
        return QString::fromUtf8(
            testsupport::written([&](std::FILE* file) { ventrix::DocumentController(context(), file); }));
    }
    // Centres the text over 70 columns with padding on the left only. The halving drops the
    // remainder: "Summary Report : PID PAGE" has 25 characters, so (70 - 25) / 2 gives 22 spaces.
    static QString Title(const QString& text)
    {
        const QString rule(70, '=');
        return "\n\n" + rule + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + rule;
    }
    // The value starts at column 48: 8 spaces, 37 for the label and 3 for the separator.
    // leftJustified does not cut, so a longer label would push its value right.
    static QString Line(const QString& label, const QString& value)
    {
        return "\n        " + label.leftJustified(37) + " : " + value;
    }
    // A row of the three-column table: the second column at 35, the third 22 further.
    static QString Row(const QString& a, const QString& b, const QString& c)
    {
        return "\n        " + a.leftJustified(27) + b.leftJustified(22) + c;
    }
    // Unlike Title, it ends with a blank line of its own. Trailing spaces in the text count
    // towards the centring: "End of the Output Page Summary " has 31 characters and gets 19
    // spaces, where 30 would get 20.
    static QString Banner(const QString& text)
    {
        const QString rule(70, '*');
        return "\n" + rule + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + rule + "\n\n";
    }
};

TEST_F(Report, TheTitleAndTheNinePageSectionsFollowInTheirOrderInBothUnitSystems)
{
    pluginkit::CProjectImages images(context().m_CurrentController);
    ventrix::LoadSharedSettings(context(), images); // as a sheet opens
    // The order is that of Digital Output 1 to 8 on the wiring page. The output page derives its
    // choices from the same list: HeatOpen with HeatClose reads as HeatingFloating, CoolPwmOut
    // brings the PWM block, and with no economizer terminal the line reads EconoNonePkgd.
    context().g_OutputTerminals = {"FanSpeed1", "HeatOpen", "FanSpeed2", "HeatClose",
                                   "CoolPwmOut", "UnusedOut", "OccupancyStatus", "UnusedOut"};
    context().g_EconEnableType = "SingleEnth";
    context().g_UvCycleSelect = "Cycle2";
    // Moves the context's fields into the same images object that the direct edits below use, so
    // the one Store() further down writes everything.
    ventrix::SaveSharedSettings(context(), images);
    pluginkit::CConfigImage& config = images.Image("nciConfig");
    config.SetByte("ubHeatMtrTimeS0", 120);
    config.SetByte("ubFanFailTimeS0", 15);
    config.SetByte("ubFanRunonHeatS0", 30);
    ASSERT_TRUE(ventrix::SetListedKey(config, "SmokeControl", "FanOffDamperClosed", true));
    ASSERT_TRUE(ventrix::SetListedKey(config, "IaqUseHeat", "No", true));
    ASSERT_TRUE(ventrix::SetListedKey(config, "DisableCoolMinTime", "MinCoolOn", true));
    pluginkit::CConfigImage& aux1 = images.Image("nciAux1SetPt");
    // Stored in half degrees F: 121 is 60.50 Deg F, and (60.5 - 32) / 1.8 = 15.83 shows as 15.80
    // Deg C.
    aux1.SetByte("ubMixedAirSetPtS1", 121);
    aux1.SetByte("ubEconIaqPosS0", 20);
    aux1.SetWord("siOaQualityLimitS0", 600);
    aux1.SetByte("ubOdEconEnableTempS0", 68);
    // Stored in quarters, so 100 reads 25.00 Btu/lb.
    aux1.SetByte("ubOdEnthalpyEnableS2", 100);
    images.Image("nciSpaceCO2Lim").SetWord("IAQSetpt", 900);
    // In steps of 0.005 percent this is 50.495, just under the half, so the report shows 50 %.
    images.Image("nciOAMinPos").SetWord("OaDmprMinPos", 10099);
    // In quarters this is 5.5, which the British report shows as the whole number 6.00.
    images.Image("nciAux2SetPt").SetByte("ubKpCoolS2", 22);
    images.Image("nciBypassTime").SetWord("BypTime", 200);
    // Selections left unset here are expected as UnusedDi, UnusedRai and UnusedVai in the input
    // section.
    ventrix::CInputSelections inputs;
    inputs.spaceSensor = "NetworkOnly";
    inputs.inputs[ventrix::CInputSelections::D1] = "ProofAirFlow";
    inputs.inputs[ventrix::CInputSelections::D2] = "WindowOpen";
    inputs.inputs[ventrix::CInputSelections::Resistive1] = "DischargeTemp20kntc";
    inputs.inputs[ventrix::CInputSelections::Voltage1] = "RtnHumidityS4431/32";
    inputs.Save(images);
    // The report is given only the context, not this images object, so the edits must be stored
    // before Written() runs.
    ASSERT_TRUE(images.Store());

    // None of these three pages shows a value that depends on the unit system, so their text is
    // built once outside the loop. Motor Speed stands directly after Heating because heating is
    // the floating output here.
    const QString outputInputAndWiring =
        Title("Summary Report : OUTPUT PAGE") + Line("Fan Speed", "FanSpeed2") + Line("Heating", "HeatingFloating") +
        Line("Motor Speed", "120 Sec") + Line("Cooling", "CoolPwmOut") + Line("Economizer", "EconoNonePkgd") +
        "\n        PWM Settings\n        ------------" + Line("Period", "25.60 Sec") + Line("ZeroScale", "0.10 Sec") +
        Line("Full Scale", "25.50 Sec") + "\nOptional Points" + Line("Optional Point 1", "OccupancyStatus") +
        Line("Optional Point 2", "UnusedOut") + Line("Optional Point 3", "UnusedOut") +
        Banner("End of the Output Page Summary ") +
        Title("Summary Report : INPUT PAGE") + Line("Space Temp", "NetworkOnly") + "\nOptional Digital Points" +
        Line("Digital Point1", "ProofAirFlow") + Line("Digital Point2", "WindowOpen") +
        Line("Digital Point3", "UnusedDi") + Line("Digital Point4", "UnusedDi") + "\nOptional Analog Points" +
        Line("Resistive 1", "DischargeTemp20kntc") + Line("Resistive 2", "UnusedRai") +
        Line("Voltage 1", "RtnHumidityS4431/32") + Line("Voltage 2", "UnusedVai") +
        Banner("End of the Input Page Summary ") + Title("Summary Report : CUSTOM WIRING PAGE") +
        Line("Digital Output 1", "FanSpeed1") + Line("Digital Output 2", "HeatOpen") +
        Line("Digital Output 3", "FanSpeed2") + Line("Digital Output 4", "HeatClose") +
        Line("Digital Output 5", "CoolPwmOut") + Line("Digital Output 6", "UnusedOut") +
        Line("Digital Output 7", "OccupancyStatus") + Line("Digital Output 8", "UnusedOut") +
        Banner("End of the Custom Wiring Page Summary");

    // The values each unit system shows: British first, metric second, at the figures each field tells
    // apart (70 F over whole degrees F shows as 21 C, which stores 70 F again).
    struct Units {
        // Passed to Begin() to choose the unit system: 0 is British, 1 is metric.
        int index;
        const char *degrees, *ddf, *perHour;
        // Cooling occupied, standby and unoccupied, then heating in the same order.
        const char* setPoints[6];
        const char *minLimit, *maxLimit;
        const char *coolKp, *heatKp;
        const char *enthalpy, *enthalpyUnit, *highLimit, *mixedAir;
        const char* filter;
        const char *heatLockout, *coolLockout, *heatRamp, *coolRamp;
        const char *bump, *maxDischarge, *minDischarge;
    };
    // The rows are filled by position and nearly all members are const char*, so a swapped pair
    // would still compile. Temperatures convert with the offset of 32: 55.00 Deg F is 12.78 Deg C.
    // Differences and rates are only divided by 1.8: a ramp of 3.00 DDF/h is 1.67, shown as 1.70
    // DDC/h.
    const Units systems[] = {
        {0, "Deg F", "DDF", "DDF/h", {"73.40", "77.00", "82.40", "69.80", "66.20", "60.80"}, "55.00", "85.00",
         "6.00", "5.00", "25.00", "Btu/lb", "68.00", "60.50", "0.50 in. wc", "70.00", "50.00", "8.00", "3.00",
         "3.00", "100.00", "45.00"},
        {1, "Deg C", "DDC", "DDC/h", {"23.00", "25.00", "28.00", "21.00", "19.00", "16.00"}, "12.78", "29.44",
         "3.00", "3.00", "10.80", "KJ/Kg", "20.00", "15.80", "125.00 Pa", "21.00", "10.00", "4.40", "1.70",
         "1.70", "37.78", "7.22"},
    };
    for (const Units& u : systems) {
        SCOPED_TRACE(u.index ? "metric" : "British");
        Begin(u.index);
        const auto with = [](const char* value, const char* unit) { return QString(value) + " " + unit; };
        // The test sets none of these values, so they come from what the fixture has stored. The
        // 21 dashes match the length of "Temperature Setpoints".
        const QString zone =
            Title("Summary Report : ZONE OPTIONS PAGE") + "\nTemperature Setpoints\n" + QString(21, '-') +
            Line("Cooling Occupied Setpoint", with(u.setPoints[0], u.degrees)) +
            Line("Cooling Standby Setpoint", with(u.setPoints[1], u.degrees)) +
            Line("Cooling Unoccupied Setpoint", with(u.setPoints[2], u.degrees)) +
            Line("Heating Occupied Setpoint", with(u.setPoints[3], u.degrees)) +
            Line("Heating Standby Setpoint", with(u.setPoints[4], u.degrees)) +
            Line("Heating Unoccupied Setpoint", with(u.setPoints[5], u.degrees)) +
            Line("Min. Limit Setpoint", with(u.minLimit, u.degrees)) +
            Line("Max. Limit Setpoint", with(u.maxLimit, u.degrees)) +
            Banner("End of the Zonal Option Page Summary");
        // A throttling range is a temperature difference and takes the DDF or DDC unit. The times
        // read the same in both systems.
        const QString pid = Title("Summary Report : PID PAGE") +
                            Line("Cooling Throttling Range", with(u.coolKp, u.ddf)) +
                            Line("Cooling Integral Time", "2050 Sec") + Line("Cooling Derivative Time", "0 Sec") +
                            Line("Heating Throttling Range", with(u.heatKp, u.ddf)) +
                            Line("Heating Integral Time", "2050 Sec") + Line("Heating Derivative Time", "0 Sec") +
                            Banner("End of PID Page Summary");
        // The OaEnthEn and OA Temp High Limit lines are there because the enable type is
        // SingleEnth; the next test shows types that leave them out.
        const QString economizer =
            Title("Summary Report : ECONOMIZER PAGE") + Line("IAQ CO2 SetPoint", "900 ppm") +
            Line("OAQ Sensor SetPt", "600 ppm") + Line("Enable Type", "SingleEnth") +
            Line("OA Damper Min Pos", "50 %") + Line("IAQ Position", "20 %") + Line("Use Heat for IAQ", "No") +
            Line("OaEnthEn", with(u.enthalpy, u.enthalpyUnit)) + Line("OA Temp High Limit", with(u.highLimit, u.degrees)) +
            Line("Mixed Air Temp Setpoint", with(u.mixedAir, u.degrees)) + Banner("End of Economizer Page Summary");
        const QString equipment =
            Title("Summary Report : EQUIPMENT CONTROL PAGE") + Line("Cascade Control", "No") +
            Line("Fan Control", "ContinuousFan") + Line("Fan Heating", "On") +
            Line("Smoke Control", "FanOffDamperClosed") + Line("Fan Fail Time", "15 Sec") +
            Line("Filter Pressure Stpt", u.filter) + Line("ASHRAE Cycle", "Cycle2") +
            Banner("End of Equipment Control Page Summary");
        // The headings use the same columns as the values. Cycles/Hour has no unit, but the space
        // before one remains, so "6 " and "3 " must keep it.
        const QString stages =
            Title("Summary Report : HEAT/COOL STAGES PAGE") + Row("Properties", "Heating", "Cooling") +
            Row("----------", "-------", "-------") + Row("Min. On/Off", "MinHeatOff", "MinCoolOn") +
            Row("Cycles/Hour", "6 ", "3 ") +
            Row("OAT Lockout", with(u.heatLockout, u.degrees), with(u.coolLockout, u.degrees)) +
            Row("Ramp", with(u.heatRamp, u.perHour), with(u.coolRamp, u.perHour)) +
            Row("Fan Run on Time", "30 Sec", "0 Sec") + Banner("End of Heat/Cool Stage Page Summary");
        // The bump is a difference, 3.00 DDF to 1.70 DDC, while the discharge limits are
        // temperatures, 100.00 Deg F to 37.78 Deg C.
        const QString misc = Title("Summary Report : MISC PAGE") + Line("DLC Setpoint Bump", with(u.bump, u.ddf)) +
                             Line("Use Wall Module Setpoint", "YesUse") + Line("Override Type", "Normal") +
                             Line("Override Priority", "Net") + Line("Bypass Time", "200 Min") +
                             Line("Max. Da Temp Setpoint", with(u.maxDischarge, u.degrees)) +
                             Line("Min. Da Temp Setpoint", with(u.minDischarge, u.degrees)) +
                             Line("Set Point Knob Type", "AbsoluteMiddle") +
                             Banner("End of Miscellaneous Page Summary");
        // The whole report is compared as one string, so an extra line, a missing one or a changed
        // page order fails. The two spaces before UV_001 count in the centring, and the 27 dashes
        // match the controller type line.
        const QString expected = Title("Configuration Summary for :  UV_001") + "\nController Type : Unit Vent\n" +
                                 QString(27, '-') + outputInputAndWiring + zone + pid + economizer + equipment +
                                 stages + misc;
        EXPECT_EQ(Written(), expected);
    }
}

// Two of the three types bring a line of their own, OaEconEnTemp for OdTemp and DiffEconEnTemp for
// DiffTemp. DigitalEn brings neither.
TEST_F(Report, TheEnableTypesWithoutASetPointHaveNoSetPointOrHighLimitLine)
{
    for (const char* type : {"DigitalEn", "DiffTemp", "OdTemp"}) {
        context().g_EconEnableType = type;
        pluginkit::CProjectImages images(context().m_CurrentController);
        ventrix::SaveSharedSettings(context(), images);
        ASSERT_TRUE(images.Store());
        Begin();
        const QString text = Written();
        // A QString makes == below compare the text; two const char* would compare addresses.
        const QString type_(type);
        EXPECT_EQ(text.contains("OaEconEnTemp"), type_ == "OdTemp") << type;
        // Matching the full line also checks that the value is shown as a difference, in DDF.
        EXPECT_EQ(text.contains(Line("DiffEconEnTemp", "0.00 DDF")), type_ == "DiffTemp") << type;
        EXPECT_FALSE(text.contains("OA Temp High Limit")) << type;
        EXPECT_FALSE(text.contains("OaEnthEn")) << type;
    }
}

TEST_F(Report, StagedOutputsHaveNoMotorOrPwmLines)
{
    pluginkit::CProjectImages images(context().m_CurrentController);
    // Two cooling stages are reported by the higher one, CoolingStage2. EconOpen with EconClose
    // reads as EconoFloating.
    context().g_OutputTerminals = {"HeatingStage1", "CoolingStage1", "CoolingStage2", "EconOpen",
                                   "EconClose", "UnusedOut", "UnusedOut", "UnusedOut"};
    ventrix::SaveSharedSettings(context(), images);
    ASSERT_TRUE(images.Store());
    Begin();
    const QString text = Written();
    // Joining the lines into one string proves that nothing stands between them. Motor Speed now
    // follows Economizer, the floating output in this setup, and Optional Points comes right after
    // it, where the PWM block would otherwise be.
    EXPECT_TRUE(text.contains(Line("Heating", "HeatingStage1") + Line("Cooling", "CoolingStage2") +
                              Line("Economizer", "EconoFloating") + Line("Motor Speed", "90 Sec") +
                              "\nOptional Points"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("PWM Settings"));
}

} // namespace
