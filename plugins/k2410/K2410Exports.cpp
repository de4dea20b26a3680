// The exports of the thermostat plug-in, each through the toolkit's guarded export: a context of its
// own for the call, dropped at return, and no exception leaving.
#include "CK2410CSPropSheet.h"
#include "CDiagnosticScreenDlg.h"
#include "CK2410Context.h"
#include "CSensorCalibrationDlg.h"
#include "CWaitCursor.h"
#include "GuardedExport.h"
#include "K2410Report.h"
#include "PluginExports.h"
#include "PostUpload.h"
#include "PreCommission.h"

#include <type_traits>

using k2410::CK2410Context;
using pluginkit::GuardedExport;

// Returns nothing itself: the outcome goes to the host through changed. The entry helper packs the
// host's arguments into the description from which the call's context is made.
LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport<CK2410Context>(
        pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, callback),
        [](CK2410Context& context) {
            // Set before the screen runs, so that the help path is in place while it is open.
            context.SetHelpFilePath();
            k2410::RunConfigurationScreen(context);
        });
}

// The report stream stays the caller's: it is passed on for writing and not closed here.
LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    GuardedExport<CK2410Context>({.record = record, .unitsIndex = engineeringUnits}, [&](CK2410Context& context) {
        context.SetHelpFilePath();
        // Lives until the lambda ends, so the wait cursor covers the whole report and is taken
        // back also when an exception leaves the lambda.
        pluginkit::CWaitCursor wait;
        k2410::DocumentController(context, report);
    });
}

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CK2410Context>({.record = record, .unitsIndex = engineeringUnits}, [](CK2410Context& context) {
        context.SetHelpFilePath();
        // The dialog is a temporary that lasts until DoModal returns, and the context it refers to
        // outlives it.
        k2410::CSensorCalibrationDlg(context).DoModal();
    });
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CK2410Context>({.record = record, .unitsIndex = engineeringUnits}, [](CK2410Context& context) {
        context.SetHelpFilePath();
        k2410::CDiagnosticScreenDlg(context).DoModal();
    });
}

// The commented-out parameters are not used but belong to the signature the host calls.
LUMETRA_EXPORT int PreCommission(ControllerData record, int /*engineeringUnits*/, int /*refreshTime*/,
                                 int /*failureDetectTime*/, int /*lineFrequency*/)
{
    // The 0 is what the host gets when the work ends in an exception. Only the context's
    // controller is passed on.
    return GuardedExport<CK2410Context>({.record = record}, 0,
                                        [](CK2410Context& context) { return k2410::PreCommission(context.m_CurrentController); });
}

LUMETRA_EXPORT int PostUpload(ControllerData record, int /*engineeringUnits*/, int /*refreshTime*/,
                              int /*failureDetectTime*/, int /*lineFrequency*/, QString fileVariableName,
                              QString uploadedHexImage)
{
    // The lambda may capture the strings by reference because it runs before the export returns.
    return GuardedExport<CK2410Context>({.record = record}, 0, [&](CK2410Context& context) {
        return k2410::PostUpload(context, fileVariableName, uploadedHexImage);
    });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
// The host calls each export through these pointer types, so a changed parameter list must stop
// the build and not show up as a call with wrong arguments.
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
static_assert(std::is_same_v<decltype(&PreCommission), PreCommissionFn>);
static_assert(std::is_same_v<decltype(&PostUpload), PostUploadFn>);
