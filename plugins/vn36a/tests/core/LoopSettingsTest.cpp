// The loop dialogs' units without a window, the values they keep, and the control-loop section of the
// configuration report: loop 1 a slow PID loop on "Zone Temp" (analog input 1, degrees C) on schedule
// "OFFICE", loop 2 a heat pump, loop 3 unconfigured, loop 4 a non-linear loop on "Zone Humidity" (%).
#include "CHmrContext.h"
#include "CReportWriter.h"
#include "CommonConfiguration.h"
#include "HmrFixture.h"
#include "LoopReport.h"
#include "LoopSettings.h"
#include "NameTables.h"
#include "TestSupport.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using vn36a::LoopIOPoints;
using vn36a::LoopSensor;

class LoopSettingsTest : public HmrTest {
protected:
    // Ends the context and begins a new one, so that each case runs with its own unit system: 0
    // shows temperatures in degrees F, 1 in degrees C.
    void Units(int units)
    {
        m_context.End();
        Begin(units);
    }
    // A configured remote sensor is made by setting the remote flag, the name and the unit code. A
    // plain LoopIOPoints has none of these and serves as the loop without a sensor.
    static LoopIOPoints RemoteControlSensor(std::uint8_t unit)
    {
        LoopIOPoints io;
        io.editedRemote[vn36a::MainSensor] = 1;
        io.editedName[vn36a::MainSensor] = QStringLiteral("FCU_1:Space Temp");
        io.controlUnit = unit;
        return io;
    }
};

TEST_F(LoopSettingsTest, ASensorShowsItsValuesInTheProjectsUnits)
{
    // Temperatures are stored in degrees C. An absolute value is scaled and shifted, 21.5 x 1.8 +
    // 32 = 70.7, while a difference is only scaled, 2.0 x 1.8 = 3.6. The shown figure is also
    // rounded: 1.67 x 1.8 = 3.006 must appear as 3.0. Code 95 stands for no unit, and its values
    // pass through unchanged in both systems.
    const struct {
        int units;
        bool configured, thermostat;
        std::uint8_t stored;
        int display;
        const char* text;
        float absolute, shownAbsolute, difference, shownDifference;
        const char* delta;
    } cases[] = {
        {0, true, false, 62, 64, "Deg F", 21.5f, 70.7f, 2.0f, 3.6f, "DDF"},
        {1, true, false, 62, 62, "Deg C", 21.5f, 21.5f, 2.0f, 2.0f, "DDK"},
        {0, true, false, 95, 95, "", 21.5f, 21.5f, 2.0f, 2.0f, ""},
        {1, true, true, 95, 95, "", 21.5f, 21.5f, 2.0f, 2.0f, ""},
        // Not configured: a thermostat's degrees C in the project's temperature unit, else as stored.
        {0, false, true, 0, 64, "Deg F", 21.0f, 69.8f, 1.67f, 3.0f, "DDF"},
        {1, false, true, 0, 62, "Deg C", 21.0f, 21.0f, 1.67f, 1.67f, "DDK"},
        {0, false, false, 62, 95, "", 21.0f, 21.0f, 1.67f, 1.67f, ""},
    };
    for (const auto& c : cases) {
        Units(c.units);
        // The stored unit reaches the sensor only in the configured rows. In the last three rows
        // the default points are used and the column has no effect.
        const LoopIOPoints io = c.configured ? RemoteControlSensor(c.stored) : LoopIOPoints{};
        const LoopSensor sensor(context(), io, vn36a::MainSensor, c.thermostat);
        SCOPED_TRACE(testing::Message() << "units " << c.units << " stored " << int(c.stored) << " configured "
                                        << c.configured << " thermostat " << c.thermostat);
        EXPECT_EQ(sensor.DisplayUnit(), c.display);
        EXPECT_EQ(sensor.UnitText(), c.text);
        EXPECT_FLOAT_EQ(sensor.Shown(c.absolute, true), c.shownAbsolute);
        EXPECT_FLOAT_EQ(sensor.Shown(c.difference, false), c.shownDifference);
        EXPECT_EQ(vn36a::DifferenceText(sensor.DisplayUnit(), sensor.UnitText()), c.delta);
        // The way there and back is held to a tolerance and not to equality, because the shown
        // value is rounded. Returning an untouched value bit for bit is the work of KeptValues,
        // tested below.
        EXPECT_NEAR(sensor.Stored(sensor.Shown(c.absolute, true), true), c.absolute, 0.02);
        if (c.display == 95) {
            EXPECT_EQ(sensor.Decimals(), 4);
        }
    }
}

