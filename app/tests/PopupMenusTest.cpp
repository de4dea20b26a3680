// The pop-up menus of the project tree and the network view, the clicks and tips of the device
// buttons, and the enabling rules of the controller entries they offer.
#include "CController.h"
#include "CControllerPalette.h"
#include "CNetworkPage.h"
#include "CProgressStatusBar.h"
#include "CProjectBar.h"
#include "CProjectTree.h"
#include "CSubnet.h"
#include "CTestView.h"
#include "FrameFixture.h"
#include "NetworkConnect.h"
#include "ModalDriver.h"
#include "Screenshot.h"
#include "TestPlugins.h"
#include "strings.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QMenu>
#include <QPushButton>

// Each test runs on a shown main frame with the network North open but not yet connected. The
// seven controllers differ in type, the last number of their entries (VAV_1 is 3, TW_1 is 42,
// RUDE_1 is 201), because the menus and enabling rules depend on it. Connect() switches to the
// rules for a connected network.
class PopupMenusTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The frame needs a real size and must be shown, since the tests turn button centres into
        // global positions and the page finds the controller from such a point.
        Frame()->resize(1200, 800);
        Frame()->show();
        m_north = OpenNetwork("North", {{1, "FLOOR_1",
                                         {{1, "VAV_1", 3}, {2, "TW_1", 42}, {3, "RUDE_1", 201}, {4, "KP_1", 8}, {5, "KP2_1", 35}}},
                                        {2, "FLOOR_2", {{125, "VN36B_1", 43}, {6, "HMR_1", 5}}}});
        // Page() needs a tab to return. One is added just when opening the network has not made
        // one, so North does not get a second.
        if (Frame()->NetworkView()->TabCount() == 0)
            Frame()->NetworkView()->AddNetworkTab(m_north);
        // Pending layout events are handled now, so that the positions the tests ask for are
        // final.
        QApplication::processEvents();
    }
    void Connect() { Current()->SetConnectedNetwork(m_north); }
    CNetworkPage* Page() { return Frame()->NetworkView()->GetActivePage(); }
    // The name is looked up afresh at every call, so after a deletion this gives null and not a
    // stale pointer.
    CController* Controller(const QString& name) { return CMainFrame::FindInOpenNetwork(name).second; }
    // Takes the first exact match anywhere in the tree, whatever its kind, so it finds subnets as
    // well; names used with it must therefore be unique in the tree. Null when nothing matches.
    QTreeWidgetItem* ControllerItem(const QString& name)
    {
        const auto items = Frame()->TreeControl()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
    QTreeWidgetItem* NetworkItem() { return Tree()->FindNetworkItem("Plant", "North"); }
    QTreeWidgetItem* SubnetItem() { return ControllerItem("FLOOR_1"); }
    // The button of the controller on the active page, as row and position.
    QPoint ButtonCentre(const QString& name)
    {
        // The result is in global coordinates, as the menu and tip calls take them. A name without
        // a button marks the test as failed but does not stop it: the caller goes on with the
        // point (0, 0).
        for (int row : {1, 2})
            for (int k = 0; k < Page()->ShownCount(row); ++k)
                if (Page()->EntryName(row, k) == name) {
                    QPushButton* button = Page()->DeviceButton(row, k);
                    return button->mapToGlobal(button->rect().center());
                }
        ADD_FAILURE() << name.toStdString() << " has no button";
        return {};
    }
    int ViewMenu(const QPoint& at, QList<int>& removed) { return Page()->ContextMenuFor(at, removed); }

    CNetwork* m_north = nullptr;
};

