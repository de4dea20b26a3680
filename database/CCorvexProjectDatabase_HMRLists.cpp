// Schedule, demand-limit and alarm lists of a building manager: 20 slotSet each, the controllers in
// them, their candidates, and the counters kept on the controllers' rows.
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

using projectdb::NodeFilter;
using projectdb::OpenOrFail;

namespace {

// Slots are rows created up front: AddHMRTables writes this many per list for a new building
// manager, and adding or removing a member rewrites one of them without inserting or deleting. A
// list therefore holds at most 20 members, and changing the number affects managers created
// afterwards, not rows already stored.
constexpr int kSlots = 20;

// One of the three lists: its table, slot-number column, value column and the counter it keeps on
// the member's "Controllers" row.
struct ListKind {
    // The pointers refer to string literals, so nothing here owns memory. The names go into the
    // SQL as written and must match the database's own spelling exactly.
    const char* table;
    const char* slotColumn;
    const char* valueColumn; // null: the list carries no value
    const char* counter;
    bool flag; // the counter is 0 or 1 rather than a count
};

const ListKind kSchedule{"HMRSchedule", "ScheduleNo", "HMRSchedule", "Scheduled", false};
const ListKind kDlc{"HMRDlc", "ShedNo", "ShedOrder", "DLCShed", false};
// With a flag as counter, adding a member stores 1 whatever was there, and removing one stores 0.
const ListKind kAlarms{"HMRAlarms", "AlramNo", nullptr, "Alarm", true};

QString Col(const char* name)
{
    return QString::fromLatin1(name);
}

// Selects the slots of one building manager, free ones included. Callers append further
// conditions, so the text must remain a plain chain of ANDs.
QString ManagerSlots(int networkId, int subnetId, int controllerId)
{
    return QStringLiteral("\"NetworkID\" = %1 AND \"HMRSubnetID\" = %2 AND \"HMRControllerID\" = %3")
        .arg(networkId)
        .arg(subnetId)
        .arg(controllerId);
}

// The leading AND makes this a suffix for a filter that already has a condition. With 0 and 0 it
// selects free slots, since AddHMRTables and EmptySlot store zeros in both columns.
QString MemberCondition(int subnetId, int controllerId)
{
    return QStringLiteral(" AND \"ContSubnetID\" = %1 AND \"ContControllerID\" = %2").arg(subnetId).arg(controllerId);
}

// Frees the current slot by resetting its member columns but keeps the row, with its slot number
// and manager, so AddToList can find it again. The set must stand on a row when this is called.
void EmptySlot(CRecordSet& slotSet, const ListKind& kind)
{
    slotSet.Edit();
    slotSet.SetValue("ContSubnetID", 0);
    slotSet.SetValue("ContControllerID", 0);
    slotSet.SetValue("ContName", QStringLiteral(" "));
    if (kind.valueColumn)
        slotSet.SetValue(Col(kind.valueColumn), 0);
    slotSet.Update();
}

// Counts the member's counter down (a flag is cleared); a counter at 0 stays 0.
void CountDown(CRecordSet& row, const ListKind& kind)
{
    int value = row.Int(Col(kind.counter));
    // A count of 3 becomes 2 and a flag of 1 becomes 0. When the result equals the stored value,
    // as with 0, the row is not written.
    int next = kind.flag ? 0 : (value > 0 ? value - 1 : 0);
    if (next == value)
        return;
    row.Edit();
    row.SetValue(Col(kind.counter), next);
    row.Update();
}

} // namespace

// --- Creation ---

