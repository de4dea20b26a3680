#include "ScheduleBindings.h"

#include "CBinderDLL.h"
#include "CCorvexProjectDatabase.h"
#include "CNVBindHelper.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "ControllerModels.h"
#include "StoreScope.h"
#include "StoreUndo.h"

#include <array>

namespace vn36b {

namespace {

using TargetLists = std::array<QStringList, kGlobalScheduleKeys>;

// Adds the target texts of the map's entries to the lists of their keys, then empties the map.
void Collect(CScheduleAssignMap& assignments, TargetLists& lists)
{
    for (const auto& [name, entries] : assignments)
        for (const auto& entry : entries)
            if (entry && entry->nGlobalScheduleID >= 0 && entry->nGlobalScheduleID < kGlobalScheduleKeys)
                lists[size_t(entry->nGlobalScheduleID)] << ScheduleTargetText(*entry);
    assignments.clear();
}
} // namespace

QString TargetText(int networkId, uint8_t subnetId, uint8_t nodeId, int objectId)
{
    if (!m_pDLLProjDbsPtr)
        return {};
    QString text;
    m_pDLLProjDbsPtr->GetControllerNameFromID(networkId, subnetId, nodeId, text);
    if (objectId != 0) {
        CObjectData object;
        object.Network_ID = networkId;
        object.Subnet_ID = subnetId;
        object.Controller_ID = nodeId;
        object.Object_ID = static_cast<unsigned char>(objectId);
        m_pDLLProjDbsPtr->GetSingleObject(object);
        text += QLatin1Char(':') + object.Object_Name;
    }
    return text;
}

QString ScheduleTargetText(const CScheduleAssignInfo& entry)
{
    return TargetText(entry.ushNetworkID, static_cast<uint8_t>(entry.ushSubnetID), static_cast<uint8_t>(entry.ushNodeID),
                      entry.nObjectID);
}

short BindScheduleTarget(CVN36BContext& context, const QString& target, int globalScheduleKey, bool bind)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    const ControllerData& vn36b = context.m_CurrentController;
    pluginkit::CNVBindHelper helper(static_cast<short>(vn36b.Network_ID), context.m_pfnControllerChanged);
    ControllerData destination;
    QString outputNV, inputNV;
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        m_pDLLProjDbsPtr->GetControllerDetailsFromName(vn36b.Network_ID, target, destination);
        outputNV = QStringLiteral("nvoTodEventCmd_%1_0").arg(globalScheduleKey);
        inputNV = models::Of(destination.Controller_Type).ScheduleInput();
    } else {
        m_pDLLProjDbsPtr->GetControllerDetailsFromName(vn36b.Network_ID, target.left(colon), destination);
        CObjectData object;
        object.Network_ID = vn36b.Network_ID;
        object.Subnet_ID = destination.Subnet_ID;
        object.Controller_ID = destination.Controller_ID;
        object.Object_Name = target.mid(colon + 1);
        m_pDLLProjDbsPtr->GetSingleObject(object);
        const int input = int(object.Object_ID) - 1;
        outputNV = QStringLiteral("nvoTodEventCmd_%1_%2").arg(globalScheduleKey).arg(input);
        inputNV = QStringLiteral("nviTodEventIn_%1").arg(input);
    }
    if (bind)
        return helper.BindNVsMarkingControllers(&vn36b, &destination, outputNV, inputNV, kScheduleBindingGroup,
                                                CBinderDLL::kUnacknowledged, kScheduleBindingOrigin);
    return helper.UnbindNVsByNameMarkingControllers(&vn36b, &destination, outputNV, inputNV);
}

int CreateScheduleBindings(CVN36BContext& context, CScheduleAssignMap* before, QStringList* failed)
{
    TargetLists beforeTargets, afterTargets;
    if (before)
        Collect(*before, beforeTargets);
    if (m_pDLLProjDbsPtr) {
        // The host's records may carry no row id: the row is found by its address then.
        const long vn36bId = context.FindControllerIndex() ? context.m_lControllerIndex : context.m_CurrentController.ID;
        CScheduleAssignMap stored;
        int status = 0;
        try {
            m_pDLLProjDbsPtr->GetVN36BSchedAssignInfo(vn36bId, &stored, QString(), status);
        } catch (const std::exception&) {
            stored.clear();
        }
        Collect(stored, afterTargets);
    }
    // Every binding the assignments moved goes in one store: refused, none is kept and the host
    // hears of none.
    CVN36BConfigData container(context);
    pluginkit::StoreProject(context.m_CurrentController.Controller_Name, [&] {
        pluginkit::RestoreIfRefused(container.m_listFailedBindings);
        for (int key = 0; key < kGlobalScheduleKeys; ++key)
            container.UpdateScheduleBindings(key, beforeTargets[size_t(key)], afterTargets[size_t(key)]);
        return true;
    });
    if (failed)
        *failed << container.m_listFailedBindings;
    return 1;
}

} // namespace vn36b