TEST_F(PopupMenusTest, TheTreeChoosesTheMenuByKindAndConnection)
{
    QTreeWidgetItem* root = Frame()->TreeControl()->topLevelItem(0);
    // A network under a project that is not the open one.
    QTreeWidgetItem* other = Frame()->AddTreeItem(root, "Other", nullptr, -1, CProjectTree::Project);
    // This item has the kind Network, yet it gets no menu because its parent is not the open
    // project. The kind alone does not decide.
    QTreeWidgetItem* foreign = Frame()->AddTreeItem(other, "Elsewhere", nullptr, -1, CProjectTree::Network);
    QTreeWidgetItem* folder = Frame()->AddTreeItem(NetworkItem(), "Point Groups", nullptr, -1, CProjectTree::PointGroupsFolder);
    QTreeWidgetItem* group = Frame()->AddTreeItem(folder, "GROUP_1", nullptr, -1, CProjectTree::PointGroup);
    // These entries are cut from menu 263 for TW_1, RUDE_1 and VN36B_1, while VAV_1 keeps them.
    const QList<int> interfaceCut{ID_MONITOR_TREE, ID_UNASSIGN_TREE, ID_UPLOAD_TREE};
    // Menu 0 means that no menu opens. The same item can stand for two menus: the network gives
    // 153 while not connected and 265 while connected, a controller 154 and 263.
    const struct {
        bool connected;
        QTreeWidgetItem* item;
        int menu;
        QList<int> removed;
    } cases[] = {
        {false, root, 0, {}},
        {false, Tree()->FindProjectItem("Plant"), 152, {}},
        {false, foreign, 0, {}},
        {false, NetworkItem(), 153, {}},
        {false, SubnetItem(), 155, {}},
        {false, ControllerItem("TW_1"), 154, {}},
        {false, folder, 364, {}},
        {false, group, 362, {}},
        {true, NetworkItem(), 265, {}},
        {true, SubnetItem(), 264, {}},
        {true, ControllerItem("VAV_1"), 263, {}},
        {true, ControllerItem("TW_1"), 263, interfaceCut},
        {true, ControllerItem("RUDE_1"), 263, interfaceCut},
        {true, ControllerItem("VN36B_1"), 263, interfaceCut},
        {true, group, 363, {}},
    };
    for (const auto& c : cases) {
        // The connection is set anew for every row, null meaning none, so the rows do not depend
        // on their order.
        Current()->SetConnectedNetwork(c.connected ? m_north : nullptr);
        ASSERT_NE(c.item, nullptr);
        QList<int> removed;
        EXPECT_EQ(Frame()->TreePopupFor(c.item, removed), c.menu) << c.item->text(0).toStdString();
        EXPECT_EQ(removed, c.removed) << c.item->text(0).toStdString();
    }

    // The cut entries come back for the next controller.
    Connect();
    // The order matters: TW_1 comes first and cuts entries from menu 263, then VAV_1 must find the
    // same menu whole again, with all 19 entries.
    Frame()->TreeItemPopup(ControllerItem("TW_1"));
    EXPECT_FALSE(Frame()->PopupEntries(263).contains(ID_UPLOAD_TREE));
    EXPECT_TRUE(Frame()->PopupEntries(263).contains(ID_COMMISSION_SLTA_TREE));
    Frame()->TreeItemPopup(ControllerItem("VAV_1"));
    EXPECT_EQ(Frame()->PopupEntries(263).size(), 19);
    EXPECT_EQ(Frame()->PopupEntries(265), (QList<int>{32862, 32901, 32903, 32935}));
}

TEST_F(PopupMenusTest, TheViewChoosesTheMenuByButtonAndConnection)
{
    QList<int> removed;
    // A point near the lower left corner of the page, clear of the device buttons, stands for a
    // click on the background.
    const QPoint background = Page()->mapToGlobal(QPoint(20, Page()->height() - 20));
    EXPECT_EQ(ViewMenu(ButtonCentre("VAV_1"), removed), 261);
    // Asking for the menu has a side effect the entries rely on: the controller under the point
    // becomes the current one.
    EXPECT_EQ(Current()->CurrentController(), Controller("VAV_1"));
    EXPECT_EQ(ViewMenu(background, removed), 260);

    Connect();
    EXPECT_EQ(ViewMenu(ButtonCentre("VAV_1"), removed), 266);
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_EQ(ViewMenu(ButtonCentre("VN36B_1"), removed), 266);
    // The view's counterparts of the three entries that the tree cuts. The menu number stays 266;
    // the difference between controllers lies in this list alone.
    EXPECT_EQ(removed, (QList<int>{ID_MONITOR_VIEW, ID_UNASSIGN_VIEW, ID_UPLOAD_VIEW}));
    EXPECT_EQ(Frame()->NetworkView()->CurrentController(), Controller("VN36B_1"));
    // ContextMenuFor just reports what to cut; PreparePopup applies the list to the menu, so both
    // have to be called before the entries are read.
    Frame()->PreparePopup(266, removed);
    EXPECT_FALSE(Frame()->PopupEntries(266).contains(ID_MONITOR_VIEW));
    EXPECT_TRUE(Frame()->PopupEntries(266).contains(ID_COMMISSION_VN36B_VIEW));

    EXPECT_EQ(ViewMenu(background, removed), 262);
    EXPECT_EQ(Frame()->PopupEntries(262), (QList<int>{ID_VIEW_DISCONNECT, ID_POINT_GROUP, ID_NETWORK_TIME}));

    testsupport::screenshot(Frame(), "NetworkViewConnected");
    QMenu* menu = Frame()->PreparePopup(266, {});
    // popup() returns at once, unlike exec(), so the open menu can be captured and then hidden by
    // the test itself.
    menu->popup(ButtonCentre("VAV_1"));
    testsupport::screenshot(menu, "NetworkViewDevicePopup");
    menu->hide();
}

