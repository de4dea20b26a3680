#include "MasterBindings.h"

#include "BindingEffects.h"
#include "CCorvexProjectDatabase.h"
#include "CNVBindHelper.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "StoreScope.h"

namespace pluginkit {

namespace {

bool SameNode(const ControllerData& a, const ControllerData& b)
{
    return a.Subnet_ID == b.Subnet_ID && a.Controller_ID == b.Controller_ID;
}

bool IsTimeMasterOrigin(int origin)
{
    for (const models::ControllerModel& model : models::All())
        if (model.timeMaster.output && model.timeMaster.explicitBinding == origin)
            return true;
    return false;
}

// The network's time master as the project records it (0, 0: none). A write the engine refuses
// throws; a network the project does not hold refuses the store.
bool RecordTimeMaster(CCorvexProjectDatabase& db, int networkId, int subnetId, int controllerId)
{
    if (db.UpdateTimeMaster(networkId, std::uint8_t(subnetId), std::uint8_t(controllerId)))
        return true;
    return RefuseStore(QStringLiteral("the network's time master"),
                       QStringLiteral("the project holds no network %1").arg(networkId));
}

QString NVName(int type, int nvIndex)
{
    const auto nv = CatalogueNVByIndex(type, nvIndex);
    return nv ? nv->NV_Name : QString::number(nvIndex);
}

} // namespace

std::vector<NetworkClockInput> NetworkClockInputs(CCorvexProjectDatabase& db, int networkId)
{
    std::vector<NetworkClockInput> clocks;
    for (const models::ControllerModel& model : models::All()) {
        if (!model.clock.Any())
            continue;
        QStringList names;
        db.GetListOfControllersOfType(networkId, model.type, names);
        for (const QString& name : names) {
            NetworkClockInput clock{{}, QString::fromLatin1(model.clock.input), model.clock.inputIndex};
            if (db.GetControllerDetailsFromName(networkId, name, clock.controller))
                clocks.push_back(clock);
        }
    }
    return clocks;
}

std::vector<CNVBindDetails> BindingsIntoClocks(CCorvexProjectDatabase& db, std::span<const NetworkClockInput> clocks)
{
    std::vector<CNVBindDetails> rows;
    for (const NetworkClockInput& clock : clocks)
        for (const CNVBindDetails& row : NVBindings(db, clock.controller, false, clock.inputIndex))
            rows.push_back(row);
    return rows;
}

QStringList HandMadeClockBindings(CCorvexProjectDatabase& db, int networkId)
{
    QStringList texts;
    const std::vector<NetworkClockInput> clocks = NetworkClockInputs(db, networkId);
    for (const NetworkClockInput& clock : clocks)
        for (const CNVBindDetails& row : NVBindings(db, clock.controller, false, clock.inputIndex)) {
            if (IsTimeMasterOrigin(row.Explicit_Binding))
                continue;
            ControllerData source;
            if (!ControllerByNode(db, networkId, row.Output_Subnet_ID, row.Output_Controller_ID, source))
                continue;
            texts << QStringLiteral("%1.%2 -> %3.%4")
                         .arg(source.Controller_Name, NVName(source.Controller_Type, row.Output_NV_Index),
                              clock.controller.Controller_Name, clock.input);
        }
    return texts;
}

bool MakeTimeMasterBindings(CCorvexProjectDatabase& db, CNVBindHelper& helper, const ControllerData& master,
                            const QString& output, const MasterBindingParameters& parameters, QStringList& failed)
{
    const int networkId = master.Network_ID;
    if (!RecordTimeMaster(db, networkId, master.Subnet_ID, master.Controller_ID))
        return false;
    const std::vector<NetworkClockInput> clocks = NetworkClockInputs(db, networkId);
    for (const NetworkClockInput& clock : clocks)
        for (const CNVBindDetails& row : NVBindings(db, clock.controller, false, clock.inputIndex)) {
            ControllerData source;
            if (!ControllerByNode(db, networkId, row.Output_Subnet_ID, row.Output_Controller_ID, source) ||
                !helper.UnbindNVsMarkingControllers(&source, &clock.controller, row.Output_NV_Index,
                                                    row.Input_NV_Index))
                failed << clock.controller.Controller_Name;
        }
    for (const NetworkClockInput& clock : clocks)
        if (!SameNode(clock.controller, master) &&
            !helper.BindNVsMarkingControllers(&master, &clock.controller, output, clock.input, parameters.group,
                                              parameters.serviceType, parameters.origin))
            failed << clock.controller.Controller_Name;
    failed.removeDuplicates();
    return true;
}

bool RemoveTimeMasterBindings(CCorvexProjectDatabase& db, CNVBindHelper& helper, const ControllerData& master,
                              const QString& output, QStringList& failed)
{
    if (!RecordTimeMaster(db, master.Network_ID, 0, 0))
        return false;
    for (const NetworkClockInput& clock : NetworkClockInputs(db, master.Network_ID))
        if (!SameNode(clock.controller, master) &&
            !helper.UnbindNVsByNameMarkingControllers(&master, &clock.controller, output, clock.input))
            failed << clock.controller.Controller_Name;
    failed.removeDuplicates();
    return true;
}

int RemoveBindingsFromOutputs(CCorvexProjectDatabase& db, CNVBindHelper& helper, int networkId,
                              std::span<const ModelOutput> outputs)
{
    int removed = 0;
    for (const ModelOutput& output : outputs) {
        CNVBindDetails pattern;
        pattern.Network_ID = networkId;
        pattern.Output_NV_Index = output.nvIndex;
        std::vector<CNVBindDetails> found;
        db.QueryForBindingDetails(pattern, found, 0);
        for (const CNVBindDetails& row : found) {
            ControllerData source, destination;
            if (!ControllerByNode(db, networkId, row.Output_Subnet_ID, row.Output_Controller_ID, source) ||
                source.Controller_Type != output.type)
                continue;
            if (!ControllerByNode(db, networkId, row.Input_Subnet_ID, row.Input_Controller_ID, destination))
                continue;
            if (helper.UnbindNVsMarkingControllers(&source, &destination, row.Output_NV_Index, row.Input_NV_Index))
                ++removed;
        }
    }
    return removed;
}

std::vector<ModelOutput> PowerChainOutputs()
{
    std::vector<ModelOutput> outputs;
    for (const auto& [type, name] : {std::pair{ctype::VN36C, kCascadeOut}, std::pair{ctype::VN36A, kCascadeOut},
                                     std::pair{ctype::VN36A, kTotalPowerOut}})
        if (const auto nv = CatalogueNV(type, QString(name)))
            outputs.push_back({type, nv->NV_Index});
    return outputs;
}

bool IsNVBound(CCorvexProjectDatabase& db, const ControllerData& controller, const QString& nvName)
{
    const auto nv = CatalogueNV(controller.Controller_Type, nvName);
    return nv && db.CheckNVBound(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                 nv->Direction == 1 ? 1 : 0, nv->NV_Index);
}

} // namespace pluginkit
