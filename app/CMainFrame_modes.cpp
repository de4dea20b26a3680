// The frame's three working states: each has its own menu bar, toolbar and title.
#include "CMainFrame.h"

#include "AppCommands.h"
#include "CControllerPalette.h"
#include "CProject.h"
#include "CTestApp.h"
#include "strings.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QToolBar>

namespace {
// A 0 stands for a separator, any other number for a button. This list gives five buttons and
// three separators.
const QList<int> toolbarNoProject{ID_PROJECT_NEW, 0, ID_PROJECT_OPEN, 0, ID_PROJECT_RESTORE, 0, ID_HELP_FINDER,
                                  ID_VIEW_TREE_CONTROL};
const QList<int> toolbarProject{ID_PROJECT_NEW,       ID_PROJECT_OPEN,   0,
                                ID_PROJECT_BACKUP,    ID_PROJECT_RESTORE, 0,
                                ID_CONNECT,           ID_REFER_POINTS,   0,
                                0,                    ID_PALETTE_REMOTE_IO, ID_PALETTE_DEZAD,
                                ID_PALETTE_VN36A,     ID_PALETTE_SERIAL_ADAPTER, ID_PALETTE_M5100,
                                ID_PALETTE_KEYPANE,   ID_PALETTE_UNITVENT, ID_PALETTE_VN36C,
                                ID_PALETTE_VAV,       ID_PALETTE_KEYPANE2, ID_PALETTE_WIRELESS,
                                ID_PALETTE_VFD,       ID_PALETTE_FCU,    ID_PALETTE_CHC,
                                ID_PALETTE_HYD,       ID_PALETTE_TIDEWIRE, ID_PALETTE_VN36B,
                                ID_PALETTE_TK_VFD,    ID_PALETTE_K2410};
const QList<int> toolbarConnected{ID_PROJECT_NEW,  ID_PROJECT_OPEN, 0, ID_PROJECT_BACKUP, ID_PROJECT_RESTORE, 0, 0,
                                  ID_DISCONNECT,   0,               0, ID_CONTROLLER_APPLICATION, ID_COMMISSION,
                                  ID_UNASSIGN,     ID_UPLOAD,       0, 0, ID_HELP_FINDER, ID_VIEW_TREE_CONTROL};

// Tool tips of the toolbar buttons.
QString buttonTip(int id)
{
    // Serves all three toolbars. An id without a case gets an empty text and tip, so a new button
    // in one of the lists needs a case here as well.
    switch (id) {
    case ID_PROJECT_NEW: return QStringLiteral("New Project");
    case ID_PROJECT_OPEN: return QStringLiteral("Open Project");
    case ID_PROJECT_RESTORE: return QStringLiteral("Restore");
    case ID_PROJECT_BACKUP: return QStringLiteral("Backup");
    case ID_HELP_FINDER: return QStringLiteral("Help Topics");
    case ID_VIEW_TREE_CONTROL: return QStringLiteral("View Tree Control");
    case ID_CONNECT: return QStringLiteral("Connect");
    case ID_DISCONNECT: return QStringLiteral("Disconnect");
    case ID_REFER_POINTS: return QStringLiteral("Refer Points");
    case ID_CONTROLLER_APPLICATION: return QStringLiteral("Application Selection");
    case ID_COMMISSION: return QStringLiteral("Commission");
    case ID_UNASSIGN: return QStringLiteral("UnAssign");
    case ID_UPLOAD: return QStringLiteral("Upload");
    case ID_PALETTE_REMOTE_IO: return QStringLiteral("Remote I/O");
    case ID_PALETTE_DEZAD: return QStringLiteral("DEZAD");
    case ID_PALETTE_VN36A: return QStringLiteral("VN36A");
    case ID_PALETTE_SERIAL_ADAPTER: return QStringLiteral("Serial LON adapter");
    case ID_PALETTE_M5100: return QStringLiteral("M5100");
    case ID_PALETTE_KEYPANE: return QStringLiteral("Keypane");
    case ID_PALETTE_UNITVENT: return QStringLiteral("UnitVent");
    case ID_PALETTE_VN36C: return QStringLiteral("VN36C");
    case ID_PALETTE_VAV: return QStringLiteral("VAV II");
    case ID_PALETTE_KEYPANE2: return QStringLiteral("Keypane 2.0");
    case ID_PALETTE_WIRELESS: return QStringLiteral("Wireless receiver");
    case ID_PALETTE_VFD: return QStringLiteral("VFD");
    case ID_PALETTE_FCU: return QStringLiteral("FCU");
    case ID_PALETTE_CHC: return QStringLiteral("CHC");
    case ID_PALETTE_HYD: return QStringLiteral("HYD");
    case ID_PALETTE_TIDEWIRE: return QStringLiteral("Tidewire");
    case ID_PALETTE_VN36B: return QStringLiteral("VN36B");
    case ID_PALETTE_TK_VFD: return QStringLiteral("TK VFD");
    case ID_PALETTE_K2410: return QStringLiteral("K2410");
    default: return {};
    }
}
} // namespace

