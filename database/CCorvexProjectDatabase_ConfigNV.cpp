// Images of a controller's configuration network variables: created from the catalogue, read and
// stored by name, listed for download by their change flags, reset and copied.
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "ControllerValueRows.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "ProjectDatabaseSupport.h"
#include "ProjectImageReset.h"

#include <map>
#include <utility>

using projectdb::NodeFilter;
using projectdb::OpenOrFail;

namespace {

const QString kOpenFailed = QStringLiteral("Project Config_NV Table Open Failed");
const QString kOfflineNVName = QStringLiteral("nciIoSelect");

void SelectNamed(CRecordSet& set, int networkId, int subnetId, int controllerId, const QString& name)
{
    // The catalogue's spelling counts: names compare exactly.
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId) + QStringLiteral(" AND \"NVName\" = ? COLLATE BINARY"),
                  {name});
}

int ListRows(CCorvexDatabase& db, const QString& filter, QStringList& names, QStringList& values,
             bool reportOpenFailure = false)
{
    CRecordSet set(db, "Config_NV");
    set.SetFilter(filter);
    if (!OpenOrFail(set)) {
        if (reportOpenFailure)
            platform::MessageBox(kOpenFailed);
        return 0;
    }
    if (set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        names << set.Text("NVName");
        values << set.Text("NVValue");
    }
    return 1;
}

const QString kNodeCondition =
    QStringLiteral("\"Controller_ID\" = ? AND \"Network_ID\" = ? AND \"Subnet_ID\" = ?");

int SetAllFlags(CCorvexDatabase& db, int networkId, int subnetId, int controllerId, int state)
{
    const QVariantList node{controllerId, networkId, subnetId};
    try {
        static const QString rows = QStringLiteral("SELECT count(*) FROM \"Config_NV\" WHERE ") + kNodeCondition;
        if (db.Scalar(rows, node).toInt() == 0)
            return 0;
    } catch (const CDBException&) {
        return 0;
    }
    // Every row of the controller is marked in one commit, or none is: a mark that stops half-way
    // would leave the next commission sending only some of what it must.
    CTransaction transaction(db);
    static const QString mark = QStringLiteral("UPDATE \"Config_NV\" SET \"ChangedOrNot\" = ? WHERE ") + kNodeCondition;
    db.ExecuteSQL(mark, QVariantList{state & 0xFF} + node);
    return transaction.Commit() ? 1 : 0;
}

} // namespace

int CCorvexProjectDatabase::AddControllerEntryToConfigNvTable(int networkId, unsigned char subnetId,
                                                              unsigned char controllerId, int type)
{
    static const QString templateRows = QStringLiteral(
        "SELECT \"NVName\", \"NVValue\", \"Array_Index\", \"ChangedOrNot\" FROM \"Config_NV\" "
        "WHERE \"Controller_Type\" = ? ORDER BY rowid");
    const std::vector<QVariantList>* rows = CatalogueRows(type, templateRows);
    if (!rows)
        return 0;
    // A project without the table fails here, also for a type without rows.
    CRecordSet set(*this, "Config_NV");
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    try {
        QVariantList values;
        values.reserve(qsizetype(rows->size()) * 9);
        for (const QVariantList& row : *rows) {
            const QString name = row[0].toString();
            values << networkId << int(subnetId) << int(controllerId) << (type & 0xFF) << name
                   << (type == ctype::DEZAD && name == kOfflineNVName ? 1 : 0) << row[1].toString() << row[2].toInt()
                   << row[3].toInt();
        }
        projectdb::InsertRows(*this, QStringLiteral("Config_NV"),
                              QStringLiteral("\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                                             "\"NVName\", \"Offline\", \"NVValue\", \"Array_Index\", \"ChangedOrNot\""),
                              9, values);
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::GetConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                         QStringList& names, QStringList& values)
{
    return ListRows(*this, NodeFilter(networkId, subnetId, controllerId), names, values);
}

int CCorvexProjectDatabase::GetOfflineConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                QStringList& names, QStringList& values)
{
    return ListRows(*this, NodeFilter(networkId, subnetId, controllerId) + QStringLiteral(" AND \"Offline\" = 1"),
                    names, values, true);
}

int CCorvexProjectDatabase::GetOnlineConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                               QStringList& names, QStringList& values)
{
    return ListRows(*this, NodeFilter(networkId, subnetId, controllerId) + QStringLiteral(" AND \"Offline\" = 0"),
                    names, values);
}

