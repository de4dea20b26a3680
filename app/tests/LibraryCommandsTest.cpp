// The monitor, the network groups, the flow linearisation values, the counters and run times and the
// training entries: what the libraries and plug-ins are handed, the refusals, and the enabling rules.
#include "AppCommands.h"
#include "CController.h"
#include "CItemTipListBox.h"
#include "CNetworkTimeSettingsDlg.h"
#include "CResetCountersRuntimesDlg.h"
#include "CVN36CResetCountersRuntimesDlg.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProjectTree.h"
#include "CSelectControllerDlg.h"
#include "ModalDialogs.h"
#include "NetworkViewFixture.h"
#include "ModalDriver.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "Settings.h"
#include "SimulatedDevices.h"
#include "ToolCommands.h"
#include "strings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// The simulated site answers for four devices: VAV, NEWTDX, OLDTDX and HMR. The other controllers
// that SetUp writes to the database have no device here, so a request to VAV_2, for example, fails
// even on line. Devices and database rows are matched by neuron ID, subnet and node, so a change
// here needs the same change in the rows of SetUp.
const char* const kSite = R"(
device VAV type=3 neuron=04A5C1000406 domain=123456 subnet=2 node=1
device NEWTDX type=30 neuron=04A5C1000407 domain=123456 subnet=2 node=2
  nv 5 nroPgmVer 6 000000006301
device OLDTDX type=30 neuron=04A5C1000408 domain=123456 subnet=2 node=3
  nv 5 nroPgmVer 6 000000006300
device HMR type=5 neuron=04A1B2C3D4E3 domain=123456 subnet=2 node=6
  nv 10 nvoClock 7 07ea0c110e1e00
  nv 218 nvoCounter_0 2 0102
)";

} // namespace