TEST_F(PopupMenusTest, TipsNameTheControllerUnderTheMouse)
{
    QString text;
    // The widget asked about counts as well as the point: the forward button gets no device tip
    // although the point lies on VAV_1's button.
    EXPECT_FALSE(Page()->OnTipTextRequest(Page()->ForwardButton(1), ButtonCentre("VAV_1"), text));
    ASSERT_TRUE(Page()->OnTipTextRequest(Page()->DeviceButton(1, 0), ButtonCentre("VAV_1"), text));
    EXPECT_EQ(text, "Click for Device Application (VAV_1 / NOT COMMISSIONED / 000000000000)");
    // Resting on a button is enough to make its controller current.
    EXPECT_EQ(Current()->CurrentController(), Controller("VAV_1"));
    // State 2 reads as COMMISSIONED in the tip; before this the controller read as NOT
    // COMMISSIONED.
    Controller("VAV_1")->StoreConfigState(2);
    Page()->OnTipTextRequest(Page()->DeviceButton(1, 0), ButtonCentre("VAV_1"), text);
    EXPECT_EQ(text, "Click for Device Application (VAV_1 / COMMISSIONED / 000000000000)");
    // Over the page itself there is no controller to name, so the tip ends after its fixed
    // beginning, with the bracket left open.
    Page()->OnTipTextRequest(Page(), Page()->mapToGlobal(QPoint(5, 5)), text);
    EXPECT_EQ(text, "Click for Device Application (");

    // A name long enough to reach the tip's limit: the fixed beginning takes 30 characters, and
    // with 60 letters the text would pass 79. It is cut there, which leaves 49 letters of the
    // name.
    Controller("VAV_1")->SetName(QString(60, 'L'));
    // ButtonCentre searches by the name the row shows, so the rows are redrawn before the new name
    // is looked for.
    Page()->RedrawRows();
    Page()->OnTipTextRequest(Page()->DeviceButton(1, 0), ButtonCentre(QString(60, 'L')), text);
    EXPECT_EQ(text.size(), 79);
    EXPECT_TRUE(text.startsWith("Click for Device Application (LLLL"));
}

TEST_F(PopupMenusTest, AClickOpensTheApplicationButNotOnRowOneWhileConnecting)
{
    TestPlugins plugins(m_dir);
    SetConnectionInProgress(Frame(), true);
    // Position 0 of row 1 is VAV_1. The click is dropped while the flag is set, so no plug-in call
    // is recorded.
    Page()->OnDeviceButton(1, 0);
    EXPECT_TRUE(plugins.Calls().isEmpty());
    // Row 2 does not look at the flag.
    int vn36b = 0;
    while (Page()->EntryName(2, vn36b) != "VN36B_1" && vn36b < Page()->ShownCount(2))
        ++vn36b;
    Page()->OnDeviceButton(2, vn36b);
    const auto calls = plugins.Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["record"].toObject()["Controller_Name"].toString(), "VN36B_1");
    // The VAV II's shipped module opens its sheet once the connection is made.
    TestPlugins::UseInstallation(testsupport::binDirectory());
    QStringList shown;
    // The driver answers the sheet in place of a user. It notes the title and returns 2, the
    // result of a cancelled sheet, so the controller is left as it was.
    pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
        shown << dialog.windowTitle();
        return 2;
    });
    SetConnectionInProgress(Frame(), false);
    Page()->OnDeviceButton(1, 0);
    // The driver holds a reference to the local list, so it is taken out before the list goes out
    // of scope.
    pluginkit::SetModalDriver({});
    EXPECT_EQ(shown, QStringList{"Configuration Screen For VAV_1"});
    EXPECT_EQ(Current()->CurrentController(), Controller("VAV_1"));
}

