// Controllers of older releases could hold numbers above 120, which this release never hands out:
// each takes a free number, and every row and node reference that names it follows. One controller
// is one change of the database, so none is ever left half renumbered.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CDomainTableEntry.h"
#include "ControllerFileVariable.h"
#include "ControllerModels.h"
#include "PointRecords.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"

#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr std::uint8_t kHighestControllerId = 120;
constexpr short kVN36BModificationDates = 214;

// Node references of one file variable of a holder kind: base + first .. base + last, or the base
// alone for -1, -1; flag: bit 7 is the network's domain bit.
struct NodeReferences {
    const char* fileVariable;
    const char* base;
    int first;
    int last;
    bool flag;
};

// The node references of the VN36A's and VN36C's point records, each with the domain bit.
std::vector<NodeReferences> ReferencesOf(std::initializer_list<const pointrecords::Layout*> layouts)
{
    std::vector<NodeReferences> references;
    for (const pointrecords::Layout* layout : layouts)
        references.push_back({layout->fileVariable, layout->fields.node, layout->first, layout->last, true});
    return references;
}
const std::vector<NodeReferences> kVN36AReferences = ReferencesOf({
    &pointrecords::kVN36ADeviceAlarm, &pointrecords::kVN36ADigitalAlarm, &pointrecords::kVN36AAnalogAlarm,
    &pointrecords::kVN36AAlarmHistory, &pointrecords::kVN36ACounter, &pointrecords::kVN36AGeneralPoll,
    &pointrecords::kVN36ALoadAssignment, &pointrecords::kVN36ARuntime, &pointrecords::kVN36AScheduleAssignment,
    &pointrecords::kVN36ATrend, &pointrecords::kVN36AAttributes, &pointrecords::kVN36ADialOut,
});
const std::vector<NodeReferences> kVN36CReferences =
    ReferencesOf({&pointrecords::kVN36CGeneralPoll, &pointrecords::kVN36CAttributes});
const std::vector<NodeReferences> kKP2PointLists{
    {"_nciPDL_1", "byNodeAddress_", 1, 68, true},
    {"_nciPDL_2", "byNodeAddress_", 1, 68, true},
    {"_nciPDL_3", "byNodeAddress_", 1, 68, true},
};
const std::vector<NodeReferences> kM5100References{{"AssignFile", "node_", 1, 4, false}};
const std::vector<NodeReferences> kM5170References{{"NciRFNode", "Node", 1, 14, false}};
const std::vector<NodeReferences> kVN36BReferences{
    {"Load_Assignment_File", "NodeID_", 1, 120, false},
    {"Demand_Limit_Control_Config", "PulseMeterNodeId", -1, -1, false},
    {"Demand_Limit_Control_Config", "NodeID_", 1, 50, false},
};
const std::vector<NodeReferences> kKeypaneReferences{
    {"Analog_Alarm_Config", "NodeID_", 1, 20, false},
    {"Digital_Alarm_Config", "NodeID_", 1, 20, false},
    {"NciPDL", "byNodeAddress_", 1, 24, false},
};

// A KP2 record that names a node on a subnet: its subnet and node fields.
struct KP2NodeRecord {
    const char* nameFormat;
    int count;
    const char* subnetField;
    const char* nodeField;
};
constexpr KP2NodeRecord kKP2PointAlarms{"_nciPointAlarmsInfoHmr%1", 4, "HMR_SubentID", "HMR_NodeID"};
constexpr KP2NodeRecord kKP2LocalInputs[] = {
    {"_nciHmrLocalInputsInfo%1", 4, "SubentID", "NodeID"},
    {"_nciTdxLocalInputsInfo%1", 10, "SubentID", "NodeID"},
};

// The subnet and node (bits 0 to 6) that a KP2 record names; nothing when it cannot be read.
std::optional<std::pair<std::uint8_t, std::uint8_t>> ReadKP2Node(CCorvexProjectDatabase& db, const ControllerData& holder,
                                                                 const QString& name, const KP2NodeRecord& record)
{
    ControllerFileVariable fv(db, holder, name);
    std::uint8_t subnet = 0, node = 0;
    if (!fv.Loaded() || !fv.GetByte(QLatin1String(record.subnetField), subnet)
        || !fv.GetByte(QLatin1String(record.nodeField), node))
        return std::nullopt;
    return std::make_pair(subnet, std::uint8_t(node & 0x7F));
}

} // namespace

