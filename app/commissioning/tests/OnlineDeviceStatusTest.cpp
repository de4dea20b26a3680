// The online device status against simulated devices: the rows of the project's controllers and of
// the nodes found on the wire, their texts, the node actions and Create Network.
#include "CommissioningFixture.h"

#include "COnlineDeviceStatus.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "DeviceStatusStrings.h"
#include "DialogStrings.h"
#include "LonsimProgram.h"
#include "MessageBox.h"
#include "NetworkManagement.h"
#include "TidewireFixture.h"

#include <map>

using commissioningtest::CommissioningTest;

namespace {

// Two controllers of the project (FCU_A answers, FCU_B has no device) and two nodes it does not know,
// one of which answers discovery twice.
const char* const kSite = R"(
device FCU-A type=10 neuron=04A5C1000601 domain=123456 subnet=1 node=1 counters=1,2,3,4,65535 resetcause=0x14 errorlog=147
device FCU-C type=10 neuron=04A5C1000603 domain=123456 subnet=1 node=3 devicename=AHU_NORTH
  fault duplicate-discovery
device HMR-D type=5 neuron=04A5C1000604 domain=123456 subnet=1 node=4 state=12
)";

// The order of the two AddController calls in SetUp decides the row numbers: FCU_A is row 0 and
// FCU_B row 1. Tests below pass these as bare indexes to the node actions, so a controller added
// before them here would shift what those tests act on.
class OnlineDeviceStatusTest : public CommissioningTest {
protected:
    // ForeignDevicesTest overrides this again to run the same set-up, with the same two
    // controllers, against other devices.
    const char* Site() const override { return kSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        m_a = AddController("FCU_A", ctype::FCU, "04A5C1000601");
        m_b = AddController("FCU_B", ctype::FCU, "04A5C1000602");
        // Cleared last, after the controllers are in, because tests compare the message count with
        // 0 or the texts with an exact list. A box raised during set-up would otherwise be counted
        // against the code under test.
        testsupport::messages().clear();
    }
    // The dialog's opening steps.
    void Open(COnlineDeviceStatus& status)
    {
        // Status texts are loaded in mode 0 alone. The Create Network tests, which construct the
        // status with 1, compare names, types, ticks and Neuron IDs and need none of these texts.
        if (status.Mode() == 0)
            status.LoadStatusTexts();
        status.FindNodes();
        // A fatal gtest assertion returns from this helper alone, not from the test that called
        // it, and needs a function returning void. That is why Open hands back no row count and
        // why several tests assert RowCount again.
        ASSERT_GT(status.BuildDeviceRows(), 0);
        // The rows have to be built before the found nodes are dropped, since they are built from
        // them. From here on the tests work on the rows alone. Ticks are set before the cells are
        // locked.
        status.ClearFoundNodes();
        status.FillTicks();
        status.LockCells();
    }
    // Found nodes are looked up by name because their order after the project rows is not assumed.
    // The first match wins, and -1 means no row has the name, so callers that might miss check the
    // result before using it as an index.
    static int RowOf(const COnlineDeviceStatus& status, const QString& name)
    {
        for (int i = 0; i < status.RowCount(); ++i)
            if (status.Row(i).strDeviceName == name)
                return i;
        return -1;
    }
    // Includes the project's rows as well as the found ones, so UpdateNetwork is given changed
    // controllers and new nodes in one call.
    static std::vector<int> AllRows(const COnlineDeviceStatus& status)
    {
        std::vector<int> rows;
        for (int i = 0; i < status.RowCount(); ++i)
            rows.push_back(i);
        return rows;
    }
    // Reads the table and not the CController, so a state that was changed in memory but not saved
    // does not pass. In the tests below 1 goes with the text "Not Commissioned", 2 with
    // "Commissioned", and 0 is where a controller ends once its Neuron ID is taken away.
    int StoredState(const QString& name)
    {
        return Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }

    // The fixture does not delete these itself. The Create Network test passes both to
    // DeleteController and does not touch them afterwards; a test that does the same must also
    // stop using them.
    CController* m_a = nullptr;
    CController* m_b = nullptr;
};

// Gathers the ten texts that come from the node itself, in a fixed order that the literal lists
// below must follow. Name, type, status and Neuron ID stay out because a controller row has them
// even when no node answers.
QStringList OnWire(const DeviceRow& row)
{
    return {row.strDomainID,          row.strSubnetNode,        row.strNodeState,
            row.strResetCause,        row.strErrorLog,          row.strTransmissionErrors,
            row.strTransactionTimeouts, row.strReceiveTransactionFullErrors, row.strLostMessages,
            row.strMissedMessages};
}

} // namespace

