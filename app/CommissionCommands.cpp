// The commissioning entries of the connected menu and of the controller pop-ups of the tree (263)
// and the view (266) with their rules: Commission, UnAssign, Upload, Re-Commission, the serial
// adapter, Tidewire and VN36B runs, Assign Neuron ID, Device Status, Create Network and Alarms.
//
// The Commission ... Upload Vireon36B entries open the Commission Controllers dialog in their modes.
#include "AppCommands.h"
#include "CAlarmsDlg.h"
#include "CAssignIDDlg.h"
#include "CCommissionControllersDlg.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "COfflineDeviceStatusDlg.h"
#include "COnlineDeviceStatusDlg.h"
#include "CProject.h"
#include "CTestApp.h"
#include "CTestView.h"
#include "ControllerModels.h"
#include "ShellCommands.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace {

bool openAndConnected(const CommandContext& c)
{
    return c.project && c.network && c.Connected();
}

bool connectedWithConfigured(const CommandContext& c)
{
    return openAndConnected(c) && CMainFrame::AnyControllerConfigured();
}

// Keypane displays hold nothing to upload.
bool isDisplay(int type)
{
    return models::Of(type).Is(models::OperatorDisplay);
}

// The last Connect went through a VN36B (connection type 2, interface 0).
bool vn36bConnection()
{
    const CTestApp* app = GetTestApp();
    return app && app->m_nConnectionType == 2 && app->m_nNetworkInterfaceIndex == 0;
}

// The rule is a plain function pointer, so a lambda in the table must capture nothing and takes
// its state from its argument and from free or static functions.
struct Entry {
    int id;
    bool (*rule)(const CommandContext&);
};

// Gives each command its enabling rule. The action is looked up by id at registration, so a new
// row also needs an entry in dialogModes or in the actions map; otherwise the command gets an
// empty handler.
const Entry entries[] = {
    {ID_COMMISSION, connectedWithConfigured},
    {ID_UNASSIGN, connectedWithConfigured},
    {ID_UPLOAD, connectedWithConfigured},
    {ID_COMMISSION_VIEW,
     [](const CommandContext& c) {
         // The controller's presence is tested before its type. Interface types are refused here,
         // while the upload rules below refuse displays instead.
         return CMainFrame::AnyControllerConfigured() && c.ViewController() && !IsInterfaceType(c.ViewControllerType());
     }},
    {ID_COMMISSION_TREE,
     [](const CommandContext& c) {
         return CMainFrame::AnyControllerConfigured() && c.TreeController() && !IsInterfaceType(c.TreeControllerType());
     }},
    {ID_UNASSIGN_VIEW, [](const CommandContext&) { return CMainFrame::AnyControllerConfigured(); }},
    {ID_UNASSIGN_TREE, [](const CommandContext&) { return CMainFrame::AnyControllerConfigured(); }},
    {ID_UPLOAD_VIEW,
     [](const CommandContext& c) {
         return CMainFrame::AnyControllerConfigured() && c.ViewController() && !isDisplay(c.ViewControllerType());
     }},
    {ID_UPLOAD_TREE,
     [](const CommandContext& c) {
         return CMainFrame::AnyControllerConfigured() && c.TreeController() && !isDisplay(c.TreeControllerType());
     }},
    {ID_COMMISSION_SLTA, [](const CommandContext& c) { return openAndConnected(c) && c.HoldsType(ctype::RUDE); }},
    {ID_COMMISSION_SLTA_TREE, [](const CommandContext& c) { return c.TreeControllerType() == ctype::RUDE; }},
    {ID_COMMISSION_RUDE_VIEW, [](const CommandContext& c) { return c.ViewControllerType() == ctype::RUDE; }},
    {ID_ASSIGN_NEURON_ID,
     [](const CommandContext& c) {
         // Being connected to some network is not enough: the connected one must be the open one.
         // c.network is tested first, so two null pointers cannot pass as equal.
         return c.project && c.network && c.project->ConnectedNetwork() == c.network && c.HasSubnetWithControllers();
     }},
    {ID_ASSIGN_NEURON_ID_VIEW,
     [](const CommandContext& c) { return c.ViewController() && c.ViewControllerType() != ctype::VN36B; }},
    {ID_ASSIGN_NEURON_ID_TREE,
     [](const CommandContext& c) { return c.TreeController() && c.TreeControllerType() != ctype::VN36B; }},
    {ID_RECOMMISSION, [](const CommandContext& c) { return openAndConnected(c) && CMainFrame::AnyControllerCommissioned(); }},
    {ID_RECOMMISSION_VIEW,
     [](const CommandContext& c) {
         // Unlike Commission, this asks for a commissioned controller rather than a configured
         // one.
         return CMainFrame::AnyControllerCommissioned() && c.ViewController() && !IsInterfaceType(c.ViewControllerType());
     }},
    {ID_RECOMMISSION_TREE,
     [](const CommandContext& c) {
         if (!c.TreeController())
             return true; // a selection that names no controller
         // Connected() comes first, ahead of the dereference of ConnectedNetwork(). The
         // grandparent's text has to match the connected network's name, so a controller under a
         // differently named network is refused.
         return c.Connected() && c.Text(c.grandparent) == c.project->ConnectedNetwork()->GetName() &&
                CMainFrame::AnyControllerCommissioned() && !IsInterfaceType(c.TreeControllerType());
     }},
    {ID_COMMISSION_TIDEWIRE, [](const CommandContext& c) { return openAndConnected(c) && c.HoldsType(ctype::Tidewire); }},
    {ID_COMMISSION_TIDEWIRE_TREE, [](const CommandContext& c) { return c.TreeControllerType() == ctype::Tidewire; }},
    {ID_COMMISSION_TIDEWIRE_VIEW, [](const CommandContext& c) { return c.ViewControllerType() == ctype::Tidewire; }},
    {ID_COMMISSION_VN36B, [](const CommandContext&) { return vn36bConnection(); }},
    {ID_UPLOAD_VN36B, [](const CommandContext&) { return vn36bConnection(); }},
    {ID_COMMISSION_VN36B_TREE,
     [](const CommandContext& c) { return vn36bConnection() && c.TreeControllerType() == ctype::VN36B; }},
    {ID_UPLOAD_VN36B_TREE,
     [](const CommandContext& c) { return vn36bConnection() && c.TreeControllerType() == ctype::VN36B; }},
    {ID_COMMISSION_VN36B_VIEW,
     [](const CommandContext& c) { return vn36bConnection() && c.ViewControllerType() == ctype::VN36B; }},
    {ID_UPLOAD_VN36B_VIEW,
     [](const CommandContext& c) { return vn36bConnection() && c.ViewControllerType() == ctype::VN36B; }},
    {ID_DEVICE_STATUS,
     [](const CommandContext& c) { return c.project && c.network && (c.Connected() || c.HasSubnetWithControllers()); }},
    {ID_ALARMS,
     [](const CommandContext& c) {
         // With no open network and no connection both sides are null and compare equal; the
         // c.network test after the comparison is what refuses that case.
         return c.project && c.network == c.project->ConnectedNetwork() && c.network &&
                CMainFrame::AnyControllerConfigured();
     }},
};

