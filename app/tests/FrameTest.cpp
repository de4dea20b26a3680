// The main frame with a project open: the tree's items, kinds and icons, the menus and toolbars of
// each working state and the enabling rules of their entries.
#include "AppCommands.h"
#include "AppIcons.h"
#include "CController.h"
#include "CControllerPalette.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CNetworkPage.h"
#include "CProgressStatusBar.h"
#include "CSubnet.h"
#include "FrameFixture.h"
#include "Screenshot.h"
#include "Settings.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <QTreeWidget>

// OpenNetwork stores the rows before it loads the network, so this checks the whole way from
// database to tree. Of the three controllers stored for FLOOR 1, two have to show up as items.
TEST_F(FrameTest, TreeShowsTheOpenNetworkWithKindsAndIcons)
{
    OpenNetwork("North", {{2, "FLOOR 1", {{1, "VAV_1", 3}, {2, "HIDDEN", 255}, {3, "AHU", 5}}}, {4, "FLOOR 2", {}}});
    QTreeWidget* tree = Frame()->TreeControl();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Lumetra Projects");
    EXPECT_EQ(Image(root), 137);
    EXPECT_EQ(Children(root), QStringList{"Plant:104:259"});
    QTreeWidgetItem* network = Tree()->FindNetworkItem("Plant", "North");
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(Kind(network), 105);
    EXPECT_EQ(Image(network), 299);
    // Each string is text:kind:image, so "FLOOR 1:106:300" is the item FLOOR 1 with kind 106 and
    // image 300. Point Groups has no stored subnet behind it: the tree adds that item itself,
    // after the subnets.
    EXPECT_EQ(Children(network), (QStringList{"FLOOR 1:106:300", "FLOOR 2:106:300", "Point Groups:112:302"}));
    // A controller of type 255 never gets an item.
    EXPECT_EQ(Children(Tree()->FindSubnetItem("Plant", "North", "FLOOR 1")), (QStringList{"VAV_1:107:301", "AHU:107:301"}));
    EXPECT_NE(Tree()->FindControllerItem("Plant", "North", "FLOOR 1", "AHU"), nullptr);
    // Names are matched with their case, so "ahu" does not find AHU.
    EXPECT_EQ(Tree()->FindControllerItem("Plant", "North", "FLOOR 1", "ahu"), nullptr);
    EXPECT_EQ(Tree()->HighlightedNetwork(), "North");
}

// invokeMethod looks OnCommand up by name at run time. Renaming it, changing its int parameter or
// no longer declaring it as a slot or invokable still compiles, and shows as a false result here.
TEST_F(FrameTest, TakesTheCommunicationLayersMessageNotices)
{
    // The kit and the Tidewire driver post these to the window the network registered.
    for (int commandId : {101, 200})
        EXPECT_TRUE(QMetaObject::invokeMethod(Frame(), "OnCommand", Qt::QueuedConnection, Q_ARG(int, commandId)));
    // A queued call is only posted by the loop above; the handler runs here, once per posted id.
    QCoreApplication::processEvents();
}

// Both networks stay open, but only the one opened last keeps the bright icons. The items of the
// first change in place: the controller goes from image 301 to 218, while its text and kind stay
// as they were.
TEST_F(FrameTest, OpeningASecondNetworkDimsTheFirst)
{
    OpenNetwork("North", {{2, "FLOOR 1", {{1, "VAV_1", 3}}}});
    OpenNetwork("South", {{3, "BASEMENT", {{1, "FCU_1", 10}}}});
    QTreeWidgetItem* north = Tree()->FindNetworkItem("Plant", "North");
    QTreeWidgetItem* south = Tree()->FindNetworkItem("Plant", "South");
    EXPECT_EQ(Image(north), 261);
    EXPECT_EQ(Children(north).first(), "FLOOR 1:106:136");
    EXPECT_EQ(Children(north->child(0)), QStringList{"VAV_1:107:218"});
    EXPECT_EQ(Image(south), 299);
    EXPECT_EQ(Children(south->child(0)), QStringList{"FCU_1:107:301"});
    EXPECT_EQ(Tree()->HighlightedNetwork(), "South");

    // Closing leaves the item without children and with the closed-network icon.
    Current()->CurrentNetwork()->Close();
    // The pointer taken before Close is read again here, so closing has to keep the network's item
    // and remove just its children.
    EXPECT_EQ(south->childCount(), 0);
    EXPECT_EQ(Image(south), 139);
}

