/*
 * Keeps a subnet's controllers in step between the project database and the object list the subnet
 * owns. Adding, deleting and editing follow one pattern: database steps run in a transaction, a
 * failed step throws or returns early, and the list and count are put back by hand because a
 * rollback covers only rows. Observers hear of a change after the commit. Bindings between
 * controllers are left to the system bindings interface, reached through the thin forwarding
 * methods at the end. Order matters throughout the delete: references are found through the
 * bindings, so they are cleared before the bindings go, and the controller's record is read before
 * its row is removed.
 */
#include "CSubnet.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CDBException.h"
#include "CDomainTableEntry.h"
#include "CConfigImage.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "ISystemBindings.h"
#include "PluginCall.h"
#include "ProjectRecords.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <optional>

namespace {
// A VN36C's object n has its schedule input at NV index 71 + n and its demand-limit shed input at
// 53 + n; a catalogue marks the schedule input of the other types with transfer mechanism 5.
constexpr int vn36cScheduleInputBase = 71;
// Both bases are subtracted from a binding's input index to find the object: index 75 is schedule
// input 75 - 71 = object 4, and index 60 is shed input 60 - 53 = object 7.
constexpr int vn36cShedInputBase = 53;
constexpr unsigned char scheduleMechanism = 5;
// Values of a binding's Explicit_Binding that ClearScheduleAndShedReferences tells apart to choose
// between clearing a mark on the target and taking it off a list.
constexpr int explicitBinding = 1;
constexpr int alarmMappingBinding = -106;
constexpr int shedBinding = -103;

// The open project's own database comes first and the global one is the fallback, so the result is
// null only when neither exists. Public methods test it once; the helpers they call rely on that
// test.
CCorvexProjectDatabase* projectDatabase()
{
    CProject* project = CurrentProject();
    if (project && project->ProjectDatabase())
        return project->ProjectDatabase();
    return m_pDLLProjDbsPtr;
}

// Called before a controller object is destroyed, so that the project does not keep a pointer to
// freed memory. Another current controller is left alone.
void clearCurrentController(CController* controller)
{
    if (CProject* project = CurrentProject(); project && project->CurrentController() == controller)
        project->SetCurrentController(nullptr);
}

// A failed step of an add or a delete: the transaction is rolled back by its guard.
struct StepFailed {};

// Turns the 0 of a database or binding call into an exception, which leaves the transaction's
// block and so undoes the earlier steps. Calls whose 0 is acceptable are made without it.
void require(int result)
{
    if (!result)
        throw StepFailed{};
}

// The power master of the network, when it has one.
std::optional<ControllerData> powerMaster(CCorvexProjectDatabase& db, int networkId, bool& readFailed)
{
    // An empty result has two meanings that readFailed separates: false means that the network has
    // no power master, true that one is named but its controller row could not be read.
    readFailed = false;
    unsigned char subnet = 0, node = 0;
    db.GetPowerMaster(networkId, subnet, node);
    // Both numbers start at 0, so a lookup that fills in nothing also counts as no master.
    if (subnet == 0 || node == 0)
        return std::nullopt;
    ControllerData record;
    record.Network_ID = networkId;
    record.Subnet_ID = subnet;
    record.Controller_ID = node;
    if (!db.Get_controller(record)) {
        readFailed = true;
        return std::nullopt;
    }
    return record;
}

// Matches by ending, ignoring case and underscores, so that Subnet_ID, Subnet_id and HMRSubnetID
// are all found. HMRSubnetID, for example, becomes "hmrsubnetid".
bool isSubnetColumn(const QString& column)
{
    QString name = column.toLower();
    name.remove('_');
    return name.endsWith(QLatin1String("subnetid"));
}

// Compares the whole name, unlike the subnet test: Network_ID, Network_id and NetworkID all become
// "networkid", while a longer name with that ending does not count.
bool isNetworkColumn(const QString& column)
{
    QString name = column.toLower();
    name.remove('_');
    return name == QLatin1String("networkid");
}

// Table and column names cannot be bound as SQL parameters, so they go into the statement text as
// quoted identifiers, with a quote inside the name doubled.
QString quoted(const QString& identifier)
{
    QString text = identifier;
    text.replace('"', QLatin1String("\"\""));
    return '"' + text + '"';
}

// Every row of the network that names the old subnet number takes the new one: controllers and
// everything keyed by them, bindings, memberships, masters, router sides and the number pool. The
// subnet row itself is rewritten by EditSubnetDetails.
void renumberSubnetRows(CCorvexProjectDatabase& db, int networkId, int oldId, int newId)
{
    // The table names are collected before any update, so the schema query has run to its end when
    // the rows start to change.
    QStringList tables;
    QSqlQuery list = db.Query(QStringLiteral("SELECT \"name\" FROM \"sqlite_master\" WHERE \"type\" = 'table'"));
    while (list.next())
        tables << list.value(0).toString();
    for (const QString& table : tables) {
        if (table == QLatin1String("Subnets") || table.startsWith(QLatin1String("sqlite_")))
            continue;
        // The columns are found from the live schema, so a table takes part as soon as it has a
        // network column and a subnet column. The two router sides do not end in "subnetid" and
        // are therefore named explicitly.
        QString networkColumn;
        QStringList subnetColumns;
        QSqlQuery info = db.Query(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
        while (info.next()) {
            const QString column = info.value(1).toString();
            if (isNetworkColumn(column))
                networkColumn = column;
            else if (isSubnetColumn(column))
                subnetColumns << column;
            else if (table == QLatin1String("Router") &&
                     (column == QLatin1String("Side_A_ID") || column == QLatin1String("Side_B_ID")))
                subnetColumns << column;
        }
        // Without a network column the update could not be limited to this network, and the same
        // subnet number may exist in another one.
        if (networkColumn.isEmpty())
            continue;
        // One update per column, as a row may name two subnets. Changing 3 to 7 turns a router
        // with sides 3 and 5 into 7 and 5, and a binding from 3 to 3 has both ends changed.
        for (const QString& column : subnetColumns)
            db.ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 = ?")
                              .arg(quoted(table), quoted(column), quoted(networkColumn)),
                          {newId, networkId, oldId});
    }
}

// Rows a controller owns, keyed by its node: they go with its "Controllers" row. Its objects and
// extension records have steps of their own.
struct OwnedRows {
    const char* table;
    const char* network;
    const char* subnet;
    const char* node;
};
// The tables spell their key columns differently, so an entry carries its own three names, in the
// order network, subnet, node. A new table keyed by a controller needs an entry here, or its rows
// outlive the controller.
constexpr OwnedRows ownedRows[] = {
    {"Controller_Address", "Network_ID", "Subnet_ID", "Controller_ID"},
    {"Controller_Domain", "Network_ID", "Subnet_ID", "Controller_ID"},
    {"Controller_Network_Selector", "Network_ID", "Subnet_ID", "Controller_ID"},
    {"Config_NV", "Network_ID", "Subnet_ID", "Controller_ID"},
    {"Controller_File_Variable_Data", "Network_ID", "Subnet_ID", "Controller_ID"},
    {"Bound_NV", "Network_ID", "Subnet_ID", "Controller_ID"},
    {"GroupMembership", "Network_id", "Subnet_id", "Controller_id"},
    {"SubnetNodeMembership", "Network_id", "Subnet_id", "Controller_id"},
    {"TurnaroundMembership", "Network_id", "Subnet_id", "Controller_id"},
    {"HMRSchedule", "NetworkID", "HMRSubnetID", "HMRControllerID"},
    {"HMRDlc", "NetworkID", "HMRSubnetID", "HMRControllerID"},
    {"HMRAlarms", "NetworkID", "HMRSubnetID", "HMRControllerID"},
    {"HMRGeneralPoll", "NetworkID", "SubnetID", "ControllerID"},
    {"HMRLocalPoints", "NetworkID", "SubnetID", "ControllerID"},
    {"HMRRemotePoints", "Network_ID", "Subnet_ID", "Controller_ID"},
    {"Sensors", "NetworkID", "SubnetID", "ControllerID"},
};
// A VN36B's own configuration, keyed by its "Controllers" row's ID.
constexpr const char* vn36bTables[] = {
    "AlarmConfig",           "TrendConfig",           "TrendPointConfig",        "WeeklyConfig",
    "DailyConfig",           "HolidayConfig",         "TemporaryConfig",         "GlobalSchedule",
    "MasterWeeklyMapTable",  "MasterHolidayMapTable", "MasterTemporaryMapTable", "ShiftedSchedConfig",
    "FollowerSchedConfig",   "ScheduleAssignment",
};

// Needs the full record as read before the "Controllers" row was deleted: the first loop uses the
// address, the second the controller type and the row's ID.
void removeOwnedRows(CCorvexProjectDatabase& db, const ControllerData& record)
{
    for (const OwnedRows& rows : ownedRows)
        db.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ?")
                          .arg(quoted(QLatin1String(rows.table)), quoted(QLatin1String(rows.network)),
                               quoted(QLatin1String(rows.subnet)), quoted(QLatin1String(rows.node))),
                      {record.Network_ID, int(record.Subnet_ID), int(record.Controller_ID)});
    // An ID of 0 means that the row's key was not read, so there is nothing to match the
    // configuration tables by.
    if (record.Controller_Type == ctype::VN36B && record.ID > 0)
        for (const char* table : vn36bTables)
            db.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE \"nVN36BID\" = ?").arg(quoted(QLatin1String(table))),
                          {record.ID});
}