int CCorvexProjectDatabase::AddHMRTables(int networkId, unsigned char subnetId, unsigned char controllerId,
                                         QString name)
{
    CRecordSet alarms(*this, Col(kAlarms.table));
    CRecordSet dlc(*this, Col(kDlc.table));
    CRecordSet schedule(*this, Col(kSchedule.table));
    for (CRecordSet* set : {&alarms, &dlc, &schedule}) {
        // A condition of 0 is false for every row, so the sets open empty and serve purely for
        // adding.
        set->SetFilter(QStringLiteral("0"));
        if (!OpenOrFail(*set))
            return 0;
    }
    // A building manager with part of its tables could not be used: all of them or nothing.
    CTransaction transaction(*this);
    // The zero member ids mark the slot as free. The value column is not written here; it gets its
    // number when a member is added. The result of Update is passed on so that the loop can stop
    // at the first failure.
    auto addSlot = [&](CRecordSet& set, const char* slotColumn, int slot) {
        set.AddNew();
        set.SetValue("NetworkID", networkId);
        set.SetValue("HMRSubnetID", int(subnetId));
        set.SetValue("HMRControllerID", int(controllerId));
        set.SetValue("HMRName", name);
        set.SetValue("ContSubnetID", 0);
        set.SetValue("ContControllerID", 0);
        set.SetValue(Col(slotColumn), slot);
        return set.Update();
    };
    for (int i = 0; i < kSlots; ++i) {
        // Alarm slots are numbered from 2 to 21, the other two lists from 1 to 20: for i = 0 the
        // alarm row gets 2 and the others get 1. Get_Alarm_Number returns the stored number, so a
        // member in the first alarm slot is reported as 2.
        if (!addSlot(alarms, kAlarms.slotColumn, i + 2) || !addSlot(dlc, kDlc.slotColumn, i + 1)
            || !addSlot(schedule, kSchedule.slotColumn, i + 1))
            return 0;
    }
    // A 0 from one of these steps leaves before Commit. AddHMRLocalInputData and AddHMRSensorsData
    // begin a CTransaction of their own while this one is open.
    if (!AddHMRLocalInputData(networkId, subnetId, controllerId) || !AddEntriesToHMRGPTable(networkId, subnetId, controllerId)
        || !CopyRemotePtsTableFromGenDbsToProjDbs(networkId, subnetId, controllerId)
        || !AddHMRSensorsData(networkId, subnetId, controllerId))
        return 0;
    return transaction.Commit() ? 1 : 0;
}

// --- Membership ---

