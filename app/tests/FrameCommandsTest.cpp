// The frame's project, network, subnet and controller entries: their enabling rules in each working
// state and for each tree selection, the dialogs they open with their presets, the tree entries that
// act without a dialog, and the network view the frame shows.
#include "CController.h"
#include "CSubnet.h"
#include "CTestView.h"
#include "FrameFixture.h"
#include "INetworkView.h"
#include "NetworkConnect.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QStackedWidget>

namespace {

// Records what the project tree asks of the view.
struct RecordingView : INetworkView {
    // One text per request, such as "3:AHU" for controller AHU in the subnet with id 3.
    QStringList shown;
    void ShowController(int subnetId, const QString& name) override
    {
        shown << QStringLiteral("%1:%2").arg(subnetId).arg(name);
    }
};

} // namespace

// Tests drive the frame as a user would: Select sets the tree selection, and ExecuteCommand runs
// an entry if its rule allows it. With RecordDialogs installed, a command gets as far as building
// its dialog and is then answered as if the user had cancelled. Each dialog request lands in
// m_opened.
class FrameCommandsTest : public FrameTest {
protected:
    // What a command asked for: the class of the dialog and the text it should start with, empty
    // when there is no preset.
    struct Opened {
        QString dialog;
        QString preset;
        // Lets whole lists of requests be compared with one EXPECT_EQ.
        bool operator==(const Opened&) const = default;
    };
    // Dialogs are recorded instead of run.
    void RecordDialogs()
    {
        Frame()->SetDialogRunner([this](QDialog& dialog, const QString& preset) {
            // className gives the most derived class that has its own Q_OBJECT, which identifies
            // the dialog without running it.
            m_opened.push_back({QString::fromLatin1(dialog.metaObject()->className()), preset});
            // Rejected makes the command carry on as after Cancel, so no change follows from the
            // dialog.
            return int(QDialog::Rejected);
        });
    }
    // A null item clears the current one, which is how the cases for the main menu run without a
    // selection.
    void Select(QTreeWidgetItem* item) { Frame()->TreeControl()->setCurrentItem(item); }
    // A tree item the rules compare by text only.
    QTreeWidgetItem* FakeItem(QTreeWidgetItem* parent, const QString& text, int kind)
    {
        // The parent item owns the new one, so tests do not delete it.
        auto* item = new QTreeWidgetItem(parent, QStringList{text});
        item->setData(0, CMainFrame::KindRole, kind);
        return item;
    }
    // Needs a current network. The comparison is exact, and the result is null if no subnet has
    // the name.
    CSubnet* SubnetNamed(const QString& name)
    {
        for (CSubnet* subnet : Current()->CurrentNetwork()->Subnets())
            if (subnet->GetName() == name)
                return subnet;
        return nullptr;
    }
    // The cast relies on the frame's central widget being a stack; the result is the page on top.
    QWidget* CentralPage() { return static_cast<QStackedWidget*>(Frame()->centralWidget())->currentWidget(); }

    // Requests in the order they were made; tests that loop over commands clear it before each
    // one.
    std::vector<Opened> m_opened;
};

