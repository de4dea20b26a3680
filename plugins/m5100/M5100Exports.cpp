// The exports of the M5100 plug-in, each through the toolkit's guarded export: a context of its own
// for the call, dropped at return, and no exception leaving.
#include "CM5100CalibrationDlg.h"
#include "CM5100PropertySheet.h"
#include "CWaitCursor.h"
#include "GuardedExport.h"
#include "M5100CallContext.h"
#include "M5100Report.h"
#include "M5100Strings.h"
#include "MessageBox.h"
#include "PluginExports.h"

#include <type_traits>

using m5100::M5100CallContext;
using pluginkit::GuardedExport;

// Only the opening of the context differs from the exports below: all seven arguments go through
// ConfigurationScreenEntry, and the lambda captures nothing because the screen reads them from the
// context.
LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport<M5100CallContext>(
        pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, callback),
        [](M5100CallContext& context) { m5100::RunConfigurationScreen(context); });
}

// The context takes just the record and the units index; its members not named in the initializer
// keep their defaults.
LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    // The dialog is a temporary built on the context, so it is destroyed when DoModal has returned
    // and before the context goes.
    GuardedExport<M5100CallContext>({.record = record, .unitsIndex = engineeringUnits},
                                    [](M5100CallContext& context) { m5100::CM5100CalibrationDlg(context).DoModal(); });
}

// The report stream is not part of the context, so the lambda captures it by reference; this
// export neither opens nor closes it.
LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    GuardedExport<M5100CallContext>({.record = record, .unitsIndex = engineeringUnits}, [&](M5100CallContext& context) {
        // Scoped to the lambda, so the wait cursor ends when WriteReport returns or throws.
        pluginkit::CWaitCursor wait;
        m5100::WriteReport(context, report);
    });
}

// The units index is accepted only to keep the signature. The lambda ignores its context too, and
// just shows one message.
LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int /*engineeringUnits*/)
{
    GuardedExport<M5100CallContext>({.record = record}, [](M5100CallContext&) {
        platform::MessageBox(m5100::LoadString(m5100::IDS_NO_TEST_SCREEN), platform::MB_OK | platform::MB_ICONINFORMATION);
    });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
// The comparison is exact: a parameter changed from int to long stops the build here.
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
