#include "ToolCommands.h"

#include "CCommunication.h"
#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "Clock.h"
#include "CommState.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CResetCountersRuntimesDlg.h"
#include "CProjectTree.h"
#include "CTestApp.h"
#include "CVN36CResetCountersRuntimesDlg.h"
#include "DatabaseUtility.h"
#include "DialogSupport.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "Paths.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PluginHost.h"
#include "ProjectRecords.h"
#include "Settings.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QProcess>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <type_traits>

namespace {

// The calibration, test and reset screens share one signature: the record and the units index.
static_assert(std::is_same_v<ShowCalibrationScreenFn, ShowTestScreenFn> &&
              std::is_same_v<ShowTestScreenFn, ShowResetScreenFn>);

} // namespace

void IdentityRecord(const CController& controller, ControllerData& record)
{
    FillControllerData(controller, record);
    record.ID = 0;
    record.Config_State = 0;
    record.Last_UpdatedTime = 0;
    record.Network_State = 0;
    record.TimeBase = 0;
    record.ModelType = 0;
}

namespace {

// Calls the screen export of the controller's plug-in (no plug-in file when not served) with its
// identity record and the project's units; the network view is redrawn after a call that was made.
void runScreenExport(CController& controller, const char* exportName, bool served)
{
    ControllerData record;
    IdentityRecord(controller, record);
    const int type = controller.GetControllerType();
    pluginkit::PluginCall call = served ? pluginkit::PluginCall::ForControllerType(type) : pluginkit::PluginCall(QString());
    if (!call.Load())
        return;
    auto screen = call.Resolve<ShowTestScreenFn>(exportName);
    if (!screen)
        return;
    CProject* project = CurrentProject();
    screen(record, project ? project->GetEngineeringUnits() : 0);
    call.Free();
    NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
}

// A VN36C whose application is above 99 is another product that the tool does not serve; true when
// the controller may go on (every other type does). The user is told why not.
bool passesVersionGate(CController& controller)
{
    if (controller.GetControllerType() != ctype::VN36C)
        return true;
    // Off line there is no device to ask.
    if (!comm::connectionState().open || !controller.ReadApplicationVersion()) {
        platform::MessageBox(LoadString(IDS_UNABLE_TO_READ_CONTROLLER));
        return false;
    }
    // A text that is no number reads as 0; exactly 99 passes.
    if (controller.m_strVersion.toDouble() > 99.0) {
        platform::MessageBox(LoadString(IDS_VN36D_NOT_SUPPORTED));
        return false;
    }
    return true;
}

void runToolScreen(const QString& controllerName, bool calibrate)
{
    CController* controller = nullptr;
    if (!FindControllerByName(controllerName, &controller) || !controller)
        return;
    const int type = controller->GetControllerType();
    if (!passesVersionGate(*controller))
        return;
    // A type without a calibration plug-in has no file to load: the load reports it.
    const bool served = calibrate ? models::Of(type).Is(models::CalibrationScreen) : true;
    if (!calibrate && !models::Of(type).Is(models::TestScreen)) {
        platform::MessageBox(LoadString(IDS_TEST_SCREEN_NOT_SUPPORTED));
        return;
    }
    runScreenExport(*controller, calibrate ? pluginexports::ShowCalibrationScreen : pluginexports::ShowTestScreen,
                    served);
}

void runResetScreen(const QString& controllerName)
{
    CController* controller = nullptr;
    if (FindControllerByName(controllerName, &controller) && controller)
        runScreenExport(*controller, pluginexports::ShowResetScreen, true);
}


CController* currentController()
{
    CProject* project = CurrentProject();
    return project ? project->CurrentController() : nullptr;
}

int engineeringUnits()
{
    CProject* project = CurrentProject();
    return project ? project->GetEngineeringUnits() : 0;
}

// The training program's setting lies beside the training menu's.
const QString trainingKey = QStringLiteral("Software\\Velmora Inc\\Lumetra\\TRAINING");

} // namespace

void ShowCalibrationScreen(QString controllerName)
{
    runToolScreen(controllerName, true);
}

void ShowControllerDiagnostics(QString controllerName)
{
    runToolScreen(controllerName, false);
}

void ShowDriveResetScreen(QString controllerName)
{
    runResetScreen(controllerName);
}

void ShowTKDriveResetScreen(QString controllerName)
{
    runResetScreen(controllerName);
}

void ShowAlarmsAndLogs(QString controllerName)
{
    objdlg::WaitCursor wait;
    // A name the open network does not know goes as "" with an all-zero record.
    ControllerData record{};
    CController* controller = nullptr;
    if (!controllerName.isEmpty()) {
        if (FindControllerByName(controllerName, &controller) && controller)
            IdentityRecord(*controller, record);
        else
            controllerName.clear();
    }
    pluginkit::PluginCall call(QStringLiteral("QENLOGS"));
    if (!call.Load())
        return;
    auto display = call.Resolve<DisplayAlarmsAndLogsFn>(pluginexports::DisplayAlarmsAndLogs);
    if (!display)
        return;
    CMainFrame* frame = objdlg::MainFrame();
    if (frame)
        frame->SetPaneText(0, QString());
    const CNetwork* network = CMainFrame::CurrentNetwork();
    display(network ? network->GetNetworkID() : 0, controllerName, record);
    if (frame)
        frame->SetPaneText(0, LoadString(IDS_READY));
    call.Free();
}

