// The frame's command table: the menus and pop-ups with their entries, the accelerators, the
// registration of commands with their rules, and the entries the frame itself provides.
#include "CMainFrame.h"

#include "AppCommands.h"
#include "AppIcons.h"
#include "CAboutDlg.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CProject.h"
#include "MessageBox.h"
#include "DatabaseUtility.h"
#include "Help.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <utility>

namespace {

// Turns static tables into the frame's menu bar and pop-ups, ties keys to command numbers and runs
// commands by number. A menu entry, a shortcut and an Alt key taken by the event filter all end in
// ExecuteCommand, which checks the command's handler and rule, runs the handler behind a database
// error guard and then refreshes the entries. One command number can have several actions, so they
// share a multi-map that the refresh walks to set enabled state, check marks and tips. Rebuilding
// the bar only retires the old menus; they are deleted from the event loop once no command is
// running.
struct Accelerator {
    const char* keys;
    // One number may stand under several keys: 57643 has Ctrl+Z and Alt+Backspace. The order of
    // the rows matters then, because the first usable key becomes the hint in the menu.
    int id;
};
// Accelerator table 128.
const Accelerator accelerators[] = {
    {"Ctrl+Alt+A", 32793}, {"Ctrl+Alt+B", 32873}, {"Ctrl+Alt+C", 32794}, {"Ctrl+Alt+D", 32781},
    {"Ctrl+Alt+E", 32780}, {"Ctrl+Alt+G", 32896}, {"Ctrl+Alt+I", 32907}, {"Ctrl+Alt+L", 32895},
    {"Ctrl+Alt+M", 61385}, {"Ctrl+Alt+N", 32779}, {"Ctrl+Alt+O", 32795}, {"Ctrl+Alt+P", 32947},
    {"Ctrl+Alt+R", 32782}, {"Ctrl+Alt+S", 32783}, {"Ctrl+Alt+T", 32798}, {"Ctrl+Alt+U", 32796},
    {"Ctrl+Alt+V", 32799}, {"Ctrl+Alt+W", 32950}, {"Ctrl+Alt+X", 32944}, {"Ctrl+B", 32777},
    {"Ctrl+C", 32870},     {"Ctrl+E", 32809},     {"Ctrl+N", 32772},     {"Ctrl+O", 32803},
    {"Ctrl+P", 57606},     {"Ctrl+U", 32918},     {"Ctrl+Ins", 57634},   {"Ctrl+X", 57635},
    {"Ctrl+Z", 57643},     {"Ctrl+Shift+B", 32778}, {"Ctrl+Shift+N", 32806}, {"Ctrl+Shift+O", 32776},
    {"Ctrl+Shift+P", 32920}, {"Alt+D", 32811},    {"Alt+E", 32812},      {"Alt+O", 32787},
    {"Alt+S", 32790},      {"Alt+T", 59392},      {"Alt+Backspace", 57643}, {"Alt+F4", 57665},
    {"Alt+F5", 32805},     {"Alt+W", 32786},      {"Alt+Shift+D", 32800}, {"Alt+Shift+N", 32935},
    {"Alt+Shift+O", 32789}, {"Alt+Shift+P", 32885}, {"Alt+Shift+S", 32791}, {"Alt+Shift+T", 32903},
    {"Alt+Shift+W", 32788}, {"Shift+Del", 57635}, {"Shift+F6", 57681},   {"Shift+Ins", 57637},
    {"F1", 57668},         {"F10", 57664},        {"F3", 32804},         {"F4", 59393},
    {"F5", 32784},         {"F6", 32785},         {"F7", 32797},
};

} // namespace

// The new action belongs to parent, normally its menu, and goes with it. It is also entered in
// m_actions, through which state, tips and the command's name are handled later.
QAction* CMainFrame::MakeAction(int id, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::number(id));
    // SetMainMenu, PreparePopup and PopupEntries read the number back from here as an int.
    action->setData(id);
    const QIcon icon = appicons::CommandIcon(id);
    if (!icon.isNull())
        action->setIcon(icon);
    // The menu's View entries carry a check mark while their bar is shown.
    if (id == ID_VIEW_TREE_CONTROL_MENU || id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR) {
        // A click flips the mark of a checkable action by itself; UpdateCommandStates, run after
        // the command, sets it to what the bar really shows.
        action->setCheckable(true);
        const QWidget* bar = ViewBar(id);
        // isHidden() stays false for a bar whose window has not been shown yet, where isVisible()
        // would wrongly clear the mark during start-up. With no bar the entry starts unchecked.
        action->setChecked(bar && !bar->isHidden());
    }
    connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
    // The pointer serves just as a key here, since the action is already being destroyed. Removing
    // the pair, not the number, keeps the other actions of the same command.
    connect(action, &QObject::destroyed, this, [this, id, action] { m_actions.remove(id, action); });
    m_actions.insert(id, action);
    return action;
}