TEST_F(PopupMenusTest, ControllerEntriesFollowTheTypeOfTheirController)
{
    Connect();
    // State 1 is configured but not commissioned. With the state equal for all rows of the table,
    // the differences between them come from the type.
    for (const char* name : {"VAV_1", "TW_1", "RUDE_1", "KP_1", "KP2_1", "VN36B_1"})
        Controller(name)->StoreConfigState(1);
    // The tree and the view have separate entries for the same actions, so one row serves both.
    // VN36B_1, for example, offers just the upload in either place, and KP_1 everything but the
    // upload and the commissioning of a RUDE.
    const struct {
        const char* name;
        bool commission, commissionRude, upload, assign, recommission;
    } cases[] = {
        {"VAV_1", true, false, true, true, true},
        {"TW_1", false, false, true, true, false},
        {"VN36B_1", false, false, true, false, false},
        {"RUDE_1", false, true, true, true, false},
        {"KP_1", true, false, false, true, true},
        {"KP2_1", true, false, false, true, true},
    };
    Controller("HMR_1")->StoreConfigState(2);
    for (const auto& c : cases) {
        // The tree's entries follow its current item and the view's entries the view's own current
        // controller, which is why both are set for every row.
        Frame()->TreeControl()->setCurrentItem(ControllerItem(c.name));
        EXPECT_EQ(Enabled(ID_COMMISSION_TREE), c.commission) << c.name;
        EXPECT_EQ(Enabled(ID_COMMISSION_SLTA_TREE), c.commissionRude) << c.name;
        EXPECT_EQ(Enabled(ID_UPLOAD_TREE), c.upload) << c.name;
        EXPECT_EQ(Enabled(ID_ASSIGN_NEURON_ID_TREE), c.assign) << c.name;
        EXPECT_EQ(Enabled(ID_RECOMMISSION_TREE), c.recommission) << c.name;
        Frame()->NetworkView()->SetCurrentController(Controller(c.name));
        EXPECT_EQ(Enabled(ID_COMMISSION_VIEW), c.commission) << c.name;
        EXPECT_EQ(Enabled(ID_COMMISSION_RUDE_VIEW), c.commissionRude) << c.name;
        EXPECT_EQ(Enabled(ID_UPLOAD_VIEW), c.upload) << c.name;
        EXPECT_EQ(Enabled(ID_ASSIGN_NEURON_ID_VIEW), c.assign) << c.name;
        EXPECT_EQ(Enabled(ID_RECOMMISSION_VIEW), c.recommission) << c.name;
    }
    // Nothing configured: the runs are off.
    for (const char* name : {"VAV_1", "TW_1", "RUDE_1", "KP_1", "KP2_1", "VN36B_1", "HMR_1"})
        Controller(name)->StoreConfigState(0);
    // The current tree item is still KP2_1 from the last row of the table, now in state 0.
    EXPECT_FALSE(Enabled(ID_UNASSIGN_TREE));
    EXPECT_FALSE(Enabled(ID_COMMISSION));
    // These three do not depend on a configured controller and stay enabled.
    EXPECT_TRUE(Enabled(ID_DEVICE_STATUS));
    EXPECT_TRUE(Enabled(ID_COMMISSION_SLTA));
    EXPECT_TRUE(Enabled(ID_COMMISSION_TIDEWIRE));
}