TEST_F(FrameCommandsTest, MainEntriesFollowTheWorkingState)
{
    // Columns: project without network, network without subnets, network with an empty subnet,
    // network with controllers, that network connected, no project.
    const std::vector<std::function<void()>> states{
        [] {},
        [this] { OpenNetwork("EMPTY", {}); },
        [this] {
            // The earlier network is closed first, so that the new one is the only one open.
            Current()->CurrentNetwork()->Close();
            OpenNetwork("ONE", {{2, "FLOOR 1", {}}});
        },
        [this] {
            Current()->CurrentNetwork()->Close();
            OpenNetwork("FULL", {{2, "FLOOR 1", {{1, "AHU", 5}}}});
        },
        [this] { Current()->SetConnectedNetwork(Current()->CurrentNetwork()); },
        [this] {
            // The connection is given up before the project closes, and the frame is then told to
            // show the menus for no project.
            Current()->SetConnectedNetwork(nullptr);
            Current()->Close();
            Frame()->ShowNoProjectMenu();
        },
    };
    struct Row {
        int id;
        // The character at a state's index is 1 if the entry is on, so each text needs as many
        // characters as there are states.
        const char* enabled; // one character per state
    };
    // For example, "010000" for adding a subnet means on in state 1 alone, the network without
    // subnets. "111101" for replicating means off just while connected, even though the last state
    // has no project.
    const Row rows[] = {
        {ID_PROJECT_NEW, "111111"},        {ID_PROJECT_OPEN, "111111"},        {ID_PROJECT_DELETE, "111111"},
        {ID_PROJECT_EDIT, "111110"},       {ID_NETWORK_NEW, "111100"},         {ID_NETWORK_OPEN, "011100"},
        {ID_NETWORK_EDIT, "011100"},       {ID_NETWORK_DELETE, "011100"},      {ID_NETWORK_CLOSE, "011100"},
        {ID_SUBNET_ADD, "010000"},         {ID_SUBNET_DELETE, "001100"},       {ID_SUBNET_EDIT, "001100"},
        {ID_CONTROLLER_NEW, "001100"},     {ID_CONTROLLER_EDIT, "000100"},     {ID_CONTROLLER_DELETE, "000100"},
        {ID_CONTROLLER_APPLICATION, "000110"}, {ID_CONTROLLER_REPLICATE, "111101"}, {ID_CONNECT, "011100"},
        {ID_VIEW_CONNECT, "111101"},       {ID_DISCONNECT, "000010"},          {ID_VIEW_DISCONNECT, "000010"},
        {ID_COMM_SETTINGS, "111101"},
    };
    for (std::size_t state = 0; state < states.size(); ++state) {
        // The state is built once and then checked against the whole table.
        states[state]();
        for (const Row& row : rows)
            EXPECT_EQ(Enabled(row.id), row.enabled[state] == '1') << "entry " << row.id << " in state " << state;
    }
}

TEST_F(FrameCommandsTest, EveryEntryIsOffWhileAConnectionAttemptRuns)
{
    OpenNetwork("NORTH", {{2, "FLOOR 1", {{1, "AHU", 5}}}});
    // Shows that the entry was on beforehand, so being off below is due to the attempt.
    ASSERT_TRUE(Frame()->IsCommandEnabled(ID_CONNECT));
    // Sets the frame's flag directly; no connection is actually attempted.
    SetConnectionInProgress(Frame(), true);
    EXPECT_TRUE(Frame()->IsBusy());
    // The list includes entries that need no network, such as New Project and the tree control, to
    // show that the block comes before their own rules.
    for (int id : {ID_PROJECT_NEW, ID_CONNECT, ID_CONTROLLER_NEW, ID_NETWORK_CLOSE, ID_VIEW_TREE_CONTROL})
        EXPECT_FALSE(Frame()->IsCommandEnabled(id)) << id;
    // A disabled entry is refused when executed too, and the network stays open.
    EXPECT_FALSE(Frame()->ExecuteCommand(ID_NETWORK_CLOSE));
    EXPECT_EQ(Current()->OpenNetworks().size(), 1u);
    SetConnectionInProgress(Frame(), false);
    EXPECT_TRUE(Frame()->IsCommandEnabled(ID_CONNECT));
}

