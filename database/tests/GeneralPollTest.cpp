// General-poll entries of building managers: creation, fetch and release, freeing, dependants, copy.
#include "OpenProjectFixture.h"

namespace {

// Both building managers live on network 1, subnet 1 and differ just by node number, 10 and 11.
// The helpers below therefore take a node and leave the rest of the address fixed.
class GeneralPoll : public OpenProject {
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        AddController(1, 1, 10, "HMR", 5);
        AddController(1, 1, 11, "HMR2", 5);
        AddController(1, 1, 20, "VAV-1", 3);
        // The entries are made by this call, one building manager at a time. HMR's rows go in
        // before HMR2's, which the row-order test further down relies on. A failed ASSERT in SetUp
        // keeps the test body from running on half-made data.
        ASSERT_EQ(db.AddEntriesToHMRGPTable(1, 1, 10), 1);
        ASSERT_EQ(db.AddEntriesToHMRGPTable(1, 1, 11), 1);
    }

    // Folds the return value and the output parameter into one number: the index on success, -1
    // otherwise. This is no plain lookup, since each successful call counts as one more use of the
    // entry and changes what Used returns.
    int Fetch(int node, const QString& controller, const QString& nv, const QString& field)
    {
        int index = -1;
        return db.FetchGPIndexFromGPTable(1, 1, node, controller, nv, field, index) ? index : -1;
    }

    // Despite its name the column holds a count: two fetches of one point make it 2, and 0 means
    // free. Node and index are enough to find the row because the fixture keeps everything on one
    // network and subnet.
    int Used(int node, int index)
    {
        return Value("SELECT \"UsedOrNot\" FROM \"HMRGeneralPoll\" WHERE \"ControllerID\" = ? AND "
                     "\"General_Poll_Index\" = ?",
                     {node, index})
            .toInt();
    }

    // An entry with blank names gives "//" and a missing row gives "?", so a freed entry cannot be
    // mistaken for one that was deleted.
    QString Point(int node, int index)
    {
        QSqlQuery q = db.Query("SELECT \"ControllerName\", \"NVName\", \"FieldName\" FROM \"HMRGeneralPoll\" WHERE "
                               "\"ControllerID\" = ? AND \"General_Poll_Index\" = ?",
                               {node, index});
        return q.next() ? q.value(0).toString() + "/" + q.value(1).toString() + "/" + q.value(2).toString() : "?";
    }
};

TEST_F(GeneralPoll, NewBuildingManagerHasFiftyFreeEntriesInIndexOrder)
{
    EXPECT_EQ(Count("HMRGeneralPoll", "\"ControllerID\" = 10 AND \"UsedOrNot\" = 0"), 50);
    // Sorting by "ID" and not by the index is the point: it proves that the rows were inserted in
    // index order, which sorting by the index would hide.
    QSqlQuery q = db.Query("SELECT \"General_Poll_Index\" FROM \"HMRGeneralPoll\" WHERE \"ControllerID\" = 10 ORDER BY "
                           "\"ID\"");
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), i);
    }
}

TEST_F(GeneralPoll, FetchReusesThePointsEntryAndReleaseFreesItAtTheLastUse)
{
    // The first two calls name the same point and share entry 0, whose count becomes 2. The third
    // names another variable and field and so takes entry 1.
    EXPECT_EQ(Fetch(10, "VAV-1", "nvoSpaceTemp", "SpaceTemp"), 0);
    EXPECT_EQ(Fetch(10, "VAV-1", "nvoSpaceTemp", "SpaceTemp"), 0);
    EXPECT_EQ(Fetch(10, "VAV-1", "nvoFlow", "Flow"), 1);
    EXPECT_EQ(Used(10, 0), 2);

    unsigned char index = 0;
    int freed = -1;
    // Two results are told apart here: the return value 1 says that the entry exists, while freed
    // stays 0 because the count only went from 2 to 1.
    EXPECT_EQ(db.DecrementGPStausInGPTable(1, 1, 10, index, freed), 1);
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(Used(10, 0), 1);
    EXPECT_EQ(db.DecrementGPStausInGPTable(1, 1, 10, index, freed), 1);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Used(10, 0), 0);
    // The last release blanks the three names as well as the count, so the old point can no longer
    // match this entry.
    EXPECT_EQ(Point(10, 0), "//");
    // Already free: still reported freed, still free.
    freed = -1;
    EXPECT_EQ(db.DecrementGPStausInGPTable(1, 1, 10, index, freed), 1);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Used(10, 0), 0);

    // The lowest free entry goes to the next new point.
    EXPECT_EQ(Fetch(10, "VAV-1", "nvoOther", "Other"), 0);

    // Indexes run from 0 to 49, so 50 is the first one without a row. The call returns 0 and
    // leaves freed at the -1 set beforehand.
    unsigned char missing = 50;
    freed = -1;
    EXPECT_EQ(db.DecrementGPStausInGPTable(1, 1, 10, missing, freed), 0);
    EXPECT_EQ(freed, -1);
}

