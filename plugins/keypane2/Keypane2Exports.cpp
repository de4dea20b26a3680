// The exports of the Keypane's plug-in, each through the toolkit's guarded export.
#include "CKeypaneContext.h"
#include "GuardedExport.h"
#include "PluginExports.h"

#include <type_traits>

// Called by no part of the host: a call begins and ends and does nothing.
LUMETRA_EXPORT void GetVersionData(int, int, int, int, int, int, int, int, QString, QString)
{
    pluginkit::GuardedExport<keypane2::CKeypaneContext>({}, [](keypane2::CKeypaneContext&) {});
}

static_assert(std::is_same_v<decltype(&GetVersionData), GetVersionDataFn>);
