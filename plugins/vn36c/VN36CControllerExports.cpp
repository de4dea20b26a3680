// The exports of the plant controller plug-in, each through the toolkit's guarded export: a context
// of its own for the call (the plug-in's state, its sheet and its point tables), dropped at return,
// and no exception leaving. The host reports the exports this module does not have yet.
#include "CVN36CContext.h"
#include "CVN36CPropertySheet.h"
#include "CVN36CSensorCalibrationDlg.h"
#include "CWaitCursor.h"
#include "DocumentController.h"
#include "GuardedExport.h"
#include "PluginExports.h"

#include <type_traits>

using pluginkit::GuardedExport;
using vn36c::CVN36CContext;

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport<CVN36CContext>(pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime,
                                                                     lineFrequency, engineeringUnits, callback),
                                 [](CVN36CContext& context) { vn36c::RunConfigurationScreen(context); });
}

// The configuration report into the host's open file; no window is shown.
LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    GuardedExport<CVN36CContext>({.record = record, .unitsIndex = engineeringUnits}, [&](CVN36CContext& context) {
        pluginkit::CWaitCursor wait;
        vn36c::DocumentController(context, report);
    });
}

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CVN36CContext>({.record = record, .unitsIndex = engineeringUnits},
                                 [](CVN36CContext& context) { vn36c::RunCalibrationScreen(context); });
}

// The in-process server entries: no class of the plug-in is creatable, nothing keeps it loaded,
// nothing is registered.
LUMETRA_EXPORT long DllGetClassObject(const void*, const void*, void** object)
{
    return GuardedExport({}, long(kClassNotAvailable), [&](pluginkit::CCallContext&) {
        if (object)
            *object = nullptr;
        return long(kClassNotAvailable);
    });
}

LUMETRA_EXPORT long DllCanUnloadNow()
{
    return GuardedExport({}, 0L, [](pluginkit::CCallContext&) { return 0L; });
}

LUMETRA_EXPORT long DllRegisterServer()
{
    return GuardedExport({}, 0L, [](pluginkit::CCallContext&) { return 0L; });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&DllGetClassObject), DllGetClassObjectFn>);
static_assert(std::is_same_v<decltype(&DllCanUnloadNow), DllCanUnloadNowFn>);
static_assert(std::is_same_v<decltype(&DllRegisterServer), DllRegisterServerFn>);
