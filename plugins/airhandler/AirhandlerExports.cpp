// The exports of the DEZAD plug-in, each through the toolkit's guarded export: a context of its own
// for the call, dropped at return, and no exception leaving.
#include "AhContext.h"
#include "AhDeviceScreens.h"
#include "AhReport.h"
#include "CCVAHUPropSheet.h"
#include "CWaitCursor.h"
#include "GuardedExport.h"
#include "PluginExports.h"
#include "PreCommission.h"

#include <type_traits>

using airhandler::CAhContext;
using pluginkit::GuardedExport;

// The only export here that receives the host's changed flag and callback. Both travel in the
// entry built by ConfigurationScreenEntry, so the callable needs nothing but the context.
LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport<CAhContext>(
        pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, callback),
        [](CAhContext& context) { airhandler::RunConfigurationScreen(context); });
}

// The report stream belongs to the host: it is captured for the call and neither opened nor closed
// in this function.
LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    // Designated initializers must follow the member order of the struct, so reordering its
    // members breaks these calls at compile time. Members not named keep their defaults.
    GuardedExport<CAhContext>({.record = record, .unitsIndex = engineeringUnits}, [&](CAhContext& context) {
        pluginkit::CWaitCursor wait;
        airhandler::DocumentController(context, report);
    });
}

// The line frequency is accepted but not passed on; the parameter stays because the host's
// function type has it.
LUMETRA_EXPORT int PreCommission(ControllerData record, int engineeringUnits, int refreshTime, int failureDetectTime,
                                 int /*lineFrequency*/)
{
    // An export with a result needs a value to return when an exception is stopped at the
    // boundary; the 0 ahead of the callable is that value.
    return GuardedExport<CAhContext>({.record = record,
                                      .refreshTime = refreshTime,
                                      .failureDetectTime = failureDetectTime,
                                      .unitsIndex = engineeringUnits},
                                     0, [](CAhContext& context) { return airhandler::PreCommission(context); });
}

// Needs just the record and the units; the refresh and failure-detect times are not among its
// parameters.
LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CAhContext>({.record = record, .unitsIndex = engineeringUnits},
                              [](CAhContext& context) { airhandler::RunCalibrationScreen(context); });
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CAhContext>({.record = record, .unitsIndex = engineeringUnits},
                              [](CAhContext& context) { airhandler::RunTestScreen(context); });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
// The comparison covers the return type and every parameter, including unnamed ones, so a changed
// signature stops the build instead of misplacing arguments when the host calls.
static_assert(std::is_same_v<decltype(&PreCommission), PreCommissionFn>);
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