bool isNode(unsigned char subnet, unsigned char node, std::uint8_t subnetId, std::uint8_t nodeId)
{
    return subnet == subnetId && node == nodeId;
}

// Reads one controller row by its address; empty when the database gives 0. The subnet and node
// are narrowed to a byte, as in the record.
std::optional<ControllerData> readController(CCorvexProjectDatabase& db, int networkId, int subnetId, int nodeId)
{
    ControllerData record;
    record.Network_ID = networkId;
    record.Subnet_ID = std::uint8_t(subnetId);
    record.Controller_ID = std::uint8_t(nodeId);
    if (!db.Get_controller(record))
        return std::nullopt;
    return record;
}

// Empty when there is no catalogue, no name or no such variable. Callers compare the result with a
// binding's index, and an empty optional differs from any number, so "not found" works as "no
// match".
std::optional<int> catalogueNVIndex(int type, const QString& nvName)
{
    if (!m_pDLLGenDbsPtr || nvName.isEmpty())
        return std::nullopt;
    NetworkVariableDetails details;
    details.Controller_TypeID = std::uint8_t(type);
    details.NV_Name = nvName;
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details))
        return std::nullopt;
    return details.NV_Index;
}

// Lowers one counter of a VN36C object by one; 0 stays 0, an object that is not there is no error.
void countObjectDown(CCorvexProjectDatabase& db, const ControllerData& vn36c, int objectId, int CObjectData::*counter)
{
    // The object number comes from a subtraction and may lie outside the byte that holds it. An
    // input that is not of the wanted kind can give such a number: index 60 less 71 is -11, and
    // nothing is counted.
    if (objectId < 1 || objectId > 255)
        return;
    CObjectData object;
    object.Network_ID = vn36c.Network_ID;
    object.Subnet_ID = vn36c.Subnet_ID;
    object.Controller_ID = vn36c.Controller_ID;
    object.Object_ID = std::uint8_t(objectId);
    // The key is copied before the read fills in the object, so it carries just the address of the
    // row that SetSingleObject is to rewrite.
    CObjectData key = object;
    if (!db.GetSingleObject(object) || object.*counter <= 0)
        return;
    // The counter is chosen by the caller through a member pointer, Scheduled or DLCShed. A failed
    // write throws, so the whole delete is undone rather than leaving a count too high.
    object.*counter -= 1;
    require(db.SetSingleObject(key, object));
}