// SetUp has already called ShowProjectMenu, so the first block checks that state without switching
// to it. Each later block makes one switch and then compares menu, title and buttons.
TEST_F(FrameTest, MenusAndToolbarsFollowTheWorkingState)
{
    const QString title = LoadString(IDS_APP_TITLE);
    EXPECT_EQ(Frame()->MenuId(), 129);
    EXPECT_EQ(Frame()->windowTitle(), title + " - Plant");
    EXPECT_EQ(Frame()->ToolbarButtons().size(), 29);
    // The zeros are entries of the list like the command ids, so they count towards the 29 above
    // and towards the ten positions compared here.
    EXPECT_EQ(Frame()->ToolbarButtons().mid(0, 10),
              (QList<int>{32772, 32803, 0, 32777, 32778, 0, 32804, 32805, 0, 0}));
    EXPECT_EQ(Frame()->ToolbarButtons().last(), 32978);
    EXPECT_EQ(Frame()->MenuTitles().size(), 7);

    Frame()->ShowConnectedMenu();
    EXPECT_EQ(Frame()->MenuId(), 141);
    EXPECT_EQ(Frame()->WorkingMode(), CMainFrame::Mode::Connected);
    EXPECT_EQ(Frame()->windowTitle(), title + " - Plant");
    EXPECT_EQ(Frame()->ToolbarButtons(), (QList<int>{32772, 32803, 0, 32777, 32778, 0, 0, 32800, 0, 0, 32783, 32794,
                                                     32795, 32796, 0, 0, 57668, 32792}));

    // Off-line uses the same menu id, 129, as an open project; what tells it apart here is the
    // text of pane 1.
    Frame()->ShowOfflineMenu();
    EXPECT_EQ(Frame()->MenuId(), 129);
    EXPECT_EQ(Frame()->PaneText(1), "OFFLINE");

    Frame()->ShowNoProjectMenu();
    EXPECT_EQ(Frame()->MenuId(), 365);
    EXPECT_EQ(Frame()->windowTitle(), title);
    EXPECT_EQ(Frame()->ToolbarButtons(), (QList<int>{32772, 0, 32803, 0, 32778, 0, 57668, 32792}));
    EXPECT_EQ(Frame()->MenuTitles(), (QStringList{"&Project", "&Controller", "Too&ls", "&View", "&Help"}));
}

// The setting is written before each frame is built, and the frames are the test's own because the
// fixture's frame already exists by then.
TEST_F(FrameTest, TrainingPopupStandsAtItsPositionWhenRegistered)
{
    platform::writeSetting("Software\\Velmora Inc\\Lumetra\\TRAINING", "MENU", "ON", platform::Hive::LocalMachine);
    CMainFrame frame;
    ASSERT_TRUE(frame.TrainingRegistered());
    frame.ShowNoProjectMenu();
    // Positions count from 0. The set without a project has five titles, so index 3 puts Training
    // between Tools and View. value() gives an empty string past the end, so a missing popup fails
    // the comparison and does not stop the run.
    EXPECT_EQ(frame.MenuTitles().value(3), "&Training");
    frame.ShowProjectMenu("Plant");
    EXPECT_EQ(frame.MenuTitles().value(6), "&Training");
    frame.ShowConnectedMenu();
    EXPECT_EQ(frame.MenuTitles().value(6), "&Training");
    // 365 is the menu of the state without a project. Set this way it has no Training popup,
    // although this frame is registered for it.
    frame.SetMenuWithoutTraining(365);
    EXPECT_FALSE(frame.MenuTitles().contains("&Training"));

    // The value is compared with its case: "on" does not register the popup.
    platform::writeSetting("Software\\Velmora Inc\\Lumetra\\TRAINING", "MENU", "on", platform::Hive::LocalMachine);
    CMainFrame other;
    other.ShowProjectMenu("Plant");
    EXPECT_FALSE(other.MenuTitles().contains("&Training"));
}