void CMainFrame::ShowNoProjectMenu()
{
    SetMainMenu(IDR_MENU_NO_PROJECT, true);
    // The mode is set before SetToolbarMode, which ends by refreshing the command states, so that
    // the refresh already finds the new working state.
    m_mode = Mode::NoProject;
    setWindowTitle(LoadString(IDS_APP_TITLE));
    SetToolbarMode(0);
    UpdateCentralPage();
    update();
}

void CMainFrame::ShowProjectMenu(const QString& projectName)
{
    QString name = projectName;
    // An empty name falls back on the workspace's current project; with none open it stays empty
    // and the title ends after the dash.
    if (name.isEmpty())
        if (CTestApp* app = GetTestApp(); app && app->Workspace().CurrentProject())
            name = app->Workspace().CurrentProject()->GetName();
    SetMainMenu(IDR_MENU_PROJECT, true);
    m_mode = Mode::Offline;
    setWindowTitle(LoadString(IDS_APP_TITLE) + QStringLiteral(" - ") + name);
    SetToolbarMode(1);
    UpdateCentralPage();
    update();
}

// Neither the title nor the central page is touched, so both stay as the previous state left them.
void CMainFrame::ShowConnectedMenu()
{
    SetMainMenu(IDR_MENU_CONNECTED, true);
    m_mode = Mode::Connected;
    update();
    SetToolbarMode(2);
}

void CMainFrame::ShowDisconnectedMenu()
{
    SetMainMenu(IDR_MENU_PROJECT, true);
    m_mode = Mode::Offline;
    SetToolbarMode(1);
    update();
}

// Takes the same steps as ShowDisconnectedMenu and also writes the offline text into pane 1.
void CMainFrame::ShowOfflineMenu()
{
    SetMainMenu(IDR_MENU_PROJECT, true);
    m_mode = Mode::Offline;
    SetToolbarMode(1);
    SetPaneText(1, LoadString(IDS_OFFLINE));
    update();
}

// Changes the menu and the mode only; toolbar, title and central page stay as they are. The mode
// follows from the menu: an id other than the no-project or the connected menu counts as offline.
void CMainFrame::SetMenuWithoutTraining(int menuId)
{
    SetMainMenu(menuId, false);
    m_mode = menuId == IDR_MENU_NO_PROJECT ? Mode::NoProject
             : menuId == IDR_MENU_CONNECTED ? Mode::Connected
                                            : Mode::Offline;
}

void CMainFrame::SetToolbarMode(int mode)
{
    const QList<int>* buttons = mode == 0 ? &toolbarNoProject : mode == 1 ? &toolbarProject : mode == 2 ? &toolbarConnected : nullptr;
    // A mode other than 0, 1 or 2 leaves both the toolbar and m_toolbarMode as they were.
    if (!buttons)
        return;
    // actions() returns a list of its own, so taking actions off the toolbar does not disturb this
    // loop.
    for (QAction* action : m_toolBar->actions()) {
        m_toolBar->removeAction(action);
        // Actions owned by the toolbar are destroyed, its separators among them; one with another
        // parent is only taken off, because its owner may still use it.
        if (action->parent() == m_toolBar)
            delete action;
    }
    for (int id : *buttons) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = MakeAction(id, buttonTip(id), m_toolBar);
        action->setToolTip(buttonTip(id));
        action->setStatusTip(buttonTip(id));
        m_toolBar->addAction(action);
    }
    m_toolbarMode = mode;
    // Has to follow the loop, since the toolbar's new buttons exist only once their actions have
    // been added.
    m_toolBar->AttachButtons();
    // Brings the buttons' states up to date at once.
    UpdateCommandStates();
}

// Reads the toolbar back in the format of the lists above, with 0 for a separator. After
// SetToolbarMode(0) the result equals toolbarNoProject, provided each action carries its command
// id in data().
QList<int> CMainFrame::ToolbarButtons() const
{
    QList<int> ids;
    for (QAction* action : m_toolBar->actions())
        ids << (action->isSeparator() ? 0 : action->data().toInt());
    return ids;
}