TEST_F(GeneralPoll, FullBuildingManagerRefusesNewPointsWithAMessageButServesItsOwn)
{
    // Fifty different field names use up the fifty entries, the point "F0" getting index 0 and so
    // on up to "F49" at 49.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Fetch(10, "VAV-1", "nvoPoint", QString("F%1").arg(i)), i);
    // 77 can never be a real index, so finding it unchanged shows that a refused fetch does not
    // write its output. The Fetch helper would hide this behind its -1.
    int index = 77;
    EXPECT_EQ(db.FetchGPIndexFromGPTable(1, 1, 10, "VAV-1", "nvoPoint", "New", index), 0);
    EXPECT_EQ(index, 77);
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_TRUE(testsupport::messages().texts().first().startsWith(
        "Unable to Fetch a free General Poll Index for the point \"VAV-1:"));
    // A point that already has an entry needs no free one: "F37" is found at 37 and its count goes
    // from 1 to 2.
    EXPECT_EQ(Fetch(10, "VAV-1", "nvoPoint", "F37"), 37);
    EXPECT_EQ(Used(10, 37), 2);
}

TEST_F(GeneralPoll, FreeingMatchesGivenTextsAcrossBuildingManagersAndRefusesNoTextAtAll)
{
    // Node 10 now holds SpaceTemp at 0 and Flow at 1. Node 11 holds VAV-1 at 0 and O'Brien at 1.
    Fetch(10, "VAV-1", "nvoSpaceTemp", "SpaceTemp");
    Fetch(10, "VAV-1", "nvoFlow", "Flow");
    Fetch(11, "VAV-1", "nvoSpaceTemp", "SpaceTemp");
    Fetch(11, "O'Brien", "nvoSpaceTemp", "SpaceTemp");

    // An empty text means no condition on that column, so three empty texts would match every
    // entry. The call returns 0 instead, and the four entries in use stay.
    EXPECT_EQ(db.Delete_If_Present_In_HMRGeneralPoll(1, "", "", ""), 0);
    EXPECT_EQ(Count("HMRGeneralPoll", "\"UsedOrNot\" > 0"), 4);
    EXPECT_EQ(db.Delete_If_Present_In_HMRGeneralPoll(0, "VAV-1", "", ""), 0);
    EXPECT_EQ(db.Delete_If_Present_In_HMRGeneralPoll(1, "Nobody", "", ""), 0);

    // Two entries are freed, one on each building manager, yet the result is 1: it reports success
    // and is not a count. Flow on node 10 stays because its variable name differs.
    EXPECT_EQ(db.Delete_If_Present_In_HMRGeneralPoll(1, "VAV-1", "nvoSpaceTemp", ""), 1);
    EXPECT_EQ(Used(10, 0), 0);
    EXPECT_EQ(Used(11, 0), 0);
    EXPECT_EQ(Point(11, 0), "//");
    EXPECT_EQ(Used(10, 1), 1);
    // The apostrophe would end an SQL literal early if the name were pasted in unescaped.
    EXPECT_EQ(db.Delete_If_Present_In_HMRGeneralPoll(1, "O'Brien", "", ""), 1);
    EXPECT_EQ(Used(11, 1), 0);
}

TEST_F(GeneralPoll, DependentBuildingManagersAreListedOnceEachInRowOrder)
{
    // Node 11 is fetched first and gets two entries. The expected list 10, 11 thus shows that
    // neither the order of fetching nor the number of entries matters.
    Fetch(11, "VAV-1", "nvoSpaceTemp", "SpaceTemp");
    Fetch(11, "VAV-1", "nvoFlow", "Flow");
    Fetch(10, "VAV-1", "nvoFlow", "Flow");

    CObjectDataList list;
    EXPECT_EQ(db.GetListOfDependentVN36sFromGenPollTable(1, "VAV-1", list), 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Controller_ID, 10); // HMR's rows were added first
    EXPECT_EQ(list[1]->Controller_ID, 11);
    EXPECT_EQ(list[1]->Object_Name, "");

    // With an empty controller name there is no condition on it, and both building managers are
    // listed, still once each.
    CObjectDataList all;
    EXPECT_EQ(db.GetListOfDependentVN36sFromGenPollTable(1, "", all), 1);
    EXPECT_EQ(all.size(), 2u);
    CObjectDataList none;
    EXPECT_EQ(db.GetListOfDependentVN36sFromGenPollTable(1, "Nobody", none), 0);
    EXPECT_EQ(db.GetListOfDependentVN36sFromGenPollTable(0, "", none), 0);
    EXPECT_TRUE(none.empty());
}

