// Tree items of networks, subnets, controllers and point groups, and the highlight of the current
// network.
#include "CProjectTree.h"

#include "AppIcons.h"
#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "INetworkView.h"

#include <QTreeWidget>

namespace {
// Both the folder's label and the key by which InsertPointGroups finds the old folder.
const QString pointGroupsText = QStringLiteral("Point Groups");

// Sets the icon of every subnet item under the network item, and of each controller item below them.
void setSubnetAndControllerImages(QTreeWidgetItem* network, int subnetImage, int controllerImage)
{
    if (!network)
        return;
    for (int i = 0; i < network->childCount(); ++i) {
        QTreeWidgetItem* subnet = network->child(i);
        // The point groups folder lies beside the subnets and must keep its own icon.
        if (subnet->data(0, CMainFrame::KindRole).toInt() != CProjectTree::Subnet)
            continue;
        CMainFrame::SetItemImage(subnet, subnetImage);
        for (int j = 0; j < subnet->childCount(); ++j)
            CMainFrame::SetItemImage(subnet->child(j), controllerImage);
    }
}
} // namespace

// Empty when there is no project or no current network.
QString CProjectTree::CurrentNetworkName() const
{
    CProject* project = m_workspace ? m_workspace->CurrentProject() : nullptr;
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    return network ? network->GetName() : QString();
}

void CProjectTree::AddNetwork(CNetwork* network)
{
    if (!network)
        return;
    // Done before the item is looked up, so the view gets its tab even when the tree has no item
    // for the network.
    if (m_view)
        m_view->AddNetworkTab(network);
    QTreeWidgetItem* item = FindNetworkItem(OpenProjectName(), network->GetName());
    if (!item)
        return;
    // Under the network's own item, whichever network is current while it loads.
    for (CSubnet* subnet : network->Subnets()) {
        QTreeWidgetItem* subnetItem = InsertItem(item, subnet->GetName(), Subnet);
        for (CController* controller : subnet->Controllers())
            if (ShowsController(network->GetName(), controller->GetName()))
                InsertItem(subnetItem, controller->GetName(), Controller);
        subnetItem->setExpanded(true);
    }
    // Comes after the subnets so that the folder is the last child.
    InsertPointGroups(item);
    item->setExpanded(true);
    CMainFrame::SetItemImage(item, appicons::IDI_OPEN_NETWORK, appicons::IDI_HIGHLIGHTED_NETWORK);
    // With a network already highlighted, the icons are first set again for whichever network is
    // current. The name is stored afterwards because HighlightCurrentNetwork overwrites it with
    // the current network's name, which need not be the one just loaded.
    if (!m_highlightedNetwork.isEmpty())
        HighlightCurrentNetwork();
    m_highlightedNetwork = network->GetName();
}

// Keeps the network's own item, with the closed icon, and removes only what is below it.
// AddNetwork fills it again on the next load.
void CProjectTree::CloseNetwork(CNetwork* network)
{
    if (!network)
        return;
    if (QTreeWidgetItem* item = FindNetworkItem(OpenProjectName(), network->GetName())) {
        CMainFrame::SetItemImage(item, appicons::IDI_CLOSED_NETWORK);
        // takeChildren hands the detached items to the caller, so they have to be deleted here.
        qDeleteAll(item->takeChildren());
    }
    if (m_view)
        m_view->RemoveNetworkTab(network->GetName());
    // If the name stayed, the next DimNetworkItems would give the closed network an open icon.
    if (m_highlightedNetwork == network->GetName())
        m_highlightedNetwork.clear();
}

void CProjectTree::DeleteNetwork(const QString& network)
{
    QTreeWidgetItem* item = FindNetworkItem(OpenProjectName(), network);
    if (!item) {
        WriteTraceLine(QStringLiteral("Unable to Delete Network from Tree. Inavalid HTREEITEM = %1").arg(0));
        return;
    }
    // Takes the subnets, controllers and point groups below it along. The view is told only after
    // an item was found and deleted.
    delete item;
    if (m_view)
        m_view->RemoveNetworkTab(network);
}

void CProjectTree::RenameNetworkItem(const QString& oldName, const QString& newName)
{
    if (QTreeWidgetItem* item = FindNetworkItem(OpenProjectName(), oldName))
        item->setText(0, newName);
    // The remembered name has to follow the rename, or DimNetworkItems would no longer find the
    // item.
    if (m_highlightedNetwork == oldName)
        m_highlightedNetwork = newName;
    if (m_view)
        m_view->RenameNetworkTab(oldName, newName);
}

