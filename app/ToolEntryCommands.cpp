// The controller tool entries of the connected menu and of the controller pop-ups of the tree (263)
// and the view (266, 261) with their rules: Calibrate, Controller Diagnostics, Application Selection,
// Monitor, Read Alarms And Logs, Reset Counters and Runtime and View Flow Linearisation Values; the
// main menu's entries choose the controller in Select a Controller. The point-group entries, Network
// Time, Engineering Units, the training entries and the simulator file entry.
#include "AppCommands.h"
#include "CCalibrateControllerDlg.h"
#include "CController.h"
#include "CDefaultUnitsDlg.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CNetworkTimeSettingsDlg.h"
#include "CProject.h"
#include "CSelectControllerDlg.h"
#include "CSubnet.h"
#include "CTestView.h"
#include "ControllerModels.h"
#include "PluginExports.h"
#include "PluginHost.h"
#include "ShellCommands.h"
#include "ToolCommands.h"
#include "MessageBox.h"
#include "Settings.h"
#include "strings.h"

#include <QDialog>
#include <QEvent>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

// The controller must not be null; the callers test that before they ask for a role.
bool is(const CController* controller, std::uint64_t role)
{
    return models::Of(controller->GetControllerType()).Is(role);
}

// Shared by the main-menu entries that open a dialog in which the controller is still to be
// chosen, so it asks for some configured controller and not for a particular one.
bool connectedWithConfigured(const CommandContext& c)
{
    return c.project && c.network && c.Connected() && CMainFrame::AnyControllerConfigured();
}

// The tests that take a controller pointer accept null and answer false, so a rule can pass on the
// result of a lookup unchecked. State 2 is commissioned, and calibration needs exactly that.
bool calibrationAllowed(const CController* controller)
{
    return controller && controller->GetConfigState() == 2 && !is(controller, models::NoCalibrateEntry);
}

// Any state but 0 will do: a controller that is assigned but not yet commissioned can be
// diagnosed.
bool diagnosticsAllowed(const CController* controller)
{
    return controller && controller->GetConfigState() != 0 && !is(controller, models::NoDiagnosticsEntry);
}

bool monitorAllowed(const CController* controller)
{
    return controller && controller->GetConfigState() != 0 && !is(controller, models::NoMonitorEntry);
}

// A commissioned controller whose logs the logs library reads.
bool keepsLogs(const CController* controller)
{
    return controller && controller->GetConfigState() == 2 && is(controller, models::LogReader);
}

// One commissioned log reader in any subnet is enough, and the search stops at the first.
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

// Why the logs of the controller cannot be read; empty when they can, or when it keeps none.
QString whyNoLogs(const CController* controller)
{
    // State 0 gives the "not assigned" text and any other state but 2 the "not commissioned" one,
    // with the controller's name filled in.
    if (!controller || !is(controller, models::LogReader) || controller->GetConfigState() == 2)
        return {};
    return LoadString(controller->GetConfigState() == 0 ? IDS_LOGS_NOT_ASSIGNED : IDS_LOGS_NOT_COMMISSIONED)
        .arg(controller->GetName());
}

// The same for the network's: the first controller that keeps logs tells it, or that none does.
QString whyNoNetworkLogs(const CommandContext& c)
{
    if (!c.project || !c.network || !c.Connected())
        return {};
    // When networkKeepsLogs finds nothing on a connected network, no log reader there is in state
    // 2, so the first one met has a reason to give. Keep the two conditions in step, or an entry
    // could be disabled with no reason shown.
    for (CSubnet* subnet : c.network->Subnets())
        for (CController* controller : subnet->Controllers())
            if (is(controller, models::LogReader))
                return whyNoLogs(controller);
    return LoadString(IDS_LOGS_NO_CONTROLLER);
}

// Reads the view afresh when the command runs, as the context that the rule used is not at hand
// there. Without a view or a controller the name is empty.
QString viewControllerName(const CMainFrame& frame)
{
    const CTestView* view = frame.NetworkView();
    const CController* controller = view ? view->CurrentController() : nullptr;
    return controller ? controller->GetName() : QString();
}

