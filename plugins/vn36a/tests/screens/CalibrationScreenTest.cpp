// The calibration screen through the shipped module against the simulated building manager, in
// process on the virtual clock (a configured node): analog input 1 reads 20.0 with an offset of 1.0 (both Deg C, floats on
// the device), analog input 3 is a Deg C input shown in Deg F.
#include "HmrFixture.h"
#include "NameTables.h"
#include "PluginExports.h"
#include "Screenshot.h"
#include "WireLog.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;

// Formats the float's bit pattern as hex, most significant digit first. The padding keeps eight
// digits, so a value always becomes four bytes: 1.0f gives 3f800000 and 20.0f gives 41a00000.
QByteArray FloatHex(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QByteArray::number(bits, 16).rightJustified(8, '0');
}

// Reverses FloatHex on the device's bytes, first byte highest. A value that is not four bytes long
// gives -999, which no test expects, so a wrong size fails the comparison instead of reading past
// the end.
float FloatOf(const lonproto::Bytes& bytes)
{
    if (bytes.size() != 4)
        return -999.0f;
    const std::uint32_t bits = std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
                               std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

class CalibrationScreen : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    // Inputs count from zero here: input 1 has its reading at index 240 and its offset at 273,
    // input 3 has them at 242 and 275. DeviceOffset and the tests rely on these indexes.
    QByteArray SiteText() const override
    {
        return QByteArray("device VN36A_1 type=5 state=4 neuron=") + kNeuron + "\n  nv 240 nvoAISensor_0 4 " +
               FloatHex(20.0f) + " out\n  nv 273 nciAiCalOffset_0 4 " + FloatHex(1.0f) + "\n  nv 242 nvoAISensor_2 4 " +
               FloatHex(20.0f) + " out\n  nv 275 nciAiCalOffset_2 4 " + FloatHex(1.0f) + "\n";
    }
    void SetUp() override
    {
        HmrTest::SetUp();
        Configure(1, "Voltage", "Supply Air", 62);
        Configure(3, "Resistive", "Return Air", 62);
    }
    // Takes the input number from one, unlike the device's variables, so n = 3 belongs to
    // nvoAISensor_2. The kind goes into the configuration image, the name and the unit into the
    // user attribute table. It returns void because the ASSERT macros need that.
    void Configure(int n, const char* kind, const char* name, std::uint8_t unit)
    {
        EditStored(Hmr(), ImageKind::FV, QStringLiteral("Analog_Input_Config"), [&](CConfigImage& i) {
            ASSERT_TRUE(i.SetBitsEnumName(QStringLiteral("Kind%1").arg(n), QLatin1String(kind)));
        });
        nametables::UserAttributeTable table(Db(), Hmr());
        ASSERT_TRUE(table.Loaded());
        ASSERT_TRUE(table.SetName(n, QLatin1String(name)));
        ASSERT_TRUE(table.SetByte("EUI_", n, unit));
        ASSERT_TRUE(table.Store());
    }
    // Hands out the simulated device itself, so a test changes its values and faults in place
    // while the screen is open.
    lonsim::Device& Device() { return *Devices().device(kName); }
    // Here i counts from zero: 0 is analog input 1 and 2 is analog input 3 (index 275). The site
    // text describes no offset for 1.
    float DeviceOffset(int i) { return FloatOf(Device().nvByIndex(std::uint16_t(273 + i))->value); }
    // Reads the same offset from the project, where it is stored as hex text. Text that does not
    // parse, an empty one included, gives -999 and so cannot pass for an offset of 0.
    float ProjectOffset(int i)
    {
        const QString hex = StoredNV(Hmr(), QStringLiteral("nciAiCalOffset_%1").arg(i));
        bool ok = false;
        const std::uint32_t bits = hex.toUInt(&ok, 16);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return ok ? value : -999.0f;
    }
    // The module's screen, metric unless told; false when it did not open.
    bool Show(const std::function<void(QDialog&)>& steps, int units = 1)
    {
        bool shown = false;
        ShowScreenThroughModule("HMRDLL", pluginexports::ShowCalibrationScreen, Hmr(), units, [&](QDialog& d) {
            // Set before the steps run, so Show reports that the screen opened even when a step
            // fails. An ASSERT inside the steps leaves just that lambda, and the caller's code
            // after Show still runs.
            shown = true;
            steps(d);
            return d.result();
        });
        return shown;
    }
    static QString Text(QDialog& d, const char* id)
    {
        if (auto* e = d.findChild<QLineEdit*>(id))
            return e->text();
        if (auto* l = d.findChild<QLabel*>(id))
            return l->text();
        return QStringLiteral("<none>");
    }
    static QPushButton* Button(QDialog& d, const char* id) { return d.findChild<QPushButton*>(id); }
    // The screen works out the new offset as old offset + reference - reading shown. With 20 and 1
    // on the screen, a reference of 22 gives 1 + 22 - 20 = 3.
    static void Calibrate(QDialog& d, const char* reference)
    {
        d.findChild<QLineEdit*>("1079")->setText(QLatin1String(reference));
        Button(d, "1074")->click();
    }
};