// An entry is kept when its mask shares a bit with menuSet. The parent owns the menu and also
// decides about key hints: AddMenuAction gives them just to children of the menu bar.
QMenu* CMainFrame::BuildPopup(const PopupDef& def, QWidget* parent, unsigned menuSet)
{
    auto* menu = new QMenu(QString::fromUtf8(def.title), parent);
    // A separator is held back until another entry follows, so none stands first, last or doubled.
    // Without a project, Document Project drops out of the Project menu, and the separators before
    // and after it become one in front of Exit.
    bool separatorDue = false;
    for (const MenuEntry& entry : def.entries) {
        if (!(entry.menus & menuSet))
            continue;
        if (entry.id == 0) {
            separatorDue = !menu->isEmpty();
            continue;
        }
        if (separatorDue)
            menu->addSeparator();
        separatorDue = false;
        AddMenuAction(menu, entry.id, QString::fromUtf8(entry.text));
        // Added entries follow their anchor in the order they were registered. The anchor must be
        // a table entry kept in this menu; an entry anchored to another added entry is not found
        // by this comparison.
        for (const AddedEntry& added : m_addedEntries)
            if (added.afterId == entry.id && (added.menus & menuSet))
                AddMenuAction(menu, added.id, added.text);
    }
    // Rules may have changed since the last refresh, so the states are brought up to date just
    // before the menu opens.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    // A disabled entry shows no status line: the tip is where it tells why it is disabled (only
    // entries given a tip of their own show one).
    menu->setToolTipsVisible(true);
    return menu;
}

namespace {

// Alt and the letter after a text's "&" (not "&&"); 0 when it has none.
int MnemonicKey(const QString& text)
{
    // In "Co&mmission" the mark is at index 2 and the letter after it gives Alt+M. A doubled "&&"
    // is a literal character, and the step of two jumps over both halves of it.
    for (int i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size(); i = text.indexOf(QLatin1Char('&'), i + 2))
        if (text[i + 1] != QLatin1Char('&') && text[i + 1].isLetter())
            return QKeyCombination(Qt::AltModifier, Qt::Key(Qt::Key_A + (text[i + 1].toUpper().unicode() - 'A')))
                .toCombined();
    // Callers treat 0 as no key: SetMainMenu removes it from the title keys and skips it when it
    // fills in the menus.
    return 0;
}

} // namespace

// The key hint is display text after a tab, not a shortcut of the action. InstallAccelerators
// makes the real shortcut, and a second one with the same key would make the key ambiguous.
void CMainFrame::AddMenuAction(QMenu* menu, int id, const QString& text)
{
    QString shown = text;
    for (const Accelerator& accelerator : accelerators)
        if (accelerator.id == id && menu->parent() == menuBar()) {
            const QKeySequence keys(QString::fromLatin1(accelerator.keys));
            // Title keys are single combinations, hence the count test. While Diagnostics is in
            // the bar it owns Alt+D, so an entry for 32811 gets no such hint; the search goes on,
            // as a later row may offer the command another key.
            if (keys.count() == 1 && m_titleKeys.contains(keys[0].toCombined()))
                continue; // the key opens a menu of this bar
            // Qt draws what follows the tab in the shortcut column, and CommandName cuts the text
            // at the same tab.
            shown += '\t' + keys.toString(QKeySequence::NativeText);
            break;
        }
    menu->addAction(MakeAction(id, shown, menu));
}

// Just records the entry. Menus that are already built do not change, so it has to be called
// before BuildTreePopups or the next SetMainMenu to be seen there.
void CMainFrame::AddMenuEntry(int afterId, int id, const QString& text, unsigned menus)
{
    m_addedEntries.push_back({afterId, id, text, menus});
}

