/*
 * Builds the main window's parts, then routes what happens in the project tree, the model and the
 * window itself to the right one. Tree changes travel through a small link object to the network
 * view, and a change in its number of tabs switches the central page between that view and a hint.
 * Clicks in the tree first make the item current and then open a network, run a command or show a
 * pop-up. Model notices go straight to the status bar and the wait cursor. The busy flag disables
 * the tree and blocks closing, a timer refreshes the command states, and the window position is
 * saved on close and restored on the first show.
 */
#include "CMainFrame.h"

#include "AppCommands.h"
#include "AppIcons.h"
#include "CControllerPalette.h"
#include "CController.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "CProgressStatusBar.h"
#include "CProjectBar.h"
#include "CProject.h"
#include "CProjectTree.h"
#include "CTestApp.h"
#include "CTestView.h"
#include "Clock.h"
#include "WaitPump.h"
#include "CWorkspace.h"
#include "INetworkView.h"
#include "MessageBox.h"
#include "NetworkConnect.h"
#include "ProjectFileCommands.h"
#include "Settings.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// SaveWindowPlacement and RestoreWindowPlacement share this key; the values WindowPosition and
// ShowWindow under it must keep the same names in both.
const QString placementKey = QStringLiteral("Software\\Velmora\\Lumetra\\Initialization\\View");

// The hint shown in the middle while no network is open.
QLabel* makeEmptyView(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("EmptyView"));
    label->setAlignment(Qt::AlignCenter);
    // Without this a label paints no background of its own, and the Window colour set below would
    // not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(246, 247, 249));
    palette.setColor(QPalette::WindowText, QColor(0x5a, 0x64, 0x70));
    label->setPalette(palette);
    // Plain text, as every label of the program is (no markup).
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    return label;
}

// Passes the project tree's notices on to the network view.
class TestViewLink : public INetworkView {
public:
    // The callback is called without a check, so it must not be empty: calling an empty
    // std::function throws.
    TestViewLink(CTestView* view, std::function<void()> tabsChanged) : m_view(view), m_tabsChanged(std::move(tabsChanged))
    {
    }
    void AddNetworkTab(CNetwork* network) override
    {
        if (m_view)
            m_view->AddNetworkTab(network);
        // Runs after the view has changed its tabs, because UpdateCentralPage reads TabCount to
        // choose the page.
        m_tabsChanged();
    }
    void RemoveNetworkTab(const QString& name) override
    {
        if (m_view)
            m_view->RemoveNetworkTab(name);
        m_tabsChanged();
    }
    void RenameNetworkTab(const QString& oldName, const QString& newName) override
    {
        // A rename leaves the number of tabs as it was, so the central page needs no update here.
        if (m_view)
            m_view->RenameNetworkTab(oldName, newName);
    }
    void AddSubnet(int subnetId) override
    {
        // The id is cut to 8 bits, so only 0 to 255 come through unchanged (256 would arrive as
        // 0). The view is handed the address of this local, which is valid only until the call
        // returns.
        const auto id = std::uint8_t(subnetId);
        if (m_view)
            m_view->AddSubnet(&id);
    }
    void DeleteSubnet(int subnetId) override
    {
        const auto id = std::uint8_t(subnetId);
        if (m_view)
            m_view->DeleteSubnet(&id);
    }
    void UpdateSubnetNames() override
    {
        if (m_view)
            m_view->UpdateSubnetNames();
    }
    void AddController(int subnetId) override
    {
        if (m_view)
            m_view->AddController(subnetId);
    }
    void DeleteController(int subnetId, int nodeId) override
    {
        // Only the node id is narrowed to 8 bits here; the subnet id goes on as an int, unlike in
        // ShowController.
        if (m_view)
            m_view->DeleteController(subnetId, std::uint8_t(nodeId));
    }
    void RedrawRows() override
    {
        if (m_view)
            m_view->RedrawRows();
    }
    void ShowController(int subnetId, const QString& name) override
    {
        const auto id = std::uint8_t(subnetId);
        if (m_view)
            m_view->ShowController(&id, name);
    }

private:
    // The view belongs to the central stack and can be destroyed before this link. The pointer
    // then turns null, and later notices are dropped instead of reaching a dead widget.
    QPointer<CTestView> m_view;
    std::function<void()> m_tabsChanged;
};
} // namespace

