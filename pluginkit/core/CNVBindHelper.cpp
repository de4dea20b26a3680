/*
 * Binds and unbinds pairs of network variables through CBinderDLL and then tells the host about
 * the controllers involved. Bind, UnbindByName and Unbind do the database work and answer true
 * after a commit; the entry points around them follow with Report, or with MarkInDatabase for
 * records passed by pointer. The order matters: a state is marked or reported after the binding is
 * committed, so a refused pair leaves both controllers' states alone. The work is refused while
 * m_pDLLProjDbsPtr is null.
 */
#include "CNVBindHelper.h"

#include "CBinderDLL.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "ProjectRecords.h"
#include "StoreScope.h"

namespace pluginkit {

namespace {

int CatalogueIndex(int type, const QString& nvName)
{
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(type);
    nv.NV_Name = nvName;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv);
    return nv.NV_Index;
}

// The binding library takes a controller or NV it cannot find as number 0 and would bind that; such
// a pair is refused here instead.
bool Known(short networkId, const QString& controllerName, const QString& nvName)
{
    // The project pointer is used without a test, because Bind has checked it before calling.
    ControllerData stored;
    if (!m_pDLLProjDbsPtr->GetControllerDetailsFromName(networkId, controllerName, stored))
        return false;
    NetworkVariableDetails nv;
    // The type comes from the project's record, so the NV must exist in the model stored under
    // that name.
    nv.Controller_TypeID = static_cast<unsigned char>(stored.Controller_Type);
    nv.NV_Name = nvName;
    return m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv);
}

// The two controllers as the project stores them: the addresses of an unbinding are the stored
// ones, as the caller's records may be older than the project.
struct StoredPair {
    ControllerData source, destination;
};

// Reads both controllers by name in one network. The caller must have checked m_pDLLProjDbsPtr
// first, as UnbindByName and Unbind do.
StoredPair Stored(short networkId, const QString& source, const QString& destination)
{
    StoredPair stored;
    m_pDLLProjDbsPtr->GetControllerDetailsFromName(networkId, source, stored.source);
    m_pDLLProjDbsPtr->GetControllerDetailsFromName(networkId, destination, stored.destination);
    return stored;
}

// Removes one binding in its own transaction. Commit is reached when DeleteaboundNV succeeds;
// otherwise the transaction ends uncommitted and the deletion is undone. A CDBException on the way
// becomes false, like a refusal.
bool UnbindStored(short networkId, const StoredPair& stored, int sourceNVIndex, int destinationNVIndex)
{
    try {
        CTransaction transaction(*m_pDLLProjDbsPtr);
        CBinderDLL binder(networkId, CBinderDLL::kUnacknowledged, 0, 0);
        // The controller number goes before the subnet for both ends, the reverse of the order
        // SetControllerConfigState takes.
        return binder.DeleteaboundNV(stored.source.Controller_ID, stored.source.Subnet_ID, sourceNVIndex,
                                     stored.destination.Controller_ID, stored.destination.Subnet_ID,
                                     destinationNVIndex) &&
               transaction.Commit();
    } catch (const CDBException&) {
        return false;
    }
}

} // namespace

CNVBindHelper::CNVBindHelper(short networkId, ControllerChangedCallback callback)
    : m_nNetworkID(networkId), m_callback(callback)
{
}

bool CNVBindHelper::Bind(const QString& source, const QString& destination, const QString& sourceNV,
                         const QString& destinationNV, int group, unsigned char serviceType, int explicitBinding) const
{
    if (!m_pDLLProjDbsPtr)
        return false;
    try {
        // Both ends are checked before the transaction opens, so an unknown name has nothing to
        // roll back. The check stands inside the try so that a CDBException from these reads also
        // answers false.
        if (!Known(m_nNetworkID, source, sourceNV) || !Known(m_nNetworkID, destination, destinationNV))
            return false;
        CTransaction transaction(*m_pDLLProjDbsPtr);
        CBinderDLL binder(m_nNetworkID, serviceType, 0, 0);
        binder.InitContDtls(source, destination, sourceNV, destinationNV, explicitBinding);
        // Group 0 takes the overload without arguments. With a result of 2 the test below fails,
        // Commit is skipped and the transaction is undone.
        const int result = group != 0 ? binder.AddaboundNV(group, 0, 0, 0) : binder.AddaboundNV();
        // The binder tells a pair bound already (2) apart; for the caller it is no new binding.
        return result == 1 && transaction.Commit();
    } catch (const CDBException&) {
        return false;
    }
}