TEST_F(PopupMenusTest, TheViewsEditAndDeleteWorkOnItsControllerAndNetwork)
{
    QString preset;
    // The runner replaces the dialogs: it keeps the text they would open with and rejects them, so
    // neither the controller nor the network is renamed.
    Frame()->SetDialogRunner([&](QDialog&, const QString& text) {
        preset = text;
        return int(QDialog::Rejected);
    });
    QList<int> removed;
    // Asking for the menu makes HMR_1 the view's controller, and the edit entry then works on it.
    ViewMenu(ButtonCentre("HMR_1"), removed);
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_CONTROLLER_EDIT_VIEW));
    EXPECT_EQ(preset, "HMR_1");
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_NETWORK_EDIT_VIEW));
    EXPECT_EQ(preset, "North");

    // A controller added through the model, so that its subnet keeps its numbers.
    auto* subnet = new CSubnet;
    // Subnet numbers 1 and 2 are taken by the set-up.
    subnet->SetSubnetID(3);
    subnet->SetName("FLOOR_3");
    ASSERT_EQ(m_north->AddSubnet(subnet), 1);
    auto* added = new CController;
    added->SetName("FCU_9");
    added->SetControllerType(10);
    added->SetNeuronID("000000000000");
    ASSERT_EQ(subnet->AddController(added, 1, 0), 1);
    Frame()->NetworkView()->SetCurrentController(added);
    // The answer has to be set before the command, which asks while it runs. No comes first, to
    // show that the controller survives it.
    testsupport::messages().answer(platform::IDNO);
    Frame()->ExecuteCommand(ID_CONTROLLER_DELETE_VIEW);
    ASSERT_NE(Controller("FCU_9"), nullptr);
    EXPECT_EQ(testsupport::messages().lastText(), LoadString(IDS_DELETE_CONTROLLER));
    testsupport::messages().answer(platform::IDYES);
    Frame()->ExecuteCommand(ID_CONTROLLER_DELETE_VIEW);
    EXPECT_EQ(Controller("FCU_9"), nullptr) << testsupport::messages().texts().join('\n').toStdString();
    // The set-up has no controller of type 10, so a count of 0 shows that the added one has left
    // the database too.
    EXPECT_EQ(Db()->GetNumberOfControllersOfType(m_north->GetNetworkID(), 10), 0);
    // A deleted controller is never the view's any more.
    EXPECT_EQ(Frame()->NetworkView()->CurrentController(), nullptr);
    EXPECT_FALSE(Enabled(ID_COMMISSION_VIEW));

    testsupport::messages().answer(platform::IDYES);
    Frame()->ExecuteCommand(ID_NETWORK_DELETE_VIEW);
    EXPECT_EQ(testsupport::messages().lastText(), LoadString(IDS_DELETE_NETWORK));
    EXPECT_EQ(Current()->FindOpenNetwork("North"), nullptr);
}

TEST_F(PopupMenusTest, TheReplacementDialogIsHandedTheAdaptersHangUpTimerAndItIsStoredOnlyAfterOk)
{
    CController* adapter = Controller("RUDE_1");
    // ReplaceRudeWithTidewire is not told which adapter to replace; it works on the current
    // controller.
    Current()->SetCurrentController(adapter);
    // Reads the image from the database at every call, so it shows what was stored and not what an
    // object holds. It is empty when there is no row.
    auto stored = [&] {
        QString image;
        Db()->GetNVDataFromProjDbs(m_north->GetNetworkID(), adapter->GetSubnetID(), adapter->GetNodeID(), "OtherInfo", image);
        return image;
    };
    QStringList shown;
    auto dialog = [&](int answer, bool ok) {
        return [&shown, answer, ok](const QString& source, std::uint8_t& minutes) {
            shown << QStringLiteral("%1:%2").arg(source).arg(minutes);
            minutes = std::uint8_t(answer);
            return ok;
        };
    };
    // Without an image the dialog shows its 15 minutes and nothing is written.
    Frame()->ReplaceRudeWithTidewire(dialog(45, true));
    EXPECT_TRUE(stored().isEmpty());
    // The row an adapter added through New Controller gets from its catalogue.
    Db()->ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                     "\"NVName\", \"Offline\", \"NVValue\") VALUES (?, ?, ?, 201, 'OtherInfo', 1, '1e')",
                     {m_north->GetNetworkID(), adapter->GetSubnetID(), adapter->GetNodeID()});
    // The image is a hexadecimal byte: 1e is 30 minutes, which the dialog must show, and the 45
    // entered before the cancel must not be stored.
    Frame()->ReplaceRudeWithTidewire(dialog(45, false));
    EXPECT_EQ(stored(), "1e");
    Frame()->ReplaceRudeWithTidewire(dialog(45, true));
    EXPECT_EQ(stored(), "2d");
    // The last run was offered 30 again, so the cancelled 45 was not kept anywhere. After OK the
    // 45 minutes are stored as 2d.
    EXPECT_EQ(shown, (QStringList{"RUDE_1:15", "RUDE_1:30", "RUDE_1:30"}));
}

