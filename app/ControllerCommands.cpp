// The controller entries of the menus and the controller pop-up, and the controller palette, with
// their rules: New, Edit, Delete and Replicate Controller, Application Selection, the tree's entries
// for them and Go To, Replace RUDE with Tidewire, and one palette button per model.
#include "AppCommands.h"
#include "CController.h"
#include "CDeleteControllerDlg.h"
#include "CEditControllerDlg.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CNewControllerDlg.h"
#include "CProject.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "DialogSupport.h"
#include "INetworkView.h"
#include "PluginHost.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QTreeWidget>

namespace {

// The palette buttons of the project toolbar, in toolbar order, with the model each one drags.
struct PaletteButton {
    int id;
    int type;
};
const PaletteButton paletteButtons[] = {
    {ID_PALETTE_REMOTE_IO, ctype::RIO},      {ID_PALETTE_DEZAD, ctype::DEZAD},
    {ID_PALETTE_VN36A, ctype::VN36A},        {ID_PALETTE_SERIAL_ADAPTER, ctype::RUDE},
    {ID_PALETTE_M5100, ctype::M5100},        {ID_PALETTE_KEYPANE, ctype::Keypane},
    {ID_PALETTE_UNITVENT, ctype::UnitVent},  {ID_PALETTE_VN36C, ctype::VN36C},
    {ID_PALETTE_VAV, ctype::VAVII},          {ID_PALETTE_KEYPANE2, ctype::Keypane2},
    {ID_PALETTE_WIRELESS, ctype::M5170},     {ID_PALETTE_VFD, ctype::VFD},
    {ID_PALETTE_FCU, ctype::FCU},            {ID_PALETTE_CHC, ctype::CHC},
    {ID_PALETTE_HYD, ctype::HYD},            {ID_PALETTE_TIDEWIRE, ctype::Tidewire},
    {ID_PALETTE_VN36B, ctype::VN36B},        {ID_PALETTE_TK_VFD, ctype::TKVFD},
    {ID_PALETTE_K2410, ctype::K2410},
};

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

void registerControllerCommands(CMainFrame& frame)
{
    frame.RegisterDialogCommand<CNewControllerDlg>(ID_CONTROLLER_NEW, [](const CommandContext& c) {
        return c.project && c.network && !c.Connected() && c.HasSubnet();
    });
    frame.RegisterDialogCommand<CNewControllerDlg>(ID_TREE_CONTROLLER_NEW, [](const CommandContext& c) {
        return c.project && c.network && c.parent && c.Text(c.parent) == c.NetworkName();
    });
    frame.RegisterDialogCommand<CEditControllerDlg>(ID_CONTROLLER_EDIT, offlineWithControllers);
    frame.RegisterDialogCommand<CEditControllerDlg>(ID_TREE_CONTROLLER_EDIT, controllerSelected,
                                                    CMainFrame::Preset::TreeSelection);
    frame.RegisterDialogCommand<CDeleteControllerDlg>(ID_CONTROLLER_DELETE, offlineWithControllers);
    frame.RegisterCommand(ID_TREE_CONTROLLER_DELETE, [&frame] { deleteSelectedController(frame); }, controllerSelected);
    frame.RegisterCommand(ID_TREE_CONTROLLER_APPLICATION, [&frame] { showSelectedApplication(frame); },
                          controllerSelected);
    frame.RegisterCommand(ID_TREE_CONTROLLER_GOTO, [&frame] { goToSelectedController(frame); }, controllerSelected);

    // Entries whose action another part brings; until then they are disabled, their rule stands.
    frame.RegisterCommand(ID_CONTROLLER_REPLICATE, {}, [](const CommandContext& c) {
        return CommandContext::CatalogueHasProjects() && (!c.project || !c.Connected());
    });
    frame.RegisterCommand(ID_TREE_CONTROLLER_REPLICATE, {}, controllerSelected);
    frame.RegisterCommand(ID_CONTROLLER_APPLICATION, {}, [](const CommandContext& c) {
        return c.project && c.network && !c.project->OpenNetworks().empty() && c.HasSubnetWithControllers();
    });
    frame.RegisterCommand(ID_RUDE_TO_TIDEWIRE_NO_PROJECT, {}, [](const CommandContext&) { return false; });
}

// Pressing a palette button does nothing: the models are dragged from the palette.
void registerPalette(CMainFrame& frame)
{
    for (const PaletteButton& button : paletteButtons)
        frame.RegisterCommand(button.id, [] {}, [type = button.type](const CommandContext& c) {
            return c.project && c.network && c.HasSubnet() &&
                   models::LimitAllows(type, [&c](int counted) { return c.ControllersOfType(counted); });
        });
}

const bool registered = AddCommandPart(&registerControllerCommands) && AddCommandPart(&registerPalette);

} // namespace
