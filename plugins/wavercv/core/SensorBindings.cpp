#include "SensorBindings.h"

#include "CCallContext.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNVBindHelper.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "StoreScope.h"
#include "WavercvStrings.h"

#include <algorithm>
#include <optional>

namespace wavercv {

namespace {

const QString kSpaceTempInput = QStringLiteral("nviSpaceTemp");
const QString kSetPointInput = QStringLiteral("nviSetPoint");
const QString kAlarmOutput = QStringLiteral("nvoAlarm");
const QString kAlarmInput = QStringLiteral("nviAlarm");
// Group 0: no group; service type 2 falls back to a group binding when an address table runs short.
constexpr int kNoGroup = 0;
constexpr unsigned char kServiceType = 2;
constexpr int kBindingValue = 0;
constexpr unsigned char kCommissioned = 2;

// The models a sensor may feed, in the order they are offered.
std::vector<const models::ControllerModel*> TargetModels()
{
    std::vector<const models::ControllerModel*> targets;
    for (const models::ControllerModel& model : models::All())
        if (model.wirelessSensor.Any())
            targets.push_back(&model);
    std::stable_sort(targets.begin(), targets.end(), [](const auto* a, const auto* b) {
        return a->wirelessSensor.order < b->wirelessSensor.order;
    });
    return targets;
}

std::optional<int> IndexOf(int type, const QString& nv)
{
    const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(type, nv);
    return details ? std::optional<int>(details->NV_Index) : std::nullopt;
}

std::optional<ControllerData> ByName(int networkId, const QString& name)
{
    ControllerData record;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(networkId, name, record))
        return std::nullopt;
    return record;
}

bool Matches(const RFControllerEntry& entry, const SensorSlot& slot)
{
    return slot.node != 0 && entry.node == slot.node && entry.subnet == slot.subnet;
}

// The three pairs a sensor's slot feeds its controller through.
struct Pair {
    QString output, input;
};
std::vector<Pair> SensorPairs(int slot, const ControllerData& controller)
{
    const QString occupancy = QString::fromLatin1(models::Of(controller.Controller_Type).wirelessSensor.occupancyInput);
    return {{QStringLiteral("nvoSpaceTemp%1").arg(slot), kSpaceTempInput},
            {QStringLiteral("nvoOccManCmd%1").arg(slot), occupancy},
            {QStringLiteral("nvoSetPoint%1").arg(slot), kSetPointInput}};
}

// The host hears of it once the store that binds it is kept.
void ReportIfCommissioned(const pluginkit::CCallContext& context, const ControllerData& controller, const QString& name)
{
    if (context.m_pfnControllerChanged &&
        m_pDLLProjDbsPtr->GetControllerConfigState(controller.Network_ID, controller.Subnet_ID,
                                                   controller.Controller_ID) == kCommissioned)
        pluginkit::NotifyHost(context.m_pfnControllerChanged, name, 1);
}

} // namespace

QString BoundInputController(const ControllerData& controller, const QString& output)
{
    const std::optional<int> index = IndexOf(controller.Controller_Type, output);
    NVBindDetails binding;
    if (!index || !m_pDLLProjDbsPtr ||
        !m_pDLLProjDbsPtr->IsNVBinded(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, *index, 1,
                                      binding))
        return {};
    QString name;
    m_pDLLProjDbsPtr->GetControllerNameFromID(controller.Network_ID, std::uint8_t(binding.Input_Subnet_ID),
                                              std::uint8_t(binding.Input_Controller_ID), name);
    return name;
}