// Rebuilds the whole bar for one of three menu sets. The order inside matters: the old menus are
// retired first, then the title keys are collected, then the new menus are built against those
// keys.
void CMainFrame::SetMainMenu(int menuId, bool withTraining)
{
    constexpr unsigned offline = InNoProject | InProject;
    constexpr unsigned open = InProject | InConnected;
    // The pop-ups of the three main menus in menu-bar order, each entry marked with the menus it
    // stands in.
    static const std::vector<PopupDef> mainPopups{
        {"&Project",
         {{ID_PROJECT_NEW, "&New..."},
          {ID_PROJECT_OPEN, "&Open..."},
          {ID_PROJECT_EDIT, "&Edit...", open},
          {ID_PROJECT_CLOSE, "&Close...", open},
          {ID_PROJECT_DELETE, "&Delete..."},
          {0, nullptr},
          {ID_PROJECT_BACKUP, "&Backup...", open},
          {ID_PROJECT_RESTORE, "&Restore..."},
          {ID_BATCH_RESTORE, "B&atch Restore"},
          {ID_PROJECT_REPLICATE, "Re&plicate..."},
          {0, nullptr},
          {ID_PROJECT_DOCUMENT, "Doc&ument Project...", open},
          {0, nullptr},
          {ID_APP_EXIT, "E&xit"}}},
        {"&Network",
         {{ID_NETWORK_NEW, "Ne&w...", InProject},
          {ID_NETWORK_OPEN, "&Open...", InProject},
          {ID_NETWORK_EDIT, "&Edit...", InProject},
          {ID_NETWORK_DELETE, "&Delete...", InProject},
          {ID_NETWORK_CLOSE, "&Close", InProject},
          {0, nullptr, InProject},
          {ID_SUBNET_ADD, "Add &Subnet...", InProject},
          {ID_SUBNET_DELETE, "Delete Su&bnet...", InProject},
          {ID_SUBNET_EDIT, "Edit S&ubnet...", InProject},
          {0, nullptr, InProject},
          {ID_CONNECT, "Connec&t", InProject},
          {ID_REFER_POINTS, "&Refer Points...", InProject},
          {ID_DISCONNECT, "D&isconnect", InConnected},
          {0, nullptr, InConnected},
          {ID_NETWORK_TIME, "Network &Time...", InConnected},
          {ID_CREATE_NETWORK, "Create &Network...", InConnected}},
         open},
        {"&Controller",
         {{ID_CONTROLLER_NEW, "&New...", offline},
          {ID_CONTROLLER_EDIT, "&Edit...", offline},
          {ID_CONTROLLER_DELETE, "&Delete...", offline},
          {ID_CONTROLLER_REPLICATE, "&Replicate...", offline},
          {ID_CONTROLLER_APPLICATION, "Application &Selection..."},
          {ID_CALIBRATE, "Cali&brate...", InConnected},
          {ID_CONTROLLER_DIAGNOSTICS, "Con&troller Diagnostics...", InConnected},
          {ID_MONITOR, "&Monitor...", InConnected},
          {ID_READ_ALARMS_LOGS, "R&ead Alarms And Logs...", InConnected},
          {ID_RESET_COUNTERS, "Reset Counters and Runt&ime...", InConnected},
          {ID_VIEW_FLOW_VALUES, "&View Flow Linearisation Values...", InConnected},
          {0, nullptr, offline},
          {ID_RUDE_TO_TIDEWIRE_NO_PROJECT, "Replace RUDE &with Tidewire", InNoProject},
          {ID_RUDE_TO_TIDEWIRE, "Replace RUDE &with Tidewire...", InProject}}},
        {"&Diagnostics", {{ID_DEVICE_STATUS, "Device &Status..."}}, InProject},
        {"Co&mmission",
         {{ID_ASSIGN_NEURON_ID, "&Assign Neuron ID..."},
          {ID_COMMISSION, "&Commission..."},
          {ID_RECOMMISSION, "&Re-Commission..."},
          {ID_UNASSIGN, "U&nAssign..."},
          {ID_UPLOAD, "&Upload..."},
          {0, nullptr},
          {ID_COMMISSION_SLTA, "Commission S&LTA..."},
          {ID_COMMISSION_TIDEWIRE, "Commission T&idewire..."},
          {ID_COMMISSION_VN36B, "Commission &Vireon36B..."},
          {ID_UPLOAD_VN36B, "Upload Vireon36B C&onfiguration"},
          {0, nullptr},
          {ID_STORE_DB_VN36B, "S&tore Lumetra database in Vireon36B"},
          {ID_RETRIEVE_DB_VN36B, "R&etrieve Lumetra database from Vireon36B"},
          {0, nullptr},
          {ID_DEVICE_STATUS, "Device &Status..."},
          {ID_ALARMS, "Alar&ms..."}},
         InConnected},
        {"Too&ls", {{ID_COMM_SETTINGS, "&Communication Settings..."}, {ID_ENGINEERING_UNITS, "Engineering &Units..."}}},
        {"&View",
         {{ID_VIEW_TOOLBAR, "&Toolbar"},
          {ID_VIEW_STATUS_BAR, "&Status Bar"},
          {ID_VIEW_TREE_CONTROL_MENU, "View Tre&e Control"}}},
        {"&Help", {{ID_HELP_FINDER, "&Help Topics"}, {0, nullptr}, {ID_APP_ABOUT, "&About Lumetra..."}}},
    };
    // Kept out of the table above because its place depends on the menu set and it appears just
    // when asked for and registered.
    static const PopupDef training{"&Training",
                                   {{ID_TRAINING_START, "&Training Starts Here"},
                                    {ID_TRAINING_EXPLORE_SYSTEM, "&Explore the System"},
                                    {ID_TRAINING_EXPLORE_SOFTWARE, "Explore the &Software"},
                                    {ID_TRAINING_SHOW_ME, "Show &Me How To..."},
                                    {ID_TRAINING_TELL_ME, "Tell Me &About..."},
                                    {ID_TRAINING_HANDS_ON, "&Hand's On Activities..."}}};

    unsigned menuSet = InProject;
    // The number of menus that stand before Training. With a project open these are Project,
    // Network, Controller, Diagnostics, Tools and View, so Training comes before Help; in the
    // connected bar Commission takes the place of Diagnostics and the count is the same.
    int trainingPosition = 6;
    if (menuId == IDR_MENU_NO_PROJECT) {
        menuSet = InNoProject;
        // Without a project, Project, Controller and Tools come first, which puts Training between
        // Tools and View.
        trainingPosition = 3;
    } else if (menuId == IDR_MENU_CONNECTED) {
        menuSet = InConnected;
    } else {
        // Any other number is taken as the project menu, so m_menuId holds one of the three known
        // values afterwards.
        menuId = IDR_MENU_PROJECT;
    }

    QMenuBar* bar = menuBar();
    // A command run from a menu (Enter on its entry) can change the menu set while that menu is still
    // in its key handler: the old menus leave the bar and their entries stop counting now, and are
    // deleted once no command is running.
    for (QMenu* old : std::as_const(m_mainMenus)) {
        // The search also returns separators and the menu's own action. They carry no data, which
        // reads as 0, and no pair is found for them.
        for (QAction* action : old->findChildren<QAction*>())
            m_actions.remove(action->data().toInt(), action);
        old->hide();
        // Held through a QPointer, so a menu that is destroyed earlier by its parent leaves a null
        // that is harmless to delete.
        m_retiredMenus << old;
    }
    m_mainMenus.clear();
    // This takes the actions off the bar but does not delete the menus, which remain its children
    // until they are released.
    bar->clear();
    // The titles' keys first: an entry's accelerator hint leaves out a key that a title takes.
    m_titleKeys.clear();
    // The null is a placeholder: AddMenuAction asks just whether the key is present, and the menus
    // it belongs to do not exist yet.
    for (const PopupDef& popup : mainPopups)
        if (popup.menus & menuSet)
            m_titleKeys.insert(MnemonicKey(QString::fromUtf8(popup.title)), nullptr);
    if (withTraining && m_trainingRegistered)
        m_titleKeys.insert(MnemonicKey(QString::fromUtf8(training.title)), nullptr);
    m_titleKeys.remove(0);
    for (const PopupDef& popup : mainPopups) {
        if (!(popup.menus & menuSet))
            continue;
        // Training goes in ahead of the next kept pop-up, so its position must be smaller than the
        // number of kept pop-ups. Adding it raises the size, which keeps the test from passing
        // twice.
        if (withTraining && m_trainingRegistered && m_mainMenus.size() == trainingPosition) {
            QMenu* menu = BuildPopup(training, bar);
            m_mainMenus << menu;
            bar->addMenu(menu);
        }
        QMenu* menu = BuildPopup(popup, bar, menuSet);
        m_mainMenus << menu;
        bar->addMenu(menu);
    }
    // Now that the menus exist, their keys get the real pointers, which eventFilter needs to open
    // them.
    for (QMenu* menu : std::as_const(m_mainMenus))
        if (const int key = MnemonicKey(menu->title()))
            m_titleKeys[key] = menu;
    m_menuId = menuId;
    bar->update();
    // During a command this returns at once; ExecuteCommand calls it again when the outermost
    // command has ended.
    ReleaseRetiredMenus();
}

