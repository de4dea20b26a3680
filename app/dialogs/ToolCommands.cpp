#include "ToolCommands.h"

#include "CController.h"
#include "CommState.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "DialogSupport.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PluginHost.h"
#include "ProjectRecords.h"
#include "strings.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>

namespace {

// The calibration, test and reset screens share one signature: the record and the units index.
static_assert(std::is_same_v<ShowCalibrationScreenFn, ShowTestScreenFn> &&
              std::is_same_v<ShowTestScreenFn, ShowResetScreenFn>);

// Calls the screen export of the controller's plug-in (no plug-in file when not served) with its
// identity record and the project's units; the network view is redrawn after a call that was made.
// The record the tool screens and libraries are handed: the controller's identity, every other
// field 0.
void identityRecord(CController& controller, ControllerData& record)
{
    FillControllerData(controller, record);
    record.Config_State = 0;
    record.TimeBase = 0;
    record.ModelType = 0;
}

void runScreenExport(CController& controller, const char* exportName, bool served)
{
    ControllerData record;
    identityRecord(controller, record);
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

void runToolScreen(const QString& controllerName, bool calibrate)
{
    CController* controller = nullptr;
    if (!FindControllerByName(controllerName, &controller) || !controller)
        return;
    const int type = controller->GetControllerType();
    if (type == ctype::VN36C) {
        // Off line there is no device to ask.
        if (!comm::connectionState().open || !controller->ReadApplicationVersion()) {
            platform::MessageBox(LoadString(IDS_UNABLE_TO_READ_CONTROLLER));
            return;
        }
        if (controller->m_strVersion.toDouble() > 99.0) {
            platform::MessageBox(LoadString(IDS_VN36D_NOT_SUPPORTED));
            return;
        }
    }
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
            identityRecord(*controller, record);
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