TEST_F(FrameCommandsTest, TreeEntriesCompareTheSelectionWithTheOpenProjectAndNetwork)
{
    // Opened and closed again, SOUTH stays in the tree as a network that is stored but not loaded.
    OpenNetwork("SOUTH", {});
    Current()->CurrentNetwork()->Close();
    OpenNetwork("NORTH", {{2, "FLOOR 1", {{1, "AHU", 5}}}});
    QTreeWidgetItem* other = FakeItem(Frame()->TreeControl()->topLevelItem(0), "OTHER", 104);
    // Columns: another project, the open project, the open network, a network not loaded, a subnet
    // of the open network, a controller of it.
    QTreeWidgetItem* items[] = {other,
                                Tree()->FindProjectItem("Plant"),
                                Tree()->FindNetworkItem("Plant", "NORTH"),
                                Tree()->FindNetworkItem("Plant", "SOUTH"),
                                Tree()->FindSubnetItem("Plant", "NORTH", "FLOOR 1"),
                                Tree()->FindControllerItem("Plant", "NORTH", "FLOOR 1", "AHU")};
    // A missing item would make its column meaningless, and text(0) is called on it later.
    for (QTreeWidgetItem* item : items)
        ASSERT_NE(item, nullptr);
    struct Row {
        int id;
        const char* enabled;
    };
    // Opening a project is on wherever the selected text differs from the name of the open
    // project, hence "101111" with a 0 just for Plant. Adding a subnet is off throughout because
    // NORTH already has one. Deleting a network also accepts the one not loaded, while editing
    // needs the open one.
    const Row rows[] = {
        {ID_TREE_PROJECT_OPEN, "101111"},          {ID_TREE_PROJECT_DELETE, "111111"},
        {ID_TREE_PROJECT_EDIT, "010000"},          {ID_TREE_PROJECT_NEW_NETWORK, "010000"},
        {ID_TREE_NETWORK_OPEN, "000100"},          {ID_TREE_NETWORK_DELETE, "001100"},
        {ID_TREE_NETWORK_EDIT, "001000"},          {ID_TREE_SUBNET_ADD, "000000"},
        {ID_TREE_SUBNET_DELETE, "001000"},         {ID_TREE_CONNECT, "001000"},
        {ID_TREE_SUBNET_EDIT, "000010"},           {ID_TREE_CONTROLLER_NEW, "000010"},
        {ID_TREE_SUBNET_DELETE_ITEM, "000010"},    {ID_TREE_CONTROLLER_EDIT, "000001"},
        {ID_TREE_CONTROLLER_DELETE, "000001"},     {ID_TREE_CONTROLLER_REPLICATE, "000001"},
        {ID_TREE_CONTROLLER_APPLICATION, "000001"}, {ID_TREE_CONTROLLER_GOTO, "000001"},
    };
    for (std::size_t column = 0; column < std::size(items); ++column) {
        Select(items[column]);
        // The rules are asked again after each change of selection, with the project itself
        // unchanged.
        for (const Row& row : rows)
            EXPECT_EQ(Enabled(row.id), row.enabled[column] == '1')
                << "entry " << row.id << " with " << items[column]->text(0).toStdString() << " selected";
    }

    // Disconnect from the tree names the connected network.
    Current()->SetConnectedNetwork(Current()->CurrentNetwork());
    // NORTH is now connected, so its item offers Disconnect in place of Connect.
    Select(items[2]);
    EXPECT_TRUE(Enabled(ID_TREE_DISCONNECT));
    EXPECT_FALSE(Enabled(ID_TREE_CONNECT));
    // SOUTH is not the connected network, so Disconnect is off for it.
    Select(items[3]);
    EXPECT_FALSE(Enabled(ID_TREE_DISCONNECT));
    // Leaves the project unconnected again before the fixture is torn down.
    Current()->SetConnectedNetwork(nullptr);
}

