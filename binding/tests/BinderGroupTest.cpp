// Group bindings beyond the common path: acknowledged groups with member ids, the shared fallback
// group, a caller's group id meeting an existing subnet/node binding, and a group on one controller.
#include "BindingFixture.h"

#include "CBinderDLL.h"

namespace {

// Adds two readers of the group tables to the three-controller fixture; both go to the database
// directly, so a test sees what was stored rather than what a binder object holds.
class Groups : public ThreeControllers {
protected:
    // Gives -1 both when the controller is no member and when its row holds no member id, so 0 is
    // a real id.
    int member(const Node& n, int group)
    {
        QVariant v = db.Scalar("SELECT \"Group_member_ID\" FROM \"GroupMembership\" WHERE \"Network_id\" = ? AND "
                               "\"Subnet_id\" = ? AND \"Controller_id\" = ? AND \"Group_id\" = ?",
                               {kNetwork, n.subnet, n.node, group});
        return v.isValid() && !v.isNull() ? v.toInt() : -1;
    }
    // One "group/selector" item per binding, oldest first: "5/0 5/1" is two bindings in group 5 on
    // selectors 0 and 1.
    QString bindingGroups()
    {
        QStringList groups;
        QSqlQuery q = db.Query("SELECT \"SN_or_Group\", \"NV_Selector_Alloted\" FROM \"Controller_Binding\" ORDER BY \"ID\"");
        while (q.next())
            groups << QString("%1/%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        return groups.join(' ');
    }
};

TEST_F(Groups, AcknowledgedGroupsGiveEachControllerItsOwnMemberId)
{
    const auto ack = CBinderDLL::kAcknowledged;
    ASSERT_EQ(binder(A, B, kSpaceTempOut, kSpaceTempIn, ack).AddaboundNV(), 1);
    ASSERT_EQ(binder(A, C, kSpaceTempOut, kSpaceTempIn, ack).AddaboundNV(), 1);
    EXPECT_EQ(bindingGroups(), "20/0 20/0");
    // The second byte carries the member id, 0, 1 and 2, and matches the membership rows below;
    // the last byte, 14, is group 20.
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "8200505514");
    EXPECT_EQ(addressImage(B.subnet, B.node, 0), "8201505514");
    EXPECT_EQ(addressImage(C.subnet, C.node, 0), "8202505514");
    EXPECT_EQ(member(A, 20), 0);
    EXPECT_EQ(member(B, 20), 1);
    EXPECT_EQ(member(C, 20), 2);
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut).bytes, "400000") << "acknowledged service";

    // RemovePair takes the service from the stored binding. Going by this binder's unacknowledged
    // service would skip the release of the member id.
    ASSERT_EQ(unbind(A, C, kSpaceTempOut, kSpaceTempIn, CBinderDLL::kUnacknowledged), 1)
        << "the binding's own service counts, not the unbinding binder's";
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueGroupMember\" WHERE \"Group_Id\" = 20 AND \"Deleted\" = 1 AND "
                    "\"Next_GroupMemberId\" = 2"),
              1)
        << "C's member id goes back";
    ASSERT_EQ(binder(A, C, kSpaceTempOut, kSpaceTempIn, ack).AddaboundNV(), 1);
    EXPECT_EQ(member(C, 20), 2) << "and comes out again first";
}

TEST_F(Groups, TheFallbackGroupCarriesSeveralPairsAndOutlivesThem)
{
    // Six used entries leave B with nine free, one too few for a subnet/node binding with
    // unacknowledged service, so both pairs go to group 5.
    for (int index = 0; index < 6; ++index)
        setAddressImage(B.subnet, B.node, index, "0163505501");
    ASSERT_EQ(binder(A, B, kSpaceTempOut, kSpaceTempIn, 2).AddaboundNV(), 1);
    ASSERT_EQ(binder(C, B, kFlowOut, kInUseIn, 2).AddaboundNV(), 1);
    EXPECT_EQ(bindingGroups(), "5/0 5/1") << "one selector per pair";
    EXPECT_EQ(groupSize(5), 3);
    EXPECT_EQ(addressImage(B.subnet, B.node, 6), "8000505505");
    EXPECT_EQ(addressImage(B.subnet, B.node, 7), "0080000000") << "B has one entry for the group";

    ASSERT_EQ(unbind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    // A had one binding in the group, so it leaves and its entry is cleared. B still has the pair
    // from C and keeps entry 6, which the 46 in its NV entry names: service 2 in the upper bits,
    // address index 6.
    EXPECT_EQ(groupSize(5), 2);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "0000000000");
    EXPECT_EQ(addressImage(B.subnet, B.node, 6), "8000505505");
    EXPECT_EQ(nvEntry(B.subnet, B.node, kInUseIn), (NVEntry{1, "000146"}));
    ASSERT_EQ(unbind(C, B, kFlowOut, kInUseIn), 1);
    EXPECT_EQ(groupSize(5), -1);
    // RemovePair leaves the fallback group out when it gives ids back, so the pool stays empty
    // even though the group row is gone.
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueGroupId\" WHERE \"Deleted\" = 1"), 0);
}