// Fixture with one project network "N", one subnet "S" and eight controllers of differing type and
// state. A test picks its link: off line as SetUp leaves it, MarkConnected() for a network that
// counts as connected but whose requests fail, or GoOnline() for real exchanges with the simulated
// devices. Library calls are recorded by TestPlugins and read back through Calls(), unless a test
// switches to the shipped libraries.
class LibraryCommandsTest : public NetworkViewTest {
protected:
    void SetUp() override
    {
        NetworkViewTest::SetUp();
        int units = 1;
        // The title that the flow viewer test expects, with m/s in it, depends on this project
        // setting.
        Current()->SetEngineeringUnits(&units);
        CNetwork added(Current());
        added.SetName("N");
        added.SetDomain0ID(0x123456);
        added.SetDomain0Length(3);
        ASSERT_EQ(Current()->AddNetwork(&added), 1);
        // The ID is read back only after AddNetwork() succeeded, because the rows written below
        // refer to the network by it.
        m_networkId = added.GetNetworkID();
        auto* db = Current()->ProjectDatabase();
        db->ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\", "
                       "\"No_Of_Controllers\") VALUES (?, 2, 'S', 0)",
                       {m_networkId});
        // The subnet row was inserted directly, so the network's own count is set by hand to agree
        // with it.
        db->ExecuteSQL("UPDATE \"Networks\" SET \"No_Of_Subnets\" = 1 WHERE \"Network_ID\" = ?", {m_networkId});
        const struct {
            int node;
            const char* name;
            const char* neuron;
            int type;
            // State 1 is configured and 2 is commissioned. VAV_2 with 0 is neither, and the
            // enabling rules refuse it monitoring, resetting and flow values alike.
            int state;
        } rows[] = {{1, "VAV_1", "04A5C1000406", 3, 1},     {2, "NEWTDX", "04A5C1000407", 30, 2},
                    {3, "OLDTDX", "04A5C1000408", 30, 2},  {4, "VFD_1", "04A1B2C3D4E1", 66, 2},
                    {5, "KQRS_1", "04A1B2C3D4E2", 18, 2},  {6, "HMR_1", "04A1B2C3D4E3", 5, 2},
                    {7, "RUDE_1", "04A1B2C3D4E4", 201, 2}, {8, "VAV_2", "04A1B2C3D4E5", 3, 0}};
        for (const auto& r : rows)
            modeltest::AddControllerRow(*db, m_networkId, 2, r.node, r.name, r.type, r.state);
        // AddControllerRow() is given no neuron ID, so a second pass fills it in. The controller
        // name is the key of the update, which is why the names must differ.
        for (const auto& r : rows)
            db->ExecuteSQL("UPDATE \"Controllers\" SET \"Neuron_ID\" = ? WHERE \"Controller_Name\" = ?", {r.neuron, r.name});
        db->WriteNetworkGroupDetails(m_networkId, "G1", {"VAV_1/nvoSpaceTemp"});
        // The network is loaded only now that its subnet, controllers and group are in the
        // database; rows added after Load() would not be among what it read.
        m_network = new CNetwork(Current());
        m_network->Load("N", 1);
        Current()->SetCurrentNetwork(m_network);
        Tree()->HighlightCurrentNetwork();
        m_plugins = std::make_unique<TestPlugins>(m_dir);
    }
    void TearDown() override
    {
        // MarkConnected() sets the connected network too, so this branch also runs for tests that
        // never had a link. Disconnecting comes first, while the communication services made by
        // GoOnline() still exist.
        if (Current() && Current()->ConnectedNetwork()) {
            m_network->Disconnect();
            Current()->SetConnectedNetwork(nullptr);
        }
        m_workspaceComm.reset();
        m_plugins.reset();
        NetworkViewTest::TearDown();
    }
    CMainFrame* Frame() { return m_app->MainFrame(); }
    QList<QJsonObject> Calls() const { return m_plugins->Calls(); }
    CController* Controller(const QString& name) { return CMainFrame::FindInOpenNetwork(name).second; }
    void MakeCurrent(const QString& name) { Current()->SetCurrentController(Controller(name)); }
    // The network marked connected, without a link: every device request fails.
    void MarkConnected() { Current()->SetConnectedNetwork(m_network); }
    // Connects the network to the simulated devices of the site.
    void GoOnline()
    {
        // The steps depend on each other: the devices are loaded first, then the card and the
        // services are set up, and Connect() comes last because it needs them.
        std::string error;
        ASSERT_TRUE(m_devices.Load(kSite, error)) << error;
        // The kit loads from the program's folder.
        platform::setInstallDirectory(testsupport::binDirectory());
        modeltest::UsePcLonCard();
        m_workspaceComm = CreateLonCommServices();
        Workspace().SetCommunication(m_workspaceComm.get());
        ASSERT_EQ(m_network->Connect(), 1);
        // The connected network is set here as well as by Connect(), since the enabling rules and
        // the teardown go by Current()->ConnectedNetwork().
        Current()->SetConnectedNetwork(m_network);
        // The kit stays loaded: the test plug-ins' folder is the install folder again.
        platform::setInstallDirectory(testsupport::testPluginBase());
    }
    // Searches the whole tree for the exact text and returns the first match, or null when there
    // is none. A point group must therefore not share its name with a controller or subnet if a
    // test selects it this way.
    QTreeWidgetItem* ItemNamed(const QString& text)
    {
        const auto found = Frame()->TreeControl()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // An empty list means either that the tree has no "Point Groups" folder or that the folder has
    // no children.
    QStringList PointGroupsInTree()
    {
        QStringList groups;
        if (QTreeWidgetItem* folder = ItemNamed("Point Groups"))
            for (int i = 0; i < folder->childCount(); ++i)
                groups << folder->child(i)->text(0);
        return groups;
    }
    // Asks the command's rule alone and does not run the command. The rule may still change state:
    // the checks of tree entries make the selected controller the current one.
    bool Enabled(int id) { return Frame()->CommandRuleAllows(id); }
    QString LastText() { return testsupport::messages().lastText(); }

    int m_networkId = 0;
    CNetwork* m_network = nullptr;
    std::unique_ptr<TestPlugins> m_plugins;
    SimulatedDevices m_devices;
    std::unique_ptr<CommServices> m_workspaceComm;
};

