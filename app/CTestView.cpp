/*
 * Shows networks as pages behind a tab control, with one page visible at a time. Each tab's ID
 * holds its network's ID, and that number is the link from a tab to its page. A tab change runs
 * through OnTabLeaving, which hides the old page, and then OnTabEntered, which shows the new one
 * and brings project, tree and menus into line with it. The tab control is made on demand by the
 * first AddNetworkTab, so the methods cope with its absence. Subnet and controller edits go to
 * whichever page is active.
 */
#include "CTestView.h"

#include "CController.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CNetworkPage.h"
#include "CProject.h"
#include "CProjectTree.h"
#include "CSubnet.h"
#include "CTestApp.h"

#include "DatabaseUtility.h"
#include "Help.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Null before the application object is constructed and after its destructor has run, as well as
// when no project is open.
CProject* currentProject()
{
    CTestApp* app = GetTestApp();
    return app ? app->Workspace().CurrentProject() : nullptr;
}

} // namespace

// The pixmap lives until the program ends, so the tabs can be given its address. The first call
// needs a running QApplication, since QPixmap cannot be used without one.
const QPixmap& CTestView::ActiveTabPicture()
{
    // Bitmap 308: a small network glyph, drawn once and shared by every tab.
    static const QPixmap picture = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 90, 160), 1.5));
        painter.drawLine(3, 8, 13, 8);
        painter.drawLine(8, 3, 8, 13);
        painter.setBrush(QColor(0, 160, 80));
        painter.drawEllipse(QPointF(3, 8), 2.5, 2.5);
        painter.drawEllipse(QPointF(13, 8), 2.5, 2.5);
        painter.drawEllipse(QPointF(8, 3), 2.5, 2.5);
        painter.drawEllipse(QPointF(8, 13), 2.5, 2.5);
        return p;
    }();
    return picture;
}

CTestView::CTestView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CTestView"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // A click on a page gives the view the focus, so that F1 reaches it.
    setFocusPolicy(Qt::ClickFocus);
}

// The controller is looked up by name on each call instead of being kept as a pointer, so the view
// holds no address that could outlive the object.
CController* CTestView::CurrentController() const
{
    return m_currentControllerName.isEmpty() ? nullptr : CMainFrame::FindInOpenNetwork(m_currentControllerName).second;
}

void CTestView::SetCurrentController(CController* controller)
{
    // Stores the name as it is now; after a rename this has to be called again for the lookup to
    // match. Null clears the choice.
    m_currentControllerName = controller ? controller->GetName() : QString();
}

CTestView::~CTestView()
{
    // The view owns the pages. They go here, before the QWidget destructor deletes the remaining
    // child widgets.
    qDeleteAll(m_pages);
    m_pages.clear();
}

bool CTestView::event(QEvent* event)
{
    // Accepting the override makes Qt deliver F1 as an ordinary key press to keyPressEvent instead
    // of triggering a shortcut bound to it.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void CTestView::keyPressEvent(QKeyEvent* event)
{
    // The base handler ignores the event, so it has to run first; called after accept(), it would
    // let F1 travel on to the parent widget.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_F1) {
        platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), QStringLiteral("Corvex Window Description"));
        event->accept();
    }
}

void CTestView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pTab)
        m_pTab->setGeometry(rect());
}

void CTestView::CreateTabWindow()
{
    m_pTab = new CTab(this);
    // Only this callback's result reaches the tab control: non-zero refuses the change. The
    // results of the other two are dropped.
    m_pTab->SetBeforeChange([this] { return OnTabLeaving(); });
    m_pTab->SetAfterChange([this](int index) { OnTabEntered(index); });
    m_pTab->SetSizeNotice([this] { OnRelayout(); });
    m_pTab->setGeometry(rect());
    m_pTab->show();
    m_bTabNotCreated = 0;
}

CNetworkPage* CTestView::FindPage(int networkId) const
{
    for (CNetworkPage* page : m_pages)
        if (page->Network() && page->Network()->GetNetworkID() == networkId)
            return page;
    return nullptr;
}

