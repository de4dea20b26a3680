// Network groups of points: writing, reading and listing groups, deletions, and the alias refresh
// from the catalogue.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

#include <new>

using projectdb::OpenOrFail;

namespace {

const QString kTable = QStringLiteral("Network_Group_Details");

// Catalogue look-ups; without a catalogue manager nothing is found.
bool FindFieldByAlias(unsigned char type, const QString& alias, NVFieldDetails& field)
{
    return m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetNVFieldDetailsFromAliasName(type, alias, field);
}

// The field serves as key and result: the three members set here tell the catalogue what to look
// for. They stay set when nothing is found.
bool FindField(unsigned char type, const QString& nvName, const QString& fieldName, NVFieldDetails& field)
{
    field.Controller_Type_ID = type;
    field.NVName = nvName;
    field.Field_Name = fieldName;
    return m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetNVFieldsDetailsFromGenDBS(field);
}

// Same pattern as FindField: type and name go in through the structure that receives the details.
bool FindNV(unsigned char type, const QString& nvName, NetworkVariableDetails& nv)
{
    nv.Controller_TypeID = type;
    nv.NV_Name = nvName;
    return m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv);
}

// Keeps the lowest eight bits, so 300 becomes 44 and -1 becomes 255.
unsigned char LowByte(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

} // namespace

// Each entry has the form "controller/alias" and becomes one row. Rows are only added: to replace
// a group, call DeleteNetworkGroupDetails first, or the old points remain beside the new ones.
int CCorvexProjectDatabase::WriteNetworkGroupDetails(int networkId, const QString& groupName,
                                                     const QStringList& entries)
{
    CRecordSet set(*this, kTable);
    // A condition that is false for every row: the set is opened only to append, so no existing
    // rows need to be loaded.
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    CTransaction transaction(*this);
    for (const QString& entry : entries) {
        // Splits at the first slash, so an alias may contain more of them: "A1/Room/Temp" gives
        // controller "A1" and alias "Room/Temp". Without a slash the whole entry is the controller
        // name and the alias is empty.
        qsizetype slash = entry.indexOf(QLatin1Char('/'));
        QString controllerName = slash < 0 ? entry : entry.left(slash);
        QString alias = slash < 0 ? QString() : entry.mid(slash + 1);

        // Declared inside the loop, as are field and nv, so that a failed look-up cannot pick up
        // values from the previous entry.
        ControllerData controller;
        GetControllerDetailsFromName(networkId, controllerName, controller);
        unsigned char type = LowByte(controller.Controller_Type);
        NVFieldDetails field; // units 95 until the catalogue says otherwise
        FindFieldByAlias(type, alias, field);
        NetworkVariableDetails nv;
        // Must follow the alias look-up, which supplies the NVName searched for here.
        FindNV(type, field.NVName, nv);

        set.AddNew();
        set.SetValue("Network_ID", networkId);
        set.SetValue("Network_Group_Name", groupName);
        set.SetValue("Controller_Name", controllerName);
        set.SetValue("Controller_ID", int(controller.Controller_ID));
        set.SetValue("Subnet_ID", int(controller.Subnet_ID));
        set.SetValue("NV_Name", field.NVName);
        set.SetValue("Field_Name", field.Field_Name);
        set.SetValue("Engg_Units", field.Engg_Units);
        set.SetValue("FieldDataType", int(field.FieldDataType));
        set.SetValue("NV_Index", nv.NV_Index);
        set.SetValue("FieldAliasName", alias);
        set.Update();
    }
    transaction.Commit();
    return 1;
}

