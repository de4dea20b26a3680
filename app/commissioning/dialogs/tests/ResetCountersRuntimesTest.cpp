// Reset Counters & Runtimes of a simulated VN36A: the values as the device holds them, presets and
// enables sent to the fixed indexes and read back, and values that cannot be read.
#include "../../tests/CommissioningFixture.h"
#include "CResetCountersRuntimesDlg.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "Paths.h"
#include "Screenshot.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The values are hex with the high byte first: 0102 is 258, ffff is 65535 and 0010 is 16. Code 115
// is 0x73, the fetch that Requests() looks for, so HMR refuses the fetch of index 205, which is
// run time 7 (199 + 6). MUTE fails its fetches without an index being named, and DOWN does not
// answer.
const char* const kSite = R"(
device HMR type=5 neuron=04A5C1000A01 domain=123456 subnet=1 node=1
  nv 218 nvoCounter_0 2 0102
  nv 219 nvoCounter_1 2 ffff
  nv 201 nvoRuntime_2 2 0010
  nv 215 nviCounterEnable_1 1 01
  nv 169 nviRuntimeEnable_0 1 00
  fault refuse 115 1 205
device MUTE type=5 neuron=04A5C1000A02 domain=123456 subnet=1 node=2
  fault fail 115
device DOWN type=5 neuron=04A5C1000A03
  fault no-answer
)";

} // namespace

// Adds one VN36A controller for each device of kSite: HMR_1 can be read and written, HMR_2 answers
// but fails its fetches, HMR_3 is silent. The tests drive the dialog through the object names of
// its widgets, then check the widgets, the simulated device's variables or its request log.
class ResetCountersRuntimesTest : public commissioningtest::CommissioningTest {
protected:
    // One request of a device's log: an NV fetch of an index, or an update with its data.
    struct Request {
        // Tells which of the other two members is filled: a fetch has an index and empty data, an
        // update has data and keeps the index at -1.
        bool update = false;
        int index = -1;        // fetches
        lonproto::Bytes data;  // updates
    };

    const char* Site() const override { return kSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        for (const auto& [name, neuron] : {std::pair{"HMR_1", "04A5C1000A01"}, std::pair{"HMR_2", "04A5C1000A02"},
                                           std::pair{"HMR_3", "04A5C1000A03"}})
            ASSERT_NE(AddController(name, ctype::VN36A, neuron), nullptr);
        // Messages left from the set-up are dropped, so that a test sees what its dialog reports
        // and nothing older.
        testsupport::messages().clear();
    }
    // The name must be that of an existing child of type T: a miss gives a null pointer, and the
    // callers use the result without a check.
    template <class T> static T* Find(QWidget& dialog, const QString& name) { return dialog.findChild<T*>(name); }
    static QString Text(QWidget& dialog, const QString& name) { return Find<QLineEdit>(dialog, name)->text(); }
    // The fetches and updates the device was sent from request number from on.
    static std::vector<Request> Requests(const lonsim::Device& device, std::size_t from = 0)
    {
        // Entries that are neither a fetch nor an update are left out, so the positions in the
        // result are not positions in the log.
        std::vector<Request> requests;
        for (std::size_t i = from; i < device.log.size(); ++i) {
            const lonproto::Bytes& apdu = device.log[i].apdu;
            // A fetch carries its index in one byte, or after the escape 0xFF in two bytes, high
            // byte first: 73 C9 is index 201, 73 FF 01 2C is index 300. An update is known by the
            // top bit of its first byte, and its data starts after two header bytes.
            if (apdu.size() >= 2 && apdu[0] == 0x73)
                requests.push_back({false, apdu[1] == 0xFF && apdu.size() >= 4 ? (apdu[2] << 8) | apdu[3] : apdu[1], {}});
            else if (!apdu.empty() && (apdu[0] & 0x80))
                requests.push_back({true, -1, lonproto::Bytes(apdu.begin() + 2, apdu.end())});
        }
        return requests;
    }
};

