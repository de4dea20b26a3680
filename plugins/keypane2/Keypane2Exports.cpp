// The exports of the Keypane's plug-in, each through the toolkit's guarded export.
#include "CKeypaneContext.h"
#include "Compatibility.h"
#include "GuardedExport.h"
#include "MessageBox.h"
#include "PluginExports.h"

#include <type_traits>

using keypane2::CKeypaneContext;

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    pluginkit::GuardedExport<CKeypaneContext>({.record = record, .unitsIndex = engineeringUnits},
                                              [](CKeypaneContext&) {});
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    pluginkit::GuardedExport<CKeypaneContext>({.record = record, .unitsIndex = engineeringUnits}, [](CKeypaneContext&) {
        platform::MessageBox(QStringLiteral("Test screen not supported for Keypane 2.0"), platform::MB_OK);
    });
}

// Commissioning asks this before a Keypane is downloaded; 0 ends that Keypane's run.
LUMETRA_EXPORT int CheckForCompatibleDeviceTypes(ControllerData record)
{
    return pluginkit::GuardedExport<CKeypaneContext>({.record = record}, 0, [](CKeypaneContext& kp) {
        const keypane2::CompatibilityCheck check = keypane2::CheckCompatibleDeviceTypes(kp);
        if (!check.message.isEmpty())
            platform::MessageBox(check.message,
                                 platform::MB_OK | (check.stopIcon ? platform::MB_ICONERROR : platform::MB_OK));
        return check.compatible;
    });
}

// Called by no part of the host: a call begins and ends and does nothing.
LUMETRA_EXPORT void GetVersionData(int, int, int, int, int, int, int, int, QString, QString)
{
    pluginkit::GuardedExport<CKeypaneContext>({}, [](CKeypaneContext&) {});
}

static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
static_assert(std::is_same_v<decltype(&CheckForCompatibleDeviceTypes), CheckForCompatibleDeviceTypesFn>);
static_assert(std::is_same_v<decltype(&GetVersionData), GetVersionDataFn>);
