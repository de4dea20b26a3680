// The Neuron ID assignment against simulated devices: the service-pin wait second by second, the
// checks of the node that answered, and what the project holds afterwards.
#include "CommissioningFixture.h"

#include "CNeuronIDAssignment.h"
#include "ControllerModels.h"
#include "DeviceStatusStrings.h"
#include "DialogStrings.h"
#include "MessageBox.h"
#include "TidewireFixture.h"

#include <chrono>
#include <thread>

using commissioningtest::CommissioningTest;

namespace {

// The neuron IDs differ only in their last digit, 1 to 5, which tells in a failed check whose pin
// was taken. The program IDs of TW and RUDE are given because the assignment tests tell these two
// kinds apart from other nodes.
const char* const kSite = R"(
device FCU type=10 neuron=04A5C1000501
device HYD type=11 neuron=04A5C1000502
device TW type=42 neuron=04A5C1000503 program=90000c010203042a
device RUDE type=201 neuron=04A5C1000504 program=RUDE10
device HMR type=5 neuron=04A5C1000505
  nv 5 nroPgmVer 7 0000000002043c
  file 1 7935
  file 8 3303
)";

class NeuronIDAssignmentTest : public CommissioningTest {
protected:
    const char* Site() const override { return kSite; }
    void SetUp() override
    {
        // The fixture's own set-up has to run first, since the controllers are added to what it
        // prepares.
        CommissioningTest::SetUp();
        // Twelve zeros stand for no neuron ID, so every controller starts as not assigned.
        m_fcu = AddController("FCU_1", ctype::FCU, "000000000000");
        m_tidewire = AddController("TIDEWIRE_1", ctype::Tidewire, "000000000000");
        m_rude = AddController("RUDE_1", ctype::RUDE, "000000000000");
        m_hmr = AddController("VN36A_1", ctype::VN36A, "000000000000");
        AddController("VN36B_1", ctype::VN36B, "000000000000");
        // Messages shown during the set-up are dropped, because the tests compare the exact number
        // and texts of their own.
        testsupport::messages().clear();
    }
    // Rows are looked up by name since the list leaves controllers out, so a row number need not
    // match the order in which they were added. The result is -1 for a controller that is not
    // listed.
    int RowOf(const CNeuronIDAssignment& assignment, const QString& name)
    {
        for (std::size_t i = 0; i < assignment.Rows().size(); ++i)
            if (assignment.Rows()[i].name == name)
                return int(i);
        return -1;
    }
    QString StoredNeuronID(const char* name)
    {
        // The value is read from the project database and not from the controller object, so a
        // change that was made only in memory would not pass.
        return Value("SELECT \"Neuron_ID\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toString();
    }
    // The tests meet two states: 0 for a controller without an ID, and 1 for one that has its ID
    // but is not commissioned.
    int StoredState(const char* name)
    {
        return Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }
    // Waits for the pin of the device (none: nobody presses) pressed after the given seconds.
    CNeuronIDAssignment::Tick PressAfter(CNeuronIDAssignment& assignment, const char* device, int seconds)
    {
        // EXPECT is used since ASSERT cannot leave a function that returns a value.
        EXPECT_EQ(assignment.StartServicePinWait(), 1);
        CNeuronIDAssignment::Tick tick;
        for (int second = 1; second <= CNeuronIDAssignment::kMaxTicks; ++second) {
            // The pin is sent before the tick of its second, so that same tick can pick it up:
            // with seconds at 1 the first tick already receives it.
            if (device && second == seconds)
                Device(device).sendServicePin();
            tick = assignment.OnTick();
            // The wait ends by itself on a received pin or on the time limit. Stopping here keeps
            // the tick that ended it, which carries the outcome the caller checks.
            if (!assignment.Waiting())
                break;
        }
        return tick;
    }

    CController* m_fcu = nullptr;
    CController* m_tidewire = nullptr;
    CController* m_rude = nullptr;
    CController* m_hmr = nullptr;
};

} // namespace