TEST_F(FrameTest, PaletteButtonsFollowTheNetworkContents)
{
    // No network open: every palette button is off.
    EXPECT_FALSE(Enabled(ID_PALETTE_FCU));
    // An open network is not enough for the palette; this one has no subnet that could take a
    // controller.
    CNetwork* empty = OpenNetwork("Empty", {});
    EXPECT_FALSE(Enabled(ID_PALETTE_FCU));
    EXPECT_FALSE(Enabled(ID_PALETTE_VN36A));
    empty->Close();

    // Three controllers of type 5 and five of type 201 leave room for exactly one more of each, so
    // all the buttons checked below are still on.
    OpenNetwork("North", {{2, "FLOOR 1",
                           {{1, "A1", 5}, {2, "A2", 5}, {3, "A3", 5}, {4, "R1", 201}, {5, "R2", 201}, {6, "R3", 201},
                            {7, "R4", 201}, {8, "R5", 201}}}});
    EXPECT_TRUE(Enabled(ID_PALETTE_FCU));
    EXPECT_TRUE(Enabled(ID_PALETTE_VN36A));
    EXPECT_TRUE(Enabled(ID_PALETTE_SERIAL_ADAPTER));
    EXPECT_TRUE(Enabled(ID_PALETTE_TIDEWIRE));
    EXPECT_TRUE(Enabled(ID_PALETTE_VN36B));
    const int id = Current()->CurrentNetwork()->GetNetworkID();
    // The rows go straight into the database and nothing is reloaded before the next checks, so
    // the rules have to count stored rows and not loaded objects. The fourth type 5 row turns
    // VN36A off; the type 42 row is the sixth beside the five of type 201 and turns off both
    // buttons that share that limit.
    Db()->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\", "
                     "\"Controller_Type\") VALUES (9, ?, 2, 'A4', 5), (10, ?, 2, 'TW', 42)",
                     {id, id});
    EXPECT_FALSE(Enabled(ID_PALETTE_VN36A));
    EXPECT_FALSE(Enabled(ID_PALETTE_SERIAL_ADAPTER));
    // Tidewire devices count with the serial adapters; one VN36B is the most a network holds.
    EXPECT_FALSE(Enabled(ID_PALETTE_TIDEWIRE));
    EXPECT_TRUE(Enabled(ID_PALETTE_VN36B));
    Db()->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\", "
                     "\"Controller_Type\") VALUES (125, ?, 2, 'B', 43)",
                     {id});
    EXPECT_FALSE(Enabled(ID_PALETTE_VN36B));
    EXPECT_TRUE(Enabled(ID_PALETTE_DEZAD));

    // Being busy overrides the rules: DEZAD was allowed just before, and Help, which does not
    // depend on the network, goes off too. Clearing the flag has to bring the commands back
    // without any other call.
    Frame()->SetBusy(true);
    EXPECT_FALSE(Enabled(ID_PALETTE_DEZAD));
    EXPECT_FALSE(Frame()->IsCommandEnabled(ID_HELP_FINDER));
    EXPECT_FALSE(Frame()->TreeControl()->isEnabled());
    Frame()->SetBusy(false);
    EXPECT_TRUE(Frame()->IsCommandEnabled(ID_HELP_FINDER));
}

