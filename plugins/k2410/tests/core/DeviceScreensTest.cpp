// What the calibration and diagnostic screens work out without their windows: the offset codes and
// the calibration's limits and messages, the typed reference, the terminal labels, the manual values
// and readings; and, against the simulated thermostat in process, the configuration file read and
// written by file transfer and the logon held in "nviInUse".
#include "Calibration.h"
#include "Diagnostics.h"
#include "EnumLists.h"
#include "K2410Device.h"
#include "K2410Fixture.h"
#include "WireLog.h"

namespace {

using k2410::SpaceSensorCalibration;

// Codes 0 to 3 stand for offsets of 0 to +3 and codes 4 to 7 for -4 to -1, a three-bit two's
// complement number counted in Fahrenheit steps. An expected 71 against a measured 72 gives -1,
// hence code 7.
TEST(SensorCalibration, OffsetsLimitsAndRounding)
{
    // The metric rows turn on rounding after conversion: 0.3 degrees C is 0.54 degrees F and
    // becomes step 1, while 0.2 is 0.36 and becomes step 0, the offset already in place, so no
    // code comes back. The row with current 3 shows that the present offset counts too: the bare
    // difference of 3 would be within the maximum, yet the limit message appears.
    const struct {
        bool metric;
        double expected, measured, current;
        // Empty when the screen has no new code to send, be it for an entry out of range or for
        // one that ends at the offset already set.
        std::optional<int> code;
        const char* message; // the last one shown, or empty
    } cases[] = {
        {false, 74.0, 72.0, 0, 2, ""},
        {false, 80.0, 72.0, 0, 3,
         "Space Temp. sensor can be calibrated to a maximum of 3.0. Offset value will be set to 3.0"},
        {false, 60.0, 72.0, 1, 4,
         "Space Temp. sensor can be calibrated to a minimum of -4.0. Offset value will be set to -4.0"},
        {false, 71.0, 72.0, 0, 7, ""},
        {false, 75.0, 72.0, 3, std::nullopt, "Space Temp. sensor can be calibrated to a maximum of 3.0. Offset value "
                                             "will be set to 3.0"},
        {true, 22.3, 22.0, 0, 1, ""},
        {true, 22.2, 22.0, 0, std::nullopt,
         "Offset between the measured value and expected value should be a multiple of 1 degF/0.6 degC only. If not, "
         "it shall be rounded off to the nearest multiple of 1 degF/0.6 degC. Current offset value is not accepted as "
         "it is rounded off to the previous value."},
        {true, 18.0, 22.0, 0, 4,
         "Space Temp. sensor can be calibrated to a minimum of -2.2. Offset value will be set to -2.2"},
        {false, 400.0, 72.0, 0, std::nullopt, "Expected Value(400.0) should be within -273.2 and 327.7 range."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const SpaceSensorCalibration::Outcome out =
            SpaceSensorCalibration::For(c.metric).Calibrate(c.expected, c.measured, c.current);
        EXPECT_EQ(out.code, c.code);
        EXPECT_EQ(out.messages.isEmpty() ? QString() : out.messages.last(), QString(c.message));
    }
    // Halves round away from zero: 0.5 becomes +1 and -0.5 becomes -1, which is code 7.
    EXPECT_EQ(SpaceSensorCalibration::CodeOfOffset(0.49), 0);
    EXPECT_EQ(SpaceSensorCalibration::CodeOfOffset(0.5), 1);
    EXPECT_EQ(SpaceSensorCalibration::CodeOfOffset(-0.5), 7);
    // Code 5 is -3 degrees F, or -1.67 degrees C, given to one decimal.
    EXPECT_DOUBLE_EQ(SpaceSensorCalibration::For(true).OffsetOfCode(5), -1.7);
    // The raw reading is in hundredths of a degree C: 22.22 * 1.8 + 32 = 71.996, left unrounded.
    EXPECT_DOUBLE_EQ(SpaceSensorCalibration::For(false).Measured(2222), 71.996);
}

// A leading space is refused with its own message instead of being trimmed, and letters set the
// stop flag as well. An empty message is what marks the value as usable.
TEST(SensorCalibration, TheTypedReference)
{
    EXPECT_EQ(k2410::CheckExpectedText(" 72").message, "Spaces are invalid characters.Please enter valid number");
    const k2410::ExpectedEntry letters = k2410::CheckExpectedText("7a");
    EXPECT_EQ(letters.message, "Only Positive/negative decimal/integer values are allowed");
    EXPECT_TRUE(letters.stop);
    const k2410::ExpectedEntry value = k2410::CheckExpectedText("-3.5");
    EXPECT_TRUE(value.message.isEmpty());
    EXPECT_DOUBLE_EQ(value.value, -3.5);
}

class DiagnosticsTest : public K2410Test {
protected:
    void SetUp() override
    {
        K2410Test::SetUp();
        k2410::BuildTestScreenLists(context().EnumTable());
        k2410::BuildEnumLists(context().EnumTable());
    }
};

// Each row pins one way the terminals are shared out. A heat pump gives W1 to the valve and moves
// auxiliary heat to W2 and W3; a fourth cooling stage takes W3, even with three heat stages
// configured; on the H1017 the Aux terminal repeats the second heat or cool stage. A terminal
// without a job keeps its bare name.
TEST_F(DiagnosticsTest, TerminalLabelsAfterTheDevicesConfiguration)
{
    const struct {
        const char* what;
        bool h1009, heatPump;
        int heat, cool, auxHeat, auxMode;
        QStringList labels; // W1 W2 W3 Y1 Y2 Y3 Aux
        bool positions, singleRows;
    } cases[] = {
        {"H1009 heat pump, 2 aux heat, 2 compressor", true, true, 0, 2, 2, 0,
         {"W1 - O/B Valve", "W2-Aux Heat Stg1", "W3-Aux Heat Stg2", "Y1-Compressor Stage1", "Y2-Compressor Stage2",
          "Y3", "Aux-Time of Day"},
         false, false},
        {"H1009 standard, 3 heat, 4 cool, economizer", true, false, 3, 4, 0, 1,
         {"W1-Heat Stage1", "W2-Heat Stage2", "W3/Y4-Cool Stage4", "Y1-Cool Stage1", "Y2-Cool Stage2",
          "Y3-Cool Stage3", "Aux-Econ"},
         false, false},
        {"H1017, 2 heat, 1 cool", false, false, 2, 1, 0, 3,
         {"W1-Heat Stage1", "W2-Heat Stage2", "W3", "Y1-Cool Stage1", "Y2", "Y3", "Aux/W2-Heat Stage2"}, true, true},
        {"H1017, 2 heat, 2 cool", false, false, 2, 2, 0, 2,
         {"W1-Heat Stage1", "W2-Heat Stage2", "W3", "Y1-Cool Stage1", "Y2-Cool Stage2", "Y3", "Aux/Y2-Cool Stage2"},
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh image for each row keeps the bits set for one case from leaking into the next.
        pluginkit::CConfigImage config = pluginkit::CConfigImage::FromHex(ctype::K2410, pluginkit::ImageKind::FV,
                                                                          "nciConfig", QString());
        config.SetBits("heatPump", c.heatPump);
        config.SetBits("maxHeatStgs", short(c.heat));
        config.SetBits("maxCoolStgs", short(c.cool));
        config.SetBits("auxHeatStgs", short(c.auxHeat));
        config.SetBits("auxOpMode", short(c.auxMode));
        const k2410::TerminalLabels l = k2410::LabelsFor(config, c.h1009, context().EnumTable());
        // Joined in the order W1 W2 W3 Y1 Y2 Y3 Aux, so that one comparison covers the row and a
        // failure prints all seven labels together.
        EXPECT_EQ((QStringList{l.w1, l.w2, l.w3, l.y1, l.y2, l.y3, l.aux}), c.labels);
        EXPECT_EQ(l.positionsEnabled, c.positions);
        EXPECT_EQ(l.singleStageRows, c.singleRows);
    }
}

TEST_F(DiagnosticsTest, ManualValuesAndReadings)
{
    const pluginkit::CEnumStringTable& table = context().EnumTable();
    k2410::ManualValues values;
    values.cooling = 40;
    values.heating = 100;
    values.outputs.fill("OFF");
    values.outputs[k2410::ManFan] = values.outputs[k2410::ManHeat2] = "ON";
    const QByteArray bytes = k2410::ManualValueBytes(values, table);
    // Percentages travel in half-percent steps: 40 becomes 80 (0x50) and 100 becomes 200 (0xc8),
    // which still fits a byte. The last byte, 0x21, has two bits set, matching the two outputs
    // that are ON.
    EXPECT_EQ(bytes.toHex(), "50c821");
    const k2410::ManualValues back = k2410::ManualValuesOf(
        pluginkit::CConfigImage::FromBytes(ctype::K2410, pluginkit::ImageKind::NV, "nviManValue", bytes), table);
    EXPECT_EQ(back.cooling, 40);
    EXPECT_EQ(back.outputs, values.outputs);
    // The two requests differ in the last byte alone; the first two stay zero whether manual mode
    // is asked for or given up.
    EXPECT_EQ(k2410::ManualRequestBytes(true).toHex(), "00000d");
    EXPECT_EQ(k2410::ManualRequestBytes(false).toHex(), "000000");

    const auto reading = [](const char* hex, bool metric) {
        return k2410::TemperatureText(
            pluginkit::CConfigImage::FromHex(ctype::K2410, pluginkit::ImageKind::NV, "nvoData1", hex), "spaceTemp",
            metric);
    };
    // The space temperature sits in the third and fourth bytes, high byte first. Here it is
    // 0x7fff, which has to show as text and not as 327.67 degrees.
    EXPECT_EQ(reading("01037fff7fff7fff7fff0000", false), "Invalid");
    // 0x0866 is 2150, so 21.50 degrees C, and 21.5 * 1.8 + 32 = 70.70. The metric reading of the
    // same bytes skips that conversion.
    EXPECT_EQ(reading("0103086604fe7fff7fff0000", false), "70.70") << "2150 hundredths";
    EXPECT_EQ(reading("0103086604fe7fff7fff0000", true), "21.50");
    EXPECT_EQ(reading("01031b5804fe7fff7fff0000", true), "Invalid") << "70 C, beyond the sensor";
}

// The simulated thermostat holds a configuration file whose display offset is code 1.
class DeviceFilesTest : public K2410Test {
protected:
    // In process, the tests can look into the simulated device and change its variables directly,
    // without traffic of their own.
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    // The file line gives index 2, a length of 9 and the nine bytes in hex; length and bytes must
    // agree if the content is edited. m_fault goes last, so it has to be filled in before the base
    // SetUp builds the site.
    QByteArray SiteText() const override
    {
        return "device RTU-1 type=46 neuron=04A5C1000746 state=4 domain=123456 subnet=1 node=20\n" + Data1Line(3) +
               "  file 2 9 831b01000100110200\n" + m_fault;
    }
    lonsim::Device& Device() { return *Devices().device(kName); }
    // The device's wire log as short texts in the order of arrival, which lets a test check the
    // last step as well as the absence of one.
    QStringList Words() { return plugintest::WireWords(Device()); }
    // Four hex digits for the two-byte token. "0000" means that nobody holds the logon.
    QString InUse() { return QString::fromStdString(lonproto::hex(Device().nvByName("nviInUse")->value)); }
    QByteArray m_fault;
};

class BusyDeviceTest : public DeviceFilesTest {
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, because SiteText() adds it to the description from which
        // the site is made; later it would have no effect.
        m_fault = "  fault busy-in-use fa81\n";
        DeviceFilesTest::SetUp();
    }
};

TEST_F(DeviceFilesTest, TheConfigurationFileReadAndWrittenByFileTransfer)
{
    pluginkit::CDeviceAccess device(Thermostat());
    QStringList messages;
    const std::optional<QByteArray> config = k2410::ReadFileVariableFromDevice(device, "nciConfig", messages);
    ASSERT_TRUE(config) << messages.join('\n').toStdString();
    EXPECT_EQ(config->toHex(), "831b01000100110200");
    EXPECT_TRUE(messages.isEmpty());
    // The value alone can't prove a release, since it is also zero before the read. The last
    // logged action being this update shows that the logon was given back after the transfer.
    EXPECT_EQ(Words().last(), "update nviInUse");
    EXPECT_EQ(InUse(), "0000") << "released after the read";

    // Only the seventh byte changes, from 0x11 to 0x12. The result is then read from the device's
    // own file store, so a faulty read routine can't hide a faulty write.
    ASSERT_TRUE(k2410::WriteFileVariableToDevice(device, "nciConfig", QByteArray::fromHex("831b01000100120200"),
                                                 messages));
    EXPECT_EQ(QString::fromStdString(lonproto::hex(Device().files[2])).toLower(), "831b01000100120200");
    EXPECT_EQ(InUse(), "0000");
}

TEST_F(BusyDeviceTest, AnotherToolsLogonAbortsTheTransferWithoutReleasingIt)
{
    pluginkit::CDeviceAccess device(Thermostat());
    QStringList messages;
    EXPECT_FALSE(k2410::ReadFileVariableFromDevice(device, "nciConfig", messages));
    EXPECT_EQ(messages, QStringList{"Some other external device has logged into the thermostat and hence Lumetra has "
                                    "lost its logon session with the thermostat. Aborting file read operation..."});
    // Writing to the variable here, even to clear it, would wipe out the other tool's logon.
    EXPECT_FALSE(Words().contains("update nviInUse")) << Words().join(", ").toStdString();
    // Cleared so that the last message below can only come from the write.
    messages.clear();
    EXPECT_FALSE(k2410::WriteFileVariableToDevice(device, "nciConfig", QByteArray(9, '\0'), messages));
    EXPECT_TRUE(messages.last().endsWith("Aborting file write operation..."));
    EXPECT_FALSE(Words().contains("update nviInUse"));
}

TEST_F(DeviceFilesTest, TheLogonIsReleasedOnlyWhileTheDeviceHoldsItsToken)
{
    pluginkit::CDeviceAccess device(Thermostat());
    // The token source is passed in, which makes the token predictable and lets the test compare
    // it with what the device holds.
    k2410::CLogonSession session(device, [] { return std::uint16_t(0x1234); });
    QStringList messages;
    ASSERT_EQ(session.Claim(messages), k2410::CLogonSession::Held);
    EXPECT_EQ(InUse(), "1234");
    // Changed inside the device behind the session's back, high byte first, as if another tool had
    // logged on meanwhile. Release() must compare before it clears.
    Device().nvByName("nviInUse")->value = {0x43, 0x21};
    session.Release();
    EXPECT_EQ(InUse(), "4321") << "another tool's logon stays";

    k2410::CLogonSession own(device, [] { return std::uint16_t(0x0777); });
    // The foreign token is removed first, so the second session starts from a free device.
    Device().nvByName("nviInUse")->value = {0, 0};
    ASSERT_EQ(own.Claim(messages), k2410::CLogonSession::Held);
    own.Release();
    EXPECT_EQ(InUse(), "0000");
    EXPECT_TRUE(messages.isEmpty());
}

// A refused update must end as Failed with the update's own message. If the session remembered the
// token anyway, its next claim would find zero in the device and could mistake that for a logon
// taken over by someone else.
TEST_F(DeviceFilesTest, ATokenTheDeviceNeverTookIsNotALostLogon)
{
    pluginkit::CDeviceAccess device(Thermostat());
    k2410::CLogonSession session(device, [] { return std::uint16_t(0x1234); });
    QStringList messages;
    const int inUseIndex = Device().nvByName("nviInUse")->index;
    // The refusal is tied to the index of this one variable, looked up by name because its
    // position is up to the device.
    Device().faults.refusals.push_back({lonsim::kNvUpdateCode, 1, std::uint16_t(inUseIndex)});
    EXPECT_EQ(session.Claim(messages), k2410::CLogonSession::Failed);
    EXPECT_EQ(messages, QStringList{"Failed in Update NV"});
    EXPECT_EQ(InUse(), "0000");

    Device().faults.refusals.clear();
    messages.clear();
    // The same session object is used again on purpose: a failed claim must leave nothing behind
    // that blocks a later one.
    EXPECT_EQ(session.Claim(messages), k2410::CLogonSession::Held) << "the next Set claims afresh";
    EXPECT_EQ(InUse(), "1234");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

} // namespace