namespace {

// Puts the controller into the lowest free slot of the building manager's list and counts it on
// the controller's row, both or neither. 1 when it took a slot.
int AddToList(CCorvexProjectDatabase& db, const ListKind& kind, const QString& hmrName, int networkId,
              unsigned char subnetId, unsigned char controllerId, const QString& controllerName, int value)
{
    ControllerData hmr;
    // The slots are keyed by the manager's ids, so its name is resolved first; an unknown name
    // ends the call before anything is written.
    if (!db.GetControllerDetailsFromName(networkId, hmrName, hmr))
        return 0;
    CTransaction transaction(db);
    // Without an active transaction the slot and the counter could be stored one without the
    // other, so nothing is attempted.
    if (!transaction.IsActive())
        return 0;
    CRecordSet slotSet(db, Col(kind.table));
    // The ascending sort puts the lowest free slot first: with slots 1 and 3 taken, slot 2 is
    // used. An empty set means that no slot is free. The filter does not look for the controller
    // itself, so one that is already listed would get a second slot.
    slotSet.SetFilter(ManagerSlots(networkId, hmr.Subnet_ID, hmr.Controller_ID) + MemberCondition(0, 0));
    slotSet.SetSort(QStringLiteral("\"%1\" ASC").arg(Col(kind.slotColumn)));
    if (!OpenOrFail(slotSet) || slotSet.IsEOF())
        return 0;
    slotSet.Edit();
    slotSet.SetValue("ContSubnetID", int(subnetId));
    slotSet.SetValue("ContControllerID", int(controllerId));
    slotSet.SetValue("ContName", controllerName);
    if (kind.valueColumn)
        slotSet.SetValue(Col(kind.valueColumn), value);
    if (!slotSet.Update())
        return 0;

    CRecordSet row(db, QStringLiteral("Controllers"));
    row.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    // A slot must not point to a controller that has no row, so a missing row returns before
    // Commit although the slot has already been written.
    if (!OpenOrFail(row) || row.IsEOF())
        return 0;
    row.Edit();
    // A count rises by one per slot taken, so a controller added to the schedules of two managers
    // goes from 0 to 2.
    row.SetValue(Col(kind.counter), kind.flag ? 1 : row.Int(Col(kind.counter)) + 1);
    // An alarm flag already set: the controller reports to another building manager.
    if (!row.Update())
        return 0;
    return transaction.Commit() ? 1 : 0;
}

// Empties the lowest slot of the building manager's list that holds the controller and counts it
// down on the controller's row, both or neither. 1 when a slot was emptied.
int RemoveFromList(CCorvexProjectDatabase& db, const ListKind& kind, int networkId, const QString& hmrName,
                   const QString& controllerName)
{
    ControllerData hmr;
    ControllerData member;
    // Both names must resolve, as the slot is found by ids and not by the stored ContName.
    if (!db.GetControllerDetailsFromName(networkId, hmrName, hmr)
        || !db.GetControllerDetailsFromName(networkId, controllerName, member))
        return 0;
    CTransaction transaction(db);
    if (!transaction.IsActive())
        return 0;
    CRecordSet slotSet(db, Col(kind.table));
    slotSet.SetFilter(ManagerSlots(networkId, hmr.Subnet_ID, hmr.Controller_ID)
                    + MemberCondition(member.Subnet_ID, member.Controller_ID));
    // If the controller holds several slots, the first row is the lowest and the others stay: with
    // slots 4 and 9, slot 4 is emptied and 9 is kept.
    slotSet.SetSort(QStringLiteral("\"%1\" ASC").arg(Col(kind.slotColumn)));
    if (!OpenOrFail(slotSet) || slotSet.IsEOF())
        return 0;
    EmptySlot(slotSet, kind);
    CRecordSet row(db, QStringLiteral("Controllers"));
    row.SetFilter(NodeFilter(networkId, member.Subnet_ID, member.Controller_ID));
    if (!OpenOrFail(row) || row.IsEOF())
        return 0;
    // A counter that already stands at 0 does not fail the removal; it is left alone and the slot
    // is still freed.
    CountDown(row, kind);
    return transaction.Commit() ? 1 : 0;
}

// Empties every slot of the network's lists of that kind that holds the controller.
int RemoveEverywhere(CCorvexProjectDatabase& db, const ListKind& kind, int networkId, const QString& controllerName)
{
    ControllerData member;
    if (!db.GetControllerDetailsFromName(networkId, controllerName, member))
        return 0;
    CTransaction transaction(db);
    if (!transaction.IsActive())
        return 0;
    CRecordSet slotSet(db, Col(kind.table));
    // There are no manager ids in this filter, unlike in RemoveFromList, so it takes in slots
    // under all building managers of the network.
    slotSet.SetFilter(QStringLiteral("\"NetworkID\" = %1").arg(networkId)
                    + MemberCondition(member.Subnet_ID, member.Controller_ID));
    // A controller that is in no list gives 0, the same result as a failure, so callers cannot
    // tell the two apart.
    if (!OpenOrFail(slotSet) || slotSet.IsEOF())
        return 0;
    CRecordSet row(db, QStringLiteral("Controllers"));
    row.SetFilter(NodeFilter(networkId, member.Subnet_ID, member.Controller_ID));
    if (!OpenOrFail(row) || row.IsEOF())
        return 0;
    // The controller's row is opened once and stepped down for each emptied slot, so CountDown has
    // to read the number it stored in the previous pass. With three slots and a count of 3 the row
    // goes to 2, 1 and 0; a flag is cleared at the first slot and then left alone.
    for (; !slotSet.IsEOF(); slotSet.MoveNext()) {
        EmptySlot(slotSet, kind);
        CountDown(row, kind);
    }
    return transaction.Commit() ? 1 : 0;
}

} // namespace

// The value ends up in the slot's HMRSchedule column. hmrName is read and not changed, although it
// is passed as a non-const reference.
int CCorvexProjectDatabase::Add_a_controller_to_HMR_schedules(QString& hmrName, int networkId, unsigned char subnetId,
                                                              unsigned char controllerId, QString controllerName,
                                                              unsigned char value)
{
    return AddToList(*this, kSchedule, hmrName, networkId, subnetId, controllerId, controllerName, value);
}

int CCorvexProjectDatabase::Add_a_controller_to_HMR_DLCShed(QString& hmrName, int networkId, unsigned char subnetId,
                                                            unsigned char controllerId, QString controllerName,
                                                            unsigned char shedOrder)
{
    return AddToList(*this, kDlc, hmrName, networkId, subnetId, controllerId, controllerName, shedOrder);
}

int CCorvexProjectDatabase::Add_a_controller_to_HMR_Alarms(QString& hmrName, int networkId, unsigned char subnetId,
                                                           unsigned char controllerId, QString controllerName)
{
    // The 0 passed as value is never stored, because the alarm list has no column for it.
    return AddToList(*this, kAlarms, hmrName, networkId, subnetId, controllerId, controllerName, 0);
}

int CCorvexProjectDatabase::Remove_a_controller_from_HMR_schedules(int networkId, QString hmrName,
                                                                   QString& controllerName)
{
    return RemoveFromList(*this, kSchedule, networkId, hmrName, controllerName);
}