TEST_F(CalibrationScreen, TheNewOffsetGoesToTheProjectAndTheDeviceAndIsReadBackAfterASecond)
{
    std::size_t from = 0;
    std::uint64_t written = 0;
    ASSERT_TRUE(Show([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Sensor Calibration Screen for VN36A_1");
        auto* list = d.findChild<QComboBox*>("1005");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->itemText(0), "Supply Air");
        EXPECT_EQ(list->itemText(1), "Return Air");
        EXPECT_EQ(Text(d, "1352"), "Analog Input_1");
        EXPECT_EQ(Text(d, "1077"), "20");
        EXPECT_EQ(Text(d, "1078"), "1");
        EXPECT_EQ(Text(d, "1203"), "Deg C");
        EXPECT_EQ(Text(d, "1207"), "DDK");
        EXPECT_EQ(Button(d, "1074")->text(), "C&alibrate");
        testsupport::screenshot(&d, QStringLiteral("hmrdll-calibration"));

        // Marks the end of the traffic caused by opening the screen, so the checks below see what
        // Calibrate sends and nothing earlier.
        from = Device().log.size();
        // The device's reading changes behind the open screen, which still shows 20. The offset is
        // worked out from that 20, and the 22 expected afterwards can come just from a new fetch.
        Device().nvByIndex(240)->value = *lonproto::parseHex(FloatHex(22.0f).toStdString());
        Calibrate(d, "22");
        // Each match overwrites the one before, so this ends with the time of the latest entry
        // whose first byte has its top bit set.
        for (std::size_t i = from; i < Device().log.size(); ++i)
            if (!Device().log[i].apdu.empty() && (Device().log[i].apdu[0] & 0x80))
                written = Device().log[i].at;
        EXPECT_EQ(Text(d, "1078"), "3") << "read back from the device";
        EXPECT_EQ(Text(d, "1077"), "22");
        Button(d, "8")->click();
    }));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
    EXPECT_FLOAT_EQ(ProjectOffset(0), 3.0f);
    EXPECT_FLOAT_EQ(DeviceOffset(0), 3.0f);
    // The lists are compared whole, so an extra request or another order fails too: the write
    // comes first, then the offset and the reading are fetched.
    const QStringList words = plugintest::WireWords(Device(), from);
    EXPECT_EQ(words, QStringList({"selector nciAiCalOffset_0", "update nciAiCalOffset_0", "fetch nciAiCalOffset_0",
                                  "fetch nvoAISensor_0"}));
    // Zero means that no write was found in the log. Stopping here keeps the time check below from
    // passing on a meaningless difference.
    ASSERT_NE(written, 0u);
    EXPECT_GE(Device().log.back().at - written, 1000u) << "the device is given a second before it is read";
}

// A Deg C input shown in Deg F: the reading converts as a value, the offset as a difference.
TEST_F(CalibrationScreen, AnInputShownInAnotherUnitConvertsTheOffsetAsADifference)
{
    ASSERT_TRUE(Show(
        [&](QDialog& d) {
            auto* list = d.findChild<QComboBox*>("1005");
            list->setCurrentIndex(1);
            // Setting the index in code does not emit activated, so the signal a user's choice
            // would send is emitted by hand.
            emit list->activated(1);
            EXPECT_EQ(Text(d, "1352"), "Analog Input_3");
            // The reading is 20 * 1.8 + 32 = 68, while the offset is 1 * 1.8 = 1.8 without the 32.
            EXPECT_EQ(Text(d, "1077"), "68");
            EXPECT_EQ(Text(d, "1078"), "1.8");
            EXPECT_EQ(Text(d, "1206"), "Deg F");
            EXPECT_EQ(Text(d, "1207"), "DDF");
            // In Deg F the new offset is 1.8 + 71.6 - 68 = 5.4, which goes back to the device's
            // Deg C as 5.4 / 1.8 = 3.
            Calibrate(d, "71.6");
            Button(d, "8")->click();
        },
        0));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
    EXPECT_NEAR(DeviceOffset(2), 3.0f, 1e-4);
    EXPECT_NEAR(ProjectOffset(2), 3.0f, 1e-4);
}

