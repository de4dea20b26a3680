// The object table: loops and other numbered objects of a controller, and the VN36C loop names.
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CNVUtility.h"
#include "CRecordSet.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "NameTables.h"
#include "VN36C.h"

namespace {

const QString kObjects = QStringLiteral("Objects");

constexpr int kControlLoops = models::vn36c::kControlLoops;
constexpr int kStartStopLoops = models::vn36c::kStartStopLoops;
// Control loops come first, start/stop loops after them. Object numbers, row positions and the
// arrays of names all follow this order.
constexpr int kLoopObjects = kControlLoops + kStartStopLoops;

// Turns a failed open into false, so that callers can answer 0 for it as they do for a missing
// row.
bool OpenOrFail(CRecordSet& set)
{
    try {
        return set.Open();
    } catch (const CDBException&) {
        return false;
    }
}

// A controller number is looked up together with its subnet and network, so all three ids take
// part.
QString ControllerFilter(int networkId, unsigned char subnetId, unsigned char controllerId)
{
    return QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2 AND \"Controller_ID\" = %3")
        .arg(networkId)
        .arg(subnetId)
        .arg(controllerId);
}

// The network always counts; the ids only where they are non-zero.
QString KeyFilter(const CObjectData& pattern)
{
    // Network 1 and subnet 2 with the other ids at 0 select the objects of all controllers in that
    // subnet.
    QString filter = QStringLiteral("\"Network_ID\" = %1").arg(pattern.Network_ID);
    if (pattern.Subnet_ID != 0)
        filter += QStringLiteral(" AND \"Subnet_ID\" = %1").arg(pattern.Subnet_ID);
    if (pattern.Controller_ID != 0)
        filter += QStringLiteral(" AND \"Controller_ID\" = %1").arg(pattern.Controller_ID);
    if (pattern.Object_ID != 0)
        filter += QStringLiteral(" AND \"Object_ID\" = %1").arg(pattern.Object_ID);
    return filter;
}

// Turns a partly filled object into a condition. What is left out is ignored: an empty name, type
// 0 and, where flags are asked for, a negative flag.
void SetPatternFilter(CRecordSet& set, const CObjectData& pattern, bool withFlags)
{
    QString filter = KeyFilter(pattern);
    // Holds the name alone. Both forms of the name condition below have exactly one question mark,
    // as the default object number is put into the text. Binding the name lets it contain quotes.
    QVariantList binds;
    if (!pattern.Object_Name.isEmpty()) {
        // A loop stored without a name answers to the name it is shown with.
        if (const int object = models::vn36c::ObjectOfDefaultName(pattern.Object_Name))
            filter += QStringLiteral(" AND (\"Object_Name\" = ? OR (\"Object_Name\" = '' AND \"Object_ID\" = %1))")
                          .arg(object);
        else
            filter += QStringLiteral(" AND \"Object_Name\" = ?");
        binds << pattern.Object_Name;
    }
    if (pattern.Object_Type != 0)
        filter += QStringLiteral(" AND \"Object_Type\" = %1").arg(pattern.Object_Type);
    // For a flag, 0 is a real value that asks for objects with the flag off. Only a negative
    // number leaves it out, unlike the ids and the type, where 0 does.
    if (withFlags) {
        if (pattern.Scheduled >= 0)
            filter += QStringLiteral(" AND \"Scheduled\" = %1").arg(pattern.Scheduled);
        if (pattern.DLCShed >= 0)
            filter += QStringLiteral(" AND \"DLCShed\" = %1").arg(pattern.DLCShed);
        if (pattern.Alarm >= 0)
            filter += QStringLiteral(" AND \"Alarm\" = %1").arg(pattern.Alarm);
    }
    set.SetFilter(filter, binds);
}

// Overwrites every field of object, including those that served as the search pattern.
void ReadObject(const CRecordSet& set, CObjectData& object)
{
    object.Network_ID = set.Int("Network_ID");
    object.Subnet_ID = static_cast<unsigned char>(set.Int("Subnet_ID"));
    object.Controller_ID = static_cast<unsigned char>(set.Int("Controller_ID"));
    object.Object_ID = static_cast<unsigned char>(set.Int("Object_ID"));
    object.Object_Name = set.Text("Object_Name");
    // The object table holds the VN36C's loops: one stored without a name is shown as its pages show it.
    if (object.Object_Name.isEmpty())
        object.Object_Name = models::vn36c::DefaultObjectName(object.Object_ID);
    object.Object_Type = set.Int("Object_Type");
    object.Scheduled = static_cast<unsigned char>(set.Int("Scheduled"));
    object.DLCShed = static_cast<unsigned char>(set.Int("DLCShed"));
    object.Alarm = static_cast<unsigned char>(set.Int("Alarm"));
}

