// The exports of the building manager plug-in, each through the toolkit's guarded export: a context
// of its own for the call, dropped at return, and no exception leaving. The host reports the exports
// this module does not have yet.
#include "CHmrContext.h"
#include "CHmrPropSheet.h"
#include "GuardedExport.h"
#include "PluginExports.h"

#include <type_traits>

using pluginkit::GuardedExport;
using vn36a::CHmrContext;

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport<CHmrContext>(pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime,
                                                                   lineFrequency, engineeringUnits, callback),
                               [](CHmrContext& context) { vn36a::RunConfigurationScreen(context); });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