int CProject::ReplaceControllerIDsGreaterThan120(QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    repair::LibraryDatabaseScope scope(db);
    // Numbers above 120 released by older releases must not be handed out again.
    db.RepairDeletedControllerIDInUniqueContIDTable(0);

    QStringList networks;
    db.GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& networkName : networks) {
        int networkId = db.Get_NetworkID_From_Project_Database(networkName);
        QStringList names;
        db.GetControllersInNetworkFromProjectDatabase(networkName, names);
        if (names.isEmpty())
            continue;
        ControllerData first;
        if (!db.GetControllerDetailsFromName(networkId, names.front(), first))
            continue;
        unsigned char subnetId = first.Subnet_ID;
        QStringList candidates;
        if (!db.GetControllersWithControllerIDGreaterThan120(networkId, subnetId, candidates))
            continue;

        for (const QString& name : candidates) {
            ControllerData controller;
            // Names are looked up in the whole network: never touch a namesake of another subnet.
            if (!db.GetControllerDetailsFromName(networkId, name, controller) || controller.Subnet_ID != subnetId
                || controller.Controller_ID <= kHighestControllerId)
                continue;
            const std::uint8_t oldId = controller.Controller_ID;
            unsigned char newId = 0;
            try {
                // The number handed out goes back to the pool when the change is undone.
                CTransaction change(db);
                try {
                    db.GetUniqueControllerID(networkId, subnetId, newId);
                } catch (const CDBException&) {
                    // A subnet without its pool row has no number to give.
                    newId = 0;
                }
                if (newId == 0) {
                    WriteRestoreLog(
                        QStringLiteral("Unable to get a new controllerID from the database to replace the controller with ID 121"),
                        logFileName);
                    continue;
                }
                bool renumbered = true;
                for (const ControllerIdColumn& column : CCorvexProjectDatabase::ControllerIdColumns())
                    if (!UpdateControllerIDInTable(logFileName, column, newId, oldId, networkId, subnetId)) {
                        renumbered = false;
                        break;
                    }
                if (!renumbered)
                    continue;
                ReplaceNodeIDInDomainEntries(controller, newId);
                ReplaceNodeIDInAddressTables(networkId, newId, oldId, subnetId);
                ReplaceNodeIDInVN36AConfig(networkId, newId, oldId);
                ReplaceNodeIDInVN36CConfig(networkId, newId, oldId);
                ReplaceNodeIDInKP2Config(networkId, newId, oldId);
                ReplaceNodeIDInM5100Config(networkId, newId, oldId);
                ReplaceNodeIDInM5170Config(networkId, newId, oldId);
                ReplaceNodeIDInVN36BConfig(networkId, newId, oldId);
                ReplaceNodeIDInKeypaneConfig(networkId, newId, oldId);
                if (!change.Commit())
                    throw CDBException(QStringLiteral("the change could not be committed"));
            } catch (const CDBException& error) {
                WriteRestoreLog(QStringLiteral("Failed to update the controller with ID %1 with %2, Error is %3")
                                    .arg(QString::number(oldId), QString::number(newId), error.m_strError),
                                logFileName);
            }
        }
    }
    return 1;
}

int CProject::UpdateControllerIDInTable(QString& logFileName, const ControllerIdColumn& column, std::uint8_t newId,
                                        std::uint8_t oldId, int networkId, std::uint8_t subnetId)
{
    if (!m_pProjectDatabase)
        return 0;
    try {
        m_pProjectDatabase->ReplaceControllerIDInColumn(column, networkId, subnetId, newId, oldId);
    } catch (const CDBException& error) {
        WriteRestoreLog(QStringLiteral("Failed to update the controller with ID %1 with %2, Error is %3")
                            .arg(QString::number(oldId), QString::number(newId), error.m_strError),
                        logFileName);
        return 0;
    }
    return 1;
}

void CProject::ReplaceNodeIDInDomainEntries(ControllerData controller, std::uint8_t newId)
{
    for (std::uint8_t index : {0, 1}) {
        CDomainTableEntry entry(controller.Network_ID, controller.Subnet_ID, newId);
        entry.SetDomainIndex(index);
        entry.SetNodeInStoredEntry();
    }
    if (controller.Config_State != 0 && m_pProjectDatabase)
        m_pProjectDatabase->SetControllerConfigState(controller.Network_ID, controller.Subnet_ID, newId, 1);
}

void CProject::ReplaceNodeIDInAddressTables(int networkId, std::uint8_t newId, std::uint8_t oldId, std::uint8_t subnetId)
{
    if (m_pProjectDatabase)
        m_pProjectDatabase->UpdateControllerAddressTableEntries(networkId, newId, oldId, subnetId);
}

namespace {

// Every controller of that type in the network, read by name; records of another type are left out.
void ForEachHolder(CCorvexProjectDatabase& db, int networkId, int type, const std::function<void(const ControllerData&)>& visit)
{
    QStringList names;
    db.GetListOfControllersOfType(networkId, type, names);
    for (const QString& name : names) {
        ControllerData holder;
        if (db.GetControllerDetailsFromName(networkId, name, holder) && holder.Controller_Type == type)
            visit(holder);
    }
}

void ReplaceReferences(CProject& project, const ControllerData& holder, const std::vector<NodeReferences>& references,
                       std::uint8_t newId, std::uint8_t oldId)
{
    for (const NodeReferences& r : references)
        project.ReplaceNodeIDInFVFields(holder, QLatin1String(r.fileVariable), QLatin1String(r.base), r.first, r.last,
                                        newId, r.flag ? 1 : 0, oldId);
}

void ReplaceInHolders(CProject& project, int networkId, int type, const std::vector<NodeReferences>& references,
                      std::uint8_t newId, std::uint8_t oldId)
{
    if (CCorvexProjectDatabase* db = project.ProjectDatabase())
        ForEachHolder(*db, networkId, type,
                      [&](const ControllerData& holder) { ReplaceReferences(project, holder, references, newId, oldId); });
}

} // namespace