// Null when no project is open or the network is not among its open ones; callers then have only
// the database row to deal with.
CNetwork* openNetwork(int networkId)
{
    if (CProject* project = CurrentProject())
        for (CNetwork* network : project->OpenNetworks())
            if (network->GetNetworkID() == networkId)
                return network;
    return nullptr;
}

// The controller number the database hands out next in the subnet; 0 when it has none.
unsigned char uniqueNode(CCorvexProjectDatabase& db, int networkId, unsigned char subnetId)
{
    unsigned char node = 0;
    db.GetUniqueControllerID(networkId, subnetId, node);
    return node;
}
} // namespace

// The subnet owns the controllers in its list, so they are destroyed with it. Their rows are not
// touched here.
CSubnet::~CSubnet()
{
    DeleteAllControllers();
}

// Compares the subnet number alone; the network is not looked at.
int CSubnet::IsSubnetOf(const CController& controller) const
{
    return controller.GetSubnetID() == m_nSubnetID ? 1 : 0;
}

// Takes the pointer out without destroying the object, which from then on belongs to the caller.
void CSubnet::RemoveFromList(CController* controller)
{
    m_controllers.remove(controller);
}

// Copies the network's site ID into the controller's stored dial-out configuration. It gives 0
// when the network cannot be read, the controller has no such stored image or the image has no
// Site_id; AddController ignores that result on purpose.
int CSubnet::WriteSiteIdIntoDialOut(CController& controller)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return 0;
    NetworkData network;
    network.Network_ID = m_nNetworkID;
    if (!db->Get_Network(network))
        return 0;
    ControllerData record;
    record.Network_ID = m_nNetworkID;
    record.Subnet_ID = m_nSubnetID;
    record.Controller_ID = controller.GetNodeID();
    record.Controller_Type = controller.GetControllerType();
    record.Controller_Name = controller.GetName();
    pluginkit::CConfigImage dialOut(*db, record, pluginkit::ImageKind::FV, QStringLiteral("Dial_mysite_Config"));
    // SetWord changes the image in memory; the database gets it with Store. A stored size of 0
    // means there is no image to change.
    if (dialOut.StoredSize() == 0 || !dialOut.SetWord(QStringLiteral("Site_id"), std::uint16_t(network.SiteID)))
        return 0;
    return dialOut.Store() ? 1 : 0;
}

