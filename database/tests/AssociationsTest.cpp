#include "ProjectFixture.h"

namespace {

// Network 300; building managers A (1/10) and B (2/11); remote I/O modules M (1/20) and N (3/21).
class Associations : public ProjectDb {
protected:
    static constexpr int kNet = 300;
    void associate(int masterSubnet, int master, int remoteSubnet, int remote, const QString& masterNv,
                   const QString& remoteNv, int type = 4, int network = kNet)
    {
        ASSERT_EQ(db.Add_Association_entry(network, masterSubnet, remoteSubnet, master, remote, masterNv, remoteNv, type), 1);
    }
};

TEST_F(Associations, ListAndRemoveThePairsRows)
{
    associate(1, 10, 1, 20, "nviA", "nvoIn1", 7);
    associate(1, 10, 1, 20, "nviA", "nvoIn1", 7);
    associate(1, 10, 1, 20, "nvoB", "nviOut1", 9);
    associate(1, 10, 1, 20, "nviA", "nvoIn1", 7, 44);  // the same pair in network 44

    std::vector<AssociateNVEntry> list{{"kept", "kept", 1}};
    ASSERT_EQ(db.Get_Associate_NV_List(kNet, 1, 1, 10, 20, list), 1);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].MasterNV, "kept");
    EXPECT_EQ(list[3].MasterNV, "nvoB");
    EXPECT_EQ(list[3].RemoteNV, "nviOut1");
    EXPECT_EQ(list[3].NVType, 9);
    EXPECT_EQ(db.Get_Associate_NV_List(kNet, 1, 3, 10, 21, list), 0);
    EXPECT_EQ(list.size(), 4u);

    EXPECT_EQ(db.Check_if_Associated(kNet, 1, 10, 0, 1, 20), 1);
    EXPECT_EQ(db.Check_if_Associated(kNet, 1, 20, 0, 1, 10), 0) << "the roles count";
    ASSERT_EQ(db.Remove_Association(kNet, 1, 1, 10, 20), 1);
    EXPECT_EQ(db.Check_if_Associated(kNet, 1, 10, 0, 1, 20), 0) << "both equal rows go";
    EXPECT_EQ(db.Check_if_Associated(44, 1, 10, 0, 1, 20), 1) << "network 44 keeps its own";
}

TEST_F(Associations, RemovingANodeTakesItsRowsInEitherRole)
{
    associate(1, 10, 1, 20, "a", "b");
    associate(1, 10, 3, 21, "a", "b");
    associate(2, 11, 1, 20, "a", "b");
    associate(2, 11, 3, 21, "a", "b");
    ASSERT_EQ(db.Check_And_Remove_Associations(kNet, 1, 10), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"Associate\" WHERE \"Master_cont_id\" = 10"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM \"Associate\""), 2);
    ASSERT_EQ(db.Check_And_Remove_Associations(kNet, 1, 20), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"Associate\""), 1);
    EXPECT_EQ(db.Check_if_Associated(kNet, 2, 11, 0, 3, 21), 1);
}

TEST_F(Associations, WhichMasterARemoteControllerServes)
{
    associate(1, 10, 1, 20, "nviA", "nvo'Quote");
    associate(1, 10, 1, 20, "nviB", "nvoOther");
    unsigned char subnet = 0, node = 0;
    ASSERT_EQ(db.FindTheControllerAssociatedTo(kNet, subnet, node, 1, 20), 1);
    EXPECT_EQ(subnet, 1);
    EXPECT_EQ(node, 10);
    EXPECT_EQ(db.FindTheControllerAssociatedTo(kNet, subnet, node, 1, 10), 0) << "a master only";

    EXPECT_EQ(db.Check_if_Associated_withAnyOtherHMR(kNet, 1, 10, 1, 20), 0) << "associated with A";
    EXPECT_EQ(db.Check_if_Associated_withAnyOtherHMR(kNet, 2, 11, 1, 20), 1) << "asked for B";
    EXPECT_EQ(db.Check_if_Associated_withAnyOtherHMR(kNet, 2, 11, 3, 21), 0) << "no associations";
    EXPECT_EQ(db.Check_if_Associated_withAnyOtherHMR(kNet, 1, 11, 1, 20), 1) << "same subnet, other master";

    QString masterNv;
    ASSERT_EQ(db.GetAssosiatedMasterNVName(kNet, 1, 10, 0, 1, 20, "nvo'Quote", masterNv), 1);
    EXPECT_EQ(masterNv, "nviA");
    EXPECT_EQ(db.GetAssosiatedMasterNVName(kNet, 1, 10, 0, 1, 20, "x' OR '1'='1", masterNv), 0);
    subnet = node = 0;
    ASSERT_EQ(db.GetAssosiatedRioSubnetNode(kNet, 1, 10, "nviB", "nvoOther", subnet, node), 1);
    EXPECT_EQ(subnet, 1);
    EXPECT_EQ(node, 20);
    EXPECT_EQ(db.GetAssosiatedRioSubnetNode(kNet, 1, 10, "nviB", "nvo'Quote", subnet, node), 0) << "not a pair";
}

TEST_F(Associations, RefusedDeleteIsReported)
{
    associate(1, 10, 1, 20, "a", "b");
    db.ExecuteSQL("CREATE TRIGGER \"keep\" BEFORE DELETE ON \"Associate\" BEGIN SELECT RAISE(ABORT, 'kept rows'); END");
    EXPECT_EQ(db.Remove_Association(kNet, 1, 1, 10, 20), 0);
    EXPECT_EQ(db.Check_And_Remove_Associations(kNet, 1, 10), 0);
    EXPECT_EQ(testsupport::messages().count(), 2);
    EXPECT_TRUE(testsupport::messages().lastText().contains("kept rows"));
}

} // namespace
