// Releases 4.6 and 5.0 could leave the selector, group and address bookkeeping of networks 1 and 2
// out of step with their bindings: every binding is removed and made again through the binder, so
// that all of it is allotted afresh. A network is one change: when one of its bindings cannot be
// made again, the network keeps every binding as it was.
#include "CProject.h"

#include "CBinderDLL.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"

#include <vector>

namespace {

constexpr int kRevalidatedNetworks[] = {1, 2};
constexpr int kLastNetworkGroup = 19;
// The address-table and selector-table snapshots of the last commissioning.
constexpr int kSelectorSnapshot = 2;
constexpr int kAddressSnapshot = 1;

// The snapshots no longer match the tables: the controllers' tables count as changed.
void DeleteCommissioningSnapshots(CCorvexProjectDatabase& db, int networkId)
{
    try {
        db.ExecuteSQL(QString::asprintf(
            "delete from ExtenRec_Data where Network_Id = %d AND (ExtenRec_Type_Id = %d or ExtenRec_Type_Id = %d)",
            networkId, kSelectorSnapshot, kAddressSnapshot));
    } catch (const CDBException&) {
        // Stale snapshots only cost a download of tables that did not change.
    }
}

} // namespace

int CProject::RevalidateBindings(QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    repair::LibraryDatabaseScope scope(db);
    for (int networkId : kRevalidatedNetworks) {
        NetworkData network;
        network.Network_ID = networkId;
        if (!db.Get_Network(network)) {
            db.CorrectUniqueTables(networkId);
            DeleteCommissioningSnapshots(db, networkId);
            continue;
        }
        std::vector<ExistingBindingRecord> bindings;
        db.ReadExistingBindings(networkId, bindings);
        QString failed;
        try {
            CTransaction change(db);
            if (!change.IsActive())
                throw CDBException(QStringLiteral("no change of the database can be begun"));
            for (const ExistingBindingRecord& b : bindings) {
                CBinderDLL binder(short(networkId), std::uint8_t(b.Service_Type), 0, 0);
                binder.DeleteaboundNV(b.Output_Controller_ID, b.Output_Subnet_ID, b.Output_NV_Index, b.Input_Controller_ID,
                                      b.Input_Subnet_ID, b.Input_NV_Index);
            }
            db.CorrectUniqueTables(networkId);
            db.CreateNewSelectorAndGroupIdForNetworks(networkId);
            DeleteCommissioningSnapshots(db, networkId);
            for (const ExistingBindingRecord& b : bindings)
                if (!Rebind(b, failed))
                    break;
            if (failed.isEmpty() && !change.Commit())
                failed = QStringLiteral("the change could not be stored");
        } catch (const CDBException& error) {
            failed = error.m_strError;
        }
        if (!failed.isEmpty())
            WriteRestoreLog(QStringLiteral("Unable to validate the bindings of network %1: %2. Its bindings are left as they "
                                           "were.")
                                .arg(network.Network_Name, failed),
                            logFileName);
    }
    return 1;
}

int CProject::Rebind(const ExistingBindingRecord& binding, QString& failed)
{
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    ControllerData output, input;
    output.Network_ID = input.Network_ID = binding.Network_ID;
    output.Subnet_ID = binding.Output_Subnet_ID;
    output.Controller_ID = binding.Output_Controller_ID;
    input.Subnet_ID = binding.Input_Subnet_ID;
    input.Controller_ID = binding.Input_Controller_ID;
    const bool outputRead = db.Get_controller(output) != 0;
    const bool inputRead = db.Get_controller(input) != 0;
    NetworkVariableDetails outputNV, inputNV;
    outputNV.Controller_TypeID = std::uint8_t(output.Controller_Type);
    outputNV.NV_Index = binding.Output_NV_Index;
    inputNV.Controller_TypeID = std::uint8_t(input.Controller_Type);
    inputNV.NV_Index = binding.Input_NV_Index;
    const bool outputNVRead = outputRead && m_pGenericDatabase && m_pGenericDatabase->GetNVDetailsFromGenDBSUsingIndex(outputNV);
    const bool inputNVRead = inputRead && m_pGenericDatabase && m_pGenericDatabase->GetNVDetailsFromGenDBSUsingIndex(inputNV);

    int bound = 0;
    if (outputNVRead && inputNVRead) {
        CBinderDLL binder(short(binding.Network_ID), std::uint8_t(binding.Service_Type), 0, 0);
        binder.InitContDtls(output.Controller_Name, input.Controller_Name, outputNV.NV_Name, inputNV.NV_Name,
                            binding.Explicit_Binding);
        bound = binding.SN_or_Group >= 1 && binding.SN_or_Group <= kLastNetworkGroup
                    ? binder.AddaboundNV(binding.SN_or_Group, 0, 0, 0)
                    : binder.AddaboundNV();
    }
    if (bound == 0) {
        // Named as far as the project and the catalogue still know its two ends.
        auto end = [](bool read, const ControllerData& c, bool nvRead, const NetworkVariableDetails& nv, int nvIndex,
                      int subnet, int node) {
            const QString controller = read ? c.Controller_Name : QStringLiteral("subnet %1 node %2").arg(subnet).arg(node);
            return controller + QLatin1Char(' ') + (nvRead ? nv.NV_Name : QStringLiteral("NV %1").arg(nvIndex));
        };
        failed = QStringLiteral("the binding of %1 to %2 cannot be made again")
                     .arg(end(outputRead, output, outputNVRead, outputNV, binding.Output_NV_Index, binding.Output_Subnet_ID,
                              binding.Output_Controller_ID),
                          end(inputRead, input, inputNVRead, inputNV, binding.Input_NV_Index, binding.Input_Subnet_ID,
                              binding.Input_Controller_ID));
        return 0;
    }
    if (output.Config_State != 0)
        db.SetControllerConfigState(output.Network_ID, output.Subnet_ID, output.Controller_ID, 1);
    if (input.Config_State != 0)
        db.SetControllerConfigState(input.Network_ID, input.Subnet_ID, input.Controller_ID, 1);
    return 1;
}