TEST_F(OnlineDeviceStatusTest, ControllersComeFirstThenTheFoundNodesWithTheirStatus)
{
    COnlineDeviceStatus status;
    Open(status);
    // Two controllers plus FCU-C and HMR-D make four. FCU-A adds no row of its own, because its
    // Neuron ID is that of FCU_A and its readings go into that controller's row.
    ASSERT_EQ(status.RowCount(), 4) << "the node that answered discovery twice has one row";
    EXPECT_EQ(status.ProjectRowCount(), 2);

    const DeviceRow& a = status.Row(0);
    EXPECT_EQ(a.strDeviceName, "FCU_A");
    EXPECT_EQ(a.strType, "VN31 FCU2");
    EXPECT_EQ(a.strStatus, "Not Assigned");
    // Traces the FCU-A line of the site: domain 123456 is filled up to six bytes, reset cause 0x14
    // and error log 147 become texts, and the five counters keep their order. 65535 is the largest
    // 16-bit value and must not come out negative. The spaces at the ends of the texts are part of
    // the comparison.
    EXPECT_EQ(OnWire(a), (QStringList{"123456000000", "1/1", "Configured/On-line", " Software Reset ",
                                      "Invalid NV Index ", "1", "2", "3", "4", "65535"}));
    EXPECT_EQ(a.strNeuronID, "04A5C1000601");

    const DeviceRow& b = status.Row(1);
    EXPECT_EQ(b.strDeviceName, "FCU_B");
    EXPECT_EQ(OnWire(b), QStringList(10, devstr::UNAVAILABLE)) << "FCU_B has no node on the wire";

    // The row goes by the node's own devicename, AHU_NORTH, and not by FCU-C, which is just the
    // simulator's label for it.
    const DeviceRow& c = status.Row(RowOf(status, "AHU_NORTH"));
    EXPECT_EQ(c.strType, "VN31 FCU2") << "a found node's type text is the project's";
    EXPECT_EQ(c.strStatus, devstr::UNKNOWN);
    EXPECT_EQ(c.strNeuronID, "04A5C1000603");
    EXPECT_EQ(c.strInitialNeuronID, "04A5C1000603");
    EXPECT_EQ(c.strSubnetNode, "1/3");

    const int hmr = RowOf(status, "VN36A_1");
    // Rows 0 and 1 belong to the two controllers, so a found node starts at 2 at the earliest; a
    // result of -1 fails here before it is used as an index.
    ASSERT_GE(hmr, 2) << "a building manager without a device name gets a default one";
    EXPECT_EQ(status.Row(hmr).strType, "VN36A Building Manager");
    // state=12 in the site is 0x0C, the soft off-line value. The site gives this device no reset
    // cause and no error log, so the next two lines check the texts of the simulator's defaults.
    EXPECT_EQ(status.Row(hmr).strNodeState, "Configured/ Soft Off-line ");
    EXPECT_EQ(status.Row(hmr).strResetCause, "Power-up Reset ");
    EXPECT_EQ(status.Row(hmr).strErrorLog, "No Error ");

    // Bold sets rows of the project apart from nodes that were merely found. A found node turns
    // bold once Create Network has added it, as a later test checks.
    EXPECT_TRUE(status.IsBold(0));
    EXPECT_FALSE(status.IsBold(hmr));
    EXPECT_EQ(status.TipText(0).split('\n').size(), 7);
}

TEST_F(OnlineDeviceStatusTest, StatusBytesDecodeToTheirTexts)
{
    COnlineDeviceStatus status;
    status.LoadStatusTexts();
    EXPECT_EQ(status.NodeStateTexts().size(), 6);
    // The 37 texts are code 0 plus the run from 129 to 164, which is 36 codes.
    EXPECT_EQ(status.ErrorLogTexts().size(), 37);
    // Low bits do not always matter: 0x0E reads the same as 0x0C, and 0x15 the same as 0x14. 0x40
    // fits none of the causes and gives UNKNOWN, whereas the other two decoders answer UNAVAILABLE
    // for a byte they do not know.
    const std::pair<int, const char*> causes[] = {
        {0x00, " Cleared"},        {0x01, "Power-up Reset "}, {0x02, " External Reset "},
        {0x0C, " Watchdog Reset "}, {0x14, " Software Reset "}, {0x0E, " Watchdog Reset "},
        {0x15, " Software Reset "}, {0x40, "UNKNOWN"},
    };
    for (auto [byte, text] : causes)
        EXPECT_EQ(COnlineDeviceStatus::GetResetCauseText(std::uint8_t(byte)), text) << byte;
    // Here the whole byte counts: 0x0C and 0x8C differ in the top bit alone and have different
    // texts. 0x05 lies between two valid states and still has no text.
    const std::pair<int, const char*> states[] = {
        {0x02, "Application/Unconfigured "}, {0x03, "No Application/Unconfigured "}, {0x04, "Configured/On-line"},
        {0x06, " Configured/Hard Off-line "}, {0x0C, "Configured/ Soft Off-line "}, {0x8C, " Configured/Bypass Off-line "},
        {0x05, "UNAVAILABLE"},
    };
    for (auto [byte, text] : states)
        EXPECT_EQ(COnlineDeviceStatus::GetNodeStateText(std::uint8_t(byte)), text) << byte;
    // The edges of the table: 128 is one below the first code of the run, 165 one past its last,
    // and 12 falls in the gap after 0. An index worked out from the byte without a range check
    // would read outside the texts for these.
    const std::pair<int, const char*> errors[] = {
        {0, "No Error "}, {129, "Bad Event "}, {130, "NV Length Mismatch "}, {164, "Router Firmware Version Mismatch"},
        {128, "UNAVAILABLE"}, {165, "UNAVAILABLE"}, {12, "UNAVAILABLE"},
    };
    for (auto [byte, text] : errors)
        EXPECT_EQ(status.GetErrorLogText(std::uint8_t(byte)), text) << byte;
}