// The dialogs run through the frame; their results are not looked at.
void assignNeuronID(CMainFrame& frame, std::uint8_t mode)
{
    // Mode 1 follows the choice of one controller in a pop-up; mode 2 comes from the menu entry,
    // where none is chosen.
    CAssignIDDlg dialog(mode);
    frame.RunDialog(dialog);
}

void assignNeuronIDTo(CMainFrame& frame, CController* controller)
{
    CProject* project = CMainFrame::CurrentProject();
    if (!project || !controller)
        return;
    // The dialog's constructor takes only the mode, so the chosen controller is set in the project
    // before the dialog runs.
    project->SetCurrentController(controller);
    assignNeuronID(frame, 1);
}

void showDeviceStatus(CMainFrame& frame)
{
    CProject* project = CMainFrame::CurrentProject();
    // The choice follows the connection at the moment of the call; without a project the offline
    // dialog opens as well.
    if (project && project->ConnectedNetwork()) {
        COnlineDeviceStatusDlg dialog;
        frame.RunDialog(dialog);
    } else {
        COfflineDeviceStatusDlg dialog;
        frame.RunDialog(dialog);
    }
}

void createNetwork(CMainFrame& frame)
{
    CProject* project = CMainFrame::CurrentProject();
    // This command is registered without a rule, so its preconditions are checked here and an
    // unmet one ends it silently.
    if (!project || !project->ConnectedNetwork())
        return;
    COnlineDeviceStatusDlg dialog;
    dialog.SetCreateNetworkMode(1);
    frame.RunDialog(dialog);
}

using Dlg = CCommissionControllersDlg;