TEST_F(LoopSettingsTest, AValueShownAsOpenedGoesBackAsStored)
{
    vn36a::KeptValues kept;
    // Under key 1 the stored value is 2.0, and 3.6 is what was shown for it.
    kept.Keep(1, 2.0f, 3.6f, 1);
    // The shown 3.6 comes back untouched, so the kept 2.0 must win over the converted 1.9999999.
    // The bits are compared because EXPECT_FLOAT_EQ allows a few units in the last place and would
    // accept either value.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.Stored(1, 3.6f, 1.9999999f)), std::bit_cast<std::uint32_t>(2.0f));
    // 3.7 is not the 3.6 that was shown, so the converted value is returned, here 3.7 / 1.8.
    EXPECT_FLOAT_EQ(kept.Stored(1, 3.7f, 2.0555f), 2.0555f) << "typed over";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is unequal to itself, so comparing the two shown values with == would take an untouched
    // field for an edited one and return the 0 below.
    kept.Keep(2, nan, nan, 1);
    EXPECT_TRUE(std::isnan(kept.Stored(2, nan, 0.0f))) << "no number until one is typed";
    EXPECT_FLOAT_EQ(kept.Stored(2, 5.0f, 2.77f), 2.77f);
    // After Forget, the same 3.6 that gave back 2.0 above yields the converted figure.
    kept.Forget(1);
    EXPECT_FLOAT_EQ(kept.Stored(1, 3.6f, 1.9999f), 1.9999f) << "a preset goes back converted";
    EXPECT_FLOAT_EQ(kept.Stored(9, 1.0f, 0.5f), 0.5f) << "never kept";
}

