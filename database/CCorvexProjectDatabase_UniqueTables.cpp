// Repair of the identifier counters of a restored project: the project repair resets a network's
// counters, rebuilds them from what the network holds, and then binds the network again.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

using projectdb::OpenOrFail;

namespace {

constexpr int kFirstGroupId = 20;

// The first row of the table in the given order, or nothing.
bool ReadHighest(CCorvexDatabase& db, const char* table, const QString& filter, const char* column, int& value)
{
    CRecordSet set(db, table);
    set.SetFilter(filter);
    set.SetSort(QStringLiteral("\"%1\" DESC").arg(QLatin1String(column)));
    if (!set.Open() || set.IsEOF())
        return false;
    value = set.Int(column);
    return true;
}

} // namespace

int CCorvexProjectDatabase::ReadExistingBindings(int networkId, std::vector<ExistingBindingRecord>& list)
{
    CRecordSet set(*this, "Controller_Binding");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1").arg(networkId));
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        ExistingBindingRecord r;
        r.Output_Controller_ID = static_cast<unsigned char>(set.Int("Output_Controller_ID"));
        r.Input_Controller_ID = static_cast<unsigned char>(set.Int("Input_Controller_ID"));
        r.Network_ID = set.Int("Network_ID");
        r.Output_NV_Index = set.Int("Output_NV_Index");
        r.Input_NV_Index = set.Int("Input_NV_Index");
        r.Binding_Type = set.Int("Binding_Type");
        r.SN_or_Group = set.Int("SN_or_Group");
        r.Output_Subnet_ID = static_cast<unsigned char>(set.Int("Output_Subnet_ID"));
        r.Input_Subnet_ID = static_cast<unsigned char>(set.Int("Input_Subnet_ID"));
        r.Updated = static_cast<unsigned char>(set.Int("Updated"));
        r.Explicit_Binding = set.Int("Explicit_Binding");
        r.Service_Type = set.Int("Service_Type");
        list.push_back(r);
    }
    return 1;
}

int CCorvexProjectDatabase::CorrectUniqueTables(int networkId)
{
    // All or nothing: a reset that stopped half way would leave a counter table without its row.
    CTransaction tx(*this);
    try {
        int lastNetwork = 0;
        {
            CRecordSet networks(*this, "Networks");
            networks.SetSort(QStringLiteral("\"Network_ID\" DESC"));
            if (!networks.Open())
                return 0;
            if (!networks.IsEOF())
                lastNetwork = networks.Int("Network_ID");
        }
        ExecuteSQL(QStringLiteral("DELETE FROM \"UniqueNetworkID\""));
        ExecuteSQL(QStringLiteral("INSERT INTO \"UniqueNetworkID\" (\"Unique ID\") VALUES (?)"), {lastNetwork});
        ExecuteSQL(QStringLiteral("DELETE FROM \"UniqueSiteID\""));
        ExecuteSQL(QStringLiteral("INSERT INTO \"UniqueSiteID\" (\"Next\") VALUES (1)"));
        if (networkId != 0)
            ExecuteSQL(QStringLiteral("DELETE FROM \"UniqueSubnetID\" WHERE \"NetworkID\" = ?"), {networkId});
        ExecuteSQL(QStringLiteral("DELETE FROM \"UniqueSelector\" WHERE \"Network_ID\" = ?"), {networkId});
        ExecuteSQL(QStringLiteral("DELETE FROM \"UniqueGroupId\" WHERE \"Network_Id\" = ?"), {networkId});
    } catch (const CDBException&) {
        return 0;
    }
    return tx.Commit() ? 1 : 0;
}

int CCorvexProjectDatabase::CreateNewSelectorAndGroupIdForNetworks(int networkId)
{
    AddRecordsToUniqueSubnetIdTable(networkId);
    AddRecords_To_UniqSelectorTable(networkId);
    AddRecords_To_UniqGroupTable(networkId);
    return 1;
}

int CCorvexProjectDatabase::AddRecordsToUniqueSubnetIdTable(int networkId)
{
    int highest = 0;
    try {
        ReadHighest(*this, "Subnets", QStringLiteral("\"Network_ID\" = %1").arg(networkId), "Subnet_ID", highest);
    } catch (const CDBException&) {
        return 0;
    }
    CRecordSet set(*this, "UniqueSubnetID");
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    set.AddNew();
    set.SetValue("NetworkID", networkId);
    set.SetValue("Next", highest + 1);
    set.Update();
    return 1;
}

