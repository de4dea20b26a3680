/*
 * Covers the bookkeeping behind bindings: address table memberships, groups and their sizes, and
 * the pools that hand out group, member and selector ids. Memberships and groups carry counts, and
 * their row disappears when the count reaches 0; pools hand out a released id before a fresh one.
 * Calls return 1 or 0 and give their answer through a reference, so many tests preset that
 * variable to see whether a failure leaves it alone. The last tests run whole sequences inside a
 * caller's transaction, where a commit keeps the work and leaving the scope without one undoes it.
 */
#include "ProjectFixture.h"

namespace {

using Memberships = ProjectDb;

TEST_F(Memberships, SubnetNodeEntryCountsItsBindingsAndGoesWithTheLast)
{
    // Network 300: ids above 255 must not fold onto another network.
    ASSERT_EQ(db.AddtoSubnetNodeMembershipTable(300, 1, 4, 2, 9, 3, 1), 1);
    // 300 cut to a byte is 44, so this second entry would collide with the first if the network id
    // were narrowed. Its index 5 instead of 3 tells the two apart.
    ASSERT_EQ(db.AddtoSubnetNodeMembershipTable(44, 1, 4, 2, 9, 5, 1), 1);
    unsigned char index = 0;
    ASSERT_EQ(db.SubnetNodeMembershipExists(300, 1, 4, 2, 9, index), 1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(db.GetSubnetNodeAddressTableIndex(44, 1, 4, 2, 9, index), 1);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(db.SubnetNodeMembershipExists(300, 1, 4, 1, 9, index), 0) << "another partner";

    // The address table index is part of what identifies the entry: 7 finds nothing although the
    // nodes match, and 3 is accepted.
    EXPECT_EQ(db.IncrementSubnetNodeBinding(300, 1, 4, 2, 9, 7), 0) << "no entry with that index";
    ASSERT_EQ(db.IncrementSubnetNodeBinding(300, 1, 4, 2, 9, 3), 1);
    int remaining = -1;
    // The count started at 1 and was raised to 2, so the two decrements report 1 and 0, and the
    // second one removes the row.
    ASSERT_EQ(db.DecrementSubnetNodeBinding(300, 1, 4, 2, 9, 3, remaining), 1);
    EXPECT_EQ(remaining, 1);
    ASSERT_EQ(db.DecrementSubnetNodeBinding(300, 1, 4, 2, 9, 3, remaining), 1);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(db.SubnetNodeMembershipExists(300, 1, 4, 2, 9, index), 0) << "the row goes at 0";
    // When there is no row to decrement, the output must keep its old value, here 42.
    remaining = 42;
    EXPECT_EQ(db.DecrementSubnetNodeBinding(300, 1, 4, 2, 9, 3, remaining), 0);
    EXPECT_EQ(remaining, 42);
    // Network 44's entry still has its single binding after network 300's was counted down and
    // removed.
    EXPECT_EQ(count("SELECT \"Bindings\" FROM \"SubnetNodeMembership\" WHERE \"Network_id\" = 44"), 1);
}

TEST_F(Memberships, TurnaroundEntryCountsItsBindingsAndGoesWithTheLast)
{
    // Index 0 is a valid answer, as the entry below shows, so presence must be judged by the
    // return code and not by the index.
    unsigned char index = 99;
    EXPECT_EQ(db.TurnaroundMembershipExists(258, 1, 6, index), 0);
    ASSERT_EQ(db.AddtoTurnaroundMembershipTable(258, 1, 6, 0, 1), 1);
    ASSERT_EQ(db.TurnaroundMembershipExists(258, 1, 6, index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(db.TurnaroundMembershipExists(2, 1, 6, index), 0) << "network 258 is not network 2";
    ASSERT_EQ(db.IncrementTurnaroundBinding(258, 1, 6), 1);
    ASSERT_EQ(db.IncrementTurnaroundBinding(258, 1, 6), 1);
    // One initial binding and two increments make 3, so the three decrements leave 2, 1 and 0.
    int remaining = 0;
    for (int expected : {2, 1, 0}) {
        ASSERT_EQ(db.DecrementTurnaroundBinding(258, 1, 6, remaining), 1);
        EXPECT_EQ(remaining, expected);
    }
    EXPECT_EQ(db.GetTurnaroundAddressTableIndex(258, 1, 6, index), 0);
    EXPECT_EQ(db.IncrementTurnaroundBinding(258, 1, 6), 0);
}

TEST_F(Memberships, GroupMembershipAndGroupRowLiveWhileTheirCountsDo)
{
    // The third argument is the starting size, 2, and the last is the selector, 0x123; both are
    // read back further down.
    ASSERT_EQ(db.AddtoGroupTable(300, 20, 2, 1, 0, 0x123), 1);
    ASSERT_EQ(db.AddtoGroupMembershipTable(300, 1, 4, 20, 2, 0, 1), 1);
    ASSERT_EQ(db.AddtoGroupMembershipTable(300, 1, 5, 20, 3, 1, 1), 1);
    EXPECT_EQ(db.GroupIsAlreadyBound(300, 20), 1);
    EXPECT_EQ(db.GroupIsAlreadyBound(44, 20), 0) << "network 300 is not network 44";
    EXPECT_EQ(db.GroupIsAlreadyBound(300, 21), 0);

    short selector = 0, member = -1;
    ASSERT_EQ(db.GetTheGroupNvSelector(300, 20, selector), 1);
    EXPECT_EQ(selector, 0x123);
    unsigned char index = 0;
    // Node 1/5 was entered with address table index 3 and member id 1, so the two getters must not
    // mix up these neighbouring numbers.
    ASSERT_EQ(db.GetGroupAddressTableIndex(300, 1, 5, 20, index), 1);
    EXPECT_EQ(index, 3);
    ASSERT_EQ(db.GetGroupMemberIdFromMemberShipTable(300, 1, 5, 20, member), 1);
    EXPECT_EQ(member, 1);
    EXPECT_EQ(db.GetGroupMemberIdFromMemberShipTable(300, 2, 5, 20, member), 0);

    ASSERT_EQ(db.IncrementGroupBinding(300, 1, 4, 20), 1);
    int remaining = -1;
    ASSERT_EQ(db.DecrementGroupBinding(300, 1, 4, 20, remaining), 1);
    EXPECT_EQ(remaining, 1);
    ASSERT_EQ(db.DecrementGroupBinding(300, 1, 4, 20, remaining), 1);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(db.GetGroupAddressTableIndex(300, 1, 4, 20, index), 0);
    EXPECT_EQ(db.IncrementGroupBinding(300, 1, 4, 20), 0);

    int size = 0;
    // The size starts at 2: down to 1, back up to 2, then twice down to 0. At 0 the group row
    // itself goes, so the later queries and a further decrement return 0.
    ASSERT_EQ(db.DecrementGroupSize(300, 20, remaining), 1);
    EXPECT_EQ(remaining, 1);
    ASSERT_EQ(db.GetGroupBindingSize(300, 20, size), 1);
    EXPECT_EQ(size, 1);
    ASSERT_EQ(db.IncrementGroupSize(300, 20), 1);
    ASSERT_EQ(db.DecrementGroupSize(300, 20, remaining), 1);
    ASSERT_EQ(db.DecrementGroupSize(300, 20, remaining), 1);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(db.GroupIsAlreadyBound(300, 20), 0);
    EXPECT_EQ(db.GetGroupBindingSize(300, 20, size), 0);
    EXPECT_EQ(db.DecrementGroupSize(300, 20, remaining), 0);
}

TEST_F(Memberships, GroupIdPoolReusesReleasedIdsAndEndsCleanly)
{
    for (int network : {1, 300})
        ASSERT_EQ(db.Add_Network_To_Unique_Group_Table(network), 1);
    short group = 0;
    ASSERT_EQ(db.AllocateNewGroupId(1, group), 1);
    EXPECT_EQ(group, 20);
    ASSERT_EQ(db.SetGroupId_AsDeleted_In_UniqueGroup_Table(1, 20), 1);
    // The second release of the same id also succeeds but must not add a second entry; otherwise
    // id 20 could be handed out to two groups.
    ASSERT_EQ(db.SetGroupId_AsDeleted_In_UniqueGroup_Table(1, 20), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueGroupId\" WHERE \"Deleted\" = 1"), 1) << "released once";
    ASSERT_EQ(db.AllocateNewGroupId(1, group), 1);
    EXPECT_EQ(group, 20) << "the released id before a fresh one";
    ASSERT_EQ(db.AllocateNewGroupId(1, group), 1);
    EXPECT_EQ(group, 21);
    ASSERT_EQ(db.AllocateNewGroupId(300, group), 1);
    EXPECT_EQ(group, 20) << "each network has its own pool";

    // Moves the pool to its end. 253 is the last fresh id; after it the call fails, leaves group
    // at 77 and goes on failing when repeated.
    db.ExecuteSQL("UPDATE \"UniqueGroupId\" SET \"Next_GroupId\" = 253 WHERE \"Network_Id\" = 1");
    ASSERT_EQ(db.AllocateNewGroupId(1, group), 1);
    EXPECT_EQ(group, 253);
    group = 77;
    EXPECT_EQ(db.AllocateNewGroupId(1, group), 0) << "an exhausted pool is a failure, not id -1";
    EXPECT_EQ(group, 77);
    EXPECT_EQ(db.AllocateNewGroupId(1, group), 0);
    // A released id can still be given out after the fresh ones have run out.
    ASSERT_EQ(db.SetGroupId_AsDeleted_In_UniqueGroup_Table(1, 33), 1);
    ASSERT_EQ(db.AllocateNewGroupId(1, group), 1);
    EXPECT_EQ(group, 33);
    EXPECT_EQ(db.AllocateNewGroupId(2, group), 0) << "a network without a pool";
}

TEST_F(Memberships, MemberIdPoolPerGroupReusesReleasedIdsOnce)
{
    // A member pool is keyed by network and group together, so these three start independently,
    // each at member id 0.
    ASSERT_EQ(db.Add_NetworkAndGroupId_To_Unique_Group_Member_Table(300, 20), 1);
    ASSERT_EQ(db.Add_NetworkAndGroupId_To_Unique_Group_Member_Table(300, 21), 1);
    ASSERT_EQ(db.Add_NetworkAndGroupId_To_Unique_Group_Member_Table(44, 20), 1);
    short member = -1;
    for (short expected : {0, 1, 2}) {
        ASSERT_EQ(db.AllocateNewGroupMemberIdForAGroup(300, 20, member), 1);
        EXPECT_EQ(member, expected);
    }
    ASSERT_EQ(db.AllocateNewGroupMemberIdForAGroup(300, 21, member), 1);
    EXPECT_EQ(member, 0) << "each group has its own pool";
    ASSERT_EQ(db.AllocateNewGroupMemberIdForAGroup(44, 20, member), 1);
    EXPECT_EQ(member, 0) << "group 20 of network 44 is another group";

    // Members 0, 1 and 2 are taken and 1 is released twice. The next two allocations must give 1
    // and then 3; a second 1 would put two nodes on the same member id.
    ASSERT_EQ(db.SetGroupMemberId_AsDeleted_In_UniqueGroupMember_Table(300, 20, 1), 1);
    ASSERT_EQ(db.SetGroupMemberId_AsDeleted_In_UniqueGroupMember_Table(300, 20, 1), 1);
    ASSERT_EQ(db.AllocateNewGroupMemberIdForAGroup(300, 20, member), 1);
    EXPECT_EQ(member, 1);
    ASSERT_EQ(db.AllocateNewGroupMemberIdForAGroup(300, 20, member), 1);
    EXPECT_EQ(member, 3) << "a member id released twice is handed out once";

    // Among the pools of this test only network 300 has a group 21, so the condition on the group
    // alone reaches just one row. As with group ids, 253 is the last one handed out.
    db.ExecuteSQL("UPDATE \"UniqueGroupMember\" SET \"Next_GroupMemberId\" = 253 WHERE \"Group_Id\" = 21");
    ASSERT_EQ(db.AllocateNewGroupMemberIdForAGroup(300, 21, member), 1);
    EXPECT_EQ(member, 253);
    member = 5;
    EXPECT_EQ(db.AllocateNewGroupMemberIdForAGroup(300, 21, member), 0);
    EXPECT_EQ(member, 5);
    EXPECT_EQ(db.AllocateNewGroupMemberIdForAGroup(300, 22, member), 0) << "a group without a pool";
}

TEST_F(Memberships, SelectorUseAndGroupEndChecksReadTheBindings)
{
    // 300/1/4 output -> 300/2/9 input, group 12 with selector 40; node 1/4 also is a member of
    // group 13 without a binding of it left.
    ASSERT_EQ(db.AddtoBindingTable(300, 4, 9, 0, 1, 1, 2, 40, 12, 2, 0, 0), 1);
    ASSERT_EQ(db.AddtoBindingTable(44, 9, 4, 0, 1, 2, 1, 41, 12, 2, 0, 0), 1);
    int inUse = -1;
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    // The query runs as the argument, so inUse is already set when the body reads it, and the rows
    // of the braced list are evaluated in order, each keeping its own answer. A failed query gives
    // -1, which no row expects.
    auto use = [&](int result) { return result == 1 ? inUse : -1; };
    const Case cases[] = {
        {"output side of 40", use(db.IsSelctorInUseOnSrcController(300, 1, 4, 40, inUse)), 1},
        {"input side of 40", use(db.IsSelctorInUseOnDestController(300, 1, 4, 40, inUse)), 0},
        {"input side of 40 at 2/9", use(db.IsSelctorInUseOnDestController(300, 2, 9, 40, inUse)), 1},
        {"41 is network 44's", use(db.IsSelectorInUse(300, 41, inUse)), 0},
        {"40 in network 300", use(db.IsSelectorInUse(300, 40, inUse)), 1},
        {"40 not in network 44", use(db.IsSelectorInUse(44, 40, inUse)), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    ASSERT_EQ(db.AddtoGroupMembershipTable(300, 1, 4, 12, 1, 0, 1), 1);
    ASSERT_EQ(db.AddtoGroupMembershipTable(300, 2, 9, 12, 1, 1, 2), 1);
    ASSERT_EQ(db.AddtoGroupMembershipTable(300, 1, 4, 13, 2, 0, 1), 1);
    // These checks return 0 while the node has a binding of the asked side in the group and 1 when
    // it has none. Node 1/4 sends in group 12 but receives nothing there, hence 0 for the source
    // check and 1 for the destination check. A node that is no member also gives 1.
    EXPECT_EQ(db.CheckIfANvInSrcControllerIsAlreadyBoundinTheGroup(300, 1, 4, 12), 0) << "its output binding is there";
    EXPECT_EQ(db.CheckIfANvInDestnControllerIsAlreadyBoundinTheGroup(300, 1, 4, 12), 1) << "no input binding";
    EXPECT_EQ(db.CheckIfANvInDestnControllerIsAlreadyBoundinTheGroup(300, 2, 9, 12), 0) << "two bindings";
    EXPECT_EQ(db.CheckIfANvInSrcControllerIsAlreadyBoundinTheGroup(300, 1, 4, 13), 1);
    EXPECT_EQ(db.CheckIfANvInSrcControllerIsAlreadyBoundinTheGroup(300, 1, 5, 12), 1) << "no member";
}

TEST_F(Memberships, RepairSetsGroupSizesFromTheNodesTheirBindingsJoin)
{
    for (int network : {3, 300})
        db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\") VALUES (?)", {network});
    // Group 12 among 5, 7 and 9; group 13 joins controller 5 of two subnets and controller 200;
    // group 14 has no bindings; group 20 is not one that the repair touches.
    for (auto [out, in] : {std::pair{5, 7}, std::pair{5, 9}, std::pair{7, 9}})
        ASSERT_EQ(db.AddtoBindingTable(3, out, in, 0, 0, 1, 1, 30, 12, 2, 0, 0), 1);
    ASSERT_EQ(db.AddtoBindingTable(300, 5, 5, 0, 1, 1, 2, 31, 13, 2, 0, 0), 1);
    // Together with the line above, group 13 joins (1, 5), (2, 5) and (2, 200). Counting
    // controllers without their subnets would give 2 instead of 3.
    ASSERT_EQ(db.AddtoBindingTable(300, 5, 200, 0, 1, 1, 2, 31, 13, 2, 0, 0), 1);
    ASSERT_EQ(db.AddtoBindingTable(3, 5, 7, 1, 1, 1, 1, 32, 20, 2, 0, 0), 1);
    // Every group starts with size 9, which none of the counted groups has. A 3 therefore proves
    // that the repair ran, and a 9 that it left the group alone.
    for (auto [network, group] : {std::pair{3, 12}, std::pair{300, 13}, std::pair{3, 14}, std::pair{3, 20}})
        ASSERT_EQ(db.AddtoGroupTable(network, group, 9, 0, 0, 0), 1);

    EXPECT_EQ(db.UpdateGroupTableSizeFromBindTable(), 1);
    // The return code is dropped here; the preset -1 matches none of the expected sizes.
    auto size = [&](int network, int group) {
        int s = -1;
        db.GetGroupBindingSize(network, group, s);
        return s;
    };
    EXPECT_EQ(size(3, 12), 3);
    EXPECT_EQ(size(300, 13), 3) << "nodes are (subnet, controller) pairs, ids above 126 count";
    EXPECT_EQ(size(3, 14), 9) << "a group without bindings keeps its size";
    EXPECT_EQ(size(3, 20), 9);
}

TEST_F(Memberships, RefusedWritesAreReportedAndFail)
{
    // Inserts and updates are both refused, so a write fails whichever of the two statements it
    // uses. The message text carries the table name, which lets the last check tell whose error
    // was shown.
    for (const char* table : {"GroupTable", "GroupMembership", "SubnetNodeMembership", "TurnaroundMembership"}) {
        db.ExecuteSQL(QString("CREATE TRIGGER \"refuse_%1\" BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, 'refused %1'); END")
                          .arg(table));
        db.ExecuteSQL(QString("CREATE TRIGGER \"refuse_upd_%1\" BEFORE UPDATE ON \"%1\" BEGIN SELECT RAISE(ABORT, 'refused %1'); END")
                          .arg(table));
    }
    db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\") VALUES (1)");
    EXPECT_EQ(db.AddtoGroupTable(1, 20, 2, 0, 0, 0), 0);
    EXPECT_EQ(db.AddtoGroupMembershipTable(1, 1, 4, 20, 1, 0, 1), 0);
    EXPECT_EQ(db.AddtoSubnetNodeMembershipTable(1, 1, 4, 1, 5, 1, 1), 0);
    EXPECT_EQ(db.AddtoTurnaroundMembershipTable(1, 1, 4, 0, 1), 0);
    EXPECT_EQ(testsupport::messages().count(), 4);
    EXPECT_TRUE(testsupport::messages().lastText().contains("refused TurnaroundMembership"));
}

// The engine's sequence for a group formed by three nodes and then taken apart again, all inside
// one transaction of the caller.
TEST_F(Memberships, GroupBoundAndUnboundLeavesThePoolsAsBefore)
{
    const int net = 300;
    // The pools must exist before anything is allocated: a network without one gets 0 from the
    // allocation.
    ASSERT_EQ(db.Add_Network_To_Unique_Selector_Table(net), 1);
    ASSERT_EQ(db.Add_Network_To_Unique_Group_Table(net), 1);
    {
        CTransaction tx(db);
        short selector = -1, group = -1;
        ASSERT_EQ(db.Allocate_NewSelector(net, selector), 1);
        ASSERT_EQ(db.AllocateNewGroupId(net, group), 1);
        ASSERT_EQ(group, 20);
        ASSERT_EQ(db.Add_NetworkAndGroupId_To_Unique_Group_Member_Table(net, group), 1);
        // The group is entered with size 2 for its first two nodes, so only the third node raises
        // it, at index 2 below.
        ASSERT_EQ(db.AddtoGroupTable(net, group, 2, 0, 0, selector), 1);
        short members[3];
        for (int node = 0; node < 3; ++node) {
            ASSERT_EQ(db.AllocateNewGroupMemberIdForAGroup(net, group, members[node]), 1);
            ASSERT_EQ(db.AddtoGroupMembershipTable(net, 1, 4 + node, group, 1, members[node], 1), 1);
            if (node == 2) {
                ASSERT_EQ(db.IncrementGroupSize(net, group), 1);
            }
        }
        for (int input : {5, 6})
            ASSERT_EQ(db.AddtoBindingTable(net, 4, input, 0, 1, 1, 1, selector, group, 2, 0, 0), 1);
        // The calls above may open transactions inside the caller's, but after them only the
        // caller's may be left. Otherwise the commit below would not be the outermost one.
        EXPECT_EQ(db.TransactionDepth(), 1) << "no transaction of their own stays open";
        tx.Commit();
    }
    int size = 0;
    ASSERT_EQ(db.GetGroupBindingSize(net, 20, size), 1);
    EXPECT_EQ(size, 3);

    // Node 5 leaves: its member id and membership go, the group shrinks.
    int remaining = -1;
    short member = -1;
    // The member id has to be fetched before the decrement: that removes the membership row, and
    // the id is still needed for the release.
    ASSERT_EQ(db.GetGroupMemberIdFromMemberShipTable(net, 1, 5, 20, member), 1);
    ASSERT_EQ(db.DecrementGroupBinding(net, 1, 5, 20, remaining), 1);
    EXPECT_EQ(remaining, 0);
    ASSERT_EQ(db.SetGroupMemberId_AsDeleted_In_UniqueGroupMember_Table(net, 20, member), 1);
    ASSERT_EQ(db.DecrementGroupSize(net, 20, remaining), 1);
    EXPECT_EQ(remaining, 2);
    short again = -1;
    // Shows that the released member id is the next one given, and then returns it, so the pool
    // ends up as it was before the check.
    ASSERT_EQ(db.AllocateNewGroupMemberIdForAGroup(net, 20, again), 1);
    EXPECT_EQ(again, member);
    ASSERT_EQ(db.SetGroupMemberId_AsDeleted_In_UniqueGroupMember_Table(net, 20, again), 1);

    // The rest leave, the group and its selector go back.
    for (int node : {4, 6}) {
        ASSERT_EQ(db.DecrementGroupBinding(net, 1, node, 20, remaining), 1);
        ASSERT_EQ(db.DecrementGroupSize(net, 20, remaining), 1);
    }
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(db.GroupIsAlreadyBound(net, 20), 0);
    ASSERT_EQ(db.SetGroupId_AsDeleted_In_UniqueGroup_Table(net, 20), 1);
    // The selector variable went out of scope with the block above, so its value 0 is written out;
    // the last allocation must return 0 once more.
    ASSERT_EQ(db.SetSelector_AsDeleted_In_UniqueSel_Table(net, 0), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupMembership\""), 0);
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupTable\""), 0);
    short group = -1, selector = -1;
    ASSERT_EQ(db.AllocateNewGroupId(net, group), 1);
    EXPECT_EQ(group, 20);
    ASSERT_EQ(db.Allocate_NewSelector(net, selector), 1);
    EXPECT_EQ(selector, 0);
}

TEST_F(Memberships, CallersTransactionRollsTheirChangesBack)
{
    ASSERT_EQ(db.Add_Network_To_Unique_Group_Table(7), 1);
    {
        // No Commit follows, so the end of the block rolls back all three changes.
        CTransaction tx(db);
        short group = -1;
        ASSERT_EQ(db.AllocateNewGroupId(7, group), 1);
        ASSERT_EQ(db.AddtoGroupTable(7, group, 1, 0, 0, 3), 1);
        ASSERT_EQ(db.AddtoSubnetNodeMembershipTable(7, 1, 2, 1, 3, 0, 1), 1);
    }
    short group = -1;
    // Getting 20 again shows that the pool's counter was rolled back as well as the rows;
    // otherwise 21 would come.
    ASSERT_EQ(db.AllocateNewGroupId(7, group), 1);
    EXPECT_EQ(group, 20);
    EXPECT_EQ(db.GroupIsAlreadyBound(7, 20), 0);
    unsigned char index = 0;
    EXPECT_EQ(db.SubnetNodeMembershipExists(7, 1, 2, 1, 3, index), 0);
}

} // namespace