TEST_F(FrameCommandsTest, DialogEntriesOpenTheirDialogWithThePresetOfTheSelection)
{
    // Installed before the first command, since a dialog that really ran would wait for a user.
    RecordDialogs();
    OpenNetwork("NORTH", {{2, "FLOOR 1", {{1, "AHU", 5}, {2, "FCU", 5}}}});
    QTreeWidgetItem* project = Tree()->FindProjectItem("Plant");
    QTreeWidgetItem* network = Tree()->FindNetworkItem("Plant", "NORTH");
    QTreeWidgetItem* subnet = Tree()->FindSubnetItem("Plant", "NORTH", "FLOOR 1");
    QTreeWidgetItem* controller = Tree()->FindControllerItem("Plant", "NORTH", "FLOOR 1", "AHU");
    // A second controller shows that the preset follows the selection and is not simply the first
    // name.
    QTreeWidgetItem* second = Tree()->FindControllerItem("Plant", "NORTH", "FLOOR 1", "FCU");
    struct Case {
        int id;
        QTreeWidgetItem* selection;
        Opened opened;
    };
    // Presets come from the selection where it names the object to edit: the main Edit Controller
    // entry gives an empty preset with no selection and FCU with that controller selected. Delete
    // Subnet on a network item gets none, as the item names the network and not a subnet.
    const Case cases[] = {
        {ID_PROJECT_NEW, nullptr, {"CNewProjectDlg", ""}},
        {ID_PROJECT_OPEN, nullptr, {"COpenProjectDlg", ""}},
        {ID_PROJECT_DELETE, nullptr, {"CDeleteProjectDlg", ""}},
        {ID_PROJECT_EDIT, nullptr, {"CEditProjectDlg", ""}},
        {ID_TREE_PROJECT_EDIT, project, {"CEditProjectDlg", ""}},
        {ID_TREE_PROJECT_NEW_NETWORK, project, {"CNewNetworkDlg", ""}},
        {ID_NETWORK_NEW, nullptr, {"CNewNetworkDlg", ""}},
        {ID_NETWORK_OPEN, nullptr, {"COpenNetworkDlg", ""}},
        {ID_NETWORK_EDIT, nullptr, {"CEditNetworkDlg", ""}},
        {ID_TREE_NETWORK_EDIT, network, {"CEditNetworkDlg", "NORTH"}},
        {ID_NETWORK_DELETE, nullptr, {"CDeleteNetworkDlg", ""}},
        {ID_SUBNET_DELETE, nullptr, {"CDeleteSubnetDlg", ""}},
        {ID_TREE_SUBNET_DELETE, network, {"CDeleteSubnetDlg", ""}},
        {ID_SUBNET_EDIT, nullptr, {"CEditSubnetDlg", ""}},
        {ID_TREE_SUBNET_EDIT, subnet, {"CEditSubnetDlg", "FLOOR 1"}},
        {ID_CONTROLLER_NEW, nullptr, {"CNewControllerDlg", ""}},
        {ID_TREE_CONTROLLER_NEW, subnet, {"CNewControllerDlg", ""}},
        {ID_CONTROLLER_EDIT, nullptr, {"CEditControllerDlg", ""}},
        {ID_CONTROLLER_EDIT, second, {"CEditControllerDlg", "FCU"}},
        {ID_TREE_CONTROLLER_EDIT, controller, {"CEditControllerDlg", "AHU"}},
        {ID_CONTROLLER_DELETE, nullptr, {"CDeleteControllerDlg", ""}},
    };
    for (const Case& c : cases) {
        m_opened.clear();
        Select(c.selection);
        // True means that the command ran, even though its dialog was cancelled.
        EXPECT_TRUE(Frame()->ExecuteCommand(c.id)) << c.id;
        // Exactly one dialog is expected, and the element read next must exist.
        ASSERT_EQ(m_opened.size(), 1u) << c.id;
        EXPECT_EQ(m_opened[0].dialog, c.opened.dialog) << c.id;
        EXPECT_EQ(m_opened[0].preset, c.opened.preset) << c.id;
    }

    // Add Subnet, on a network without subnets.
    Current()->CurrentNetwork()->Close();
    // Adding a subnet is enabled just for a network without subnets, so NORTH could not serve for
    // these cases.
    OpenNetwork("EMPTY", {});
    // Both pairs must have the same type for the list to be deduced, which is why the null pointer
    // is cast.
    for (auto [id, selection] : {std::pair{ID_SUBNET_ADD, (QTreeWidgetItem*)nullptr},
                                 std::pair{ID_TREE_SUBNET_ADD, Tree()->FindNetworkItem("Plant", "EMPTY")}}) {
        m_opened.clear();
        Select(selection);
        EXPECT_TRUE(Frame()->ExecuteCommand(id)) << id;
        EXPECT_EQ(m_opened, (std::vector<Opened>{{"CAddSubnetDlg", ""}})) << id;
    }
}