// Called after a rebuild of the bar and after each command, so menus retired in the middle of a
// command are picked up by the later call.
void CMainFrame::ReleaseRetiredMenus()
{
    if (m_commandDepth > 0 || m_retiredMenus.isEmpty())
        return;
    // From the event loop, after the handler that rebuilt the bar has returned.
    QTimer::singleShot(0, this, [this] {
        // A command may have started between the request and this call, for instance one whose
        // dialog runs its own event loop. The menus then stay in the list, and the end of that
        // command asks again.
        if (m_commandDepth > 0)
            return;
        // The list is emptied before the deletes, so a second pending call finds nothing left to
        // delete.
        const QList<QPointer<QMenu>> retired = std::exchange(m_retiredMenus, {});
        for (const QPointer<QMenu>& menu : retired)
            delete menu.data();
    });
}

// Meant to run once, after the added entries are registered. A second run would replace the
// pointers in m_popups while the earlier menus and their actions lived on under the frame.
void CMainFrame::BuildTreePopups()
{
    // Menu resources of one pop-up each: the tree's items and the network view's pages.
    static const std::vector<std::pair<int, PopupDef>> popups{
        {IDR_POPUP_PROJECT,
         {"Project",
          {{ID_TREE_PROJECT_OPEN, "&Open..."},
           {ID_TREE_PROJECT_CLOSE, "&Close"},
           {ID_TREE_PROJECT_EDIT, "&Edit..."},
           {ID_TREE_PROJECT_DELETE, "&Delete"},
           {0, nullptr},
           {ID_TREE_PROJECT_NEW_NETWORK, "&New Network..."},
           {0, nullptr},
           {ID_PROJECT_BACKUP_TREE, "&Backup..."},
           {ID_PROJECT_RESTORE, "&Restore..."},
           {ID_PROJECT_REPLICATE, "Re&plicate..."}}}},
        {IDR_POPUP_NETWORK,
         {"Network",
          {{ID_TREE_NETWORK_OPEN, "&Open..."},
           {ID_NETWORK_CLOSE, "&Close"},
           {ID_TREE_NETWORK_EDIT, "&Edit..."},
           {ID_TREE_NETWORK_DELETE, "&Delete"},
           {0, nullptr},
           {ID_TREE_SUBNET_ADD, "Add &Subnet..."},
           {ID_TREE_SUBNET_DELETE, "Delete Su&bnet..."},
           {ID_SUBNET_EDIT, "Edit S&ubnet..."},
           {0, nullptr},
           {ID_TREE_CONNECT, "Connec&t"},
           {ID_TREE_REFER_POINTS, "&Refer Points..."},
           {ID_POINT_GROUP_TREE, "&Point Group..."}}}},
        {IDR_POPUP_CONTROLLER,
         {"Controller",
          {{ID_TREE_CONTROLLER_APPLICATION, "&Application Selection..."},
           {ID_TREE_CONTROLLER_EDIT, "&Edit..."},
           {ID_TREE_CONTROLLER_DELETE, "&Delete"},
           {ID_TREE_CONTROLLER_REPLICATE, "&Replicate..."},
           {ID_TREE_CONTROLLER_GOTO, "&Go To"},
           {0, nullptr},
           {ID_TREE_RUDE_TO_TIDEWIRE, "Replace RUDE &with Tidewire"}}}},
        {IDR_POPUP_SUBNET,
         {"Subnet",
          {{ID_TREE_SUBNET_EDIT, "&Edit..."},
           {ID_TREE_CONTROLLER_NEW, "&New Controller..."},
           {ID_TREE_SUBNET_DELETE_ITEM, "&Delete"}}}},
        {IDR_POPUP_CONNECTED_CONTROLLER,
         {"Controller",
          {{ID_MONITOR_TREE, "&Monitor..."},
           {0, nullptr},
           {ID_ASSIGN_NEURON_ID_TREE, "&Assign Neuron ID..."},
           {ID_COMMISSION_TREE, "&Commission..."},
           {ID_RECOMMISSION_TREE, "&Re-Commission..."},
           {ID_UNASSIGN_TREE, "U&nAssign..."},
           {ID_UPLOAD_TREE, "&Upload..."},
           {0, nullptr},
           {ID_TREE_CONTROLLER_APPLICATION, "Application &Selection..."},
           {ID_DIAGNOSTICS_TREE, "Con&troller Diagnostics..."},
           {ID_CALIBRATE_TREE, "Cali&brate"},
           {0, nullptr},
           {ID_COMMISSION_SLTA_TREE, "Commission S&LTA..."},
           {ID_COMMISSION_TIDEWIRE_TREE, "Commission Tidewire..."},
           {ID_READ_ALARMS_LOGS_TREE, "R&ead Alarms And Logs..."},
           {ID_RESET_COUNTERS_TREE, "Reset Counters and Runt&ime..."},
           {ID_TREE_CONTROLLER_GOTO, "&Go To"},
           {ID_VIEW_FLOW_VALUES_TREE, "&View Flow Linearisation Values..."},
           {0, nullptr},
           {ID_COMMISSION_VN36B_TREE, "Commission Vireon36B"},
           {ID_UPLOAD_VN36B_TREE, "Upload Vireon36B"},
           {ID_RETRIEVE_DB_VN36B_TREE, "Retrieve Lumetra database from Vireon36B"},
           {ID_STORE_DB_VN36B_TREE, "Store Lumetra database in Vireon36B"}}}},
        {IDR_POPUP_CONNECTED_SUBNET, {"Subnet", {{ID_TREE_SUBNET_EDIT, "&Edit..."}}}},
        {IDR_POPUP_CONNECTED_NETWORK,
         {"Network",
          {{ID_TREE_DISCONNECT, "&Disconnect"},
           {ID_POINT_GROUP_CONNECTED_TREE, "&Point Group..."},
           {0, nullptr},
           {ID_NETWORK_TIME, "Network &Time..."},
           {ID_CREATE_NETWORK, "Create &Network..."}}}},
        {IDR_POPUP_POINT_GROUPS, {"Point Groups", {{ID_POINT_GROUP, "&New Point Group..."}}}},
        {IDR_POPUP_POINT_GROUP, {"Point Group", {{ID_POINT_GROUP_DELETE, "&Delete"}, {ID_POINT_GROUP_MODIFY, "&Modify..."}}}},
        {IDR_POPUP_CONNECTED_POINT_GROUP,
         {"Point Group",
          {{ID_POINT_GROUP_MONITOR, "&Monitor..."},
           {ID_POINT_GROUP_DELETE, "&Delete"},
           {ID_POINT_GROUP_MODIFY, "&Modify..."}}}},
        {IDR_POPUP_VIEW_CONNECTED_CONTROLLER,
         {"Controller",
          {{ID_MONITOR_VIEW, "&Monitor..."},
           {0, nullptr},
           {ID_ASSIGN_NEURON_ID_VIEW, "&Assign Neuron ID..."},
           {ID_COMMISSION_VIEW, "&Commission..."},
           {ID_RECOMMISSION_VIEW, "&Re-Commission..."},
           {ID_UNASSIGN_VIEW, "U&nAssign..."},
           {ID_UPLOAD_VIEW, "&Upload..."},
           {0, nullptr},
           {ID_APPLICATION_VIEW, "Application &Selection..."},
           {ID_DIAGNOSTICS_VIEW, "Con&troller Diagnostics..."},
           {ID_CALIBRATE_VIEW, "Cali&brate..."},
           {0, nullptr},
           {ID_COMMISSION_RUDE_VIEW, "Commission &RUDE..."},
           {ID_READ_ALARMS_LOGS_VIEW, "R&ead Alarms And Logs..."},
           {ID_RESET_COUNTERS_VIEW, "Reset Counters and Runt&ime..."},
           {ID_COMMISSION_TIDEWIRE_VIEW, "Commission Ti&dewire..."},
           {ID_VIEW_FLOW_VALUES_VIEW, "&View Flow Linearisation Values..."},
           {0, nullptr},
           {ID_COMMISSION_VN36B_VIEW, "Commission V&ireon36B..."},
           {ID_UPLOAD_VN36B_VIEW, "Upload Vireon36B"},
           {ID_RETRIEVE_DB_VN36B_VIEW, "Retrieve Lumetra database from Vireon36B"},
           {ID_STORE_DB_VN36B_VIEW, "Store Lumetra database in Vireon36B"}}}},
        {IDR_POPUP_VIEW_CONTROLLER,
         {"Controller",
          {{ID_CONTROLLER_EDIT_VIEW, "&Edit..."},
           {ID_CONTROLLER_DELETE_VIEW, "&Delete"},
           {ID_CONTROLLER_REPLICATE_VIEW, "&Replicate..."},
           {0, nullptr},
           {ID_APPLICATION_VIEW, "Application &Selection..."},
           {0, nullptr},
           {ID_RUDE_TO_TIDEWIRE_VIEW, "Replace RUDE with Tidewire"}}}},
        {IDR_POPUP_VIEW_CONNECTED_NETWORK,
         {"Network",
          {{ID_VIEW_DISCONNECT, "&Disconnect"}, {ID_POINT_GROUP, "&Point Group..."}, {ID_NETWORK_TIME, "Network &Time..."}}}},
        {IDR_POPUP_VIEW_NETWORK,
         {"Network",
          {{ID_NETWORK_EDIT_VIEW, "&Edit..."},
           {ID_NETWORK_CLOSE, "&Close"},
           {ID_NETWORK_DELETE_VIEW, "&Delete"},
           {0, nullptr},
           {ID_SUBNET_ADD, "Add &Subnet..."},
           {ID_SUBNET_EDIT, "Edit S&ubnet..."},
           {ID_SUBNET_DELETE, "Delete Su&bnet..."},
           {0, nullptr},
           {ID_CONTROLLER_NEW, "Ne&w Controller..."},
           {ID_CONTROLLER_DELETE, "Delete &Controller..."},
           {ID_CONTROLLER_REPLICATE, "Rep&licate Controller..."},
           {0, nullptr},
           {ID_REFER_POINTS_VIEW, "&Refer Points..."},
           {ID_VIEW_CONNECT, "Connec&t"},
           {ID_POINT_GROUP, "&Point Group..."}}}},
    };
    // The parent is the frame, not the menu bar, so these entries show no key hints.
    for (const auto& [id, def] : popups)
        m_popups.insert(id, BuildPopup(def, this));
}