TEST_F(Groups, AGroupIdMeetingAnInputBoundBySubnetNodeMakesThatGroup)
{
    ASSERT_EQ(binder(A, B, kSpaceTempOut, kSpaceTempIn, 2).AddaboundNV(), 1);
    // The input already has a selector and a subnet/node binding from A. The requested group 30
    // takes in that older binding too, which is why both rows show 30/0 and A's entry 0 is
    // rewritten.
    ASSERT_EQ(binder(C, B, kSpaceTempOut, kSpaceTempIn, 2).AddaboundNV(30, 0, 0, 0), 1);
    EXPECT_EQ(bindingGroups(), "30/0 30/0");
    for (const Node& n : {A, B, C})
        EXPECT_EQ(addressImage(n.subnet, n.node, 0), "800050551E") << n.name;
    EXPECT_EQ(groupSize(30), 3);
    EXPECT_EQ(count("SELECT count(*) FROM \"SubnetNodeMembership\""), 0);
    EXPECT_EQ(db.GetControllerConfigState(kNetwork, A.subnet, A.node), 1);
}

TEST_F(Groups, PromotionIntoAnExistingGroupJoinsItInsteadOfMakingItTwice)
{
    // Group 30 exists before the subnet/node pair on selector 1 is made. The third bind moves that
    // pair into 30, where A and C are members already, so only B is new.
    ASSERT_EQ(binder(A, C, kFlowOut, kInUseIn, 2).AddaboundNV(30, 0, 0, 0), 1);
    ASSERT_EQ(binder(A, B, kSpaceTempOut, kSpaceTempIn, 2).AddaboundNV(), 1);
    ASSERT_EQ(binder(A, C, kSpaceTempOut, kSpaceTempIn, 2).AddaboundNV(30, 0, 0, 0), 1);
    EXPECT_EQ(bindingGroups(), "30/0 30/1 30/1");
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupTable\" WHERE \"Group_ID\" = 30"), 1);
    EXPECT_EQ(groupSize(30), 3);
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupMembership\""), 3);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "800050551E");
    EXPECT_EQ(addressImage(A.subnet, A.node, 1), "0000000000") << "the subnet/node entry given back";
    EXPECT_EQ(addressImage(B.subnet, B.node, 0), "800050551E");

    ASSERT_EQ(unbind(A, C, kFlowOut, kInUseIn), 1);
    // C had two bindings in the group; the first unbind takes its count to 1, which is not yet the
    // point where the entry is cleared.
    EXPECT_EQ(addressImage(C.subnet, C.node, 0), "800050551E") << "C still receives nvoSpaceTemp";
    for (auto [s, d] : {std::pair{A, B}, std::pair{A, C}})
        ASSERT_EQ(unbind(s, d, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(groupSize(30), -1);
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupMembership\""), 0);
}

TEST_F(Groups, AGroupOnOneControllerHasOneMember)
{
    // Both ends are the same controller, so there is one membership, one entry and a size of 1.
    // The requested group also replaces the turnaround form: the input's last byte is 40, without
    // the 0x80 bit.
    ASSERT_EQ(binder(A, A, kSpaceTempOut, kSpaceTempIn, 2).AddaboundNV(30, 0, 0, 0), 1);
    EXPECT_EQ(groupSize(30), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupMembership\""), 1);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "800050551E");
    EXPECT_EQ(addressImage(A.subnet, A.node, 1), "0080000000");
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempIn).bytes, "000040");
    // RemovePair calls LeaveGroup once when both ends are one controller; a second call would
    // count off a membership that is gone.
    ASSERT_EQ(unbind(A, A, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(groupSize(30), -1);
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupMembership\""), 0);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "0000000000");
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueGroupId\" WHERE \"Deleted\" = 1 AND \"Next_GroupId\" = 30"), 1);
}

} // namespace