int CCorvexProjectDatabase::Remove_a_controller_from_DLCShed(int networkId, QString hmrName, QString& controllerName)
{
    return RemoveFromList(*this, kDlc, networkId, hmrName, controllerName);
}

int CCorvexProjectDatabase::Remove_a_controller_from_Alarm(int networkId, QString hmrName, QString& controllerName)
{
    return RemoveFromList(*this, kAlarms, networkId, hmrName, controllerName);
}

int CCorvexProjectDatabase::Delete_If_Present_In_HMR_Schedules(int networkId, QString controllerName)
{
    return RemoveEverywhere(*this, kSchedule, networkId, controllerName);
}

int CCorvexProjectDatabase::Delete_If_Present_In_HMR_DLCShed(int networkId, QString controllerName)
{
    return RemoveEverywhere(*this, kDlc, networkId, controllerName);
}

int CCorvexProjectDatabase::Delete_If_Present_In_HMR_Alarms(int networkId, QString controllerName)
{
    return RemoveEverywhere(*this, kAlarms, networkId, controllerName);
}

// --- Members and counts ---

namespace {

// Names come from a lookup by id and not from the ContName in the slot. A slot whose controller
// cannot be looked up is passed over, so the result may be shorter than the number of used slots.
// Names are appended in slot order, and the caller's list is not emptied first.
int AppendMembers(CCorvexProjectDatabase& db, const ListKind& kind, int networkId, int hmrSubnetId,
                  int hmrControllerId, QStringList& names)
{
    CRecordSet slotSet(db, Col(kind.table));
    slotSet.SetFilter(ManagerSlots(networkId, hmrSubnetId, hmrControllerId)
                    + QStringLiteral(" AND \"ContSubnetID\" <> 0 AND \"ContControllerID\" <> 0"));
    slotSet.SetSort(QStringLiteral("\"%1\" ASC").arg(Col(kind.slotColumn)));
    if (!OpenOrFail(slotSet))
        return 0;
    for (; !slotSet.IsEOF(); slotSet.MoveNext()) {
        QString name;
        if (db.GetControllerNameFromID(networkId, static_cast<unsigned char>(slotSet.Int("ContSubnetID")),
                                       static_cast<unsigned char>(slotSet.Int("ContControllerID")), name))
            names << name;
    }
    return 1;
}

int MembersByName(CCorvexProjectDatabase& db, const ListKind& kind, int networkId, const QString& hmrName,
                  QStringList& names)
{
    ControllerData hmr;
    if (!db.GetControllerDetailsFromName(networkId, hmrName, hmr))
        return 1; // an unknown building manager has no members
    return AppendMembers(db, kind, networkId, hmr.Subnet_ID, hmr.Controller_ID, names);
}

// Doubles as a membership test: 1 means that the controller has a slot, and number may be null if
// the position is of no interest. With several slots the lowest is given; on 0 the caller's number
// is left as it was.
int SlotNumber(CCorvexProjectDatabase& db, const ListKind& kind, int networkId, const QString& hmrName,
               const QString& controllerName, unsigned char* number)
{
    ControllerData hmr;
    ControllerData member;
    if (!db.GetControllerDetailsFromName(networkId, hmrName, hmr)
        || !db.GetControllerDetailsFromName(networkId, controllerName, member))
        return 0;
    CRecordSet slotSet(db, Col(kind.table));
    slotSet.SetFilter(ManagerSlots(networkId, hmr.Subnet_ID, hmr.Controller_ID)
                    + MemberCondition(member.Subnet_ID, member.Controller_ID));
    slotSet.SetSort(QStringLiteral("\"%1\" ASC").arg(Col(kind.slotColumn)));
    if (!OpenOrFail(slotSet) || slotSet.IsEOF())
        return 0;
    // The slot numbers created by AddHMRTables go no higher than 21, so the cast to a byte loses
    // nothing.
    if (number)
        *number = static_cast<unsigned char>(slotSet.Int(Col(kind.slotColumn)));
    return 1;
}

// The building managers and the controllers they reach as objects are never schedule or shed members.
QString NotScheduleOrShedMember()
{
    // The exclusion is built from the model table, so a model that gets the NoManagerListMember
    // mark drops out of both candidate lists without a change here. Types 3 and 7, for example,
    // would give NOT IN (3, 7).
    QStringList types;
    for (const models::ControllerModel& model : models::All())
        if (model.Is(models::NoManagerListMember))
            types << QString::number(model.type);
    return QStringLiteral("\"Controller_Type\" NOT IN (%1)").arg(types.join(QStringLiteral(", ")));
}

// The condition is added directly after an AND, so it must be a complete, non-empty SQL
// expression. The Controllers table writes Network_ID where the list tables write NetworkID.
// Without a sort, the names arrive in whatever order the database returns them.
int Candidates(CCorvexProjectDatabase& db, int networkId, const QString& condition, QStringList& names)
{
    CRecordSet set(db, QStringLiteral("Controllers"));
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"VN31\" = 1 AND ").arg(networkId) + condition);
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        names << set.Text("Controller_Name");
    return 1;
}

} // namespace

