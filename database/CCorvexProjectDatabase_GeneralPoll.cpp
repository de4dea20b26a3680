// General-poll entries of a building manager: creation, fetch and release of an entry, freeing the
// entries of a deleted point, the building managers that poll a controller, and the copy to another
// building manager.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "ProjectDatabaseSupport.h"

using projectdb::OpenOrFail;

namespace {

constexpr int kEntries = 50;
const QString kTable = QStringLiteral("HMRGeneralPoll");

QString ManagerRows(int networkId, int subnetId, int controllerId)
{
    return QStringLiteral("\"NetworkID\" = %1 AND \"SubnetID\" = %2 AND \"ControllerID\" = %3")
        .arg(networkId)
        .arg(subnetId)
        .arg(controllerId);
}

void FreeEntry(CRecordSet& set)
{
    set.Edit();
    set.SetValue("UsedOrNot", 0);
    set.SetValue("ControllerName", QString(""));
    set.SetValue("NVName", QString(""));
    set.SetValue("FieldName", QString(""));
    set.Update();
}

} // namespace

int CCorvexProjectDatabase::AddEntriesToHMRGPTable(int networkId, unsigned char subnetId, unsigned char controllerId)
{
    try {
        CRecordSet set(*this, kTable);
        set.SetFilter(QStringLiteral("0"));
        if (!OpenOrFail(set))
            return 0;
        // All 50 or none: a building manager with part of its entries would index past its rows.
        CTransaction transaction(*this);
        for (int i = 0; i < kEntries; ++i) {
            set.AddNew();
            set.SetValue("NetworkID", networkId);
            set.SetValue("SubnetID", int(subnetId));
            set.SetValue("ControllerID", int(controllerId));
            set.SetValue("General_Poll_Index", i);
            set.SetValue("UsedOrNot", 0);
            set.Update();
        }
        return transaction.Commit() ? 1 : 0;
    } catch (const CDBException&) {
        return 0;
    }
}

int CCorvexProjectDatabase::FetchGPIndexFromGPTable(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                    QString controllerName, QString nvName, QString fieldName,
                                                    int& index)
{
    QString manager = ManagerRows(networkId, subnetId, controllerId);
    CRecordSet set(*this, kTable);
    set.SetFilter(manager + QStringLiteral(" AND \"ControllerName\" = ? AND \"NVName\" = ? AND \"FieldName\" = ?"),
                  {controllerName, nvName, fieldName});
    set.SetSort(QStringLiteral("\"General_Poll_Index\" ASC"));
    if (!OpenOrFail(set))
        return 0;
    if (!set.IsEOF()) {
        int used = set.Int("UsedOrNot");
        int found = set.Int("General_Poll_Index");
        set.Edit();
        set.SetValue("UsedOrNot", used + 1);
        set.Update();
        index = found;
        return 1;
    }

    set.SetFilter(manager + QStringLiteral(" AND \"UsedOrNot\" = 0"));
    if (!OpenOrFail(set))
        return 0;
    if (!set.IsEOF()) {
        int found = set.Int("General_Poll_Index");
        set.Edit();
        set.SetValue("UsedOrNot", 1);
        set.SetValue("ControllerName", controllerName);
        set.SetValue("NVName", nvName);
        set.SetValue("FieldName", fieldName);
        set.Update();
        index = found;
        return 1;
    }
    set.Close();

    ControllerData polled;
    GetControllerDetailsFromName(networkId, controllerName, polled);
    NVFieldDetails field;
    field.Controller_Type_ID = static_cast<unsigned char>(polled.Controller_Type);
    field.NVName = nvName;
    field.Field_Name = fieldName;
    WriteDatabaseTrace(QStringLiteral("start GetNVFieldsDetailsFromGenDBS"));
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetNVFieldsDetailsFromGenDBS(field);
    WriteDatabaseTrace(QStringLiteral("end GetNVFieldsDetailsFromGenDBS"));
    platform::MessageBox(QStringLiteral("Unable to Fetch a free General Poll Index for the point \"%1:%2\"")
                             .arg(controllerName, field.FieldAliasName),
                         platform::MB_OK);
    return 0;
}

int CCorvexProjectDatabase::DecrementGPStausInGPTable(int networkId, unsigned char subnetId,
                                                      unsigned char controllerId, unsigned char& index, int& freed)
{
    CRecordSet set(*this, kTable);
    set.SetFilter(ManagerRows(networkId, subnetId, controllerId)
                  + QStringLiteral(" AND \"General_Poll_Index\" = %1").arg(int(index)));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    int used = set.Int("UsedOrNot");
    if (used > 1) {
        set.Edit();
        set.SetValue("UsedOrNot", used - 1);
        set.Update();
        freed = 0;
    } else {
        FreeEntry(set);
        freed = 1;
    }
    return 1;
}

int CCorvexProjectDatabase::GetGPTableEntries(int networkId, unsigned char subnetId, unsigned char controllerId,
                                              std::vector<GeneralPollUse>& entries)
{
    entries.clear();
    CRecordSet set(*this, kTable);
    set.SetFilter(ManagerRows(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"General_Poll_Index\" ASC, \"ID\" ASC"));
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        entries.push_back({set.Int("General_Poll_Index"), set.Int("UsedOrNot"), set.Text("ControllerName"),
                           set.Text("NVName"), set.Text("FieldName")});
    return 1;
}