TEST_F(FrameCommandsTest, OpeningAnotherProjectFromTheTreeAsksFirstAndClosesTheOpenOne)
{
    // Leaves two projects on disk with Plant open: Other has to be created while no project is
    // open, then closed again.
    Current()->Close();
    ASSERT_NE(Create("Other"), nullptr);
    Current()->Close();
    ASSERT_NE(OpenProject("Plant"), nullptr);
    // The project was opened through the model, so the frame is told to show the matching menus.
    Frame()->ShowProjectMenu("Plant");
    Select(Tree()->FindProjectItem("Other"));

    testsupport::messages().answer(platform::IDNO);
    // Answering No still counts as a command that ran, so the result is true and the open project
    // shows what happened.
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_TREE_PROJECT_OPEN));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_PROJECT_ALREADY_OPEN)});
    EXPECT_EQ(Current()->GetName(), "Plant");

    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDYES);
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_TREE_PROJECT_OPEN));
    // Checked first because the lines below use the project, which was closed and replaced in
    // between.
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetName(), "Other");
    EXPECT_EQ(Frame()->MenuId(), IDR_MENU_PROJECT);
    EXPECT_EQ(Frame()->windowTitle(), LoadString(IDS_APP_TITLE) + " - Other");

    // The open project itself cannot be opened again.
    Select(Tree()->FindProjectItem("Other"));
    // False here means refused by the rule, unlike the No above, where the command did run.
    EXPECT_FALSE(Frame()->ExecuteCommand(ID_TREE_PROJECT_OPEN));
}

TEST_F(FrameCommandsTest, DeletingProjectsFromTheTree)
{
    Current()->Close();
    ASSERT_NE(Create("Other"), nullptr);
    Current()->Close();
    ASSERT_NE(OpenProject("Plant"), nullptr);
    Frame()->ShowProjectMenu("Plant");
    // Asks the workspace anew on each call, so the result reflects the stored projects and not the
    // tree.
    auto listed = [this] {
        QStringList projects;
        Workspace().GetListOfProjects(projects);
        return projects;
    };

    // A project that is not open: 61247, and the open one keeps its menus.
    Select(Tree()->FindProjectItem("Other"));
    testsupport::messages().answer(platform::IDYES);
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_TREE_PROJECT_DELETE));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_DELETE_PROJECT)});
    EXPECT_FALSE(listed().contains("Other"));
    // Deleting another project must leave the open one loaded.
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetName(), "Plant");
    EXPECT_EQ(Frame()->MenuId(), IDR_MENU_PROJECT);

    // The open project: 61219; No keeps it, Yes closes and deletes it.
    Select(Tree()->FindProjectItem("Plant"));
    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDNO);
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_TREE_PROJECT_DELETE));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_DELETE_OPEN_PROJECT)});
    EXPECT_NE(Current(), nullptr);
    testsupport::messages().answer(platform::IDYES);
    // The item is looked up again for the second attempt instead of reusing the earlier pointer.
    Select(Tree()->FindProjectItem("Plant"));
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_TREE_PROJECT_DELETE));
    // Yes closes the project before it is removed, so nothing is current and the menus for no
    // project return.
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(listed().contains("Plant"));
    EXPECT_EQ(Frame()->MenuId(), IDR_MENU_NO_PROJECT);
}

TEST_F(FrameCommandsTest, FindControllerByNameSetsTheFramesCurrentSubnetAndController)
{
    // FLOOR 1 is empty and VAV is the second controller of FLOOR 2, so the search has to go past
    // an empty subnet and a wrong name.
    OpenNetwork("NORTH", {{2, "FLOOR 1", {}}, {3, "FLOOR 2", {{1, "AHU", 5}, {2, "VAV", 3}}}});
    EXPECT_EQ(Frame()->FindControllerByName("VAV"), 1);
    EXPECT_EQ(Frame()->CurrentSubnet(), SubnetNamed("FLOOR 2"));
    ASSERT_NE(Frame()->CurrentController(), nullptr);
    EXPECT_EQ(Frame()->CurrentController()->GetName(), "VAV");
    // Exact names only; a miss leaves nothing current.
    EXPECT_EQ(Frame()->FindControllerByName("vav"), 0);
    // The earlier hit on VAV is cleared, not kept, when the next search fails.
    EXPECT_EQ(Frame()->CurrentSubnet(), nullptr);
    EXPECT_EQ(Frame()->CurrentController(), nullptr);
}