// The entries of the main menu and of the two controller pop-ups that open the Commission Controllers
// dialog, with its mode.
const std::pair<int, std::uint8_t> dialogModes[] = {
    {ID_COMMISSION, Dlg::CommissionMode},
    {ID_COMMISSION_VIEW, Dlg::CommissionMode},
    {ID_COMMISSION_TREE, Dlg::CommissionMode},
    {ID_UNASSIGN, Dlg::UnAssignMode},
    {ID_UNASSIGN_VIEW, Dlg::UnAssignMode},
    {ID_UNASSIGN_TREE, Dlg::UnAssignMode},
    {ID_UPLOAD, Dlg::UploadMode},
    {ID_UPLOAD_VIEW, Dlg::UploadMode},
    {ID_UPLOAD_TREE, Dlg::UploadMode},
    {ID_COMMISSION_SLTA, Dlg::CommissionRudeMode},
    {ID_COMMISSION_SLTA_TREE, Dlg::CommissionRudeMode},
    {ID_COMMISSION_RUDE_VIEW, Dlg::CommissionRudeMode},
    {ID_RECOMMISSION, Dlg::RecommissionMode},
    {ID_RECOMMISSION_VIEW, Dlg::RecommissionMode},
    {ID_RECOMMISSION_TREE, Dlg::RecommissionMode},
    {ID_COMMISSION_TIDEWIRE, Dlg::CommissionTidewireMode},
    {ID_COMMISSION_TIDEWIRE_TREE, Dlg::CommissionTidewireMode},
    {ID_COMMISSION_TIDEWIRE_VIEW, Dlg::CommissionTidewireMode},
    {ID_COMMISSION_VN36B, Dlg::CommissionVN36BMode},
    {ID_COMMISSION_VN36B_TREE, Dlg::CommissionVN36BMode},
    {ID_COMMISSION_VN36B_VIEW, Dlg::CommissionVN36BMode},
    {ID_UPLOAD_VN36B, Dlg::UploadVN36BMode},
    {ID_UPLOAD_VN36B_TREE, Dlg::UploadVN36BMode},
    {ID_UPLOAD_VN36B_VIEW, Dlg::UploadVN36BMode},
};

// Only with a current network, whose controllers the dialog lists.
CMainFrame::Handler commissionControllers(CMainFrame& frame, int id)
{
    // The mode found here is fixed in the handler, so the table is not searched again when the
    // command runs. For ID_UPLOAD_TREE the handler opens the dialog in UploadMode.
    for (const auto& entry : dialogModes)
        if (entry.first == id)
            return [&frame, mode = entry.second] {
                // Read on each run, since the open network can change after registration.
                if (!CMainFrame::CurrentNetwork())
                    return;
                // A new dialog object for each run, so its members carry nothing over from the
                // last one.
                Dlg dialog(mode);
                frame.RunDialog(dialog);
            };
    // An id without a mode yields an empty handler; no row of entries ends here, as those without
    // a mode are in the actions map.
    return {};
}

void registerCommissionCommands(CMainFrame& frame)
{
    // Commands that do not open the Commission Controllers dialog. The lambdas hold the frame by
    // reference, so it must outlive the registered commands.
    std::map<int, std::function<void()>> actions = {
        {ID_ASSIGN_NEURON_ID, [&frame] { assignNeuronID(frame, 2); }},
        {ID_ASSIGN_NEURON_ID_TREE, [&frame] { assignNeuronIDTo(frame, CommandContext(frame).TreeController()); }},
        {ID_ASSIGN_NEURON_ID_VIEW,
         [&frame] {
             // A missing view gives null, which assignNeuronIDTo ignores, just as it does when the
             // view has no current controller.
             assignNeuronIDTo(frame, frame.NetworkView() ? frame.NetworkView()->CurrentController() : nullptr);
         }},
        {ID_DEVICE_STATUS, [&frame] { showDeviceStatus(frame); }},
        {ID_ALARMS,
         [&frame] {
             CAlarmsDlg dialog;
             frame.RunDialog(dialog);
         }},
    };
    // Joins the tables: an id in the actions map gets that action, any other a dialog handler.
    // ID_ALARMS takes the first way, ID_COMMISSION the second. count() is asked first because
    // operator[] would insert an empty action for a missing id.
    for (const Entry& entry : entries)
        frame.RegisterCommand(entry.id,
                              actions.count(entry.id) ? actions[entry.id] : commissionControllers(frame, entry.id),
                              entry.rule);
    // Always enabled; it opens only on a connected network.
    frame.RegisterCommand(ID_CREATE_NETWORK, [&frame] { createNetwork(frame); });
}

// The initialiser runs with the program's static objects and passes on the function's address; the
// registering itself waits until a frame can be supplied as its argument.
const bool registered = AddCommandPart(&registerCommissionCommands);

} // namespace
