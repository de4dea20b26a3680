// The exports of the Keypane's plug-in, each through the toolkit's guarded export.
#include "CKPPropertySheet.h"
#include "CKeypane2App.h"
#include "CWaitCursor.h"
#include "Compatibility.h"
#include "GuardedExport.h"
#include "HostChecks.h"
#include "KeypaneReport.h"
#include "MessageBox.h"
#include "PluginExports.h"

#include <type_traits>

using keypane2::CKeypane2App;

// Whichever button closes the sheet, the host hears of a change.
LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    // The lambda hands nothing back. The changed pointer, the two times and the callback travel
    // inside the entry, so this function never writes *changed itself; a new host argument has to
    // go through ConfigurationScreenEntry to reach the sheet.
    pluginkit::GuardedExport<CKeypane2App>(pluginkit::ConfigurationScreenEntry(record, changed, refreshTime,
                                                                               failureDetectTime, lineFrequency,
                                                                               engineeringUnits, callback),
                                           [](CKeypane2App& kp) { keypane2::RunConfigurationScreen(kp); });
}

// The body is empty, so no screen opens from here. The call still goes through the guarded export
// with the record and units, like the other entries.
LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    // Designated initialisers: the entry's fields not named here keep their defaults, so this call
    // carries no callback and no refresh times.
    pluginkit::GuardedExport<CKeypane2App>({.record = record, .unitsIndex = engineeringUnits},
                                              [](CKeypane2App&) {});
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    pluginkit::GuardedExport<CKeypane2App>({.record = record, .unitsIndex = engineeringUnits}, [](CKeypane2App&) {
        // This message is all the host's user gets for a test screen; the application object is
        // not used.
        platform::MessageBox(QStringLiteral("Test screen not supported for Keypane 2.0"), platform::MB_OK);
    });
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    // Captured by reference so that the body can reach report. The stream is the caller's: it is
    // neither opened nor closed here.
    pluginkit::GuardedExport<CKeypane2App>({.record = record, .unitsIndex = engineeringUnits},
                                           [&](CKeypane2App& kp) {
                                               // A named local, so the wait cursor lasts until the
                                               // lambda returns. An unnamed temporary would be gone
                                               // before the summary is written.
                                               pluginkit::CWaitCursor wait;
                                               keypane2::WriteConfigurationSummary(kp, report);
                                           });
}

// Commissioning asks this before a Keypane is downloaded; 0 ends that Keypane's run.
LUMETRA_EXPORT int CheckForCompatibleDeviceTypes(ControllerData record)
{
    return pluginkit::GuardedExport<CKeypane2App>({.record = record}, 0, [](CKeypane2App& kp) {
        const keypane2::CompatibilityCheck check = keypane2::CheckCompatibleDeviceTypes(kp);
        // The message and the verdict are independent: a compatible Keypane may still bring a
        // message, and an incompatible one may be refused without any. Or-ing MB_OK with itself
        // adds nothing, so without stopIcon the box is a plain OK box.
        if (!check.message.isEmpty())
            platform::MessageBox(check.message,
                                 platform::MB_OK | (check.stopIcon ? platform::MB_ICONERROR : platform::MB_OK));
        return check.compatible;
    });
}

// The restore chain, for every Keypane of the project.
LUMETRA_EXPORT int UpdateKP2Database(ControllerData record, int engineeringUnits)
{
    return pluginkit::GuardedExport<CKeypane2App>({.record = record, .unitsIndex = engineeringUnits}, 0,
                                                  [](CKeypane2App& kp) {
                                                      pluginkit::CWaitCursor wait;
                                                      // The result goes to the host as it is; nothing here
                                                      // turns it into 0 or 1.
                                                      return keypane2::UpdateKeypaneDatabase(kp);
                                                  });
}

LUMETRA_EXPORT int UpdateEnggUnitsOfObjectsInKP2(ControllerData record, int engineeringUnits)
{
    // The units reach the work only as the entry's unitsIndex, since UpdateUnitStatusImages is
    // given the application object alone.
    return pluginkit::GuardedExport<CKeypane2App>({.record = record, .unitsIndex = engineeringUnits}, 0,
                                                  [](CKeypane2App& kp) {
                                                      pluginkit::CWaitCursor wait;
                                                      return keypane2::UpdateUnitStatusImages(kp);
                                                  });
}

// A controller of any type changed or went: the Keypanes that show it follow.
LUMETRA_EXPORT int CheckIfNodeConfiguredInKP(ControllerData record, int engineeringUnits,
                                             ControllerChangedCallback callback, int warn)
{
    return pluginkit::GuardedExport<CKeypane2App>(
        {.record = record, .unitsIndex = engineeringUnits, .callback = callback}, 0, [&](CKeypane2App& kp) {
            // The record names the controller that changed, which may be of any type, so it is
            // passed on beside kp. Any non-zero warn counts as true: 1, 2 and -1 all do.
            return keypane2::CheckIfNodeConfigured(kp, record, engineeringUnits, callback, warn != 0);
        });
}

// Called by no part of the host: a call begins and ends and does nothing.
LUMETRA_EXPORT void GetVersionData(int, int, int, int, int, int, int, int, QString, QString)
{
    // The ten parameters are unnamed because none is read, but they must stay: GetVersionDataFn
    // fixes the signature.
    pluginkit::GuardedExport<CKeypane2App>({}, [](CKeypane2App&) {});
}

// is_same_v wants the exact type, so a dropped parameter, or an int made a short, stops the build
// here. Without these checks a caller working through the Fn pointer type could pass arguments the
// export does not expect. A new export needs its own line.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
static_assert(std::is_same_v<decltype(&CheckForCompatibleDeviceTypes), CheckForCompatibleDeviceTypesFn>);
static_assert(std::is_same_v<decltype(&GetVersionData), GetVersionDataFn>);
static_assert(std::is_same_v<decltype(&UpdateKP2Database), UpdateKP2DatabaseFn>);
static_assert(std::is_same_v<decltype(&UpdateEnggUnitsOfObjectsInKP2), UpdateEnggUnitsOfObjectsInKP2Fn>);
static_assert(std::is_same_v<decltype(&CheckIfNodeConfiguredInKP), CheckIfNodeConfiguredInKPFn>);