TEST_F(OnlineDeviceStatusTest, ProgramIDsNameTheTypeAndTheDefaultName)
{
    COnlineDeviceStatus status;
    // A program ID without a known type keeps its own text as the type, as ZZTOP does, while an
    // empty one or one with an unlisted last field becomes UNKNOWN. Both kinds get the default
    // name UNKNOWN_1. The match on RUDE ignores case and a trailing number.
    struct Case {
        const char* program;
        const char* type;
        const char* name;
    } cases[] = {
        {"SMAB001B00000000", "Variable Frequency Drive", "VFD_1"},
        {"534D414230303142", "Variable Frequency Drive", "VFD_1"},
        {"RUDE10", "RUDE", "RUDE_1"},
        {"rude", "RUDE", "RUDE_1"},
        {"534C544131300000", "RUDE", "RUDE_1"},
        {"5:34:4C", "RUDE", "RUDE_1"},
        {"ZZTOP", "ZZTOP", "UNKNOWN_1"},
        {"", "UNKNOWN", "UNKNOWN_1"},
        {"9:00000:0000:00:00:63", "UNKNOWN", "UNKNOWN_1"},
        {"9:00000:0000:00:00:2a", "Tidewire", "TIDEWIRE_1"},
        {"9:00000:0000:00:00:42", "Variable Frequency Drive", "VFD_1"},
        {"9:00000:0000:00:00:04", "TK Variable Frequency Converter", "TKVFD_1"},
    };
    for (const Case& c : cases) {
        DeviceRow row;
        // No device of the site has this Neuron ID, so no name can come from the wire and the
        // default name shows. The row is local and never joins the status, which is why the number
        // starts at 1 again in each case.
        row.strNeuronID = "04A5C10006FF";
        status.IdentifyDevice(row, 0, c.program);
        EXPECT_EQ(row.strType, c.type) << c.program;
        EXPECT_EQ(row.strDeviceName, c.name) << c.program;
    }
    EXPECT_EQ(status.MakeDefaultDeviceName(ctype::FCU, 0), "FCU_1");
    // Twelve zeros stand for a controller without a node. Its name still counts as taken, so the
    // next free number is 2.
    AddController("FCU_1", ctype::FCU, "000000000000");
    EXPECT_EQ(status.MakeDefaultDeviceName(ctype::FCU, 0), "FCU_2") << "a controller's name is taken";
    EXPECT_EQ(status.MakeDefaultDeviceName(99, 0), "UNKNOWN_1") << "a type without a prefix";
}

TEST_F(OnlineDeviceStatusTest, ANameFromTheWireIsCutCheckedAndNeverTaken)
{
    // With FCU_1 taken, the fallback name is FCU_2 in each case where the node's own name is
    // refused.
    AddController("FCU_1", ctype::FCU, "000000000000");
    // Two outcomes are told apart: an unprintable character cuts the name and what stands before
    // it is kept, while a blank name, a name in use or one with characters such as a quote is
    // dropped whole for the default. The literals are split after \x01 and \x7F because a hex
    // escape would otherwise swallow the letters that follow, which are hex digits too.
    struct Case {
        std::string value;
        const char* name;
    } cases[] = {
        {"PUMP ROOM 1", "PUMP ROOM 1"},
        {"A_NAME_OF_TWENTY_CH", "A_NAME_OF_TWENTY_C"}, // cut at 18
        {std::string("AB\x01" "CD", 5), "AB"},        // and at the first unprintable
        {"   ", "FCU_2"},
        {"FCU_A", "FCU_2"}, // a project controller's name
        {"X'); DROP TABLE", "FCU_2"},
        {std::string("\x7F" "ABC", 4), "FCU_2"},
    };
    for (const Case& c : cases) {
        lonsim::Device& device = Device("FCU-C");
        lonproto::NvEntry* nv = device.nvByName("nciDeviceName");
        ASSERT_NE(nv, nullptr);
        nv->value.assign(c.value.begin(), c.value.end());
        // Brings the value to the variable's declared length: a short name is filled with zeros,
        // which also wipes whatever the previous case left behind.
        nv->value.resize(nv->size, 0);
        // A new status for each case, so nothing read for the previous name can be reused.
        COnlineDeviceStatus status;
        DeviceRow row;
        row.strNeuronID = "04A5C1000603";
        status.IdentifyDevice(row, 0, "9:00000:0000:00:00:0a");
        EXPECT_EQ(row.strDeviceName, c.name) << c.value;
    }
}

// The site stops answering at one read of the rows, each read after it left unanswered too: the first
// unanswered read names its device (a controller by its name, a found node by its Neuron ID) and what
// was read. A device that does not answer while those read after it do leaves nothing to tell.
TEST_F(OnlineDeviceStatusTest, TheFirstReadLeftUnansweredNamesItsDeviceAndWhatWasRead)
{
    const QString notAnswering = QString::fromLatin1(commstr::NOT_ANSWERING);
    // The request numbers follow the order of the reads. For a controller, request 1 is the status
    // and 2 the domain table; for a found node, 1 is the device name and 2 the status. A change in
    // that order shifts these numbers.
    const struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> silentFrom; // by device: its request after discovery
        const char* device;                                   // null: nothing to tell
        const char* failure;
    } cases[] = {
        {"all answer", {}, nullptr, nullptr},
        {"at a controller's status", {{"FCU-A", 1}, {"FCU-C", 1}, {"HMR-D", 1}}, "FCU_A", devstr::STATUS_UNREAD},
        {"at a controller's domain table", {{"FCU-A", 2}, {"FCU-C", 1}, {"HMR-D", 1}}, "FCU_A", devstr::DOMAIN_UNREAD},
        {"at a found node's name", {{"FCU-C", 1}, {"HMR-D", 1}}, "04A5C1000603", devstr::DEVICE_NAME_UNREAD},
        {"at a found node's status", {{"FCU-C", 2}, {"HMR-D", 1}}, "04A5C1000603", devstr::STATUS_UNREAD},
        {"a controller silent, the found nodes answer", {{"FCU-A", 1}}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The simulated devices outlive a case, so the silence set by the previous one has to be
        // lifted before discovery runs again. 0 means the device answers throughout.
        for (const char* name : {"FCU-A", "FCU-C", "HMR-D"})
            Device(name).faults.silentFrom = 0;
        COnlineDeviceStatus status;
        status.LoadStatusTexts();
        status.FindNodes();
        for (const auto& [name, request] : c.silentFrom)
            Device(name).faults.silentFrom = int(Device(name).log.size()) + request;
        // Silence after discovery costs a device its readings but not its row, so the count is the
        // same in each case.
        ASSERT_EQ(status.BuildDeviceRows(), 4);
        // A null device makes an empty QLatin1String, which matches the empty text expected when
        // there is nothing to tell.
        EXPECT_EQ(status.Unanswered().device, QLatin1String(c.device));
        EXPECT_EQ(status.Unanswered().failure,
                  c.device ? QString::fromLatin1(c.failure) + notAnswering.arg(QLatin1String(c.device)) : QString());
    }
}