TEST_F(ResetCountersRuntimesTest, TheDialogShowsWhatTheDeviceHolds)
{
    CResetCountersRuntimesDlg dialog("HMR_1");
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    EXPECT_EQ(dialog.windowTitle(), "Reset Counters & Runtimes");
    // Widgets count from 1 and the device's variables from 0, so CounterValue1 shows nvoCounter_0.
    EXPECT_EQ(Text(dialog, "CounterValue1"), "258");
    EXPECT_EQ(Text(dialog, "CounterValue2"), "65535");
    // The entry for a new preset starts at 0 and does not take over the 258 that the counter
    // holds.
    EXPECT_EQ(Text(dialog, "CounterEntry1"), "0");
    EXPECT_EQ(Text(dialog, "RuntimeValue3"), "16");
    EXPECT_EQ(Text(dialog, "RuntimeValue1"), "0");
    EXPECT_TRUE(Find<QCheckBox>(dialog, "CounterEnable2")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "RuntimeEnable1")->isChecked());
    // Run time 7 could not be fetched: neither a number of another read nor 0.
    EXPECT_EQ(Text(dialog, "RuntimeValue7"), "UNAVAILABLE");
    // A value that cannot be fetched is shown in its own field and raises no message.
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());

    // The run-time indexes fetched, one a line, in the log folder.
    QFile trace(platform::logFilePath("NvData"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    QByteArray expected;
    // Fifteen run times at 199 to 213. The refused index 205 is in the trace too, so an index is
    // logged whether or not its fetch succeeds.
    for (int index = 199; index <= 213; ++index)
        expected += QByteArray::number(index) + '\n';
    EXPECT_EQ(trace.readAll(), expected);
    testsupport::screenshot(&dialog, "ResetCountersRuntimes");
}

TEST_F(ResetCountersRuntimesTest, PresetsAndEnablesGoToTheirIndexesAndTheGroupIsReadAgain)
{
    CResetCountersRuntimesDlg dialog("HMR_1");
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    lonsim::Device& device = Device("HMR");

    // Marks the end of the log, so that the fetches made while the dialog opened do not count as
    // an effect of the click.
    std::size_t from = device.log.size();
    // The field that shows a run time is also where its preset is typed, unlike the counters,
    // which have a separate entry.
    Find<QLineEdit>(dialog, "RuntimeValue3")->setText("12");
    Find<QPushButton>(dialog, "RuntimePreset3")->click();
    EXPECT_EQ(lonproto::hex(device.nvByName("nviRuntimePreset_2")->value), "000C");
    std::vector<Request> sent = Requests(device, from);
    ASSERT_FALSE(sent.empty());
    // The write has to come before the new reads; the other way round the dialog would show the
    // values from before the preset.
    EXPECT_TRUE(sent[0].update);
    EXPECT_EQ(sent[0].data, (lonproto::Bytes{0x00, 0x0C}));
    // The run times are read again after the preset, the counters not.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const Request& r) { return !r.update && r.index == 201; }));
    EXPECT_FALSE(std::any_of(sent.begin(), sent.end(), [](const Request& r) { return !r.update && r.index == 218; }));

    from = device.log.size();
    // The box was checked from the device's 01, so the click clears it and a single byte 00 is
    // sent.
    Find<QCheckBox>(dialog, "CounterEnable2")->click();
    EXPECT_EQ(lonproto::hex(device.nvByName("nviCounterEnable_1")->value), "00");
    sent = Requests(device, from);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].data, lonproto::Bytes{0x00});
    EXPECT_FALSE(Find<QCheckBox>(dialog, "CounterEnable2")->isChecked()) << "as read back";

    // A counter takes its own entry: 65535 goes as FF FF to index 216 of counter 1.
    Find<QLineEdit>(dialog, "CounterEntry1")->setText("65535");
    Find<QPushButton>(dialog, "CounterPreset1")->click();
    EXPECT_EQ(lonproto::hex(device.nvByName("nviCounterPreset_0")->value), "FFFF");
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
}

TEST_F(ResetCountersRuntimesTest, BothCounterEntriesAreCheckedBeforeEitherIsSent)
{
    CResetCountersRuntimesDlg dialog("HMR_1");
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    lonsim::Device& device = Device("HMR");
    const std::size_t from = device.log.size();
    // One input for each way to be wrong: above 65535, below 0, and not a number.
    for (const char* bad : {"70000", "-1", "abc"}) {
        testsupport::messages().clear();
        // The bad text is in entry 2 while the button of counter 1 is clicked, so the message
        // proves that a preset checks both entries.
        Find<QLineEdit>(dialog, "CounterEntry2")->setText(bad);
        Find<QPushButton>(dialog, "CounterPreset1")->click();
        EXPECT_EQ(testsupport::messages().count(), 1) << bad;
        Find<QLineEdit>(dialog, "RuntimeValue4")->setText(bad);
        Find<QPushButton>(dialog, "RuntimePreset4")->click();
        // The count runs on from the counter's message within one round: one for each refused
        // click.
        EXPECT_EQ(testsupport::messages().count(), 2) << bad;
    }
    EXPECT_TRUE(Requests(device, from).empty());
}

