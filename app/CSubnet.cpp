/*
 * Keeps a subnet's controllers in memory in step with their rows in the project database. Adding,
 * copying and editing run their writes inside one transaction. If a step fails, the guard rolls
 * the database back and the catch blocks undo changes to the list or count. The tree is told only
 * after the commit. Binding work goes to an exchangeable ISystemBindings object, and controllers
 * left in the list are deleted along with the subnet.
 */
#include "CSubnet.h"

#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CDBException.h"
#include "CDomainTableEntry.h"
#include "CNVUtility.h"
#include "CProject.h"
#include "CProjectTree.h"
#include "CTestApp.h"
#include "DatabaseUtility.h"
#include "ISystemBindings.h"
#include "ProjectDatabaseCalls.h"
#include "ProjectRecords.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <optional>

namespace {
// Stands in until SetSystemBindings supplies an object, so SystemBindings can always return a
// reference.
ISystemBindings g_noBindings;
ISystemBindings* g_bindings = nullptr;

constexpr int typeVAV = 3;
constexpr int typeVN36A = 5;
constexpr int typeFCU = 10;
constexpr int typeHYD = 11;
constexpr int typeCHC = 22;
constexpr int typeM5100 = 23;
constexpr int typeVN36C = 30;
constexpr int typeVN36B = 43;
constexpr int typeK2410 = 46;
// A controller of this type gets a row and counts towards the subnet's total, but is not put in
// the list or the tree.
constexpr int typeNone = 255;

CProject* currentProject()
{
    CTestApp* app = GetTestApp();
    return app ? app->Workspace().CurrentProject() : nullptr;
}

// Falls back to the shared pointer when there is no open project or it has no database. The result
// may be null, so callers check it.
CCorvexProjectDatabase* projectDatabase()
{
    CProject* project = currentProject();
    if (project && project->ProjectDatabase())
        return project->ProjectDatabase();
    return m_pDLLProjDbsPtr;
}

CProjectTree* projectTree()
{
    CTestApp* app = GetTestApp();
    return app ? app->Workspace().ProjectTree() : nullptr;
}

// Called before a controller is deleted, so that the project does not keep a pointer to it.
void clearCurrentController(CController* controller)
{
    if (CProject* project = currentProject(); project && project->CurrentController() == controller)
        project->SetCurrentController(nullptr);
}

// A failed step of an add: the transaction is rolled back by its guard.
struct AddFailed {};

// Turns a result of 0 into an exception, so a long run of steps needs only one place to clean up.
void require(int result)
{
    if (!result)
        throw AddFailed{};
}

// The power master of the network, when it has one.
std::optional<ControllerData> powerMaster(CCorvexProjectDatabase& db, int networkId, bool& readFailed)
{
    // There are three outcomes: a record; nothing with readFailed false, meaning no master is set;
    // and nothing with readFailed true, meaning a master is named but its row cannot be read.
    readFailed = false;
    unsigned char subnet = 0, node = 0;
    db.GetPowerMaster(networkId, subnet, node);
    // Both numbers start at 0, so a lookup that fills in nothing also counts as having no master.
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

bool isSubnetColumn(const QString& column)
{
    // Case and underscores are dropped and only the ending is compared, so Subnet_ID, SubnetID and
    // a prefixed name such as Sender_Subnet_ID all match.
    QString name = column.toLower();
    name.remove('_');
    return name.endsWith(QLatin1String("subnetid"));
}

bool isNetworkColumn(const QString& column)
{
    // Here the whole name must match, because this column limits the update to one network.
    QString name = column.toLower();
    name.remove('_');
    return name == QLatin1String("networkid");
}

QString quoted(const QString& identifier)
{
    QString text = identifier;
    // Table and column names cannot be bound as query values, so they are quoted: a"b becomes
    // "a""b".
    text.replace('"', QLatin1String("\"\""));
    return '"' + text + '"';
}

// Every row of the network that names the old subnet number takes the new one: controllers and
// everything keyed by them, bindings, memberships, masters, router sides and the number pool. The
// subnet row itself is rewritten by EditSubnetDetails.
void renumberSubnetRows(CCorvexProjectDatabase& db, int networkId, int oldId, int newId)
{
    QStringList tables;
    QSqlQuery list = db.Query(QStringLiteral("SELECT \"name\" FROM \"sqlite_master\" WHERE \"type\" = 'table'"));
    // The names are all read before any table is changed.
    while (list.next())
        tables << list.value(0).toString();
    for (const QString& table : tables) {
        if (table == QLatin1String("Subnets") || table.startsWith(QLatin1String("sqlite_")))
            continue;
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
        // Without a network column the rows cannot be told apart by network, and other networks'
        // subnets would be renumbered too.
        if (networkColumn.isEmpty())
            continue;
        // Each column gets its own update, so one row can change in one place and not another.
        // Renumbering 3 to 7 turns a row with subnets 3 and 5 into 7 and 5, and a row with 3 and 3
        // into 7 and 7.
        for (const QString& column : subnetColumns)
            db.ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 = ?")
                              .arg(quoted(table), quoted(column), quoted(networkColumn)),
                          {newId, networkId, oldId});
    }
}
} // namespace