TEST_F(LibraryCommandsTest, TheLibrariesAreHandedTheControllerAndTheNetwork)
{
    MakeCurrent("VFD_1");
    // Called before MarkConnected(), so the library must be told connected 0, with no group name
    // and mode 0.
    ShowPointGroups(QString(), 0);
    MarkConnected();
    // The two commands take the group from the tree's selection, so G1 has to be selected before
    // they run.
    Frame()->TreeControl()->setCurrentItem(ItemNamed("G1"));
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_POINT_GROUP_MONITOR));
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_POINT_GROUP_MODIFY));
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 3);
    const struct {
        int connected;
        const char* name;
        int mode;
    } groups[] = {{0, "", 0}, {1, "G1", 2}, {1, "G1", 1}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject& call = calls[i];
        EXPECT_EQ(call["module"].toString(), TestPlugins::StandInFor("QENNetworkGroup"));
        EXPECT_EQ(call["export"].toString(), "LoadNetworkGroup");
        EXPECT_EQ(call["network"].toInt(), m_networkId);
        EXPECT_EQ(call["connected"].toInt(), groups[i].connected) << i;
        EXPECT_TRUE(call["parent"].toBool());
        EXPECT_EQ(call["name"].toString(), groups[i].name) << i;
        EXPECT_EQ(call["mode"].toInt(), groups[i].mode) << i;
    }
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

// The shipped monitoring library is handed the controller: its sheet names it, and a node that does
// not answer is told of by the library, by its name.
TEST_F(LibraryCommandsTest, MonitorRunsTheShippedLibraryOnTheController)
{
    GoOnline();
    // Has to follow GoOnline(), which ends by making the test plug-ins' folder the install folder
    // again.
    TestPlugins::UseInstallation(testsupport::binDirectory());
    QStringList captions;
    // Stands in for the user: it notes the sheet's title and returns a result, so the test does
    // not wait in a modal loop.
    pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
        captions << dialog.windowTitle();
        return 2;
    });
    MakeCurrent("OLDTDX");
    ShowMonitor();
    MakeCurrent("VAV_2"); // its device is not there
    ShowMonitor();
    // The driver holds a reference to the local captions, so it is removed before that list goes
    // out of scope.
    pluginkit::SetModalDriver({});
    // One caption for two ShowMonitor() calls: no sheet opened for VAV_2, which only produced the
    // message below.
    EXPECT_EQ(captions, QStringList{"Monitoring   OLDTDX"});
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{"VAV_2: Unable to monitor the Device.Device may be either offline or not responding."});
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(LibraryCommandsTest, MonitorRefusesWhatItCannotShowAndLoadsNothing)
{
    MarkConnected();
    const struct {
        const char* controller;
        int message;
    } cases[] = {
        {"KQRS_1", IDS_MONITORING_NOT_SUPPORTED},
        {"RUDE_1", IDS_MONITORING_NOT_SUPPORTED},
        {"NEWTDX", IDS_UNABLE_TO_READ_CONTROLLER}, // no link: the version cannot be read
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the comparison sees only the message of this controller.
        testsupport::messages().clear();
        MakeCurrent(c.controller);
        ShowMonitor();
        EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(c.message)}) << c.controller;
    }
    // Chosen in Select a Controller, the type-18 controller is refused the same way.
    testsupport::messages().clear();
    // Plays the user's choice in the dialog: it makes the type-18 controller current and accepts.
    // The refusal must then come from the command itself.
    Frame()->SetDialogRunner([this](QDialog& dialog, const QString&) {
        EXPECT_EQ(static_cast<CSelectControllerDlg&>(dialog).Mode(), CSelectControllerDlg::Monitoring);
        MakeCurrent("KQRS_1");
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_MONITOR));
    EXPECT_EQ(LastText(), LoadString(IDS_MONITORING_NOT_SUPPORTED));
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(LibraryCommandsTest, TheVersionGateAsksTheDevice)
{
    GoOnline();
    MakeCurrent("NEWTDX"); // reads 99.1
    ShowMonitor();
    EXPECT_EQ(LastText(), LoadString(IDS_VN36D_NOT_SUPPORTED));
    // The same gate guards the counters. The device's value ends in 6301 and is refused as 99.1,
    // while OLDTDX, whose value ends in 6300, is let through in the monitoring and counter tests.
    EXPECT_FALSE(ResetCountersAndRuntimes(true));
    EXPECT_TRUE(Calls().isEmpty());
}

