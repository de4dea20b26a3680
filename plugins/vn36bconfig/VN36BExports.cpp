// The exports of the VN36B plug-in. Each sets the current-controller state afresh and hands it on;
// no exception leaves an export.
#include "CVN36BConfigDlg.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "ConfigurationSummary.h"
#include "DlcImage.h"
#include "DlcRepair.h"
#include "ScheduleBindings.h"
#include "VN36BExports.h"

#include <exception>

namespace {

vn36b::CVN36BContext& Context()
{
    static vn36b::CVN36BContext context;
    return context;
}

template <class Body> void Guarded(Body body)
{
    try {
        body();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

} // namespace

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int /*lineFrequency*/, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    Guarded([&] {
        vn36b::CVN36BContext& context = Context();
        context.Begin(record);
        context.m_nRefreshTime = refreshTime;
        context.m_nFailureDetectTime = failureDetectTime;
        context.m_nUnitsIndex = engineeringUnits;
        context.SetCallback(callback);
        vn36b::RunConfigurationScreen(context, changed);
    });
}

LUMETRA_EXPORT int CreateScheduleBindings(ControllerData record, CScheduleAssignMap* before,
                                          ControllerChangedCallback callback, int useCallback, QStringList* failed)
{
    Guarded([&] {
        vn36b::CVN36BContext& context = Context();
        context.Begin(record);
        // Without the flag no callback is called, not even one an earlier export left behind.
        context.SetCallback(useCallback ? callback : nullptr);
        vn36b::CreateScheduleBindings(context, before, failed);
    });
    // The caller's map is the plug-in's to empty, whatever happened.
    if (before)
        before->clear();
    return 1;
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    if (!report)
        return;
    Guarded([&] {
        vn36b::CVN36BContext& context = Context();
        context.Begin(record);
        context.m_nUnitsIndex = engineeringUnits;
        pluginkit::CWaitCursor wait;
        vn36b::WriteControllerDocumentation(context, report);
    });
}

LUMETRA_EXPORT int PreCommission(ControllerData record, std::uint8_t* image, int* /*unused*/)
{
    int result = 0;
    Guarded([&] {
        vn36b::CVN36BContext& context = Context();
        context.Begin(record);
        result = vn36b::PreCommission(context, image);
    });
    return result;
}

LUMETRA_EXPORT int UploadDLCAndCreateBindings(ControllerData record, ControllerChangedCallback callback, int* code)
{
    int result = 0;
    if (code)
        *code = 0;
    Guarded([&] {
        vn36b::CVN36BContext& context = Context();
        context.Begin(record);
        context.SetCallback(callback);
        pluginkit::CWaitCursor wait;
        result = vn36b::UploadDLCAndCreateBindings(context, code);
    });
    return result;
}

LUMETRA_EXPORT void RepairConfiguration(ControllerData deleted, ControllerData vn36b, ControllerChangedCallback callback)
{
    Guarded([&] {
        vn36b::CVN36BContext& context = Context();
        context.Begin(vn36b);
        context.SetCallback(callback);
        vn36b::RepairConfiguration(context, deleted);
    });
}

LUMETRA_EXPORT void RemoveVN36BLoadBindings(ControllerData vn36b, ControllerChangedCallback callback)
{
    Guarded([&] {
        vn36b::CVN36BContext& context = Context();
        context.Begin(vn36b);
        context.SetCallback(callback);
        vn36b::RemoveVN36BLoadBindings(context);
    });
}

LUMETRA_EXPORT int CreateBindingsDuringAdd(int networkId, ControllerChangedCallback callback)
{
    Guarded([&] {
        vn36b::CVN36BContext& context = Context();
        ControllerData network;
        network.Network_ID = networkId;
        context.Begin(network);
        context.SetCallback(callback);
        vn36b::CreateBindingsDuringAdd(context, networkId);
    });
    return 1;
}

// The exports' signatures are the header's.
[[maybe_unused]] static const ShowConfigurationScreenFn kShowConfigurationScreen = &ShowConfigurationScreen;
[[maybe_unused]] static const CreateScheduleBindingsFn kCreateScheduleBindings = &CreateScheduleBindings;
[[maybe_unused]] static const DocumentControllerFn kDocumentController = &DocumentController;
[[maybe_unused]] static const PreCommissionVN36BFn kPreCommission = &PreCommission;
[[maybe_unused]] static const UploadDLCAndCreateBindingsFn kUploadDLCAndCreateBindings = &UploadDLCAndCreateBindings;
[[maybe_unused]] static const RepairConfigurationFn kRepairConfiguration = &RepairConfiguration;
[[maybe_unused]] static const RemoveVN36BLoadBindingsFn kRemoveVN36BLoadBindings = &RemoveVN36BLoadBindings;
[[maybe_unused]] static const CreateBindingsDuringAddFn kCreateBindingsDuringAdd = &CreateBindingsDuringAdd;
