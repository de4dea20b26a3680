// The plant controller's sensor calibration through the host's calibration command (the program's
// version check, then the shipped module's screen) against the simulated VN36C, in process and over
// UDP through lonsim: analog input 1 "Supply" (Deg C) reads 21.5 with a device offset of 0.3, input 2
// "Loose" has no unit. A VN36C that falls silent leaves the offset in the project only.
#include "CDeviceAccess.h"
#include "ModalRun.h"
#include "CatalogueFields.h"
#include "ModalDriver.h"
#include "NameTables.h"
#include "PluginExports.h"
#include "Screenshot.h"
#include "ToolCommands.h"
#include "VN36CFixture.h"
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

// The float's bit pattern as eight lower-case hex digits: 21.5 gives 41ac0000. The padding matters
// for patterns with leading zeros, such as 0.0, which would otherwise come out as a single digit.
QByteArray FloatHex(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QByteArray::number(bits, 16).rightJustified(8, '0');
}

// The reverse of FloatHex: 3f4ccccd gives 0.8. Digits after the eighth are ignored. Text that is
// too short or not hex gives -999, which no offset expected here equals, so an unreadable value
// fails the comparison instead of passing as 0.
float FloatOfHex(const QByteArray& hex)
{
    bool ok = false;
    const std::uint32_t bits = hex.left(8).toUInt(&ok, 16);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return ok && hex.size() >= 8 ? value : -999.0f;
}

class CalibrationEndToEnd : public VN36CTest {
protected:
    QByteArray SiteText() const override
    {
        // The simulated device starts with two four-byte values: the reading of input 1 at index
        // 18 and its offset at index 26. DeviceOffset() fetches by that same index 26, so the two
        // must change together.
        return QByteArray("device VN36C_1 type=30 state=4 neuron=") + kNeuron + "\n  nv 18 nvoAISensor_0 4 " +
               FloatHex(21.5f) + " out\n  nv 26 nciAiCalOffset_0 4 " + FloatHex(0.3f) + "\n";
    }
    void SetUp() override
    {
        // The base set-up has to come first: the lines below edit the project and controller it
        // provides.
        VN36CTest::SetUp();
        // Both inputs get a kind, so that both count as configured and the screen lists two.
        EditStored(VN36C(), ImageKind::FV, QStringLiteral("Analog_Input_Config"), [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBitsEnumName(QStringLiteral("Kind1"), QStringLiteral("Voltage")));
            ASSERT_TRUE(i.SetBitsEnumName(QStringLiteral("Kind2"), QStringLiteral("Resistive")));
        });
        nametables::UserAttributeTable table(Db(), VN36C());
        ASSERT_TRUE(table.Loaded());
        ASSERT_TRUE(table.SetName(1, QStringLiteral("Supply")));
        ASSERT_TRUE(table.SetName(2, QStringLiteral("Loose")));
        ASSERT_TRUE(table.Store());
        // The fields are parted by "~": the input's name, its measure, two values left at -1 and
        // the unit code. Code 62 is the one the screen shows as "Deg C"; 95 is the no-unit, which
        // leaves "Loose" without a reading.
        const QStringList items{"Supply~Temperature~-1~-1~62", "Loose~Unassigned~-1~-1~95"};
        ASSERT_EQ(Db().AddExtensionRecord(VN36C().Network_ID, VN36C().Subnet_ID, VN36C().Controller_ID, 200, items,
                                          ":", 0, 0),
                  1);
        int metric = 1;
        Current()->SetEngineeringUnits(&metric);
    }
    float ProjectOffset() { return FloatOfHex(NV(QStringLiteral("nciAiCalOffset_0")).toLatin1()); }
    // Asks the device itself, not the project, so the two offsets can be checked apart. A failed
    // fetch or a value of the wrong length gives nullopt, which equals no expected offset. The
    // fetch adds to the device's log, so tests that count messages look at the log before calling
    // this.
    std::optional<float> DeviceOffset()
    {
        const std::optional<QByteArray> value = pluginkit::CDeviceAccess(VN36C()).FetchNV(26);
        if (!value || value->size() != 4)
            return std::nullopt;
        return FloatOfHex(value->toHex());
    }
    // The host's Calibrate command on the controller; the steps work the screen it opens. False when
    // none opened.
    bool Calibrate(const std::function<void(QDialog&)>& steps)
    {
        bool shown = false;
        // The driver stands in for the user while the screen is open. An ASSERT that fails inside
        // the steps leaves only the steps; Calibrate() still returns true, and the test goes on
        // with the failure recorded.
        pluginkit::SetModalDriver([&](QDialog& d) -> std::optional<int> {
            shown = true;
            steps(d);
            return d.result();
        });
        ShowCalibrationScreen(QLatin1String(kName));
        // Cleared before returning because the driver holds references to this call's locals,
        // which a later dialog would find gone.
        pluginkit::SetModalDriver({});
        return shown;
    }
    static QString Text(QDialog& d, const char* id)
    {
        if (auto* e = d.findChild<QLineEdit*>(id))
            return e->text();
        if (auto* l = d.findChild<QLabel*>(id))
            return l->text();
        // Tells a missing control from an empty one, since several checks expect an empty text.
        return QStringLiteral("<none>");
    }
    static QPushButton* Button(QDialog& d, const char* id) { return d.findChild<QPushButton*>(id); }
    // Enters what the sensor should read and clicks Calibrate. The new offset is the old one plus
    // the expected value less the reading: 22 gives 0.3 + 22 - 21.5 = 0.8, and 81.2 gives 60.
    static void Expect(QDialog& d, const char* expected)
    {
        d.findChild<QLineEdit*>("209")->setText(QLatin1String(expected));
        Button(d, "212")->click();
    }
    void TheOffsetGoesToTheProjectAndTheDevice()
    {
        ASSERT_TRUE(Calibrate([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Sensor Calibration Screen for VN36C_1");
            d.adjustSize();
            EXPECT_GE(d.width(), pluginkit::TitleBarWidth(d)) << "the window shows its whole title";
            auto* list = d.findChild<QComboBox*>("207");
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 2);
            EXPECT_EQ(list->itemText(0), "Supply");
            EXPECT_EQ(Text(d, "225"), "AI_1");
            EXPECT_EQ(Text(d, "208"), "21.5000");
            EXPECT_EQ(Text(d, "209"), "21.5000");
            EXPECT_EQ(Text(d, "210"), "0.3000");
            EXPECT_EQ(Text(d, "221"), "Deg C");
            EXPECT_EQ(Text(d, "223"), "DDK");
            Expect(d, "22");
            EXPECT_EQ(Text(d, "210"), "0.8000") << "read back from the device";
            Button(d, "1")->click();
        }));
        EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
        EXPECT_FLOAT_EQ(ProjectOffset(), 0.8f);
        // Compared exactly, unlike the project's offset above, which may differ by float rounding.
        EXPECT_EQ(DeviceOffset(), std::optional<float>(0.8f));
    }
};

