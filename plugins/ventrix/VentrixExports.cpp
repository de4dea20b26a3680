// The exports of the unit-ventilator plug-in, each through the toolkit's guarded export: a context of
// its own for the call, dropped at return, and no exception leaving.
#include "CUvContext.h"
#include "CUvPropertySheet.h"
#include "CWaitCursor.h"
#include "GuardedExport.h"
#include "PluginExports.h"
#include "PreCommission.h"
#include "Repair.h"
#include "UvDeviceScreens.h"
#include "UvReport.h"

#include <type_traits>

using pluginkit::GuardedExport;
using ventrix::CUvContext;

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback /*callback: not used*/)
{
    GuardedExport<CUvContext>(
        pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, nullptr),
        [](CUvContext& context) { ventrix::RunConfigurationScreen(context); });
}

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CUvContext>({.record = record, .unitsIndex = engineeringUnits},
                              [](CUvContext& context) { ventrix::RunCalibrationScreen(context); });
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CUvContext>({.record = record, .unitsIndex = engineeringUnits},
                              [](CUvContext& context) { ventrix::RunTestScreen(context); });
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    GuardedExport<CUvContext>({.record = record, .unitsIndex = engineeringUnits}, [&](CUvContext& context) {
        pluginkit::CWaitCursor wait;
        ventrix::DocumentController(context, report);
    });
}

LUMETRA_EXPORT int PreCommission(ControllerData record, int /*engineeringUnits*/, int /*refreshTime*/,
                                 int /*failureDetectTime*/, int /*lineFrequency*/)
{
    return GuardedExport<CUvContext>({.record = record}, 0,
                                     [](CUvContext& context) { return ventrix::PreCommission(context); });
}

LUMETRA_EXPORT int RepairRestoredProject(QString /*restoreLogFileName*/)
{
    return GuardedExport<CUvContext>({}, 0,
                                     [](CUvContext& context) { return ventrix::RepairRestoredProject(context); });
}

LUMETRA_EXPORT void GetVersionData(int, int, int, int, int, int, int, int, QString, QString) {}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
static_assert(std::is_same_v<decltype(&PreCommission), PreCommissionFn>);
static_assert(std::is_same_v<decltype(&RepairRestoredProject), RepairRestoredProjectFn>);
static_assert(std::is_same_v<decltype(&GetVersionData), GetVersionDataFn>);