TEST_F(FrameTest, SubnetAndControllerEntriesFollowTheNetwork)
{
    CNetwork* empty = OpenNetwork("Empty", {});
    EXPECT_TRUE(Enabled(ID_SUBNET_ADD));
    EXPECT_FALSE(Enabled(ID_SUBNET_DELETE));
    EXPECT_FALSE(Enabled(ID_SUBNET_EDIT));
    EXPECT_FALSE(Enabled(ID_CONTROLLER_NEW));
    // The closed network keeps its item in the tree, which the last selection check below relies
    // on.
    empty->Close();
    OpenNetwork("North", {{2, "FLOOR 1", {}}});
    // One subnet is enough to turn Add off, and it turns Delete and New Controller on. Edit
    // Controller stays off because the subnet has no controllers.
    EXPECT_FALSE(Enabled(ID_SUBNET_ADD));
    EXPECT_TRUE(Enabled(ID_SUBNET_DELETE));
    EXPECT_TRUE(Enabled(ID_CONTROLLER_NEW));
    EXPECT_FALSE(Enabled(ID_CONTROLLER_EDIT));
    EXPECT_TRUE(Enabled(ID_CONNECT));
    EXPECT_FALSE(Enabled(ID_DISCONNECT));
    EXPECT_FALSE(Enabled(ID_RUDE_TO_TIDEWIRE_NO_PROJECT));

    // Connected: the off-line entries go off.
    Current()->SetConnectedNetwork(Current()->CurrentNetwork());
    EXPECT_FALSE(Enabled(ID_CONTROLLER_NEW));
    EXPECT_FALSE(Enabled(ID_CONNECT));
    EXPECT_TRUE(Enabled(ID_DISCONNECT));
    // The selection checks below are meant for the off-line state, so the connection is taken back
    // first.
    Current()->SetConnectedNetwork(nullptr);

    // Tree entries compare the selection with the open project and network.
    QTreeWidgetItem* north = Tree()->FindNetworkItem("Plant", "North");
    // The tree rules read the current item, so each selection has to be made before its checks.
    // Open is off for North because it is already the open network.
    Frame()->TreeControl()->setCurrentItem(north);
    EXPECT_FALSE(Enabled(ID_TREE_SUBNET_ADD));
    EXPECT_TRUE(Enabled(ID_TREE_SUBNET_DELETE));
    EXPECT_FALSE(Enabled(ID_TREE_NETWORK_OPEN));
    EXPECT_EQ(Frame()->TreeItemPopup(north), Frame()->PopupMenu(153));
    Frame()->TreeControl()->setCurrentItem(Tree()->FindProjectItem("Plant"));
    EXPECT_FALSE(Enabled(ID_TREE_PROJECT_OPEN));
    EXPECT_TRUE(Enabled(ID_TREE_PROJECT_NEW_NETWORK));
    // Empty was closed above, so here the same Open entry is on.
    Frame()->TreeControl()->setCurrentItem(Tree()->FindNetworkItem("Plant", "Empty"));
    EXPECT_TRUE(Enabled(ID_TREE_NETWORK_OPEN));

    // Without a project the subnet entries are off.
    Current()->Close();
    Frame()->ShowNoProjectMenu();
    EXPECT_FALSE(Enabled(ID_SUBNET_ADD));
    EXPECT_FALSE(Enabled(ID_SUBNET_DELETE));
    EXPECT_TRUE(Enabled(ID_PROJECT_OPEN));
}

TEST_F(FrameTest, CommandsRunThroughTheirHandlersOnlyWhenEnabled)
{
    int runs = 0;
    Frame()->SetCommandHandler(ID_SUBNET_ADD, [&] { ++runs; });
    EXPECT_FALSE(Frame()->ExecuteCommand(ID_SUBNET_ADD)); // no network open
    OpenNetwork("Empty", {});
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_SUBNET_ADD));
    // Two calls were made and one ran: the refused call returned false without reaching the
    // handler.
    EXPECT_EQ(runs, 1);
    // Every action of the id follows the state.
    Frame()->UpdateCommandStates();
    // With no actions the loop below would pass without having checked anything.
    ASSERT_FALSE(Frame()->Actions(ID_SUBNET_ADD).isEmpty());
    for (QAction* action : Frame()->Actions(ID_SUBNET_ADD))
        EXPECT_TRUE(action->isEnabled());
    // A command without handler stays off even when its rule allows it.
    Frame()->RegisterCommand(ID_PROJECT_BACKUP, {}, [](const CommandContext&) { return true; });
    EXPECT_TRUE(Frame()->CommandRuleAllows(ID_PROJECT_BACKUP));
    EXPECT_FALSE(Frame()->IsCommandEnabled(ID_PROJECT_BACKUP));
    EXPECT_EQ(Frame()->AcceleratorCommand(QKeySequence("Ctrl+Alt+S")), 32783);
    EXPECT_EQ(Frame()->AcceleratorCommand(QKeySequence("F3")), 32804);
}

