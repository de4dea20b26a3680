#include "ToolCommands.h"

#include "CController.h"
#include "CommState.h"
#include "CProject.h"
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

namespace {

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
    ControllerData record;
    FillControllerData(*controller, record);
    // Only the identity crosses; the state stays 0 as for every tool screen.
    record.Config_State = 0;
    if (!calibrate && !models::Of(type).Is(models::TestScreen)) {
        platform::MessageBox(LoadString(IDS_TEST_SCREEN_NOT_SUPPORTED));
        return;
    }
    // A type without a calibration plug-in has no file to load: the load reports it.
    pluginkit::PluginCall call = calibrate && !models::Of(type).Is(models::CalibrationScreen)
                                     ? pluginkit::PluginCall(QString())
                                     : pluginkit::PluginCall::ForControllerType(type);
    if (!call.Load())
        return;
    CProject* project = CurrentProject();
    const int units = project ? project->GetEngineeringUnits() : 0;
    if (calibrate) {
        auto screen = call.Resolve<ShowCalibrationScreenFn>(pluginexports::ShowCalibrationScreen);
        if (!screen)
            return;
        screen(record, units);
    } else {
        auto screen = call.Resolve<ShowTestScreenFn>(pluginexports::ShowTestScreen);
        if (!screen)
            return;
        screen(record, units);
    }
    call.Free();
    NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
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
