// Address-table memberships (turnaround, subnet/node, group), the groups of each network, and the
// pools of group ids and member ids. The binding engine calls these inside its own transaction, so
// none opens one of its own.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

#include <set>
#include <utility>

using projectdb::OpenOrFail;

namespace {

// Group ids and member ids both end below 0xFF.
constexpr int kGroupIdLimit = 0xFF;
constexpr int kMemberIdLimit = 0xFF;
// The groups whose sizes the repair recomputes.
constexpr int kFirstRepairedGroup = 11;
constexpr int kLastRepairedGroup = 16;

QString MemberFilter(int networkId, int subnetId, int controllerId)
{
    return QStringLiteral("\"Network_id\" = %1 AND \"Subnet_id\" = %2 AND \"Controller_id\" = %3")
        .arg(networkId)
        .arg(subnetId)
        .arg(controllerId);
}

QString SubnetNodeFilter(int networkId, int subnetId, int controllerId, int partnerSubnet, int partnerController)
{
    return MemberFilter(networkId, subnetId, controllerId)
        + QStringLiteral(" AND \"Dest_subnet_id\" = %1 AND \"Dest_cont_id\" = %2").arg(partnerSubnet).arg(partnerController);
}

QString GroupMemberFilter(int networkId, int subnetId, int controllerId, int group)
{
    return MemberFilter(networkId, subnetId, controllerId) + QStringLiteral(" AND \"Group_id\" = %1").arg(group);
}

QString GroupFilter(int networkId, int group)
{
    return QStringLiteral("\"Network_ID\" = %1 AND \"Group_ID\" = %2").arg(networkId).arg(group);
}

QString GroupMemberPoolScope(int networkId, int group)
{
    return QStringLiteral("\"Network_Id\" = %1 AND \"Group_Id\" = %2").arg(networkId).arg(group);
}

// First row of the filter: its column read into value; false when there is none.
template <typename T>
bool ReadFirst(CCorvexDatabase& db, const char* table, const QString& filter, const char* column, T& value)
{
    CRecordSet set(db, table);
    set.SetFilter(filter);
    if (!OpenOrFail(set) || set.IsEOF())
        return false;
    value = static_cast<T>(set.Int(column));
    return true;
}

// Adds delta to the count column of the first row of the filter. A count that falls to 0 (or below,
// in a damaged file) deletes the row, and 0 is reported. 0 when no row matches.
int ChangeCount(CCorvexDatabase& db, const char* table, const QString& filter, const char* column, int delta,
                int* remaining)
{
    CRecordSet set(db, table);
    set.SetFilter(filter);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    int count = set.Int(column) + delta;
    if (delta < 0 && count <= 0) {
        set.Delete();
        count = 0;
    } else {
        set.Edit();
        set.SetValue(column, count);
        set.Update();
    }
    if (remaining)
        *remaining = count;
    return 1;
}

// The same, reporting a database error in a message box and returning 0.
int ChangeCountReporting(CCorvexDatabase& db, const char* table, const QString& filter, const char* column, int delta,
                         int* remaining = nullptr)
{
    try {
        return ChangeCount(db, table, filter, column, delta, remaining);
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// Adds one row of the given values, reporting a database error in a message box.
int AddRowReporting(CCorvexDatabase& db, const char* table, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    try {
        CRecordSet set(db, table);
        set.SetFilter(QStringLiteral("0"));
        if (!OpenOrFail(set))
            return 0;
        set.AddNew();
        for (const auto& [column, value] : values)
            set.SetValue(column, value);
        set.Update();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// Draws from a pool of one counter row (Deleted = 0, the next fresh value) and released rows
// (Deleted = 1, one value each): a released value goes out first. Fresh values stay below limit - 1;
// an exhausted pool or a missing counter gives 0 and leaves value alone.
int DrawFromPool(CCorvexDatabase& db, const char* table, const char* column, const QString& scope, int limit,
                 short& value)
{
    CRecordSet released(db, table);
    released.SetFilter(scope + QStringLiteral(" AND \"Deleted\" = 1"));
    if (!OpenOrFail(released))
        return 0;
    if (!released.IsEOF()) {
        short drawn = static_cast<short>(released.Int(column));
        released.Delete();
        value = drawn;
        return 1;
    }
    CRecordSet counter(db, table);
    counter.SetFilter(scope + QStringLiteral(" AND \"Deleted\" = 0"));
    if (!OpenOrFail(counter) || counter.IsEOF())
        return 0;
    int next = counter.Int(column);
    if (next < 0 || next + 1 >= limit)
        return 0;
    counter.Edit();
    counter.SetValue(column, next + 1);
    counter.Update();
    value = static_cast<short>(next);
    return 1;
}

// Gives a value back to its pool, once: a value already released is not listed twice.
int ReleaseToPool(CCorvexDatabase& db, const char* table, const char* column, const QString& scope,
                  std::initializer_list<std::pair<const char*, QVariant>> scopeValues, int value)
{
    CRecordSet set(db, table);
    set.SetFilter(scope + QStringLiteral(" AND \"Deleted\" = 1 AND \"%1\" = %2").arg(QLatin1String(column)).arg(value));
    if (!OpenOrFail(set))
        return 0;
    if (!set.IsEOF())
        return 1;
    set.AddNew();
    for (const auto& [name, v] : scopeValues)
        set.SetValue(name, v);
    set.SetValue(column, value);
    set.SetValue("Deleted", 1);
    set.Update();
    return 1;
}

// Whether a binding of the network with this filter exists; 0 when the table cannot be read.
int BindingExists(CCorvexDatabase& db, const QString& filter, int& inUse)
{
    try {
        CRecordSet set(db, "Controller_Binding");
        set.SetFilter(filter);
        if (!OpenOrFail(set))
            return 0;
        inUse = set.IsEOF() ? 0 : 1;
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// 1 when the node has no membership of the group, or its only binding there is gone from the
// binding table on the given side.
int LastGroupBindingGone(CCorvexDatabase& db, int networkId, int subnetId, int controllerId, int group,
                         const char* side)
{
    CRecordSet member(db, "GroupMembership");
    member.SetFilter(GroupMemberFilter(networkId, subnetId, controllerId, group));
    if (!OpenOrFail(member))
        return 0;
    if (member.IsEOF())
        return 1;
    if (member.Int("Bindings") != 1)
        return 0;
    CRecordSet bindings(db, "Controller_Binding");
    bindings.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"SN_or_Group\" = %2 AND \"%3_Subnet_ID\" = %4 AND "
                                      "\"%3_Controller_ID\" = %5")
                           .arg(networkId)
                           .arg(group)
                           .arg(QLatin1String(side))
                           .arg(subnetId)
                           .arg(controllerId));
    if (!OpenOrFail(bindings))
        return 0;
    return bindings.IsEOF() ? 1 : 0;
}

} // namespace

// --- Turnaround entries ---

int CCorvexProjectDatabase::TurnaroundMembershipExists(int networkId, unsigned char subnetId,
                                                       unsigned char controllerId, unsigned char& index)
{
    return ReadFirst(*this, "TurnaroundMembership", MemberFilter(networkId, subnetId, controllerId),
                     "Address_table_index", index)
        ? 1
        : 0;
}

int CCorvexProjectDatabase::GetTurnaroundAddressTableIndex(int networkId, unsigned char subnetId, int controllerId,
                                                           unsigned char& index)
{
    return ReadFirst(*this, "TurnaroundMembership", MemberFilter(networkId, subnetId, controllerId),
                     "Address_table_index", index)
        ? 1
        : 0;
}

int CCorvexProjectDatabase::AddtoTurnaroundMembershipTable(int networkId, unsigned char subnetId,
                                                           unsigned char controllerId, int index, int bindings)
{
    return AddRowReporting(*this, "TurnaroundMembership",
                           {{"Network_id", networkId},
                            {"Subnet_id", int(subnetId)},
                            {"Controller_id", int(controllerId)},
                            {"Address_table_index", index},
                            {"Bindings", bindings}});
}

int CCorvexProjectDatabase::IncrementTurnaroundBinding(int networkId, unsigned char subnetId, int controllerId)
{
    return ChangeCountReporting(*this, "TurnaroundMembership", MemberFilter(networkId, subnetId, controllerId),
                                "Bindings", 1);
}

int CCorvexProjectDatabase::DecrementTurnaroundBinding(int networkId, unsigned char subnetId, int controllerId,
                                                       int& remaining)
{
    return ChangeCountReporting(*this, "TurnaroundMembership", MemberFilter(networkId, subnetId, controllerId),
                                "Bindings", -1, &remaining);
}

// --- Subnet/node entries ---

int CCorvexProjectDatabase::SubnetNodeMembershipExists(int networkId, unsigned char subnetId, int controllerId,
                                                       unsigned char partnerSubnet, int partnerController,
                                                       unsigned char& index)
{
    return ReadFirst(*this, "SubnetNodeMembership",
                     SubnetNodeFilter(networkId, subnetId, controllerId, partnerSubnet, partnerController),
                     "Address_table_index", index)
        ? 1
        : 0;
}

int CCorvexProjectDatabase::GetSubnetNodeAddressTableIndex(int networkId, unsigned char subnetId, int controllerId,
                                                           unsigned char partnerSubnet, int partnerController,
                                                           unsigned char& index)
{
    return SubnetNodeMembershipExists(networkId, subnetId, controllerId, partnerSubnet, partnerController, index);
}

int CCorvexProjectDatabase::AddtoSubnetNodeMembershipTable(int networkId, unsigned char subnetId, int controllerId,
                                                           unsigned char partnerSubnet, int partnerController,
                                                           int index, int bindings)
{
    return AddRowReporting(*this, "SubnetNodeMembership",
                           {{"Network_id", networkId},
                            {"Subnet_id", int(subnetId)},
                            {"Controller_id", controllerId},
                            {"Dest_subnet_id", int(partnerSubnet)},
                            {"Dest_cont_id", partnerController},
                            {"Address_table_index", index},
                            {"Bindings", bindings}});
}

int CCorvexProjectDatabase::IncrementSubnetNodeBinding(int networkId, unsigned char subnetId, int controllerId,
                                                       unsigned char partnerSubnet, int partnerController,
                                                       unsigned char index)
{
    return ChangeCountReporting(*this, "SubnetNodeMembership",
                                SubnetNodeFilter(networkId, subnetId, controllerId, partnerSubnet, partnerController)
                                    + QStringLiteral(" AND \"Address_table_index\" = %1").arg(int(index)),
                                "Bindings", 1);
}

int CCorvexProjectDatabase::DecrementSubnetNodeBinding(int networkId, unsigned char subnetId, int controllerId,
                                                       unsigned char partnerSubnet, int partnerController,
                                                       unsigned char index, int& remaining)
{
    return ChangeCountReporting(*this, "SubnetNodeMembership",
                                SubnetNodeFilter(networkId, subnetId, controllerId, partnerSubnet, partnerController)
                                    + QStringLiteral(" AND \"Address_table_index\" = %1").arg(int(index)),
                                "Bindings", -1, &remaining);
}

// --- Group memberships ---

int CCorvexProjectDatabase::AddtoGroupMembershipTable(int networkId, unsigned char subnetId, int controllerId,
                                                      int group, int index, int memberId, int bindings)
{
    return AddRowReporting(*this, "GroupMembership",
                           {{"Network_id", networkId},
                            {"Subnet_id", int(subnetId)},
                            {"Controller_id", controllerId},
                            {"Group_id", group},
                            {"Address_table_index", index},
                            {"Group_member_ID", memberId},
                            {"Bindings", bindings}});
}

int CCorvexProjectDatabase::IncrementGroupBinding(int networkId, unsigned char subnetId, int controllerId, int group)
{
    return ChangeCountReporting(*this, "GroupMembership", GroupMemberFilter(networkId, subnetId, controllerId, group),
                                "Bindings", 1);
}

int CCorvexProjectDatabase::DecrementGroupBinding(int networkId, unsigned char subnetId, int controllerId, int group,
                                                  int& remaining)
{
    return ChangeCountReporting(*this, "GroupMembership", GroupMemberFilter(networkId, subnetId, controllerId, group),
                                "Bindings", -1, &remaining);
}

int CCorvexProjectDatabase::GetGroupAddressTableIndex(int networkId, unsigned char subnetId, int controllerId,
                                                      int group, unsigned char& index)
{
    return ReadFirst(*this, "GroupMembership", GroupMemberFilter(networkId, subnetId, controllerId, group),
                     "Address_table_index", index)
        ? 1
        : 0;
}

int CCorvexProjectDatabase::GetGroupMemberIdFromMemberShipTable(int networkId, unsigned char subnetId,
                                                                unsigned char controllerId, int group,
                                                                short& memberId)
{
    return ReadFirst(*this, "GroupMembership", GroupMemberFilter(networkId, subnetId, controllerId, group),
                     "Group_member_ID", memberId)
        ? 1
        : 0;
}

// --- Groups ---

int CCorvexProjectDatabase::AddtoGroupTable(int networkId, int group, int size, unsigned char type, int domain,
                                            int selector)
{
    return AddRowReporting(*this, "GroupTable",
                           {{"Network_ID", networkId},
                            {"Group_ID", group},
                            {"Size", size},
                            {"Type", int(type)},
                            {"Domain_ID", domain},
                            {"NvSelector", selector}});
}

int CCorvexProjectDatabase::IncrementGroupSize(int networkId, int group)
{
    return ChangeCountReporting(*this, "GroupTable", GroupFilter(networkId, group), "Size", 1);
}

int CCorvexProjectDatabase::DecrementGroupSize(int networkId, int group, int& remaining)
{
    return ChangeCountReporting(*this, "GroupTable", GroupFilter(networkId, group), "Size", -1, &remaining);
}

int CCorvexProjectDatabase::GetGroupBindingSize(int networkId, int group, int& size)
{
    return ReadFirst(*this, "GroupTable", GroupFilter(networkId, group), "Size", size) ? 1 : 0;
}

int CCorvexProjectDatabase::GetTheGroupNvSelector(int networkId, int group, short& selector)
{
    return ReadFirst(*this, "GroupTable", GroupFilter(networkId, group), "NvSelector", selector) ? 1 : 0;
}

int CCorvexProjectDatabase::GroupIsAlreadyBound(int networkId, int group)
{
    CRecordSet set(*this, "GroupTable");
    set.SetFilter(GroupFilter(networkId, group));
    // A table that cannot be read counts as bound, so that the group is not formed again.
    if (!OpenOrFail(set))
        return 1;
    return set.IsEOF() ? 0 : 1;
}

// --- Selector use ---

int CCorvexProjectDatabase::IsSelctorInUseOnSrcController(int networkId, unsigned char subnetId, int controllerId,
                                                          short selector, int& inUse)
{
    return BindingExists(*this,
                         QStringLiteral("\"Network_ID\" = %1 AND \"Output_Subnet_ID\" = %2 AND \"Output_Controller_ID\" = %3 "
                                        "AND \"NV_Selector_Alloted\" = %4")
                             .arg(networkId)
                             .arg(int(subnetId))
                             .arg(controllerId)
                             .arg(selector),
                         inUse);
}

int CCorvexProjectDatabase::IsSelctorInUseOnDestController(int networkId, unsigned char subnetId, int controllerId,
                                                           short selector, int& inUse)
{
    return BindingExists(*this,
                         QStringLiteral("\"Network_ID\" = %1 AND \"Input_Subnet_ID\" = %2 AND \"Input_Controller_ID\" = %3 "
                                        "AND \"NV_Selector_Alloted\" = %4")
                             .arg(networkId)
                             .arg(int(subnetId))
                             .arg(controllerId)
                             .arg(selector),
                         inUse);
}

int CCorvexProjectDatabase::IsSelectorInUse(int networkId, short selector, int& inUse)
{
    return BindingExists(
        *this, QStringLiteral("\"Network_ID\" = %1 AND \"NV_Selector_Alloted\" = %2").arg(networkId).arg(selector), inUse);
}

// --- Group checks on one end ---

int CCorvexProjectDatabase::CheckIfANvInDestnControllerIsAlreadyBoundinTheGroup(int networkId, unsigned char subnetId,
                                                                                int controllerId, int group)
{
    return LastGroupBindingGone(*this, networkId, subnetId, controllerId, group, "Input");
}

int CCorvexProjectDatabase::CheckIfANvInSrcControllerIsAlreadyBoundinTheGroup(int networkId, unsigned char subnetId,
                                                                              int controllerId, int group)
{
    return LastGroupBindingGone(*this, networkId, subnetId, controllerId, group, "Output");
}

// --- Identifier pools ---

int CCorvexProjectDatabase::AllocateNewGroupId(int networkId, short& group)
{
    return DrawFromPool(*this, "UniqueGroupId", "Next_GroupId", QStringLiteral("\"Network_Id\" = %1").arg(networkId),
                        kGroupIdLimit, group);
}

int CCorvexProjectDatabase::SetGroupId_AsDeleted_In_UniqueGroup_Table(int networkId, int group)
{
    return ReleaseToPool(*this, "UniqueGroupId", "Next_GroupId", QStringLiteral("\"Network_Id\" = %1").arg(networkId),
                         {{"Network_Id", networkId}}, group);
}

int CCorvexProjectDatabase::AllocateNewGroupMemberIdForAGroup(int networkId, int group, short& memberId)
{
    return DrawFromPool(*this, "UniqueGroupMember", "Next_GroupMemberId", GroupMemberPoolScope(networkId, group),
                        kMemberIdLimit, memberId);
}

int CCorvexProjectDatabase::SetGroupMemberId_AsDeleted_In_UniqueGroupMember_Table(int networkId, int group,
                                                                                 short memberId)
{
    return ReleaseToPool(*this, "UniqueGroupMember", "Next_GroupMemberId", GroupMemberPoolScope(networkId, group),
                         {{"Network_Id", networkId}, {"Group_Id", group}}, memberId);
}

int CCorvexProjectDatabase::Add_NetworkAndGroupId_To_Unique_Group_Member_Table(int networkId, int group)
{
    try {
        CRecordSet set(*this, "UniqueGroupMember");
        set.SetFilter(QStringLiteral("0"));
        if (!OpenOrFail(set))
            return 1;
        set.AddNew();
        set.SetValue("Network_Id", networkId);
        set.SetValue("Group_Id", group);
        set.SetValue("Next_GroupMemberId", 0);
        set.SetValue("Deleted", 0);
        set.Update();
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

// --- Repair ---

int CCorvexProjectDatabase::UpdateGroupTableSizeFromBindTable()
{
    CRecordSet networks(*this, "Networks");
    if (!OpenOrFail(networks))
        return 1;
    for (; !networks.IsEOF(); networks.MoveNext()) {
        const int networkId = networks.Int("Network_ID");
        for (int group = kFirstRepairedGroup; group <= kLastRepairedGroup; ++group) {
            CRecordSet bindings(*this, "Controller_Binding");
            bindings.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"SN_or_Group\" = %2").arg(networkId).arg(group));
            if (!OpenOrFail(bindings))
                return 1;
            // A member is a node: the same controller id on two subnets is two members.
            std::set<std::pair<int, int>> members;
            for (; !bindings.IsEOF(); bindings.MoveNext()) {
                members.emplace(bindings.Int("Output_Subnet_ID"), bindings.Int("Output_Controller_ID"));
                members.emplace(bindings.Int("Input_Subnet_ID"), bindings.Int("Input_Controller_ID"));
            }
            if (members.empty())
                continue;
            CRecordSet row(*this, "GroupTable");
            row.SetFilter(GroupFilter(networkId, group));
            if (!OpenOrFail(row) || row.IsEOF())
                continue;
            row.Edit();
            row.SetValue("Size", int(members.size()));
            row.Update();
        }
    }
    return 1;
}