const std::vector<int>& CMainFrame::TreeImageList()
{
    // The position in this list is the iconIndex of AddTreeItem: index 0 gives 137, the root's
    // image, and index 3 gives 136. Reordering the entries changes the icons of callers that pass
    // an index.
    static const std::vector<int> images{137, 138, 139, 136, 218, 259, 261, 299, 300, 301, 302, 303};
    return images;
}

// The order matters: the tool bar, status bar and tree must exist before the commands are
// registered and the timer starts, and the frame subscribes to the workspace last, when every
// widget its notices touch is in place.
CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("CorvexClass"));
    ReadTrainingSettings();
    m_busy = false;

    // The main toolbar, filled by the toolbar modes.
    m_toolBar = new CControllerPalette(QStringLiteral("Standard"), this);
    m_toolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setMovable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_statusBar = new CProgressStatusBar(this);
    setStatusBar(m_statusBar);
    // The class library's idle message in the message pane.
    m_statusBar->SetPaneText(0, LoadString(IDS_READY));

    // The project bar: dialog 131 "Lumetra Projects" with the tree control 1000.
    m_projectBar = new QDockWidget(LoadString(IDS_PROJECTS_ROOT), this);
    m_projectBar->setObjectName(QStringLiteral("ProjectBar"));
    // The floatable feature is left out, so the bar can be moved between the dock areas and closed
    // but not torn off as a window of its own.
    m_projectBar->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    m_projectBar->setAllowedAreas(Qt::AllDockWidgetAreas);
    m_barClient = new CProjectBar(m_projectBar, this);
    m_tree = new QTreeWidget(m_barClient);
    m_tree->setObjectName(QStringLiteral("1000"));
    m_tree->setHeaderHidden(true);
    // A double click opens closed projects and networks; the view's own toggle would fold the item
    // that the open has just unfolded.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setIconSize(QSize(20, 20));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_barClient->SetTree(m_tree);
    m_projectBar->setWidget(m_barClient);
    addDockWidget(Qt::LeftDockWidgetArea, m_projectBar);
    resizeDocks({m_projectBar}, {260}, Qt::Horizontal);

    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { OnTreeDoubleClick(item); });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The signal gives the position in viewport coordinates, which itemAt expects as it is;
        // only the menu needs it converted to the screen.
        ShowTreeContextMenu(m_tree->viewport()->mapToGlobal(pos), m_tree->itemAt(pos));
    });

    m_central = new QStackedWidget(this);
    m_central->setObjectName(QStringLiteral("CentralView"));
    m_emptyView = makeEmptyView(m_central);
    m_central->addWidget(m_emptyView);
    setCentralWidget(m_central);
    UpdateCentralPage();

    // The parts may add entries to the pop-ups: they register first.
    RegisterFrameCommands();
    BuildTreePopups();
    InstallAccelerators();
    resize(1100, 720);

    // Idle-time update of the enabled states.
    auto* idle = new QTimer(this);
    // Four times a second. Hidden windows are skipped, and so are ticks that arrive while a
    // request is being waited for.
    idle->setInterval(250);
    connect(idle, &QTimer::timeout, this, [this] {
        if (isVisible() && !platform::insideWait())
            UpdateCommandStates();
    });
    idle->start();

    m_pWorkspace = CWorkspace::Current();
    if (m_pWorkspace) {
        // The frame is two kinds of observer through two base classes. The casts tell AddObserver
        // which one is meant, and the destructor takes both off again in the same way.
        m_pWorkspace->AddObserver(static_cast<IProgressObserver*>(this));
        m_pWorkspace->AddObserver(static_cast<IProjectObserver*>(this));
    }
}

CMainFrame::~CMainFrame()
{
    if (m_pWorkspace) {
        m_pWorkspace->RemoveObserver(static_cast<IProgressObserver*>(this));
        m_pWorkspace->RemoveObserver(static_cast<IProjectObserver*>(this));
    }
    // The tree manager outlives the frame: it must not reach the view or the tree control after it.
    if (CTestApp* app = GetTestApp(); app && app->ProjectTree()) {
        CProjectTree* tree = app->ProjectTree();
        // Cleared only if the manager still points at this frame's view, so a view set by someone
        // else stays. This must happen in the destructor's body: the link object behind m_view is
        // a member and is destroyed right after it.
        if (m_view && tree->NetworkView() == m_view)
            tree->SetNetworkView(nullptr);
        if (tree->TreeControl() == m_tree)
            tree->SetTreeControl(nullptr);
    }
    // Covers a frame destroyed without an accepted close event; after a normal close the placement
    // is already stored.
    if (!m_placementSaved)
        SaveWindowPlacement();
    // The actions die with the base class, after the table that lists them.
    for (QAction* action : std::as_const(m_actions))
        disconnect(action, nullptr, this, nullptr);
    // With the connections to the frame cut first, no signal an action sends while it dies can
    // call back into a frame whose members are gone.
    m_actions.clear();
}