TEST_F(FrameCommandsTest, DeletingAControllerFromTheTreeAsksAndClearsTheCurrentOnes)
{
    // Made through the model, so that the controllers have every row a delete removes.
    CNetwork added(Current());
    added.SetName("NORTH");
    added.SetDomain0ID(0x123456);
    // The length is in bytes: 0x123456 takes three.
    added.SetDomain0Length(3);
    ASSERT_EQ(Current()->AddNetwork(&added), 1);
    // Comes after AddNetwork, when the network has been stored.
    added.AddUniqueSubnetIDEntry();
    auto* network = new CNetwork(Current());
    network->Load("NORTH", 1);
    Current()->SetCurrentNetwork(network);
    auto* subnet = new CSubnet;
    subnet->SetSubnetID(2);
    subnet->SetName("FLOOR 1");
    ASSERT_EQ(network->AddSubnet(subnet), 1);
    for (auto [name, type] : {std::pair{"AHU", 10}, std::pair{"VAV", 3}})
        ASSERT_NE(modeltest::AddController(*subnet, name, type), nullptr) << name;
    // Reads the loaded subnet, so a deletion must reach the model and not just the table to change
    // the result.
    auto names = [subnet] {
        QStringList left;
        for (CController* controller : subnet->Controllers())
            left << controller->GetName();
        return left;
    };

    Select(Tree()->FindControllerItem("Plant", "NORTH", "FLOOR 1", "AHU"));
    testsupport::messages().answer(platform::IDNO);
    // VAV is made current while AHU is selected in the tree, so the test can tell the current
    // controller from the one to delete.
    ASSERT_EQ(Frame()->FindControllerByName("VAV"), 1);
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_TREE_CONTROLLER_DELETE));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_DELETE_CONTROLLER)});
    EXPECT_EQ(names(), (QStringList{"AHU", "VAV"}));
    EXPECT_NE(Frame()->CurrentController(), nullptr) << "No changes nothing";

    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDYES);
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_TREE_CONTROLLER_DELETE));
    // The current ones are cleared although the current controller was VAV and AHU was deleted;
    // the project's own current controller goes as well.
    EXPECT_EQ(Frame()->CurrentSubnet(), nullptr);
    EXPECT_EQ(Frame()->CurrentController(), nullptr);
    EXPECT_EQ(Current()->CurrentController(), nullptr);
    // On failure the texts of the message boxes are printed, which tell why a deletion was turned
    // down.
    EXPECT_EQ(names(), QStringList{"VAV"}) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(Tree()->FindControllerItem("Plant", "NORTH", "FLOOR 1", "AHU"), nullptr);
}

TEST_F(FrameCommandsTest, GoToShowsTheControllerInTheViewAndIgnoresUnknownNames)
{
    OpenNetwork("NORTH", {{2, "FLOOR 1", {}}, {3, "FLOOR 2", {{1, "AHU", 5}}}});
    RecordingView view;
    // Puts the recorder in place of the view the frame asks; it is a local object, so the frame
    // must let go of it before the test ends.
    Frame()->SetView(nullptr, &view);
    QTreeWidgetItem* floor2 = Tree()->FindSubnetItem("Plant", "NORTH", "FLOOR 2");
    // GHOST is in the tree but not in the network, so the entry is enabled and the lookup finds
    // nothing.
    Select(FakeItem(floor2, "GHOST", 107));
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_TREE_CONTROLLER_GOTO));
    EXPECT_TRUE(view.shown.isEmpty());
    Select(Tree()->FindControllerItem("Plant", "NORTH", "FLOOR 2", "AHU"));
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_TREE_CONTROLLER_GOTO));
    // The 3 is the id of FLOOR 2, not its position in the network.
    EXPECT_EQ(view.shown, QStringList{"3:AHU"});
    // Detaches the local view before it goes out of scope.
    Frame()->SetView(nullptr, nullptr);
}