// Undoes the highlight of the network named in m_highlightedNetwork: it stays marked as open, but
// its subnets and controllers turn dim. It works only while that name still belongs to the open
// project.
void CProjectTree::DimNetworkItems()
{
    if (m_highlightedNetwork.isEmpty())
        return;
    QTreeWidgetItem* item = FindNetworkItem(OpenProjectName(), m_highlightedNetwork);
    if (!item)
        return;
    CMainFrame::SetItemImage(item, appicons::IDI_OPEN_NETWORK);
    setSubnetAndControllerImages(item, appicons::IDI_DIM_SUBNET, appicons::IDI_DIM_CONTROLLER);
}

// Sets the root and project icons afresh as well, so that at most the open project's name carries
// the open icon, then lights the current network.
void CProjectTree::HighlightNetworkItems()
{
    QTreeWidgetItem* root = Root();
    if (!root)
        return;
    CMainFrame::SetItemImage(root, appicons::IDI_ROOT);
    const QString open = OpenProjectName();
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* project = root->child(i);
        // Without the empty check, a project item with no text would count as open when no project
        // is.
        const bool isOpen = !open.isEmpty() && project->text(0) == open;
        CMainFrame::SetItemImage(project, isOpen ? appicons::IDI_OPEN_PROJECT : appicons::IDI_CLOSED_PROJECT);
    }
    const QString current = CurrentNetworkName();
    if (QTreeWidgetItem* item = FindNetworkItem(open, current)) {
        CMainFrame::SetItemImage(item, appicons::IDI_HIGHLIGHTED_NETWORK);
        setSubnetAndControllerImages(item, appicons::IDI_SUBNET, appicons::IDI_CONTROLLER);
    }
    // Stored even when no item was found. An empty name makes the next DimNetworkItems do nothing.
    m_highlightedNetwork = current;
}

// The order matters: dimming reads the old name from m_highlightedNetwork, and highlighting then
// replaces it. If the current network has not changed, its items are dimmed and lit again.
void CProjectTree::HighlightCurrentNetwork()
{
    DimNetworkItems();
    HighlightNetworkItems();
}

// The subnet goes under the current network. A nonzero loading value keeps the view from being
// told; the model's SubnetAdded notice passes 0.
void CProjectTree::AddSubnet(const QString& subnet, int subnetId, int loading)
{
    QTreeWidgetItem* network = FindNetworkItem(OpenProjectName(), CurrentNetworkName());
    if (!network)
        return;
    InsertItem(network, subnet, Subnet);
    if (!loading && m_view)
        m_view->AddSubnet(subnetId);
    network->setExpanded(true);
}

void CProjectTree::DeleteSubnet(const QString& subnet, int subnetId)
{
    QTreeWidgetItem* item = FindSubnetItem(OpenProjectName(), CurrentNetworkName(), subnet);
    // FindSubnetItem matches by text and may return the point groups folder, so the kind is
    // checked before anything is deleted.
    if (!item || item->data(0, CMainFrame::KindRole).toInt() != Subnet) {
        WriteTraceLine(QStringLiteral("Unable to Delete Subnet from Tree. Inavalid HTREEITEM = %1").arg(0));
        return;
    }
    delete item;
    if (m_view)
        m_view->DeleteSubnet(subnetId);
    // Reads the point groups again from the database and rebuilds their folder once the subnet is
    // gone.
    AddPointGroups();
}

void CProjectTree::RenameSubnetItem(const QString& oldName, const QString& newName)
{
    if (QTreeWidgetItem* item = FindSubnetItem(OpenProjectName(), CurrentNetworkName(), oldName))
        item->setText(0, newName);
    if (m_view)
        m_view->UpdateSubnetNames();
}

// A placeholder leaves before the tree or the view is touched. For others the view is told even
// when the subnet's item is not found, unless loading is nonzero.
void CProjectTree::AddController(const QString& controller, const QString& subnet, int subnetId, int loading)
{
    const QString network = CurrentNetworkName();
    if (!ShowsController(network, controller))
        return;
    if (QTreeWidgetItem* item = FindSubnetItem(OpenProjectName(), network, subnet)) {
        InsertItem(item, controller, Controller);
        item->setExpanded(true);
    }
    if (!loading && m_view)
        m_view->AddController(subnetId);
    if (m_tree)
        m_tree->repaint();
}

