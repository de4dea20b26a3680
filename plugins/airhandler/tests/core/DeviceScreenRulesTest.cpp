// The rules of the calibration and test screens without their windows: the sensor rows a wiring
// gives (slots, fields, units and ranges by units and firmware) and their arithmetic, and which manual
// controls a wiring and a mode enable.
#include "AhCalibration.h"
#include "AhTest.h"
#include "AirhandlerFixture.h"

namespace {

using airhandler::BuildSensorRows;

class SensorRows : public AirhandlerTest {
protected:
    // nciIoSelect with the four analog inputs (R_INPUT_SEL, V_INPUT_SEL values; ff unused) and the
    // space-sensor bits.
    pluginkit::CConfigImage Io(const char* inputs, const char* bits = "00")
    {
        return pluginkit::CConfigImage::FromHex(ctype::DEZAD, pluginkit::ImageKind::NV, "nciIoSelect",
                                                QStringLiteral("190a02010605ffffffffffff%1%2%3")
                                                    .arg(QLatin1String(inputs), QStringLiteral("01"), QLatin1String(bits)));
    }
    static QString Describe(const pluginkit::SensorRow& r)
    {
        return QString::asprintf("%s %s %s %s %g..%g %g..%g", qPrintable(r.listText), qPrintable(r.readingField),
                                 qPrintable(r.offsetField), qPrintable(r.unitText), double(r.minimum),
                                 double(r.maximum), double(r.offsetLow), double(r.offsetHigh));
    }
    QStringList Rows(const char* inputs, bool metric, bool extended, const char* bits = "00")
    {
        QStringList rows;
        for (const pluginkit::SensorRow& r : BuildSensorRows(context(), Io(inputs, bits), metric, extended))
            rows << Describe(r);
        return rows;
    }
};

TEST_F(SensorRows, EachInputInUseTakesTheNextSlotWithItsFieldsUnitsAndRanges)
{
    const struct {
        const char* inputs;
        bool metric, extended;
        QStringList rows;
    } cases[] = {
        {"ff04ffff", false, false,
         {"Wall Module SpaceTempSensor SpaceTempZeroCal Deg F 40..100 -5..5",
          "RtnTemp20KNTC RtnTempSensor TempOffsetCal2 Deg F 30..122 -15..15"}},
        {"0305ff09", false, false,
         {"Wall Module SpaceTempSensor SpaceTempZeroCal Deg F 40..100 -5..5",
          "DschgTemp20KNTC DischTempSensor TempOffsetCal1 Deg F 30..122 -15..15",
          "OutdoorTemp20KNTC OdTempSensor TempOffsetCal2 Deg F -40..122 -15..15",
          "RtnHumidityS4431/32 RtnHumSensor VoltageOffsetCal4 % 10..90 -20..200"}},
        {"03ff0405", true, true,
         {"Wall Module SpaceTempSensor SpaceTempZeroCal Deg C 4.444..37.778 -2.778..2.778",
          "DschgTemp20KNTC DischTempSensor TempOffsetCal1 Deg C -1.111..82.2 -8.333..8.333",
          "FilterPress FilterPressSensor VoltageOffsetCal3 kPa 0..1.2455 -0.2491..0.2491",
          "SpaceCo2 SpaceCO2Sensor VoltageOffsetCal4 ppm 150..2000 -500..500"}},
        {"ffff0106", false, true,
         {"Wall Module SpaceTempSensor SpaceTempZeroCal Deg F 40..100 -5..5",
          "RtnEnthalpyS4410 RtnEnthalpySensor VoltageOffsetCal3 mA 4..20 -4..4",
          "MonitorSensor MonitorSensor VoltageOffsetCal4 V 1..10 -2..2"}},
        {"0000ff04", false, true,
         {"Wall Module SpaceTempSensor SpaceTempZeroCal Deg F 40..100 -5..5",
          "DschgTempPT3000 DischTempSensor TempOffsetCal1 Deg F 30..180 -15..15",
          "DschgTempPT3000 DischTempSensor TempOffsetCal2 Deg F 30..180 -15..15",
          "FilterPress FilterPressSensor VoltageOffsetCal4 in H2O 0..5 -1..1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs);
        EXPECT_EQ(Rows(c.inputs, c.metric, c.extended), c.rows);
    }
    EXPECT_EQ(Rows("ffffffff", false, false, "08").first().section(' ', 0, 3), "LCD Wall Module SpaceTempSensor")
        << "the space sensor's name is its kind";
}

TEST_F(SensorRows, TheArithmeticOfTheRows)
{
    const auto rows = BuildSensorRows(context(), Io("03ff07ff"), false, false);
    const auto metricRows = BuildSensorRows(context(), Io("03ff07ff"), true, false);
    EXPECT_FLOAT_EQ(metricRows[0].Reading(9600), 23.89f) << "75 degrees F";
    const auto never = [](const QString&) -> bool {
        ADD_FAILURE() << "nothing to ask";
        return false;
    };
    // Two degrees above the reading with no offset stored.
    EXPECT_EQ(pluginkit::Calibrate(rows[0], 77.0f, rows[0].Reading(75 * 128), rows[0].Offset(0), never), 256);
    // A discharge reading of 150 degrees F lies beyond the range without the wide firmware only.
    EXPECT_FALSE(rows[1].InRange(rows[1].Reading(150 * 128)));
    EXPECT_TRUE(BuildSensorRows(context(), Io("03ff07ff"), false, true)[1].InRange(150));
    // A humidity offset of 50 % passes; -25 % asks.
    const pluginkit::SensorRow& humidity = rows[2];
    EXPECT_EQ(pluginkit::Calibrate(humidity, 90.0f, 40.0f, 0.0f, never), 50 * 200);
    QStringList asked;
    EXPECT_FALSE(pluginkit::Calibrate(humidity, 15.0f, 40.0f, 0.0f, [&](const QString& q) {
        asked << q;
        return false;
    }));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("OffSet Value(-25.00) should be within -20.00 and 200.00")) << asked[0].toStdString();
    // Toward zero, a hair below a whole step giving the step.
    EXPECT_EQ(humidity.RawOffset(-0.01f), -2);
}

TEST(ExtendedFirmware, ByModelAndVersion)
{
    const struct {
        int model;
        airhandler::FirmwareVersion version;
        bool extended;
    } cases[] = {
        {0, {2, 1, 12}, false}, {0, {2, 1, 13}, true},   {1, {9, 9, 9}, false},  {2, {2, 1, 102}, false},
        {2, {2, 1, 103}, true}, {3, {2, 1, 102}, false}, {3, {2, 2, 0}, true},   {4, {9, 9, 9}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(airhandler::HasExtendedFirmware(c.model, c.version), c.extended)
            << c.model << " " << c.version.major << "." << c.version.minor << "." << c.version.revision;
}

airhandler::Terminals Wiring(std::initializer_list<const char*> names)
{
    airhandler::Terminals t;
    t.fill(QStringLiteral("Unused Out"));
    std::size_t i = 0;
    for (const char* n : names)
        t[i++] = QLatin1String(n);
    return t;
}

TEST(TestControls, TheWiringGivesTheModesAndOutputs)
{
    const struct {
        airhandler::Terminals wiring;
        QStringList modes;
        bool econ, auxEcon, occupancy, free1, free2;
    } cases[] = {
        {Wiring({"Heat1", "Fan", "Free1Dehumidify"}), {"Heat"}, false, false, false, true, false},
        {Wiring({"Cool1", "EconAORev", "OccStatus", "Free2Rev"}), {"Cool"}, true, false, true, false, true},
        {Wiring({"EconPackaged", "HeatPwm", "AuxEcon"}), {"Heat", "Cool"}, false, true, false, false, false},
        {Wiring({"HeatCool1"}), {"Heat", "Cool"}, false, false, false, false, false},
        {Wiring({"Fan", "Free1"}), {}, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wiring[0].toStdString());
        const airhandler::TestOutputEnables e = airhandler::OutputEnablesOf(c.wiring);
        EXPECT_EQ(e.modes, c.modes);
        EXPECT_EQ(std::vector<bool>({e.econPosition, e.auxEcon, e.occupancy, e.free1, e.free2}),
                  std::vector<bool>({c.econ, c.auxEcon, c.occupancy, c.free1, c.free2}));
    }
}

TEST(TestControls, TheModeEnablesStagesAuxiliaryHeatAndPosition)
{
    using Flags = std::array<bool, 4>;
    const struct {
        airhandler::Terminals wiring;
        bool heatPump;
        const char* mode;
        Flags stages, auxHeat;
        bool position;
    } cases[] = {
        {Wiring({"HeatCool1", "HeatCool2", "Heat1"}), true, "Heat", {1, 1, 0, 0}, {1, 0, 0, 0}, false},
        {Wiring({"HeatCool1", "Heat2", "HeatAORev"}), false, "Heat", {1, 1, 0, 0}, {0, 0, 0, 0}, true},
        {Wiring({"HeatCool1", "Cool3", "HeatPwm"}), false, "Cool", {1, 0, 1, 0}, {0, 0, 0, 0}, false},
        {Wiring({"Cool4", "CoolOpen"}), true, "Cool", {0, 0, 0, 1}, {0, 0, 0, 0}, true},
        {Wiring({"Heat1", "Cool1", "HeatPwm"}), false, "", {0, 0, 0, 0}, {0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.wiring[0].toStdString());
        const airhandler::TestStageEnables e = airhandler::StageEnablesOf(c.wiring, c.heatPump, QLatin1String(c.mode));
        EXPECT_EQ(e.stage, c.stages);
        EXPECT_EQ(e.auxHeat, c.auxHeat);
        EXPECT_EQ(e.position, c.position);
    }
}

} // namespace
