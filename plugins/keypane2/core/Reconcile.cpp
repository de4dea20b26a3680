// Bringing the objects of a device in step with its controller, and finding what schedules an object.
#include "AssignmentTargets.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "ControllerModels.h"

#include <algorithm>

namespace keypane2 {

namespace {

// Tests the selection bits 0 to limit - 1, which are the local inputs of a node object; a limit of
// 0 gives false.
bool SelectsBelow(const LogicalObject& object, int limit)
{
    for (int i = 0; i < limit; ++i)
        if (object.Selected(i))
            return true;
    return false;
}

// Local inputs whose name is empty leave the selection, and the primary when it is one of them.
template <std::size_t N> void DropEmptyInputs(LogicalObject& object, const std::array<QString, N>& names, int limit)
{
    for (int i = 0; i < limit; ++i)
        if (names[i].isEmpty())
            object.SetSelected(i, false);
    // The comparison with limit comes first, so names is not indexed past the local inputs.
    if (object.PrimaryNV_Index < limit && names[object.PrimaryNV_Index].isEmpty())
        object.PrimaryNV_Index = kNone;
}

// The range is half-open: InRange(k, first, 6) accepts first to first + 5, so k - first may then
// index a table of six.
bool InRange(int k, int first, int count)
{
    return k >= first && k < first + count;
}

} // namespace

// Works on the objects that are not loops. Local inputs the source controller leaves unnamed are
// dropped, then the object is renamed and recounted, and splash rows left on an unselected input
// are reset. Kinds other than TdxNode and HmrNode keep a limit of 0, so they are only renamed and
// recounted.
int PhysicalDevice::ReconcileNodeObjects(CKeypaneContext& context, const ControllerData& controller)
{
    for (const auto& owned : objects) {
        LogicalObject& object = *owned;
        if (LogicalObject::IsLoopKind(object.eType))
            continue;
        int limit = 0;
        bool marked = false;
        if (object.eType == kind::TdxNode) {
            limit = kTdxLocalInputs;
            // When the model already holds a source for this device, the selection is left as it
            // is. Otherwise a local input that is selected, or only primary, is enough to have one
            // read here.
            if (!context.FindTdxNodePoints(name) &&
                (SelectsBelow(object, limit) || object.PrimaryNV_Index < limit)) {
                marked = true;
                auto source = std::make_unique<CTdxNodePoints>(context, controller, &object);
                DropEmptyInputs(object, source->localInputNames, limit);
                // Tested again because the drop may have removed the last local input; the source
                // is then not stored and goes with its unique_ptr.
                if (SelectsBelow(object, limit) || object.PrimaryNV_Index < limit)
                    context.TdxSources().push_back(std::move(source));
            }
        } else if (object.eType == kind::HmrNode) {
            limit = kHmrLocalInputs;
            const CHmrNodeData* source = context.FindHmrNodeData(name);
            // Without the VN36A's data there are no names to compare, so the object keeps its
            // name, count and rows.
            if (!source)
                continue;
            // Must be read before the drop, which clears the bits it tests; an object losing its
            // last input would otherwise keep its stale splash rows.
            marked = SelectsBelow(object, limit);
            DropEmptyInputs(object, source->localPointNames, limit);
        }
        // CSplashPoints finds a VN36A's data by the object's sName, so it has to equal the device
        // name.
        object.sName = name;
        // The count follows the bits, so that the load of the next save finds every one.
        object.NVCount = std::uint8_t(object.SelectedCount());
        // If input 3 is selected but unnamed, its bit is cleared above and a row showing this
        // object with NVIndex 3 is reset here. Rows at limit or above show other points and are
        // kept.
        if (marked)
            for (SplashRow& row : context.SplashRows())
                if (row.object == &object && row.NVIndex < limit && !object.Selected(row.NVIndex))
                    row.Reset();
    }
    return 1;
}

// Matches each loop object by its kind to a slot of the controller's loop tables: a configured
// slot gives the object its name, any other slot removes it. Objects of other kinds stay
// unchanged, as do those of a VN36A whose data is not held.
int PhysicalDevice::ReconcileLoopObjects(CKeypaneContext& context, const ControllerData& controller)
{
    const bool vn36a = byModelTypeIndex == ctype::VN36A;
    const bool vn36c = byModelTypeIndex == ctype::VN36C;
    if (!vn36a && !vn36c)
        return 1;
    const CHmrNodeData* hmr = vn36a ? context.FindHmrNodeData(name) : nullptr;
    std::unique_ptr<CTdxLoopNames> loops;
    if (vn36c)
        loops = std::make_unique<CTdxLoopNames>(controller);

    // The index advances only when an object stays. After a removal at 3, the object that was at 4
    // has moved to 3 and is looked at next.
    for (std::size_t i = 0; i < objects.size();) {
        LogicalObject& object = *objects[i];
        const int k = object.eType;
        std::optional<QString> taken; // the name the object takes when it stays
        bool stays = true;
        if (hmr && InRange(k, kind::HmrControlLoop, 6)) {
            // Control and thermostat loops share the same six slots: kind 2 keeps the control loop
            // object of a slot, kind 1 its thermostat loop object, so at most one of the two
            // survives.
            stays = hmr->thermostatLoopKinds[k - kind::HmrControlLoop] == 2;
            taken = hmr->thermostatLoopNames[k - kind::HmrControlLoop];
        } else if (hmr && InRange(k, kind::HmrThermostatLoop, 6)) {
            stays = hmr->thermostatLoopKinds[k - kind::HmrThermostatLoop] == 1;
            taken = hmr->thermostatLoopNames[k - kind::HmrThermostatLoop];
        } else if (hmr && InRange(k, kind::HmrStartStopLoop, 8)) {
            stays = hmr->startStopLoopStates[k - kind::HmrStartStopLoop] != 0;
            taken = hmr->startStopLoopNames[k - kind::HmrStartStopLoop];
        } else if (loops && InRange(k, kind::TdxFlexibleLoop, 10)) {
            taken = loops->flexibleLoopNames[k - kind::TdxFlexibleLoop];
            // For a VN36C the empty name itself marks a loop that is not configured; the VN36A
            // branches decide by kind or state instead.
            stays = !taken->isEmpty();
        } else if (loops && InRange(k, kind::TdxStartStopLoop, 8)) {
            taken = loops->startStopLoopNames[k - kind::TdxStartStopLoop];
            stays = !taken->isEmpty();
        } else if (loops && InRange(k, kind::TdxLogicLoop, 32)) {
            taken = loops->logicLoopNames[k - kind::TdxLogicLoop];
            stays = !taken->isEmpty();
        }
        if (stays) {
            if (taken)
                object.SetKind(*taken, object.eType, object.byPhysDevIndex);
            ++i;
            continue;
        }
        // Ownership is taken before the erase, since the object must outlive the two calls that
        // detach splash rows and groups from it.
        std::unique_ptr<LogicalObject> gone = std::move(objects[i]);
        objects.erase(objects.begin() + std::ptrdiff_t(i));
        context.ResetSplashRowsOf(gone.get());
        gone->LeaveGroups(context);
    }
    return 1;
}

// Returns 1 with the outputs set by found, 1 with all three kNone for a kind that takes no
// schedule, and 0 when none was found, so the result alone does not tell that a source exists. The
// type is 0 for a VN36A, 1 for an M5100 and 2 for a K2410. The numbered searches run in order and
// the first hit wins.
int LogicalObject::GetScheduleSource(CKeypaneContext& context, const PhysicalDevice* device,
                                     std::uint8_t& deviceIndex, std::uint8_t& scheduleIndex,
                                     std::uint8_t& scheduleType) const
{
    deviceIndex = scheduleIndex = scheduleType = kNone;
    const int k = eType;
    const auto indexOf = [&](const PhysicalDevice* each) {
        const int stored = context.StoredDeviceIndex(each);
        return stored < 0 ? kNone : std::uint8_t(stored);
    };
    // Falls back to the index kept in the object when the device is null or has no stored index.
    const auto ownIndex = [&] { return device && context.StoredDeviceIndex(device) >= 0 ? indexOf(device) : byPhysDevIndex; };
    const auto found = [&](std::uint8_t at, int index, int type) {
        deviceIndex = at;
        scheduleIndex = std::uint8_t(index);
        scheduleType = std::uint8_t(type);
        return 1;
    };

    if (k == kind::HmrNode)
        return found(ownIndex(), 0, 0);

    // The 20 kinds are 6 control, 6 thermostat and 8 start/stop loops; the first two groups read
    // the same schedule table by slot.
    if (InRange(k, kind::HmrControlLoop, 20)) {
        const CHmrNodeData* hmr = device ? context.FindHmrNodeData(device->name) : nullptr;
        if (!hmr)
            return 0;
        const std::uint16_t value = k < kind::HmrThermostatLoop ? hmr->thermostatLoopSchedules[k - kind::HmrControlLoop]
                                    : k < kind::HmrStartStopLoop
                                        ? hmr->thermostatLoopSchedules[k - kind::HmrThermostatLoop]
                                        : hmr->startStopLoopSchedules[k - kind::HmrStartStopLoop];
        if (value == 0)
            return 0;
        // Schedule values start at 15, so 15 gives index 0 and 17 gives index 2; 0 means no
        // schedule and has returned already.
        return found(ownIndex(), value - 15, 0);
    }

    const bool schedulable = k == 0 || k == kind::M5100Object || k == 25 || InRange(k, kind::TdxFlexibleLoop, 18) ||
                             k == 77 || (k >= 79 && k <= 81) || k == kind::K2410Object;
    if (!schedulable)
        return 1;
    if (!device)
        return 0;

    // 1. A VN36A's schedule assignment names the device (and a VN36C's object by its number).
    const bool vn36c = device->byModelTypeIndex == ctype::VN36C;
    // The address tables are indexed from entry 1 and the object and schedule tables from entry
    // 15: entry 15 reads entrySubnets[14] but objectIds[0].
    for (const auto& hmr : context.HmrSources())
        for (int e = 15; e <= 34; ++e) {
            if (hmr->entrySubnets[e - 1] != device->bySubnet || hmr->entryNodes[e - 1] != device->byNodeAddress)
                continue;
            // The objects of a VN36C share one address, so the object number decides: kind 30
            // matches only an entry with object id 4.
            if (vn36c && hmr->objectIds[e - 15] != k - 26)
                continue;
            // Stays kNone when no device of the list bears the source's name; the schedule index
            // is still returned.
            std::uint8_t at = kNone;
            for (const auto& each : context.Devices())
                if (each->name == hmr->Name()) {
                    at = indexOf(each.get());
                    break;
                }
            return found(at, hmr->scheduleIds[e - 15] - 15, 0);
        }

    // 2. The object's schedule input is bound from an M5100 or a K2410 of the list.
    if (m_pDLLProjDbsPtr && m_pDLLGenDbsPtr) {
        pluginkit::AssignmentTarget target;
        m_pDLLProjDbsPtr->GetControllerDetailsFromName(context.NetworkId(), device->name, target.controller);
        // Set after the lookup, so the type used to find the schedule input is the one the device
        // holds.
        target.controller.Controller_Type = device->byModelTypeIndex;
        if (vn36c) {
            CObjectData object;
            object.Object_ID = k - 26;
            target.object = object;
        }
        NVBindDetails binding;
        // The binding gives the address of the sending controller. If no M5100 or K2410 of the
        // list has it, the search goes on to step 3.
        if (const std::optional<int> input = pluginkit::ScheduleInputIndexOf(*m_pDLLGenDbsPtr, target);
            input && m_pDLLProjDbsPtr->IsNVBinded(context.NetworkId(), device->bySubnet, device->byNodeAddress,
                                                  *input, 0, binding))
            for (const auto& each : context.Devices()) {
                const bool m5100 = each->byModelTypeIndex == ctype::M5100;
                if ((m5100 || each->byModelTypeIndex == ctype::K2410) &&
                    each->bySubnet == binding.Output_Subnet_ID && each->byNodeAddress == binding.Output_Controller_ID)
                    return found(indexOf(each.get()), 0, m5100 ? 1 : 2);
            }
    }

    // 3. An M5100 or a K2410 nothing schedules schedules itself.
    if ((k == kind::M5100Object || k == kind::K2410Object) && m_pDLLProjDbsPtr &&
        !m_pDLLProjDbsPtr->IsControllerScheduled(context.NetworkId(), device->bySubnet, device->byNodeAddress))
        return found(ownIndex(), 0, k == kind::M5100Object ? 1 : 2);
    // The outputs are still kNone here, as only found changes them.
    return 0;
}

} // namespace keypane2