ISystemBindings& SystemBindings()
{
    return g_bindings ? *g_bindings : g_noBindings;
}

// The object is not owned and must stay alive while it is set. Null brings back the default.
void SetSystemBindings(ISystemBindings* bindings)
{
    g_bindings = bindings;
}

CSubnet::~CSubnet()
{
    DeleteAllControllers();
}

int CSubnet::IsSubnetOf(const CController& controller) const
{
    return controller.GetSubnetID() == m_nSubnetID ? 1 : 0;
}

// Replaces a model number that the controller type does not accept with that type's default. A
// typeFCU controller keeps 4 to 7, while 9 becomes 4; a typeVAV controller with 2 gets 3. Other
// types keep whatever they have.
std::uint8_t CSubnet::CheckedModelType(int controllerType, std::uint8_t model)
{
    auto accepted = [model](std::initializer_list<int> values, int fallback) {
        return std::uint8_t(std::find(values.begin(), values.end(), model) != values.end() ? model : fallback);
    };
    switch (controllerType) {
    case typeVAV: return accepted({1, 3}, 3);
    case typeCHC: return accepted({3, 4, 5}, 3);
    case typeFCU: return accepted({4, 5, 6, 7}, 4);
    case typeHYD: return accepted({1, 2}, 2);
    case typeK2410: return accepted({3, 4}, 3);
    default: return model;
    }
}

// Takes the pointer out without deleting the controller, which then belongs to the caller again.
void CSubnet::RemoveFromList(CController* controller)
{
    m_controllers.remove(controller);
}

// Reads the stored image of one file variable, replaces its Site_id field with the network's
// number and writes the image back. It returns 0 without writing when the network, the variable or
// the field is not available.
int CSubnet::WriteSiteIdIntoDialOut(CController& controller)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return 0;
    NetworkData network;
    network.Network_ID = m_nNetworkID;
    if (!db->Get_Network(network))
        return 0;
    QString name = QStringLiteral("Dial_mysite_Config");
    QString image;
    if (!db->GetFVDataFromProjDbs(m_nNetworkID, m_nSubnetID, controller.GetNodeID(), name, image) || image.isEmpty())
        return 0;
    CNVUtility codec;
    const QByteArray hex = image.toLatin1();
    // The image is text with two hex digits to a byte, so 40 characters are 20 bytes.
    codec.InitFV(std::uint8_t(controller.GetControllerType()), name, hex.constData(), int(hex.size() / 2));
    QString field = QStringLiteral("Site_id");
    if (!codec.SetLongFieldType(field, std::uint16_t(network.SiteID)))
        return 0;
    QString result;
    codec.GetFVResult(result);
    return dbcalls::SetFVDataInProjDbs(*db, m_nNetworkID, m_nSubnetID, controller.GetNodeID(), name, result);
}