TEST_F(NeuronIDAssignmentTest, ListsTheNetworksControllersButTheVN36B)
{
    CNeuronIDAssignment assignment(2);
    assignment.LoadControllers();
    // The set-up adds five controllers; the VN36B is the one left out.
    ASSERT_EQ(assignment.Rows().size(), 4u);
    const AssignIDRow& row = assignment.Rows()[0];
    EXPECT_EQ(row.name, "FCU_1");
    EXPECT_EQ(row.state, "Not Assigned");
    EXPECT_EQ(row.neuronID, "000000000000");
    EXPECT_EQ(row.typeName, "VN31 FCU2");
    EXPECT_EQ(RowOf(assignment, "VN36B_1"), -1);
    EXPECT_EQ(assignment.SelectCurrentController(), 0) << "mode 2 starts on the first row";

    // Mode 1 starts on the project's current controller instead of the first row. When that one is
    // not listed there is no selection, and an assignment must fail without touching another row.
    CNeuronIDAssignment forCurrent(1);
    forCurrent.LoadControllers();
    Current()->SetCurrentController(m_subnet->FindControllerByName("VN36B_1"));
    EXPECT_EQ(forCurrent.SelectCurrentController(), -1) << "a VN36B is not listed";
    EXPECT_EQ(forCurrent.AssignToSelectedController("04A5C1000501"), 0);
    Current()->SetCurrentController(m_rude);
    EXPECT_EQ(forCurrent.SelectCurrentController(), RowOf(forCurrent, "RUDE_1"));
}

TEST_F(NeuronIDAssignmentTest, ThePinPressedWithinTheWaitAssignsTheNodesID)
{
    CNeuronIDAssignment assignment(2);
    assignment.LoadControllers();
    assignment.SetSelectedRow(RowOf(assignment, "FCU_1"));
    Device("HYD").sendServicePin(); // an old message, dropped when the wait starts
    // 150 seconds lies well inside the limit of 200. The ID received must be the FCU's; the HYD's
    // would mean that the old message survived the start of the wait.
    const CNeuronIDAssignment::Tick tick = PressAfter(assignment, "FCU", 150);
    EXPECT_TRUE(tick.received);
    EXPECT_TRUE(tick.assigned);
    EXPECT_EQ(assignment.ReceivedID(), "04A5C1000501");
    EXPECT_EQ(assignment.Ticks(), 0);
    EXPECT_GE(Device("FCU").winkCount, 1) << "the wink goes out when the wait starts";
    // The ID has to arrive in three places: the row shown, the project database and the controller
    // object. If one lagged behind, the dialog and a later commission would work with different
    // nodes.
    const AssignIDRow& row = assignment.Rows()[std::size_t(assignment.SelectedRow())];
    EXPECT_EQ(row.neuronID, "04A5C1000501");
    EXPECT_EQ(row.state, "Not Commissioned");
    EXPECT_EQ(StoredNeuronID("FCU_1"), "04A5C1000501");
    EXPECT_EQ(StoredState("FCU_1"), 1);
    EXPECT_EQ(m_fcu->GetNeuronID(), "04A5C1000501");
    EXPECT_EQ(Current()->CurrentController(), m_fcu);
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().lastText().toStdString();
}