// Hides the entries listed in removed and returns the menu ready to show, or null for an unknown
// number. Separators are left alone, because QMenu by default collapses those that end up side by
// side or at an edge.
QMenu* CMainFrame::PreparePopup(int menuId, const QList<int>& removed)
{
    QMenu* menu = PopupMenu(menuId);
    if (!menu)
        return nullptr;
    // The menus are kept: what an earlier showing took out comes back first.
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            action->setVisible(!removed.contains(action->data().toInt()));
    UpdateCommandStates();
    return menu;
}

// Lists what the last PreparePopup left visible, in menu order and with disabled entries included.
// An unknown menu gives an empty list.
QList<int> CMainFrame::PopupEntries(int menuId) const
{
    QList<int> ids;
    if (QMenu* menu = PopupMenu(menuId))
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isVisible())
                ids << action->data().toInt();
    return ids;
}

QMenu* CMainFrame::PopupMenu(int menuId) const
{
    return m_popups.value(menuId);
}

QList<QAction*> CMainFrame::Actions(int id) const
{
    return m_actions.values(id);
}

// The titles come back with their "&" marks, as they were given to the menus.
QStringList CMainFrame::MenuTitles() const
{
    QStringList titles;
    for (QAction* action : menuBar()->actions())
        titles << action->text();
    return titles;
}