void CMainFrame::OnCommand(int) {}

void CMainFrame::ReadTrainingSettings()
{
    const QString key = QStringLiteral("Software\\Velmora Inc\\Lumetra\\TRAINING");
    const auto hive = platform::Hive::LocalMachine;
    // Starting the training program with the package lies with the Training entries.
    const QString menu = platform::readSetting(key, QStringLiteral("MENU"), {}, hive).toString().left(200);
    // The comparison is exact and case-sensitive: "on" or a missing value leaves the training
    // entries unregistered.
    m_trainingRegistered = menu == QLatin1String("ON");
}

// The frame does not own the view object, so the caller must keep it alive until another view or
// null is set. A null widget keeps the page set earlier, and a widget already in the stack is not
// added twice.
void CMainFrame::SetView(QWidget* widget, INetworkView* view)
{
    if (widget && m_central->indexOf(widget) < 0)
        m_central->addWidget(widget);
    if (widget)
        m_viewWidget = widget;
    m_view = view;
    if (CTestApp* app = GetTestApp(); app && app->ProjectTree())
        app->ProjectTree()->SetNetworkView(view);
    UpdateCentralPage();
}

void CMainFrame::InstallNetworkView()
{
    // A second call does nothing, so the view and its link are created once and stay paired.
    if (m_networkView)
        return;
    m_networkView = new CTestView(m_central);
    m_networkViewLink = std::make_unique<TestViewLink>(m_networkView, [this] { UpdateCentralPage(); });
    SetView(m_networkView, m_networkViewLink.get());
}

void CMainFrame::UpdateCentralPage()
{
    // The network view stands back for the hint while it has no tab.
    if (m_viewWidget && (m_viewWidget != m_networkView || m_networkView->TabCount() > 0)) {
        m_central->setCurrentWidget(m_viewWidget);
        return;
    }
    // Reached when no view widget is set, when it has been destroyed, or when the network view has
    // no tabs. The hint then depends on whether a project is open.
    const bool projectOpen = CurrentProject() != nullptr;
    m_emptyView->setText(LoadString(IDS_APP_TITLE) + QStringLiteral("\n\n") +
                         (projectOpen ? QStringLiteral("Open a network of the project to see its devices.")
                                      : QStringLiteral("Open or create a project to begin.")));
    m_central->setCurrentWidget(m_emptyView);
}

// --- Tree items ---

void CMainFrame::SetItemImage(QTreeWidgetItem* item, int imageId, int selectedImageId)
{
    if (!item)
        return;
    // The ids are stored beside the icon because a QIcon cannot be asked which resource it came
    // from; ItemImage reads them back, and OnTreeDoubleClick decides by them.
    item->setData(0, ImageRole, imageId);
    item->setData(0, SelectedImageRole, selectedImageId);
    QIcon icon;
    const QIcon normal = appicons::TreeIcon(imageId);
    const QIcon selected = appicons::TreeIcon(selectedImageId);
    // Both pictures go into one icon under different modes, so the tree changes to the second by
    // itself when the item is selected.
    icon.addPixmap(normal.pixmap(20, 20), QIcon::Normal);
    icon.addPixmap(selected.pixmap(20, 20), QIcon::Selected);
    item->setIcon(0, icon);
}

int CMainFrame::ItemImage(const QTreeWidgetItem* item)
{
    // Returns 0 for a null item and also for one without an image, since an unset role converts to
    // 0.
    return item ? item->data(0, ImageRole).toInt() : 0;
}