// Writes all columns, the ids among them, into a row begun with Edit. An object that is only
// partly filled would overwrite good values with its defaults.
void WriteObject(CRecordSet& set, const CObjectData& object)
{
    set.SetValue("Network_ID", object.Network_ID);
    set.SetValue("Subnet_ID", object.Subnet_ID);
    set.SetValue("Controller_ID", object.Controller_ID);
    set.SetValue("Object_ID", object.Object_ID);
    set.SetValue("Object_Name", object.Object_Name);
    set.SetValue("Object_Type", object.Object_Type);
    set.SetValue("Scheduled", object.Scheduled);
    set.SetValue("DLCShed", object.DLCShed);
    set.SetValue("Alarm", object.Alarm);
}

// Writes names into count rows from position first. An update that changes nothing means the
// stored name already is the new one.
void WriteNames(CRecordSet& set, int first, const QString* names, int count)
{
    // Position 0 is the first row. The caller has to make sure that first + count rows exist and
    // that names holds count entries; neither is checked here.
    set.SetPosition(first);
    for (int i = 0; i < count; ++i, set.MoveNext()) {
        set.Edit();
        set.SetValue("Object_Name", names[i]);
        set.Update();
    }
}

// Opens a controller's rows in order of addition; false when it cannot be read or has none.
bool OpenLoopRows(CRecordSet& set, int networkId, unsigned char subnetId, unsigned char controllerId)
{
    set.SetFilter(ControllerFilter(networkId, subnetId, controllerId));
    // Rows have no loop number in this lookup; their place stands for it. AddToObjectTable adds
    // objects 1 to 18 in order, so sorting by ID puts object n at position n - 1.
    set.SetSort(QStringLiteral("\"ID\""));
    return OpenOrFail(set) && !set.IsEOF();
}

} // namespace

// The object is both pattern and result. It is filled only if exactly one row matches; with none
// or several it stays as it was. The flags take no part in the search.
int CCorvexProjectDatabase::GetSingleObject(CObjectData& object)
{
    CRecordSet set(*this, kObjects);
    SetPatternFilter(set, object, false);
    if (!OpenOrFail(set) || set.GetRecordCount() != 1)
        return 0;
    set.MoveFirst();
    ReadObject(set, object);
    return 1;
}

// Matches are appended to what the list already holds, and the list owns them. The pattern is not
// changed; no match gives 0.
int CCorvexProjectDatabase::GetObjectDetails(CObjectData& pattern, CObjectDataList& objects)
{
    CRecordSet set(*this, kObjects);
    SetPatternFilter(set, pattern, true);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    // Each row gets its own object, whose ownership moves into the list.
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        auto object = std::make_unique<CObjectData>();
        ReadObject(set, *object);
        objects.push_back(std::move(object));
    }
    return 1;
}

