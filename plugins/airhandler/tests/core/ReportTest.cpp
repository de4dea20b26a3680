// The DEZAD's section of the project documentation: the title, then the nine pages' sections in the
// sheet's order from the defaults and the project's images, a never-edited controller included, in
// both units; the expected texts are built from the pages' labels and formats.
#include "AhReport.h"
#include "AirhandlerFixture.h"

#include <cstdio>

namespace {

// The helpers assemble the expected text, one for each recurring layout or page, and the tests
// compare it exactly with what Written() returns. A changed blank, label or page order therefore
// fails a test, and a deliberate change of the report must be mirrored in the matching helper.
// Values come in as finished texts, so no helper converts or rounds a figure.
class Report : public AirhandlerTest {
protected:
    // The report is printed to a C stream, so the test helper lends one and the bytes are decoded
    // as UTF-8. The controller is documented anew at each call, so NVs stored and units chosen
    // with Begin() before it show in the text.
    QString Written()
    {
        return QString::fromUtf8(
            testsupport::written([&](std::FILE* file) { airhandler::DocumentController(context(), file); }));
    }
    // The text starts with two line breaks and ends without one, because Line() and Row3() each
    // bring their own. Centring rounds down: the 33 characters of "CONFIGURATION SUMMARY FOR
    // AHU_001" get (70 - 33) / 2 = 18 blanks.
    static QString Title(const QString& text)
    {
        const QString rule(70, '=');
        return "\n\n" + rule + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + rule;
    }
    // A label and its value at indent level 1 (or 2): the colon at column 45.
    static QString Line(const QString& label, const QString& value, int level = 1)
    {
        // The padding takes what the indent leaves of the 45 columns: 37 at level 1, 29 at level
        // 2. leftJustified does not cut a longer label, which would push its colon to the right.
        return "\n" + QString(8 * level, ' ') + label.leftJustified(45 - 8 * level) + " : " + value;
    }
    // Unlike Title() it starts with one line break and ends with two, so a Title() after it leaves
    // three blank lines between the pages.
    static QString Banner(const QString& text)
    {
        const QString rule(70, '*');
        return "\n" + rule + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + rule + "\n\n";
    }
    // The list needs eight texts: 0 to 3 are the digital inputs, 4 to 7 the analog ones. A shorter
    // list would be read past its end.
    static QString Inputs(const QString& sensor, const QStringList& inputs)
    {
        QString text = Title("Summary Report : Inputs Page") + Line("Space Temperature", sensor) +
                       "\n        Optional Digital Inputs";
        for (int n = 0; n < 4; ++n)
            text += Line(QString("Digital Input %1").arg(n + 1), inputs[n]);
        text += "\n        Optional Analog Inputs";
        // Analog Input 1 is inputs[4]. The first two take resistive names ("Unused RAI"), the last
        // two voltage names ("Unused VAI").
        for (int n = 0; n < 4; ++n)
            text += Line(QString("Analog Input %1").arg(n + 1), inputs[4 + n]);
        return text + Banner("End of the Inputs Page Summary");
    }
    // This is the page of a model whose eight terminals are all listed as digital outputs. The
    // P2630C divides them into digital and analog ones and adds the output currents, so its test
    // builds the page itself.
    static QString Wiring(const QStringList& terminals)
    {
        QString text = Title("Summary Report : Custom Wiring Page");
        for (int n = 0; n < 8; ++n)
            text += Line(QString("Digital Output %1").arg(n + 1), terminals[n]);
        return text + Banner("End of the Custom Wiring Page Summary");
    }
    // Three columns at indent level 1: the second at column 35, the third 22 further.
    static QString Row3(const QString& a, const QString& b, const QString& c)
    {
        return "\n        " + a.leftJustified(27) + b.leftJustified(22) + c;
    }
    // Min. On/Off, then per row heating and cooling: lockout, min ramp, its OA temp, max ramp, its OA
    // temp (shown texts without units), fan run-on seconds.
    static QString Stages(bool metric, const QStringList& minOnOff, const QStringList& cycles, const QStringList& v)
    {
        // The ten texts of v are read in pairs, the even index for heating and the odd one for
        // cooling: v[0] and v[1] are the lockouts, v[8] and v[9] the outdoor temperatures at the
        // maximum ramp. Only the two ramp rows take the unit per hour.
        const QString deg = metric ? " Deg C" : " Deg F", ramp = metric ? " Deg C/Hr" : " Deg F/Hr";
        return Title("Summary Report : Heat/Cool Stages Page") + Row3("Properties", "Heating", "Cooling") +
               Row3("----------", "-------", "-------") + Row3("Min. On/Off", minOnOff[0], minOnOff[1]) +
               Row3("Cycles/Hour", cycles[0], cycles[1]) + Row3("OAT Lockout", v[0] + deg, v[1] + deg) +
               Row3("Min. Rec. Ramp", v[2] + ramp, v[3] + ramp) +
               Row3("Oa Temp at Min Rec Ramp", v[4] + deg, v[5] + deg) +
               Row3("Max. Rec. Ramp", v[6] + ramp, v[7] + ramp) +
               Row3("Oa Temp at Max Rec Ramp", v[8] + deg, v[9] + deg) + Row3("Fan Run On Time", "0 Sec", "0 Sec") +
               Banner("End of the Heat/Cool Stages Page Summary");
    }
    // An empty set point drops the "Enable Setpoint" line altogether: NoLocalEconSensor is
    // expected without it, DiffTemp with it.
    static QString Economizer(const QString& type, const QString& iaqHeat, const QString& setpoint = {})
    {
        // The blank at the end of "Econ Min. Position " falls into the padding of Line() and does
        // not move the colon.
        return Title("Summary Report : Economizer Page") + Line("Econ Enable Type", type) +
               Line("Econ Min. Position ", "0 %") + Line("Econ IAQ Position", "80 %") +
               Line("Use Heat For IAQ", iaqHeat) + (setpoint.isEmpty() ? "" : Line("Enable Setpoint", setpoint)) +
               Banner("End of the Economizer Page Summary");
    }
    // Main sensor, cascade, C. O. R mode, fan control, fan heating, smoke control, then the fan-fail time
    // and the filter set point.
    static QString Equipment(const QStringList& texts, const QString& filter)
    {
        const char* labels[] = {"Main Sensor", "Cascade Control", "C. O. R Mode", "Fan Control", "Fan - Heating",
                                "Smoke Control"};
        QString text = Title("Summary Report : Equipment Control Page");
        for (int i = 0; i < 6; ++i)
            text += Line(labels[i], texts[i]);
        // The fan-fail time is the same in all three tests and stays fixed here; the filter set
        // point is passed in because its text depends on the units.
        return text + Line("Fan Fail Time", "10 Sec") + Line("Filter Pressure Stpt", filter) +
               Banner("End of the Equipment Control Page Summary");
    }
    static QString Zone(const QStringList& setpoints, const QStringList& limits)
    {
        const char* labels[] = {"Cooling Occupied Setpoint", "Cooling Standby Setpoint",
                                "Cooling UnOccupied Setpoint", "Heating Occupied Setpoint",
                                "Heating Standby Setpoint",  "Heating UnOccupied Setpoint"};
        // The 21 dashes are the length of "Temperature Setpoints". This heading starts at column
        // 0, while the set points below it are indented.
        QString text = Title("Summary Report : Zone Options Page") + "\nTemperature Setpoints\n" + QString(21, '-');
        for (int i = 0; i < 6; ++i)
            text += Line(labels[i], setpoints[i]);
        return text + Line("Min. Limit Setpoint", limits[0]) + Line("Max. Limit Setpoint", limits[1]) +
               Banner("End of the Zone Options Page Summary");
    }
    // CO2, bump, wall module, override type, priority, bypass, max and min discharge, set-point default.
    static QString Misc(const QStringList& v)
    {
        // The labels must match to the character: "Max." has its dot and "Min" has none.
        const char* labels[] = {"IAQ CO2 Setpoint", "DLC Setpoint Bump",    "Wall Module",
                                "Override Type",    "Override Priority",    "Bypass Time",
                                "Max. DaTemp Setpoint", "Min DaTemp Setpoint", "SetPoint Default"};
        QString text = Title("Summary Report : Miscellaneous Page");
        for (int i = 0; i < 9; ++i)
            text += Line(labels[i], v[i]);
        return text + Banner("End of the Miscellaneous Page Summary");
    }
    static QString Pid(const QStringList& v)
    {
        // The gains run cooling first, but the bands run heating, cooling, economizer. The last
        // three values must follow that order or the first two bands change places.
        const char* labels[] = {"Cooling Throttling Range", "Cooling Integral Time", "Cooling Derivative Time",
                                "Heating Throttling Range", "Heating Integral Time", "Heating Derivative Time",
                                "Heating Control Band",     "Cooling Control Band",  "Econ Control Band"};
        QString text = Title("Summary Report : PID Page");
        for (int i = 0; i < 9; ++i)
            text += Line(labels[i], v[i]);
        return text + Banner("End of the PID Page Summary");
    }
    // The sections of a never-edited controller after its Inputs page, up to Custom Wiring, and its PID;
    // metric values at the figures each field tells apart (70 F over whole degrees F shows as 21 C).
    static QString DefaultMiddle(bool metric)
    {
        // Lockouts and outdoor temperatures convert as temperatures, ramps as differences. 50 F
        // gives (50 - 32) / 1.8 = 10 C, while a ramp of 8 F/Hr gives 8 / 1.8 = 4.44, shown as
        // 4.40; an outdoor 40 F also comes to 4.40, through the offset.
        const QStringList stages =
            metric ? QStringList{"21.00", "10.00", "1.70", "1.00", "-18.00", "32.00", "4.40", "3.30", "4.40", "21.00"}
                   : QStringList{"70.00", "50.00", "3.00", "2.00", "0.00", "90.00", "8.00", "6.00", "40.00", "70.00"};
        const QString deg = metric ? " Deg C" : " Deg F", diff = metric ? " DDC" : " DDF";
        // These are whole degrees Celsius underneath, so both lists are exact: 73.4 F is 23 C and
        // 60.8 F is 16 C. The order is that of the labels in Zone(), cooling before heating.
        const QStringList setpoints = metric ? QStringList{"23.0", "25.0", "28.0", "21.0", "19.0", "16.0"}
                                             : QStringList{"73.4", "77.0", "82.4", "69.8", "66.2", "60.8"};
        QStringList zone;
        for (const QString& v : setpoints)
            zone << v + deg;
        // With the knob at "Relative" the two limits are differences and carry DDF or DDC: -9 DDF
        // is -5 DDC, with no offset of 32.
        return Stages(metric, {"MinHeatOn", "MinCoolOn"}, {"6", "3"}, stages) +
               Economizer("NoLocalEconSensor", "No") +
               Equipment({"Space Temperature", "No", "CorOnCool", "AutoFan", "On", "FanOffDmperClose"},
                         metric ? "0.1 kPa" : "0.5 in H2O") +
               Zone(zone, metric ? QStringList{"-5.0 DDC", "5.0 DDC"} : QStringList{"-9.0 DDF", "9.0 DDF"}) +
               Misc({"0 PPM", "0.0" + diff, "No", "Normal", "NetManOccWins", "0 Min", (metric ? "37.8" : "100.0") + deg,
                     (metric ? "7.2" : "45.0") + deg, "Relative"});
    }
    static QString DefaultPid(bool metric)
    {
        // The metric bands are expected coarser than the throttling range: 5 / 1.8 = 2.78 shows as
        // 2.8, but 20 / 1.8 = 11.1 shows as 11.0.
        const QString diff = metric ? " DDC" : " DDF", kp = (metric ? "2.8" : "5.0") + diff,
                      band = (metric ? "11.0" : "20.0") + diff;
        // Cooling and heating share their default figures. The edited P2630C gives cooling its
        // own, which tells the two halves apart.
        return Pid({kp, "2050 Sec", "0 Sec", kp, "2050 Sec", "0 Sec", band, band, band});
    }
};

TEST_F(Report, ANeverEditedControllerIsDocumentedFromTheDefaults)
{
    // Nothing on the Outputs and Inputs pages depends on the units here, so one head serves both
    // comparisons.
    const QString head =
        Title("CONFIGURATION SUMMARY FOR AHU_001") + Title("Summary Report : Outputs Page") +
        Line("Hardware Type", "P2630A") + Line("Equipment Type", "Conventional") + Line("Heating", "Heat2") +
        Line("Cooling", "Cool2") + Line("Economizer", "EconNone") + Line("Optional Point 1", "Free1") +
        Line("Optional Point 2", "Unused Out") + Line("Optional Point 3", "Unused Out") +
        Banner("End of the Outputs Page Summary") +
        Inputs("Wall Module", {"Unused DI", "Unused DI", "Unused DI", "Unused DI", "Unused RAI", "Unused RAI",
                               "Unused VAI", "Unused VAI"});
    // This page lists the outputs by terminal, the Outputs page by function: "Free1" on terminal 1
    // is the Optional Point 1 of the head.
    const QString wiring = Wiring({"Free1", "Fan", "Cool2", "Cool1", "Heat2", "Heat1", "Unused Out", "Unused Out"});
    EXPECT_EQ(Written(), head + DefaultMiddle(false) + wiring + DefaultPid(false));
    // Only the units change. Nothing is stored in between, so the second text comes from the same
    // defaults.
    Begin(1);
    EXPECT_EQ(Written(), head + DefaultMiddle(true) + wiring + DefaultPid(true)) << "a metric project";
}

// Covers lines that appear only with certain outputs: the motor speed, one level deeper under
// floating heating, and the three PWM times with EconPwm. The default report has none of them.
TEST_F(Report, FloatingMotorsAndPwmTimesAreDocumented)
{
    SetModel(1);
    // Terminals Fan, HeatOpen, HeatClose, EconPwm, Cool1, AuxEcon; DI 1 OccSensor, AI 1 DschgTempPT3000,
    // AI 3 SpaceCo2, the network-only sensor; heat motor 120 s; PWM 12.5, 0.0625 and 12.0625 s.
    ASSERT_TRUE(StoreNV("nciIoSelect", "0a1112" "1d" "01" "0b" "ffff" "02ffffff" "00ff" "05ff" "01" "04"));
    // The second byte is the heat motor time: 0x78 is the 120 s expected below.
    ASSERT_TRUE(StoreNV("nciConfig", "ff785a5a0603000000000a8201"));
    // The PWM times are stored in sixteenths of a second: 0x00c8 is 200 / 16 = 12.5, 0x0001 is
    // 0.0625 and 0x00c1 is 193 / 16 = 12.0625. The report shows one decimal, hence 0.1 and 12.1.
    ASSERT_TRUE(StoreNV("nciAux1SetPt", "00c80001" "00c1" "005046046446320302005a080628460000000032001680"));
    // DefaultMiddle() and DefaultPid() still hold because the images stored above keep the default
    // figures for those pages. Changing other bytes there means changing the expected pages too.
    const QString expected =
        Title("CONFIGURATION SUMMARY FOR AHU_001") + Title("Summary Report : Outputs Page") +
        Line("Hardware Type", "P2630B") + Line("Equipment Type", "Conventional") +
        Line("Heating", "HeatingFloating") + Line("Motor Speed", "120 Sec", 2) + Line("Cooling", "Cool1") +
        Line("Economizer", "EconPwm") + Line("Optional Point 1", "AuxEcon") + Line("Optional Point 2", "Unused Out") +
        Line("Optional Point 3", "Unused Out") + Line("PWM Period", "12.5 Sec") + Line("PWM Zero Scale", "0.1 Sec") +
        Line("PWM Full Scale", "12.1 Sec") + Banner("End of the Outputs Page Summary") +
        Inputs("NetworkOnly", {"OccSensor", "Unused DI", "Unused DI", "Unused DI", "DschgTempPT3000", "Unused RAI",
                               "SpaceCo2", "Unused VAI"}) +
        DefaultMiddle(false) + Wiring({"Fan", "HeatOpen", "HeatClose", "EconPwm", "Cool1", "AuxEcon", "Unused Out", "Unused Out"}) +
        DefaultPid(false);
    EXPECT_EQ(Written(), expected);
}

TEST_F(Report, AnEditedP2630CInBothUnits)
{
    // The images are stored once and read in both units. The knob limits and the bump are in 1/128
    // degree, so 0x1b80 is 7040 / 128 = 55 and 0x0100 is 2; the throttling range is in quarter
    // degrees, so 0x18 is 24 / 4 = 6.
    SetModel(3);
    // DI 1 ProofAirFlow; AI 1 DschgTemp20KNTC, AI 3 SpaceCo2, AI 4 FilterPress; COR on heat.
    ASSERT_TRUE(StoreNV("nciIoSelect", "190a02010605ffff" "04ffffff" "03ff0504" "00" "00"));
    // DiffTemp; continuous fan, smoke FanOnDmperClose; wall module set point, Bypass Only, Absolute Middle,
    // heat for IAQ, cascade, no fan in heating; Last Wins, heating minimum on/off disabled.
    ASSERT_TRUE(StoreNV("nciConfig", "065a5a5a0603000001020a6d0200000000000000000000"));
    // CO2 1000 ppm, a bump of 2 °F.
    ASSERT_TRUE(StoreNV("nciAux1SetPt", "019900010198005046046446320302005a08062846" "03e8" "0100" "3200" "1680"));
    // Knob 55 to 85 °F; cooling 6 °F, 3000 s, 100 s; filter 1 in H2O; bypass 180 min; bands 15, 25, 20.
    ASSERT_TRUE(StoreNV("nciAux2SetPt", "1b80" "2a80" "18" "0bb8" "0064" "14" "0802" "0000" "20" "00b4" "0f" "19" "14"));
    // The page has no units, so it is built once, before the loop; the lambda called on the spot
    // lets a text put together in loops stay const. Terminals 6 to 8 are Analog Output 1 to 3 on
    // this model, which puts Heat1 on the first.
    const QString line = [] {
        QString text = Title("Summary Report : Custom Wiring Page");
        const char* names[] = {"Free1", "Fan", "Cool2", "Cool1", "Heat2"};
        for (int n = 1; n <= 5; ++n)
            text += Line(QString("Digital Output %1").arg(n), names[n - 1]);
        text += Line("Analog Output 1", "Heat1") + Line("Analog Output 2", "Unused Out") +
                Line("Analog Output 3", "Unused Out") + "\nAdvance Output Setting";
        // The test stores no output currents, and each analog output is expected at 4 to 20 mA.
        for (int ao = 1; ao <= 3; ++ao)
            text += Line(QString("0% For AO %1").arg(ao), "4 mA") + Line(QString("100% For AO %1").arg(ao), "20 mA");
        return text + Banner("End of the Custom Wiring Page Summary");
    }();
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inch-pound");
        Begin(metric ? 1 : 0);
        const QString deg = metric ? " Deg C" : " Deg F", diff = metric ? " DDC" : " DDF";
        // The stage figures are those of the defaults; only the minimum on/off for heating
        // differs, passed to Stages() as "MinHeatOff".
        const QStringList stages =
            metric ? QStringList{"21.00", "10.00", "1.70", "1.00", "-18.00", "32.00", "4.40", "3.30", "4.40", "21.00"}
                   : QStringList{"70.00", "50.00", "3.00", "2.00", "0.00", "90.00", "8.00", "6.00", "40.00", "70.00"};
        const QStringList setpoints = metric ? QStringList{"23.0", "25.0", "28.0", "21.0", "19.0", "16.0"}
                                             : QStringList{"73.4", "77.0", "82.4", "69.8", "66.2", "60.8"};
        QStringList zone;
        for (const QString& v : setpoints)
            zone << v + deg;
        // The DiffTemp set point converts as a difference although its unit reads Deg C: 4 / 1.8 =
        // 2.22, shown as 2.00. The knob limits are temperatures now that the knob is "Absolute
        // Middle", so 55 F becomes 12.8 C.
        const QString tail =
            Stages(metric, {"MinHeatOff", "MinCoolOn"}, {"6", "3"}, stages) +
            Economizer("DiffTemp", "Yes", (metric ? "2.00" : "4.00") + deg) +
            Equipment({"Space Temperature", "Yes", "CorOnHeat", "ContinuousFan", "Off", "FanOnDmperClose"},
                      metric ? "0.2 kPa" : "1.0 in H2O") +
            Zone(zone, {(metric ? "12.8" : "55.0") + deg, (metric ? "29.4" : "85.0") + deg}) +
            Misc({"1000 PPM", (metric ? "1.1" : "2.0") + diff, "Yes", "Bypass Only", "Last Wins", "180 Min",
                  (metric ? "37.8" : "100.0") + deg, (metric ? "7.2" : "45.0") + deg, "Absolute Middle"}) +
            line +
            Pid({(metric ? "3.3" : "6.0") + diff, "3000 Sec", "100 Sec", (metric ? "2.8" : "5.0") + diff, "2050 Sec",
                 "0 Sec", (metric ? "8.3" : "15.0") + diff, (metric ? "14.0" : "25.0") + diff,
                 (metric ? "11.0" : "20.0") + diff});
        const QString written = Written();
        // From this title on the text is compared in full; of the pages before it only the order
        // is checked. indexOf gives -1 for a title it does not find, so a missing Stages or Inputs
        // page fails the assertions before mid() is used.
        const qsizetype stagesAt = written.indexOf(Title("Summary Report : Heat/Cool Stages Page"));
        ASSERT_GT(stagesAt, written.indexOf(Title("Summary Report : Inputs Page")));
        ASSERT_GT(written.indexOf(Title("Summary Report : Inputs Page")), written.indexOf(Title("Summary Report : Outputs Page")));
        EXPECT_EQ(written.mid(stagesAt), tail);
    }
}

} // namespace