// Returns 1 on success. The subnet then owns the controller, unless it is of typeNone, which never
// enters the list. On 0 the controller still belongs to the caller, though its network, subnet and
// possibly node number and model have already been set. A nonzero keepId keeps the node number it
// came with.
int CSubnet::AddController(CController* controller, int addToTree, int keepId)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!controller || !db)
        return 0;
    controller->SetNetworkID(m_nNetworkID);
    controller->SetSubnetID(m_nSubnetID);
    const int type = controller->GetControllerType();
    if (!keepId) {
        // This type takes a fixed node number instead of the next free one.
        if (type == typeVN36B) {
            controller->SetNodeID(VN36BControllerID);
        } else {
            unsigned char node = 0;
            // A node number of 0 or above MaxControllerID is refused before anything is written.
            if (!dbcalls::GetUniqueControllerID(*db, m_nNetworkID, m_nSubnetID, node) || node == 0 ||
                node > MaxControllerID)
                return 0;
            controller->SetNodeID(node);
        }
    }
    // Has to come before FillControllerData, so that the row stores the corrected model.
    controller->SetModelType(CheckedModelType(type, controller->GetModelType()));

    // A rollback restores only the database, so the count in memory is kept here and put back by
    // hand.
    const int countBefore = m_nNoOfControllers;
    bool appended = false;
    try {
        // Declared inside the try block, so it is destroyed, and an uncommitted transaction rolled
        // back, before a catch block runs.
        CTransaction transaction(*db);
        ControllerData record;
        FillControllerData(*controller, record);
        require(dbcalls::AddControllerToDatabase(*db, record));
        // The key belongs to the row just inserted, so it can be read only after that step.
        require(db->Get_Controller_Key(record));
        controller->SetRecordID(record.ID);

        CDomainTableEntry entry(m_nNetworkID, m_nSubnetID, controller->GetNodeID());
        // A controller has two domain entries, index 0 and 1; Edit later rewrites the same two.
        require(entry.Build(0));
        require(entry.Build(1));

        bool masterUnreadable = false;
        std::optional<ControllerData> master = powerMaster(*db, m_nNetworkID, masterUnreadable);
        // Clears the way for the new bindings before the controller joins the list. With a
        // typeVN36C power master only the cascade sources are released; with another master or
        // none, the chain bindings are removed.
        if (type == typeVN36A) {
            require(!masterUnreadable);
            if (master && master->Controller_Type == typeVN36C)
                ReleaseCascadeSources(*controller);
            else
                RemoveCascadeChainBindings(*controller);
        }

        ++m_nNoOfControllers;
        SubnetData subnet;
        subnet.Subnet_ID = m_nSubnetID;
        subnet.Network_ID = m_nNetworkID;
        subnet.Subnet_Name = m_strName;
        subnet.No_Of_Controllers = m_nNoOfControllers;
        require(db->Update_subnet_details(subnet));

        if (type != typeNone) {
            // Added before the bindings are made, so that code handed this subnet finds the new
            // controller in its list.
            m_controllers.push_back(controller);
            appended = true;
            if (type == typeVN36A || type == typeM5100 || type == typeK2410)
                CreateTimeAndPowerMasterBindings(*controller);
            if (type == typeVN36A) {
                // Read again after the step above, so the choice rests on what the database holds
                // now. An unreadable master does not fail the add here; it leads to the chain
                // update.
                master = powerMaster(*db, m_nNetworkID, masterUnreadable);
                if (master && master->Controller_Type == typeVN36C)
                    BindCascadeToPowerMaster(*controller, *master);
                else
                    UpdateCascadeChainBindings(*controller);
            }
            if (type == typeVN36C) {
                master = powerMaster(*db, m_nNetworkID, masterUnreadable);
                // For this type an unreadable master fails the whole add, because it must not be
                // mistaken for having none.
                require(!masterUnreadable);
                if (master && master->Controller_Type == typeVN36C)
                    BindCascadeChainOnAdd(*controller, *master);
                else
                    BindNewControllerToCascadeChain(*controller);
            }
            // A model whose catalogue lacks these file variables still gets its controller.
            if (type == typeVN36A)
                WriteSiteIdIntoDialOut(*controller);
            if (type == typeVN36C)
                dbcalls::UpdateDeviceNameInDatabase(*db, record);
        }
        // A failed commit is handled like any other failed step, so the list and the count are put
        // back.
        require(transaction.Commit());
    } catch (const AddFailed&) {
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

    // Runs after the commit, so the tree does not show a controller whose row was rolled back. The
    // final 0 means not loading, so the network view is told as well.
    if (type != typeNone && addToTree)
        if (CProjectTree* tree = projectTree())
            tree->AddController(controller->GetName(), m_strName, m_nSubnetID, 0);
    return 1;
}