// Only the ids in key select the row; its name, type and flags are ignored. The values replace the
// whole row, ids included, so they have to be complete.
int CCorvexProjectDatabase::SetSingleObject(CObjectData& key, CObjectData& values)
{
    CRecordSet set(*this, kObjects);
    set.SetFilter(KeyFilter(key));
    // A key with zero ids may match several rows. That is refused, since changing one of them
    // would be arbitrary.
    if (!OpenOrFail(set) || set.GetRecordCount() != 1)
        return 0;
    try {
        set.MoveFirst();
        set.Edit();
        WriteObject(set, values);
        set.Update();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::AddToObjectTable(int networkId, unsigned char subnetId, unsigned char controllerId)
{
    CRecordSet set(*this, kObjects);
    set.SetFilter(QStringLiteral("0"));  // adding only
    if (!OpenOrFail(set))
        return 0;
    try {
        // All 18 or none: a controller with part of its loops would misplace every loop name.
        CTransaction tx(*this);
        // n is the object number and starts at 1. The order of adding matters, because the name
        // methods find a loop by its row position.
        for (int n = 1; n <= kLoopObjects; ++n) {
            bool control = n <= kControlLoops;
            set.AddNew();
            set.SetValue("Network_ID", networkId);
            set.SetValue("Subnet_ID", subnetId);
            set.SetValue("Controller_ID", controllerId);
            set.SetValue("Object_ID", n);
            // Start/stop loops are numbered from 1 again: the object right after the last control
            // loop is named StartStopLoop_1.
            set.SetValue("Object_Name", control ? QStringLiteral("ControlLoop_%1").arg(n)
                                                : QStringLiteral("StartStopLoop_%1").arg(n - kControlLoops));
            // Type 1 marks a control loop and type 2 a start/stop loop.
            set.SetValue("Object_Type", control ? 1 : 2);
            set.SetValue("Scheduled", 0);
            set.SetValue("DLCShed", 0);
            set.SetValue("Alarm", 0);
            set.Update();
        }
        tx.Commit();
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

// A controller without objects still gives 1, as deleting nothing is no error; 0 means that the
// statement failed.
int CCorvexProjectDatabase::DeleteObjectsFromObjectTable(int networkId, unsigned char subnetId,
                                                         unsigned char controllerId)
{
    try {
        // The values follow the question marks: controller first, then network and subnet.
        ExecuteSQL(QStringLiteral("DELETE FROM \"Objects\" WHERE \"Controller_ID\" = ? AND \"Network_ID\" = ? AND "
                                  "\"Subnet_ID\" = ?"),
                   {controllerId, networkId, subnetId});
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

// Group 1 renames the control loops and group 2 the start/stop loops; names holds just that
// group's loops, from its first one on. Any other group changes nothing and gives 1, provided the
// controller has objects.
int CCorvexProjectDatabase::UpdateNameInObjectTable(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                    int group, const QString* names)
{
    CRecordSet set(*this, kObjects);
    if (!OpenLoopRows(set, networkId, subnetId, controllerId))
        return 0;
    if (group != 1 && group != 2)
        return 1;
    // The start/stop loops lie directly behind the control loops.
    int first = group == 1 ? 0 : kControlLoops;
    int count = group == 1 ? kControlLoops : kStartStopLoops;
    // Checked before the first write, so that positioning cannot run past the end. For group 1 the
    // control loop rows are enough.
    if (set.GetRecordCount() < first + count)
        return 0;
    CTransaction tx(*this);
    WriteNames(set, first, names, count);
    tx.Commit();
    return 1;
}

// Replaces all loop names at once. The array has to hold kLoopObjects names, control loops first.
int CCorvexProjectDatabase::UpdateObjectTableForReplicate(int networkId, unsigned char subnetId,
                                                          unsigned char controllerId, const QString* names)
{
    CRecordSet set(*this, kObjects);
    if (!OpenLoopRows(set, networkId, subnetId, controllerId) || set.GetRecordCount() < kLoopObjects)
        return 0;
    CTransaction tx(*this);
    WriteNames(set, 0, names, kLoopObjects);
    tx.Commit();
    return 1;
}

// The caller provides room for kLoopObjects names. They are written only if the controller has at
// least that many rows; otherwise the array is untouched.
int CCorvexProjectDatabase::ReadNamesFromObjectTable(int networkId, unsigned char subnetId,
                                                     unsigned char controllerId, QString* names)
{
    CRecordSet set(*this, kObjects);
    if (!OpenLoopRows(set, networkId, subnetId, controllerId) || set.GetRecordCount() < kLoopObjects)
        return 0;
    for (int i = 0; i < kLoopObjects; ++i, set.MoveNext()) {
        names[i] = set.Text("Object_Name");
        // Array index 0 is object 1, hence i + 1. The same fallback is used in ReadObject, so both
        // show a nameless loop alike.
        if (names[i].isEmpty())
            names[i] = models::vn36c::DefaultObjectName(i + 1);
    }
    return 1;
}

// Carries the loop names from the controller's name table over to the object table.
int CCorvexProjectDatabase::UpdateVN36CObjectNamesInObjectTable(int networkId, unsigned char subnetId,
                                                               unsigned char controllerId)
{
    // Only the key and the type that the name table needs are filled in. The type is set here
    // rather than read from the database, so the method suits VN36C controllers only.
    ControllerData vn36c;
    vn36c.Network_ID = networkId;
    vn36c.Subnet_ID = subnetId;
    vn36c.Controller_ID = controllerId;
    vn36c.Controller_Type = ctype::VN36C;
    const nametables::ObjectNameTable table(*this, vn36c);
    if (!table.Loaded())
        return 0;
    // Every name is read before any is written: a layout that lacks one changes nothing.
    QString names[kLoopObjects];
    for (int i = 0; i < kLoopObjects; ++i) {
        // Both kinds count from 1 in the name table: i = 0 reads control loop 1, and i =
        // kControlLoops reads start/stop loop 1.
        const bool control = i < kControlLoops;
        if (!table.Read(control ? nametables::Loop::Control : nametables::Loop::StartStop,
                        control ? i + 1 : i - kControlLoops + 1, names[i]))
            return 0;
    }
    // The array is already in the order of the rows, so it can be passed on as it is.
    return UpdateObjectTableForReplicate(networkId, subnetId, controllerId, names);
}