TEST_F(FrameCommandsTest, TheNetworkViewShowsATabPerOpenNetwork)
{
    CTestView* view = Frame()->NetworkView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Tree()->NetworkView(), Frame()->View());
    EXPECT_NE(CentralPage(), view) << "a hint stands in while no network is open";

    OpenNetwork("NORTH", {{2, "FLOOR 1", {{1, "AHU", 5}}}});
    OpenNetwork("SOUTH", {{3, "BASEMENT", {}}});
    // The tabs are checked after the event loop has run, so updates that were posted are in place.
    QApplication::processEvents();
    EXPECT_EQ(CentralPage(), view);
    ASSERT_EQ(view->TabCount(), 2);
    // Selects the active tab once more, so that the caption read next belongs to it.
    view->TabWindow()->TabSetTab(view->TabWindow()->TabGetActiveTab());
    EXPECT_EQ(view->TabWindow()->TabGetTabCaption(), "SOUTH");
    EXPECT_EQ(Current()->CurrentNetwork()->GetName(), "SOUTH");

    // Opening a network that is already loaded makes it current, without a second copy.
    Current()->OpenNetwork("NORTH");
    QApplication::processEvents();
    EXPECT_EQ(Current()->OpenNetworks().size(), 2u);
    EXPECT_EQ(view->TabCount(), 2);
    EXPECT_EQ(Current()->CurrentNetwork()->GetName(), "NORTH");
    // Makes SOUTH current again, so that the close below removes its tab and NORTH is the
    // neighbour left.
    Current()->OpenNetwork("SOUTH");
    QApplication::processEvents();

    // Closing the active network's tab makes the neighbour's network current.
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_NETWORK_CLOSE));
    QApplication::processEvents();
    ASSERT_EQ(view->TabCount(), 1);
    ASSERT_NE(Current()->CurrentNetwork(), nullptr);
    // The loaded NORTH takes over without being opened again.
    EXPECT_EQ(Current()->CurrentNetwork()->GetName(), "NORTH");
    EXPECT_EQ(Frame()->MenuId(), IDR_MENU_PROJECT);

    EXPECT_TRUE(Frame()->ExecuteCommand(ID_NETWORK_CLOSE));
    QApplication::processEvents();
    EXPECT_EQ(view->TabCount(), 0);
    // With the last network closed, the hint is back on top of the stack.
    EXPECT_NE(CentralPage(), view);
}

TEST_F(FrameCommandsTest, StartUpOpensTheNetworkNamedAfterTheProject)
{
    // Stores the network for the second round, then closes the project so that start-up has to
    // open it.
    OpenNetwork("NORTH", {{2, "FLOOR 1", {{1, "AHU", 5}}}});
    Current()->Close();
    // The unknown name comes first: the project opens without a network, and the start still
    // succeeds.
    for (const char* network : {"NOWHERE", "NORTH"}) {
        // The running application is shut down and destroyed before the next one is built.
        m_app->ExitInstance();
        m_app.reset();
        auto comm = std::make_unique<FakeComm>();
        // The raw pointer is taken before the move, since the application owns the object
        // afterwards.
        m_comm = comm.get();
        m_app = std::make_unique<CTestApp>(std::move(comm));
        ASSERT_EQ(Start({"Lumetra", "-Embedding", "Plant", network}), 1);
        ASSERT_NE(Current(), nullptr);
        QApplication::processEvents();
        if (QString(network) == "NOWHERE") {
            EXPECT_TRUE(Current()->OpenNetworks().empty());
            EXPECT_EQ(Frame()->NetworkView()->TabCount(), 0);
            // Closes the project so that the next round starts with none open.
            Current()->Close();
            continue;
        }
        ASSERT_NE(Current()->CurrentNetwork(), nullptr);
        EXPECT_EQ(Current()->CurrentNetwork()->GetName(), "NORTH");
        EXPECT_EQ(Frame()->NetworkView()->TabCount(), 1);
        EXPECT_EQ(Frame()->MenuId(), IDR_MENU_PROJECT);
        // The tree marks the network as well, so start-up goes through the same display as opening
        // by hand.
        EXPECT_EQ(Tree()->HighlightedNetwork(), "NORTH");
    }
}

