#pragma once
// The commands of the shell are registered by the part that builds them, each with its enabling rule
// beside it, from the part's own file:
//
//     namespace {
//     void registerBackupCommands(CMainFrame& frame)
//     {
//         frame.RegisterCommand(ID_PROJECT_BACKUP, [&frame] { ... },
//                               [](const CommandContext& c) { return c.project != nullptr; });
//     }
//     const bool registered = AddCommandPart(&registerBackupCommands);
//     } // namespace
//
// Every main frame runs each registered part once while it is built, before its menus are made, so a
// part may also add menu entries of its own (CMainFrame::AddMenuEntry). The frame keeps only its own
// entries (view, help, exit) and the machinery.
#include <QString>

#include <map>
#include <optional>

class CController;
class CMainFrame;
class CNetwork;
class CProject;
class QTreeWidgetItem;

using CommandPart = void (*)(CMainFrame& frame);
// Adds a part for every frame made from now on; true, so that a part registers from a static.
bool AddCommandPart(CommandPart part);
// Runs every registered part on the frame.
void RegisterCommandParts(CMainFrame& frame);
// Takes the part out again (a test's own part).
void RemoveCommandPart(CommandPart part);

// Asks the string-table question with Yes and No; true for Yes.
bool AskYesNo(int stringId);

// The serial LON adapter, the Tidewire interface and the VN36B: interfaces to the network rather
// than devices on it, which are neither monitored, un-assigned nor uploaded.
bool IsInterfaceType(int controllerType);

// What the enabling rules look at, read when a rule is asked: the open project and its current
// network, the connection, the master catalogue and the tree's selection with its parents. The frame
// asks all rules of one update with one context, so the catalogue and the counts are read once in it.
struct CommandContext {
    explicit CommandContext(const CMainFrame& frame);

    const CMainFrame& frame;
    CProject* project = nullptr;
    CNetwork* network = nullptr;
    const QTreeWidgetItem* selection = nullptr;
    const QTreeWidgetItem* parent = nullptr;
    const QTreeWidgetItem* grandparent = nullptr;

    bool Connected() const;
    // The current network has a subnet; has a subnet that holds controllers.
    bool HasSubnet() const;
    bool HasSubnetWithControllers() const;
    // The master catalogue lists a project; lists a network of the open project.
    bool CatalogueHasProjects() const;
    bool CatalogueHasNetworksOfProject() const;
    // Controllers of the type in the current network, counted in the project database.
    int ControllersOfType(int type) const;

    // The network view's current controller and the controller the tree's selection names, each
    // looked up again by its name in the open network, once a context; null when there is none.
    CController* ViewController() const;
    CController* TreeController() const;
    // The type of that controller; -1 without one.
    int ViewControllerType() const;
    int TreeControllerType() const;
    // The current network holds a controller of the type (counted in the project database).
    bool HoldsType(int type) const { return ControllersOfType(type) > 0; }

    QString ProjectName() const;
    QString NetworkName() const;
    static QString Text(const QTreeWidgetItem* item);
    // The selected item is the open project; its parent is; it is the current network under the
    // open project; it is a controller item of the current network of the open project.
    bool SelectionIsOpenProject() const;
    bool ParentIsOpenProject() const;
    bool SelectionIsOpenNetwork() const;
    bool SelectionIsControllerOfOpenNetwork() const;

private:
    mutable std::optional<bool> m_catalogueHasProjects;
    mutable std::optional<bool> m_catalogueHasNetworks;
    mutable std::map<int, int> m_controllersOfType;
    mutable std::optional<CController*> m_viewController;
    mutable std::optional<CController*> m_treeController;
};