TEST_F(FrameTest, AMenuTitlesAltKeyOpensItsMenuAndAnAcceleratorKeepsTheOtherKeys)
{
    OpenNetwork("North", {{2, "FLOOR 1", {{1, "VAV_1", 3}}}});
    Frame()->show();
    Frame()->activateWindow();
    // Key presses and menu popups depend on the window being active, so the test stops here if it
    // never becomes so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    int edits = 0;
    Frame()->SetCommandHandler(ID_SUBNET_EDIT, [&] { ++edits; });
    QWidget* target = Frame()->TreeControl();
    // Sends Alt plus the key to the tree and returns the title of the menu that opened, or an
    // empty string if none did. The focus is set anew each time because an opened menu may have
    // taken it.
    const auto press = [&](Qt::Key key) {
        target->setFocus();
        QTest::keyClick(target, key, Qt::AltModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QString title = open ? open->title() : QString();
        // From the screen, not the window: the open menu is a window of its own.
        if (const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR"); open && key == Qt::Key_D && !dir.isEmpty()) {
            // Lets the menu draw itself before the screen is copied.
            QApplication::processEvents();
            const QRect area = Frame()->frameGeometry();
            Frame()->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .save(dir + "/diagnostics-menu-by-key.png");
        }
        // An open menu would receive the next key press, so it is closed and the events this
        // causes are handled before returning.
        if (open)
            open->close();
        QApplication::processEvents();
        return title;
    };
    // Alt+D is the Diagnostics menu's key (Edit Subnet's accelerator leaves it to the title, and its
    // entry does not show it); Alt+L the Tools menu's; Alt+T, no title's, is View Toolbar.
    EXPECT_EQ(press(Qt::Key_D), "&Diagnostics");
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(press(Qt::Key_L), "Too&ls");
    // No menu opens, so the title is empty and the effect shows on the toolbar: the first press
    // hides it, the second brings it back.
    EXPECT_EQ(press(Qt::Key_T), QString());
    EXPECT_TRUE(Frame()->MainToolBar()->isHidden());
    EXPECT_EQ(press(Qt::Key_T), QString());
    EXPECT_FALSE(Frame()->MainToolBar()->isHidden());
    // Qt shows what follows a tab in an action's text as its shortcut, so no tab means that the
    // entry does not advertise Alt+D.
    for (QAction* action : Frame()->Actions(ID_SUBNET_EDIT))
        EXPECT_FALSE(action->text().contains('\t')) << action->text().toStdString();

    // Connected, the bar has no Diagnostics menu: Alt+D is Edit Subnet's again.
    Frame()->ShowConnectedMenu();
    EXPECT_EQ(press(Qt::Key_D), QString());
    EXPECT_EQ(press(Qt::Key_M), "Co&mmission");
}

// Within the bar and within each menu every key names one entry, so that a key press runs it.
TEST_F(FrameTest, EveryMenuOfEachMenuSetHasUniqueKeys)
{
    // Registered, so that the Training title and its entries are part of the comparison.
    platform::writeSetting("Software\\Velmora Inc\\Lumetra\\TRAINING", "MENU", "ON", platform::Hive::LocalMachine);
    CMainFrame frame;
    ASSERT_TRUE(frame.TrainingRegistered());
    // Gives the letter after the ampersand in upper case, or a null QChar if there is none:
    // "Too&ls" has its match at 3 and yields L. Upper case makes "&s" and "&S" count as the same
    // key.
    const auto keyOf = [](const QString& text) {
        const int at = text.indexOf(QRegularExpression("&[^&]"));
        return at < 0 ? QChar() : text[at + 1].toUpper();
    };
    for (int set = 0; set < 3; ++set) {
        set == 0 ? frame.ShowNoProjectMenu() : set == 1 ? frame.ShowProjectMenu("Plant") : frame.ShowConnectedMenu();
        QStringList duplicates;
        QMap<QChar, QString> titles;
        for (QAction* title : frame.menuBar()->actions()) {
            const QChar key = keyOf(title->text());
            if (titles.contains(key))
                duplicates << title->text() + " / " + titles[key];
            titles[key] = title->text();
            QMap<QChar, QString> entries;
            // The map of entries starts empty for each menu, so a letter may recur in different
            // menus. Submenus are not entered; they count by their own title. Clashes are
            // collected and not checked one by one, so a single run reports them all.
            for (QAction* entry : title->menu()->actions()) {
                if (entry->isSeparator())
                    continue;
                const QChar letter = keyOf(entry->text());
                if (letter.isNull())
                    duplicates << entry->text() + " has no key";
                else if (entries.contains(letter))
                    duplicates << entry->text() + " / " + entries[letter];
                entries[letter] = entry->text();
            }
        }
        EXPECT_EQ(duplicates, QStringList{}) << "menu set " << set;
    }
}

TEST_F(FrameTest, DoubleClickOnANetworkOfAClosedProjectAsksToOpenTheProject)
{
    // Each item is created with its parent, which takes ownership, so the test deletes neither.
    auto* other = new QTreeWidgetItem(Frame()->TreeControl()->topLevelItem(0), QStringList{"Other"});
    auto* network = new QTreeWidgetItem(other, QStringList{"Far"});
    // 139 is the icon of a closed network, as after Close in the test with two networks.
    CMainFrame::SetItemImage(network, 139);
    Frame()->OnTreeDoubleClick(network);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_OPEN_PARENT_PROJECT_FIRST)});
    EXPECT_TRUE(Current()->OpenNetworks().empty());

    // Other items only fold and unfold, once per double click.
    testsupport::messages().clear();
    QTreeWidgetItem* root = Frame()->TreeControl()->topLevelItem(0);
    const bool expanded = root->isExpanded();
    Frame()->OnTreeDoubleClick(root);
    EXPECT_EQ(root->isExpanded(), !expanded);
    EXPECT_EQ(testsupport::messages().count(), 0);
    // Qt's own folding has to be off: it would toggle the item a second time and undo what the
    // handler did.
    EXPECT_FALSE(Frame()->TreeControl()->expandsOnDoubleClick());
}