// Gives the controller its address, writes its row, domain entries and bindings, and lists it. On
// 1 a listed controller belongs to the subnet. On 0 the caller still owns the object, whose
// network, subnet and possibly node number have already been set. A nonzero keepId keeps the node
// number it came with.
int CSubnet::AddController(CController* controller, int addToTree, int keepId)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!controller || !db)
        return 0;
    controller->SetNetworkID(m_nNetworkID);
    controller->SetSubnetID(m_nSubnetID);
    const int type = controller->GetControllerType();
    if (!keepId) {
        // A fixedNode of 0 means that the model has no prescribed number and takes the next one
        // from the database.
        if (const int fixedNode = models::Of(type).fixedNode) {
            controller->SetNodeID(std::uint8_t(fixedNode));
        } else {
            const unsigned char node = uniqueNode(*db, m_nNetworkID, m_nSubnetID);
            // Usable numbers run from 1 to MaxControllerID; 0 is the sign that none was handed
            // out. Nothing has been written yet, so a plain return is enough.
            if (node == 0 || node > MaxControllerID)
                return 0;
            controller->SetNodeID(node);
        }
    }
    controller->SetModelType(models::CheckedModelByte(type, controller->GetModelType()));

    // Saved because the rollback restores rows but not members. The flag likewise tells the
    // handlers whether the list has to be put right.
    const int countBefore = m_nNoOfControllers;
    bool appended = false;
    try {
        // Declared inside the try block, so its destructor has rolled back before a handler below
        // restores the members.
        CTransaction transaction(*db);
        ControllerData record;
        FillControllerData(*controller, record);
        require(db->Add_controller_to_database(record));
        // Reads back the key of the row just added, so that the object carries its record ID.
        require(db->Get_Controller_Key(record));
        controller->SetRecordID(record.ID);

        // Domain entries 0 and 1 are built from the controller's address, so the node number has
        // to be final by now.
        CDomainTableEntry entry(m_nNetworkID, m_nSubnetID, controller->GetNodeID());
        require(entry.Build(0));
        require(entry.Build(1));

        bool masterUnreadable = false;
        std::optional<ControllerData> master = powerMaster(*db, m_nNetworkID, masterUnreadable);
        if (type == ctype::VN36A) {
            // Without this test an unreadable master would look like no master, and the wrong
            // branch below would change the chain.
            require(!masterUnreadable);
            // When a VN36C is power master just the cascade sources are released; otherwise the
            // controller's chain bindings are removed. Both prepare for the new bindings made once
            // the controller is listed.
            if (master && master->Controller_Type == ctype::VN36C)
                ReleaseCascadeSources(*controller);
            else
                RemoveCascadeChainBindings(*controller);
        }

        // The count is raised before the row is written, so the stored number includes the new
        // controller; both handlers set the member back.
        ++m_nNoOfControllers;
        SubnetData subnet;
        subnet.Subnet_ID = m_nSubnetID;
        subnet.Network_ID = m_nNetworkID;
        subnet.Subnet_Name = m_strName;
        subnet.No_Of_Controllers = m_nNoOfControllers;
        require(db->Update_subnet_details(subnet));

        if (!models::Of(type).Is(models::NoDevice)) {
            // Listed before the binding steps below, which receive this subnet and so find the
            // controller among its members.
            m_controllers.push_back(controller);
            appended = true;
            if (models::Of(type).Is(models::ScheduleMaster))
                CreateTimeAndPowerMasterBindings(*controller);
            if (type == ctype::VN36A) {
                // Read a second time because the master bindings were made in between; the cascade
                // has to follow the role as it stands now, not as it stood before the add.
                master = powerMaster(*db, m_nNetworkID, masterUnreadable);
                if (master && master->Controller_Type == ctype::VN36C)
                    BindCascadeToPowerMaster(*controller, *master);
                else
                    UpdateCascadeChainBindings(*controller);
            }
            if (type == ctype::VN36C) {
                // A new VN36C joins the existing power master's cascade when that is a VN36C too,
                // and otherwise is bound into the chain. An unreadable master ends the add, since
                // the choice could not be made.
                master = powerMaster(*db, m_nNetworkID, masterUnreadable);
                require(!masterUnreadable);
                if (master && master->Controller_Type == ctype::VN36C)
                    BindCascadeChainOnAdd(*controller, *master);
                else
                    BindNewControllerToCascadeChain(*controller);
            }
            // A model whose catalogue lacks these file variables still gets its controller.
            if (type == ctype::VN36A)
                WriteSiteIdIntoDialOut(*controller);
            if (type == ctype::VN36C)
                db->UpdateDeviceNameInDatabase(record);
        }
        require(transaction.Commit());
    } catch (const StepFailed&) {
        // The pointer must leave the list, because the caller keeps the object after a failure and
        // the destructor would otherwise delete it as well.
        if (appended)
            RemoveFromList(controller);
        m_nNoOfControllers = countBefore;
        return 0;
    } catch (const CDBException& error) {
        if (appended)
            RemoveFromList(controller);
        m_nNoOfControllers = countBefore;
        ReportDatabaseError(error);
        return 0;
    }

    // Told after the commit, so no observer shows a controller whose rows were rolled back. A
    // NoDevice model is not announced.
    if (!models::Of(type).Is(models::NoDevice) && addToTree)
        NotifyProjectObservers([&](IProjectObserver& observer) {
            observer.ControllerAdded(controller->GetName(), m_strName, m_nSubnetID);
        });
    return 1;
}