// To be called once: a second set of shortcuts on the same keys would make them ambiguous.
void CMainFrame::InstallAccelerators()
{
    for (const Accelerator& accelerator : accelerators) {
        const QKeySequence keys(QString::fromLatin1(accelerator.keys));
        m_accelerators.append({keys, accelerator.id});
        auto* shortcut = new QShortcut(keys, this);
        // The key works while the frame is the active window, whichever child has the focus, and
        // not while a separate dialog window is active.
        shortcut->setContext(Qt::WindowShortcut);
        const int id = accelerator.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            UpdateCommandStates();
            ExecuteCommand(id);
        });
        // Just plain Alt with a letter can collide with a menu title. Alt+D goes into the filter's
        // table, while Alt+Shift+D, Ctrl+Alt+D and Alt+F4 are left to their shortcuts.
        const QKeyCombination combination = keys[0];
        if (keys.count() == 1 && combination.keyboardModifiers() == Qt::AltModifier &&
            combination.key() >= Qt::Key_A && combination.key() <= Qt::Key_Z)
            m_altAccelerators.insert(combination.toCombined(), id);
    }
    // Two shortcuts of one key are ambiguous and the first press would do nothing: the frame's filter
    // gives an Alt key to a menu title of the bar, else to its accelerator.
    qApp->installEventFilter(this);
}