using CalibrationInProcess = plugintest::AtSite<CalibrationEndToEnd, plugintest::Site::InProcess>;
using CalibrationOverUdp = plugintest::AtSite<CalibrationEndToEnd, plugintest::Site::Udp>;

TEST_F(CalibrationInProcess, TheOffsetGoesToTheProjectAndTheDeviceAndIsReadBackAfterASecond)
{
    lonsim::Device& device = *Devices().device(kName);
    const std::size_t from = device.log.size();
    TheOffsetGoesToTheProjectAndTheDevice();
    std::uint64_t written = 0;
    // In LonTalk the top bit of the first byte marks a network variable message; management
    // requests such as a fetch do not have it. The loop runs to the end, so the time of the last
    // update remains, or 0 if there was none.
    for (std::size_t i = from; i < device.log.size(); ++i)
        if (!device.log[i].apdu.empty() && (device.log[i].apdu[0] & 0x80))
            written = device.log[i].at;
    ASSERT_NE(written, 0u);
    const QStringList words = plugintest::WireWords(device, from);
    const qsizetype update = words.indexOf("update nciAiCalOffset_0");
    ASSERT_GE(update, 0) << words.join(", ").toStdString();
    // The selector has to be fetched before the update, which is addressed by it; the offset and
    // then the reading are fetched afterwards. Only these four words are compared, as the log also
    // holds the traffic of opening the screen.
    EXPECT_EQ(words.mid(update - 1, 4), QStringList({"selector nciAiCalOffset_0", "update nciAiCalOffset_0",
                                                     "fetch nciAiCalOffset_0", "fetch nvoAISensor_0"}));
    EXPECT_GE(device.log.back().at - written, 1000u) << "the device is given a second before it is read";
}

TEST_F(CalibrationOverUdp, TheOffsetGoesToTheProjectAndTheDevice)
{
    // The same values must come out over UDP; the order and timing of the messages are checked in
    // process only.
    TheOffsetGoesToTheProjectAndTheDevice();
}