QTreeWidgetItem* CMainFrame::AddTreeItem(QTreeWidgetItem* parent, const QString& text, QTreeWidgetItem* after,
                                         int iconIndex, int kind)
{
    // A valid iconIndex wins over the kind. Index 0 gives 137 whatever the kind is; index -1 with
    // the kind Network falls through to the switch and gives 139. An unknown kind leaves 0.
    int image = 0;
    const auto& images = TreeImageList();
    if (iconIndex >= 0 && iconIndex < int(images.size()))
        image = images[std::size_t(iconIndex)];
    else
        switch (kind) {
        case CProjectTree::Project: image = 138; break;
        case CProjectTree::Network: image = 139; break;
        case CProjectTree::Subnet: image = 300; break;
        case CProjectTree::Controller: image = 301; break;
        case CProjectTree::PointGroupsFolder: image = 302; break;
        case CProjectTree::PointGroup: image = 303; break;
        default: break;
        }
    QTreeWidgetItem* item = nullptr;
    if (parent)
        item = after ? new QTreeWidgetItem(parent, after) : new QTreeWidgetItem(parent);
    else if (m_tree)
        item = after ? new QTreeWidgetItem(m_tree, after) : new QTreeWidgetItem(m_tree);
    // Happens only when there is neither a parent nor a tree control to put the item in.
    if (!item)
        return nullptr;
    item->setText(0, text);
    if (kind != 0)
        item->setData(0, KindRole, kind);
    // The one-image overload is used, so a new item looks the same selected or not.
    SetItemImage(item, image);
    return item;
}

int CMainFrame::FillProjectItems(const QStringList& projects)
{
    // Kind 0 leaves the root without a kind.
    QTreeWidgetItem* root = AddTreeItem(nullptr, LoadString(IDS_PROJECTS_ROOT), nullptr, 0, 0);
    QTreeWidgetItem* previous = nullptr;
    CProjectTree* tree = GetTestApp() ? GetTestApp()->ProjectTree() : nullptr;
    for (const QString& project : projects) {
        // Each item is placed after the one before it, which keeps the order of the list. The
        // project's networks are asked for only once its own item is in the tree.
        previous = AddTreeItem(root, project, previous, -1, CProjectTree::Project);
        if (tree)
            tree->AddNetworksOfProject(project);
    }
    return 1;
}

int CMainFrame::AddNetworkItems(QTreeWidgetItem* parent, const QStringList& networks)
{
    // Null for the first network, which therefore goes behind any children the parent already has.
    QTreeWidgetItem* previous = nullptr;
    for (const QString& network : networks)
        previous = AddTreeItem(parent, network, previous, -1, CProjectTree::Network);
    return 1;
}

void CMainFrame::OnTreeDoubleClick(QTreeWidgetItem* item)
{
    if (!item || IsBusy())
        return;
    // The commands work on the tree's selection, so the item must be current before one of them
    // runs.
    m_tree->setCurrentItem(item);
    // The image decides here, not the kind. An item whose image is neither 138 nor 139 only folds
    // or unfolds, even if its kind is Project or Network.
    const int image = ItemImage(item);
    if (image == 138) {
        ExecuteCommand(ID_TREE_PROJECT_OPEN);
        return;
    }
    if (image != 139) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    // Networks are opened through the open project, so the item's parent must carry that project's
    // name. A network listed under another project gets the message instead.
    CProject* project = CurrentProject();
    if (!project || !item->parent() || item->parent()->text(0) != project->GetName()) {
        platform::MessageBox(LoadString(IDS_OPEN_PARENT_PROJECT_FIRST));
        return;
    }
    project->OpenNetwork(item->text(0));
    UpdateCommandStates();
}