TEST_F(FrameTest, WindowPlacementIsKeptInTheSettings)
{
    const QString key = "Software\\Velmora\\Lumetra\\Initialization\\View";
    {
        // The first frame is gone before another is restored, so the geometry can only come back
        // through the settings.
        CMainFrame frame;
        frame.setGeometry(40, 50, 800, 600);
        frame.SaveWindowPlacement();
    }
    EXPECT_EQ(platform::readSetting(key, "ShowWindow").toString(), "1");
    const QStringList position = platform::readSetting(key, "WindowPosition").toString().split(',');
    ASSERT_EQ(position.size(), 4);
    CMainFrame restored;
    restored.RestoreWindowPlacement();
    // Only the size is compared, not the position 40, 50.
    EXPECT_EQ(restored.geometry().size(), QSize(800, 600));

    // An empty position has no four numbers to apply, so restoring must leave the window as it was
    // built.
    platform::writeSetting(key, "WindowPosition", "");
    CMainFrame untouched;
    const QRect before = untouched.geometry();
    untouched.RestoreWindowPlacement();
    EXPECT_EQ(untouched.geometry(), before);
}

TEST_F(FrameTest, MainWindowRendersWithAProjectOpen)
{
    OpenNetwork("North", {{2, "FLOOR 1", {{1, "VAV_1", 3}, {3, "AHU", 5}}}, {4, "FLOOR 2", {{1, "FCU_1", 10}}}});
    Frame()->SetPaneText(0, LoadString(IDS_READY));
    Frame()->resize(1100, 720);
    Frame()->show();
    Frame()->UpdateCommandStates();
    QApplication::processEvents();
    const QPixmap shot = Frame()->grab();
    ASSERT_FALSE(shot.isNull());
    // The pixmap is measured in device pixels: at a ratio of 2, a window of 1100 by 720 gives a
    // picture of 2200 by 1440.
    EXPECT_EQ(shot.size(), Frame()->size() * shot.devicePixelRatio());
    // LUMETRA_SCREENSHOT names a file to keep the picture in.
    if (const QString path = qEnvironmentVariable("LUMETRA_SCREENSHOT"); !path.isEmpty()) {
        EXPECT_TRUE(shot.save(path));
    }
}