// Turns flat rows into controllers with their points. Names, index and units come from the row,
// while limits, scaling and size come from the catalogue. A group without rows returns 0;
// otherwise results are appended to the vector.
int CCorvexProjectDatabase::ReadNetworkGroupDetails(int networkId, const QString& groupName,
                                                    std::vector<CNetworkGroupController>& controllers)
{
    CRecordSet set(*this, kTable);
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Network_Group_Name\" = ?").arg(networkId), {groupName});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    try {
        QString previousName;
        for (bool first = true; !set.IsEOF(); set.MoveNext(), first = false) {
            QString rowController = set.Text("Controller_Name");
            // Only neighbouring rows are merged: rows ordered A, A, B, A give three entries. The
            // first flag forces an entry for the first row even if its name is empty and so equals
            // previousName; without it, back() could be called on an empty vector.
            if (first || rowController != previousName) {
                CNetworkGroupController group;
                group.Subnet_ID = LowByte(set.Int("Subnet_ID"));
                group.Controller_ID = LowByte(set.Int("Controller_ID"));
                ControllerData controller;
                controller.Network_ID = networkId;
                controller.Subnet_ID = group.Subnet_ID;
                controller.Controller_ID = group.Controller_ID;
                // If the controller is not found, the entry stays with its numbers from the row
                // and default name and type.
                if (Get_controller(controller)) {
                    group.Controller_Name = controller.Controller_Name;
                    group.Neuron_ID = controller.Neuron_ID;
                    group.Controller_Type = LowByte(controller.Controller_Type);
                }
                controllers.push_back(std::move(group));
            }
            // Remembers the name from the row, not the one from Get_controller: the two differ
            // after a rename, and comparing with the latter would start a new entry for each
            // point.
            previousName = rowController;

            // Taken after the push_back above, which may move the elements; the reference must not
            // outlive this pass.
            CNetworkGroupController& current = controllers.back();
            CNetworkGroupPoint point;
            point.NV_Name = set.Text("NV_Name");
            point.NV_Index = set.Int("NV_Index");
            point.Field_Name = set.Text("Field_Name");
            point.Engg_Units = set.Int("Engg_Units");
            point.FieldDataType = LowByte(set.Int("FieldDataType"));
            NVFieldDetails field;
            FindField(current.Controller_Type, point.NV_Name, point.Field_Name, field);
            NetworkVariableDetails nv;
            FindNV(current.Controller_Type, point.NV_Name, nv);
            point.Config = nv.Config;
            point.Size = field.Size;
            point.LowLimit = field.LowLimit;
            point.HighLimit = field.HighLimit;
            point.Scaling = field.Scaling;
            point.Scale2 = field.Scale2;
            point.CAREFID = field.CAREFID;
            point.FieldAliasName = set.Text("FieldAliasName");
            // The alias stored with the row wins; the catalogue fills in only when it is empty.
            if (point.FieldAliasName.isEmpty())
                point.FieldAliasName = field.FieldAliasName;
            point.DisplayUnits = LowByte(point.Engg_Units);
            current.Points.push_back(std::move(point));
        }
    } catch (const std::bad_alloc&) {
        // Drops the half-built result, including any entries the caller had in the vector before
        // the call.
        controllers.clear();
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::ReadNetworkGroupNames(int networkId, QStringList& names)
{
    CRecordSet set(*this, kTable);
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1").arg(networkId));
    // Sorting puts equal names next to each other, so comparing with the last one is enough to
    // list each name once: A, A, B gives A, B.
    set.SetSort(QStringLiteral("\"Network_Group_Name\""));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    QString last = set.Text("Network_Group_Name");
    names.append(last);
    for (set.MoveNext(); !set.IsEOF(); set.MoveNext()) {
        QString name = set.Text("Network_Group_Name");
        if (name != last) {
            names.append(name);
            last = name;
        }
    }
    return 1;
}

// Deleting a group that has no rows also returns 1; 0 is returned only when the statement throws.
int CCorvexProjectDatabase::DeleteNetworkGroupDetails(int networkId, const QString& groupName)
{
    try {
        ExecuteSQL(QStringLiteral("DELETE FROM \"Network_Group_Details\" WHERE \"Network_ID\" = ? AND "
                                  "\"Network_Group_Name\" = ?"),
                   {networkId, groupName});
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

// Removes the controller's points from all groups of the network. It matches by number, so a
// controller renamed since the group was written is still found.
int CCorvexProjectDatabase::Delete_If_Present_In_NetworkGroup(int networkId, unsigned char subnetId,
                                                              unsigned char controllerId)
{
    try {
        ExecuteSQL(QStringLiteral("DELETE FROM \"Network_Group_Details\" WHERE \"Network_ID\" = ? AND "
                                  "\"Subnet_ID\" = ? AND \"Controller_ID\" = ?"),
                   {networkId, int(subnetId), int(controllerId)});
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::UpdatePointGroupAliasName()
{
    CRecordSet set(*this, kTable);
    // Brings the rows of one controller together, so that it is loaded once per run of rows. None
    // of these columns is changed in the loop, so the edits do not disturb the order.
    set.SetSort(QStringLiteral("\"Network_ID\" ASC, \"Subnet_ID\" ASC, \"Controller_ID\" ASC, rowid"));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    CTransaction transaction(*this);
    ControllerData controller;
    bool haveController = false;
    for (; !set.IsEOF(); set.MoveNext()) {
        int networkId = set.Int("Network_ID");
        auto subnetId = LowByte(set.Int("Subnet_ID"));
        auto controllerId = LowByte(set.Int("Controller_ID"));
        // The flag covers the first row, whose numbers could happen to equal those of a default
        // ControllerData that was never loaded.
        if (!haveController || controller.Network_ID != networkId || controller.Subnet_ID != subnetId
            || controller.Controller_ID != controllerId) {
            // Starts from a blank structure so that a failed Get_controller does not leave the
            // previous controller's type for the look-ups below.
            controller = ControllerData{};
            controller.Network_ID = networkId;
            controller.Subnet_ID = subnetId;
            controller.Controller_ID = controllerId;
            Get_controller(controller);
            haveController = true;
        }
        // A field the catalogue lacks keeps the row's alias; it never inherits another row's.
        NVFieldDetails field;
        if (!FindField(LowByte(controller.Controller_Type), set.Text("NV_Name"), set.Text("Field_Name"), field))
            continue;
        set.Edit();
        set.SetValue("FieldAliasName", field.FieldAliasName);
        set.Update();
    }
    transaction.Commit();
    return 1;
}