// The shorter add for a copy: it always takes a fresh node number, writes the row and, for a
// VN36A, the bindings. Ownership is as in AddController: a listed controller belongs to the subnet
// on 1, and on 0 the caller keeps it.
int CSubnet::AddCopiedController(CController* controller)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!controller || !db)
        return 0;
    controller->SetNetworkID(m_nNetworkID);
    controller->SetSubnetID(m_nSubnetID);
    const unsigned char node = uniqueNode(*db, m_nNetworkID, m_nSubnetID);
    if (node == 0 || node > MaxControllerID)
        return 0;
    controller->SetNodeID(node);
    const int type = controller->GetControllerType();
    bool appended = false;
    try {
        CTransaction transaction(*db);
        ControllerData record;
        FillControllerData(*controller, record);
        require(db->Add_controller_to_database(record));
        // A VN36A's chain bindings are dropped and its master bindings made before it is listed;
        // its place in the cascade chain is set up afterwards, when the subnet holds it.
        if (type == ctype::VN36A) {
            RemoveCascadeChainBindings(*controller);
            CreateTimeAndPowerMasterBindings(*controller);
        }
        if (!models::Of(type).Is(models::NoDevice)) {
            m_controllers.push_back(controller);
            appended = true;
            if (type == ctype::VN36A)
                UpdateCascadeChainBindings(*controller);
        }
        require(transaction.Commit());
    } catch (const StepFailed&) {
        if (appended)
            RemoveFromList(controller);
        return 0;
    } catch (const CDBException& error) {
        if (appended)
            RemoveFromList(controller);
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

// Renames the subnet, renumbers it or does both. The members keep the old name and number until
// the commit has succeeded, so a failure leaves the object matching its rows.
int CSubnet::Edit(const QString& oldName, const QString& newName, std::uint8_t oldSubnetId, std::uint8_t newSubnetId)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return 0;
    SubnetData record;
    record.Subnet_ID = newSubnetId;
    record.Network_ID = m_nNetworkID;
    record.Subnet_Name = newName;
    record.No_Of_Controllers = m_nNoOfControllers;
    try {
        CTransaction transaction(*db);
        // The row is found by the old number while the record holds the new one. Returning from
        // here leaves the transaction uncommitted, and its guard rolls it back.
        if (!db->EditSubnetDetails(record, oldSubnetId))
            return 0;
        // A mere change of name touches no other table.
        if (oldSubnetId != newSubnetId) {
            renumberSubnetRows(*db, m_nNetworkID, oldSubnetId, newSubnetId);
            // The subnet number inside each controller's stored domain entries.
            for (CController* controller : m_controllers)
                for (std::uint8_t index = 0; index < 2; ++index) {
                    // Looked up under the new number, because renumberSubnetRows has already moved
                    // the rows. An entry that does not exist is passed over.
                    DomainTableRecord entry;
                    entry.Network_ID = m_nNetworkID;
                    entry.Subnet_ID = newSubnetId;
                    entry.Controller_ID = controller->GetNodeID();
                    entry.Domain_Index = index;
                    if (db->Get_Record_in_Domain_table(entry)) {
                        // The subnet number is also stored inside the entry's bytes, at offset 6,
                        // where the column update does not reach it.
                        entry.Domain_Bytes[6] = newSubnetId;
                        db->Update_Record_in_Domain_table(entry);
                    }
                }
        }
        if (!transaction.Commit())
            return 0;
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    // From here nothing can fail in the database, so the object may take the new values; the
    // listed controllers follow with their own subnet number.
    m_strName = newName;
    m_nSubnetID = newSubnetId;
    NotifyProjectObservers([&](IProjectObserver& observer) { observer.SubnetRenamed(oldName, newName); });
    for (CController* controller : m_controllers)
        controller->SetSubnetID(newSubnetId);
    return 1;
}

// Undoes what a schedule master has recorded about others: object counters, marks on targets and
// list entries. It finds them through the bindings, so it must run before
// DeleteControllerBindings. It needs an open database, which the callers have checked.
void CSubnet::ClearScheduleAndShedReferences(CController& controller)
{
    CCorvexProjectDatabase& db = *projectDatabase();
    const int type = controller.GetControllerType();
    if (!models::Of(type).Is(models::ScheduleMaster))
        return;
    const QString name = controller.GetName();
    const std::uint8_t node = controller.GetNodeID();

    // The controllers its outputs are bound to, read once: no step below changes a binding or a
    // target's type or name.
    struct BoundTarget {
        // A binding together with the row of the controller it leads to, used by both the schedule
        // and the shed loop.
        CNVBindDetails binding;
        ControllerData target;
    };
    std::vector<BoundTarget> targets;
    {
        CNVBindDetails pattern;
        // The output side is filled in, so the query gives the bindings that start at this
        // controller. The alarm query further down fills in the input side and passes 1 instead of
        // 0.
        pattern.Network_ID = m_nNetworkID;
        pattern.Output_Controller_ID = node;
        pattern.Output_Subnet_ID = m_nSubnetID;
        std::vector<CNVBindDetails> bindings;
        db.QueryForBindingDetails(pattern, bindings, 0);
        // A binding whose target row cannot be read is left out, as there is no counter or name to
        // work on.
        for (const CNVBindDetails& binding : bindings)
            if (std::optional<ControllerData> target =
                    readController(db, m_nNetworkID, binding.Input_Subnet_ID, binding.Input_Controller_ID))
                targets.push_back({binding, *target});
    }

    // Schedules the controller drives.
    for (const auto& [binding, target] : targets) {
        if (target.Controller_Type == ctype::VN36C) {
            // An input index of 75 lowers the Scheduled counter of object 4. Shed inputs below
            // index 72 give 0 or less and are ignored here.
            countObjectDown(db, target, binding.Input_NV_Index - vn36cScheduleInputBase, &CObjectData::Scheduled);
            continue;
        }
        QStringList scheduleInputs;
        if (m_pDLLGenDbsPtr)
            m_pDLLGenDbsPtr->GetNVNameByTarnMechIDFromGenDBS(std::uint8_t(target.Controller_Type), scheduleMechanism,
                                                            scheduleInputs);
        // Goes on only if the binding ends at the first schedule input the catalogue lists for the
        // target's type; bindings to its other inputs are no schedule.
        if (scheduleInputs.isEmpty() ||
            catalogueNVIndex(target.Controller_Type, scheduleInputs.first()) != binding.Input_NV_Index)
            continue;
        QString targetName = target.Controller_Name;
        // A target of a K2410, or one bound explicitly, carries a mark of its own that is cleared.
        // Others stand in this controller's schedules by name and are taken off there.
        if (type == ctype::K2410 || binding.Explicit_Binding == explicitBinding)
            db.MarkVN31AsScheduledOrNotScheduled(m_nNetworkID, targetName, 0);
        else
            db.Remove_a_controller_from_HMR_schedules(m_nNetworkID, name, targetName);
    }
    // Alarm mappings and demand-limit sheds are kept for a VN36A alone; the other schedule masters
    // are done.
    if (type != ctype::VN36A)
        return;

    // Alarms mapped into the building manager.
    CNVBindDetails alarmPattern;
    // Alarms run the other way: the controller being deleted is the input, and the sources are
    // found at the output end.
    alarmPattern.Network_ID = m_nNetworkID;
    alarmPattern.Input_Controller_ID = node;
    alarmPattern.Input_Subnet_ID = m_nSubnetID;
    alarmPattern.Explicit_Binding = alarmMappingBinding;
    std::vector<CNVBindDetails> alarms;
    db.QueryForBindingDetails(alarmPattern, alarms, 1);
    for (const CNVBindDetails& binding : alarms)
        if (std::optional<ControllerData> source =
                readController(db, m_nNetworkID, binding.Output_Subnet_ID, binding.Output_Controller_ID)) {
            QString sourceName = source->Controller_Name;
            db.Remove_a_controller_from_Alarm(m_nNetworkID, name, sourceName);
        }

    // Demand-limit sheds.
    for (const auto& [binding, target] : targets) {
        if (target.Controller_Type == ctype::VN36C) {
            // The same bindings are gone through again with the shed base: index 60, passed over
            // as a schedule input, is object 7 here.
            countObjectDown(db, target, binding.Input_NV_Index - vn36cShedInputBase, &CObjectData::DLCShed);
            continue;
        }
        if (catalogueNVIndex(target.Controller_Type, QStringLiteral("nviDlcShed")) != binding.Input_NV_Index)
            continue;
        QString targetName = target.Controller_Name;
        // The choice is the reverse of the schedules: the special value means an entry in this
        // controller's shed list, any other value a mark on the target.
        if (binding.Explicit_Binding == shedBinding)
            db.Remove_a_controller_from_DLCShed(m_nNetworkID, name, targetName);
        else
            db.MarkVN31AsDemandLimitControlled(m_nNetworkID, targetName, 0);
    }
}

// Removes what the database holds about one controller and takes it off the list, in an order
// where later steps rely on earlier ones. It opens no transaction and restores nothing: a failed
// step throws, and the caller must roll back and put the list and count back. The result is the
// unlisted object, not yet destroyed, or null when there was none.
CController* CSubnet::RemoveControllerRows(CController& controller, std::vector<PollerKey>& notCommissioned)
{
    CCorvexProjectDatabase& db = *projectDatabase();
    const int network = m_nNetworkID;
    const std::uint8_t subnet = m_nSubnetID;
    const std::uint8_t node = controller.GetNodeID();
    const int type = controller.GetControllerType();
    QString name = controller.GetName();

    // The plug-ins' repair calls give 0 when a plug-in is missing: the delete goes on without them
    // (after telling the user where the model is held).
    if (type != ctype::VN36B)
        RepairVN36BConfiguration(controller);

    // Masters and the cascade chain.
    const models::ControllerModel& model = models::Of(type);
    unsigned char masterSubnet = 0, masterNode = 0;
    if (type == ctype::VN36C) {
        db.GetPowerMaster(network, masterSubnet, masterNode);
        // Deleting the VN36C that is power master closes the whole chain and ends the role; any
        // other VN36C is just unbound from it.
        if (isNode(masterSubnet, masterNode, subnet, node)) {
            require(CloseCascadeChainOnDelete());
            require(db.RemovePowerMaster(network));
        } else {
            require(UnbindControllerFromCascadeChain(controller));
        }
    }
    if (model.Is(models::VN36BDevice)) {
        // 0 also when it assigned nothing.
        db.RemoveScheduleAssignmentsByVN36B(network, node);
        require(RemovePowerMaster());
        RemoveVN36BLoadBindings(controller);
    }
    if (model.Is(models::BuildingManager)) {
        db.GetPowerMaster(network, masterSubnet, masterNode);
        if (isNode(masterSubnet, masterNode, subnet, node)) {
            // The controller's chain bindings go first, then the role, and the remaining chain is
            // relinked last, when the role no longer points to this node.
            RemoveCascadeChainBindings(controller);
            require(db.RemovePowerMaster(network));
            require(RelinkCascadeChainAfterDelete());
        }
        // Uses the master numbers read above, so the sources are released when another controller,
        // a VN36C, holds the role.
        if (masterSubnet != 0 && masterNode != 0)
            if (std::optional<ControllerData> master = readController(db, network, masterSubnet, masterNode);
                master && master->Controller_Type == ctype::VN36C)
                ReleaseCascadeSources(controller);
    }
    if (model.timeMaster.output) {
        unsigned char timeSubnet = 0, timeNode = 0;
        db.GetTimeMaster(network, timeSubnet, timeNode);
        // The role is cleared only if this node holds it, but the bindings are removed in either
        // case, with the power master's included for a building manager.
        if (isNode(timeSubnet, timeNode, subnet, node))
            require(db.RemoveTimeMaster(network));
        require(model.Is(models::BuildingManager) ? RemoveTimeAndPowerMasterBindings(controller)
                                                  : RemoveTimeMasterBindings(controller));
    }

    // Has to come before the next line, which deletes the bindings it searches.
    ClearScheduleAndShedReferences(controller);
    require(DeleteControllerBindings(controller));

    // Building managers that poll it must be commissioned again.
    CObjectDataList pollers;
    db.GetListOfDependentVN36sFromGenPollTable(network, name, pollers);
    for (const auto& poller : pollers) {
        // The controller may poll itself; its own row is about to go, so its state does not
        // matter.
        if (poller->Network_ID == network && isNode(poller->Subnet_ID, poller->Controller_ID, subnet, node))
            continue;
        std::optional<ControllerData> record =
            readController(db, poller->Network_ID, poller->Subnet_ID, poller->Controller_ID);
        // State 0 is left as it is; any other state becomes 1.
        if (!record || record->Config_State == 0)
            continue;
        require(db.SetControllerConfigState(record->Network_ID, record->Subnet_ID, record->Controller_ID, 1));
        // Collected rather than applied, since a rollback would not undo a change to the objects.
        // ShowNotCommissioned applies them after the commit.
        notCommissioned.push_back({record->Network_ID, record->Subnet_ID, record->Controller_ID});
    }

    // References by name and by address. The list operations give 0 when the controller is in none.
    db.Delete_If_Present_In_HMR_DLCShed(network, name);
    db.Delete_If_Present_In_HMR_Alarms(network, name);
    db.Delete_If_Present_In_HMR_Schedules(network, name);
    require(db.Check_And_Remove_Associations(network, subnet, node));
    db.Delete_If_Present_In_HMRRemotePointsTable(network, subnet, node);
    db.Delete_If_Present_In_HMRGeneralPoll(network, name, QString(), QString());
    require(db.Delete_If_Present_In_NetworkGroup(network, subnet, node));

    // The last moment to read the row: the keypane check and the removal of owned rows still need
    // its type and ID after it is deleted.
    std::optional<ControllerData> record = readController(db, network, subnet, node);
    require(record.has_value());
    require(db.Delete_controller_from_database(network, subnet, node));
    {
        // The operator displays' plug-in may make another controller current through the host callback.
        CProject* project = CurrentProject();
        CController* current = project ? project->CurrentController() : nullptr;
        CheckControllerInKeypane(*record);
        if (project)
            project->SetCurrentController(current);
    }
    db.AddDeletedContIDs(network, subnet, node);
    removeOwnedRows(db, *record);
    // A master role of the node that the steps above left would name a controller that is gone.
    unsigned char roleSubnet = 0, roleNode = 0;
    db.GetTimeMaster(network, roleSubnet, roleNode);
    if (isNode(roleSubnet, roleNode, subnet, node))
        require(db.RemoveTimeMaster(network));
    db.GetPowerMaster(network, roleSubnet, roleNode);
    if (isNode(roleSubnet, roleNode, subnet, node))
        require(db.RemovePowerMaster(network));
    // AddController does not list such a model, so there is no object to look for.
    if (models::Of(type).Is(models::NoDevice))
        return nullptr;

    // Searched by node number, not by pointer, because RemoveAllControllerRows may pass a
    // temporary object that is not in the list.
    CController* element = nullptr;
    for (CController* listed : m_controllers)
        if (listed->GetNodeID() == node) {
            element = listed;
            break;
        }
    if (element)
        RemoveFromList(element);
    // The new count goes into the subnet's row at once; if a later step fails, the caller resets
    // the member.
    --m_nNoOfControllers;
    SubnetData subnetRecord;
    subnetRecord.Subnet_ID = subnet;
    subnetRecord.Network_ID = network;
    subnetRecord.Subnet_Name = m_strName;
    subnetRecord.No_Of_Controllers = m_nNoOfControllers;
    require(db.Update_subnet_details(subnetRecord));

    // The cascade is bound again once the controller is off the list, by whoever is power master
    // now. The object passed in still exists, although its row is gone.
    if (type == ctype::VN36A) {
        bool masterUnreadable = false;
        std::optional<ControllerData> master = powerMaster(db, network, masterUnreadable);
        if (master && master->Controller_Type == ctype::VN36C)
            BindCascadeToPowerMaster(controller, *master);
        else
            UpdateCascadeChainBindings(controller);
    }
    // The object table is cleared for a VN36C, the type whose objects the counters above belong
    // to.
    if (type == ctype::VN36C)
        require(db.DeleteObjectsFromObjectTable(network, subnet, node));
    require(db.Remove_ExtenRecords_Of_The_Controller(network, subnet, node));
    return element;
}

// Deletes one controller in its own transaction. On 1 a listed object has been destroyed and the
// caller must not use its pointer again; on 0 the rows, list and count are as before. A controller
// with another subnet number is refused.
int CSubnet::DeleteController(CController* controller)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!controller || !db || !IsSubnetOf(*controller))
        return 0;
    // Name and node are copied now, as the observers are told after the object has been destroyed.
    const QString name = controller->GetName();
    const std::uint8_t node = controller->GetNodeID();
    // The whole list is copied, so a failed delete also puts the controller back in its old
    // position.
    const std::list<CController*> listBefore = m_controllers;
    const int countBefore = m_nNoOfControllers;
    std::vector<PollerKey> notCommissioned;
    CController* element = nullptr;
    const pluginkit::PluginNoticeScope notices;
    try {
        CTransaction transaction(*db);
        // Without an active transaction a failure halfway could not be undone, so the delete does
        // not start.
        require(transaction.IsActive());
        element = RemoveControllerRows(*controller, notCommissioned);
        require(transaction.Commit());
    } catch (const StepFailed&) {
        m_controllers = listBefore;
        m_nNoOfControllers = countBefore;
        return 0;
    } catch (const CDBException& error) {
        m_controllers = listBefore;
        m_nNoOfControllers = countBefore;
        ReportDatabaseError(error);
        return 0;
    }

    // Destroyed only after the commit, because until then a failure has to hand back a living
    // object. The project's current controller is cleared first. Without a listed object there is
    // nothing to destroy or announce, yet the delete counts as done.
    if (element) {
        clearCurrentController(element);
        delete element;
        NotifyProjectObservers([&](IProjectObserver& observer) {
            observer.ControllerDeleted(name, m_strName, m_nSubnetID, node);
        });
    }
    ShowNotCommissioned(notCommissioned);
    return 1;
}