TEST_F(PopupMenusTest, TheProjectBarShowsTheLogoDockedAtASideWithRoomForIt)
{
    CProjectBar* bar = Frame()->ProjectBarClient();
    // The first rows pin the limits: a width of 155 is enough and 154 is not, and a height of 39
    // is too low. At the top or floating the logo stays away however large the bar is.
    const struct {
        Qt::DockWidgetArea area;
        bool floating;
        QSize size;
        bool logo;
    } cases[] = {
        {Qt::LeftDockWidgetArea, false, {154, 400}, false}, {Qt::LeftDockWidgetArea, false, {155, 400}, true},
        {Qt::LeftDockWidgetArea, false, {155, 39}, false},  {Qt::RightDockWidgetArea, false, {300, 400}, true},
        {Qt::TopDockWidgetArea, false, {300, 400}, false},  {Qt::LeftDockWidgetArea, true, {300, 400}, false},
    };
    for (const auto& c : cases) {
        Frame()->addDockWidget(c.area, Frame()->ProjectBar());
        Frame()->ProjectBar()->setFloating(c.floating);
        bar->resize(c.size);
        bar->PlaceTree();
        EXPECT_EQ(bar->LogoDrawn(), c.logo) << c.size.width() << "x" << c.size.height();
        // With the logo the tree starts 35 pixels lower, which clears the logo's height of 30.
        EXPECT_EQ(Frame()->TreeControl()->y(), c.logo ? 43 : 8);
        EXPECT_EQ(Frame()->TreeControl()->x(), 5);
        // QRect::right() is the last column inside the rectangle, so it is compared with the width
        // less one.
        EXPECT_LE(Frame()->TreeControl()->geometry().right(), bar->width() - 1);
    }
    EXPECT_EQ(CProjectBar::Logo().size(), QSize(145, 30));
}

TEST_F(PopupMenusTest, TheViewEntriesAreCheckedWhileTheirBarsShow)
{
    const struct {
        int entry;
        int toolbarButton; // the toolbar's button that toggles the same bar, or 0
        QWidget* bar;
    } cases[] = {
        {ID_VIEW_TREE_CONTROL_MENU, ID_VIEW_TREE_CONTROL, Frame()->ProjectBar()},
        {ID_VIEW_TOOLBAR, 0, Frame()->MainToolBar()},
        {ID_VIEW_STATUS_BAR, 0, Frame()->StatusBar()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // One entry can have several actions, and their marks must agree. An action that cannot be
        // checked counts as unchecked.
        auto checks = [&] {
            QList<bool> marks;
            for (QAction* action : Frame()->Actions(c.entry))
                marks << (action->isCheckable() && action->isChecked());
            return marks;
        };
        // Without this an entry with no actions would pass, since an empty list contains neither
        // true nor false.
        ASSERT_FALSE(checks().isEmpty());
        EXPECT_FALSE(checks().contains(false));
        EXPECT_TRUE(Frame()->ExecuteCommand(c.entry));
        // isHidden() tells whether the bar itself was hidden, whatever the state of its parents.
        EXPECT_TRUE(c.bar->isHidden());
        EXPECT_FALSE(checks().contains(true));
        // The bar comes back through the toolbar button where there is one, which shows that both
        // commands switch the same bar and keep the same marks.
        EXPECT_TRUE(Frame()->ExecuteCommand(c.toolbarButton ? c.toolbarButton : c.entry));
        EXPECT_FALSE(c.bar->isHidden());
        EXPECT_FALSE(checks().contains(false));
    }
}
