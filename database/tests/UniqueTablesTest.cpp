/*
 * Checks that the counters handing out new network, site, subnet, controller, selector and group
 * numbers agree with what a project holds. The restored-project fixture stores networks, bindings
 * and groups beside counters that contradict them. Its tests reset a network's counters with
 * CorrectUniqueTables, rebuild them with CreateNewSelectorAndGroupIdForNetworks, in that order,
 * and then request numbers to see what the counters give. The tests on the plain project cover an
 * empty project, missing counter rows and a network counter that has fallen behind.
 */
#include "ProjectFixture.h"

namespace {

using UniqueTables = ProjectDb;

// Networks 1, 2 and 300 with subnets, bindings and groups; counters hold stale values.
class RestoredProject : public ProjectDb {
protected:
    void SetUp() override
    {
        ProjectDb::SetUp();
        // The whole setup is one transaction. It has to be closed by the Commit at the end, since
        // the tests later expect a transaction depth of 0.
        CTransaction tx(db);
        // 300 does not fit in one byte, so a network number cut short on the way would show.
        for (int network : {1, 2, 300})
            db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"SiteID\") VALUES (?, ?)", {network, network + 1});
        // Subnet 7 is the highest, with a gap before it, so the next number is 8 and not 3.
        for (int subnet : {1, 2, 7})
            db.ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\") VALUES (300, ?)", {subnet});
        // Selectors 0 to 40 are taken, each by a binding with its own input NV index. The last
        // argument marks these 41 bindings as explicit.
        for (int selector = 0; selector <= 40; ++selector)
            ASSERT_EQ(db.AddtoBindingTable(300, 4, 5, 0, short(selector), 1, 1, short(selector), 0, 1, 2, 1), 1);
        // Selector 100 leaves a gap after 40, so the next one is 101 and not 41. This 42nd binding
        // uses group 35 and is not explicit.
        ASSERT_EQ(db.AddtoBindingTable(300, 4, 6, 1, 0, 1, 2, 100, 35, 2, 3, 0), 1);
        // Groups 20 and 35 make 36 the next one. Network 2 below has just 11 and 12, which lie
        // under the starting value 20.
        for (int group : {20, 35})
            ASSERT_EQ(db.AddtoGroupTable(300, group, 2, 0, 0, 100), 1);
        for (int group : {11, 12})
            ASSERT_EQ(db.AddtoGroupTable(2, group, 2, 0, 0, 5), 1);
        // The counter says 1 although network 300 exists.
        db.ExecuteSQL("UPDATE \"UniqueNetworkID\" SET \"Unique ID\" = 1");
        db.ExecuteSQL("INSERT INTO \"UniqueSiteID\" (\"Next\") VALUES (9)");
        for (int network : {1, 2, 300}) {
            // Next subnet 2 is stale as well: network 300 already has it.
            db.ExecuteSQL("INSERT INTO \"UniqueSubnetID\" (\"NetworkID\", \"Next\") VALUES (?, 2)", {network});
            db.ExecuteSQL("INSERT INTO \"UniqueSelector\" (\"Network_ID\", \"Next_Selector\", \"Deleted\") VALUES (?, 3, 0)", {network});
            // A row with "Deleted" 1 offers a released number. Selector 7 is still used by a
            // binding of network 300, so this row must not survive the rebuild.
            db.ExecuteSQL("INSERT INTO \"UniqueSelector\" (\"Network_ID\", \"Next_Selector\", \"Deleted\") VALUES (?, 7, 1)", {network});
            db.ExecuteSQL("INSERT INTO \"UniqueGroupId\" (\"Network_Id\", \"Next_GroupId\", \"Deleted\") VALUES (?, 20, 0)", {network});
        }
        db.ExecuteSQL("INSERT INTO \"UniqueGroupMember\" (\"Network_Id\", \"Group_Id\") VALUES (300, 35)");
        tx.Commit();
    }
    // The default condition "1" is true for each row, so the whole table is counted.
    int rows(const char* table, const QString& where = "1")
    {
        return count(QString("SELECT count(*) FROM \"%1\" WHERE %2").arg(table, where));
    }
};

// The reset corrects the network and site counters and removes the given network's rows from the
// three pools. It puts no new rows in their place; the rebuild does that.
TEST_F(RestoredProject, ResetLeavesTheNetworkCountersAndOnlyThisNetworksPools)
{
    ASSERT_EQ(db.CorrectUniqueTables(300), 1);
    EXPECT_EQ(rows("UniqueNetworkID"), 1);
    int next = 0;
    ASSERT_EQ(db.GetUniqueNetworkID(next), 1);
    EXPECT_EQ(next, 301);
    // The site counter goes back to 1 whatever "SiteID" the networks carry, here 2, 3 and 301, and
    // the stale 9 is gone.
    EXPECT_EQ(count("SELECT \"Next\" FROM \"UniqueSiteID\""), 1);
    EXPECT_EQ(rows("UniqueSiteID"), 1);
    EXPECT_EQ(rows("UniqueSubnetID", "\"NetworkID\" = 300"), 0);
    EXPECT_EQ(rows("UniqueSelector", "\"Network_ID\" = 300"), 0);
    EXPECT_EQ(rows("UniqueGroupId", "\"Network_Id\" = 300"), 0);
    for (const char* table : {"UniqueSubnetID", "UniqueSelector", "UniqueGroupId"})
        EXPECT_GT(rows(table), 0) << table << ": other networks keep theirs";
    // The group member row belongs to network 300 too, but it is no counter and stays.
    EXPECT_EQ(rows("UniqueGroupMember"), 1);
    EXPECT_EQ(db.TransactionDepth(), 0);
}