int CMainFrame::TreePopupFor(QTreeWidgetItem* item, QList<int>& removed)
{
    removed.clear();
    // The root "Lumetra Projects" has no menu.
    if (!item || item == m_tree->topLevelItem(0))
        return 0;
    // Done before the menu is chosen, so that the entry picked later acts on the item that was
    // clicked.
    m_tree->setCurrentItem(item);
    CProject* project = CurrentProject();
    CNetwork* connected = project ? project->ConnectedNetwork() : nullptr;
    const QTreeWidgetItem* parent = item->parent();
    // The network lies one level above a subnet and two above a controller or a point group. For
    // network / subnet / controller, the grandparent is what gets compared with the connected
    // network's name.
    const QTreeWidgetItem* grandparent = parent ? parent->parent() : nullptr;
    auto isConnected = [connected](const QTreeWidgetItem* networkItem) {
        return connected && networkItem && networkItem->text(0) == connected->GetName();
    };
    switch (item->data(0, KindRole).toInt()) {
    case CProjectTree::Project: return IDR_POPUP_PROJECT;
    case CProjectTree::Network:
        // Only networks of the open project have a menu; 0 means none, and TreeItemPopup turns it
        // into null.
        if (!project || !parent || parent->text(0) != project->GetName())
            return 0;
        return isConnected(item) ? IDR_POPUP_CONNECTED_NETWORK : IDR_POPUP_NETWORK;
    case CProjectTree::Subnet: return isConnected(parent) ? IDR_POPUP_CONNECTED_SUBNET : IDR_POPUP_SUBNET;
    case CProjectTree::Controller: {
        if (!isConnected(grandparent))
            return IDR_POPUP_CONTROLLER;
        // Interface controllers are neither monitored, un-assigned nor uploaded.
        if (const CController* controller = FindInOpenNetwork(item->text(0)).second;
            controller && IsInterfaceType(controller->GetControllerType()))
            removed = {ID_MONITOR_TREE, ID_UNASSIGN_TREE, ID_UPLOAD_TREE};
        return IDR_POPUP_CONNECTED_CONTROLLER;
    }
    case CProjectTree::PointGroupsFolder: return IDR_POPUP_POINT_GROUPS;
    case CProjectTree::PointGroup:
        return isConnected(grandparent) ? IDR_POPUP_CONNECTED_POINT_GROUP : IDR_POPUP_POINT_GROUP;
    default: return 0;
    }
}

QMenu* CMainFrame::TreeItemPopup(QTreeWidgetItem* item)
{
    QList<int> removed;
    const int menuId = TreePopupFor(item, removed);
    return menuId ? PreparePopup(menuId, removed) : nullptr;
}

void CMainFrame::TrackPopup(int menuId, const QPoint& globalPos, const QList<int>& removed)
{
    // popup() returns at once, unlike exec(), so the caller goes on while the menu is still open.
    if (QMenu* menu = PreparePopup(menuId, removed))
        menu->popup(globalPos);
}

void CMainFrame::ShowTreeContextMenu(const QPoint& globalPos, QTreeWidgetItem* item)
{
    // Disabled while a connection attempt runs: no menu at all.
    if (!m_tree->isEnabled())
        return;
    // A click on empty space gives no item, and the menu of the current one is shown instead.
    if (!item)
        item = m_tree->currentItem();
    if (QMenu* menu = TreeItemPopup(item))
        menu->popup(globalPos);
    m_projectBar->update();
}

bool CMainFrame::AnyControllerConfigured()
{
    // Without an open network the answer is false, as it is for one without controllers.
    if (CNetwork* network = CurrentNetwork())
        for (CSubnet* subnet : network->Subnets())
            for (CController* controller : subnet->Controllers())
                if (controller->GetConfigState() != 0)
                    return true;
    return false;
}

bool CMainFrame::AnyControllerCommissioned()
{
    if (CNetwork* network = CurrentNetwork())
        for (CSubnet* subnet : network->Subnets())
            for (CController* controller : subnet->Controllers())
                if (controller->GetConfigState() == 2)
                    return true;
    return false;
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event)
{
    // The event belongs to the frame, so its point is converted to the tree's viewport first;
    // outside the visible tree nothing opens.
    const QPoint treePos = m_tree->viewport()->mapFromGlobal(event->globalPos());
    if (m_tree->isVisible() && m_tree->viewport()->rect().contains(treePos))
        ShowTreeContextMenu(event->globalPos(), m_tree->itemAt(treePos));
}

// --- Busy flag, status bar, front ---

bool CMainFrame::IsBusy() const
{
    // Connect keeps its own connection-in-progress flag; either one makes the frame busy.
    return m_busy || IsConnectionInProgress(this);
}

void CMainFrame::SetBusy(bool busy)
{
    m_busy = busy;
    m_tree->setEnabled(!busy);
    // Updates the commands at once, after the flag has changed, rather than leaving them in the
    // old state until the timer's next tick.
    UpdateCommandStates();
}

void CMainFrame::ProjectClosed(const QString&)
{
    SetPaneText(0, LoadString(IDS_READY));
}

void CMainFrame::SetPaneText(int pane, const QString& text)
{
    m_statusBar->SetPaneText(pane, text);
}

