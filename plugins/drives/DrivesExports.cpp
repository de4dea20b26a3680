// The exports of the drive plug-ins: each module (Drivecfg, TKVFD_Controller) finds its model's row
// by its own name, and every export runs through the toolkit's guarded export.
#include "CDriveDiagnosticsDlg.h"
#include "CDriveParametersDlg.h"
#include "CTKDriveDlg.h"
#include "CWaitCursor.h"
#include "DriveConfig.h"
#include "DriveModel.h"
#include "DriveReport.h"
#include "GuardedExport.h"
#include "MessageBox.h"
#include "PluginExports.h"

using pluginkit::GuardedExport;

namespace {

// The module name is a string literal set by the build, so the same source serves both modules.
// The lookup is repeated at each use and gives a reference to the model's row, not a copy.
const drives::DriveModel& Model()
{
    return drives::ModelOfModule(QStringLiteral(LUMETRA_PLUGIN_MODULE));
}

// Shared by the test and reset screens, which differ in the mode alone. The model is looked up
// inside the callback, so that this too runs under the guard. Entry fields not named here keep
// their defaults.
void ShowDiagnostics(const ControllerData& record, int units, drives::DiagnosticsMode mode)
{
    GuardedExport({.record = record, .unitsIndex = units}, [mode](pluginkit::CCallContext& context) {
        drives::CDriveDiagnosticsDlg dialog(Model(), mode, context.m_CurrentController);
        dialog.Run();
    });
}

} // namespace

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport(
        pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, callback),
        [](pluginkit::CCallContext& context) {
            // Both dialogs live on the stack and DoModal returns when the user closes them, so the
            // context outlives the dialog that refers to it.
            if (Model().tk) {
                drives::CTKDriveDlg dialog(context);
                dialog.DoModal();
            } else {
                drives::CDriveParametersDlg dialog(context);
                dialog.DoModal();
            }
        });
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    // Without a file there is nothing to write to, so the call ends before a context is set up.
    // The file belongs to the host and is not closed here.
    if (!report)
        return;
    GuardedExport({.record = record, .unitsIndex = engineeringUnits}, [&](pluginkit::CCallContext& context) {
        // The wait cursor lasts until the callback ends, so it must be declared before the report
        // is written.
        pluginkit::CWaitCursor wait;
        drives::WriteDriveReport(Model(), report, context.m_CurrentController);
    });
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    ShowDiagnostics(record, engineeringUnits, drives::DiagnosticsMode::Diagnostics);
}

LUMETRA_EXPORT void ShowResetScreen(ControllerData record, int engineeringUnits)
{
    ShowDiagnostics(record, engineeringUnits, drives::DiagnosticsMode::Reset);
}

// The host passes a line frequency that this check does not use; the parameter stays because it is
// part of the export's signature.
LUMETRA_EXPORT int PreCommission(ControllerData record, int engineeringUnits, int refreshTime, int failureDetectTime,
                                 int /*lineFrequency*/)
{
    return GuardedExport({.record = record, .refreshTime = refreshTime, .failureDetectTime = failureDetectTime,
                          .unitsIndex = engineeringUnits},
                         0, [&](pluginkit::CCallContext& context) {
                             // The check also stores: when the nominal speed is in range, both
                             // times are written to the drive's heartbeat NVs before the result
                             // comes back.
                             const drives::PreCommissionResult check =
                                 drives::CheckPreCommission(context.m_CurrentController, refreshTime, failureDetectTime);
                             if (!check.result)
                                 platform::MessageBox(check.message, platform::MB_OK | platform::MB_ICONERROR);
                             return check.result;
                         });
}