TEST_F(RestoredProject, RebuildFollowsWhatTheNetworkHolds)
{
    for (int network : {1, 2, 300}) {
        // The reset has to come first: it removes the stale rows, and the rebuild then adds one
        // row per network, which gives the 3 rows checked below.
        ASSERT_EQ(db.CorrectUniqueTables(network), 1);
        ASSERT_EQ(db.CreateNewSelectorAndGroupIdForNetworks(network), 1);
    }
    EXPECT_EQ(count("SELECT \"Next\" FROM \"UniqueSubnetID\" WHERE \"NetworkID\" = 300"), 8);
    // A network without subnets starts at 1.
    EXPECT_EQ(count("SELECT \"Next\" FROM \"UniqueSubnetID\" WHERE \"NetworkID\" = 1"), 1);
    for (const char* table : {"UniqueSubnetID", "UniqueSelector", "UniqueGroupId"})
        EXPECT_EQ(rows(table), 3) << table << ": one counter row per network";
    EXPECT_EQ(rows("UniqueSelector", "\"Deleted\" = 1"), 0) << "no released values";

    short selector = -1, group = -1;
    ASSERT_EQ(db.Allocate_NewSelector(300, selector), 1);
    EXPECT_EQ(selector, 101);
    ASSERT_EQ(db.Allocate_NewSelector(1, selector), 1);
    EXPECT_EQ(selector, 0) << "a network without bindings";
    ASSERT_EQ(db.AllocateNewGroupId(300, group), 1);
    EXPECT_EQ(group, 36);
    ASSERT_EQ(db.AllocateNewGroupId(2, group), 1);
    EXPECT_EQ(group, 20) << "groups below 20 do not move the counter";
    ASSERT_EQ(db.AllocateNewGroupId(1, group), 1);
    EXPECT_EQ(group, 20);
    unsigned char subnet = 0;
    // The row holds the next number itself, so the first request returns the 8 seen above.
    ASSERT_EQ(db.GetUniqueSubnetID(subnet, 300), 1);
    EXPECT_EQ(subnet, 8);
}

TEST_F(RestoredProject, WipedCountersAreRebuilt)
{
    // With the tables empty there is no row to update, so both steps have to insert what they
    // need.
    for (const char* table : {"UniqueNetworkID", "UniqueSiteID", "UniqueSubnetID", "UniqueSelector", "UniqueGroupId"})
        db.ExecuteSQL(QString("DELETE FROM \"%1\"").arg(table));
    ASSERT_EQ(db.CorrectUniqueTables(300), 1);
    ASSERT_EQ(db.CreateNewSelectorAndGroupIdForNetworks(300), 1);
    int network = 0, site = 0;
    ASSERT_EQ(db.GetUniqueNetworkID(network), 1);
    EXPECT_EQ(network, 301);
    ASSERT_EQ(db.GetNewSiteID(site), 1);
    EXPECT_EQ(site, 1);
    short selector = -1, group = -1;
    ASSERT_EQ(db.Allocate_NewSelector(300, selector), 1);
    EXPECT_EQ(selector, 101);
    ASSERT_EQ(db.AllocateNewGroupId(300, group), 1);
    EXPECT_EQ(group, 36);
}