TEST_F(OnlineDeviceStatusTest, NodesSharingASubnetNodeAddressAreMarked)
{
    // Loaded on top of the fixture's site, whose nodes stay at 1/1, 1/3 and 1/4. X1 and X2 share
    // 1/7. Y1 and Y2 are given no address, so both read 0/0 and would look like a clash if that
    // were not left out.
    const char* site = R"(
device X1 type=10 neuron=04A5C1000701 domain=123456 subnet=1 node=7
device X2 type=10 neuron=04A5C1000702 domain=123456 subnet=1 node=7
device Y1 type=10 neuron=04A5C1000703
device Y2 type=10 neuron=04A5C1000704
)";
    std::string error;
    ASSERT_TRUE(m_devices.Load(site, error)) << error;
    COnlineDeviceStatus status;
    Open(status);
    // Keyed by Neuron ID, since the order of the found rows is not assumed.
    std::map<QString, bool> marked;
    for (int i = 0; i < status.RowCount(); ++i)
        marked[status.Row(i).strNeuronID] = status.IsClash(i);
    EXPECT_TRUE(marked["04A5C1000701"]);
    EXPECT_TRUE(marked["04A5C1000702"]);
    EXPECT_FALSE(marked["04A5C1000703"]) << "0/0 never clashes";
    EXPECT_FALSE(marked["04A5C1000704"]);
    EXPECT_FALSE(marked["04A5C1000602"]) << "nor does UNAVAILABLE";
    // The count leaves no room for entries from the site's own nodes.
    EXPECT_EQ(status.Clashes().size(), 2u);
}

TEST_F(OnlineDeviceStatusTest, SetConfigOnlineBringsAnOfflineNodeToConfiguredOnline)
{
    COnlineDeviceStatus status;
    Open(status);
    const int hmr = RowOf(status, "VN36A_1");
    lonsim::Device& device = Device("HMR-D");
    status.OnSetConfigOnline({hmr});
    // The device and the row are checked separately: the first shows that the command reached the
    // node, the second that the row was brought up to date after it.
    EXPECT_EQ(device.state, lonproto::kConfiguredOnline);
    EXPECT_EQ(status.Row(hmr).strNodeState, "Configured/On-line");

    // Taken just before the action, so the one extra entry is the action's own. Its first byte is
    // the request code, which shows that a node already on line gets a status query and no change
    // of state.
    const std::size_t before = Device("FCU-A").log.size();
    status.OnSetConfigOnline({0});
    ASSERT_EQ(Device("FCU-A").log.size(), before + 1) << "an on-line node is only asked";
    EXPECT_EQ(Device("FCU-A").log.back().apdu[0], lonproto::code::kQueryStatus);

    status.OnSetConfigOnline({1});
    // The exact list also shows that the two successful calls above raised no message.
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{QString("FCU_B : ") + commstr::NODE_NOT_RESPONDING}) << "a node off the wire is refused";
}

TEST_F(OnlineDeviceStatusTest, ResetNetworkImageLeavesTheNodeUnboundWithoutAKey)
{
    lonsim::Device& device = Device("FCU-A");
    // An address entry, a key and variable configurations are put in place first, so that the
    // checks after the reset have something to see removed.
    device.addressTable[3] = {0x01, 0x85, 0x50, 0x55, 0x01};
    device.domains[1].key = {1, 2, 3, 4, 5, 6};
    for (auto& nv : device.nvs)
        nv.config = {0x12, 0x34, 0x03};
    // Starts as commissioned, so that the drop to 1 at the end can be seen.
    ASSERT_EQ(m_a->SetConfigState(2), 1);
    COnlineDeviceStatus status;
    Open(status);

    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    testsupport::messages().answer(platform::IDNO);
    EXPECT_FALSE(status.OnResetNetworkImage({0}));
    EXPECT_EQ(device.addressTable[3][0], 0x01) << "No changes nothing";

    testsupport::messages().answer(platform::IDYES);
    EXPECT_TRUE(status.OnResetNetworkImage({0}));
    // The count has not been cleared since the first call: one question for No and one for Yes. A
    // failure message would make it three.
    EXPECT_EQ(testsupport::messages().count(), 2) << testsupport::messages().lastText().toStdString();
    for (const auto& entry : device.addressTable)
        EXPECT_EQ(entry, (lonproto::AddressEntry{0, 0, 0, 0, 0}));
    for (const auto& nv : device.nvs) {
        // Each unbound variable gets a selector of its own, counted down from 0x3FFF: index 0 has
        // 0x3FFF and index 5 has 0x3FFA. The 15 in the low four bits of the last byte stands for
        // no address table entry.
        EXPECT_EQ(nv.selector(), 0x3FFF - nv.index) << nv.name;
        EXPECT_EQ(nv.config[2] & 0x0F, 15) << nv.name;
        EXPECT_EQ(nv.config[2] & 0x80, 0) << nv.name;
    }
    for (const auto& domain : device.domains)
        EXPECT_EQ(domain.key, (std::array<std::uint8_t, 6>{})) << "the reset writes no key of ours";
    EXPECT_EQ(device.domains[0].subnet, 1);
    EXPECT_EQ(device.domains[0].length, 0);
    // The node must be running again when the reset is done, not left off line with empty tables.
    EXPECT_EQ(device.state, lonproto::kConfiguredOnline);
    EXPECT_EQ(StoredState("FCU_A"), 1) << "a node whose tables are gone is not commissioned";
}