Candidates LoadCandidateControllers(const ControllerData& receiver)
{
    Candidates candidates;
    if (!m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return candidates;
    for (const models::ControllerModel* model : TargetModels())
        m_pDLLProjDbsPtr->GetListOfControllersOfType(receiver.Network_ID, model->type, candidates.names);
    const QStringList listed = candidates.names;
    for (const QString& name : listed) {
        const std::optional<ControllerData> controller = ByName(receiver.Network_ID, name);
        if (!controller)
            continue;
        // A space temperature fed by another device's output is not this receiver's to give.
        NVBindDetails feed;
        const std::optional<int> input = IndexOf(controller->Controller_Type, kSpaceTempInput);
        if (input && m_pDLLProjDbsPtr->IsNVBinded(receiver.Network_ID, controller->Subnet_ID,
                                                  controller->Controller_ID, *input, 0, feed) &&
            (feed.Output_Subnet_ID != receiver.Subnet_ID || feed.Output_Controller_ID != receiver.Controller_ID))
            candidates.names.removeAll(name);
        candidates.entries.push_back({controller->Subnet_ID, controller->Controller_ID, name,
                                      BoundInputController(*controller, kAlarmOutput)});
    }
    if (!candidates.names.isEmpty())
        candidates.receiverAlarmManager = BoundInputController(receiver, kAlarmOutput);
    return candidates;
}

std::vector<RFControllerEntry> CandidateEntriesAt(const ControllerData& receiver, const SensorSlots& sensors)
{
    std::vector<RFControllerEntry> entries;
    if (!m_pDLLProjDbsPtr)
        return entries;
    for (const SensorSlot& slot : sensors) {
        if (!slot.Used() || slot.node == 0 || FirstEntryAt(entries, slot))
            continue;
        ControllerData controller;
        controller.Network_ID = receiver.Network_ID;
        controller.Subnet_ID = slot.subnet;
        controller.Controller_ID = slot.node;
        if (m_pDLLProjDbsPtr->Get_controller(controller) &&
            models::Of(controller.Controller_Type).wirelessSensor.Any())
            entries.push_back({slot.subnet, slot.node, controller.Controller_Name,
                               BoundInputController(controller, kAlarmOutput)});
    }
    return entries;
}

const RFControllerEntry* FirstEntryAt(const std::vector<RFControllerEntry>& entries, const SensorSlot& slot)
{
    for (const RFControllerEntry& entry : entries)
        if (Matches(entry, slot))
            return &entry;
    return nullptr;
}

const RFControllerEntry* LastEntryAt(const std::vector<RFControllerEntry>& entries, const SensorSlot& slot)
{
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (Matches(*entry, slot))
            return &*entry;
    return nullptr;
}

const RFControllerEntry* FirstEntryNamed(const std::vector<RFControllerEntry>& entries, const QString& name,
                                         bool withAlarmManager)
{
    for (const RFControllerEntry& entry : entries)
        if (entry.name == name && (!withAlarmManager || !entry.alarmManager.isEmpty()))
            return &entry;
    return nullptr;
}

AlarmDecision ChooseAlarmManager(const SensorSlots& sensors, const QString& current)
{
    bool kept = false, mixed = false;
    QString firstOther;
    for (const SensorSlot& slot : sensors) {
        const QString& manager = slot.alarmManager;
        if (manager.isEmpty())
            continue;
        if (manager == current)
            kept = true;
        else if (firstOther.isEmpty())
            firstOther = manager;
        else if (manager != firstOther)
            mixed = true;
    }
    AlarmDecision decision;
    if (kept) {
        if (!firstOther.isEmpty())
            decision.message = LoadString(IDS_ALARM_MANAGER_KEPT).arg(current);
        return decision;
    }
    if (mixed)
        decision.message = LoadString(IDS_ALARM_MANAGER_KEPT).arg(firstOther);
    decision.move = true;
    decision.manager = firstOther;
    return decision;
}

bool ApplySensorBindings(const pluginkit::CCallContext& context, const SensorSlots& applied,
                         const SensorSlots& current, const std::vector<RFControllerEntry>& entries,
                         const QString& currentManager, const AlarmDecision& alarm)
{
    const ControllerData& call = context.m_CurrentController;
    const std::optional<ControllerData> receiver = ByName(call.Network_ID, call.Controller_Name);
    if (!receiver)
        return false;
    pluginkit::CNVBindHelper helper(short(receiver->Network_ID), context.m_pfnControllerChanged);
    bool changed = false;
    // Unbinding first: a controller that moves from one slot to another is bound from its new one.
    for (int i = 0; i < kSensorSlots; ++i) {
        const SensorSlot& before = applied[std::size_t(i)];
        if (before.node == 0 || before.SameController(current[std::size_t(i)]))
            continue;
        const RFControllerEntry* entry = LastEntryAt(entries, before);
        const std::optional<ControllerData> controller = entry ? ByName(call.Network_ID, entry->name) : std::nullopt;
        if (!controller)
            continue;
        for (const Pair& pair : SensorPairs(i, *controller))
            changed = helper.UnbindNVsByName(*receiver, *controller, pair.output, pair.input) != 0 || changed;
        ReportIfCommissioned(context, *controller, controller->Controller_Name);
    }
    for (int i = 0; i < kSensorSlots; ++i) {
        const SensorSlot& now = current[std::size_t(i)];
        if (now.node == 0 || now.SameController(applied[std::size_t(i)]))
            continue;
        const RFControllerEntry* entry = LastEntryAt(entries, now);
        const std::optional<ControllerData> controller = entry ? ByName(call.Network_ID, entry->name) : std::nullopt;
        if (!controller)
            continue;
        for (const Pair& pair : SensorPairs(i, *controller))
            changed = helper.BindNVs(*receiver, *controller, pair.output, pair.input, kNoGroup, kServiceType,
                                     kBindingValue) != 0 ||
                      changed;
        ReportIfCommissioned(context, *controller, now.assigned);
    }
    if (alarm.move) {
        if (const std::optional<ControllerData> old =
                currentManager.isEmpty() ? std::nullopt : ByName(call.Network_ID, currentManager)) {
            changed = helper.UnbindNVsByName(*receiver, *old, kAlarmOutput, kAlarmInput) != 0 || changed;
            ReportIfCommissioned(context, *old, old->Controller_Name);
        }
        if (const std::optional<ControllerData> manager =
                alarm.manager.isEmpty() ? std::nullopt : ByName(call.Network_ID, alarm.manager)) {
            changed = helper.BindNVs(*receiver, *manager, kAlarmOutput, kAlarmInput, kNoGroup, kServiceType,
                                     kBindingValue) != 0 ||
                      changed;
            ReportIfCommissioned(context, *manager, manager->Controller_Name);
        }
    }
    return changed;
}

} // namespace wavercv
