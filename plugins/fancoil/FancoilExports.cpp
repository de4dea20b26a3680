// The exports of the family's modules, each through the toolkit's guarded export with a context of
// the module's variant (LUMETRA_PLUGIN_MODULE names the module being built).
#include "DeviceScreens.h"
#include "FamilyContext.h"
#include "FamilyDocuments.h"
#include "FamilySheet.h"
#include "GuardedExport.h"
#include "PluginExports.h"

#include "CWaitCursor.h"

#include <optional>
#include <type_traits>

namespace {

const fancoil::Variant& ModuleVariant()
{
    return fancoil::VariantOfModule(QStringLiteral(LUMETRA_PLUGIN_MODULE));
}

struct ModuleContext : fancoil::FamilyContext {
    ModuleContext() : FamilyContext(ModuleVariant()) {}
};

} // namespace

using pluginkit::GuardedExport;

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback /*callback*/)
{
    // The host's callback is never called: no other controller changes.
    GuardedExport<ModuleContext>(
        pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, nullptr),
        [&](ModuleContext& context) { fancoil::RunConfigurationScreen(context); });
}

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<ModuleContext>({.record = record, .unitsIndex = engineeringUnits},
                                 [](ModuleContext& context) { fancoil::RunCalibrationScreen(context); });
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<ModuleContext>({.record = record, .unitsIndex = engineeringUnits},
                                 [](ModuleContext& context) { fancoil::RunTestScreen(context); });
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    // The CHC shows the wait cursor before it takes the record, the others after.
    std::optional<pluginkit::CWaitCursor> early;
    if (ModuleVariant().waitCursorFirst)
        early.emplace();
    GuardedExport<ModuleContext>({.record = record, .unitsIndex = engineeringUnits}, [&](ModuleContext& context) {
        std::optional<pluginkit::CWaitCursor> wait;
        if (!early)
            wait.emplace();
        fancoil::WriteDocumentation(context, report);
    });
}

LUMETRA_EXPORT int PreCommission(ControllerData record, int engineeringUnits, int refreshTime, int failureDetectTime,
                                 int /*lineFrequency*/)
{
    // The settings are not read.
    (void)engineeringUnits;
    (void)refreshTime;
    (void)failureDetectTime;
    return GuardedExport<ModuleContext>({.record = record}, 0,
                                        [&](ModuleContext& context) { return fancoil::PreCommission(context); });
}

static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