// Installed on the application, it sees events of all objects and so first narrows them to key
// events of widgets inside this window; that test also makes the cast valid. Alt+T shows the order
// of choice: it opens Training while that title is in the bar and otherwise runs 59392.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int combined = key->keyCombination().toCombined();
        // With the menu bar hidden there is no title to open, and the key falls through to the
        // accelerators below.
        if (QMenu* titled = m_titleKeys.value(combined); titled && !menuBar()->isHidden()) {
            // A menu title's key opens its menu, whatever accelerator has the same key.
            if (type == QEvent::ShortcutOverride) {
                // An accepted ShortcutOverride makes Qt skip its shortcut handling and send the
                // key as a KeyPress, which comes back through this filter and does the work.
                event->accept();
                return true;
            }
            if (!key->isAutoRepeat())
                menuBar()->setActiveAction(titled->menuAction());
            return true;
        }
        const auto found = m_altAccelerators.constFind(combined);
        if (found != m_altAccelerators.cend()) {
            if (type == QEvent::ShortcutOverride) {
                // Taken here, the key comes back as a key press instead of going to the shortcuts.
                event->accept();
                return true;
            }
            // A held key runs the command once; the repeats are swallowed.
            if (!key->isAutoRepeat()) {
                UpdateCommandStates();
                ExecuteCommand(found.value());
            }
            // The key is used up even when the command is disabled, so it does not reach the
            // focused widget as input.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Needs an exact match of the whole sequence and returns 0 for a key without a command.
int CMainFrame::AcceleratorCommand(const QKeySequence& keys) const
{
    for (const auto& [sequence, id] : m_accelerators)
        if (sequence == keys)
            return id;
    return 0;
}

void CMainFrame::RegisterCommand(int id, Handler run, ContextRule rule)
{
    // Left empty when no rule is given, in which case SetCommandHandler keeps the rule the command
    // already has.
    Rule enabled;
    if (rule)
        enabled = [this, rule = std::move(rule)] {
            // During a refresh the rules share one context; outside it, as when ExecuteCommand
            // checks a key press, a fresh one is built for the call.
            return m_updateContext ? rule(*m_updateContext) : rule(CommandContext(*this));
        };
    SetCommandHandler(id, std::move(run), std::move(enabled));
}

// The reason is asked for just while the command is disabled. An empty function takes the
// registration out.
void CMainFrame::RegisterDisabledReason(int id, ReasonRule reason)
{
    if (reason)
        m_reasons.insert(id, std::move(reason));
    else
        m_reasons.remove(id);
    UpdateCommandStates();
}

// Returns the first status tip found among the command's actions, which may be the reason standing
// in for the entry's own tip, or an empty string when none has one.
QString CMainFrame::CommandTip(int id) const
{
    for (const QAction* action : m_actions.values(id))
        if (!action->statusTip().isEmpty())
            return action->statusTip();
    return {};
}

// The two arguments treat empty differently: an empty handler removes the command's handler and so
// disables it, while an empty rule leaves an earlier rule in force.
void CMainFrame::SetCommandHandler(int id, Handler run, Rule enabled)
{
    if (run)
        m_handlers.insert(id, std::move(run));
    else
        m_handlers.remove(id);
    if (enabled)
        m_rules.insert(id, std::move(enabled));
    UpdateCommandStates();
}

bool CMainFrame::CommandRuleAllows(int id) const
{
    // Tested first, so no rule is evaluated while the frame is busy.
    if (IsBusy())
        return false;
    auto it = m_rules.find(id);
    // A command without a rule is allowed.
    return it == m_rules.end() || (*it)();
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    return HasHandler(id) && CommandRuleAllows(id);
}

// Returns whether the command was started, not whether it succeeded: a database error is reported
// by RunGuarded and still gives true here.
bool CMainFrame::ExecuteCommand(int id)
{
    // Keys arrive here without passing through an action, so the enabled state of the menu entry
    // alone would not stop them.
    if (!IsCommandEnabled(id))
        return false;
    // A copy: the handler may replace itself.
    Handler run = m_handlers.value(id);
    // What the menu uncovered is drawn before the command's work and dialogs begin: a command that
    // reads devices before its dialog shows would leave the view blank behind it until the end.
    if (m_commandDepth == 0 && isVisible())
        repaint();
    // Commands can nest, for instance through a dialog's event loop, so this is a count and not a
    // flag. While it is above zero no retired menu is deleted.
    ++m_commandDepth;
    // The name is worked out before the handler runs, because the handler may change the menu set
    // and take the entry out of m_actions.
    RunGuarded(CommandName(id), run);
    // Must come before the release, which does nothing while the count is above zero.
    --m_commandDepth;
    ReleaseRetiredMenus();
    UpdateCommandStates();
    return true;
}

// Returns true when work ran through and false after a database error was shown. Other exceptions
// pass on to the caller.
bool CMainFrame::RunGuarded(const QString& action, const std::function<void()>& work)
{
    // Null without an open project. The pointer is compared again after an error, since the work
    // may have closed or changed the project, and a different database is not rolled back.
    CCorvexProjectDatabase* db = CurrentProject() ? CurrentProject()->ProjectDatabase() : nullptr;
    // The depth to return to. If it is 1 here and 3 at the error, the rollback stops when it reads
    // 1 again, so a transaction begun by the caller stays open.
    const int depth = db ? db->TransactionDepth() : 0;
    try {
        work();
        return true;
    } catch (const CDBException& error) {
        // What the action began stays undone: its own transactions have rolled back on the way
        // out; one it opened by hand is rolled back here.
        if (CCorvexProjectDatabase* now = CurrentProject() ? CurrentProject()->ProjectDatabase() : nullptr;
            now && now == db)
            while (now->TransactionDepth() > depth)
                now->Rollback_Transaction();
        // Both arguments go in with one call, so a "%1" inside the error text is not replaced in
        // turn. The fixed words serve commands that have no menu entry to take a name from.
        const QString said = LoadString(IDS_COMMAND_DATABASE_ERROR)
                                 .arg(action.isEmpty() ? QStringLiteral("The command") : action, error.m_strError);
        platform::MessageBox(error.DiskFull() && db ? DiskFullText(db->GetDatabaseName()) : said,
                             platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
}

// Takes the name from the menu text: "&New...", with or without a key hint, becomes "New". The
// result is empty when no action of the command has usable text.
QString CMainFrame::CommandName(int id) const
{
    for (QAction* action : m_actions.values(id)) {
        QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        text.remove(QLatin1Char('&'));
        if (text.endsWith(QLatin1String("...")))
            text.chop(3);
        if (!text.trimmed().isEmpty())
            return text.trimmed();
    }
    return {};
}

// Brings all actions into line with the rules, reasons and bars of this moment.
void CMainFrame::UpdateCommandStates()
{
    // It runs on a timer too: the catalogue and the counts the rules look at are read once a pass.
    const CommandContext context(*this);
    // Publishes the context for the rules wrapped by RegisterCommand. The previous pointer is kept
    // because a refresh may start inside another one.
    const CommandContext* outer = std::exchange(m_updateContext, &context);
    // A command with several actions has its rule evaluated once per pass, and all of them get the
    // same answer.
    QHash<int, bool> states;
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        auto state = states.find(it.key());
        if (state == states.end())
            state = states.insert(it.key(), IsCommandEnabled(it.key()));
        if (it.value()->isEnabled() != *state)
            it.value()->setEnabled(*state);
        if (const auto reason = m_reasons.constFind(it.key()); reason != m_reasons.cend())
            ShowReason(it.value(), *state ? QString() : (*reason)(context));
        // Follows a bar that was shown or hidden in some other way than through its menu entry.
        if (const QWidget* bar = ViewBar(it.key()); bar && it.value()->isCheckable())
            it.value()->setChecked(!bar->isHidden());
    }
    // Without this the pointer would outlive the local context it points to.
    m_updateContext = outer;
}

// An empty reason brings the entry's own tips back. Those are saved at the first call, so a tip
// meant to last has to be set before then.
void CMainFrame::ShowReason(QAction* action, const QString& reason)
{
    // The entry's own tips are kept beside it the first time a reason stands in for them.
    static const char* const kOwnStatusTip = "lumetraOwnStatusTip";
    static const char* const kOwnToolTip = "lumetraOwnToolTip";
    if (!action->property(kOwnStatusTip).isValid()) {
        action->setProperty(kOwnStatusTip, action->statusTip());
        // Its own tip when it was given one; none when the tip is the one its text makes.
        const QString own = action->toolTip();
        // With no tip set, toolTip() answers with one made from the text. Clearing it shows that
        // made tip: an entry "E&xit" without its own gives "Exit" both times, so an empty string
        // is saved for it.
        action->setToolTip(QString());
        action->setProperty(kOwnToolTip, own == action->toolTip() ? QString() : own);
        action->setToolTip(own == action->toolTip() ? QString() : own);
    }
    const QString statusTip = reason.isEmpty() ? action->property(kOwnStatusTip).toString() : reason;
    const QString toolTip = reason.isEmpty() ? action->property(kOwnToolTip).toString() : reason;
    if (action->statusTip() != statusTip)
        action->setStatusTip(statusTip);
    // Set only when it changes: the update runs on a timer too.
    static const char* const kShownToolTip = "lumetraShownToolTip";
    // The last tip set is remembered in a property, because toolTip() would return the text's
    // version for an empty tip and the comparison would find a change at each pass.
    if (!action->property(kShownToolTip).isValid() || action->property(kShownToolTip).toString() != toolTip) {
        action->setToolTip(toolTip);
        action->setProperty(kShownToolTip, toolTip);
    }
}

// Maps the three View entries to their widgets. The result is null for other commands, and may be
// null for a bar that does not exist yet, so callers test it.
QWidget* CMainFrame::ViewBar(int id) const
{
    switch (id) {
    case ID_VIEW_TREE_CONTROL_MENU:
        return m_projectBar;
    case ID_VIEW_TOOLBAR:
        return m_toolBar;
    case ID_VIEW_STATUS_BAR:
        return m_statusBar;
    default:
        return nullptr;
    }
}

void CMainFrame::RegisterFrameCommands()
{
    // The frame's own entries; the parts of the shell bring theirs.
    auto toggleProjectBar = [this] { m_projectBar->setVisible(!m_projectBar->isVisible()); };
    // Two command numbers share one toggle, but just the menu one is known to ViewBar and carries
    // a check mark.
    SetCommandHandler(ID_VIEW_TREE_CONTROL, toggleProjectBar);
    SetCommandHandler(ID_VIEW_TREE_CONTROL_MENU, toggleProjectBar);
    SetCommandHandler(ID_VIEW_TOOLBAR, [this] { m_toolBar->setVisible(m_toolBar->isHidden()); });
    SetCommandHandler(ID_VIEW_STATUS_BAR, [this] { m_statusBar->setVisible(m_statusBar->isHidden()); });
    SetCommandHandler(ID_HELP_FINDER,
                      [] { platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), QStringLiteral("Contents")); });
    // exec() keeps this command running until the dialog closes, so menus retired meanwhile wait
    // for it.
    SetCommandHandler(ID_APP_ABOUT, [this] {
        CAboutDlg dialog(this);
        dialog.exec();
    });
    // Goes through the normal close event, which can still refuse.
    SetCommandHandler(ID_APP_EXIT, [this] { close(); });

    // Comes last, so a part that registers one of the numbers above replaces the frame's handler.
    RegisterCommandParts(*this);
}