// The subnet's name narrows the search, so a controller of the same name in another subnet is left
// alone. The view works by numbers instead and gets the subnet and node.
void CProjectTree::DeleteController(const QString& controller, const QString& subnet, int subnetId, int nodeId)
{
    const QString network = CurrentNetworkName();
    if (!ShowsController(network, controller))
        return;
    QTreeWidgetItem* item = FindControllerItem(OpenProjectName(), network, subnet, controller);
    if (!item) {
        WriteTraceLine(QStringLiteral("Unable to Delete Controller from Tree. Inavalid HTREEITEM = %1").arg(0));
        return;
    }
    delete item;
    if (m_view)
        m_view->DeleteController(subnetId, nodeId);
}

// The notice does not say which subnet the controller is in, so the subnets of the current network
// are searched in tree order and the first match is renamed. The placeholder check uses the new
// name.
void CProjectTree::UpdateControllerItem(const QString& oldName, const QString& newName)
{
    const QString network = CurrentNetworkName();
    if (!ShowsController(network, newName))
        return;
    if (QTreeWidgetItem* networkItem = FindNetworkItem(OpenProjectName(), network))
        for (int i = 0; i < networkItem->childCount(); ++i)
            if (QTreeWidgetItem* item = [&]() -> QTreeWidgetItem* {
                    // Searches one subnet and returns null on a miss, so the outer loop moves on.
                    // If the name is in the second subnet, i = 0 gives null, i = 1 gives the item,
                    // and the break ends the search.
                    QTreeWidgetItem* subnet = networkItem->child(i);
                    for (int j = 0; j < subnet->childCount(); ++j)
                        if (subnet->child(j)->text(0) == oldName)
                            return subnet->child(j);
                    return nullptr;
                }()) {
                item->setText(0, newName);
                break;
            }
    if (m_view)
        m_view->RedrawRows();
}

// Adds an empty folder without looking for one already there; InsertPointGroups is the one that
// replaces.
void CProjectTree::AddPointGroupsItem()
{
    if (QTreeWidgetItem* network = FindNetworkItem(OpenProjectName(), CurrentNetworkName())) {
        InsertItem(network, pointGroupsText, PointGroupsFolder);
        network->setExpanded(true);
    }
}

// Replaces the folder instead of updating it: the old one is deleted with its groups, and a new
// one is filled from the database.
void CProjectTree::InsertPointGroups(QTreeWidgetItem* networkItem)
{
    if (!networkItem)
        return;
    for (int i = 0; i < networkItem->childCount(); ++i)
        if (networkItem->child(i)->text(0) == pointGroupsText) {
            // The deletion shifts the later children down by one, so the loop has to stop here.
            delete networkItem->child(i);
            break;
        }
    QStringList groups;
    CProject* project = m_workspace ? m_workspace->CurrentProject() : nullptr;
    // Without a project database the list stays empty, and the folder is still inserted with
    // nothing in it.
    if (project && project->ProjectDatabase()) {
        // The groups are stored by network number, which is looked up from the item's text.
        const int networkId = project->ProjectDatabase()->Get_NetworkID_From_Project_Database(networkItem->text(0));
        project->ProjectDatabase()->ReadNetworkGroupNames(networkId, groups);
    }
    // Inserting appends, so the folder returns to the end, behind subnets added since it was last
    // built.
    QTreeWidgetItem* folder = InsertItem(networkItem, pointGroupsText, PointGroupsFolder);
    for (const QString& group : groups)
        InsertItem(folder, group, PointGroup);
    folder->setExpanded(true);
    networkItem->setExpanded(true);
}

void CProjectTree::AddPointGroups()
{
    InsertPointGroups(FindNetworkItem(OpenProjectName(), CurrentNetworkName()));
}

// Without a database every controller is shown. With one, only a controller whose stored type is
// the NoDevice model is hidden.
bool CProjectTree::ShowsController(const QString& network, const QString& controller) const
{
    CProject* project = m_workspace ? m_workspace->CurrentProject() : nullptr;
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    return !db || !models::Of(db->GetControllerType(network, controller)).Is(models::NoDevice);
}