TEST_F(OnlineDeviceStatusTest, AResetTheNodeDoesNotTakeKeepsTheControllersState)
{
    ASSERT_EQ(m_a->SetConfigState(2), 1);
    COnlineDeviceStatus status;
    Open(status);
    // Set after Open, so the rows are read without trouble. Domain updates alone fail; other
    // requests still get through, which lets the node be brought back on line further down.
    Device("FCU-A").faults.failCodes.insert(lonproto::code::kUpdateDomain);
    const QString refused = QString(devstr::RESET_NOT_TAKEN).arg("FCU_A");

    status.OnResetSubnetNodeID({0});
    // This action asks no question, so the refusal is the whole list. OnResetNetworkImage asks
    // first, which is why its check below looks at the last text instead.
    EXPECT_EQ(testsupport::messages().texts(), QStringList{refused});
    // A refused reset must leave the stored state, the status text and the address as they were;
    // otherwise the project would call a node uncommissioned while its tables are still in place.
    EXPECT_EQ(StoredState("FCU_A"), 2);
    EXPECT_EQ(status.Row(0).strStatus, "Commissioned");
    EXPECT_EQ(status.Row(0).strSubnetNode, "1/1");

    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDYES);
    status.OnResetNetworkImage({0});
    EXPECT_EQ(testsupport::messages().lastText(), refused);
    EXPECT_EQ(StoredState("FCU_A"), 2);
    EXPECT_EQ(Device("FCU-A").state, lonproto::kConfiguredOnline) << "the node is brought back on line";

    // The same call on the same row now succeeds, so the earlier refusal left nothing behind that
    // blocks another try.
    Device("FCU-A").faults.failCodes.clear();
    testsupport::messages().clear();
    status.OnResetSubnetNodeID({0});
    EXPECT_EQ(testsupport::messages().count(), 0);
    EXPECT_EQ(StoredState("FCU_A"), 1);
    EXPECT_EQ(status.Row(0).strStatus, "Not Commissioned");
    EXPECT_EQ(status.Row(0).strSubnetNode, "0/0") << "entry 1 read back";
}

TEST_F(OnlineDeviceStatusTest, ClearStatusShowsTheNewErrorLog)
{
    COnlineDeviceStatus status;
    Open(status);
    EXPECT_EQ(status.Row(0).strErrorLog, "Invalid NV Index ");
    status.OnClearStatus({0});
    EXPECT_EQ(status.Row(0).strErrorLog, "No Error ");
    // The node's counters really are zero now, but the row keeps the 4 read when it was opened.
    // The error log is the one text that is read back.
    EXPECT_EQ(Device("FCU-A").status.lostMessages, 0);
    EXPECT_EQ(status.Row(0).strLostMessages, "4") << "the counters are not read again";
}

TEST_F(OnlineDeviceStatusTest, CreateNetworkAddsTheTickedNodesToAFirstSubnet)
{
    // The controllers go first and then their subnet, leaving a project without any subnet. With
    // FCU_A gone from the project, its node counts as found like the other two, hence the three
    // rows below.
    for (CController* c : {m_a, m_b})
        ASSERT_EQ(m_subnet->DeleteController(c), 1);
    ASSERT_EQ(m_network->DeleteSubnet("FLOOR 1"), 1);
    ASSERT_TRUE(m_network->Subnets().empty());
    COnlineDeviceStatus status(1);
    Open(status);
    ASSERT_EQ(status.RowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(status.Marks(i).ticked) << i;
        EXPECT_FALSE(status.Marks(i).addLocked) << i;
    }
    // Spaces around an entered name are trimmed and the one inside is kept: the controller is
    // looked up below as "AHU NORTH".
    status.SetDeviceName(RowOf(status, "AHU_NORTH"), "  AHU NORTH ");
    status.UpdateNetwork(AllRows(status));
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().lastText().toStdString();
    ASSERT_EQ(m_network->Subnets().size(), 1u);
    CSubnet* channel = m_network->Subnets().front();
    // No subnet existed to take the nodes, so one is made under this name, and the added
    // controllers must carry its ID.
    EXPECT_EQ(channel->GetName(), "CHANNEL_1");
    const struct {
        const char* name;
        const char* neuron;
        int type;
    } added[] = {{"AHU NORTH", "04A5C1000603", ctype::FCU}, {"VN36A_1", "04A5C1000604", ctype::VN36A}};
    for (const auto& a : added) {
        CController* c = m_network->FindController(a.name);
        ASSERT_NE(c, nullptr) << a.name;
        EXPECT_EQ(c->GetNeuronID(), a.neuron);
        EXPECT_EQ(c->GetControllerType(), a.type);
        EXPECT_EQ(StoredState(a.name), 1);
        EXPECT_EQ(c->GetSubnetID(), channel->GetSubnetID());
    }
    // Once added, a row is locked and bold like one of the project, so the same node cannot be
    // ticked and added a second time.
    for (int i = 0; i < status.RowCount(); ++i)
        if (status.Row(i).strType != "UNKNOWN") {
            EXPECT_TRUE(status.Marks(i).addLocked);
            EXPECT_TRUE(status.IsBold(i));
        }
}

