// The calibration rows of a unit ventilator from its inputs and firmware, and the worked raw offsets
// of the rows' arithmetic.
#include "UvCalibration.h"
#include "VentrixFixture.h"

namespace {

using ventrix::ProgramVersion;

// Checks the calibration rows that BuildSensorRows derives from an nciIoSelect image, the unit
// system and the firmware version. Io() prepares the image, BuildSensorRows turns it into a
// SensorList, and Describe() flattens each row to one line of text, so a whole list compares at
// once and a mismatch can be read in the failure message. The last test passes rows on to
// pluginkit::Calibrate and checks the raw offsets that come out. The image is changed in memory
// and is not stored by these tests.
class UvCalibrationRows : public VentrixTest {
protected:
    // An nciIoSelect with the space sensor, resistive and voltage kinds.
    pluginkit::CConfigImage Io(const char* r1, const char* r2, const char* v1, const char* v2)
    {
        pluginkit::CConfigImage io = pluginkit::CConfigImage::FV(Record(kName), QStringLiteral("nciIoSelect"));
        // EXPECT rather than ASSERT, since ASSERT needs a function that returns void. A key the
        // enumeration lacks is reported here, not just as a puzzling row later.
        EXPECT_TRUE(io.SetBitsEnumName(QStringLiteral("SpaceSensor"), QStringLiteral("Wall Module")));
        EXPECT_TRUE(io.SetBitsEnumName(QStringLiteral("Resistive1"), QLatin1String(r1)));
        EXPECT_TRUE(io.SetBitsEnumName(QStringLiteral("Resistive2"), QLatin1String(r2)));
        EXPECT_TRUE(io.SetBitsEnumName(QStringLiteral("Voltage1"), QLatin1String(v1)));
        EXPECT_TRUE(io.SetBitsEnumName(QStringLiteral("Voltage2"), QLatin1String(v2)));
        return io;
    }
    static QString Describe(const pluginkit::SensorRow& r)
    {
        // The four texts go in with one arg() call, so a unit such as \"%\" cannot disturb the
        // later markers. The numbers print with six significant digits, which hides the float
        // tail: 37.778f shows as 37.778.
        return QStringLiteral("%1 %2 %3 %4 /%5 %6..%7 %8..%9")
            .arg(r.listText, r.readingField, r.offsetField, r.unitText)
            .arg(r.divisor)
            .arg(double(r.minimum))
            .arg(double(r.maximum))
            .arg(double(r.offsetLow))
            .arg(double(r.offsetHigh));
    }
    static QStringList Describe(const ventrix::SensorList& list)
    {
        QStringList rows;
        for (const auto& r : list.rows)
            rows << Describe(r);
        return rows;
    }
};

TEST_F(UvCalibrationRows, EachInputMixAndFirmware)
{
    // 1.0.10 comes after 1.0.9, although text order would say otherwise. The cases rely on it: the
    // upper bound of the outdoor, return and similar temperatures is 122 F (50 C) with 1.0.9, and
    // 180 F (82.2 C) from 1.0.10 on.
    const ProgramVersion v109{1, 0, 9}, v1010{1, 0, 10}, v110{1, 1, 0}, v200{2, 0, 0};
    const struct {
        // In the order resistive 1, resistive 2, voltage 1, voltage 2. The reading field follows
        // the input and not the place in the list: voltage 2 reads an AI4 field even when it is
        // the third row.
        const char* inputs[4];
        bool metric;
        std::optional<ProgramVersion> version;
        // Metric bounds convert as temperatures, 40 F to 4.444 C, but offsets as differences
        // without the 32: 5 F becomes 2.778 C. Pressure takes 0.2491 kPa for 1 in wc, so 5 becomes
        // 1.2455.
        QStringList rows;
        // Equals the number of rows except when the firmware is unknown: then the space sensor row
        // exists but 0 are listed.
        int listed;
    } cases[] = {
        {{"UnusedRai", "UnusedRai", "UnusedVai", "UnusedVai"}, false, v1010,
         {"Wall Module RmTempSensr RmTempCal Deg F /128 40..100 -5..5"}, 1},
        {{"DischargeTempPt3000", "MixedAirTemp20kntc", "RtnHumS4420c", "SpaceCo2"}, false, v109,
         {"Wall Module RmTempSensr RmTempCal Deg F /128 40..100 -5..5",
          "DischargeTempPt3000 AI1TempSensr TempOffstCal1 Deg F /128 30..122 -15..15",
          "MixedAirTemp20kntc AI2TempSensr TempOffstCal2 Deg F /128 30..122 -15..15",
          "RtnHumS4420c AI3Humidity VoltOfstCal1 % /200 10..90 -20..20",
          "SpaceCo2 AI4PPM VoltOfstCal2 ppm /1 150..2000 -500..500"},
         5},
        // An unused resistive input takes no row: the next move up.
        {{"UnusedRai", "ReturnTemp20kntc", "FilterStaticPressDiff", "UnusedVai"}, false, v1010,
         {"Wall Module RmTempSensr RmTempCal Deg F /128 40..100 -5..5",
          "ReturnTemp20kntc AI2TempSensr TempOffstCal2 Deg F /128 30..180 -15..15",
          "FilterStaticPressDiff AI3FltrPress VoltOfstCal1 in wc /1024 0..5 -1..1"},
         3},
        {{"OutdoorTempPt3000", "UnusedRai", "OutdoorEnthalpy", "MonitorSensor1"}, true, v110,
         {"Wall Module RmTempSensr RmTempCal Deg C /128 4.444..37.778 -2.778..2.778",
          "OutdoorTempPt3000 AI1TempSensr TempOffstCal1 Deg C /128 -1.111..82.2 -8.333..8.333",
          "OutdoorEnthalpy AI3Enthalpy VoltOfstCal1 ma /128 4..20 -4..4",
          "MonitorSensor1 AI4Volts VoltOfstCal2 Volts /1024 1..10 -2..2"},
         4},
        {{"OutdoorTempPt3000", "UnusedRai", "UnusedVai", "FilterStaticPressDiff"}, true, v200,
         {"Wall Module RmTempSensr RmTempCal Deg C /128 4.444..37.778 -2.778..2.778",
          "OutdoorTempPt3000 AI1TempSensr TempOffstCal1 Deg C /128 -1.111..82.2 -8.333..8.333",
          "FilterStaticPressDiff AI4FltrPress VoltOfstCal2 kPa /1024 0..1.2455 -0.2491..0.2491"},
         3},
        {{"OutdoorTempPt3000", "UnusedRai", "UnusedVai", "UnusedVai"}, true, v109,
         {"Wall Module RmTempSensr RmTempCal Deg C /128 4.444..37.778 -2.778..2.778",
          "OutdoorTempPt3000 AI1TempSensr TempOffstCal1 Deg C /128 -1.111..50 -8.333..8.333"},
         2},
        // The firmware unread: the space sensor only, and the list shows nothing.
        {{"OutdoorTempPt3000", "UnusedRai", "SpaceCo2", "UnusedVai"}, false, std::nullopt,
         {"Wall Module RmTempSensr RmTempCal Deg F /128 40..100 -5..5"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.join(" | ").toStdString());
        const ventrix::SensorList list = ventrix::BuildSensorRows(
            Io(c.inputs[0], c.inputs[1], c.inputs[2], c.inputs[3]), c.metric, c.version);
        EXPECT_EQ(Describe(list), c.rows);
        EXPECT_EQ(list.listed, c.listed);
    }
}

TEST_F(UvCalibrationRows, AVoltageKindWithoutARowTakesNoListEntry)
{
    pluginkit::CConfigImage io = Io("UnusedRai", "UnusedRai", "UnusedVai", "SpaceCo2");
    // Set as a raw number because no key name stands for it. The row of voltage 2 then moves up to
    // index 1 and still reads AI4PPM.
    ASSERT_TRUE(io.SetBits(QStringLiteral("Voltage1"), 15)); // no kind of the catalogue
    const ventrix::SensorList list = ventrix::BuildSensorRows(io, false, ProgramVersion{1, 0, 10});
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[1].listText, "SpaceCo2");
    EXPECT_EQ(list.rows[1].readingField, "AI4PPM");
    EXPECT_EQ(list.listed, 2);
}

TEST_F(UvCalibrationRows, TheWorkedRawOffsets)
{
    // Both lists stay in named variables because the cases below hold references to their rows.
    const ventrix::SensorList british =
        ventrix::BuildSensorRows(Io("UnusedRai", "UnusedRai", "UnusedVai", "UnusedVai"), false, ProgramVersion{1, 0, 10});
    const ventrix::SensorList metric =
        ventrix::BuildSensorRows(Io("UnusedRai", "UnusedRai", "UnusedVai", "UnusedVai"), true, ProgramVersion{1, 0, 10});
    // The new offset is edit - reading + previous, in 1/128 F. British: 73 - 72 + 0.5 = 1.5, x 128
    // = 192. Metric: 22.5 - 22 + 0.28 = 0.78 C, x 1.8 = 1.404 F, x 128 = 179.7, cut to 179.
    const struct {
        const pluginkit::SensorRow& row;
        float reading, previous, edit;
        std::int64_t raw;
    } cases[] = {
        {british.rows[0], 72.00f, 0.50f, 73.00f, 192},
        {metric.rows[0], 22.00f, 0.28f, 22.50f, 179},
        {metric.rows[0], 22.00f, 0.00f, 21.22f, -179}, // -0.78 toward zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(pluginkit::Calibrate(c.row, c.edit, c.reading, c.previous, nullptr), c.raw);
    }
    // The metric space sensor reads 1/128 °F as °C.
    EXPECT_FLOAT_EQ(metric.rows[0].Reading(72 * 128), 22.23f);
}

} // namespace