TEST_F(GeneralPoll, CopyReplacesEntriesAndRemotePointsAndBlanksBoundPoints)
{
    // Fetching twice gives the source a count of 2, which the copy must carry over. The stale
    // point sits in entry 0 of the destination, just where the copied point has to land.
    Fetch(10, "VAV-1", "nvoSpaceTemp", "SpaceTemp");
    Fetch(10, "VAV-1", "nvoSpaceTemp", "SpaceTemp");
    Fetch(11, "VAV-1", "nvoStale", "Stale");
    // The two source rows differ in "FGPRecordNo": 0 for the one copied whole, -1 for the one
    // copied blank. The row on node 11 must disappear.
    db.ExecuteSQL("INSERT INTO \"HMRRemotePoints\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                  "\"Remote_Point_name\", \"Remote_point\", \"Remote_Controller_Name\", \"FGPRecordNo\", \"NV_bound\") "
                  "VALUES (1, 1, 10, 'Polled', 3, 'VAV-1', 0, 'nviA'), (1, 1, 10, 'Bound', 4, 'VAV-1', -1, 'nviB'), "
                  "(1, 1, 11, 'Old', 5, 'X', 0, 'nviC')");

    EXPECT_EQ(db.ReplicateHMRGeneralPollTableEntries(1, 1, 10, 1, 1, 11), 1);
    // Still 50 and not 100: the destination's old rows are replaced, not added to.
    EXPECT_EQ(Count("HMRGeneralPoll", "\"ControllerID\" = 11"), 50);
    EXPECT_EQ(Used(11, 0), 2);
    EXPECT_EQ(Point(11, 0), "VAV-1/nvoSpaceTemp/SpaceTemp");
    EXPECT_EQ(Count("HMRGeneralPoll", "\"ControllerID\" = 11 AND \"NVName\" = 'nvoStale'"), 0);
    EXPECT_EQ(Count("HMRRemotePoints", "\"Controller_ID\" = 11"), 2);
    EXPECT_EQ(Count("HMRRemotePoints", "\"Controller_ID\" = 11 AND \"Remote_Point_name\" = 'Polled' AND "
                                       "\"Remote_point\" = 3 AND \"Remote_Controller_Name\" = 'VAV-1'"),
              1);
    // The name and "NV_bound" survive, while the remote point goes from 4 to 0, the record number
    // from -1 to 0 and the controller name becomes empty.
    EXPECT_EQ(Count("HMRRemotePoints", "\"Controller_ID\" = 11 AND \"Remote_Point_name\" = 'Bound' AND "
                                       "\"Remote_point\" = 0 AND \"Remote_Controller_Name\" = '' AND "
                                       "\"FGPRecordNo\" = 0 AND \"NV_bound\" = 'nviB'"),
              1);
    // The source is untouched.
    EXPECT_EQ(Count("HMRRemotePoints", "\"Controller_ID\" = 10"), 2);
    EXPECT_EQ(Count("HMRGeneralPoll", "\"ControllerID\" = 10"), 50);
}

TEST_F(GeneralPoll, CopyOntoItselfIsRefusedAndAFailedCopyLeavesTheDestination)
{
    Fetch(10, "VAV-1", "nvoSpaceTemp", "SpaceTemp");
    // The copy replaces the destination's rows, so with one address for both it would put the
    // source's own rows at risk. The count of 1 afterwards shows that they were not touched.
    EXPECT_EQ(db.ReplicateHMRGeneralPollTableEntries(1, 1, 10, 1, 1, 10), 0);
    EXPECT_EQ(Count("HMRGeneralPoll", "\"ControllerID\" = 10"), 50);
    EXPECT_EQ(Used(10, 0), 1);

    Fetch(11, "VAV-1", "nvoKeep", "Keep");
    // The source needs at least one remote point, or the copy would insert nothing into that table
    // and the trigger below would not fire.
    db.ExecuteSQL("INSERT INTO \"HMRRemotePoints\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                  "\"Remote_Point_name\") VALUES (1, 1, 10, 'Polled')");
    // A remote-point table that refuses the copy: the entries copied before it are undone.
    db.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"HMRRemotePoints\" BEGIN SELECT RAISE(ABORT, "
                  "'refused'); END");
    EXPECT_EQ(db.ReplicateHMRGeneralPollTableEntries(1, 1, 10, 1, 1, 11), 0);
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(Point(11, 0), "VAV-1/nvoKeep/Keep");
    EXPECT_EQ(Count("HMRGeneralPoll", "\"ControllerID\" = 11"), 50);
    // Depth 0 shows that the failed copy closed the transaction it had opened, so later work does
    // not end up inside it.
    EXPECT_EQ(db.TransactionDepth(), 0);
}

} // namespace