int CCorvexProjectDatabase::Delete_If_Present_In_HMRGeneralPoll(int networkId, QString controllerName,
                                                                QString nvName, QString fieldName)
{
    // With no text at all every entry of the network would be freed: refused.
    if (networkId < 1 || (controllerName.isEmpty() && nvName.isEmpty() && fieldName.isEmpty()))
        return 0;
    QString filter = QStringLiteral("\"NetworkID\" = %1").arg(networkId);
    QVariantList binds;
    const std::pair<const char*, QString*> conditions[] = {
        {"ControllerName", &controllerName}, {"NVName", &nvName}, {"FieldName", &fieldName}};
    for (const auto& [column, text] : conditions) {
        if (text->isEmpty())
            continue;
        filter += QStringLiteral(" AND \"%1\" = ?").arg(QLatin1String(column));
        binds << *text;
    }
    CRecordSet set(*this, kTable);
    set.SetFilter(filter, binds);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    CTransaction transaction(*this);
    for (; !set.IsEOF(); set.MoveNext())
        FreeEntry(set);
    return transaction.Commit() ? 1 : 0;
}

int CCorvexProjectDatabase::GetListOfDependentVN36sFromGenPollTable(int networkId, QString controllerName,
                                                                    CObjectDataList& list)
{
    if (networkId < 1)
        return 0;
    CRecordSet set(*this, kTable);
    QString filter = QStringLiteral("\"NetworkID\" = %1").arg(networkId);
    QVariantList binds;
    if (!controllerName.isEmpty()) {
        filter += QStringLiteral(" AND \"ControllerName\" = ?");
        binds << controllerName;
    }
    set.SetFilter(filter, binds);
    set.SetSort(QStringLiteral("\"ID\" ASC"));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    CObjectData* last = nullptr;
    for (; !set.IsEOF(); set.MoveNext()) {
        int network = set.Int("NetworkID");
        auto subnet = static_cast<unsigned char>(set.Int("SubnetID"));
        auto controller = static_cast<unsigned char>(set.Int("ControllerID"));
        if (last && last->Network_ID == network && last->Subnet_ID == subnet && last->Controller_ID == controller)
            continue;
        auto record = std::make_unique<CObjectData>();
        record->Network_ID = network;
        record->Subnet_ID = subnet;
        record->Controller_ID = controller;
        last = record.get();
        list.push_back(std::move(record));
    }
    return list.empty() ? 0 : 1;
}

int CCorvexProjectDatabase::ReplicateHMRGeneralPollTableEntries(int sourceNetworkId, unsigned char sourceSubnetId,
                                                                unsigned char sourceControllerId, int destNetworkId,
                                                                unsigned char destSubnetId,
                                                                unsigned char destControllerId)
{
    // Deleting the destination first would delete the source as well.
    if (sourceNetworkId == destNetworkId && sourceSubnetId == destSubnetId && sourceControllerId == destControllerId)
        return 0;
    const QVariantList source{sourceNetworkId, int(sourceSubnetId), int(sourceControllerId)};
    const QVariantList dest{destNetworkId, int(destSubnetId), int(destControllerId)};
    try {
        CTransaction transaction(*this);
        ExecuteSQL(QStringLiteral("DELETE FROM \"HMRGeneralPoll\" WHERE \"NetworkID\" = ? AND \"SubnetID\" = ? AND "
                                  "\"ControllerID\" = ?"),
                   dest);
        ExecuteSQL(QStringLiteral("INSERT INTO \"HMRGeneralPoll\" (\"NetworkID\", \"SubnetID\", \"ControllerID\", "
                                  "\"General_Poll_Index\", \"UsedOrNot\", \"ControllerName\", \"NVName\", \"FieldName\") "
                                  "SELECT ?, ?, ?, \"General_Poll_Index\", \"UsedOrNot\", \"ControllerName\", "
                                  "\"NVName\", \"FieldName\" FROM \"HMRGeneralPoll\" WHERE \"NetworkID\" = ? AND "
                                  "\"SubnetID\" = ? AND \"ControllerID\" = ? ORDER BY \"ID\""),
                   dest + source);
        ExecuteSQL(QStringLiteral("DELETE FROM \"HMRRemotePoints\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? "
                                  "AND \"Controller_ID\" = ?"),
                   dest);
        ExecuteSQL(QStringLiteral("INSERT INTO \"HMRRemotePoints\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                                  "\"Remote_Point_name\", \"Remote_point\", \"Bound_Type\", \"Remote_Controller_Name\", "
                                  "\"Remote_NV_name\", \"Remote_Field_name\", \"NV_bound\", \"RemoteControllerID\", "
                                  "\"RemoteControllerSubID\", \"FGPRecordNo\") "
                                  "SELECT ?, ?, ?, \"Remote_Point_name\", \"Remote_point\", \"Bound_Type\", "
                                  "\"Remote_Controller_Name\", \"Remote_NV_name\", \"Remote_Field_name\", \"NV_bound\", "
                                  "\"RemoteControllerID\", \"RemoteControllerSubID\", \"FGPRecordNo\" "
                                  "FROM \"HMRRemotePoints\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
                                  "\"Controller_ID\" = ? ORDER BY \"ID\""),
                   dest + source);
        // Points served by a binding are not copied: the destination has no such binding.
        ExecuteSQL(QStringLiteral("UPDATE \"HMRRemotePoints\" SET \"Remote_point\" = 0, \"Bound_Type\" = 0, "
                                  "\"RemoteControllerID\" = 0, \"RemoteControllerSubID\" = 0, \"FGPRecordNo\" = 0, "
                                  "\"Remote_Controller_Name\" = '', \"Remote_NV_name\" = '', \"Remote_Field_name\" = '' "
                                  "WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ? AND "
                                  "\"FGPRecordNo\" = -1"),
                   dest);
        if (!transaction.Commit())
            return 0;
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}
