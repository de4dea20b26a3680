// The exports of the Keypane's plug-in.
#include "GuardedExport.h"
#include "PluginExports.h"

#include <type_traits>

// Called by no part of the host; kept for the callers that look it up.
LUMETRA_EXPORT void GetVersionData(int, int, int, int, int, int, int, int, QString, QString) {}

static_assert(std::is_same_v<decltype(&GetVersionData), GetVersionDataFn>);
