// The controller tool entries of the connected menu and of the controller pop-ups of the tree (263)
// and the view (266, 261) with their rules: Calibrate, Controller Diagnostics, Application Selection,
// Monitor and Read Alarms And Logs; the main menu's entries choose the controller in Select a
// Controller.
//
// The Calibrate Controller dialog and the monitoring are not built yet: those entries have no action
// and stay disabled; their rules stand.
#include "AppCommands.h"
#include "CController.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSelectControllerDlg.h"
#include "CSubnet.h"
#include "CTestView.h"
#include "ControllerModels.h"
#include "PluginHost.h"
#include "ShellCommands.h"
#include "ToolCommands.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool oneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool connectedWithConfigured(const CommandContext& c)
{
    return c.project && c.network && c.Connected() && CMainFrame::AnyControllerConfigured();
}

// Types whose plug-in offers no calibration screen to a commissioned controller.
bool calibrationAllowed(const CController* controller)
{
    return controller && controller->GetConfigState() == 2 &&
           !oneOf(controller->GetControllerType(), {ctype::RUDE, ctype::M5100, ctype::Keypane, ctype::VFD, ctype::M5170,
                                                    ctype::Keypane2, ctype::Tidewire, ctype::VN36B, ctype::TKVFD});
}

bool diagnosticsAllowed(const CController* controller)
{
    return controller && controller->GetConfigState() != 0 &&
           !oneOf(controller->GetControllerType(), {ctype::RUDE, ctype::M5100, ctype::Keypane, ctype::M5170,
                                                    ctype::Keypane2, ctype::Tidewire, ctype::VN36B});
}

bool monitorAllowed(const CController* controller)
{
    return controller && controller->GetConfigState() != 0 &&
           !oneOf(controller->GetControllerType(),
                  {ctype::RUDE, ctype::Keypane, ctype::Keypane2, ctype::Tidewire, ctype::VN36B});
}

// A commissioned building manager or plant controller keeps alarms and logs.
bool keepsLogs(const CController* controller)
{
    return controller && controller->GetConfigState() == 2 &&
           oneOf(controller->GetControllerType(), {ctype::VN36A, ctype::VN36C});
}

bool networkKeepsLogs(const CommandContext& c)
{
    if (!c.project || !c.network || !c.Connected())
        return false;
    for (CSubnet* subnet : c.network->Subnets())
        for (CController* controller : subnet->Controllers())
            if (keepsLogs(controller))
                return true;
    return false;
}

QString viewControllerName(const CMainFrame& frame)
{
    const CTestView* view = frame.NetworkView();
    const CController* controller = view ? view->CurrentController() : nullptr;
    return controller ? controller->GetName() : QString();
}

void registerToolEntries(CMainFrame& frame)
{
    frame.RegisterCommand(
        ID_CONTROLLER_APPLICATION,
        [&frame] {
            CSelectControllerDlg dialog(CSelectControllerDlg::ApplicationSelection, &frame);
            frame.RunDialog(dialog);
        },
        [](const CommandContext& c) {
            return c.project && c.network && !c.project->OpenNetworks().empty() && c.HasSubnetWithControllers();
        });
    frame.RegisterCommand(
        ID_CONTROLLER_DIAGNOSTICS,
        [&frame] {
            CSelectControllerDlg dialog(CSelectControllerDlg::ControllerDiagnostics);
            frame.RunDialog(dialog);
        },
        connectedWithConfigured);
    frame.RegisterCommand(ID_CALIBRATE, {}, connectedWithConfigured);

    frame.RegisterCommand(
        ID_CALIBRATE_TREE, [&frame] { ShowCalibrationScreen(frame.TreeSelectionText()); },
        [](const CommandContext& c) { return calibrationAllowed(c.TreeController()); });
    frame.RegisterCommand(
        ID_CALIBRATE_VIEW, [&frame] { ShowCalibrationScreen(viewControllerName(frame)); },
        [](const CommandContext& c) { return calibrationAllowed(c.ViewController()); });
    frame.RegisterCommand(
        ID_DIAGNOSTICS_TREE, [&frame] { ShowControllerDiagnostics(frame.TreeSelectionText()); },
        [](const CommandContext& c) { return diagnosticsAllowed(c.TreeController()); });
    frame.RegisterCommand(
        ID_DIAGNOSTICS_VIEW, [&frame] { ShowControllerDiagnostics(viewControllerName(frame)); },
        [](const CommandContext& c) { return diagnosticsAllowed(c.ViewController()); });
    frame.RegisterCommand(ID_APPLICATION_VIEW, [&frame] {
        CProject* project = CMainFrame::CurrentProject();
        CController* controller = frame.NetworkView() ? frame.NetworkView()->CurrentController() : nullptr;
        if (!project || !controller)
            return;
        project->SetCurrentController(controller);
        ShowApplicationSelection(controller->GetControllerType());
    });

    frame.RegisterCommand(ID_MONITOR_VIEW, {}, [](const CommandContext& c) { return monitorAllowed(c.ViewController()); });
    frame.RegisterCommand(ID_READ_ALARMS_LOGS, [] { ShowAlarmsAndLogs(QString()); }, networkKeepsLogs);
    frame.RegisterCommand(
        ID_READ_ALARMS_LOGS_VIEW, [&frame] { ShowAlarmsAndLogs(viewControllerName(frame)); },
        [](const CommandContext& c) { return keepsLogs(c.ViewController()); });
    frame.RegisterCommand(
        ID_READ_ALARMS_LOGS_TREE, [&frame] { ShowAlarmsAndLogs(frame.TreeSelectionText()); },
        [](const CommandContext& c) { return keepsLogs(c.TreeController()); });
}

const bool registered = AddCommandPart(&registerToolEntries);

} // namespace