int CCorvexProjectDatabase::Get_List_of_HMR_scheduled_controllers(int networkId, QString hmrName, QStringList& names)
{
    return MembersByName(*this, kSchedule, networkId, hmrName, names);
}

int CCorvexProjectDatabase::Get_List_of_HMR_DLCShed_controllers(int networkId, QString hmrName, QStringList& names)
{
    return MembersByName(*this, kDlc, networkId, hmrName, names);
}

// Takes the manager's ids directly, so there is no name lookup, and an unknown manager simply
// matches no slots.
int CCorvexProjectDatabase::Get_List_of_HMR_Alarm_controllers(int networkId, unsigned char hmrSubnetId,
                                                              unsigned char hmrControllerId, QStringList& names)
{
    return AppendMembers(*this, kAlarms, networkId, hmrSubnetId, hmrControllerId, names);
}

// The Scheduled counter belongs to the controller and not to one manager, so a controller counted
// under one building manager is no candidate for another.
int CCorvexProjectDatabase::Get_List_of_unscheduled_controllers(int networkId, QStringList& names)
{
    return Candidates(*this, networkId, NotScheduleOrShedMember() + QStringLiteral(" AND \"Scheduled\" = 0"), names);
}

int CCorvexProjectDatabase::Get_List_of_unshed_controllers(int networkId, QStringList& names)
{
    return Candidates(*this, networkId, NotScheduleOrShedMember() + QStringLiteral(" AND \"DLCShed\" = 0"), names);
}

// Has its own exclusion: a model marked NoManagerListMember can still appear here unless its type
// is VN36A.
int CCorvexProjectDatabase::Get_list_of_non_alarm_reporting_controllers(int networkId, QStringList& names)
{
    return Candidates(*this, networkId, QStringLiteral("\"Controller_Type\" <> %1 AND \"Alarm\" = 0").arg(ctype::VN36A), names);
}

int CCorvexProjectDatabase::Get_HMRNode_Number(int networkId, QString hmrName, QString controllerName,
                                               unsigned char* number)
{
    return SlotNumber(*this, kSchedule, networkId, hmrName, controllerName, number);
}

int CCorvexProjectDatabase::Get_HMR_DlcSched_Number(int networkId, QString hmrName, QString controllerName,
                                                    unsigned char* number)
{
    return SlotNumber(*this, kDlc, networkId, hmrName, controllerName, number);
}

int CCorvexProjectDatabase::Get_Alarm_Number(int networkId, QString hmrName, QString controllerName,
                                             unsigned char* number)
{
    return SlotNumber(*this, kAlarms, networkId, hmrName, controllerName, number);
}

int CCorvexProjectDatabase::Get_No_of_HMR_Alarm_controllers(int networkId, QString hmrName)
{
    CRecordSet slotSet(*this, Col(kAlarms.table));
    // Matches the HMRName stored in the slots instead of resolving ids, so the argument must equal
    // the name those rows hold. It is bound to the placeholder, so a quote in the name cannot end
    // the SQL text.
    slotSet.SetFilter(QStringLiteral("\"NetworkID\" = %1 AND \"HMRName\" = ? AND \"ContSubnetID\" <> 0 AND "
                                   "\"ContControllerID\" <> 0")
                        .arg(networkId),
                    {hmrName});
    // 0 stands both for no members and for a table that could not be opened.
    if (!OpenOrFail(slotSet))
        return 0;
    return slotSet.GetRecordCount();
}

int CCorvexProjectDatabase::IsControllerScheduled(int networkId, unsigned char subnetId, unsigned char controllerId)
{
    CRecordSet set(*this, QStringLiteral("Controllers"));
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    // Gives the low byte of the counter, not a plain yes or no: a count of 3 gives 3. An unknown
    // controller gives 0, as an unscheduled one does.
    return set.Int("Scheduled") & 0xFF;
}