// Deletes the rows of the subnet's controllers as part of a larger delete. It opens no
// transaction: the caller holds one, commits on 1 and must roll back on 0, as some controllers may
// already have been removed by then.
int CSubnet::RemoveAllControllerRows()
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return 0;
    const std::list<CController*> listBefore = m_controllers;
    const int countBefore = m_nNoOfControllers;
    std::vector<PollerKey> notCommissioned;
    int result = 1;
    // One delete of many controllers tells of a missing plug-in once.
    const pluginkit::PluginNoticeScope notices;
    try {
        // The node numbers are read in full before the loop, which deletes the very rows they come
        // from. Going by rows instead of by the list also catches controllers that have no object.
        std::vector<unsigned short> nodes;
        db->LoadControllersFromDatabase(m_nNetworkID, m_nSubnetID, nodes);
        for (unsigned short node : nodes) {
            CController* listed = nullptr;
            for (CController* candidate : m_controllers)
                if (candidate->GetNodeID() == node)
                    listed = candidate;
            // A row without an object (type 255, or a list out of step) goes as well.
            CController unlisted;
            if (!listed) {
                std::optional<ControllerData> record = readController(*db, m_nNetworkID, m_nSubnetID, node);
                require(record.has_value());
                // A temporary object filled from the row stands in for the missing one, so that
                // the same removal steps can run. It is not listed and ends with this pass of the
                // loop.
                unlisted.LoadFromRecord(*record);
                unlisted.SetRecordID(record->ID);
            }
            // The returned object is not destroyed here; the copied list still holds it.
            RemoveControllerRows(listed ? *listed : unlisted, notCommissioned);
        }
    } catch (const StepFailed&) {
        result = 0;
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        result = 0;
    }
    // The objects go with the subnet object once the caller has committed.
    m_controllers = listBefore;
    m_nNoOfControllers = countBefore;
    return result;
}