TEST_F(ResetCountersRuntimesTest, FailuresAreReportedAndNothingIsReadAgain)
{
    CResetCountersRuntimesDlg dialog("HMR_1");
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    lonsim::Device& device = Device("HMR");
    // Added once the dialog is open and for the update code alone, so fetches would still work.
    // That no fetch follows is then the dialog's own decision.
    device.faults.refusals.push_back({lonsim::kNvUpdateCode, 1, std::nullopt, 0});

    std::size_t from = device.log.size();
    Find<QLineEdit>(dialog, "RuntimeValue3")->setText("12");
    Find<QPushButton>(dialog, "RuntimePreset3")->click();
    EXPECT_EQ(testsupport::messages().texts(), QStringList{commstr::RESET_FAILED});
    EXPECT_EQ(Text(dialog, "RuntimeValue3"), "12") << "the field keeps what it showed";

    testsupport::messages().clear();
    Find<QCheckBox>(dialog, "RuntimeEnable1")->click();
    EXPECT_EQ(testsupport::messages().texts(), QStringList{commstr::ENABLE_FAILED});
    EXPECT_TRUE(Find<QCheckBox>(dialog, "RuntimeEnable1")->isChecked()) << "as the user set it";
    // The mark was taken before the first click, so this covers the requests of both the failed
    // preset and the failed enable.
    for (const Request& r : Requests(device, from))
        EXPECT_TRUE(r.update) << "no value fetched after a failed write, index " << r.index;
}

TEST_F(ResetCountersRuntimesTest, ANodeThatAnswersOnlyItsStatusOpensWithNothingReadable)
{
    CResetCountersRuntimesDlg dialog("HMR_2");
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    EXPECT_EQ(Text(dialog, "CounterValue1"), "UNAVAILABLE");
    EXPECT_EQ(Text(dialog, "RuntimeValue15"), "UNAVAILABLE");
    // The third state of the box stands for an enable that could not be read, so it is not
    // mistaken for off.
    EXPECT_EQ(Find<QCheckBox>(dialog, "CounterEnable1")->checkState(), Qt::PartiallyChecked);

    CResetCountersRuntimesDlg silent("HMR_3");
    // Run through exec(), because what counts here is that the dialog ends itself as rejected when
    // its device is silent. The messages were not cleared after HMR_2, so the single text below
    // also shows that HMR_2 opened without one.
    EXPECT_EQ(silent.exec(), QDialog::Rejected);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{commstr::NODE_NOT_RESPONDING});
}

// Over the kit's UDP link against the lonsim program: a value is read and a preset sent.
TEST_F(ModelTest, ResetCountersRuntimesReadsAndPresetsALonsimDeviceOverUdp)
{
    ASSERT_TRUE(StartLonsimPlant("device HMR type=5 neuron=04A5C1000A11 domain=123456 subnet=1 node=1\n"
                                 "  nv 218 nvoCounter_0 2 0102\n"));
    auto* hmr = new CController;
    hmr->SetName("HMR_1");
    hmr->SetControllerType(ctype::VN36A);
    hmr->SetNeuronID("04A5C1000A11");
    ASSERT_EQ(m_lonsimSubnet->AddController(hmr, 1, 0), 1);
    hmr->SetConfigState(1);
    ASSERT_EQ(m_lonsimNetwork->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    {
        // The dialog lives in a block of its own, so it is gone before the plant is dumped and
        // stopped.
        CResetCountersRuntimesDlg dialog("HMR_1");
        ASSERT_EQ(dialog.OnInitDialog(), 1);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("CounterValue1")->text(), "258");
        dialog.findChild<QLineEdit*>("RuntimeValue3")->setText("12");
        dialog.findChild<QPushButton*>("RuntimePreset3")->click();
    }
    const QString dump = LonsimDump();
    // The device runs in another program, so the preset is checked in its dump: 12 is 000c. The
    // dot does not match a line break, so the name and its value must stand on the same line.
    EXPECT_TRUE(dump.contains(QRegularExpression("nviRuntimePreset_2.*value=000c", QRegularExpression::CaseInsensitiveOption)))
        << dump.toStdString();
    StopLonsimPlant();
}
