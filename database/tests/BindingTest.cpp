#include "ProjectFixture.h"

namespace {

using Bindings = ProjectDb;

TEST_F(Bindings, SelectorPoolHandsOutReleasedValuesFirstAndEndsCleanly)
{
    for (int network : {1, 300})
        ASSERT_EQ(db.Add_Network_To_Unique_Selector_Table(network), 1);
    short s = -5;
    ASSERT_EQ(db.Allocate_NewSelector(1, s), 1);
    EXPECT_EQ(s, 0);
    ASSERT_EQ(db.Allocate_NewSelector(1, s), 1);
    EXPECT_EQ(s, 1);
    ASSERT_EQ(db.Allocate_NewSelector(300, s), 1);
    EXPECT_EQ(s, 0) << "each network has its own pool";

    EXPECT_EQ(db.SetSelector_AsDeleted_In_UniqueSel_Table(1, 0), 1);
    EXPECT_EQ(db.SetSelector_AsDeleted_In_UniqueSel_Table(1, 0), 1);
    EXPECT_EQ(db.SetSelector_AsDeleted_In_UniqueSel_Table(1, 7), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueSelector\" WHERE \"Network_ID\" = 1 AND \"Deleted\" = 1"), 2);
    std::vector<short> drawn;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(db.Allocate_NewSelector(1, s), 1);
        drawn.push_back(s);
    }
    std::sort(drawn.begin(), drawn.end() - 1);
    EXPECT_EQ(drawn, (std::vector<short>{0, 7, 2})) << "released values go first, then the counter";
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueSelector\" WHERE \"Deleted\" = 1"), 0);

    db.ExecuteSQL("UPDATE \"UniqueSelector\" SET \"Next_Selector\" = ? WHERE \"Network_ID\" = 1", {0x2FFE});
    ASSERT_EQ(db.Allocate_NewSelector(1, s), 1);
    EXPECT_EQ(s, 0x2FFE);
    s = 99;
    EXPECT_EQ(db.Allocate_NewSelector(1, s), 0) << "an exhausted pool is a failure";
    EXPECT_EQ(s, 99);
    EXPECT_EQ(db.Allocate_NewSelector(1, s), 0);
    ASSERT_EQ(db.SetSelector_AsDeleted_In_UniqueSel_Table(1, 12), 1);
    ASSERT_EQ(db.Allocate_NewSelector(1, s), 1);
    EXPECT_EQ(s, 12);
    EXPECT_EQ(db.Allocate_NewSelector(2, s), 0) << "a network without a pool";
}

TEST_F(Bindings, RowsOfNetworksAbove255StayApart)
{
    ASSERT_EQ(db.AddtoBindingTable(300, 4, 5, 0, 2, 1, 2, 17, 0, 1, 3, 0), 1);
    ASSERT_EQ(db.AddtoBindingTable(44, 4, 5, 0, 2, 1, 2, 18, 0, 1, 3, 1), 1);
    EXPECT_EQ(db.Check_if_already_bound(300, 4, 5, 0, 2, 1, 2), 1);
    EXPECT_EQ(db.Checkifselectoralloted(300, 4, 9, 0, 9, 1, 9), 17) << "found by its output side";
    EXPECT_EQ(db.Checkifselectoralloted(300, 9, 5, 9, 2, 9, 2), 17) << "found by its input side";
    EXPECT_EQ(db.Checkifselectoralloted(301, 4, 5, 0, 2, 1, 2), -1);
    EXPECT_EQ(db.IsBindingExplicit(300, 4, 5, 0, 2, 1, 2), 0);
    EXPECT_EQ(db.IsBindingExplicit(44, 4, 5, 0, 2, 1, 2), 1);
    EXPECT_EQ(db.CheckNVBound(300, 1, 4, 1, 0), 1);
    EXPECT_EQ(db.CheckNVBound(300, 1, 4, 0, 0), 0);

    NVBindDetails d;
    ASSERT_EQ(db.GetDestNvBindDetails(300, 2, 5, 2, d), 1);
    EXPECT_EQ(d.Network_ID, 300);
    EXPECT_EQ(d.NV_Selector_Alloted, 17);
    EXPECT_EQ(d.Service_Type, 3);
    EXPECT_EQ(db.GetSrcNvBindDetails(300, 2, 5, 2, d), 0);

    EXPECT_EQ(db.RemovefromBindingTable(300, 4, 5, 0, 2, 1, 2, 18, 0), 0) << "another selector";
    EXPECT_EQ(db.RemovefromBindingTable(300, 4, 5, 0, 2, 1, 2, 17, 0), 1);
    EXPECT_EQ(db.Check_if_already_bound(300, 4, 5, 0, 2, 1, 2), 0);
    EXPECT_EQ(db.Check_if_already_bound(44, 4, 5, 0, 2, 1, 2), 1);
}

