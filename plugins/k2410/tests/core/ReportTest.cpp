// The frame of the thermostat's documentation section.
#include "K2410Fixture.h"
#include "K2410Report.h"

#include <QFile>

namespace {

// Fixture for the head of the report: the summary title, the first section after it and the shared
// configuration that writing the report fills in.
class ReportTest : public K2410Test {};

TEST_F(ReportTest, TheTitleIsCentredBetweenTwoRules)
{
    const QByteArray rule(70, '=');
    const QByteArray title = "CONFIGURATION SUMMARY FOR RTU-1";
    // The title has 31 characters, so (70 - 31) / 2 gives 19 spaces before it; the odd one is
    // dropped from the left side.
    const QByteArray centred = QByteArray((70 - title.size()) / 2, ' ') + title;
    QList<QByteArray> lines = ReportText().toUtf8().split('\n');
    lines.removeAll(QByteArray());
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[1].trimmed(), title);
    // Checks the left padding apart from the text, because trimmed() above hides any spacing.
    EXPECT_TRUE(lines[1].startsWith(centred)) << lines[1].constData();
    EXPECT_EQ(lines[2], rule);
    EXPECT_EQ(lines[4].trimmed(), "Summary Report : General Page") << "the General section follows";
    // The test does not fill the shared configuration itself, so the text must come from the
    // report's run.
    EXPECT_EQ(context().m_shared.ModelTypeText, "K2410H1009") << "the shared configuration was read";
}

} // namespace