// Some controller of the open network is as the test asks.
bool networkHolds(const CommandContext& c, const std::function<bool(const CController&)>& test)
{
    if (c.network)
        for (CSubnet* subnet : c.network->Subnets())
            for (CController* controller : subnet->Controllers())
                if (test(*controller))
                    return true;
    return false;
}

bool openAndConnected(const CommandContext& c)
{
    return c.project && c.network && c.Connected();
}

// The project's own current controller, which need not be the one the view shows or the tree
// selects; the rules for the view's counters and flow values go by this one.
CController* currentController(const CommandContext& c)
{
    return c.project ? c.project->CurrentController() : nullptr;
}

// The counters and run times of a commissioned controller whose screen or dialog exists.
bool countersAllowed(const CController* controller)
{
    return controller && controller->GetConfigState() == 2 && CountersResettable(controller->GetControllerType());
}

// Only controllers of type VAVII qualify; unlike the counters, the flow values do not need a
// commissioned one.
bool flowValuesAllowed(const CController* controller)
{
    return controller && controller->GetConfigState() != 0 && controller->GetControllerType() == ctype::VAVII;
}

// A tree entry of the connected network's controller: the enabling check makes the selected
// controller the project's current one, which the command then acts on.
bool treeControllerOfConnectedNetwork(const CommandContext& c, bool (*allowed)(const CController*))
{
    // The grandparent of a controller item is its network. Text gives an empty string for a
    // missing grandparent, so an item higher up in the tree is turned away here without a null
    // check.
    if (!c.project || !c.Connected() || c.Text(c.grandparent) != c.project->ConnectedNetwork()->GetName())
        return false;
    CController* controller = c.TreeController();
    // The switch comes before the test, so the current controller changes even when the test then
    // answers false. When the selection names no controller, the current one stays and the test
    // gets null.
    if (controller)
        c.project->SetCurrentController(controller);
    return allowed(controller);
}

// Makes the controller the project's current one, when there is one.
bool makeCurrent(CController* controller)
{
    // Takes the project as it is when the command runs. On false nothing was changed, and the
    // caller must not go on to a screen that works on the current controller.
    CProject* project = CMainFrame::CurrentProject();
    if (!project || !controller)
        return false;
    project->SetCurrentController(controller);
    return true;
}

// Select a Controller in the mode; then the action on the current controller when it ended with OK.
void selectThen(CMainFrame& frame, int mode, void (*action)())
{
    // The dialog only hands over OK or cancel; the action takes no argument and finds the chosen
    // controller as the project's current one. A null action suits a mode in which the dialog does
    // all the work.
    CSelectControllerDlg dialog(mode);
    if (frame.RunDialog(dialog) == QDialog::Accepted && action)
        action();
}

void viewFlowValuesOfCurrentVav()
{
    // Tests the type again, since the current controller may have changed since the rule was
    // asked; for any other type, or with no project open, the command does nothing.
    const CController* current = CMainFrame::CurrentProject() ? CMainFrame::CurrentProject()->CurrentController() : nullptr;
    if (current && current->GetControllerType() == ctype::VAVII)
        ViewFlowSensorValues();
}

// The network-group library's notice that it saved or deleted a group.
class PointGroupsChangedFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The constant is a plain number and is cast to be compared with Qt's event type. Other
        // events go to the base class, which lets them through to the frame.
        if (event->type() != static_cast<QEvent::Type>(NetworkGroupsChangedEvent))
            return QObject::eventFilter(watched, event);
        RefreshPointGroups();
        // True ends the delivery here, so the frame's own event handling does not see the notice.
        return true;
    }
};

// Silent on success; the message box appears only when the package could not be started.
void startTraining(const char* package)
{
    if (!StartTrainingPackage(TrainingProgram(), QString::fromLatin1(package)))
        platform::MessageBox(LoadString(IDS_TRAINING_FAILED));
}