void CTestView::PlacePage(CNetworkPage* page)
{
    page->setGeometry(m_pTab->ClientRect());
    page->show();
    page->repaint();
}

void CTestView::AddNetworkTab(CNetwork* network)
{
    if (!network)
        return;
    if (m_bTabNotCreated)
        CreateTabWindow();
    const QString name = network->GetName();
    const int id = network->GetNetworkID();
    // The view takes ownership only at the append below; until then FindPage cannot return this
    // page.
    auto* page = new CNetworkPage(network);
    // m_nTabs still holds the old count here and so doubles as the new tab's index: with 2 tabs
    // the count becomes 3, the previous last tab is 1 and the new one is 2.
    m_pTab->TabSetTabCount(m_nTabs + 1);
    page->Create(141, m_pTab, QColor(192, 192, 192));

    if (m_nTabs > 0) {
        // The view's own leaving notice: a refusal has no say here.
        OnTabLeaving();
        m_pTab->TabSetTab(m_nTabs - 1);
        m_pTab->TabSetTabHeight(20);
        m_pTab->TabSetTabPicture(nullptr);
    }
    m_pTab->TabSetTab(m_nTabs);
    m_pTab->TabSetActiveTab(m_nTabs);
    m_pTab->TabSetActiveTabBold(1);
    m_pTab->TabSetTabHeight(34);
    m_pTab->TabSetTabPicture(&ActiveTabPicture());
    PlacePage(page);
    m_pTab->TabSetTabCaption(name);
    m_pTab->TabSetTabID(id);
    ++m_nTabs;
    m_pages.append(page);
    if (CProject* project = currentProject())
        project->SetCurrentNetwork(network);
}

int CTestView::OnTabLeaving()
{
    // While a connection attempt runs the user stays on the network being connected.
    if (GetTestApp() && GetTestApp()->MainFrame() && IsConnectionInProgress())
        return 1;
    if (!m_pTab)
        return 0;
    const int active = m_pTab->TabGetActiveTab();
    if (active < 0)
        return 0;
    // TabSetTab picks the tab that the following calls act on; it does not change the active tab.
    m_pTab->TabSetTab(active);
    m_pTab->TabSetTabHeight(20);
    m_pTab->TabSetTabPicture(nullptr);
    if (CNetworkPage* page = FindPage(m_pTab->TabGetTabID()))
        page->hide();
    return 0;
}

int CTestView::OnTabEntered(int index)
{
    // A notice overtaken by a later change of the active tab is stale.
    if (!m_pTab || index < 0 || index >= m_pTab->TabGetTabCount() || index != m_pTab->TabGetActiveTab())
        return 0;
    m_pTab->TabSetTab(index);
    m_pTab->TabSetActiveTabBold(1);
    const int id = m_pTab->TabGetTabID();
    m_pTab->TabSetTabHeight(34);
    m_pTab->TabSetTabPicture(&ActiveTabPicture());
    CNetworkPage* page = FindPage(id);
    if (!page)
        return 0;
    PlacePage(page);
    CProject* project = currentProject();
    if (project) {
        // Must precede the highlight and the menu choice, since the comparison below reads the
        // project's current network.
        project->SetCurrentNetwork(page->Network());
        CTestApp* app = GetTestApp();
        if (CProjectTree* tree = app ? app->ProjectTree() : nullptr)
            tree->HighlightCurrentNetwork();
        if (CMainFrame* frame = app ? app->MainFrame() : nullptr) {
            if (project->CurrentNetwork() == project->ConnectedNetwork())
                frame->ShowConnectedMenu();
            else
                frame->ShowDisconnectedMenu();
        }
    }
    // Network() needs no null check, because FindPage only returns pages that have one.
    for (CSubnet* subnet : page->Network()->Subnets())
        if (page->RowSubnetID(1) != 0 && subnet->GetSubnetID() == page->RowSubnetID(1)) {
            page->LayoutRow(subnet, 1);
            break;
        }
    page->update();
    return 0;
}