// View Flow Linearisation Values opens the VAV II's shipped viewer on the controller, in the
// project's units, once its device answered the status query.
TEST_F(LibraryCommandsTest, TheFlowValuesOpenTheShippedViewerAfterTheStatusQuery)
{
    GoOnline();
    TestPlugins::UseInstallation(testsupport::binDirectory());
    QStringList shown;
    pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
        shown << dialog.windowTitle();
        // Dialog controls are found by object name, which here is the control's number as text.
        if (auto* calibration = dialog.findChild<QGroupBox*>("1092"))
            shown << calibration->title();
        return int(QDialog::Accepted);
    });
    MakeCurrent("VAV_1");
    ViewFlowSensorValues();
    // VAV_2's device is not there: its status query fails and nothing is loaded.
    MakeCurrent("VAV_2");
    ViewFlowSensorValues();
    pluginkit::SetModalDriver({});
    // Exactly one title and one group caption: the viewer opened for VAV_1 and not for VAV_2.
    EXPECT_EQ(shown, QStringList({"View Flow Linearisation Values (Device: VAV_1    Neuron ID: 04A5C1000406)",
                                  "Flow Calibration Values(m/s)"}));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_UNABLE_TO_READ_DEVICE_VALUES)});
    // The mask keeps just the icon bits of the message type, so the buttons do not matter to the
    // comparison.
    EXPECT_EQ(testsupport::messages().messages()[0].type & platform::MB_ICONMASK, unsigned(platform::MB_ICONERROR));
}

TEST_F(LibraryCommandsTest, DeletingAPointGroupAsksAndTheTreeFollowsTheLibrarysNotice)
{
    Tree()->AddPointGroups();
    ASSERT_EQ(PointGroupsInTree(), QStringList{"G1"});
    Frame()->TreeControl()->setCurrentItem(ItemNamed("G1"));
    // The answer is set before the command, since the question is asked while ExecuteCommand() is
    // still running.
    testsupport::messages().answer(platform::IDNO);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_POINT_GROUP_DELETE));
    EXPECT_EQ(LastText(), LoadString(IDS_DELETE_POINT_GROUP));
    // After a No, both the tree and the database must still hold the group.
    EXPECT_EQ(PointGroupsInTree(), QStringList{"G1"});
    QStringList names;
    Current()->ProjectDatabase()->ReadNetworkGroupNames(m_networkId, names);
    EXPECT_EQ(names, QStringList{"G1"});

    const std::uint64_t before = platform::clock().tickCount();
    testsupport::messages().answer(platform::IDYES);
    Frame()->TreeControl()->setCurrentItem(ItemNamed("G1"));
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_POINT_GROUP_DELETE));
    // The deletion must let at least 1000 ticks of the platform clock pass before it returns.
    EXPECT_GE(platform::clock().tickCount() - before, 1000u);
    EXPECT_TRUE(PointGroupsInTree().isEmpty());
    // Emptied first, so that the G1 read earlier cannot be taken for a result of this query.
    names.clear();
    Current()->ProjectDatabase()->ReadNetworkGroupNames(m_networkId, names);
    EXPECT_TRUE(names.isEmpty());

    // The library saved a group and tells the main window.
    Current()->ProjectDatabase()->WriteNetworkGroupDetails(m_networkId, "G2", {"HMR_1/nvoSpaceTemp"});
    // Qt takes ownership of a posted event and deletes it after delivery, so it must come from
    // new. Delivery waits for the event loop, hence processEvents() before the tree is checked.
    QCoreApplication::postEvent(Frame(), new QEvent(static_cast<QEvent::Type>(NetworkGroupsChangedEvent)));
    QCoreApplication::processEvents();
    EXPECT_EQ(PointGroupsInTree(), QStringList{"G2"});
}