int CCorvexProjectDatabase::GetChangedConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                QStringList& names, QStringList& values)
{
    return ListRows(*this, NodeFilter(networkId, subnetId, controllerId) + QStringLiteral(" AND \"ChangedOrNot\" = 1"),
                    names, values);
}

int CCorvexProjectDatabase::GetChangedOfflineConfigNVs(int networkId, unsigned char subnetId,
                                                       unsigned char controllerId, QStringList& names,
                                                       QStringList& values)
{
    return ListRows(*this,
                    NodeFilter(networkId, subnetId, controllerId)
                        + QStringLiteral(" AND \"Offline\" = 1 AND \"ChangedOrNot\" = 1"),
                    names, values);
}

int CCorvexProjectDatabase::GetChangedOnlineConfigNVs(int networkId, unsigned char subnetId,
                                                      unsigned char controllerId, QStringList& names,
                                                      QStringList& values)
{
    return ListRows(*this,
                    NodeFilter(networkId, subnetId, controllerId)
                        + QStringLiteral(" AND \"Offline\" = 0 AND \"ChangedOrNot\" = 1"),
                    names, values);
}

int CCorvexProjectDatabase::GetNVDataFromProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                 const QString& name, QString& value)
{
    CRecordSet set(*this, "Config_NV");
    SelectNamed(set, networkId, subnetId, controllerId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    value = set.Text("NVValue");
    return 1;
}

int CCorvexProjectDatabase::SetNVDataInProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                               const QString& name, const QString& value)
{
    QString stored;
    GetNVDataFromProjDbs(networkId, subnetId, controllerId, name, stored);
    if (stored.compare(value, Qt::CaseInsensitive) == 0)
        return 1;
    CRecordSet set(*this, "Config_NV");
    SelectNamed(set, networkId, subnetId, controllerId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    try {
        set.Edit();
        set.SetValue("NVValue", value);
        set.SetValue("ChangedOrNot", 1);
        set.Update();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::SetNVChangedStatus(int networkId, unsigned char subnetId, unsigned char controllerId,
                                               unsigned char state)
{
    return SetAllFlags(*this, networkId, subnetId, controllerId, state);
}

int CCorvexProjectDatabase::SetConfigNVsState(int networkId, unsigned char subnetId, unsigned char controllerId,
                                              int state)
{
    return SetAllFlags(*this, networkId, subnetId, controllerId, state);
}

int CCorvexProjectDatabase::SetConfigNVState(int networkId, unsigned char subnetId, unsigned char controllerId,
                                             const QString& name, int state)
{
    // The first row of the name (an array's first element), as a record set over them edits.
    static const QString first = QStringLiteral("SELECT rowid FROM \"Config_NV\" WHERE ") + kNodeCondition
                                 + QStringLiteral(" AND \"NVName\" = ? COLLATE BINARY ORDER BY rowid LIMIT 1");
    QVariant row;
    try {
        row = Scalar(first, {int(controllerId), networkId, int(subnetId), name});
    } catch (const CDBException&) {
        return 0;
    }
    if (!row.isValid())
        return 0;
    static const QString mark = QStringLiteral("UPDATE \"Config_NV\" SET \"ChangedOrNot\" = ? WHERE rowid = ?");
    ExecuteSQL(mark, {state & 0xFF, row});
    return 1;
}

int CCorvexProjectDatabase::CopyDefaultValuesOnDecommision(int networkId, unsigned char subnetId,
                                                           unsigned char controllerId, int type)
{
    CTransaction tx(*this);
    if (!tx.IsActive())
        return 0;
    if (!CopyDefaultNVValuesOnDecommision(networkId, subnetId, controllerId, type)
        || !CopyDefaultAddrTableEntriesOnDecommision(networkId, subnetId, controllerId))
        return 0;
    WriteDatabaseTrace(QStringLiteral("Check has file variable 2"));
    if (m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->CheckHasFileVariables(type)
        && !CopyDefaultFVValuesOnDecommision(networkId, subnetId, controllerId, type))
        return 0;
    WriteDatabaseTrace(QStringLiteral("End Check has file variable 2"));
    return tx.Commit() ? 1 : 0;
}

int CCorvexProjectDatabase::CopyDefaultNVValuesOnDecommision(int networkId, unsigned char subnetId,
                                                             unsigned char controllerId, int type)
{
    projectdb::DefaultsReset how;
    how.table = QStringLiteral("Config_NV");
    how.typeColumn = QStringLiteral("Controller_Type");
    how.nameColumn = QStringLiteral("NVName");
    how.indexColumn = QStringLiteral("Array_Index");
    how.copiedColumns = {QStringLiteral("NVValue"), QStringLiteral("ChangedOrNot")};
    return projectdb::ResetRowsToCatalogueDefaults(*this, networkId, subnetId, controllerId, type, how);
}

namespace {

std::optional<QStringList> ValuesInOrder(CCorvexDatabase& db, int networkId, int subnetId, int controllerId)
{
    CRecordSet set(db, "Config_NV");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"ID\" ASC"));
    set.Open();
    if (set.IsEOF())
        return std::nullopt;
    QStringList values;
    for (; !set.IsEOF(); set.MoveNext())
        values << set.Text("NVValue");
    return values;
}

// Writes values into the controller's rows in ID order while both last; 0 when it has no row.
int WriteInOrder(CCorvexDatabase& db, const QStringList& values, int networkId, int subnetId, int controllerId)
{
    CRecordSet set(db, "Config_NV");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"ID\" ASC"));
    set.Open();
    if (set.IsEOF())
        return 0;
    for (qsizetype i = 0; i < values.size() && !set.IsEOF(); ++i, set.MoveNext()) {
        set.Edit();
        set.SetValue("NVValue", values[i]);
        set.Update();
    }
    return 1;
}

} // namespace