int CTestView::OnRelayout()
{
    CNetworkPage* page = GetActivePage();
    if (!page)
        return 0;
    page->setGeometry(m_pTab->ClientRect());
    // A subnet shown in neither row is passed over. Row 1 is tested first, so a subnet matching
    // both is laid out there only.
    for (CSubnet* subnet : page->Network()->Subnets()) {
        const int id = subnet->GetSubnetID();
        if (page->RowInUse(1) && id == page->RowSubnetID(1))
            page->LayoutRow(subnet, 1);
        else if (page->RowInUse(2) && id == page->RowSubnetID(2))
            page->LayoutRow(subnet, 2);
    }
    page->update();
    return 0;
}

// Finds the page by its network's name but the tab by its caption, so both must still carry the
// same name when this is called. An unknown name leaves tabs and count untouched.
void CTestView::RemoveNetworkTab(const QString& networkName)
{
    CNetworkPage* found = nullptr;
    for (CNetworkPage* page : m_pages)
        if (page->Network() && page->Network()->GetName() == networkName) {
            found = page;
            break;
        }
    if (!found)
        return;
    for (int i = 0; i < m_pTab->TabGetTabCount(); ++i) {
        m_pTab->TabSetTab(i);
        if (m_pTab->TabGetTabCaption() == networkName) {
            m_pTab->TabSetAction(1);
            break;
        }
    }
    --m_nTabs;
    // Taken out of the list before deletion so that FindPage never meets a freed page.
    m_pages.removeOne(found);
    delete found;
}

// Changes the caption only. The tab ID stays, so the tab still leads to its page. Returns 1 even
// when no tab has the old name.
int CTestView::RenameNetworkTab(const QString& oldName, const QString& newName)
{
    if (!m_pTab)
        return 1;
    for (int i = 0; i < m_pTab->TabGetTabCount(); ++i) {
        m_pTab->TabSetTab(i);
        if (m_pTab->TabGetTabCaption() == oldName) {
            m_pTab->TabSetTabCaption(newName);
            break;
        }
    }
    return 1;
}

// Although const, this moves the tab control's selected tab to the active one; a caller working on
// another tab must select it again afterwards.
CNetworkPage* CTestView::GetActivePage() const
{
    if (!m_pTab)
        return nullptr;
    const int active = m_pTab->TabGetActiveTab();
    if (active < 0)
        return nullptr;
    m_pTab->TabSetTab(active);
    return FindPage(m_pTab->TabGetTabID());
}

// Like the forwarding methods below, returns 1 whether or not there was a page to act on, so the
// result does not show that anything changed.
int CTestView::AddSubnet(const std::uint8_t* subnetId)
{
    if (CNetworkPage* page = GetActivePage(); page && subnetId)
        page->AddSubnet(*subnetId);
    return 1;
}

int CTestView::DeleteSubnet(const std::uint8_t* subnetId)
{
    if (CNetworkPage* page = GetActivePage(); page && subnetId)
        page->DeleteSubnet(*subnetId);
    return 1;
}

int CTestView::AddController(int subnetId)
{
    // Only the low byte counts as the subnet ID: 258 (0x102) becomes 2.
    if (CNetworkPage* page = GetActivePage())
        page->AddController(std::uint8_t(subnetId & 0xFF));
    return 1;
}

int CTestView::DeleteController(int subnetId, std::uint8_t nodeId)
{
    if (CNetworkPage* page = GetActivePage())
        page->DeleteController(std::uint8_t(subnetId & 0xFF), nodeId);
    return 1;
}

int CTestView::UpdateSubnetNames()
{
    if (CNetworkPage* page = GetActivePage())
        page->UpdateSubnetNames();
    return 1;
}

int CTestView::RedrawRows()
{
    if (CNetworkPage* page = GetActivePage())
        page->RedrawRows();
    return 1;
}

// Looks only at the active page; no tab is switched to reach a controller of another network.
int CTestView::ShowController(const std::uint8_t* subnetId, const QString& controllerName)
{
    if (CNetworkPage* page = GetActivePage(); page && subnetId)
        page->ShowController(*subnetId, controllerName);
    return 1;
}