// Brings the objects of the pollers in line with the state 1 already written to their rows, so it
// belongs after the commit. In this subnet SetConfigState is used, elsewhere StoreConfigState.
void CSubnet::ShowNotCommissioned(const std::vector<PollerKey>& notCommissioned)
{
    bool elsewhere = false;
    for (const PollerKey& key : notCommissioned) {
        if (key.network == m_nNetworkID && key.subnet == m_nSubnetID) {
            for (CController* listed : m_controllers)
                if (listed->GetNodeID() == key.node) {
                    listed->SetConfigState(1);
                    break;
                }
            continue;
        }
        // Another subnet's object only follows its row: it does not become the current controller.
        if (CNetwork* network = openNetwork(key.network))
            for (CSubnet* other : network->Subnets())
                if (other->GetSubnetID() == key.subnet)
                    for (CController* listed : other->Controllers())
                        if (listed->GetNodeID() == key.node)
                            listed->StoreConfigState(1);
        elsewhere = true;
    }
    // One notice covers the pollers outside this subnet, however many there are; without such
    // pollers none is sent.
    if (elsewhere)
        NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
}

// Each pointer leaves the list and the project before its object is destroyed, so neither refers
// to a controller while its destructor runs.
void CSubnet::DeleteAllControllers()
{
    while (!m_controllers.empty()) {
        CController* controller = m_controllers.front();
        m_controllers.pop_front();
        clearCurrentController(controller);
        delete controller;
    }
}