TEST_F(CalibrationInProcess, AnOffsetOutOfRangeAsksAndNoWritesNothing)
{
    const QString before = NV(QStringLiteral("nciAiCalOffset_0"));
    lonsim::Device& device = *Devices().device(kName);
    std::size_t from = 0;
    // Set before the screen opens, because the question comes up in the middle of the click on
    // Calibrate.
    messages().answer(platform::IDNO);
    ASSERT_TRUE(Calibrate([&](QDialog& d) {
        // Taken once the screen is open, so the reads made while opening it do not count as
        // traffic of the refused calibration.
        from = device.log.size();
        Expect(d, "81.2");
        EXPECT_EQ(Text(d, "210"), "0.3000") << "back to the device's offset";
        Button(d, "1")->click();
    }));
    EXPECT_EQ(messages().texts(), QStringList{"OffSet Value(60) should be within -50 and 50 Range. Do you want to "
                                              "continue the calibration?"});
    // Has to stand before DeviceOffset() below, whose own fetch would appear in the log.
    EXPECT_EQ(plugintest::WireWords(device, from), QStringList());
    EXPECT_EQ(NV(QStringLiteral("nciAiCalOffset_0")), before);
    EXPECT_EQ(DeviceOffset(), std::optional<float>(0.3f));
}

TEST_F(CalibrationInProcess, AnInputWithoutAUnitIsListedButNeitherReadNorCalibrated)
{
    lonsim::Device& device = *Devices().device(kName);
    std::size_t from = 0;
    ASSERT_TRUE(Calibrate([&](QDialog& d) {
        auto* list = d.findChild<QComboBox*>("207");
        ASSERT_EQ(list->itemText(1), "Loose");
        from = device.log.size();
        list->setCurrentIndex(1);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test emits it itself.
        emit list->activated(1);
        EXPECT_EQ(Text(d, "225"), "AI_2");
        EXPECT_EQ(Text(d, "208"), "");
        EXPECT_EQ(Text(d, "223"), "");
        EXPECT_FALSE(Button(d, "212")->isEnabled());
        EXPECT_FALSE(Button(d, "213")->isEnabled());
        // A click on a disabled button does nothing in Qt, so this must bring neither a message
        // nor traffic.
        Button(d, "212")->click();
        Button(d, "251")->click();
        Button(d, "1")->click();
    }));
    EXPECT_EQ(plugintest::WireWords(device, from), QStringList()) << "not even the first input's NVs";
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
    EXPECT_EQ(HelpKeywords(), QStringList{"Vireon 36C Plant Controller Calibration"});
}

// Falling silent once the screen is open: the offset is in the project, the device keeps its own, and
// nothing is offered that was not read.
TEST_F(CalibrationInProcess, ADeviceThatFallsSilentLeavesTheOffsetInTheProjectOnly)
{
    lonsim::Device& device = *Devices().device(kName);
    ASSERT_TRUE(Calibrate([&](QDialog& d) {
        testsupport::screenshot(&d, QStringLiteral("vn36c-calibration"));
        // Counted from the log's present length: the opening reads were answered, and the silence
        // meets the calibration.
        device.faults.silentFrom = int(device.log.size()) + 1;
        Expect(d, "22");
        EXPECT_FALSE(Button(d, "212")->isEnabled());
        EXPECT_EQ(Text(d, "208"), "");
        Button(d, "1")->click();
    }));
    // One message for each request left unanswered: the selector, then the offset and the reading.
    // No update is reported, as there was no selector to send it with.
    EXPECT_EQ(messages().texts(), QStringList({"Failed in Fetch NV Selector", "Failed in Fetch NV", "Failed in Fetch NV"}));
    EXPECT_FLOAT_EQ(ProjectOffset(), 0.8f);
    // The device must answer again before its offset can be fetched for the last check.
    device.faults = {};
    EXPECT_EQ(DeviceOffset(), std::optional<float>(0.3f));
}

// The export itself asks the node first: the host's version check lets a node through that has gone
// silent since.
TEST_F(CalibrationInProcess, ANodeThatDoesNotAnswerItsStatusOpensNothing)
{
    // Silent from the start, and the export is called directly, so the host's version check does
    // not stop the run first.
    Devices().device(kName)->faults.silentFrom = 1;
    bool shown = false;
    ShowScreenThroughModule("VN36CController", pluginexports::ShowCalibrationScreen, VN36C(), 1, [&](QDialog& d) {
        shown = true;
        // Should the screen open after all, it is closed at once and the check on shown below
        // fails.
        d.reject();
        return d.result();
    });
    EXPECT_FALSE(shown);
    EXPECT_EQ(messages().texts(), QStringList{"Node may be either offline or not responding, Aborting the operation."});
}

} // namespace