TEST_F(CalibrationScreen, AnOffsetOutOfRangeAsksAndNoWritesNothing)
{
    const QString before = StoredNV(Hmr(), "nciAiCalOffset_0");
    std::size_t from = 0;
    // The answer has to be in place before the screen runs, because the question comes up inside
    // the click on Calibrate.
    messages().answer(platform::IDNO);
    ASSERT_TRUE(Show([&](QDialog& d) {
        from = Device().log.size();
        // 1 + 79 - 20 = 60, which is beyond the upper limit of 50.
        Calibrate(d, "79");
        EXPECT_EQ(Text(d, "1078"), "1");
        Button(d, "8")->click();
    }));
    EXPECT_EQ(messages().texts(), QStringList{"OffSet Value(60) should be within -50 and 50 Range. Do you want to "
                                              "continue the calibration?"});
    EXPECT_EQ(plugintest::WireWords(Device(), from), QStringList());
    EXPECT_EQ(StoredNV(Hmr(), "nciAiCalOffset_0"), before);
    EXPECT_FLOAT_EQ(DeviceOffset(0), 1.0f);
}

// A device that stops answering once the screen is open: the offset is in the project, the device
// keeps its own, the screen stays and offers no calibration of values it could not read.
TEST_F(CalibrationScreen, ADeviceThatFallsSilentLeavesTheOffsetInTheProjectOnly)
{
    ASSERT_TRUE(Show([&](QDialog& d) {
        // The count starts at one, so one more than the messages logged so far makes the very next
        // request the first without an answer.
        Device().faults.silentFrom = int(Device().log.size()) + 1;
        Calibrate(d, "22");
        EXPECT_FALSE(Button(d, "1074")->isEnabled());
        EXPECT_EQ(Text(d, "1077"), "");
        Button(d, "8")->click();
    }));
    // These match the requests of the successful case: the selector before the write, then the
    // fetches of the offset and the reading.
    EXPECT_EQ(messages().texts(), QStringList({"Failed in Fetch NV Selector", "Failed in Fetch NV", "Failed in Fetch NV"}));
    EXPECT_FLOAT_EQ(ProjectOffset(0), 3.0f);
    EXPECT_FLOAT_EQ(DeviceOffset(0), 1.0f);
}

// A reading the screen cannot work from: nothing or "Invalid" shown, Calibrate off.
TEST_F(CalibrationScreen, AReadingOfAnotherSizeOrNoNumberOffersNoCalibration)
{
    // 41a0 is just the first half of 20.0f and so has the wrong size. The other two have the right
    // size but are infinity and not a number, so their fetch succeeds and no message is expected.
    const struct {
        const char* hex;
        const char* shown;
        QStringList told;
    } cases[] = {{"41a0", "", {"Failed in Fetch NV"}}, {"7f800000", "Invalid", {}}, {"7fc00000", "Invalid", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        // The cases share one fixture, so messages left from the case before would spoil the
        // comparison at the end of this one.
        messages().clear();
        lonproto::NvEntry& reading = *Device().nvByIndex(240);
        reading.value = *lonproto::parseHex(c.hex);
        // The declared size follows the new value, so the two byte case is a consistent variable
        // of another size.
        reading.size = std::uint8_t(reading.value.size());
        ASSERT_TRUE(Show([&](QDialog& d) {
            EXPECT_EQ(Text(d, "1077"), c.shown);
            EXPECT_EQ(Text(d, "1078"), "1");
            EXPECT_FALSE(Button(d, "1074")->isEnabled());
            Button(d, "8")->click();
        }));
        EXPECT_EQ(messages().texts(), c.told);
    }
}

TEST_F(CalibrationScreen, ASilentNodeOpensNothing)
{
    Device().faults.silentFrom = 1;
    // The lambda is not expected to run. If the screen did open, reject would end it and Show
    // would return true, failing the test.
    EXPECT_FALSE(Show([](QDialog& d) { d.reject(); }));
    EXPECT_EQ(messages().texts(), QStringList{"Node may be either offline or not responding, Aborting the operation."});
}

TEST_F(CalibrationScreen, WithoutConfiguredInputsOnlyCloseAndHelpWork)
{
    // SetUp has already configured both inputs. Their names and units stay in the attribute table,
    // so the kind alone must keep them off the screen.
    EditStored(Hmr(), ImageKind::FV, QStringLiteral("Analog_Input_Config"), [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Unconfigured"));
        ASSERT_TRUE(i.SetBitsEnumName("Kind3", "Unconfigured"));
    });
    ASSERT_TRUE(Show([&](QDialog& d) {
        EXPECT_FALSE(Button(d, "1074")->isEnabled());
        EXPECT_FALSE(Button(d, "9")->isEnabled());
        EXPECT_TRUE(Button(d, "8")->isEnabled());
        Button(d, "1036")->click();
        Button(d, "8")->click();
    }));
    EXPECT_EQ(messages().texts(), QStringList{"There are no configured Analog Inputs for this VN36A"});
    EXPECT_EQ(HelpKeywords(), QStringList{"Vireon 36A Building Manager Calibration"});
}

} // namespace
