#include "CProjectTree.h"

#include "CTestApp.h"
#include "CWorkspace.h"
#include "strings.h"

#include <QStringList>
#include <QTreeWidget>

namespace {
QTreeWidgetItem* findChild(QTreeWidgetItem* parent, const QString& text)
{
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}
} // namespace

CProjectTree::CProjectTree(CWorkspace* workspace) : m_workspace(workspace) {}

QTreeWidgetItem* CProjectTree::Root() const
{
    return m_tree && m_tree->topLevelItemCount() > 0 ? m_tree->topLevelItem(0) : nullptr;
}

QTreeWidgetItem* CProjectTree::InsertItem(QTreeWidgetItem* parent, const QString& text, ItemKind kind)
{
    if (!parent)
        return nullptr;
    auto* item = new QTreeWidgetItem(parent, QStringList{text});
    item->setData(0, Qt::UserRole, int(kind));
    return item;
}

QString CProjectTree::OpenProjectName() const
{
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

void CProjectTree::FillProjects()
{
    QStringList projects;
    if (m_workspace)
        m_workspace->GetListOfProjects(projects);
    WriteTraceLine(QStringLiteral("GVIEW Got List of Projects"));
    if (m_tree) {
        m_tree->clear();
        auto* root = new QTreeWidgetItem(m_tree, QStringList{LoadString(IDS_PROJECTS_ROOT)});
        for (const QString& project : projects) {
            InsertItem(root, project, Project);
            AddNetworksOfProject(project);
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
    if (QTreeWidgetItem* item = FindProjectItem(name))
        item->setExpanded(true);
}

void CProjectTree::MarkProjectClosed(const QString&)
{
    m_highlightedNetwork.clear();
}

void CProjectTree::RenameProjectItem(const QString& oldName, const QString& newName)
{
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
    delete item;
}

void CProjectTree::AddNetworkItem(const QString& network)
{
    QTreeWidgetItem* project = FindProjectItem(OpenProjectName());
    InsertItem(project, network, Network);
    if (project)
        project->setExpanded(true);
}

void CProjectTree::RefreshNetworkView()
{
    ++m_refreshCount;
}
