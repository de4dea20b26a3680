// The monitoring library's exports: InitMonitor, which the shell calls for each monitoring run, and
// the three in-process server entries that nothing calls (no class of the library is creatable).
#include "GuardedExport.h"
#include "MonitorRun.h"
#include "PluginExports.h"

LUMETRA_EXPORT int InitMonitor(int networkId, std::uint8_t subnetId, std::uint8_t nodeId)
{
    return pluginkit::GuardedExport({}, 0, [&](pluginkit::CCallContext&) {
        return monitoring::RunMonitor(networkId, subnetId, nodeId);
    });
}

LUMETRA_EXPORT long DllGetClassObject(const void*, const void*, void** object)
{
    return pluginkit::GuardedExport({}, long(kClassNotAvailable), [&](pluginkit::CCallContext&) {
        if (object)
            *object = nullptr;
        return long(kClassNotAvailable);
    });
}

LUMETRA_EXPORT long DllCanUnloadNow()
{
    // No object of the library outlives a call.
    return pluginkit::GuardedExport({}, 0L, [](pluginkit::CCallContext&) { return 0L; });
}

LUMETRA_EXPORT long DllRegisterServer()
{
    return pluginkit::GuardedExport({}, 0L, [](pluginkit::CCallContext&) { return 0L; });
}
