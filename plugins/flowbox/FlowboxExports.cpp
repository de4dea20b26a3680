// The exports of the VAV II plug-in, each through the toolkit's guarded export: a context of its own
// for the call, dropped at return, and no exception leaving.
#include "CFlowLinearisationDlg.h"
#include "CVAV2PropSheet.h"
#include "CWaitCursor.h"
#include "FlowPickup.h"
#include "GuardedExport.h"
#include "PluginExports.h"
#include "PreCommission.h"
#include "VavContext.h"
#include "VavDeviceScreens.h"
#include "VavReport.h"

#include <type_traits>

using flowbox::CVavContext;
using pluginkit::GuardedExport;

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback /*callback: never called*/)
{
    GuardedExport<CVavContext>({.record = record,
                                .refreshTime = refreshTime,
                                .failureDetectTime = failureDetectTime,
                                .lineFrequency = lineFrequency,
                                .unitsIndex = engineeringUnits,
                                .changed = changed},
                               [](CVavContext& context) { flowbox::RunConfigurationScreen(context); });
}

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CVavContext>({.record = record, .unitsIndex = engineeringUnits},
                               [](CVavContext& context) { flowbox::RunCalibrationScreen(context); });
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CVavContext>({.record = record, .unitsIndex = engineeringUnits},
                               [](CVavContext& context) { flowbox::RunTestScreen(context); });
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    GuardedExport<CVavContext>({.record = record, .unitsIndex = engineeringUnits}, [&](CVavContext& context) {
        pluginkit::CWaitCursor wait;
        flowbox::DocumentController(context, report);
    });
}

LUMETRA_EXPORT int PreCommission(ControllerData record, int engineeringUnits, int refreshTime, int failureDetectTime,
                                  int lineFrequency)
{
    return GuardedExport<CVavContext>({.record = record,
                                       .refreshTime = refreshTime,
                                       .failureDetectTime = failureDetectTime,
                                       .lineFrequency = lineFrequency,
                                       .unitsIndex = engineeringUnits},
                                      0, [](CVavContext& context) { return flowbox::PreCommission(context); });
}

LUMETRA_EXPORT int UpdateFlowSensorsDatabaseWithCustom(ControllerData record, int* changed, int convert)
{
    return GuardedExport<CVavContext>({.record = record}, 0, [&](CVavContext& context) {
        return flowbox::UpdateFlowSensorsDatabaseWithCustom(context, changed, convert != 0);
    });
}

LUMETRA_EXPORT void ViewVavFlowSensorValues(ControllerData record, int engineeringUnits)
{
    GuardedExport<CVavContext>({.record = record, .unitsIndex = engineeringUnits},
                               [](CVavContext& context) { flowbox::RunFlowLinearisationViewer(context); });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
static_assert(std::is_same_v<decltype(&PreCommission), PreCommissionFn>);
static_assert(std::is_same_v<decltype(&UpdateFlowSensorsDatabaseWithCustom), UpdateFlowSensorsDatabaseWithCustomFn>);
static_assert(std::is_same_v<decltype(&ViewVavFlowSensorValues), ViewVavFlowSensorValuesFn>);
