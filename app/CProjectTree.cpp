/*
 * Builds and edits the root, project and network levels of the tree in answer to the workspace's
 * notices. An item is looked up by walking down from the root one level at a time, so a miss at
 * any level gives null and the operation leaves the tree's items alone. FillProjects clears the
 * tree and builds it anew, while the other operations change single items. The tree control has to
 * be set first, since lookups start at its first top-level item.
 */
#include "CProjectTree.h"

#include "AppIcons.h"
#include "CController.h"
#include "CMainFrame.h"
#include "INetworkView.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "strings.h"

#include <QStringList>
#include <QTreeWidget>

namespace {
// Looks at direct children only and compares case-sensitively. Accepting a null parent is what
// lets the Find methods nest without checks of their own.
QTreeWidgetItem* findChild(QTreeWidgetItem* parent, const QString& text)
{
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

// The icon for an item inserted without one of its own. Projects and networks start out closed;
// MarkProjectOpen and AddNetwork change the icon later.
int kindImage(int kind)
{
    switch (kind) {
    case CProjectTree::Project: return appicons::IDI_CLOSED_PROJECT;
    case CProjectTree::Network: return appicons::IDI_CLOSED_NETWORK;
    case CProjectTree::Subnet: return appicons::IDI_SUBNET;
    case CProjectTree::Controller: return appicons::IDI_CONTROLLER;
    case CProjectTree::PointGroupsFolder: return appicons::IDI_POINT_GROUPS;
    case CProjectTree::PointGroup: return appicons::IDI_POINT_GROUP;
    default: return 0;
    }
}
} // namespace

CProjectTree::CProjectTree(CWorkspace* workspace) : m_workspace(workspace)
{
    // Paired with RemoveObserver in the destructor, which uses the same pointer, so the workspace
    // must outlive this object.
    if (m_workspace)
        m_workspace->AddObserver(this);
}

CProjectTree::~CProjectTree()
{
    if (m_workspace)
        m_workspace->RemoveObserver(this);
}

CMainFrame* CProjectTree::Frame() const
{
    CTestApp* app = GetTestApp();
    return app ? app->MainFrame() : nullptr;
}

QTreeWidgetItem* CProjectTree::Root() const
{
    return m_tree && m_tree->topLevelItemCount() > 0 ? m_tree->topLevelItem(0) : nullptr;
}

QTreeWidgetItem* CProjectTree::InsertItem(QTreeWidgetItem* parent, const QString& text, ItemKind kind, int image)
{
    if (!parent)
        return nullptr;
    // The constructor appends the item as the parent's last child and makes the parent its owner,
    // so the order of calls is the order shown.
    auto* item = new QTreeWidgetItem(parent, QStringList{text});
    item->setData(0, CMainFrame::KindRole, int(kind));
    // An image of 0 means the usual icon of the kind.
    CMainFrame::SetItemImage(item, image ? image : kindImage(kind));
    return item;
}

QString CProjectTree::OpenProjectName() const
{
    // Gives an empty string when no project is open, and lookups by it then normally find nothing.
    CProject* project = m_workspace ? m_workspace->CurrentProject() : nullptr;
    return project ? project->GetName() : QString();
}

QTreeWidgetItem* CProjectTree::FindProjectItem(const QString& project) const
{
    return findChild(Root(), project);
}

QTreeWidgetItem* CProjectTree::FindNetworkItem(const QString& project, const QString& network) const
{
    return findChild(FindProjectItem(project), network);
}

QTreeWidgetItem* CProjectTree::FindSubnetItem(const QString& project, const QString& network,
                                              const QString& subnet) const
{
    return findChild(FindNetworkItem(project, network), subnet);
}

QTreeWidgetItem* CProjectTree::FindControllerItem(const QString& project, const QString& network,
                                                  const QString& subnet, const QString& controller) const
{
    return findChild(FindSubnetItem(project, network, subnet), controller);
}

void CProjectTree::FillProjects()
{
    QStringList projects;
    if (m_workspace)
        m_workspace->GetListOfProjects(projects);
    WriteTraceLine(QStringLiteral("GVIEW Got List of Projects"));
    if (m_tree) {
        // This deletes every item, so no item pointer may be kept across a refill.
        m_tree->clear();
        // When the main frame shows this same tree, the frame fills it; otherwise the root and its
        // items are made here.
        if (CMainFrame* frame = Frame(); frame && frame->TreeControl() == m_tree) {
            frame->FillProjectItems(projects);
        } else {
            auto* root = new QTreeWidgetItem(m_tree, QStringList{LoadString(IDS_PROJECTS_ROOT)});
            CMainFrame::SetItemImage(root, appicons::IDI_ROOT);
            for (const QString& project : projects) {
                InsertItem(root, project, Project);
                // Must follow InsertItem, because the networks are hung under a project item that
                // is looked up by name.
                AddNetworksOfProject(project);
            }
        }
    }
    WriteTraceLine(QStringLiteral("GVIEW Added to Project To Tree Control"));
    if (Root())
        Root()->setExpanded(true);
}

void CProjectTree::AddNetworksOfProject(const QString& project)
{
    QTreeWidgetItem* item = FindProjectItem(project);
    if (!item || !m_workspace)
        return;
    QStringList networks;
    m_workspace->GetNetworksOfProject(project, networks);
    for (const QString& network : networks)
        InsertItem(item, network, Network);
}

void CProjectTree::AddProject(const QString& name)
{
    InsertItem(Root(), name, Project);
}

void CProjectTree::MarkProjectOpen(const QString& name)
{
    if (QTreeWidgetItem* root = Root())
        root->setExpanded(true);
    if (QTreeWidgetItem* item = FindProjectItem(name)) {
        CMainFrame::SetItemImage(item, appicons::IDI_OPEN_PROJECT);
        item->setExpanded(true);
    }
    // Paints at once instead of waiting for the event loop.
    if (m_tree)
        m_tree->repaint();
}

void CProjectTree::MarkProjectClosed(const QString& name)
{
    if (QTreeWidgetItem* item = FindProjectItem(name))
        CMainFrame::SetItemImage(item, appicons::IDI_CLOSED_PROJECT);
    // The remembered name belongs to the project being closed. If it stayed, DimNetworkItems would
    // look for it in the next project opened and could dim a network of the same name there.
    m_highlightedNetwork.clear();
}

void CProjectTree::RenameProjectItem(const QString& oldName, const QString& newName)
{
    // The text is also the lookup key, so from here on the item is found only by its new name.
    if (QTreeWidgetItem* item = FindProjectItem(oldName))
        item->setText(0, newName);
}

void CProjectTree::DeleteProject(const QString& name)
{
    QTreeWidgetItem* item = FindProjectItem(name);
    if (!item) {
        WriteTraceLine(QStringLiteral("Unable to Delete Project from Tree. Inavalid HTREEITEM = %1").arg(0));
        return;
    }
    // Deleting an item detaches it from its parent and deletes its networks and everything below
    // them too.
    delete item;
}

void CProjectTree::AddNetworkItem(const QString& network)
{
    // The notice gives only the network's name, so the item goes under the open project. With none
    // found, both steps below do nothing.
    QTreeWidgetItem* project = FindProjectItem(OpenProjectName());
    InsertItem(project, network, Network);
    if (project)
        project->setExpanded(true);
}

void CProjectTree::RefreshNetworkView()
{
    CProject* project = m_workspace ? m_workspace->CurrentProject() : nullptr;
    if (project && project->CurrentController()) {
        // A controller the tree never shows is not drawn either.
        if (!ShowsController(CurrentNetworkName(), project->CurrentController()->GetName()))
            return;
    }
    // Counts the requests that passed the check above, even when no view is set.
    ++m_refreshCount;
    if (m_view)
        m_view->RedrawRows();
}