// The actions hold the frame by reference and run long after this function has returned, so they
// must not be called once the frame is gone. The rules get what they need from the context and
// capture nothing.
void registerToolEntries(CMainFrame& frame)
{
    frame.RegisterCommand(
        ID_CONTROLLER_APPLICATION,
        [&frame] {
            CSelectControllerDlg dialog(CSelectControllerDlg::ApplicationSelection, &frame);
            frame.RunDialog(dialog);
        },
        [](const CommandContext& c) {
            // No connection is asked for: an open network with a controller in some subnet is
            // enough.
            return c.project && c.network && !c.project->OpenNetworks().empty() && c.HasSubnetWithControllers();
        });
    frame.RegisterCommand(
        ID_CONTROLLER_DIAGNOSTICS,
        [&frame] {
            CSelectControllerDlg dialog(CSelectControllerDlg::ControllerDiagnostics);
            frame.RunDialog(dialog);
        },
        connectedWithConfigured);
    frame.RegisterCommand(
        ID_CALIBRATE,
        [&frame] {
            CCalibrateControllerDlg dialog;
            frame.RunDialog(dialog);
        },
        connectedWithConfigured);

    // Tree and view entries come in pairs that open the same screen. They differ in where the name
    // comes from, the selected item or the view's current controller, and each rule looks at the
    // matching controller of the context.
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
    // Registered without a rule, so the action checks for the project and the view's controller
    // itself and does nothing when either is missing.
    frame.RegisterCommand(ID_APPLICATION_VIEW, [&frame] {
        CProject* project = CMainFrame::CurrentProject();
        CController* controller = frame.NetworkView() ? frame.NetworkView()->CurrentController() : nullptr;
        if (!project || !controller)
            return;
        // Only the type is passed on, so the controller itself has to be made current before the
        // selection opens.
        project->SetCurrentController(controller);
        ShowApplicationSelection(controller->GetControllerType());
    });

    frame.RegisterCommand(
        ID_MONITOR_VIEW,
        [&frame] {
            // ShowMonitor takes no controller, so the view's one is made current first; if that
            // fails, the monitor stays closed.
            if (makeCurrent(frame.NetworkView() ? frame.NetworkView()->CurrentController() : nullptr))
                ShowMonitor();
        },
        [](const CommandContext& c) { return monitorAllowed(c.ViewController()); });
    frame.RegisterCommand(
        ID_MONITOR_TREE,
        [&frame] {
            // The selected name is looked up again at this moment, not taken from the context in
            // which the rule found it.
            if (makeCurrent(CMainFrame::FindInOpenNetwork(frame.TreeSelectionText()).second))
                ShowMonitor();
        },
        [](const CommandContext& c) { return monitorAllowed(c.TreeController()); });
    frame.RegisterCommand(
        ID_MONITOR, [&frame] { selectThen(frame, CSelectControllerDlg::Monitoring, &ShowMonitor); },
        connectedWithConfigured);

    // Both reset entries call the same function, with true from the view and false from the tree.
    // Neither passes a controller: here the rule tests the project's current one.
    frame.RegisterCommand(
        ID_RESET_COUNTERS_VIEW, [] { ResetCountersAndRuntimes(true); },
        [](const CommandContext& c) { return openAndConnected(c) && countersAllowed(currentController(c)); });
    // Asking this rule also makes the selected controller current. Replacing it with a plain test
    // would leave the command without the right controller.
    frame.RegisterCommand(ID_RESET_COUNTERS_TREE, [] { ResetCountersAndRuntimes(false); },
                          [](const CommandContext& c) { return treeControllerOfConnectedNetwork(c, countersAllowed); });
    // The dialog runs the reset itself.
    frame.RegisterCommand(
        ID_RESET_COUNTERS, [&frame] { selectThen(frame, CSelectControllerDlg::ResetCounters, nullptr); },
        [](const CommandContext& c) {
            // The main-menu entry needs some suitable controller in the current network, as the
            // user picks one only afterwards. The small lambda turns the reference that
            // networkHolds passes into the pointer that countersAllowed takes.
            return openAndConnected(c) && networkHolds(c, [](const CController& controller) { return countersAllowed(&controller); });
        });

    frame.RegisterCommand(
        ID_VIEW_FLOW_VALUES_VIEW, &viewFlowValuesOfCurrentVav,
        [](const CommandContext& c) { return openAndConnected(c) && flowValuesAllowed(currentController(c)); });
    // As with the counters, the rule sets the current controller that the action then reads.
    frame.RegisterCommand(ID_VIEW_FLOW_VALUES_TREE, &viewFlowValuesOfCurrentVav,
                          [](const CommandContext& c) { return treeControllerOfConnectedNetwork(c, flowValuesAllowed); });
    // The dialog's choice is made first, and the flow values are shown only after OK.
    frame.RegisterCommand(
        ID_VIEW_FLOW_VALUES, [&frame] { selectThen(frame, CSelectControllerDlg::FlowValues, &ViewFlowSensorValues); },
        [](const CommandContext& c) {
            return openAndConnected(c) &&
                   networkHolds(c, [](const CController& controller) { return flowValuesAllowed(&controller); });
        });
    // An empty name stands for no particular controller, which fits a rule that looks through the
    // whole network; the view and tree entries pass a name instead.
    frame.RegisterCommand(ID_READ_ALARMS_LOGS, [] { ShowAlarmsAndLogs(QString()); }, networkKeepsLogs);
    frame.RegisterDisabledReason(ID_READ_ALARMS_LOGS, whyNoNetworkLogs);
    frame.RegisterCommand(
        ID_READ_ALARMS_LOGS_VIEW, [&frame] { ShowAlarmsAndLogs(viewControllerName(frame)); },
        [](const CommandContext& c) { return keepsLogs(c.ViewController()); });
    // The reason looks at the same controller as the rule for this entry. It stays empty without a
    // controller and for a model that keeps no logs.
    frame.RegisterDisabledReason(ID_READ_ALARMS_LOGS_VIEW,
                                 [](const CommandContext& c) { return whyNoLogs(c.ViewController()); });
    frame.RegisterCommand(
        ID_READ_ALARMS_LOGS_TREE, [&frame] { ShowAlarmsAndLogs(frame.TreeSelectionText()); },
        [](const CommandContext& c) { return keepsLogs(c.TreeController()); });
    frame.RegisterDisabledReason(ID_READ_ALARMS_LOGS_TREE,
                                 [](const CommandContext& c) { return whyNoLogs(c.TreeController()); });
}

