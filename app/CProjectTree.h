#pragma once
// Keeps the project bar's tree in step with the model, whose notices it observes: projects of the
// master catalogue, their networks, and for open networks their subnets, controllers and point
// groups. It owns no model data: items are found again by their exact texts, and the first matching
// child wins. Every change is passed on to the network view.
#include "IProjectObserver.h"

#include <QString>

class CMainFrame;
class CWorkspace;
class CNetwork;
class INetworkView;
class QTreeWidget;
class QTreeWidgetItem;

class CProjectTree : public IProjectObserver {
public:
    // Item kinds, stored as each item's data.
    enum ItemKind { Project = 104, Network = 105, Subnet = 106, Controller = 107, PointGroupsFolder = 112, PointGroup = 113 };

    // Observes the workspace for as long as the tree lives.
    explicit CProjectTree(CWorkspace* workspace);
    ~CProjectTree() override;
    CProjectTree(const CProjectTree&) = delete;
    CProjectTree& operator=(const CProjectTree&) = delete;

    // The tree control of the main frame's project bar (not owned).
    void SetTreeControl(QTreeWidget* tree) { m_tree = tree; }
    QTreeWidget* TreeControl() const { return m_tree; }
    // The network view told of every change (not owned; may be null).
    void SetNetworkView(INetworkView* view) { m_view = view; }
    INetworkView* NetworkView() const { return m_view; }

    QTreeWidgetItem* FindProjectItem(const QString& project) const;
    QTreeWidgetItem* FindNetworkItem(const QString& project, const QString& network) const;
    // Also finds the "Point Groups" folder.
    QTreeWidgetItem* FindSubnetItem(const QString& project, const QString& network, const QString& subnet) const;
    QTreeWidgetItem* FindControllerItem(const QString& project, const QString& network, const QString& subnet,
                                        const QString& controller) const;

    void FillProjects();
    void AddNetworksOfProject(const QString& project);
    void AddProject(const QString& name);
    void MarkProjectOpen(const QString& name);
    void MarkProjectClosed(const QString& name);
    void RenameProjectItem(const QString& oldName, const QString& newName);
    void DeleteProject(const QString& name);

    void AddNetworkItem(const QString& network);
    void AddNetwork(CNetwork* network);
    void CloseNetwork(CNetwork* network);
    void DeleteNetwork(const QString& network);
    void RenameNetworkItem(const QString& oldName, const QString& newName);
    void HighlightCurrentNetwork();

    void AddSubnet(const QString& subnet, int subnetId, int loading);
    void DeleteSubnet(const QString& subnet, int subnetId);
    void RenameSubnetItem(const QString& oldName, const QString& newName);
    void AddController(const QString& controller, const QString& subnet, int subnetId, int loading);
    void DeleteController(const QString& controller, const QString& subnet, int subnetId, int nodeId);
    void UpdateControllerItem(const QString& oldName, const QString& newName);
    void AddPointGroupsItem();
    void AddPointGroups();

    // Asks the network view to redraw its rows.
    void RefreshNetworkView();
    int RefreshCount() const { return m_refreshCount; }

    QString HighlightedNetwork() const { return m_highlightedNetwork; }

private:
    // What the model tells: each notice is the tree operation of the same name above.
    void ProjectListReloaded() override { FillProjects(); }
    void ProjectAdded(const QString& name) override { AddProject(name); }
    void ProjectNetworksAdded(const QString& name) override { AddNetworksOfProject(name); }
    void ProjectDeleted(const QString& name) override { DeleteProject(name); }
    void ProjectOpened(const QString& name) override { MarkProjectOpen(name); }
    void ProjectClosed(const QString& name) override { MarkProjectClosed(name); }
    void ProjectRenamed(const QString& oldName, const QString& newName) override { RenameProjectItem(oldName, newName); }
    void NetworkAdded(const QString& name) override { AddNetworkItem(name); }
    void NetworkDeleted(const QString& name) override { DeleteNetwork(name); }
    void NetworkRenamed(const QString& oldName, const QString& newName) override { RenameNetworkItem(oldName, newName); }
    void NetworkLoaded(CNetwork& network) override { AddNetwork(&network); }
    void NetworkClosed(CNetwork& network) override { CloseNetwork(&network); }
    void CurrentNetworkChanged() override { HighlightCurrentNetwork(); }
    void SubnetAdded(const QString& name, int subnetId) override { AddSubnet(name, subnetId, 0); }
    void SubnetDeleted(const QString& name, int subnetId) override { DeleteSubnet(name, subnetId); }
    void SubnetRenamed(const QString& oldName, const QString& newName) override { RenameSubnetItem(oldName, newName); }
    void ControllerAdded(const QString& name, const QString& subnet, int subnetId) override
    {
        AddController(name, subnet, subnetId, 0);
    }
    void ControllerDeleted(const QString& name, const QString& subnet, int subnetId, int nodeId) override
    {
        DeleteController(name, subnet, subnetId, nodeId);
    }
    void ControllerRenamed(const QString& oldName, const QString& newName) override
    {
        UpdateControllerItem(oldName, newName);
    }
    void ControllerStatesChanged() override { RefreshNetworkView(); }

    QTreeWidgetItem* Root() const;
    QTreeWidgetItem* InsertItem(QTreeWidgetItem* parent, const QString& text, ItemKind kind, int image = 0);
    QString OpenProjectName() const;
    QString CurrentNetworkName() const;
    CMainFrame* Frame() const;
    // False for a placeholder row of the project database, which the tree never shows.
    bool ShowsController(const QString& network, const QString& controller) const;
    void DimNetworkItems();
    void HighlightNetworkItems();
    void InsertPointGroups(QTreeWidgetItem* networkItem);

    QTreeWidget* m_tree = nullptr;
    INetworkView* m_view = nullptr;
    CWorkspace* m_workspace;
    QString m_highlightedNetwork;
    int m_refreshCount = 0;
};