TEST_F(FrameTest, ClosingASecondNetworkGivesTheFirstItsHighlightBack)
{
    OpenNetwork("NORTH", {{1, "FLOOR_1", {{1, "AHU_1", 2}, {2, "FCU_1", 10}}}});
    OpenNetwork("SOUTH", {{1, "BASEMENT", {{1, "RIO_1", 1}}}});
    QApplication::processEvents();
    QTreeWidgetItem* north = Tree()->FindNetworkItem("Plant", "NORTH");
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(Children(north->child(0)), (QStringList{"AHU_1:107:218", "FCU_1:107:218"})) << "dimmed behind SOUTH";

    // Closed by the command and not by calling Close on the network, so the handler's step back to
    // the remaining network is covered too.
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_NETWORK_CLOSE));
    QApplication::processEvents();
    // If no network became current, the empty string makes this a failed comparison and not a null
    // access.
    EXPECT_EQ(Current()->CurrentNetwork() ? Current()->CurrentNetwork()->GetName() : QString(), "NORTH");
    EXPECT_EQ(Tree()->HighlightedNetwork(), "NORTH");
    EXPECT_EQ(Image(north), appicons::IDI_HIGHLIGHTED_NETWORK);
    EXPECT_EQ(Children(north->child(0)), (QStringList{"AHU_1:107:301", "FCU_1:107:301"}));
    testsupport::screenshot(Frame(), "tree-after-a-second-network-closed");
}

// The pane is filled with a text about the project, and then only the project is closed. No call
// to the frame follows, so the pane has to be reset as a result of the close itself.
TEST_F(FrameTest, AClosedProjectTakesWhatTheStatusBarSaidOfItAlong)
{
    Frame()->SetPaneText(0, LoadString(IDS_BACKUP_FINISHED).arg("Plant", "/backups/Plant.zip"));
    Current()->Close();
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_READY));
}

TEST_F(FrameTest, ACommandBeginsWithWhatTheMenuUncoveredDrawn)
{
    OpenNetwork("NORTH", {{1, "FLOOR_1", {{1, "AHU_1", 2}}}});
    Frame()->show();
    // A window that is not exposed gets no paint events, and the count below would stay at 0.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
    QApplication::processEvents();
    QWidget* view = nullptr;
    for (CNetworkPage* page : Frame()->findChildren<CNetworkPage*>())
        if (page->isVisible())
            view = page;
    ASSERT_NE(view, nullptr);
    // Counts paint events and returns false, so that the view still receives them and draws.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    view->installEventFilter(&counter);
    constexpr int probe = 39990;
    // -1 means that the command never ran, so the last check fails for that as well as for a run
    // before any painting.
    int paintedWhenItRan = -1;
    Frame()->RegisterCommand(probe, [&] { paintedWhenItRan = counter.paints; });
    // update() only schedules a paint. No events are processed between here and the command, so
    // the handler sees a count above 0 only if ExecuteCommand lets the pending paint happen first.
    view->update(); // what a closing menu leaves to be drawn
    ASSERT_TRUE(Frame()->ExecuteCommand(probe));
    view->removeEventFilter(&counter);
    EXPECT_GT(paintedWhenItRan, 0);
}
