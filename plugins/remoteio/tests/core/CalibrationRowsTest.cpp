// The calibration rows of the six analog inputs by sensor type and unit system: the NV and field
// read, the shown reading and offset of raw values, the raw offset stored, the units and limits.
#include "RioCalibration.h"
#include "RioFixture.h"

namespace {

using remoteio::CalibrationRow;

TEST(CalibrationRows, EachSensorTypeInBothUnitSystems)
{
    const struct {
        int input;
        const char* type;
        int units;
        // The NV and field depend on the input as well as the type: FIL_ST_PRESS_DIFF_AI reads
        // nvoRemotePres[0] on input 5 and nvoRemotePres[1] on input 6.
        const char* nv;
        const char* field;
        const char* offsetField;
        // Compared as exact text, spacing included: the Celsius text has two spaces where the
        // Fahrenheit one has a single space.
        const char* unit;
        int raw;             // a reading
        float reading;       // shown
        int rawOffset;
        float offset;        // shown
        float newOffset;     // to store
        // Fractions are cut off, not rounded: 1.5 C is 2.7 F, times 128 is 345.6, stored as 345.
        std::int64_t stored;
        // The offset limit follows the shown unit: 15 F becomes 8.3 C, and 1 in. wc becomes 0.2491
        // kPa.
        float limit, low, high;
    } cases[] = {
        {1, "SPACE_TEMP_K2450", 0, "nvoRemoteTemp[0]", "AI1Input", "OffsetCal1AI1", "Deg F", 2111, 70.0f, 64, 0.5f,
         2.5f, 320, 15, -459.4f, 620.6f},
        {2, "RETURN_TEMP_PT3000", 0, "nvoRemoteTemp[1]", "AI2Input", "OffsetCal2AI2", "Deg F", -500, 23.0f, -128, -1.0f,
         -2.5f, -320, 15, -427, 620.6f},
        {2, "RETURN_TEMP_PT3000", 1, "nvoRemoteTemp[1]", "AI2Input", "OffsetCal2AI2", "Deg  C", -500, -5.0f, 1152,
         5.0f, 1.5f, 345, 8.3f, -255, 327},
        {5, "RTN_HUM_S4420B_AI", 0, "nvoRemoteHum[0]", "AI5HInput", "VoltageOffsetCal1AI5", "%", 9000, 45.0f, 100,
         0.5f, 3.2f, 640, 20, -163.84f, 163.83f},
        {6, "OD_HUM_S4420C_AI", 1, "nvoRemoteHum[1]", "AI6HInput", "VoltageOffsetCal2AI6", "%", 9000, 45.0f, 100, 0.5f,
         -3.2f, -640, 20, -163.84f, 163.83f},
        {6, "SPACE_CO2_AI", 0, "nvoRemoteCO2", "CO2In", "VoltageOffsetCal2AI6", "PPM", 800, 800.0f, -20, -20.0f, 75.0f,
         75, 500, 0, 65535},
        {5, "RETURN_ENTHALPY_AI", 0, "nvoRemoteCurrent", "CurrentInSens", "VoltageOffsetCal1AI5", "mA", 120, 12.0f, 64,
         0.5f, 1.25f, 160, 4, -20, 200},
        {5, "MONITOR_SENSOR1_AI", 1, "nvoRemoteVolt", "VoltageInSens", "VoltageOffsetCal1AI5", "volts", 55, 5.5f, 512,
         0.5f, 0.25f, 256, 2, -20, 200},
        {6, "FIL_ST_PRESS_DIFF_AI", 0, "nvoRemotePres[1]", "AI6PInput", "VoltageOffsetCal2AI6", "in. wc", 500, 2.01f,
         512, 0.5f, 0.5f, 512, 1, -131.53f, 131.5227f},
        {5, "FIL_ST_PRESS_DIFF_AI", 1, "nvoRemotePres[0]", "AI5PInput", "VoltageOffsetCal1AI5", "kPa", 500, 0.5f, 1024,
         0.25f, 0.1f, 411, 0.2491f, -32.76f, 32.76f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " units " << c.units);
        const pluginkit::SensorRow row = CalibrationRow(c.input, QLatin1String(c.type), c.units);
        // A row that cannot be calibrated ends the whole test here, so later cases are not run.
        ASSERT_TRUE(row.calibratable);
        EXPECT_EQ(row.listText, c.type);
        EXPECT_EQ(row.inputLabel, QStringLiteral("Analog Input %1").arg(c.input));
        EXPECT_EQ(row.readingNv, c.nv);
        EXPECT_EQ(row.readingField, c.field);
        EXPECT_EQ(row.offsetField, c.offsetField);
        EXPECT_EQ(row.unitText, c.unit);
        // The comparison allows only a few float steps, so the shown value must already be
        // rounded: raw 2111 is 21.11 C, or 69.998 F, and has to come out as 70.0.
        EXPECT_FLOAT_EQ(row.Reading(c.raw), c.reading);
        EXPECT_FLOAT_EQ(row.Offset(c.rawOffset), c.offset);
        EXPECT_EQ(row.RawOffset(c.newOffset), c.stored);
        EXPECT_FLOAT_EQ(row.offsetHigh, c.limit);
        // The allowed offset is symmetric around zero, so one limit in the table covers both ends.
        EXPECT_FLOAT_EQ(row.offsetLow, -c.limit);
        EXPECT_FLOAT_EQ(row.minimum, c.low);
        EXPECT_FLOAT_EQ(row.maximum, c.high);
    }
}

// Inputs from both groups are tried, 1 and 4 as resistive and 5 and 6 as voltage. The row still
// carries the type text it was given, so the list can show the input.
TEST(CalibrationRows, UnusedInputsCannotBeCalibrated)
{
    for (const auto& [input, type] : {std::pair{1, "UNUSED_RAI"}, std::pair{4, "UNUSED_RAI"},
                                      std::pair{5, "UNUSED_VAI"}, std::pair{6, ""}}) {
        const pluginkit::SensorRow row = CalibrationRow(input, QLatin1String(type), 0);
        EXPECT_FALSE(row.calibratable) << input;
        EXPECT_EQ(row.listText, type);
    }
}

class CalibrationList : public RioTest {};

TEST_F(CalibrationList, TheSixInputsInOrderFromTheProject)
{
    // Only inputs 3 and 6 are set. The other four keep the selection the new module came with,
    // which the list must show as unused, in input order.
    pluginkit::CConfigImage select = NV("nciIoSelect");
    ASSERT_TRUE(select.SetEnumName("Ai3ResistiveInput", "OUTDOOR_TEMP_PT3000"));
    ASSERT_TRUE(select.SetEnumName("Ai6VoltageInput", "SPACE_CO2_AI"));
    // The rows are built from the controller's record, not from this image, so the selection has
    // to be stored first.
    ASSERT_TRUE(select.Store());
    QStringList texts;
    for (const pluginkit::SensorRow& row : remoteio::CalibrationRows(Record(kModule), 0))
        texts << row.listText;
    EXPECT_EQ(texts, QStringList({"UNUSED_RAI", "UNUSED_RAI", "OUTDOOR_TEMP_PT3000", "UNUSED_RAI", "UNUSED_VAI",
                                  "SPACE_CO2_AI"}));
}

} // namespace