// Gives the copy a new node number, then writes its row and, for typeVN36A, its bindings. The
// subnet's count, the domain entries and the tree are left as they are. Ownership passes as in
// AddController.
int CSubnet::AddCopiedController(CController* controller)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!controller || !db)
        return 0;
    controller->SetNetworkID(m_nNetworkID);
    controller->SetSubnetID(m_nSubnetID);
    unsigned char node = 0;
    if (!dbcalls::GetUniqueControllerID(*db, m_nNetworkID, m_nSubnetID, node) || node == 0 || node > MaxControllerID)
        return 0;
    controller->SetNodeID(node);
    const int type = controller->GetControllerType();
    bool appended = false;
    try {
        CTransaction transaction(*db);
        ControllerData record;
        FillControllerData(*controller, record);
        require(dbcalls::AddControllerToDatabase(*db, record));
        if (type == typeVN36A) {
            // The chain bindings are removed first and made again only once the copy is in the
            // list.
            RemoveCascadeChainBindings(*controller);
            CreateTimeAndPowerMasterBindings(*controller);
        }
        if (type != typeNone) {
            m_controllers.push_back(controller);
            appended = true;
            if (type == typeVN36A)
                UpdateCascadeChainBindings(*controller);
        }
        require(transaction.Commit());
    } catch (const AddFailed&) {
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

// Renames the subnet, renumbers it, or both. The members and controllers change only after the
// commit, so a failure leaves memory matching the database.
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
        // Leaving here without a commit lets the guard roll back.
        if (!db->EditSubnetDetails(record, oldSubnetId))
            return 0;
        if (oldSubnetId != newSubnetId) {
            // Must run before the loop below, which looks up the domain entries under the new
            // subnet number.
            renumberSubnetRows(*db, m_nNetworkID, oldSubnetId, newSubnetId);
            // The subnet number inside each controller's stored domain entries.
            for (CController* controller : m_controllers)
                for (std::uint8_t index = 0; index < 2; ++index) {
                    DomainTableRecord entry;
                    entry.Network_ID = m_nNetworkID;
                    entry.Subnet_ID = newSubnetId;
                    entry.Controller_ID = controller->GetNodeID();
                    entry.Domain_Index = index;
                    if (db->Get_Record_in_Domain_table(entry)) {
                        // Byte 6 of the stored entry repeats the subnet number, so changing the
                        // key columns alone would leave the old one inside. A controller without
                        // an entry at this index is skipped.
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
    m_strName = newName;
    m_nSubnetID = newSubnetId;
    // Called for a change of number too; the old and new names are then the same, and the view
    // still updates its subnet names.
    if (CProjectTree* tree = projectTree())
        tree->RenameSubnetItem(oldName, newName);
    // Each controller keeps its own copy of the number, and database lookups such as those in
    // RefreshCommissionedStates use it.
    for (CController* controller : m_controllers)
        controller->SetSubnetID(newSubnetId);
    return 1;
}

// Each pointer leaves the list, and the project's current controller is cleared if it is this one,
// before the delete, so neither is left pointing at a deleted object.
void CSubnet::DeleteAllControllers()
{
    while (!m_controllers.empty()) {
        CController* controller = m_controllers.front();
        m_controllers.pop_front();
        clearCurrentController(controller);
        delete controller;
    }
}

// Looks up each state by the controller's own numbers. Without a database the states already
// stored stay as they are.
void CSubnet::RefreshCommissionedStates()
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return;
    for (CController* controller : m_controllers)
        controller->StoreConfigState(
            db->GetControllerConfigState(controller->GetNetworkID(), controller->GetSubnetID(), controller->GetNodeID()));
}

// This method and the six after it pass the work on together with this subnet. The target is
// looked up at each call, so a change made by SetSystemBindings takes effect at once.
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

// The master's record is passed along because AddController has already read it to choose this
// path.
void CSubnet::BindCascadeToPowerMaster(CController& controller, const ControllerData& master)
{
    SystemBindings().BindCascadeToPowerMaster(*this, controller, master);
}

void CSubnet::UpdateCascadeChainBindings(CController& controller)
{
    SystemBindings().UpdateCascadeChainBindings(*this, controller);
}

// Used for a new typeVN36C controller when the power master is of that type as well.
void CSubnet::BindCascadeChainOnAdd(CController& controller, const ControllerData& master)
{
    SystemBindings().BindCascadeChainOnAdd(*this, controller, master);
}

// The counterpart for a new typeVN36C controller when the network has no power master or one of
// another type.
void CSubnet::BindNewControllerToCascadeChain(CController& controller)
{
    SystemBindings().BindNewControllerToCascadeChain(*this, controller);
}