void CMainFrame::OperationText(const QString& text)
{
    m_statusBar->ShowOperationText(text, 0);
}

void CMainFrame::StepText(const QString& text)
{
    m_statusBar->ShowStepText(text, 0);
}

void CMainFrame::CreateProgress()
{
    m_statusBar->CreateProgress();
}

void CMainFrame::BeginProgress(int steps)
{
    m_statusBar->BeginProgress(steps);
}

void CMainFrame::SetProgressPos(int position)
{
    m_statusBar->SetProgressPos(position);
}

void CMainFrame::RemoveProgress()
{
    m_statusBar->RemoveProgress();
}

void CMainFrame::BeginWait()
{
    // Qt keeps override cursors on a stack, so each BeginWait needs its own EndWait: after two
    // begins, one end still leaves the wait cursor showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CMainFrame::EndWait()
{
    QApplication::restoreOverrideCursor();
}

QString CMainFrame::PaneText(int pane) const
{
    return m_statusBar->PaneText(pane);
}

void CMainFrame::BringToFront()
{
    ++m_bringToFrontCount;
    // An open modal dialog blocks the frame. Raising the frame instead would put a window in front
    // that takes no input.
    QWidget* popup = QApplication::activeModalWidget();
    if (isMinimized())
        showNormal();
    QWidget* front = popup ? popup : this;
    front->raise();
    front->activateWindow();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Not while a request of the window waits for its device either.
    if (IsBusy() || platform::insideWait()) {
        event->ignore();
        return;
    }
    // With a project open the user is asked; No keeps everything as it was.
    if (!ConfirmExit(*this)) {
        event->ignore();
        return;
    }
    // The base class may still refuse the close, so the placement is stored only after it has
    // accepted.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        SaveWindowPlacement();
}

// --- Window placement ---

void CMainFrame::SaveWindowPlacement()
{
    m_placementSaved = true;
    // A maximised or minimised window stores the geometry it returns to, not the one it has now.
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    // RestoreWindowPlacement reads these back: 3 maximised, 2 minimised, 1 normal.
    const int show = isMaximized() ? 3 : isMinimized() ? 2 : 1;
    // Stored as left, top, right, bottom, where right is left plus width, one more than
    // QRect::right() gives. A window at 100,50 of 1100 by 720 is written as "100,50,1200,770", and
    // reading it back gives 1200 - 100 = 1100 again.
    platform::writeSetting(placementKey, QStringLiteral("WindowPosition"),
                           QStringLiteral("%1,%2,%3,%4")
                               .arg(normal.left())
                               .arg(normal.top())
                               .arg(normal.left() + normal.width())
                               .arg(normal.top() + normal.height()));
    platform::writeSetting(placementKey, QStringLiteral("ShowWindow"), QString::number(show));
}

void CMainFrame::RestoreWindowPlacement()
{
    const QString position = platform::readSetting(placementKey, QStringLiteral("WindowPosition"), QString()).toString();
    // Nothing stored, a wrong number of parts or a part that is not an int makes the method return
    // before it changes anything, so the window keeps the size it has.
    if (position.isEmpty())
        return;
    const QStringList parts = position.split(',');
    if (parts.size() != 4)
        return;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return;
    }
    // Rejects a rectangle with no width or height, or with its edges swapped.
    if (v[2] <= v[0] || v[3] <= v[1])
        return;
    const int show = platform::readSetting(placementKey, QStringLiteral("ShowWindow"), QStringLiteral("1")).toInt();
    // The normal geometry is set before the state, so a window restored as maximised has a proper
    // size to go back to.
    setGeometry(QRect(QPoint(v[0], v[1]), QSize(v[2] - v[0], v[3] - v[1])));
    // The flag is added to the current state, so other state flags stay set.
    if (show == 3)
        setWindowState(windowState() | Qt::WindowMaximized);
    else if (show == 2 || show == 6 || show == 7)
        setWindowState(windowState() | Qt::WindowMinimized);
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_placementRestored) {
        // Only the first show restores; later ones leave the window where the user has put it. The
        // flag is set beforehand, so a show event raised during the restore cannot start it again.
        m_placementRestored = true;
        RestoreWindowPlacement();
    }
    // The timer skips a hidden window, so the command states may be out of date when it appears.
    UpdateCommandStates();
}
