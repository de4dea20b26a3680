#include "CNVBindHelper.h"

#include "CBinderDLL.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "ProjectRecords.h"

namespace pluginkit {

namespace {
constexpr unsigned char kUnacknowledged = 2;

int CatalogueIndex(const ControllerData& controller, const QString& nvName)
{
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(controller.Controller_Type);
    nv.NV_Name = nvName;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv);
    return nv.NV_Index;
}

// The binding library takes a controller or NV it cannot find as number 0 and would bind that; such
// a pair is refused here instead.
bool Known(short networkId, const ControllerData& controller, const QString& nvName)
{
    ControllerData stored;
    if (!m_pDLLProjDbsPtr->GetControllerDetailsFromName(networkId, controller.Controller_Name, stored))
        return false;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(stored.Controller_Type);
    nv.NV_Name = nvName;
    return m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv);
}
} // namespace

CNVBindHelper::CNVBindHelper(short networkId, ControllerChangedCallback callback)
    : m_nNetworkID(networkId), m_callback(callback)
{
}

short CNVBindHelper::BindNVsMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                               const QString& sourceNV, const QString& destinationNV, int groupId,
                                               unsigned char serviceType, int bindingOrigin)
{
    if (!m_pDLLProjDbsPtr || !source || !destination)
        return 0;
    try {
        if (!Known(m_nNetworkID, *source, sourceNV) || !Known(m_nNetworkID, *destination, destinationNV))
            return 0;
        CTransaction transaction(*m_pDLLProjDbsPtr);
        CBinderDLL binder(m_nNetworkID, serviceType, 0, 0);
        binder.InitContDtls(source->Controller_Name, destination->Controller_Name, sourceNV, destinationNV,
                            bindingOrigin);
        const int result = groupId != 0 ? binder.AddaboundNV(groupId, 0, 0, 0) : binder.AddaboundNV();
        // The binder tells a pair bound already (2) apart; for the caller it is no new binding.
        if (result != 1 || !transaction.Commit())
            return 0;
    } catch (const CDBException&) {
        return 0;
    }
    MarkControllers(source, destination);
    return 1;
}

short CNVBindHelper::UnbindNVsByNameMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                                       const QString& sourceNV, const QString& destinationNV)
{
    if (!source || !destination)
        return 0;
    return Unbind(source, destination, CatalogueIndex(*source, sourceNV), CatalogueIndex(*destination, destinationNV));
}

short CNVBindHelper::UnbindNVsMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                                 int sourceNVIndex, int destinationNVIndex)
{
    if (!source || !destination)
        return 0;
    return Unbind(source, destination, sourceNVIndex, destinationNVIndex);
}

short CNVBindHelper::Unbind(const ControllerData* source, const ControllerData* destination, int sourceNVIndex,
                            int destinationNVIndex)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    try {
        CTransaction transaction(*m_pDLLProjDbsPtr);
        // The addresses are the stored ones: the caller's records may be older than the project.
        ControllerData storedSource, storedDestination;
        m_pDLLProjDbsPtr->GetControllerDetailsFromName(m_nNetworkID, source->Controller_Name, storedSource);
        m_pDLLProjDbsPtr->GetControllerDetailsFromName(m_nNetworkID, destination->Controller_Name, storedDestination);
        CBinderDLL binder(m_nNetworkID, kUnacknowledged, 0, 0);
        if (!binder.DeleteaboundNV(storedSource.Controller_ID, storedSource.Subnet_ID, sourceNVIndex,
                                   storedDestination.Controller_ID, storedDestination.Subnet_ID, destinationNVIndex) ||
            !transaction.Commit())
            return 0;
    } catch (const CDBException&) {
        return 0;
    }
    MarkControllers(source, destination);
    return 1;
}

void CNVBindHelper::MarkControllers(const ControllerData* source, const ControllerData* destination) const
{
    for (const ControllerData* controller : {source, destination}) {
        if (controller->Config_State == 0)
            continue;
        m_pDLLProjDbsPtr->SetControllerConfigState(m_nNetworkID, controller->Subnet_ID, controller->Controller_ID, 1);
        if (m_callback)
            m_callback(controller->Controller_Name, 1);
    }
}

} // namespace pluginkit