TEST_F(Bindings, QueriesAndListsOfBindings)
{
    ASSERT_EQ(db.AddtoBindingTable(3, 4, 5, 0, 2, 1, 1, 10, 0, 1, 0, 0), 1);
    ASSERT_EQ(db.AddtoBindingTable(3, 4, 6, 1, 0, 1, 2, 11, 9, 2, 0, 1), 1);
    ASSERT_EQ(db.AddtoBindingTable(3, 2, 2, 3, 4, 1, 1, 12, -1, 3, 0, 0), 1);

    CNVBindDetails pattern;
    pattern.Network_ID = 3;
    std::vector<CNVBindDetails> found;
    ASSERT_EQ(db.QueryForBindingDetails(pattern, found, 0), 1);
    EXPECT_EQ(found.size(), 3u);
    found.clear();
    pattern.Output_NV_Index = 0;  // NV index 0 is a real value
    ASSERT_EQ(db.QueryForBindingDetails(pattern, found, 0), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].NV_Selector_Alloted, 10);
    found.clear();
    pattern = CNVBindDetails();
    pattern.Network_ID = 3;
    pattern.Explicit_Binding = 0;
    ASSERT_EQ(db.QueryForBindingDetails(pattern, found, 1), 1);
    EXPECT_EQ(found.size(), 2u);
    found.clear();
    pattern.SN_or_Group = -1;
    ASSERT_EQ(db.QueryForBindingDetails(pattern, found, 0), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Binding_Type, 3);
    pattern.Network_ID = 4;
    EXPECT_EQ(db.QueryForBindingDetails(pattern, found, 0), 0);
    EXPECT_EQ(found.size(), 1u);

    std::vector<unsigned short> pairs{99};
    ASSERT_EQ(db.GetBoundNVPairs(3, pairs), 1);
    EXPECT_EQ(pairs, (std::vector<unsigned short>{99, 2, 1, 3, 2, 1, 4, 4, 1, 0, 5, 1, 2, 4, 1, 1, 6, 2, 0}));
    EXPECT_EQ(db.GetBoundNVPairs(9, pairs), 0);
    EXPECT_EQ(pairs.size(), 19u);

    std::vector<unsigned char> outs, ins;
    std::vector<quint32> outNvs, inNvs;
    ASSERT_EQ(db.GetBindingRecords(3, 1, 4, outs, ins, outNvs, inNvs), 1);
    EXPECT_EQ(ins, (std::vector<unsigned char>{5, 6}));
    ControllerData node;
    node.Network_ID = 3;
    node.Subnet_ID = 1;
    node.Controller_ID = 4;
    short n = 7;
    std::vector<quint32> partners;
    ASSERT_EQ(db.GetBoundNVsDetailsOfNV(node, 1, n, partners, 1), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(partners, (std::vector<quint32>{6, 2, 0}));
}

TEST_F(Bindings, FeedingControllersAreNamedWithinTheirOwnSubnet)
{
    addController(3, 1, 4, "Input node");
    addController(3, 2, 7, "Feeder in subnet 2");
    addController(3, 1, 7, "Same number in subnet 1");
    addController(3, 2, 8, "Explicit feeder");
    ASSERT_EQ(db.AddtoBindingTable(3, 7, 4, 0, 5, 2, 1, 10, 0, 1, 0, 0), 1);
    ASSERT_EQ(db.AddtoBindingTable(3, 8, 4, 0, 5, 2, 1, 11, 0, 1, 0, 1), 1);
    ControllerData node;
    node.Network_ID = 3;
    node.Subnet_ID = 1;
    node.Controller_ID = 4;
    QStringList names{"stale"};
    ASSERT_EQ(db.GetSourceContNamesForDuplicateBindings(node, 5, names), 1);
    EXPECT_EQ(names, QStringList({"Feeder in subnet 2"}));
}

TEST_F(Bindings, SelectorOfAnNVFromItsImage)
{
    NVSelectorRecord r;
    r.Network_ID = 3;
    r.Subnet_ID = 1;
    r.Controller_ID = 4;
    r.NV_Index = 6;
    r.Selector_Bytes[0] = 0xE5;
    r.Selector_Bytes[1] = 0x21;
    ASSERT_EQ(db.Add_Record_in_Selector_table(r), 1);
    short s = 0;
    ASSERT_EQ(db.GetSelectorAllocated(3, 1, 4, 6, s), 1);
    EXPECT_EQ(s, 0x2521);
    EXPECT_EQ(db.GetSelectorAllocated(3, 1, 4, 7, s), 0);
}

} // namespace