// The point groups through the network-group library, Network Time, Engineering
// Units, the training entries and the simulator file entry.
void registerSmallEntries(CMainFrame& frame)
{
    // The second argument picks what the library opens: 0 with an empty name for a new group, 1 to
    // modify and 2 to monitor the selected group. The lambda captures nothing and is copied into
    // each of the four entries that use it.
    const auto newPointGroup = [] { ShowPointGroups(QString(), 0); };
    // Asks the catalogue last, so it is read only when the open project already has a subnet with
    // controllers.
    frame.RegisterCommand(ID_POINT_GROUP_PROJECT_MENU, newPointGroup, [](const CommandContext& c) {
        return c.project && c.HasSubnetWithControllers() && c.CatalogueHasNetworksOfProject();
    });
    frame.RegisterCommand(ID_POINT_GROUP_CONNECTED_MENU, newPointGroup,
                          [](const CommandContext& c) { return c.project && c.network && c.HasSubnetWithControllers(); });
    // Both tree entries are alike: the current network's item must be selected, and a new group
    // needs controllers to take points from.
    for (int id : {ID_POINT_GROUP_TREE, ID_POINT_GROUP_CONNECTED_TREE})
        frame.RegisterCommand(id, newPointGroup, [](const CommandContext& c) {
            return c.SelectionIsOpenNetwork() && c.HasSubnetWithControllers();
        });
    // For these three entries the text of the selected tree item is the group's name. They have no
    // rule here and act on whatever is selected.
    frame.RegisterCommand(ID_POINT_GROUP_MONITOR, [&frame] { ShowPointGroups(frame.TreeSelectionText(), 2); });
    frame.RegisterCommand(ID_POINT_GROUP_MODIFY, [&frame] { ShowPointGroups(frame.TreeSelectionText(), 1); });
    frame.RegisterCommand(ID_POINT_GROUP_DELETE, [&frame] { DeletePointGroup(frame.TreeSelectionText()); });
    // The frame is the filter's parent, so Qt deletes the filter together with the frame and
    // nothing else has to free it.
    frame.installEventFilter(new PointGroupsChangedFilter(&frame));
    // The same label goes into two menus under two ids, so each menu keeps its own rule; only the
    // project menu's rule asks the catalogue.
    frame.AddMenuEntry(ID_REFER_POINTS, ID_POINT_GROUP_PROJECT_MENU, QStringLiteral("&Point Group..."),
                       CMainFrame::InProject);
    frame.AddMenuEntry(ID_DISCONNECT, ID_POINT_GROUP_CONNECTED_MENU, QStringLiteral("&Point Group..."),
                       CMainFrame::InConnected);

    frame.RegisterCommand(ID_NETWORK_TIME, [&frame] {
        CNetworkTimeSettingsDlg dialog;
        frame.RunDialog(dialog);
    }, [](const CommandContext& c) {
        // Needs a controller that is assigned, so not in state 0, and whose model has some clock
        // to set. One that meets only half of this does not count, even if another controller
        // meets the other half.
        return openAndConnected(c) && networkHolds(c, [](const CController& controller) {
                   return controller.GetConfigState() != 0 && models::Of(controller.GetControllerType()).clock.Any();
               });
    });
    frame.RegisterCommand(ID_ENGINEERING_UNITS, [&frame] {
        CDefaultUnitsDlg dialog;
        frame.RunDialog(dialog);
    });
    // The rule is always false and the action empty, so the entry is known to the frame but stays
    // disabled.
    frame.RegisterCommand(ID_SIMULATOR_FILE, {}, [](const CommandContext&) { return false; });

    // The table is static, and the strings it points to are literals that last as long as the
    // program, so the actions may keep the bare pointers.
    static const struct {
        int id;
        const char* package;
    } training[] = {{ID_TRAINING_START, "TRN1.Pkg"},        {ID_TRAINING_EXPLORE_SYSTEM, "TRN2.Pkg"},
                    {ID_TRAINING_EXPLORE_SOFTWARE, "TRN3.Pkg"}, {ID_TRAINING_SHOW_ME, "TRN4.Pkg"},
                    {ID_TRAINING_TELL_ME, "TRN5.Pkg"},      {ID_TRAINING_HANDS_ON, "TRN6.Pkg"}};
    // The package pointer is copied into the action, because the loop's reference is gone by the
    // time the entry is chosen.
    for (const auto& entry : training)
        frame.RegisterCommand(entry.id, [package = entry.package] { startTraining(package); });

    // The training package's start-up setting asks for its introduction when the frame is made.
    const QString key = QStringLiteral("Software\\Velmora Inc\\Lumetra\\TRAINING");
    // A missing setting reads as an empty string and starts nothing; only "ON" in capitals does.
    // The check runs for each frame that is built, and a failed start shows its message while the
    // frame is still being made.
    if (platform::readSetting(key, QStringLiteral("AGENT"), {}, platform::Hive::LocalMachine).toString() ==
        QLatin1String("ON"))
        startTraining("TRN0.Pkg");
}

// AddCommandPart returns true, so the && goes on to the second call and both parts are added, the
// tool entries first. The constant exists only so that the calls run during static initialisation.
const bool registered = AddCommandPart(&registerToolEntries) && AddCommandPart(&registerSmallEntries);

} // namespace