TEST_F(NeuronIDAssignmentTest, TheNodeThatAnswersMustBeTheSelectedRowsDevice)
{
    // Tidewire and RUDE rows have messages of their own. For other rows the text names the type
    // wanted and the type found, and a RUDE node that answers for an FCU is reported as UNKNOWN.
    struct Case {
        const char* row;
        const char* device;
        QString message;
    } cases[] = {
        {"TIDEWIRE_1", "FCU", devstr::NOT_A_TIDEWIRE},
        {"RUDE_1", "TW", devstr::NOT_A_RUDE},
        {"FCU_1", "HYD", QString(devstr::WRONG_DEVICE).arg("FCU", "HYD")},
        {"FCU_1", "RUDE", QString(devstr::WRONG_DEVICE).arg("FCU", "UNKNOWN")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        testsupport::messages().clear();
        CNeuronIDAssignment assignment(2);
        assignment.LoadControllers();
        assignment.SetSelectedRow(RowOf(assignment, c.row));
        const CNeuronIDAssignment::Tick tick = PressAfter(assignment, c.device, 3);
        // Received without assigned means that the pin was heard but the node failed the check,
        // which is different from a wait that ran out.
        EXPECT_TRUE(tick.received);
        EXPECT_FALSE(tick.assigned);
        // Comparing the whole list also proves that the refusal is reported once and not followed
        // by a second message.
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
        EXPECT_EQ(StoredNeuronID(c.row), "000000000000");
    }
    // The right devices pass the same checks.
    for (auto [row, device] : {std::pair{"TIDEWIRE_1", "TW"}, std::pair{"RUDE_1", "RUDE"}}) {
        // A new assignment for each pair keeps the selection and the wait of the one before out of
        // it.
        CNeuronIDAssignment assignment(2);
        assignment.LoadControllers();
        assignment.SetSelectedRow(RowOf(assignment, row));
        EXPECT_TRUE(PressAfter(assignment, device, 1).assigned) << row;
    }
}

TEST_F(NeuronIDAssignmentTest, NoPressWithin200SecondsEndsTheWaitWithTheExclamationIcon)
{
    CNeuronIDAssignment assignment(2);
    assignment.LoadControllers();
    ASSERT_EQ(assignment.StartServicePinWait(), 1);
    // The loop stops one tick short of the limit: 199 ticks pass with the wait still on, and the
    // 200th, made on its own below, ends it.
    for (int second = 1; second < CNeuronIDAssignment::kMaxTicks; ++second)
        ASSERT_FALSE(assignment.OnTick().timedOut) << second;
    EXPECT_EQ(assignment.Ticks(), 199);
    EXPECT_TRUE(assignment.Waiting());
    const CNeuronIDAssignment::Tick tick = assignment.OnTick();
    EXPECT_TRUE(tick.timedOut);
    EXPECT_FALSE(assignment.Waiting());
    EXPECT_EQ(assignment.Ticks(), 0);
    const auto shown = testsupport::messages().messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, devstr::PIN_NOT_PRESSED);
    // The type also carries other flags such as the buttons, so the mask singles out the icon
    // before the comparison.
    EXPECT_EQ(shown[0].type & platform::MB_ICONMASK, platform::MB_ICONWARNING);
}

TEST_F(NeuronIDAssignmentTest, TypedIDsAreCheckedBeforeAnythingIsStored)
{
    // The second controller owns the ID that the first case types in lower case, so the comparison
    // must not depend on the letter case.
    ASSERT_NE(AddController("FCU_2", ctype::FCU, "04A5C1000502"), nullptr);
    CNeuronIDAssignment assignment(2);
    assignment.LoadControllers();
    assignment.SetSelectedRow(RowOf(assignment, "FCU_1"));
    // The second ID has ten digits where a neuron ID has twelve. Each refusal must leave both the
    // database and the row at the zeros they had.
    struct Case {
        const char* id;
        QString message;
    } cases[] = {
        {"04a5c1000502", devstr::DUPLICATE_NEURON_ID}, // FCU_2's, in any letter case
        {"04A5C10005", dlgstr::text(dlgstr::NEURON_ID_DIGITS)},
    };
    for (const Case& c : cases) {
        testsupport::messages().clear();
        EXPECT_EQ(assignment.AssignToSelectedController(c.id), 0) << c.id;
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
        EXPECT_EQ(StoredNeuronID("FCU_1"), "000000000000");
        EXPECT_EQ(assignment.Rows()[std::size_t(assignment.SelectedRow())].neuronID, "000000000000");
    }
    // Several other controllers also hold the zeros, so the duplicate check has to let this value
    // through; otherwise an ID could not be taken back. The state then stays at 0, not assigned.
    EXPECT_EQ(assignment.AssignToSelectedController("000000000000"), 1) << "none is nobody's";
    EXPECT_EQ(StoredState("FCU_1"), 0);
}

