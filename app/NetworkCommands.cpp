// The network and subnet entries of the menus and the tree's pop-ups with their rules: New, Open,
// Edit, Delete and Close Network, Add, Delete and Edit Subnet, and the tree's own entries for them.
#include "AppCommands.h"
#include "CAddSubnetDlg.h"
#include "CDeleteNetworkDlg.h"
#include "CDeleteSubnetDlg.h"
#include "CEditNetworkDlg.h"
#include "CEditSubnetDlg.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CNewNetworkDlg.h"
#include "COpenNetworkDlg.h"
#include "CProject.h"
#include "ShellCommands.h"
#include "ToolCommands.h"
#include "strings.h"

#include <QTreeWidget>

namespace {

// The open project's networks can be worked on while none of them is connected.
bool offline(const CommandContext& c)
{
    return c.project && !c.Connected();
}

bool storedNetworksOffline(const CommandContext& c)
{
    return offline(c) && c.CatalogueHasNetworksOfProject();
}

bool openNetworkWithoutSubnet(const CommandContext& c)
{
    return offline(c) && c.network && !c.HasSubnet();
}

bool openNetworkWithSubnet(const CommandContext& c)
{
    return offline(c) && c.network && c.HasSubnet();
}

// A subnet item of the current network of the open project.
bool subnetOfOpenNetworkSelected(const CommandContext& c)
{
    return c.project && c.network && c.grandparent && c.Text(c.grandparent) == c.ProjectName() &&
           c.Text(c.parent) == c.NetworkName();
}

void closeCurrentNetwork(CMainFrame& frame)
{
    CProject* project = CMainFrame::CurrentProject();
    if (CNetwork* network = project ? project->CurrentNetwork() : nullptr) {
        frame.ClearCurrentController();
        project->SetCurrentNetwork(nullptr);
        network->Close();
    }
}

void registerNetworkCommands(CMainFrame& frame)
{
    frame.RegisterDialogCommand<CNewNetworkDlg>(ID_NETWORK_NEW, offline);
    frame.RegisterDialogCommand<COpenNetworkDlg>(ID_NETWORK_OPEN, storedNetworksOffline);
    frame.RegisterDialogCommand<CEditNetworkDlg>(ID_NETWORK_EDIT, storedNetworksOffline);
    frame.RegisterDialogCommand<CDeleteNetworkDlg>(ID_NETWORK_DELETE, storedNetworksOffline);
    frame.RegisterDialogCommand<CEditNetworkDlg>(
        ID_TREE_NETWORK_EDIT, [](const CommandContext& c) { return c.SelectionIsOpenNetwork(); },
        CMainFrame::Preset::TreeSelection);
    frame.RegisterCommand(ID_NETWORK_CLOSE, [&frame] { closeCurrentNetwork(frame); },
                          [](const CommandContext& c) { return offline(c) && c.network; });
    frame.RegisterCommand(
        ID_TREE_NETWORK_OPEN,
        [&frame] {
            CProject* project = CMainFrame::CurrentProject();
            if (project && frame.TreeControl()->currentItem())
                project->OpenNetwork(frame.TreeSelectionText());
        },
        [](const CommandContext& c) {
            return c.ParentIsOpenProject() && c.project->FindOpenNetwork(c.Text(c.selection)) == nullptr;
        });
    frame.RegisterConfirmedTreeCommand(
        ID_TREE_NETWORK_DELETE, IDS_DELETE_NETWORK,
        [](const QString& name) {
            if (CProject* project = CMainFrame::CurrentProject())
                project->RemoveNetwork(name);
        },
        [](const CommandContext& c) { return c.ParentIsOpenProject(); });
}

// The network entries of the view's page pop-ups (260, 262) and the tree: Edit and Delete of the open
// network, Refer Points and Point Group.
void registerViewNetworkCommands(CMainFrame& frame)
{
    frame.RegisterDialogCommand<CEditNetworkDlg>(ID_NETWORK_EDIT_VIEW, {}, CMainFrame::Preset::OpenNetwork);
    frame.RegisterCommand(ID_NETWORK_DELETE_VIEW, [&frame] {
        if (!AskYesNo(IDS_DELETE_NETWORK))
            return;
        CProject* project = CMainFrame::CurrentProject();
        CNetwork* network = CMainFrame::CurrentNetwork();
        if (project && network) {
            frame.ClearCurrentController();
            project->RemoveNetwork(network->GetName());
        }
    });
    const auto withControllers = [](const CommandContext& c) {
        return c.project && c.network && c.HasSubnetWithControllers();
    };
    // Refer Points (the menu's, the tree's and the view's) is registered by the bindings' own part.
    frame.RegisterCommand(ID_POINT_GROUP, [] { ShowPointGroups(QString(), 0); }, withControllers);
}

void registerSubnetCommands(CMainFrame& frame)
{
    frame.RegisterDialogCommand<CAddSubnetDlg>(ID_SUBNET_ADD, openNetworkWithoutSubnet);
    frame.RegisterDialogCommand<CAddSubnetDlg>(
        ID_TREE_SUBNET_ADD, [](const CommandContext& c) { return c.SelectionIsOpenNetwork() && !c.HasSubnet(); });
    frame.RegisterDialogCommand<CDeleteSubnetDlg>(ID_SUBNET_DELETE, openNetworkWithSubnet);
    frame.RegisterDialogCommand<CDeleteSubnetDlg>(
        ID_TREE_SUBNET_DELETE, [](const CommandContext& c) { return c.SelectionIsOpenNetwork() && c.HasSubnet(); });
    frame.RegisterDialogCommand<CEditSubnetDlg>(ID_SUBNET_EDIT, openNetworkWithSubnet);
    frame.RegisterDialogCommand<CEditSubnetDlg>(ID_TREE_SUBNET_EDIT, subnetOfOpenNetworkSelected,
                                                CMainFrame::Preset::TreeSelection);
    frame.RegisterConfirmedTreeCommand(
        ID_TREE_SUBNET_DELETE_ITEM, IDS_DELETE_SUBNET,
        [](const QString& name) {
            if (CNetwork* network = CMainFrame::CurrentNetwork())
                network->DeleteSubnet(name);
        },
        [](const CommandContext& c) {
            return c.project && c.network && c.parent && c.Text(c.parent) == c.NetworkName() && c.HasSubnet();
        });
}

const bool registered = AddCommandPart(&registerNetworkCommands) && AddCommandPart(&registerViewNetworkCommands) &&
                        AddCommandPart(&registerSubnetCommands);

} // namespace
