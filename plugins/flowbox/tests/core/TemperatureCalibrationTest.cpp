// The temperature calibration without its page: the sensors the device's input selection lists, the
// reading and offset in both unit systems, the range questions, and the new offset into the project's
// field and the device's own image against the simulated box.
#include "EnumLists.h"
#include "FlowboxDevice.h"
#include "TemperatureCalibration.h"
#include "VavFVs.h"

namespace {

using namespace flowbox;

class TemperatureCalibration : public FlowboxDeviceTest {
protected:
    void SetUp() override
    {
        FlowboxDeviceTest::SetUp();
        InitCalibrationEnumLists(context().EnumTable);
    }
    // nciIoSelect with the space input and the two resistive inputs' codes.
    pluginkit::CConfigImage IoSelect(int space, int resistive1, int resistive2)
    {
        pluginkit::CConfigImage io = Project(fv::IoSelect);
        io.SetBits("SpaceInSelect", short(space));
        io.SetBits("ResistiveIn1Select", short(resistive1));
        io.SetBits("ResistiveIn2Select", short(resistive2));
        return io;
    }
    bool Asks(const pluginkit::SensorRow& row, float reference, float reading)
    {
        bool asked = false;
        pluginkit::Calibrate(row, reference, reading, 0, [&](const QString&) { return asked = true; });
        return asked;
    }
};

TEST_F(TemperatureCalibration, TheSensorsTheInputSelectionConfigures)
{
    // Space: 15 unused, 0 wall module, 2 LCD; resistive: 15 unused, 0 absolute, 1 relative, 2 discharge,
    // 3 supply.
    const struct {
        int space, r1, r2;
        QStringList texts, readings, offsets;
    } cases[] = {
        {0, 1, 3, {"Wall Module", "Supply Temp NTC"}, {"SpaceTemp", "SupplyTemp"},
         {"SpaceTempZeroCal", "TempOffset2Cal"}},
        {2, 2, 0, {"LCD Wall Module", "Discharge Temp NTC"}, {"SpaceTemp", "DischargeTemp"},
         {"SpaceTempZeroCal", "TempOffset1Cal"}},
        {15, 15, 15, {}, {}, {}},
        {15, 3, 2, {"Supply Temp NTC", "Discharge Temp NTC"}, {"SupplyTemp", "DischargeTemp"},
         {"TempOffset1Cal", "TempOffset2Cal"}},
    };
    for (const auto& c : cases) {
        const auto rows = TemperatureSensorRows(IoSelect(c.space, c.r1, c.r2), context().EnumTable, false);
        QStringList texts, readings, offsets;
        for (const auto& row : rows) {
            texts << row.listText;
            readings << row.readingField;
            offsets << row.offsetField;
        }
        EXPECT_EQ(texts, c.texts) << c.space << c.r1 << c.r2;
        EXPECT_EQ(readings, c.readings);
        EXPECT_EQ(offsets, c.offsets);
    }
}

TEST_F(TemperatureCalibration, ReadingOffsetAndRangesInBothUnitSystems)
{
    const auto metric = TemperatureSensorRows(IoSelect(0, 2, 15), context().EnumTable, true);
    const auto english = TemperatureSensorRows(IoSelect(0, 2, 15), context().EnumTable, false);
    ASSERT_EQ(metric.size(), 2u);
    ASSERT_EQ(english.size(), 2u);
    // 70 degrees F is 21.11 degrees C; 22.00 against it with no offset is 0.89 DDC, raw 0.89 x 128 x 1.8.
    EXPECT_FLOAT_EQ(metric[0].Reading(8960), 21.11f);
    EXPECT_EQ(metric[0].unitText, "Deg C");
    const float offset = pluginkit::NewOffset(22.0f, metric[0].Reading(8960), 0);
    EXPECT_FLOAT_EQ(offset, 0.89f);
    EXPECT_EQ(metric[0].RawOffset(offset), 205);
    EXPECT_FLOAT_EQ(metric[0].Offset(205), 0.89f);
    EXPECT_FLOAT_EQ(english[0].Reading(8960), 70.0f);
    EXPECT_EQ(english[0].RawOffset(1.5f), 192);
    // The reference ranges: space 40 to 100 F, 4.444 to 37.78 C; discharge 30 to 122 F, -1.111 to 50 C.
    EXPECT_TRUE(english[0].InRange(40) && english[0].InRange(100) && !english[0].InRange(100.01f));
    EXPECT_TRUE(metric[1].InRange(-1.11f) && !metric[1].InRange(50.01f));
    // Offsets up to 15 DDF (8.33 DDC) go without a question.
    EXPECT_FALSE(Asks(english[0], 85.0f, 70.0f));
    EXPECT_TRUE(Asks(english[0], 85.01f, 70.0f));
    EXPECT_FALSE(Asks(metric[0], 29.44f, 21.11f));
    EXPECT_TRUE(Asks(metric[0], 29.45f, 21.11f));
}

TEST_F(TemperatureCalibration, TheNewOffsetGoesIntoTheProjectsFieldAndTheDevicesImage)
{
    // The device's configuration differs from the project's: only the offset is the project's.
    SetDeviceWord("nciConfig", "uiDamperMtrTimeS0", 150);
    SetDeviceWord("nciConfig", "SpaceTempZeroCal", 64);
    Box().setWord("nvoData", "SpaceTemp", 8960);
    pluginkit::CDeviceAccess device(Vav());
    EXPECT_EQ(ReadSensorValue(device, "SpaceTemp"), 8960);
    EXPECT_EQ(ReadConfigOffset(device, "SpaceTempZeroCal"), 64);

    ASSERT_TRUE(WriteConfigOffset(Vav(), device, "SpaceTempZeroCal", 205));
    EXPECT_EQ(DeviceWord("nciConfig", "SpaceTempZeroCal"), 205);
    EXPECT_EQ(DeviceWord("nciConfig", "uiDamperMtrTimeS0"), 150) << "the device keeps its own fields";
    const pluginkit::CConfigImage project = Project(fv::Config);
    EXPECT_EQ(project.SignedWord("SpaceTempZeroCal"), 205);
    EXPECT_EQ(project.Word("uiDamperMtrTimeS0"), 90) << "the project keeps its own";
    EXPECT_EQ(messages().count(), 0);

    // A silent device: the reading and the write say so; the project keeps the new offset, held to 16 bits.
    Box().faults.noAnswer = true;
    EXPECT_EQ(ReadSensorValue(device, "SpaceTemp"), std::nullopt);
    EXPECT_EQ(ReadConfigOffset(device, "SpaceTempZeroCal"), std::nullopt);
    EXPECT_FALSE(WriteConfigOffset(Vav(), device, "SpaceTempZeroCal", 40000));
    EXPECT_EQ(messages().texts(), QStringList({"Failed in Fetch NV", "Failed in Fetch NV"}));
    EXPECT_EQ(Project(fv::Config).SignedWord("SpaceTempZeroCal"), 32767);
    EXPECT_EQ(DeviceWord("nciConfig", "SpaceTempZeroCal"), 205);
}

} // namespace