// Turns the NV names into indexes by the types stored in the project. If a caller's record says
// type 5 and the project holds 7, the index is looked up under 7.
bool CNVBindHelper::UnbindByName(const QString& source, const QString& destination, const QString& sourceNV,
                                 const QString& destinationNV) const
{
    if (!m_pDLLProjDbsPtr)
        return false;
    const StoredPair stored = Stored(m_nNetworkID, source, destination);
    return UnbindStored(m_nNetworkID, stored, CatalogueIndex(stored.source.Controller_Type, sourceNV),
                        CatalogueIndex(stored.destination.Controller_Type, destinationNV));
}

bool CNVBindHelper::Unbind(const QString& source, const QString& destination, int sourceNVIndex,
                           int destinationNVIndex) const
{
    if (!m_pDLLProjDbsPtr)
        return false;
    return UnbindStored(m_nNetworkID, Stored(m_nNetworkID, source, destination), sourceNVIndex, destinationNVIndex);
}

// The transactions that Bind and UnbindStored open within change nest in this one, so when change
// answers false their committed work is undone as well. There is no catch here: an exception ends
// the transaction uncommitted on its way to the caller.
bool CNVBindHelper::Together(const std::function<bool()>& change)
{
    if (!m_pDLLProjDbsPtr)
        return false;
    CTransaction transaction(*m_pDLLProjDbsPtr);
    return change() && transaction.Commit();
}

void CNVBindHelper::Report(const ControllerData& controller) const
{
    // Inside a store the host hears of it once the store is kept.
    if (controller.Config_State != 0)
        NotifyHost(m_callback, controller.Controller_Name, 1);
}

// The binding goes by the records' names and the reports by their names and Config_State; the
// addresses in them play no part.
short CNVBindHelper::BindNVs(const ControllerData& source, const ControllerData& destination, const QString& sourceNV,
                             const QString& destinationNV, int group, unsigned char serviceType, int explicitBinding)
{
    if (!Bind(source.Controller_Name, destination.Controller_Name, sourceNV, destinationNV, group, serviceType,
              explicitBinding))
        return 0;
    Report(source);
    Report(destination);
    return 1;
}

short CNVBindHelper::UnbindNVsByName(const ControllerData& source, const ControllerData& destination,
                                     const QString& sourceNV, const QString& destinationNV)
{
    if (!UnbindByName(source.Controller_Name, destination.Controller_Name, sourceNV, destinationNV))
        return 0;
    Report(source);
    Report(destination);
    return 1;
}

short CNVBindHelper::UnbindNVs(const ControllerData& source, const ControllerData& destination, int sourceNVIndex,
                               int destinationNVIndex)
{
    if (!Unbind(source.Controller_Name, destination.Controller_Name, sourceNVIndex, destinationNVIndex))
        return 0;
    Report(source);
    Report(destination);
    return 1;
}

// The null tests stand first in the condition, so a missing record answers 0 before its name is
// read. The state writes follow the binding's commit and are not part of its transaction.
short CNVBindHelper::BindNVsMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                               const QString& sourceNV, const QString& destinationNV, int groupId,
                                               unsigned char serviceType, int bindingOrigin)
{
    if (!source || !destination ||
        !Bind(source->Controller_Name, destination->Controller_Name, sourceNV, destinationNV, groupId, serviceType,
              bindingOrigin))
        return 0;
    MarkInDatabase(source, destination);
    return 1;
}

short CNVBindHelper::UnbindNVsByNameMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                                       const QString& sourceNV, const QString& destinationNV)
{
    if (!source || !destination)
        return 0;
    // The NV indexes come from the catalogue of the types the plug-in's records carry.
    if (!Unbind(source->Controller_Name, destination->Controller_Name,
                CatalogueIndex(source->Controller_Type, sourceNV),
                CatalogueIndex(destination->Controller_Type, destinationNV)))
        return 0;
    MarkInDatabase(source, destination);
    return 1;
}

short CNVBindHelper::UnbindNVsMarkingControllers(const ControllerData* source, const ControllerData* destination,
                                                 int sourceNVIndex, int destinationNVIndex)
{
    if (!source || !destination ||
        !Unbind(source->Controller_Name, destination->Controller_Name, sourceNVIndex, destinationNVIndex))
        return 0;
    MarkInDatabase(source, destination);
    return 1;
}

// Runs after a successful Bind or Unbind, so both records and the project database are known to be
// there. With a source in state 0 and a destination in state 2, the destination alone is written
// as 1 and reported.
void CNVBindHelper::MarkInDatabase(const ControllerData* source, const ControllerData* destination) const
{
    for (const ControllerData* controller : {source, destination}) {
        if (controller->Config_State == 0)
            continue;
        // The row is addressed by the subnet and number in the caller's record, whereas the
        // binding went by name.
        m_pDLLProjDbsPtr->SetControllerConfigState(m_nNetworkID, controller->Subnet_ID, controller->Controller_ID, 1);
        Report(*controller);
    }
}

} // namespace pluginkit
