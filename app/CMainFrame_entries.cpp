// The frame's project, network, subnet and controller entries and the connect entries: the dialogs
// they open, with their presets, and the tree entries that act without a dialog.
#include "CMainFrame.h"

#include "AppCommands.h"
#include "CAddSubnetDlg.h"
#include "CController.h"
#include "CDeleteControllerDlg.h"
#include "CDeleteNetworkDlg.h"
#include "CDeleteProjectDlg.h"
#include "CDeleteSubnetDlg.h"
#include "CEditControllerDlg.h"
#include "CEditNetworkDlg.h"
#include "CEditProjectDlg.h"
#include "CEditSubnetDlg.h"
#include "CNetwork.h"
#include "CNewControllerDlg.h"
#include "CNewNetworkDlg.h"
#include "CNewProjectDlg.h"
#include "COpenNetworkDlg.h"
#include "COpenProjectDlg.h"
#include "CProject.h"
#include "CProjectTree.h"
#include "CSubnet.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "INetworkView.h"
#include "MessageBox.h"
#include "NetworkConnect.h"
#include "PluginHost.h"
#include "strings.h"

#include <QApplication>
#include <tuple>
#include <type_traits>
#include <QTreeWidget>

namespace {

bool askYesNo(int stringId)
{
    return platform::MessageBox(LoadString(stringId), platform::MB_YESNO) == platform::IDYES;
}

// The wait cursor for the length of a scope.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void CMainFrame::SetDialogRunner(DialogRunner runner)
{
    m_dialogRunner = std::move(runner);
}

int CMainFrame::RunDialog(QDialog& dialog, const QString& preset)
{
    if (m_dialogRunner)
        return m_dialogRunner(dialog, preset);
    return dialog.exec();
}

QString CMainFrame::TreeSelectionText() const
{
    const QTreeWidgetItem* selection = m_tree ? m_tree->currentItem() : nullptr;
    return selection ? selection->text(0) : QString();
}

CProject* CMainFrame::CurrentProject()
{
    return ::CurrentProject();
}

CNetwork* CMainFrame::CurrentNetwork()
{
    CProject* project = CurrentProject();
    return project ? project->CurrentNetwork() : nullptr;
}

std::pair<CSubnet*, CController*> CMainFrame::FindInOpenNetwork(const QString& name)
{
    if (CNetwork* network = CurrentNetwork())
        for (CSubnet* subnet : network->Subnets()) {
            if (subnet->GetNoOfControllers() == 0)
                continue;
            for (CController* controller : subnet->Controllers())
                if (controller->GetName() == name)
                    return {subnet, controller};
        }
    return {nullptr, nullptr};
}

int CMainFrame::FindControllerByName(const QString& name)
{
    std::tie(m_pCurrentSubnet, m_pCurrentController) = FindInOpenNetwork(name);
    return m_pCurrentController ? 1 : 0;
}

void CMainFrame::ClearCurrentController()
{
    m_pCurrentSubnet = nullptr;
    m_pCurrentController = nullptr;
}

template <typename Dialog>
void CMainFrame::SetDialogCommand(int id, Preset preset)
{
    SetCommandHandler(id, [this, preset] {
        const QString text = preset == Preset::TreeSelection ? TreeSelectionText() : QString();
        if constexpr (std::is_constructible_v<Dialog, QWidget*, QString>) {
            Dialog dialog(this, text);
            RunDialog(dialog, text);
        } else {
            Dialog dialog(this);
            RunDialog(dialog, text);
        }
    });
}

void CMainFrame::SetConfirmedTreeCommand(int id, int questionId, std::function<void(const QString&)> action)
{
    SetCommandHandler(id, [this, questionId, action = std::move(action)] {
        if (!m_tree->currentItem() || !askYesNo(questionId))
            return;
        // The current controller may go with what is deleted.
        ClearCurrentController();
        action(TreeSelectionText());
    });
}

void CMainFrame::RegisterObjectEntries()
{
    // Project entries.
    SetDialogCommand<CNewProjectDlg>(ID_PROJECT_NEW);
    SetDialogCommand<COpenProjectDlg>(ID_PROJECT_OPEN);
    SetDialogCommand<CDeleteProjectDlg>(ID_PROJECT_DELETE);
    SetDialogCommand<CEditProjectDlg>(ID_PROJECT_EDIT);
    SetDialogCommand<CEditProjectDlg>(ID_TREE_PROJECT_EDIT);
    SetDialogCommand<CNewNetworkDlg>(ID_TREE_PROJECT_NEW_NETWORK);
    SetCommandHandler(ID_TREE_PROJECT_OPEN, [this] {
        CTestApp* app = GetTestApp();
        if (!app || !m_tree->currentItem())
            return;
        const QString name = TreeSelectionText();
        CWorkspace& workspace = app->Workspace();
        if (CProject* open = workspace.CurrentProject()) {
            if (!askYesNo(IDS_PROJECT_ALREADY_OPEN))
                return;
            WaitCursor wait;
            ClearCurrentController();
            open->Close(); // the workspace deletes it
        }
        auto* project = new CProject(&workspace);
        if (project->Open(name))
            ShowProjectMenu(name);
        else
            delete project;
    });
    SetCommandHandler(ID_TREE_PROJECT_DELETE, [this] {
        CTestApp* app = GetTestApp();
        if (!app || !m_tree->currentItem())
            return;
        const QString name = TreeSelectionText();
        CWorkspace& workspace = app->Workspace();
        CProject* open = workspace.CurrentProject();
        if (open && open->GetName() == name) {
            if (!askYesNo(IDS_DELETE_OPEN_PROJECT))
                return;
            ClearCurrentController();
            open->Close(); // the workspace deletes it
            workspace.DeleteProjectFiles(name);
            ShowNoProjectMenu();
            return;
        }
        if (askYesNo(IDS_DELETE_PROJECT))
            workspace.DeleteProjectFiles(name);
    });

    // Network entries.
    SetDialogCommand<CNewNetworkDlg>(ID_NETWORK_NEW);
    SetDialogCommand<COpenNetworkDlg>(ID_NETWORK_OPEN);
    SetDialogCommand<CEditNetworkDlg>(ID_NETWORK_EDIT);
    SetDialogCommand<CEditNetworkDlg>(ID_TREE_NETWORK_EDIT, Preset::TreeSelection);
    SetDialogCommand<CDeleteNetworkDlg>(ID_NETWORK_DELETE);
    SetCommandHandler(ID_NETWORK_CLOSE, [this] {
        CProject* project = CurrentProject();
        if (CNetwork* network = project ? project->CurrentNetwork() : nullptr) {
            ClearCurrentController();
            project->SetCurrentNetwork(nullptr);
            network->Close();
        }
    });
    SetCommandHandler(ID_TREE_NETWORK_OPEN, [this] {
        CProject* project = CurrentProject();
        if (!project || !m_tree->currentItem())
            return;
        project->OpenNetwork(TreeSelectionText());
    });
    SetConfirmedTreeCommand(ID_TREE_NETWORK_DELETE, IDS_DELETE_NETWORK, [](const QString& name) {
        if (CProject* project = CurrentProject())
            project->RemoveNetwork(name);
    });

    // Subnet entries.
    SetDialogCommand<CAddSubnetDlg>(ID_SUBNET_ADD);
    SetDialogCommand<CAddSubnetDlg>(ID_TREE_SUBNET_ADD);
    SetDialogCommand<CDeleteSubnetDlg>(ID_SUBNET_DELETE);
    SetDialogCommand<CDeleteSubnetDlg>(ID_TREE_SUBNET_DELETE);
    SetDialogCommand<CEditSubnetDlg>(ID_SUBNET_EDIT);
    SetDialogCommand<CEditSubnetDlg>(ID_TREE_SUBNET_EDIT, Preset::TreeSelection);
    SetConfirmedTreeCommand(ID_TREE_SUBNET_DELETE_ITEM, IDS_DELETE_SUBNET, [](const QString& name) {
        if (CNetwork* network = CurrentNetwork())
            network->DeleteSubnet(name);
    });

    // Controller entries.
    SetDialogCommand<CNewControllerDlg>(ID_CONTROLLER_NEW);
    SetDialogCommand<CNewControllerDlg>(ID_TREE_CONTROLLER_NEW);
    SetDialogCommand<CEditControllerDlg>(ID_CONTROLLER_EDIT);
    SetDialogCommand<CEditControllerDlg>(ID_TREE_CONTROLLER_EDIT, Preset::TreeSelection);
    SetDialogCommand<CDeleteControllerDlg>(ID_CONTROLLER_DELETE);
    SetCommandHandler(ID_TREE_CONTROLLER_DELETE, [this] {
        if (!m_tree->currentItem() || !askYesNo(IDS_DELETE_CONTROLLER))
            return;
        WaitCursor wait;
        // Nothing is deleted when no controller of the open network carries the name.
        if (FindControllerByName(TreeSelectionText()))
            m_pCurrentSubnet->DeleteController(m_pCurrentController);
        if (CProject* project = CurrentProject())
            project->SetCurrentController(nullptr);
        ClearCurrentController();
    });
    SetCommandHandler(ID_TREE_CONTROLLER_APPLICATION, [this] {
        CProject* project = CurrentProject();
        if (!project || !m_tree->currentItem() || !FindControllerByName(TreeSelectionText()))
            return;
        project->SetCurrentController(m_pCurrentController);
        ShowApplicationSelection(m_pCurrentController->GetControllerType());
    });
    SetCommandHandler(ID_TREE_CONTROLLER_GOTO, [this] {
        if (!m_tree->currentItem())
            return;
        const QString name = TreeSelectionText();
        if (CSubnet* subnet = FindInOpenNetwork(name).first; subnet && m_view)
            m_view->ShowController(subnet->GetSubnetID(), name);
    });

    // Connect, disconnect and the communication settings.
    for (int id : {ID_CONNECT, ID_TREE_CONNECT, ID_VIEW_CONNECT})
        SetCommandHandler(id, [this] { ConnectNetwork(this); });
    for (int id : {ID_DISCONNECT, ID_VIEW_DISCONNECT, ID_TREE_DISCONNECT})
        SetCommandHandler(id, [this] { DisconnectNetwork(this); });
    SetCommandHandler(ID_COMM_SETTINGS, [] { ShowCommunicationSettings(); });
}