TEST_F(RestoredProject, FailedResetChangesNothing)
{
    // The trigger makes the deletion of network 300's group row fail. In SQLite, ABORT undoes just
    // the failing statement, so the old values below show that the reset rolls back whatever else
    // it had changed.
    db.ExecuteSQL("CREATE TRIGGER \"keep\" BEFORE DELETE ON \"UniqueGroupId\" BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_EQ(db.CorrectUniqueTables(300), 0);
    EXPECT_EQ(count("SELECT \"Unique ID\" FROM \"UniqueNetworkID\""), 1);
    // The newest row comes first, the one SetUp added with 9.
    EXPECT_EQ(count("SELECT \"Next\" FROM \"UniqueSiteID\" ORDER BY rowid DESC"), 9);
    // These are the counter row and the released one.
    EXPECT_EQ(rows("UniqueSelector", "\"Network_ID\" = 300"), 2);
    EXPECT_EQ(db.TransactionDepth(), 0);
}

TEST_F(RestoredProject, ExistingBindingsAreReadInFull)
{
    // The list starts with one element to show that records are appended: 1 + 42 bindings make 43,
    // and the last is the group binding.
    std::vector<ExistingBindingRecord> list(1);
    ASSERT_EQ(db.ReadExistingBindings(300, list), 1);
    ASSERT_EQ(list.size(), 43u);
    const ExistingBindingRecord& last = list.back();
    EXPECT_EQ(last.Network_ID, 300);
    EXPECT_EQ(last.Output_Controller_ID, 4);
    EXPECT_EQ(last.Input_Controller_ID, 6);
    EXPECT_EQ(last.Output_Subnet_ID, 1);
    EXPECT_EQ(last.Input_Subnet_ID, 2);
    EXPECT_EQ(last.Output_NV_Index, 1);
    EXPECT_EQ(last.Input_NV_Index, 0);
    EXPECT_EQ(last.Binding_Type, 2);
    EXPECT_EQ(last.SN_or_Group, 35);
    EXPECT_EQ(last.Service_Type, 3);
    EXPECT_EQ(last.Updated, 1);
    EXPECT_EQ(last.Explicit_Binding, 0);
    // Index 0 is the element that was there before the call, so index 1 is the first binding read.
    EXPECT_EQ(list[1].Explicit_Binding, 1);
    list.clear();
    // A network without bindings, even an unknown one, is no failure: the result is 1 and nothing
    // is added.
    EXPECT_EQ(db.ReadExistingBindings(44, list), 1);
    EXPECT_TRUE(list.empty());
}

// Without networks the reset leaves the counter so that the first number handed out is 1.
TEST_F(UniqueTables, EmptyProjectResetsToNoNetwork)
{
    ASSERT_EQ(db.CorrectUniqueTables(0), 1);
    int next = 0;
    ASSERT_EQ(db.GetUniqueNetworkID(next), 1);
    EXPECT_EQ(next, 1);
}

// A file made by hand, as the first demo was: networks, subnets and controllers without their
// counter rows, the network counter at 0. The rows are made on open, and no number handed out after
// is one the file holds.
TEST_F(UniqueTables, MissingCounterRowsAreMadeFromWhatTheFileHolds)
{
    // The domain counter goes too, so its row also has to be made; the count near the end expects
    // one.
    db.ExecuteSQL("DELETE FROM \"UniqueDomainID\"");
    for (int network : {1, 4})
        db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\") VALUES (?, ?)",
                      {network, QString("N%1").arg(network)});
    // Network 4 gets no subnets, so the two controller counters expected at the end belong to
    // these two subnets.
    for (int subnet : {1, 2})
        db.ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\") VALUES (1, ?)", {subnet});
    for (int node : {1, 2, 3, 125})
        db.ExecuteSQL("INSERT INTO \"Controllers\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\") VALUES (1, 1, ?)",
                      {node});
    // 9 is more than network 4 needs, which tells a row that was kept from one that was computed
    // again.
    db.ExecuteSQL("INSERT INTO \"UniqueSubnetID\" (\"NetworkID\", \"Next\") VALUES (4, 9)");

    ASSERT_EQ(db.MakeMissingCounterRows(), 1);
    ASSERT_EQ(db.MakeMissingCounterRows(), 1) << "a second open adds nothing";
    int network = 0;
    ASSERT_EQ(db.GetUniqueNetworkID(network), 1);
    EXPECT_EQ(network, 5) << "after the highest network";
    unsigned char subnet = 0;
    ASSERT_EQ(db.GetUniqueSubnetID(subnet, 1), 1);
    EXPECT_EQ(subnet, 3);
    ASSERT_EQ(db.GetUniqueSubnetID(subnet, 4), 1);
    EXPECT_EQ(subnet, 9) << "a counter row that was there is kept";
    int net = 1;
    unsigned char sub = 1, node = 0;
    db.GetUniqueControllerID(net, sub, node);
    EXPECT_EQ(node, 4) << "after the highest in range; the VN36B's fixed number does not count";
    // Subnet 2 has no controllers, so its numbers start at 1.
    sub = 2;
    db.GetUniqueControllerID(net, sub, node);
    EXPECT_EQ(node, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"UniqueSelector\" WHERE \"Network_ID\" = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"UniqueGroupId\" WHERE \"Network_Id\" = 4"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"UniqueDomainID\""), 1);
    // One row for each subnet of network 1; neither the repeated call nor the requests above added
    // another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"UniqueContrID\""), 2);
}

TEST_F(UniqueTables, ANetworkNumberIsNeverOneAFileHolds)
{
    // The counter is not brought up to date here, so the request itself has to skip 1 and 2, and
    // the next one skips 4. The gap at 3 is filled, whereas a rebuilt counter continues after the
    // highest number.
    db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\") VALUES (1), (2), (4)");
    int network = 0;
    ASSERT_EQ(db.GetUniqueNetworkID(network), 1);
    EXPECT_EQ(network, 3) << "the counter fell behind: the numbers held are passed over";
    ASSERT_EQ(db.GetUniqueNetworkID(network), 1);
    EXPECT_EQ(network, 5);
}

} // namespace