namespace {

// A VN36C of a later application, a node of a program ID not of our range, and a VN36C.
const char* const kForeignSite = R"(
device NEWER type=30 neuron=04A5C1000611 domain=123456 subnet=1 node=11
  nv 5 nroPgmVer 6 000000006400
device ODD type=10 neuron=04A5C1000612 domain=123456 subnet=1 node=12 program=ZZTOP
device PLANT type=30 neuron=04A5C1000613 domain=123456 subnet=1 node=13
  nv 5 nroPgmVer 6 000000000501
)";

// The inherited SetUp still adds FCU_A and FCU_B. Neither has a node on this site, but they count
// as rows and as controllers.
class ForeignDevicesTest : public OnlineDeviceStatusTest {
protected:
    const char* Site() const override { return kForeignSite; }
};

} // namespace

TEST_F(ForeignDevicesTest, CreateNetworkAddsOnlyTheTypesNewControllerOffers)
{
    COnlineDeviceStatus status(1);
    Open(status);
    status.UpdateNetwork(AllRows(status));
    // The expected messages are collected in row order, because UpdateNetwork reports the refused
    // rows in that order and the position of each found node is not assumed.
    QStringList added, told;
    for (int i = 0; i < status.RowCount(); ++i) {
        const DeviceRow& row = status.Row(i);
        if (row.strNeuronID == "04A5C1000613")
            added << row.strDeviceName;
        if (row.strNeuronID == "04A5C1000611" || row.strNeuronID == "04A5C1000612") {
            told << QString(devstr::UNSUPPORTED_TYPE).arg(row.strDeviceName, row.strType);
            EXPECT_EQ(m_network->FindController(row.strDeviceName), nullptr) << row.strType.toStdString();
            EXPECT_FALSE(status.Marks(i).addLocked);
        }
    }
    EXPECT_EQ(testsupport::messages().texts(), told);
    // NEWER has the same device type as PLANT and differs in its nroPgmVer value, yet it is shown
    // as another type and refused.
    EXPECT_TRUE(told.join('\n').contains("\"VN36D Brisqel Controller\"")) << told.join('\n').toStdString();
    EXPECT_TRUE(told.join('\n').contains("\"ZZTOP\"")) << told.join('\n').toStdString();
    ASSERT_EQ(added.size(), 1);
    ASSERT_NE(m_network->FindController(added[0]), nullptr);
    EXPECT_EQ(m_network->FindController(added[0])->GetControllerType(), ctype::VN36C);
    // FCU_A, FCU_B and the node PLANT make three; neither refused node has left a record behind.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\"").toInt(), 3);
}

TEST_F(OnlineDeviceStatusTest, NeuronIDsMoveBetweenRowsOfTheSameType)
{
    COnlineDeviceStatus status(1);
    Open(status);
    const int c = RowOf(status, "AHU_NORTH");
    const int hmr = RowOf(status, "VN36A_1");
    // A row is offered its own Neuron ID and the twelve zeros that stand for none. An ID held by
    // another row is not on the list.
    EXPECT_EQ(status.Choices(1).items, (QStringList{"04A5C1000602", "000000000000"}));
    // Giving up an ID frees it for rows of the same type. AHU_NORTH keeps it as a choice, now with
    // the second entry selected, and FCU_B is offered it too.
    status.ChooseNeuronID(c, "000000000000");
    EXPECT_EQ(status.Choices(c).items, (QStringList{"04A5C1000603", "000000000000"}));
    EXPECT_EQ(status.Choices(c).selected, 1);
    EXPECT_EQ(status.Choices(1).items, (QStringList{"04A5C1000602", "04A5C1000603", "000000000000"}));
    EXPECT_EQ(status.Choices(hmr).items, (QStringList{"04A5C1000604", "000000000000"})) << "another type's IDs are not offered";
    // FCU_B takes the ID that was freed, and FCU_A gives up its own. Nothing is written to the
    // controllers until UpdateNetwork.
    status.ChooseNeuronID(1, "04A5C1000603");
    status.ChooseNeuronID(0, "000000000000");
    status.UpdateNetwork(AllRows(status));
    EXPECT_EQ(m_b->GetNeuronID(), "04A5C1000603");
    EXPECT_EQ(StoredState("FCU_B"), 1);
    EXPECT_EQ(m_a->GetNeuronID(), "000000000000");
    EXPECT_EQ(StoredState("FCU_A"), 0);
    // FCU_A has no ID either but raises no message: a controller of the project may be left
    // without a node, while a new device without an ID is refused.
    EXPECT_EQ(testsupport::messages().texts(), QStringList{QString(devstr::UNASSIGNED_DEVICE).arg("AHU_NORTH")});
    EXPECT_EQ(m_network->FindController("AHU_NORTH"), nullptr);
    EXPECT_NE(m_network->FindController("VN36A_1"), nullptr);
}