// --- Counters ---

namespace {

// Moves the counter without touching a slot, so nothing here keeps the two in step. Stepping down
// at 0 leaves 0 and still returns 1; the result 0 means that the set did not open or no row has
// that name.
int StepCounter(CCorvexProjectDatabase& db, int networkId, const QString& name, const char* counter, bool up)
{
    CRecordSet set(db, QStringLiteral("Controllers"));
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Controller_Name\" = ?").arg(networkId), {name});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    int value = set.Int(Col(counter));
    set.Edit();
    set.SetValue(Col(counter), up ? value + 1 : (value > 0 ? value - 1 : 0));
    set.Update();
    return 1;
}

// The binding marks are flags: a binding made sets the mark, one removed clears it, however many
// other bindings of the kind are left.
int SetMark(CCorvexProjectDatabase& db, int networkId, const QString& name, const char* column, bool set)
{
    CRecordSet rows(db, QStringLiteral("Controllers"));
    rows.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Controller_Name\" = ?").arg(networkId), {name});
    if (!OpenOrFail(rows) || rows.IsEOF())
        return 0;
    rows.Edit();
    rows.SetValue(Col(column), set ? 1 : 0);
    rows.Update();
    return 1;
}

} // namespace

int CCorvexProjectDatabase::MarkVN31AsScheduledOrNotScheduled(int networkId, QString controllerName, int scheduled)
{
    try {
        // Any nonzero argument sets the mark, so 5 is stored as 1. A database error caught here is
        // reported before 0 is returned, while an unknown name gives 0 without a report.
        return SetMark(*this, networkId, controllerName, "Scheduled", scheduled != 0);
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
}

int CCorvexProjectDatabase::MarkVN31AsDemandLimitControlled(int networkId, QString controllerName, int controlled)
{
    try {
        return SetMark(*this, networkId, controllerName, "DLCShed", controlled != 0);
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
}

int CCorvexProjectDatabase::Increment_DLCShed_In_Controllers_Table(int networkId, QString& controllerName)
{
    // Every exception is swallowed without a report, unlike in the two Mark methods, so 0 covers
    // an unknown name and a failure alike.
    try {
        return StepCounter(*this, networkId, controllerName, "DLCShed", true);
    } catch (...) {
        return 0;
    }
}

int CCorvexProjectDatabase::Decrement_DLCShed_In_Controllers_Table(int networkId, QString& controllerName)
{
    try {
        return StepCounter(*this, networkId, controllerName, "DLCShed", false);
    } catch (...) {
        return 0;
    }
}

// Collects controllers first and objects second. If the second table cannot be opened, the
// controller names are already in the caller's list although the result is 0.
int CCorvexProjectDatabase::Get_All_Controllers_Configured_InHMRDLC(int networkId, QStringList& names)
{
    CRecordSet controllers(*this, QStringLiteral("Controllers"));
    controllers.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"DLCShed\" > 0").arg(networkId));
    if (!OpenOrFail(controllers))
        return 0;
    for (; !controllers.IsEOF(); controllers.MoveNext())
        names << controllers.Text("Controller_Name");

    // Objects have a DLCShed column of their own, apart from the one on their controller's row, so
    // a controller and one of its objects can both be listed.
    CRecordSet objects(*this, QStringLiteral("Objects"));
    objects.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"DLCShed\" > 0").arg(networkId));
    if (!OpenOrFail(objects))
        return 0;
    for (; !objects.IsEOF(); objects.MoveNext()) {
        CObjectData object;
        object.Network_ID = objects.Int("Network_ID");
        object.Subnet_ID = static_cast<unsigned char>(objects.Int("Subnet_ID"));
        object.Controller_ID = static_cast<unsigned char>(objects.Int("Controller_ID"));
        object.Object_ID = static_cast<unsigned char>(objects.Int("Object_ID"));
        // The ids must be set before this call, since they identify the object whose Object_Name
        // is used below.
        GetSingleObject(object);
        QString controllerName;
        GetControllerNameFromID(networkId, object.Subnet_ID, object.Controller_ID, controllerName);
        // The controller name in front tells apart objects of the same name on different
        // controllers: object Fan on controller North gives North:Fan.
        names << controllerName + QLatin1Char(':') + object.Object_Name;
    }
    return 1;
}