void CProject::ReplaceNodeIDInVN36AConfig(int networkId, std::uint8_t newId, std::uint8_t oldId)
{
    ReplaceInHolders(*this, networkId, ctype::VN36A, kVN36AReferences, newId, oldId);
}

void CProject::ReplaceNodeIDInVN36CConfig(int networkId, std::uint8_t newId, std::uint8_t oldId)
{
    ReplaceInHolders(*this, networkId, ctype::VN36C, kVN36CReferences, newId, oldId);
}

void CProject::ReplaceNodeIDInM5100Config(int networkId, std::uint8_t newId, std::uint8_t oldId)
{
    ReplaceInHolders(*this, networkId, ctype::M5100, kM5100References, newId, oldId);
}

void CProject::ReplaceNodeIDInM5170Config(int networkId, std::uint8_t newId, std::uint8_t oldId)
{
    ReplaceInHolders(*this, networkId, ctype::M5170, kM5170References, newId, oldId);
}

void CProject::ReplaceNodeIDInKeypaneConfig(int networkId, std::uint8_t newId, std::uint8_t oldId)
{
    ReplaceInHolders(*this, networkId, ctype::Keypane, kKeypaneReferences, newId, oldId);
}

void CProject::ReplaceNodeIDInKP2Config(int networkId, std::uint8_t newId, std::uint8_t oldId)
{
    if (!m_pProjectDatabase)
        return;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    ForEachHolder(db, networkId, ctype::Keypane2, [&](const ControllerData& holder) {
        ReplaceReferences(*this, holder, kKP2PointLists, newId, oldId);
        // A record that cannot be read is passed over; the others of the display still follow.
        for (int k = 1; k <= kKP2PointAlarms.count; ++k) {
            const QString name = QString(QLatin1String(kKP2PointAlarms.nameFormat)).arg(k);
            const auto node = ReadKP2Node(db, holder, name, kKP2PointAlarms);
            if (!node || node->first == 0 || node->second == 0)
                continue;
            if (node->second == oldId)
                ReplaceNodeIDInFVFields(holder, name, QLatin1String(kKP2PointAlarms.nodeField), -1, -1, newId, 1, oldId);
            ReplaceNodeIDInFVFields(holder, name, QStringLiteral("NodeID_"), 1, 40, newId, 1, oldId);
        }
        for (const KP2NodeRecord& record : kKP2LocalInputs)
            for (int k = 1; k <= record.count; ++k) {
                const QString name = QString(QLatin1String(record.nameFormat)).arg(k);
                const auto node = ReadKP2Node(db, holder, name, record);
                if (node && node->first != 0 && node->second != 0 && node->second == oldId)
                    ReplaceNodeIDInFVFields(holder, name, QLatin1String(record.nodeField), -1, -1, newId, 1, oldId);
            }
    });
}

void CProject::ReplaceNodeIDInVN36BConfig(int networkId, std::uint8_t newId, std::uint8_t oldId)
{
    if (!m_pProjectDatabase)
        return;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    ForEachHolder(db, networkId, ctype::VN36B, [&](const ControllerData& holder) {
        ReplaceReferences(*this, holder, kVN36BReferences, newId, oldId);
        // Its modification dates no longer match what the device holds: it is downloaded whole.
        db.SetControllerConfigState(holder.Network_ID, holder.Subnet_ID, holder.Controller_ID, 1);
        db.DeleteExtensionRecord(holder.Network_ID, holder.Subnet_ID, holder.Controller_ID, kVN36BModificationDates);
    });
}

int CProject::ReplaceNodeIDInFVFields(ControllerData holder, const QString& fileVariable, const QString& base, int first,
                                      int last, std::uint8_t newId, int withFlag, std::uint8_t oldId)
{
    if (!m_pProjectDatabase)
        return 0;
    ControllerFileVariable fv(*m_pProjectDatabase, holder, fileVariable);
    if (!fv.Loaded())
        return 0;
    std::uint8_t flag = 0;
    if (withFlag)
        GetDomainIndexBit(holder.Network_ID, flag);
    const auto value = std::uint8_t(newId | flag);
    QStringList fields;
    if (first == -1 && last == -1)
        fields << base;
    else
        for (int i = first; i <= last; ++i)
            fields << base + QString::number(i);
    bool written = false;
    for (const QString& field : fields) {
        std::uint8_t stored = 0;
        if (!fv.GetByte(field, stored))
            continue;
        // A flagged reference matches whatever its domain bit holds.
        const std::uint8_t node = withFlag ? std::uint8_t(stored & 0x7F) : stored;
        if (node == oldId && fv.SetByte(field, value))
            written = true;
    }
    if (written)
        fv.Store();
    return 1;
}