TEST_F(OnlineDeviceStatusTest, TicksStayWithinTheLimitsOfTheNetwork)
{
    std::string site;
    // With the site's HMR-D, five building managers.
    for (int i = 0; i < 4; ++i)
        site += "device H" + std::to_string(i) + " type=5 neuron=04A5C10009" + std::to_string(i) + "0\n";
    // Seven nodes for a limit of six, as the five building managers are for a limit of four, so
    // one row of each kind has to stay without a tick.
    for (int i = 0; i < 7; ++i)
        site += "device R" + std::to_string(i) + " type=201 program=RUDE10 neuron=04A5C10008" + std::to_string(i) + "0\n";
    site += "device Z type=99 neuron=04A5C1000899\n";
    std::string error;
    ASSERT_TRUE(m_devices.Load(site.c_str(), error)) << error;
    COnlineDeviceStatus status(1);
    Open(status);
    std::vector<int> vn36a, rude;
    int unknown = -1;
    // Starts after the project's rows, which are not candidates for adding.
    for (int i = status.ProjectRowCount(); i < status.RowCount(); ++i) {
        if (status.Row(i).strType == "VN36A Building Manager")
            vn36a.push_back(i);
        else if (status.Row(i).strType == "RUDE")
            rude.push_back(i);
        else if (status.Row(i).strType == "UNKNOWN")
            unknown = i;
    }
    ASSERT_EQ(vn36a.size(), 5u);
    ASSERT_EQ(rude.size(), 7u);
    // Looks up the marks afresh at each call, so the same counter serves before and after the
    // ticks change.
    auto ticked = [&](const std::vector<int>& rows) {
        return int(std::count_if(rows.begin(), rows.end(), [&](int i) { return status.Marks(i).ticked; }));
    };
    EXPECT_EQ(ticked(vn36a), 4);
    EXPECT_EQ(ticked(rude), 6);
    ASSERT_GE(unknown, 0);
    EXPECT_FALSE(status.Marks(unknown).ticked);
    EXPECT_TRUE(status.Marks(unknown).addLocked);

    // Which of the five was left out is not assumed. Four ticks were counted just above, so the
    // search finds the remaining one.
    const int fifth = *std::find_if(vn36a.begin(), vn36a.end(), [&](int i) { return !status.Marks(i).ticked; });
    EXPECT_FALSE(status.Tick(fifth, true));
    EXPECT_EQ(testsupport::messages().lastText(), devstr::TOO_MANY_VN36A);
    const int seventh = *std::find_if(rude.begin(), rude.end(), [&](int i) { return !status.Marks(i).ticked; });
    EXPECT_FALSE(status.Tick(seventh, true));
    EXPECT_EQ(testsupport::messages().lastText(), devstr::TOO_MANY_INTERFACES);
    EXPECT_FALSE(status.Tick(unknown, true));
    EXPECT_EQ(testsupport::messages().lastText(), devstr::UNKNOWN_TYPE_TICKED);
    // Unticks a building manager other than the fifth, which brings the count from four to three;
    // ticking the fifth makes it four again.
    EXPECT_TRUE(status.Tick(vn36a[0] == fifth ? vn36a[1] : vn36a[0], false));
    EXPECT_TRUE(status.Tick(fifth, true)) << "room again after an untick";

    EXPECT_FALSE(status.SelectAllNewDevices(false));
    EXPECT_EQ(ticked(vn36a) + ticked(rude), 0);
    // Selecting all stops at the same limits and does not tick past them.
    EXPECT_TRUE(status.SelectAllNewDevices(true));
    EXPECT_EQ(ticked(vn36a), 4);
    EXPECT_EQ(ticked(rude), 6);
}

TEST_F(OnlineDeviceStatusTest, ASubnetTakes120ControllersAndWarnsAt61)
{
    COnlineDeviceStatus status(1);
    // The warning comes at exactly 61 and not again at 62, and it does not block the addition: the
    // result is still 1. At 120 the subnet is full and the result is 0.
    const struct {
        int count;
        int result;
        QString message;
    } cases[] = {
        {60, 1, {}},
        {61, 1, dlgstr::text(dlgstr::REPEATER_NEEDED)},
        {62, 1, {}},
        {119, 1, {}},
        {120, 0, dlgstr::text(dlgstr::SUBNET_FULL)},
    };
    for (const auto& c : cases) {
        testsupport::messages().clear();
        // Setting the number directly stands in for creating that many controllers; the check goes
        // by this count.
        m_subnet->SetNoOfControllers(c.count);
        // With no current subnet, the check has to choose one itself, and it must leave m_subnet
        // as the current one even when that is full.
        m_network->SetCurrentSubnet(nullptr);
        EXPECT_EQ(status.CheckSubnetCapacity(), c.result) << c.count;
        EXPECT_EQ(testsupport::messages().lastText(), c.message) << c.count;
        EXPECT_EQ(m_network->CurrentSubnet(), m_subnet);
    }
    // Puts back the true number, FCU_A and FCU_B, before the fixture is torn down.
    m_subnet->SetNoOfControllers(2);
}