void ShowMonitor()
{
    CController* controller = currentController();
    if (!controller || !passesVersionGate(*controller))
        return;
    const int type = controller->GetControllerType();
    if (!models::Of(type).Is(models::Monitored)) {
        platform::MessageBox(LoadString(IDS_MONITORING_NOT_SUPPORTED));
        return;
    }
    pluginkit::PluginCall call(QStringLiteral("CORVEXMONITORING"));
    if (!call.Load())
        return;
    auto monitor = call.Resolve<InitMonitorFn>(pluginexports::InitMonitor);
    if (!monitor)
        return;
    // The library tells the user itself when the device does not answer.
    monitor(controller->GetNetworkID(), controller->GetSubnetID(), controller->GetNodeID());
    call.Free();
}

void ShowPointGroups(QString pointGroupName, int mode)
{
    objdlg::WaitCursor wait;
    pluginkit::PluginCall call(QStringLiteral("QENNetworkGroup"));
    if (!call.Load())
        return;
    auto load = call.Resolve<LoadNetworkGroupFn>(pluginexports::LoadNetworkGroup);
    if (!load)
        return;
    CProject* project = CurrentProject();
    CNetwork* network = CMainFrame::CurrentNetwork();
    NetworkGroupRequest request;
    request.networkId = network ? network->GetNetworkID() : 0;
    request.connected = network && project && project->ConnectedNetwork() == network ? 1 : 0;
    request.parent = objdlg::MainFrame();
    request.pointGroupName = std::move(pointGroupName);
    request.mode = mode;
    load(std::move(request));
    call.Free();
}

void RefreshPointGroups()
{
    // The library's change may still be on its way into the file.
    platform::clock().sleep(1000);
    if (CTestApp* app = GetTestApp(); app && app->ProjectTree())
        app->ProjectTree()->AddPointGroups();
}

void DeletePointGroup(const QString& pointGroupName)
{
    if (!AskYesNo(IDS_DELETE_POINT_GROUP))
        return;
    CProject* project = CurrentProject();
    CNetwork* network = CMainFrame::CurrentNetwork();
    if (project && network && project->ProjectDatabase())
        project->ProjectDatabase()->DeleteNetworkGroupDetails(network->GetNetworkID(), pointGroupName);
    RefreshPointGroups();
}

void ViewFlowSensorValues()
{
    CController* current = currentController();
    CController* controller = nullptr;
    if (!current || !FindControllerByName(current->GetName(), &controller) || !controller)
        return;
    ControllerData record;
    IdentityRecord(*controller, record);
    record.Config_State = controller->GetConfigState();
    CEchelonBusAddress address;
    address.Make_LonBus_Address(controller->GetNeuronID().toLatin1().constData());
    unsigned char status[255] = {};
    if (!CCommunication().QueryStatus(address, status, sizeof status)) {
        platform::MessageBox(LoadString(IDS_UNABLE_TO_READ_DEVICE_VALUES), platform::MB_OK | platform::MB_ICONERROR);
        return;
    }
    pluginkit::PluginCall call = pluginkit::PluginCall::ForControllerType(ctype::VAVII);
    if (!call.Load())
        return;
    auto view = call.Resolve<ViewVavFlowSensorValuesFn>(pluginexports::ViewVavFlowSensorValues);
    if (!view)
        return;
    view(record, engineeringUnits());
    call.Free();
}

bool CountersResettable(int controllerType)
{
    return models::Of(controllerType).counterReset != models::CounterReset::None;
}

bool ResetCountersAndRuntimes(CController& controller, bool vn36cVersionGate)
{
    const QString name = controller.GetName();
    switch (models::Of(controller.GetControllerType()).counterReset) {
    case models::CounterReset::VN36CDialog: {
        if (vn36cVersionGate && !passesVersionGate(controller))
            return false;
        CVN36CResetCountersRuntimesDlg dialog(name);
        dialog.exec();
        return true;
    }
    case models::CounterReset::PluginScreen: runResetScreen(name); return true;
    default: {
        CResetCountersRuntimesDlg dialog(name);
        dialog.exec();
        return true;
    }
    }
}

bool ResetCountersAndRuntimes(bool vn36cVersionGate)
{
    CController* controller = currentController();
    return controller && ResetCountersAndRuntimes(*controller, vn36cVersionGate);
}

QString TrainingProgram()
{
    return platform::readSetting(trainingKey, QStringLiteral("PROGRAM"), QStringLiteral("TrainingPlayer"),
                                 platform::Hive::LocalMachine)
        .toString();
}

bool StartTrainingPackage(QString program, QString package)
{
    // Both are names inside the Training folder, never paths: nothing else is started.
    if (!platform::isPlainFileName(program) || !platform::isPlainFileName(package))
        return false;
    const QString folder = platform::installDirectory() + QStringLiteral("/Training/");
    return QProcess::startDetached(folder + program, {folder + package});
}
