// The controller entries of the menus and the controller pop-up, and the controller palette, with
// their rules: New, Edit, Delete Controller, Application Selection, the tree's entries for them and
// Go To, Replace RUDE with Tidewire, and one palette button per model (Replicate has its own part).
#include "AppCommands.h"
#include "CControllerPalette.h"
#include "CController.h"
#include "CDeleteControllerDlg.h"
#include "CEditControllerDlg.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CNewControllerDlg.h"
#include "CProject.h"
#include "CReplaceRudeWithTidewireDlg.h"
#include "CSelectControllerDlg.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "DialogSupport.h"
#include "INetworkView.h"
#include "PluginHost.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QTreeWidget>

namespace {

bool offlineWithControllers(const CommandContext& c)
{
    return c.project && c.network && !c.Connected() && c.HasSubnetWithControllers();
}

bool controllerSelected(const CommandContext& c)
{
    return c.SelectionIsControllerOfOpenNetwork();
}

void deleteSelectedController(CMainFrame& frame)
{
    if (!frame.TreeControl()->currentItem() || !AskYesNo(IDS_DELETE_CONTROLLER))
        return;
    objdlg::WaitCursor wait;
    // Nothing is deleted when no controller of the open network carries the name.
    if (frame.FindControllerByName(frame.TreeSelectionText()))
        frame.CurrentSubnet()->DeleteController(frame.CurrentController());
    if (CProject* project = CMainFrame::CurrentProject())
        project->SetCurrentController(nullptr);
    frame.ClearCurrentController();
}

void showSelectedApplication(CMainFrame& frame)
{
    CProject* project = CMainFrame::CurrentProject();
    if (!project || !frame.TreeControl()->currentItem() || !frame.FindControllerByName(frame.TreeSelectionText()))
        return;
    project->SetCurrentController(frame.CurrentController());
    ShowApplicationSelection(frame.CurrentController()->GetControllerType());
}

void goToSelectedController(CMainFrame& frame)
{
    if (!frame.TreeControl()->currentItem())
        return;
    const QString name = frame.TreeSelectionText();
    if (CSubnet* subnet = CMainFrame::FindInOpenNetwork(name).first; subnet && frame.View())
        frame.View()->ShowController(subnet->GetSubnetID(), name);
}

// Delete of the view's device pop-up: the view's current controller, after the warning.
void deleteViewController(CMainFrame& frame)
{
    if (!AskYesNo(IDS_DELETE_CONTROLLER))
        return;
    objdlg::WaitCursor wait;
    const QString name = frame.PresetText(CMainFrame::Preset::ViewController);
    if (!name.isEmpty() && frame.FindControllerByName(name))
        frame.CurrentSubnet()->DeleteController(frame.CurrentController());
    frame.ClearCurrentController();
}

// The replacement dialog for the adapter: it replaces the adapter itself when confirmed.
void replaceRudeWithTidewire(CMainFrame& frame)
{
    frame.ReplaceRudeWithTidewire([&frame](const QString& source, std::uint8_t& minutes) {
        CReplaceRudeWithTidewireDlg dialog;
        dialog.m_strSourceName = source;
        dialog.m_nHangupTimer = minutes;
        if (frame.RunDialog(dialog) != QDialog::Accepted)
            return false;
        minutes = dialog.m_nHangupTimer;
        return true;
    });
}

// The view's device pop-up of a network that is not connected (261), and Replace RUDE with Tidewire
// of the project menu and the tree.
void registerViewControllerCommands(CMainFrame& frame)
{
    frame.RegisterDialogCommand<CEditControllerDlg>(ID_CONTROLLER_EDIT_VIEW, {}, CMainFrame::Preset::ViewController);
    frame.RegisterCommand(ID_CONTROLLER_DELETE_VIEW, [&frame] { deleteViewController(frame); });
    frame.RegisterCommand(ID_RUDE_TO_TIDEWIRE_VIEW, [&frame] { replaceRudeWithTidewire(frame); },
                          [](const CommandContext& c) {
                              const CController* current = c.project ? c.project->CurrentController() : nullptr;
                              return c.network && current && current->GetControllerType() == ctype::RUDE;
                          });
    frame.RegisterCommand(
        ID_RUDE_TO_TIDEWIRE,
        [&frame] {
            // The chosen adapter becomes the current controller.
            CSelectControllerDlg dialog(CSelectControllerDlg::ReplaceRude, &frame);
            if (frame.RunDialog(dialog) == QDialog::Accepted)
                replaceRudeWithTidewire(frame);
        },
        [](const CommandContext& c) { return c.project && c.network && !c.Connected() && c.HoldsType(ctype::RUDE); });
    frame.RegisterCommand(ID_TREE_RUDE_TO_TIDEWIRE, [&frame] {
        CProject* project = CMainFrame::CurrentProject();
        if (!project || !frame.FindControllerByName(frame.TreeSelectionText()))
            return;
        project->SetCurrentController(frame.CurrentController());
        replaceRudeWithTidewire(frame);
    }, [](const CommandContext& c) {
        return c.project && c.network && c.Text(c.grandparent) == c.NetworkName() &&
               c.TreeControllerType() == ctype::RUDE;
    });
}

void registerControllerCommands(CMainFrame& frame)
{
    frame.RegisterDialogCommand<CNewControllerDlg>(ID_CONTROLLER_NEW, [](const CommandContext& c) {
        return c.project && c.network && !c.Connected() && c.HasSubnet();
    });
    frame.RegisterDialogCommand<CNewControllerDlg>(ID_TREE_CONTROLLER_NEW, [](const CommandContext& c) {
        return c.project && c.network && c.parent && c.Text(c.parent) == c.NetworkName();
    });
    // From the menu too the dialog opens on the controller selected in the tree (else the first).
    frame.RegisterDialogCommand<CEditControllerDlg>(ID_CONTROLLER_EDIT, offlineWithControllers,
                                                    CMainFrame::Preset::TreeSelection);
    frame.RegisterDialogCommand<CEditControllerDlg>(ID_TREE_CONTROLLER_EDIT, controllerSelected,
                                                    CMainFrame::Preset::TreeSelection);
    frame.RegisterDialogCommand<CDeleteControllerDlg>(ID_CONTROLLER_DELETE, offlineWithControllers);
    frame.RegisterCommand(ID_TREE_CONTROLLER_DELETE, [&frame] { deleteSelectedController(frame); }, controllerSelected);
    frame.RegisterCommand(ID_TREE_CONTROLLER_APPLICATION, [&frame] { showSelectedApplication(frame); },
                          controllerSelected);
    frame.RegisterCommand(ID_TREE_CONTROLLER_GOTO, [&frame] { goToSelectedController(frame); }, controllerSelected);

    // Entries whose action another part brings; until then they are disabled, their rule stands.
    frame.RegisterCommand(ID_RUDE_TO_TIDEWIRE_NO_PROJECT, {}, [](const CommandContext&) { return false; });
}

// Pressing a palette button does nothing: the models are dragged from the palette.
void registerPalette(CMainFrame& frame)
{
    for (int id : CControllerPalette::PaletteCommands()) {
        const int type = CControllerPalette::PaletteType(id);
        frame.RegisterCommand(id, [] {}, [type](const CommandContext& c) {
            return c.project && c.network && c.HasSubnet() &&
                   models::LimitAllows(type, [&c](int counted) { return c.ControllersOfType(counted); });
        });
    }
}

const bool registered = AddCommandPart(&registerControllerCommands) && AddCommandPart(&registerViewControllerCommands) &&
                        AddCommandPart(&registerPalette);

} // namespace
