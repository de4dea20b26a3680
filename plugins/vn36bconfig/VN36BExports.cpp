// The exports of the VN36B plug-in, each through the toolkit's guarded export: a context of its own
// for the call, dropped at return, and no exception leaving.
#include "CVN36BConfigDlg.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "ConfigurationSummary.h"
#include "DlcImage.h"
#include "DlcRepair.h"
#include "GuardedExport.h"
#include "PluginExports.h"
#include "ScheduleBindings.h"
#include "VN36BExports.h"

using pluginkit::GuardedExport;
using vn36b::CVN36BContext;

// The entry gets nullptr where the changed flag would go, and the caller's pointer is handed to
// RunConfigurationScreen alone, so the flag has a single writer.
LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    // The screen sets the caller's changed flag itself.
    GuardedExport<CVN36BContext>(
        pluginkit::ConfigurationScreenEntry(record, nullptr, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, callback),
        [&](CVN36BContext& context) { vn36b::RunConfigurationScreen(context, changed); });
}

// Both before and failed are passed on as they come. The map is emptied after the guarded call and
// outside it, so that an exception caught by the guard cannot skip that step.
LUMETRA_EXPORT int CreateScheduleBindings(ControllerData record, CScheduleAssignMap* before,
                                          ControllerChangedCallback callback, int useCallback, QStringList* failed)
{
    // Without the flag no callback is called.
    GuardedExport<CVN36BContext>({.record = record, .callback = useCallback ? callback : nullptr},
                                 [&](CVN36BContext& context) { vn36b::CreateScheduleBindings(context, before, failed); });
    // The caller's map is the plug-in's to empty, whatever happened.
    if (before)
        before->clear();
    // Returned however the guarded call ended, so it does not tell whether the bindings were made.
    return 1;
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    // Checked ahead of the guard, so no context is built when there is nowhere to write.
    if (!report)
        return;
    GuardedExport<CVN36BContext>({.record = record, .unitsIndex = engineeringUnits}, [&](CVN36BContext& context) {
        // Lives for the length of the lambda, so the cursor is restored on every way out, an
        // exception included.
        pluginkit::CWaitCursor wait;
        vn36b::WriteControllerDocumentation(context, report);
    });
}

// The unnamed last parameter is there to keep the signature that the header's function type asks
// for.
LUMETRA_EXPORT int PreCommission(ControllerData record, std::uint8_t* image, int* /*unused*/)
{
    // The 0 is the result handed back when the work does not get to return one of its own.
    return GuardedExport<CVN36BContext>({.record = record}, 0,
                                        [&](CVN36BContext& context) { return vn36b::PreCommission(context, image); });
}

LUMETRA_EXPORT int UploadDLCAndCreateBindings(ControllerData record, ControllerChangedCallback callback, int* code)
{
    // Set before the guard starts, so the caller finds 0 and no leftover value if the work ends
    // early.
    if (code)
        *code = 0;
    return GuardedExport<CVN36BContext>({.record = record, .callback = callback}, 0, [&](CVN36BContext& context) {
        pluginkit::CWaitCursor wait;
        return vn36b::UploadDLCAndCreateBindings(context, code);
    });
}

// The context is opened on vn36b, while the deleted controller's record is only handed on as data.
// The parameter does not hide the namespace of the same name, as a name before :: is looked up
// among namespaces and types only.
LUMETRA_EXPORT void RepairConfiguration(ControllerData deleted, ControllerData vn36b, ControllerChangedCallback callback)
{
    GuardedExport<CVN36BContext>({.record = vn36b, .callback = callback},
                                 [&](CVN36BContext& context) { vn36b::RepairConfiguration(context, deleted); });
}

LUMETRA_EXPORT void RemoveVN36BLoadBindings(ControllerData vn36b, ControllerChangedCallback callback)
{
    GuardedExport<CVN36BContext>({.record = vn36b, .callback = callback},
                                 [&](CVN36BContext& context) { vn36b::RemoveVN36BLoadBindings(context); });
}

// Takes a network instead of a controller record, so the context gets a record in which just the
// network is filled in.
LUMETRA_EXPORT int CreateBindingsDuringAdd(int networkId, ControllerChangedCallback callback)
{
    ControllerData network;
    network.Network_ID = networkId;
    GuardedExport<CVN36BContext>({.record = network, .callback = callback},
                                 [&](CVN36BContext& context) { vn36b::CreateBindingsDuringAdd(context, networkId); });
    // As in CreateScheduleBindings, the result is 1 whatever came of the work.
    return 1;
}

// The exports' signatures are the header's.
[[maybe_unused]] static const ShowConfigurationScreenFn kShowConfigurationScreen = &ShowConfigurationScreen;
// Each of these lines compiles only if the export fits its function type exactly, so a changed
// parameter stops the build instead of breaking callers at run time. Give a new export a line of
// its own.
[[maybe_unused]] static const CreateScheduleBindingsFn kCreateScheduleBindings = &CreateScheduleBindings;
[[maybe_unused]] static const DocumentControllerFn kDocumentController = &DocumentController;
[[maybe_unused]] static const PreCommissionVN36BFn kPreCommission = &PreCommission;
[[maybe_unused]] static const UploadDLCAndCreateBindingsFn kUploadDLCAndCreateBindings = &UploadDLCAndCreateBindings;
[[maybe_unused]] static const RepairConfigurationFn kRepairConfiguration = &RepairConfiguration;
[[maybe_unused]] static const RemoveVN36BLoadBindingsFn kRemoveVN36BLoadBindings = &RemoveVN36BLoadBindings;
[[maybe_unused]] static const CreateBindingsDuringAddFn kCreateBindingsDuringAdd = &CreateBindingsDuringAdd;