namespace {

// The report writer's layout (indent 8, width 80, titles and banners 70 wide).
QString Title(const QString& text)
{
    // There is no newline after the closing rule, since each piece that may follow a title begins
    // with its own.
    const QString rule(70, '=');
    return "\n\n" + rule + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + rule;
}
QString Banner(const QString& text)
{
    // Closes a section and so ends with a newline and a blank line, unlike Title().
    const QString rule(70, '*');
    return "\n" + rule + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + rule + "\n\n";
}
QString Heading(const QString& text)
{
    // The dash line is as long as the text, so a changed heading changes both lines.
    return "\n" + text + "\n" + QString(text.size(), '-');
}
// A label line at level 1: " : " at column 45.
QString Line(const QString& label, const QString& value)
{
    // The indent of 8 and the label padded to 37 make 45 characters, and the value starts after
    // the separator's three.
    return "\n" + QString(8, ' ') + label + QString(37 - label.size(), ' ') + " : " + value;
}

// What differs between the thermostats: model 3 or 4, units 0 for British or 1 for metric, which
// sensors are present, and one switch for both lockouts and both discharge limits.
struct Fixture {
    const char* what;
    int model, units;
    bool humidity, outdoor, lockouts;
};

// Fixture that sets up a thermostat from a Fixture record and returns its whole report. The cases
// of a test share one thermostat in the database, so Report() writes every field it varies, the
// zeros too; otherwise a flag would stay on from the case before.
class ReportSectionsTest : public K2410Test {
protected:
    // The thermostat: setpoints 85 78 75 / 70 67 55 F, range stops 60 and 90 F, the dehumidification
    // choices all made, a discharge sensor, the anticipator on both loops.
    QString Report(const Fixture& t)
    {
        SetModel(t.model);
        EditConfig([&](pluginkit::CConfigImage& c) {
            c.SetBits("subBaseType", short(t.model));
            c.SetBits("humiditySensor", t.humidity ? 1 : 0);
            c.SetBits("oDAirSensor", t.outdoor ? 1 : 0);
            c.SetBits("dischAirSensor", 1);
            // These are on for every thermostat, so a dehumidification line missing from a report
            // is due to the model or the sensor and not to the choice.
            for (const char* flag : {"dehumidMinOn", "dehumidReheat", "dehumidReset"})
                c.SetBits(flag, 1);
            for (const char* flag : {"heatLockout", "coolLockout", "enableDAHiLimit", "enableDALoLimit"})
                c.SetBits(flag, t.lockouts ? 1 : 0);
        });
        // The range stops and the reset are kept in whole Fahrenheit degrees, whatever units the
        // report uses.
        EditImage(pluginkit::ImageKind::FV, "nciConfigPts", [](pluginkit::CConfigImage& p) {
            p.SetByte("setPtMinHeat", 60);
            p.SetByte("setPtMaxCool", 90);
            p.SetByte("humMinOnReset", 10);
            p.SetByte("humTempReset", 3);
        });
        // Six values of two bytes, high byte first, in hundredths of a degree Celsius: occupied,
        // standby and unoccupied for cooling, then the same for heating. 0x0954 is 2388, so 23.88
        // C or 75 F; 0x04fd is 1277, so 12.77 C or 55 F.
        EditImage(pluginkit::ImageKind::NV, "nciSetpoints",
                  [](pluginkit::CConfigImage& i) { i.SetHex("095409fb0b80083f079804fd"); });
        // The units are chosen here, after the edits and before the report is written.
        Begin(t.units);
        return ReportText();
    }
};

// The KeyPd/Display, Setpoints and Equip Control sections of three thermostats, each whole.
TEST_F(ReportSectionsTest, EachSectionOfAThermostat)
{
    // Expected from the first case only; the lockout, units and clock are the shipped defaults, as
    // Report() does not touch them.
    const QString keypad = Title("KeyPd/Display Page") + Line("KeyPd Lockout Level", "Enable All") +
                           Line("Display Units", "Degrees F") + Line("Clock Display", "12 hour") +
                           Line("System Switch", "Auto") + Line("Fan Switch", "ON(On in Occupied)") +
                           Banner("End of KeyPd/Display Page");
    // Builds the whole setpoints page. The values 0 to 7 go with the labels in order and value 8
    // is the demand limit bump. The dehumidification part may be empty, and then its heading is
    // missing too.
    const auto setpoints = [](const QString& deg, const QStringList& values, const QString& dehumid,
                              const QString& recovery) {
        const QStringList labels{"Cool Unoccupied Stpt", "Cool Stdby Stpt",        "Cool Occupied Stpt",
                                 "Heat Occupied Stpt",   "Heat Standby Stpt",      "Heat UnOcc Stpt",
                                 "Min Heat Occupied Stpt", "Max Cool Occ Limit"};
        QString text = Title("Setpoints Page") + Heading("Setpoints");
        for (int i = 0; i < labels.size(); ++i)
            text += Line(labels[i], values[i] + " " + deg);
        return text + Heading("Energy Management") + Line("Demand Limit Control Bump", values[8] + " " + deg) +
               Line("Power Failure Seq Start", "0 Sec") + dehumid + Line("Bypass", "3 Hrs") + Heading("Recovery") +
               recovery + Banner("End of Setpoints Page");
    };
    // Printed only with a humidity sensor: the second case has the same choices stored but passes
    // an empty text here.
    const QString dehumidBritish = Heading("Dehumidification") + Line("Dehumidification High Limit", "60 %") +
                                   Line("Min On Time", "10 Minutes") + Line("Reheat", "Enabled") +
                                   Line("Reset Temp Stpt", "3 Deg F");
    // The four outdoor temperature lines and the two maximum rates need the outdoor sensor;
    // without it only the two minimum rates are left, as in the metric case.
    const QString recoveryBritish = Line("Cool OAT@Min Ramp", "90 Deg F") + Line("Heat OAT@Min Ramp", "0 Deg F") +
                                    Line("Cool OAT@Max Ramp", "70 Deg F") + Line("Heat OAT@Max Ramp", "40 Deg F") +
                                    Line("Cool Max Ramp Rate", "6 F/Hr") + Line("Heat Max Ramp Rate", "8 F/Hr") +
                                    Line("Cool Min Ramp Rate", "3 F/Hr") + Line("Heat Min Ramp Rate", "5 F/Hr");
    // The outdoor lockout and discharge limit lines appear because the first case has the four
    // flags set; the metric case, with the flags at 0, has none of them.
    const QString equipBritish =
        Title("Equip Control Page") + Heading("Heating Selections") + Line("Fan On with Heat", "OFF with Heat") +
        Line("Extended Fan Operation for Heat", "No Extend Op") + Line("Heating Response", "Med 6 cph") +
        Line("Heating OAT Lockout", "70 Deg F") + Line("Heating DAT HiLimit", "110 Deg F") +
        Heading("Cooling Selections") + Line("Extended Fan Operation For Cool", "No Extend Op") +
        Line("Cooling Response", "Std 3 cph") + Line("Cooling OAT Lockout", "35 Deg F") +
        Line("Cooling DAT Lo Limit", "45 Deg F") + Heading("Loop Tuning") + Line("Heat Throttling Range", "7 Deg F") +
        Line("Cool Throttling Range", "7 Deg F") + Line("Heat Integral Time", "1650 Sec") +
        Line("Cool Integral Time", "1650 Sec") + Line("Heat Derivative Time", "0 Sec") +
        Line("Cool Derivative Time", "0 Sec") + Line("Anticipator Authority", "0") +
        Heading("Anticipatory Authority is applied to both Heat and Cool.") + Banner("End of Equip Control Page");
    // The eight setpoints in the order of the labels, then the bump of 2 degrees.
    const QStringList british{"85", "78", "75", "70", "67", "55", "60", "90", "2"};
    // Metric: the Celsius setpoints rounded, the range stops and differences converted.
    const QStringList metric{"29", "26", "24", "21", "19", "13", "16", "32", "1"};

    // Temperatures are converted with the offset of 32 and differences without it: 60 F becomes 16
    // C, while a bump of 2 F becomes 1 C, a throttling range of 7 F becomes 4 C and a ramp rate of
    // 5 F becomes 3 C an hour. The H1017 has no Reheat line although the reheat flag is set.
    const struct {
        Fixture thermostat;
        QStringList sections;
    } cases[] = {
        {{"an H1009 with every sensor", 3, 0, true, true, true},
         {keypad, setpoints("Deg F", british, dehumidBritish, recoveryBritish), equipBritish}},
        {{"an H1009 without a humidity sensor", 3, 0, false, true, true},
         {setpoints("Deg F", british, QString(), recoveryBritish)}},
        {{"a metric H1017 without an outdoor sensor", 4, 1, true, false, false},
         {setpoints("Deg C", metric,
                    Heading("Dehumidification") + Line("Dehumidification High Limit", "60 %") +
                        Line("Min On Time", "10 Minutes") + Line("Reset Temp Stpt", "2 Deg C"),
                    Line("Cool Min Ramp Rate", "2 C/Hr") + Line("Heat Min Ramp Rate", "3 C/Hr")),
          Title("Equip Control Page") + Heading("Heating Selections") + Line("Fan On with Heat", "OFF with Heat") +
              Line("Extended Fan Operation for Heat", "No Extend Op") + Line("Heating Response", "Med 6 cph") +
              Heading("Cooling Selections") + Line("Extended Fan Operation For Cool", "No Extend Op") +
              Line("Cooling Response", "Std 3 cph") + Heading("Loop Tuning") +
              Line("Heat Throttling Range", "4 Deg C") + Line("Cool Throttling Range", "4 Deg C") +
              Line("Heat Integral Time", "1650 Sec") + Line("Cool Integral Time", "1650 Sec") +
              Line("Heat Derivative Time", "0 Sec") + Line("Cool Derivative Time", "0 Sec") +
              Line("Anticipator Authority", "0") + Heading("Anticipatory Authority is applied to both Heat and Cool.") +
              Banner("End of Equip Control Page")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thermostat.what);
        const QString report = Report(c.thermostat);
        // Each section is searched for as one text from title to banner, so a line too many or too
        // few inside it fails, while the sections around it do not matter.
        for (const QString& section : c.sections)
            EXPECT_TRUE(report.contains(section)) << "expected:\n"
                                                  << section.toStdString() << "\nin:\n"
                                                  << report.toStdString();
    }
}

} // namespace
