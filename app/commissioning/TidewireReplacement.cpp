/*
 * Swaps one controller for another under a single transaction: it saves the adapter's record,
 * deletes the adapter, then adds the Tidewire with the same node number. If the add is refused,
 * the database is rolled back and the in-memory side is rebuilt from the saved record, because a
 * rollback cannot bring back a deleted object.
 */
#include "TidewireReplacement.h"

#include "CController.h"
#include "CCorvexDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "IProjectObserver.h"
#include "ProjectRecords.h"

#include <memory>

namespace tidewire {

Replacement ReplaceWithTidewire(CSubnet& subnet, CController* adapter, const QString& name, const QString& neuronId,
                                CController** replacement)
{
    CProject* project = CurrentProject();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    if (!adapter || !db)
        return Replacement::DeleteFailed;
    // The record, its ID and the node number are copied before the delete, since the adapter
    // pointer must not be used afterwards.
    ControllerData adapterRecord;
    FillControllerData(*adapter, adapterRecord);
    adapterRecord.ID = adapter->GetRecordID();
    const std::uint8_t node = adapter->GetNodeID();

    CTransaction transaction(*db);
    // The delete is tried only inside an active transaction, as otherwise it could not be undone.
    if (!transaction.IsActive() || !subnet.DeleteController(adapter))
        return Replacement::DeleteFailed;

    auto tidewire = std::make_unique<CController>();
    tidewire->SetName(name);
    tidewire->SetNetworkID(subnet.GetNetworkID());
    tidewire->SetSubnetID(subnet.GetSubnetID());
    tidewire->SetNodeID(node);
    tidewire->SetControllerType(ctype::Tidewire);
    tidewire->SetNeuronID(neuronId);
    tidewire->StoreConfigState(neuronId.compare(QLatin1String("000000000000"), Qt::CaseInsensitive) != 0 ? 1 : 0);
    // Until the add succeeds, the unique_ptr owns the new controller and frees it on the failure
    // path.
    if (subnet.AddController(tidewire.get(), 1, 1) == 1) {
        // The subnet owns the object from here on.
        CController* added = tidewire.release();
        if (replacement)
            *replacement = added;
        // The delete released the adapter's number, which the Tidewire has taken again.
        try {
            // Without this the node number would stay listed as free although the Tidewire uses
            // it.
            db->RemoveDeletedContID(subnet.GetNetworkID(), subnet.GetSubnetID(), node);
        } catch (const CDBException&) {
            // The subnet has no pool row: nothing was released either.
        }
        return transaction.Commit() ? Replacement::Replaced : Replacement::AddFailed;
    }

    // The adapter's rows come back with the rollback; its object and tree item are made again.
    transaction.Rollback();
    auto restored = std::make_unique<CController>();
    restored->LoadFromRecord(adapterRecord);
    restored->SetRecordID(adapterRecord.ID);
    CController* back = restored.release();
    subnet.AppendController(back);
    // The count is raised by hand and the observers are told here, since this path bypasses
    // AddController.
    subnet.SetNoOfControllers(subnet.GetNoOfControllers() + 1);
    NotifyProjectObservers([&](IProjectObserver& observer) {
        observer.ControllerAdded(back->GetName(), subnet.GetName(), subnet.GetSubnetID());
    });
    // The adapter's new object also becomes the project's current controller.
    project->SetCurrentController(back);
    if (replacement)
        *replacement = back;
    return Replacement::AddFailed;
}

} // namespace tidewire