TEST_F(NeuronIDAssignmentTest, AnAssignedBuildingManagerIsDownloadedWhole)
{
    // Network, subnet and node together select the rows of this one controller; their order must
    // match the three placeholders in the condition below.
    const QVariantList key{m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID()};
    const char* where = " WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ?";
    // Both tables are first marked as unchanged, so a changed mark found at the end can only come
    // from the assignment.
    Current()->ProjectDatabase()->SetConfigNVsState(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), 0);
    Current()->ProjectDatabase()->SetFVChangedStatus(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), 0);
    // The later checks count rows still unchanged and expect 0, which an empty table would also
    // give. These two make sure that there are rows to mark.
    ASSERT_GT(Value(QStringLiteral("SELECT COUNT(*) FROM \"Config_NV\"") + where, key).toInt(), 0);
    ASSERT_GT(Value(QStringLiteral("SELECT COUNT(*) FROM \"Controller_File_Variable_Data\"") + where, key).toInt(), 0);

    CNeuronIDAssignment assignment(2);
    assignment.LoadControllers();
    assignment.SetSelectedRow(RowOf(assignment, "VN36A_1"));
    ASSERT_TRUE(PressAfter(assignment, "HMR", 1).assigned) << testsupport::messages().lastText().toStdString();
    // No row left at 0 means that every configuration value is marked as changed, and so is due
    // for download to the newly assigned node.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM \"Config_NV\"") + where + " AND \"ChangedOrNot\" = 0", key).toInt(), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM \"Controller_File_Variable_Data\"") + where + " AND \"ChangedOrNot\" = 0", key).toInt(), 0);
}

TEST_F(NeuronIDAssignmentTest, WithoutTheNetworkInterfaceTheWaitDoesNotStart)
{
    // The pulled interface is a state of the whole process. The result is kept and the interface
    // put back before any check, so that the following tests find it connected.
    lonkit::pullNetworkInterface(true);
    CNeuronIDAssignment assignment(2);
    assignment.LoadControllers();
    const int started = assignment.StartServicePinWait();
    lonkit::pullNetworkInterface(false);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(assignment.Waiting());
    EXPECT_EQ(testsupport::messages().lastText(), "Network interface connection is not available, Aborting the operation");
}

// Back-end 1: the service pin of a node behind the simulated Tidewire interface on a pseudo-terminal.
class TidewireServicePinTest : public commissioningtest::TidewireNetworkTest {};

TEST_F(TidewireServicePinTest, APressedServicePinBehindTheInterfaceAssignsTheSelectedController)
{
    ASSERT_NE(AddController("FCU_1", ctype::FCU, "000000000000"), nullptr);
    CNeuronIDAssignment assignment(2);
    assignment.LoadControllers();
    // The project has a single controller here, so the first row is the one that must receive the
    // ID.
    ASSERT_EQ(assignment.SelectCurrentController(), 0);
    // The wait must start before the pin is pressed, because starting it drops the messages that
    // came earlier.
    ASSERT_EQ(assignment.StartServicePinWait(), 1);
    tidewiresim::TidewireSimulator::NetworkNode node;
    node.neuronId = QByteArray::fromHex("04a5c1000905");
    node.programId = QByteArray::fromHex("900001020304050a");
    m_sim.setNetworkNodes({node});
    m_sim.pressServicePin(node);
    CNeuronIDAssignment::Tick tick;
    // The pin's message crosses the terminal on the driver's reader thread.
    for (int i = 0; i < 100 && assignment.Waiting(); ++i) {
        tick = assignment.OnTick();
        if (!tick.received)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(tick.received);
    EXPECT_TRUE(tick.accepted);
    EXPECT_TRUE(tick.assigned);
    EXPECT_EQ(assignment.ReceivedID(), "04A5C1000905");
    // The typed form is upper case without separators, whereas the simulated node was given raw
    // bytes; the database must hold the text form.
    EXPECT_EQ(Value("SELECT \"Neuron_ID\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'FCU_1'").toString(),
              "04A5C1000905");
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();
}
