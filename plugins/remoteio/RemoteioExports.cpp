// The exports of the remote I/O plug-in, each through the toolkit's guarded export: a context of its
// own for the call, dropped at return, and no exception leaving.
#include "CRioCalibrationDlg.h"
#include "CRioPropSheet.h"
#include "CRioTestDlg.h"
#include "CWaitCursor.h"
#include "Commission.h"
#include "GuardedExport.h"
#include "PluginExports.h"
#include "Repair.h"
#include "RioContext.h"
#include "RioReport.h"

#include <type_traits>

using pluginkit::GuardedExport;
using remoteio::CRioContext;

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback /*callback: not used*/)
{
    // The screen's settings travel in the entry rather than as arguments, and the nullptr stands
    // where the callback would go, so the screen is never given the host's callback.
    GuardedExport<CRioContext>(
        pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, nullptr),
        [](CRioContext& context) { remoteio::RunConfigurationScreen(context); });
}

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    // Only the record and the units are set; the entry's other members keep their defaults. The
    // dialog is modal, so it is done with the context before the export drops it.
    GuardedExport<CRioContext>({.record = record, .unitsIndex = engineeringUnits},
                               [](CRioContext& context) { remoteio::CRioCalibrationDlg(context).DoModal(); });
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CRioContext>({.record = record, .unitsIndex = engineeringUnits},
                               [](CRioContext& context) { remoteio::CRioTestDlg(context).DoModal(); });
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    // The report stream is the caller's: it is passed on and neither opened nor closed here.
    GuardedExport<CRioContext>({.record = record, .unitsIndex = engineeringUnits}, [&](CRioContext& context) {
        // Its scope is the whole lambda, so the cursor lasts until the report is written.
        pluginkit::CWaitCursor wait;
        remoteio::DocumentController(context, report);
    });
}

// The record's own copy: the call's context keeps nothing of it.
LUMETRA_EXPORT int CommissionController(ControllerData record, int sendTime, int receiveTime, int lineFrequency)
{
    // The entry is empty because the work needs only the record. The 0 is the result of a call
    // that fails in the guard, the same value a refused store gives.
    return GuardedExport<CRioContext>({}, 0, [&](CRioContext&) {
        return remoteio::CommissionController(record, sendTime, receiveTime, lineFrequency);
    });
}

// Does no work and builds no context; the 1 is what CommissionController returns on success.
LUMETRA_EXPORT int DeCommissionController()
{
    return 1;
}

// Answers 1 without touching the project, like DeCommissionController.
LUMETRA_EXPORT int UploadController()
{
    return 1;
}

LUMETRA_EXPORT int RepairRestoredProject(QString /*projectName: not used*/)
{
    // Here the context itself is handed on, though with an empty entry: no record belongs to this
    // call.
    return GuardedExport<CRioContext>({}, 0,
                                      [](CRioContext& context) { return remoteio::RepairRestoredProject(context); });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
// The host calls through pointers resolved by name, which the compiler cannot check against these
// definitions. A changed parameter or return type therefore has to stop the build here.
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
static_assert(std::is_same_v<decltype(&CommissionController), CommissionControllerFn>);
static_assert(std::is_same_v<decltype(&DeCommissionController), DeCommissionControllerFn>);
static_assert(std::is_same_v<decltype(&UploadController), UploadControllerFn>);
static_assert(std::is_same_v<decltype(&RepairRestoredProject), RepairRestoredProjectFn>);