// The same rows over the kit's UDP link against the lonsim program.
TEST_F(ModelTest, DeviceStatusOverUdpReadsTheLonsimNodes)
{
    // The first node matches the controller added below by its Neuron ID; the second is unknown to
    // the project and brings its own device name.
    ASSERT_TRUE(StartLonsimPlant("device FCU type=10 neuron=04A5C1000801 domain=123456 subnet=1 node=8 errorlog=130\n"
                                 "device NEW type=10 neuron=04A5C1000802 devicename=BOILER_2 counters=7,0,0,0,0\n"));
    CNetwork* network = m_lonsimNetwork;
    CSubnet* subnet = m_lonsimSubnet;
    auto* fcu = new CController;
    fcu->SetName("FCU_1");
    fcu->SetControllerType(ctype::FCU);
    fcu->SetNeuronID("04A5C1000801");
    ASSERT_EQ(subnet->AddController(fcu, 1, 0), 1);
    // The network must be connected before FindNodes, since discovery runs over this link.
    ASSERT_EQ(network->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();

    COnlineDeviceStatus status;
    status.LoadStatusTexts();
    status.FindNodes();
    ASSERT_EQ(status.BuildDeviceRows(), 2);
    EXPECT_EQ(status.Row(0).strDeviceName, "FCU_1");
    // Node 8 of subnet 1 and error log 130 come back as texts, and the 7 is the first of NEW's
    // five counters.
    EXPECT_EQ(status.Row(0).strSubnetNode, "1/8");
    EXPECT_EQ(status.Row(0).strErrorLog, "NV Length Mismatch ");
    EXPECT_EQ(status.Row(1).strDeviceName, "BOILER_2");
    EXPECT_EQ(status.Row(1).strTransmissionErrors, "7");

    StopLonsimPlant();
}

namespace {

// Back-end 1: the nodes behind the simulated Tidewire interface on a pseudo-terminal; FCU_A's node
// and two the project does not know.
class TidewireDiscoveryTest : public commissioningtest::TidewireNetworkTest {
protected:
    // Builds a node from hex text. The state defaults to 4, which is configured and on line; 12 is
    // soft off-line.
    static tidewiresim::TidewireSimulator::NetworkNode Node(const char* neuron, const char* program, int node,
                                                            int state = 4)
    {
        tidewiresim::TidewireSimulator::NetworkNode n;
        n.neuronId = QByteArray::fromHex(neuron);
        n.programId = QByteArray::fromHex(program);
        // The node number is stored with its top bit set: node 3 becomes 0x83, and its row must
        // read 1/3 with that bit removed.
        n.domain = QByteArray::fromHex("123456000000" "01") + char(0x80 | node) + QByteArray::fromHex("03" "ffffffffffff");
        n.nodeState = state;
        return n;
    }
    void SetUp() override
    {
        TidewireNetworkTest::SetUp();
        // The IDs are lower case here and upper case in the project. They are the same bytes, so
        // the first node still belongs to FCU_A.
        m_sim.setNetworkNodes({Node("04a5c1000901", "900001020304050a", 1), Node("04a5c1000903", "900001020304050a", 3),
                               Node("04a5c1000904", "9000010203040505", 4, 12)});
        ASSERT_NE(AddController("FCU_A", ctype::FCU, "04A5C1000901"), nullptr);
        testsupport::messages().clear();
    }
    // These nodes are given no device name, so rows are found by Neuron ID, which must be passed
    // in upper case as the rows show it. -1 means no such row.
    static int RowOfNeuronId(const COnlineDeviceStatus& status, const char* neuronId)
    {
        for (int i = 0; i < status.RowCount(); ++i)
            if (status.Row(i).strNeuronID == QLatin1String(neuronId))
                return i;
        return -1;
    }
};

} // namespace

TEST_F(TidewireDiscoveryTest, OnlineDeviceStatusListsTheNodesBehindTheInterface)
{
    COnlineDeviceStatus status;
    status.LoadStatusTexts();
    status.FindNodes();
    ASSERT_EQ(status.BuildDeviceRows(), 3) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(status.Row(0).strDeviceName, "FCU_A");
    EXPECT_EQ(status.Row(0).strSubnetNode, "1/1");
    EXPECT_EQ(status.Row(0).strNodeState, "Configured/On-line");
    const int fcu = RowOfNeuronId(status, "04A5C1000903");
    // Row 0 is the project's FCU_A, so a found node can be at 1 at the earliest.
    ASSERT_GE(fcu, 1);
    EXPECT_EQ(status.Row(fcu).strType, "VN31 FCU2");
    EXPECT_EQ(status.Row(fcu).strSubnetNode, "1/3");
    const int hmr = RowOfNeuronId(status, "04A5C1000904");
    ASSERT_GE(hmr, 1);
    EXPECT_EQ(status.Row(hmr).strType, "VN36A Building Manager");
    EXPECT_EQ(status.Row(hmr).strNodeState, "Configured/ Soft Off-line ");
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();
    // Discovery silences each node once it is found so that the next one can be heard; a node
    // still answering would mean that this step was missed.
    for (const auto& node : m_sim.networkNodes())
        EXPECT_FALSE(node.respondsToQuery) << "each node was told to stop answering";
}

TEST_F(TidewireDiscoveryTest, CreateNetworkAddsTheNodesFoundBehindTheInterface)
{
    COnlineDeviceStatus status(1);
    // The same order of steps as in Open, which belongs to the other fixture: the rows are built
    // before the found nodes are dropped, and ticked before they are locked.
    status.FindNodes();
    ASSERT_EQ(status.BuildDeviceRows(), 3);
    status.ClearFoundNodes();
    status.FillTicks();
    status.LockCells();
    std::vector<int> rows;
    for (int i = 0; i < status.RowCount(); ++i)
        rows.push_back(i);
    status.UpdateNetwork(rows);
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();
    const struct {
        const char* neuron;
        int type;
    } added[] = {{"04A5C1000903", ctype::FCU}, {"04A5C1000904", ctype::VN36A}};
    for (const auto& a : added) {
        // The rows are still there after the update, so the name under which a node was added is
        // taken from its row and then looked up in the network.
        const int row = RowOfNeuronId(status, a.neuron);
        ASSERT_GE(row, 0) << a.neuron;
        CController* c = m_network->FindController(status.Row(row).strDeviceName);
        ASSERT_NE(c, nullptr) << a.neuron;
        EXPECT_EQ(c->GetNeuronID(), a.neuron);
        EXPECT_EQ(c->GetControllerType(), a.type);
    }
}