int CCorvexProjectDatabase::CopyConfigNVInfoFromSourceToTarget(int targetNetworkId, unsigned char targetSubnetId,
                                                               unsigned char targetControllerId, int sourceNetworkId,
                                                               unsigned char sourceSubnetId,
                                                               unsigned char sourceControllerId)
{
    return projectdb::CopyRowValuesBetween(*this, ValuesInOrder, WriteInOrder,
                                           {targetNetworkId, targetSubnetId, targetControllerId},
                                           {sourceNetworkId, sourceSubnetId, sourceControllerId});
}

int CCorvexProjectDatabase::CopyConfigNVInfoFromSource(int networkId, unsigned char subnetId,
                                                       unsigned char controllerId, QStringList& values)
{
    return projectdb::CopyRowValuesOut(*this, ValuesInOrder, {networkId, subnetId, controllerId}, values);
}

int CCorvexProjectDatabase::CopyConfigNVInfoToDest(const QStringList& values, int networkId, unsigned char subnetId,
                                                   unsigned char controllerId)
{
    return projectdb::CopyRowValuesIn(*this, WriteInOrder, values, {networkId, subnetId, controllerId});
}

namespace projectdb {

int ResetRowsToCatalogueDefaults(CCorvexProjectDatabase& project, int networkId, int subnetId, int controllerId, int type,
                                 const DefaultsReset& how)
{
    CCorvexDatabase* catalogue = project.CatalogueFile(type);
    if (!catalogue)
        return 0;
    CRecordSet set(project, how.table);
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    set.SetSort(QStringLiteral("\"ID\" ASC"));
    if (!OpenOrFail(set))
        return 0;
    CRecordSet templ(*catalogue, how.table);
    templ.SetFilter(QStringLiteral("\"%1\" = %2").arg(how.typeColumn).arg(type));
    templ.SetSort(QStringLiteral("\"ID\" ASC"));
    if (!OpenOrFail(templ) || templ.IsEOF())
        return 0;
    // Rows pair by name and index, so a project whose rows lie in another order than the
    // catalogue's still gets each row's own default.
    using Key = std::pair<QString, int>;
    std::map<QString, int> seen;
    auto keyOf = [&](const CRecordSet& row) {
        QString name = row.Text(how.nameColumn);
        int index = how.indexColumn.isEmpty() ? seen[name]++ : row.Int(how.indexColumn);
        return Key{name, index};
    };
    std::map<Key, QVariantList> defaults;
    for (; !templ.IsEOF(); templ.MoveNext()) {
        QVariantList values;
        for (const QString& column : how.copiedColumns)
            values << templ.Value(column);
        defaults.emplace(keyOf(templ), values);
    }
    seen.clear();
    try {
        for (; !set.IsEOF(); set.MoveNext()) {
            auto found = defaults.find(keyOf(set));
            if (found == defaults.end())
                continue;
            set.Edit();
            for (qsizetype i = 0; i < how.copiedColumns.size(); ++i)
                set.SetValue(how.copiedColumns[i], found->second[i]);
            if (how.changedOrNot)
                set.SetValue("ChangedOrNot", *how.changedOrNot);
            set.Update();
        }
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

} // namespace projectdb