class LoopReportTest : public LoopSettingsTest {
protected:
    void SetUp() override
    {
        LoopSettingsTest::SetUp();
        Edit("Analog_Input_Config", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBitsEnumName("Kind1", "20KNTC"));
            ASSERT_TRUE(i.SetBitsEnumName("Kind2", "Voltage"));
        });
        nametables::UserAttributeTable table(Db(), Hmr());
        ASSERT_TRUE(table.Loaded());
        ASSERT_TRUE(table.SetName(1, "Zone Temp"));
        ASSERT_TRUE(table.SetUnit(1, 62));
        ASSERT_TRUE(table.SetName(2, "Zone Humidity"));
        ASSERT_TRUE(table.SetUnit(2, 98));
        // The names and units are set in the table object and reach the project only with Store.
        ASSERT_TRUE(table.Store());
        Edit("Object_Name_Table", [](CConfigImage& i) {
            // The fields count from 0 and the names from 1. The later names are needed as well,
            // because the test cuts the report at these headings and loop 4's part ends at LOOP_5.
            for (int n = 0; n < 6; ++n)
                ASSERT_TRUE(i.SetText(QStringLiteral("FTLoopName_%1").arg(n), QStringLiteral("LOOP_%1").arg(n + 1)));
            ASSERT_TRUE(i.SetText("SchedName_0", "OFFICE"));
        });
        // The images number the loops differently: loop 1 is FTLoop_0 here and in
        // Load_Assignment_File, 1 in Flex_ThermSt_Config1 and the runtime fields, and 0 again in
        // nciFlexSetPt_0.
        Edit("Schedule_Assignment_Table", [](CConfigImage& i) { ASSERT_TRUE(i.SetWord("FTLoop_0", 15)); });
        Edit("Flex_ThermSt_Config1", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits("Type", 3));
            ASSERT_TRUE(i.SetBits("ZeroFifty", 1));
            // The high byte counts the analog inputs from 0, so 0x0001 is input 1 and loop 4's
            // 0x0101 is input 2.
            ASSERT_TRUE(i.SetWord("ControlSensor", 0x0001));
            ASSERT_TRUE(i.SetByte("EU_index_control_ai", 62));
        });
        Edit("Flex_ThermSt_Config2", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits("Type", 6));
            ASSERT_TRUE(i.SetBits("rValve", 1));
            ASSERT_TRUE(i.SetBits("CyclesHeat", 12));
        });
        Edit("Flex_ThermSt_Config4", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits("Type", 4));
            ASSERT_TRUE(i.SetBits("ModStage", 1));
            ASSERT_TRUE(i.SetWord("ControlSensor", 0x0101));
            // Code 98 is percent, so this loop's throttling range of 5.0 is expected in the report
            // as 5 %, without conversion.
            ASSERT_TRUE(i.SetByte("EU_index_control_ai", 98));
        });
        Edit("Flex_ThermSt_Runtime", [](CConfigImage& i) {
            // Differences are stored in degrees C and reported in degrees F without the offset of
            // 32: 2.0 becomes 3.6, and the 1.0 of the ramp and the bump becomes 1.8.
            ASSERT_TRUE(i.SetFloat("FlexThrng_1", 2.0f));
            ASSERT_TRUE(i.SetFloat("FlexRecMinRamp_1", 1.0f));
            ASSERT_TRUE(i.SetFloat("DlcBump_1", 1.0f));
            ASSERT_TRUE(i.SetWord("BypassTime_1", 90));
            ASSERT_TRUE(i.SetFloat("FlexThrng_4", 5.0f));
            ASSERT_TRUE(i.SetFloat("FlexIGain_4", 12.5f));
        });
        Edit("Load_Assignment_File", [](CConfigImage& i) { ASSERT_TRUE(i.SetByte("FTLoop_0", 7)); });
        // Loop 1's setpoint is a float in degrees C, while loop 2's is a whole number of
        // hundredths. 21.5 and 2150 are the same temperature and both print as 70.7 Deg F.
        Edit("nciFlexSetPt_0", [](CConfigImage& i) { ASSERT_TRUE(i.SetFloat("FlexSetPtOcc", 21.5f)); }, ImageKind::NV);
        Edit("nciTempSetPts_1", [](CConfigImage& i) { ASSERT_TRUE(i.SetSignedWord("OccHeatStPt", 2150)); },
             ImageKind::NV);
    }
    void Edit(const char* name, const std::function<void(CConfigImage&)>& edit, ImageKind kind = ImageKind::FV)
    {
        EditStored(Hmr(), kind, QLatin1String(name), edit);
    }
    QString Report()
    {
        vn36a::AlarmNameSnapshot snapshot;
        // The common configuration is read before printing, so that the context follows the
        // project as SetUp edited it. The snapshot is an argument this call needs and is not used
        // afterwards.
        vn36a::ReadCommonConfiguration(context(), snapshot);
        return QString::fromUtf8(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80);
            vn36a::PrintControlLoopSection(context(), writer);
        }));
    }
    // The text between two headings of the report.
    static QString Between(const QString& report, const QString& from, const QString& to)
    {
        // The search for the end starts one character past the start, so it cannot match at the
        // same place. A missing start gives an empty string; a missing end makes mid return the
        // whole rest of the report.
        const qsizetype start = report.indexOf(from);
        const qsizetype end = report.indexOf(to, start + 1);
        return start < 0 ? QString() : report.mid(start, end < 0 ? -1 : end - start);
    }
    static bool HasLine(const QString& text, const QString& label, const QString& value)
    {
        // Label and value must share a line, and the value must close it. The colon in the
        // expected values matters: ": 7" does not match a line that ends in ": 17".
        for (const QString& line : text.split('\n'))
            if (line.contains(label) && line.trimmed().endsWith(value))
                return true;
        return false;
    }
};