// This and the following methods pass the subnet on to the system bindings interface. Those
// without a result give their callers nothing to test, so only an exception from them can stop an
// add or a delete.
void CSubnet::RemoveCascadeChainBindings(CController& controller)
{
    SystemBindings().RemoveCascadeChainBindings(*this, controller);
}

void CSubnet::ReleaseCascadeSources(CController& controller)
{
    SystemBindings().ReleaseCascadeSources(*this, controller);
}

void CSubnet::CreateTimeAndPowerMasterBindings(CController& controller)
{
    SystemBindings().CreateTimeAndPowerMasterBindings(*this, controller);
}

void CSubnet::BindCascadeToPowerMaster(CController& controller, const ControllerData& master)
{
    SystemBindings().BindCascadeToPowerMaster(*this, controller, master);
}

void CSubnet::UpdateCascadeChainBindings(CController& controller)
{
    SystemBindings().UpdateCascadeChainBindings(*this, controller);
}

void CSubnet::BindCascadeChainOnAdd(CController& controller, const ControllerData& master)
{
    SystemBindings().BindCascadeChainOnAdd(*this, controller, master);
}

void CSubnet::BindNewControllerToCascadeChain(CController& controller)
{
    SystemBindings().BindNewControllerToCascadeChain(*this, controller);
}

// From here on the methods return a result. The delete wraps most of them in require, but accepts
// a 0 from this one and goes on.
int CSubnet::RepairVN36BConfiguration(CController& controller)
{
    return SystemBindings().RepairVN36BConfiguration(*this, controller);
}

int CSubnet::CloseCascadeChainOnDelete()
{
    return SystemBindings().CloseCascadeChainOnDelete(*this);
}

int CSubnet::UnbindControllerFromCascadeChain(CController& controller)
{
    return SystemBindings().UnbindControllerFromCascadeChain(*this, controller);
}

int CSubnet::RemovePowerMaster()
{
    return SystemBindings().RemovePowerMaster(*this);
}

// The delete does not test this result either, so a 0 does not end it.
int CSubnet::RemoveVN36BLoadBindings(CController& controller)
{
    return SystemBindings().RemoveVN36BLoadBindings(*this, controller);
}

int CSubnet::RelinkCascadeChainAfterDelete()
{
    return SystemBindings().RelinkCascadeChainAfterDelete(*this);
}

int CSubnet::RemoveTimeAndPowerMasterBindings(CController& controller)
{
    return SystemBindings().RemoveTimeAndPowerMasterBindings(*this, controller);
}

int CSubnet::RemoveTimeMasterBindings(CController& controller)
{
    return SystemBindings().RemoveTimeMasterBindings(*this, controller);
}

int CSubnet::DeleteControllerBindings(CController& controller)
{
    return SystemBindings().DeleteControllerBindings(*this, controller);
}

// Takes the record rather than the controller because it is called after the "Controllers" row has
// been deleted, when the details can no longer be read back. The copy is its own and is moved on.
int CSubnet::CheckControllerInKeypane(ControllerData controller)
{
    return SystemBindings().CheckControllerInKeypane(*this, std::move(controller));
}