TEST_F(LibraryCommandsTest, TheEntriesFollowTheirRules)
{
    auto treeSelect = [this](const QString& name) { Frame()->TreeControl()->setCurrentItem(ItemNamed(name)); };
    // Off line.
    EXPECT_FALSE(Enabled(ID_MONITOR));
    EXPECT_FALSE(Enabled(ID_RESET_COUNTERS));
    EXPECT_FALSE(Enabled(ID_VIEW_FLOW_VALUES));
    EXPECT_FALSE(Enabled(ID_NETWORK_TIME));
    EXPECT_TRUE(Enabled(ID_POINT_GROUP_CONNECTED_MENU));
    EXPECT_TRUE(Enabled(ID_POINT_GROUP_PROJECT_MENU));
    // The tree's point group entry is allowed on the network and refused on a subnet.
    treeSelect("N");
    EXPECT_TRUE(Enabled(ID_POINT_GROUP_TREE));
    treeSelect("S");
    EXPECT_FALSE(Enabled(ID_POINT_GROUP_TREE));
    EXPECT_FALSE(Enabled(ID_SIMULATOR_FILE));
    EXPECT_TRUE(Frame()->IsCommandEnabled(ID_ENGINEERING_UNITS));
    EXPECT_TRUE(Frame()->IsCommandEnabled(ID_TRAINING_HANDS_ON));

    // From here the same rules are asked with a connected network; no device is needed, as they go
    // by the stored state.
    MarkConnected();
    EXPECT_TRUE(Enabled(ID_MONITOR));
    EXPECT_TRUE(Enabled(ID_RESET_COUNTERS)); // the commissioned drive
    EXPECT_TRUE(Enabled(ID_VIEW_FLOW_VALUES)); // VAV_1 is configured, not commissioned: enough
    EXPECT_TRUE(Enabled(ID_NETWORK_TIME));
    EXPECT_TRUE(Frame()->IsCommandEnabled(ID_NETWORK_TIME));

    // Monitoring and resetting need not go together: KQRS_1 may be monitored by rule, although
    // ShowMonitor() then refuses its type with a message. RUDE_1 is commissioned like VFD_1, yet
    // its type gets none of the three.
    const struct {
        const char* controller;
        bool monitorTree, resetTree, flowTree;
    } tree[] = {
        {"VAV_1", true, false, true},   {"VAV_2", false, false, false}, {"VFD_1", true, true, false},
        {"HMR_1", true, true, false},  {"RUDE_1", false, false, false}, {"KQRS_1", true, false, false},
    };
    for (const auto& t : tree) {
        treeSelect(t.controller);
        EXPECT_EQ(Enabled(ID_MONITOR_TREE), t.monitorTree) << t.controller;
        EXPECT_EQ(Enabled(ID_RESET_COUNTERS_TREE), t.resetTree) << t.controller;
        EXPECT_EQ(Enabled(ID_VIEW_FLOW_VALUES_TREE), t.flowTree) << t.controller;
        // The checks made the selected controller the current one, which the view's entries use.
        ASSERT_NE(Current()->CurrentController(), nullptr);
        EXPECT_EQ(Current()->CurrentController()->GetName(), t.controller);
        EXPECT_EQ(Enabled(ID_RESET_COUNTERS_VIEW), t.resetTree) << t.controller;
        EXPECT_EQ(Enabled(ID_VIEW_FLOW_VALUES_VIEW), t.flowTree) << t.controller;
    }
}