namespace {
// Kept outside the test because the part is a plain function and its command captures nothing.
int g_partRuns = 0;
// A part of the shell as a subsystem writes one: a new entry after Communication Settings, with its
// action and its rule, from its own file.
void registerTestPart(CMainFrame& frame)
{
    frame.AddMenuEntry(ID_COMM_SETTINGS, 40001, QStringLiteral("&Test Entry..."), CMainFrame::InProject);
    // The rule asks for a current network, so the entry can be in the menu and still be disabled.
    frame.RegisterCommand(40001, [] { ++g_partRuns; }, [](const CommandContext& c) { return c.network != nullptr; });
}
} // namespace

TEST_F(FrameCommandsTest, APartBringsItsOwnEntryWithItsRule)
{
    // The part has to be known before the frame is constructed, and it is taken out right after so
    // that later frames are built without it.
    AddCommandPart(&registerTestPart);
    CMainFrame frame;
    RemoveCommandPart(&registerTestPart);
    frame.ShowProjectMenu("Plant");
    ASSERT_EQ(frame.Actions(40001).size(), 1);
    QAction* entry = frame.Actions(40001).front();
    EXPECT_EQ(entry->text(), "&Test Entry...");
    const QList<QAction*> tools = qobject_cast<QMenu*>(entry->parent())->actions();
    // An index of at least 1 ensures that there is an entry before it to compare with.
    ASSERT_GE(tools.indexOf(entry), 1);
    EXPECT_EQ(tools[tools.indexOf(entry) - 1]->data().toInt(), ID_COMM_SETTINGS);
    // Menu states are refreshed on request here, since no menu is opened in the test.
    frame.UpdateCommandStates();
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_FALSE(frame.ExecuteCommand(40001));

    // This second frame follows the same project, so opening a network there satisfies its rule.
    OpenNetwork("North", {{2, "FLOOR 1", {}}});
    frame.UpdateCommandStates();
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(frame.ExecuteCommand(40001));
    EXPECT_EQ(g_partRuns, 1);
    // Only in the menus of its set.
    frame.ShowNoProjectMenu();
    EXPECT_TRUE(frame.Actions(40001).isEmpty());
    // Frames made without the part do not have it.
    EXPECT_TRUE(Frame()->Actions(40001).isEmpty());
}

TEST_F(FrameCommandsTest, ADatabaseErrorEndsTheCommandWithItsNameAndUndoesWhatItBegan)
{
    OpenNetwork("FULL", {{2, "FLOOR 1", {{1, "AHU", 5}}}});
    const QString count = QStringLiteral("SELECT COUNT(*) FROM \"Controllers\"");
    const QVariant before = Db()->Scalar(count);
    // Replaces the entry's own action with one that fails halfway: it opens a transaction, deletes
    // rows and then queries a table that does not exist. It has no commit or rollback, so ending
    // the transaction falls to the frame.
    Frame()->SetCommandHandler(ID_CONTROLLER_EDIT, [this] {
        Db()->BeginTransaction();
        Db()->Run(QStringLiteral("DELETE FROM \"Controllers\""), {}, [](CStatementRows&) {});
        Db()->Scalar(QStringLiteral("SELECT \"Nothing\" FROM \"NoSuchTable\""));
    });
    testsupport::messages().clear();
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_CONTROLLER_EDIT)) << "the program goes on";
    // No transaction may stay open, or later commands would work inside it.
    EXPECT_EQ(Db()->TransactionDepth(), 0);
    EXPECT_EQ(Db()->Scalar(count), before) << "the controller the command deleted is back";
    const QStringList said = testsupport::messages().texts();
    // Guards the access to the first text and shows that the error is reported once.
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(
        "Edit could not be completed: the project database reported an error, and the change was not made."))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains("NoSuchTable")) << "the engine's text follows";
}