int CCorvexProjectDatabase::AddRecords_To_UniqSelectorTable(int networkId)
{
    int next = 0;
    try {
        int highest = 0;
        if (ReadHighest(*this, "Controller_Binding", QStringLiteral("\"Network_ID\" = %1").arg(networkId),
                        "NV_Selector_Alloted", highest))
            next = highest + 1;
    } catch (const CDBException&) {
        return 0;
    }
    CRecordSet set(*this, "UniqueSelector");
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    set.AddNew();
    set.SetValue("Network_ID", networkId);
    set.SetValue("Next_Selector", next);
    set.SetValue("Deleted", 0);
    set.Update();
    return 1;
}

int CCorvexProjectDatabase::AddRecords_To_UniqGroupTable(int networkId)
{
    int next = kFirstGroupId;
    try {
        int highest = 0;
        if (ReadHighest(*this, "GroupTable", QStringLiteral("\"Network_ID\" = %1").arg(networkId), "Group_ID", highest)
            && highest >= kFirstGroupId)
            next = highest + 1;
    } catch (const CDBException&) {
        return 0;
    }
    CRecordSet set(*this, "UniqueGroupId");
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    set.AddNew();
    set.SetValue("Network_Id", networkId);
    set.SetValue("Next_GroupId", next);
    set.SetValue("Deleted", 0);
    set.Update();
    return 1;
}

int CCorvexProjectDatabase::MakeMissingCounterRows()
{
    try {
        CTransaction transaction(*this);
        if (!transaction.IsActive())
            return 0;
        ExecuteSQL(QStringLiteral("INSERT INTO \"UniqueNetworkID\" (\"Unique ID\") SELECT 0 "
                                  "WHERE NOT EXISTS (SELECT 1 FROM \"UniqueNetworkID\")"));
        ExecuteSQL(QStringLiteral("UPDATE \"UniqueNetworkID\" SET \"Unique ID\" = "
                                  "(SELECT MAX(\"Network_ID\") FROM \"Networks\") "
                                  "WHERE \"Unique ID\" < (SELECT IFNULL(MAX(\"Network_ID\"), 0) FROM \"Networks\")"));
        for (const char* table : {"UniqueDomainID", "UniqueSiteID"})
            ExecuteSQL(QStringLiteral("INSERT INTO \"%1\" (\"Next\") SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM \"%1\")")
                           .arg(QLatin1String(table)));

        std::vector<int> networks;
        {
            CRecordSet set(*this, "Networks");
            if (!OpenOrFail(set))
                return 0;
            for (; !set.IsEOF(); set.MoveNext())
                networks.push_back(set.Int("Network_ID"));
        }
        const auto missing = [this](const char* table, const char* column, int network) {
            return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ?")
                              .arg(QLatin1String(table), QLatin1String(column)),
                          {network})
                       .toInt()
                   == 0;
        };
        for (int network : networks) {
            if (missing("UniqueSubnetID", "NetworkID", network) && !AddRecordsToUniqueSubnetIdTable(network))
                return 0;
            if (missing("UniqueSelector", "Network_ID", network) && !AddRecords_To_UniqSelectorTable(network))
                return 0;
            if (missing("UniqueGroupId", "Network_Id", network) && !AddRecords_To_UniqGroupTable(network))
                return 0;
        }
        // A subnet's controller numbers go on after the highest it holds (a fixed number above the
        // range does not count); past the range the pool is empty.
        ExecuteSQL(QStringLiteral(
            "INSERT INTO \"UniqueContrID\" (\"Network_ID\", \"Subnet_ID\", \"NextConID\", \"Deleted\") "
            "SELECT s.\"Network_ID\", s.\"Subnet_ID\", "
            "CASE WHEN IFNULL(MAX(c.\"Controller_ID\"), 0) >= 120 THEN 0 ELSE IFNULL(MAX(c.\"Controller_ID\"), 0) + 1 END, '' "
            "FROM \"Subnets\" s LEFT JOIN \"Controllers\" c ON c.\"Network_ID\" = s.\"Network_ID\" "
            "AND c.\"Subnet_ID\" = s.\"Subnet_ID\" AND c.\"Controller_ID\" <= 120 "
            "WHERE NOT EXISTS (SELECT 1 FROM \"UniqueContrID\" u WHERE u.\"Network_ID\" = s.\"Network_ID\" "
            "AND u.\"Subnet_ID\" = s.\"Subnet_ID\") "
            "GROUP BY s.\"Network_ID\", s.\"Subnet_ID\""));
        return transaction.Commit() ? 1 : 0;
    } catch (const CDBException& e) {
        WriteDatabaseTrace(QStringLiteral("Counter rows not made: ") + e.m_strError);
        return 0;
    }
}
