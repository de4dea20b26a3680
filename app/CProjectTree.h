#pragma once
// Keeps the project bar's tree in step with the model: projects of the master catalogue, their
// networks, and for open networks their subnets, controllers and point groups. It owns no model data:
// items are found again by their exact texts, and the first matching child wins.
#include <QString>

class CWorkspace;
class CNetwork;
class QTreeWidget;
class QTreeWidgetItem;

class CProjectTree {
public:
    // Item kinds, stored as each item's data.
    enum ItemKind { Project = 104, Network = 105, Subnet = 106, Controller = 107, PointGroupsFolder = 112, PointGroup = 113 };

    explicit CProjectTree(CWorkspace* workspace);

    // The tree control of the main frame's project bar (not owned).
    void SetTreeControl(QTreeWidget* tree) { m_tree = tree; }
    QTreeWidget* TreeControl() const { return m_tree; }

    QTreeWidgetItem* FindProjectItem(const QString& project) const;
    QTreeWidgetItem* FindNetworkItem(const QString& project, const QString& network) const;
    QTreeWidgetItem* FindSubnetItem(const QString& project, const QString& network, const QString& subnet) const;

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

    void AddSubnet(const QString& subnet, int subnetId, int loading);
    void DeleteSubnet(const QString& subnet, int subnetId);
    void AddController(const QString& controller, const QString& subnet, int subnetId, int loading);
    void AddPointGroupsItem();

    // Asks the network view to redraw its rows.
    void RefreshNetworkView();
    int RefreshCount() const { return m_refreshCount; }

    QString HighlightedNetwork() const { return m_highlightedNetwork; }

private:
    QTreeWidgetItem* Root() const;
    QTreeWidgetItem* InsertItem(QTreeWidgetItem* parent, const QString& text, ItemKind kind);
    QString OpenProjectName() const;
    QString CurrentNetworkName() const;
    // The controller's type in the project database; 255 marks one the tree never shows.
    int ControllerTypeOf(const QString& network, const QString& controller) const;

    QTreeWidget* m_tree = nullptr;
    CWorkspace* m_workspace;
    QString m_highlightedNetwork;
    int m_refreshCount = 0;
};