TEST_F(LoopReportTest, EachLoopsBlocksInTheProjectsUnits)
{
    const QString report = Report();
    ASSERT_TRUE(report.contains("VN36A Controller - Control Loops")) << report.toStdString();
    EXPECT_TRUE(report.contains("End of VN36A Controller - Control Loops"));
    const QString loop1 = Between(report, "LOOP_1", "LOOP_2");
    // Values that SetUp leaves alone, such as the reset amount and the integral time, must still
    // have their lines, printed as 0 with a unit.
    const struct {
        const char* label;
        const char* value;
    } lines[] = {{"Algorithm", ": Flex PID"},
                 {"Schedule", ": OFFICE"},
                 {"Speed", ": Slow"},
                 {"Occupied", ": 70.7 Deg F"},
                 {"Max. Reset Amount", ": 0 DDF"},
                 {"Bypass Time", ": 90 Min"},
                 {"Min. Recovery Ramp Rate", ": 1.8 Deg F/Hr"},
                 {"Setpoint Bump Value", ": 1.8 DDF"},
                 {"Shed Priority", ": 7"},
                 {"Throttling Range", ": 3.6 Deg F"},
                 {"Integral Time", ": 0 Sec"},
                 {"Bias", ": 50 %"},
                 {"Loop Disable Input", ": UNCONFIGURED"}};
    for (const auto& l : lines)
        EXPECT_TRUE(HasLine(loop1, QLatin1String(l.label), QLatin1String(l.value))) << l.label << "\n"
                                                                                   << loop1.toStdString();
    EXPECT_TRUE(HasLine(loop1, "Zone Temp", "Local")) << loop1.toStdString();
    EXPECT_TRUE(loop1.contains("Mod Out 1"));
    EXPECT_FALSE(loop1.contains("Stage2")) << "a modulating loop has no stages";

    // SetUp assigns a schedule to loop 1 only, so here the schedule line is expected to say
    // Unconfigured, not to be left out as it is for loop 3.
    const QString loop2 = Between(report, "LOOP_2", "LOOP_3");
    EXPECT_TRUE(HasLine(loop2, "Schedule", ": Unconfigured"));
    EXPECT_TRUE(HasLine(loop2, "Output", ": Heat Pump"));
    EXPECT_TRUE(loop2.contains("Rev Valve"));
    EXPECT_TRUE(HasLine(loop2, "Reversing Valve Energized with", ": Cooling"));
    EXPECT_TRUE(HasLine(loop2, "Heat. Cy./Hour", ": 12 CYCLES PER HOUR"));
    EXPECT_TRUE(loop2.contains("70.7 Deg F")) << loop2.toStdString();

    const QString loop3 = Between(report, "LOOP_3", "LOOP_4");
    EXPECT_TRUE(HasLine(loop3, "Algorithm", ": Unconfigured"));
    EXPECT_FALSE(loop3.contains("Schedule")) << "an unconfigured loop has its algorithm line alone";

    const QString loop4 = Between(report, "LOOP_4", "LOOP_5");
    EXPECT_TRUE(HasLine(loop4, "Throttling Range", ": 5 %")) << loop4.toStdString();
    // The 12.5 set in FlexIGain_4 is printed as the controller cycle for this algorithm.
    EXPECT_TRUE(HasLine(loop4, "Controller Cycle", ": 12.5 %"));
    EXPECT_TRUE(loop4.contains("Max Motor Travel Time Per"));
    EXPECT_TRUE(loop4.contains("Stage4"));
    EXPECT_FALSE(report.contains("%%")) << "a percent sign written once";
}

} // namespace