TEST_F(LibraryCommandsTest, NetworkTimeAndTheCounterEntriesOpenTheirDialogs)
{
    GoOnline();
    QStringList shown;
    Frame()->SetDialogRunner([&shown](QDialog& dialog, const QString&) {
        if (auto* time = qobject_cast<CNetworkTimeSettingsDlg*>(&dialog)) {
            // The first clock was read as the dialog opened.
            const QTableWidget* grid = time->findChild<QTableWidget*>("1126");
            shown << "time " + grid->item(0, 0)->text() + " " + grid->item(0, 1)->text();
        } else if (auto* select = qobject_cast<CSelectControllerDlg*>(&dialog)) {
            // The runner replaces the normal showing of the dialog, so its initialisation is
            // called by hand; the list is needed before HMR_1 can be found in it.
            select->OnInitDialog();
            select->List()->setCurrentRow(select->List()->FindStringExact(-1, "HMR_1"));
            select->OnOK();
        }
        // Rejected is returned even after OnOK(), and the reset dialog still opens for HMR_1, so
        // the choice takes effect through OnOK() and not through this result.
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_NETWORK_TIME));
    // This is the clock of HMR in kSite: 07ea is 2026, 0c is 12, 11 is 17, and 0e with 1e is
    // 14:30, shown as 02:30 pm.
    EXPECT_EQ(shown, QStringList{"time 12/17/26 02:30:00 pm"});

    // The counter dialogs run their own modal loop: which one opened, and the first count it shows.
    const auto expectDialog = [&shown] {
        // Must be armed before each command that opens a counter dialog: the command blocks in the
        // dialog's modal loop until reject() ends it.
        testsupport::whenModal([&shown](QWidget* modal) {
            const QLineEdit* count = modal->findChild<QLineEdit*>("CounterValue1");
            // A dash would mean that the field is missing, while an empty text means that it is
            // there but shows no count, as for the two plant controllers.
            shown << QString(modal->metaObject()->className()) + " " + (count ? count->text() : "-");
            static_cast<QDialog*>(modal)->reject();
        });
    };
    shown.clear();
    MakeCurrent("HMR_1");
    expectDialog();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_RESET_COUNTERS_VIEW));
    MakeCurrent("OLDTDX");
    expectDialog();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_RESET_COUNTERS_VIEW));
    // The tree's entry asks no version: the newer plant controller opens too.
    Frame()->TreeControl()->setCurrentItem(ItemNamed("NEWTDX"));
    expectDialog();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_RESET_COUNTERS_TREE));
    // Chosen in Select a Controller.
    expectDialog();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_RESET_COUNTERS));
    // 258 is the 0102 of HMR's nvoCounter_0 in kSite: 1 * 256 + 2. The last entry shows HMR_1
    // because the select dialog chose it, although NEWTDX was selected in the tree.
    EXPECT_EQ(shown, (QStringList{"CResetCountersRuntimesDlg 258", "CVN36CResetCountersRuntimesDlg ",
                                  "CVN36CResetCountersRuntimesDlg ", "CResetCountersRuntimesDlg 258"}));
    // The view's entry keeps the version gate.
    MakeCurrent("NEWTDX");
    testsupport::messages().clear();
    // No dialog is expected here, so none is armed; the refusal is a message.
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_RESET_COUNTERS_VIEW));
    EXPECT_EQ(LastText(), LoadString(IDS_VN36D_NOT_SUPPORTED));
}

TEST_F(LibraryCommandsTest, TheTrainingProgramStartsByItsPathWithThePackageAsItsArgument)
{
    testsupport::TempDir install;
    ASSERT_TRUE(QDir().mkpath(install.file("Training")));
    const testsupport::ArgumentRecorder player(install.file("Training/player.sh"));
    platform::setInstallDirectory(install.path());
    const QString key = "Software\\Velmora Inc\\Lumetra\\TRAINING";
    // The setting is taken whole as a file name and not handed to a shell. No file has this name,
    // so the start fails, and the check for x below shows that the second command never ran.
    platform::writeSetting(key, "PROGRAM", "player.sh; touch x", platform::Hive::LocalMachine);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_TRAINING_SHOW_ME));
    EXPECT_EQ(LastText(), LoadString(IDS_TRAINING_FAILED));
    platform::writeSetting(key, "PROGRAM", "player.sh", platform::Hive::LocalMachine);
    testsupport::messages().clear();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_TRAINING_SHOW_ME));
    // One argument only, the full path of the package. The test never creates that file, so its
    // absence does not stop the start.
    EXPECT_EQ(player.arguments(), install.file("Training/TRN4.Pkg") + "|");
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
    EXPECT_FALSE(QFile::exists(install.file("Training/x")));
    // The setting lies in the machine's hive, outside the temporary folder, so it does not vanish
    // with the folder.
    platform::removeSetting(key, "PROGRAM", platform::Hive::LocalMachine);
}
