/*
 * Runs whole bind and unbind cycles between the controllers of the fixture and checks the rows,
 * address entries, NV entries, counts and released ids they leave in the database. A binding is
 * made as turnaround, subnet/node or group, may be promoted to a group by a later one, and is
 * taken down pair by pair. The expectations follow that order, so a step inside a test depends on
 * the state the earlier steps left. Operations that must fail or do nothing are checked by
 * comparing text snapshots of the tables.
 */
#include "BindingFixture.h"

#include "CBinderDLL.h"

namespace {

// Helpers to bind in one call and to read the stored result back. Each bind makes a fresh binder,
// so nothing carries over between two binds except through the database.
class Binder : public ThreeControllers {
protected:
    // Asks for no particular group, which leaves the kind of binding to the binder. Success is 1
    // and failure 0.
    int bind(const Node& source, const Node& destination, int sourceNV, int destinationNV,
             unsigned char service = CBinderDLL::kUnacknowledged)
    {
        return binder(source, destination, sourceNV, destinationNV, service).AddaboundNV();
    }
    // Names the group in the first argument of AddaboundNV. Besides 1 and 0 this form can give 2,
    // for a pair that is bound already.
    int bindInGroup(int group, const Node& source, const Node& destination, int sourceNV, int destinationNV,
                    unsigned char service = CBinderDLL::kUnacknowledged)
    {
        return binder(source, destination, sourceNV, destinationNV, service).AddaboundNV(group, 0, 0, 0);
    }
    // Fills entries 0..used-1 of the node's table with subnet/node entries.
    void useEntries(const Node& n, int used)
    {
        for (int index = 0; index < used; ++index)
            setAddressImage(n.subnet, n.node, index, "0163505501");
    }

    // Controller and subnet come in that order, the reverse of most calls here: {10, 1, ...} is
    // node 10 of subnet 1. The type is 1 for subnet/node, 2 for group and 3 for turnaround.
    struct Row {
        int out, outSubnet, outNV, in, inSubnet, inNV, selector, group, type;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> bindings()
    {
        std::vector<Row> rows;
        // The column order has to match the pointer list below, and ordering by ID lets the tests
        // compare rows in the order the bindings were made.
        QSqlQuery q = db.Query("SELECT \"Output_Controller_ID\", \"Output_Subnet_ID\", \"Output_NV_Index\", "
                               "\"Input_Controller_ID\", \"Input_Subnet_ID\", \"Input_NV_Index\", \"NV_Selector_Alloted\", "
                               "\"SN_or_Group\", \"Binding_Type\" FROM \"Controller_Binding\" ORDER BY \"ID\"");
        while (q.next()) {
            Row r{};
            int* fields[] = {&r.out, &r.outSubnet, &r.outNV, &r.in, &r.inSubnet, &r.inNV, &r.selector, &r.group, &r.type};
            for (int i = 0; i < 9; ++i)
                *fields[i] = q.value(i).toInt();
            rows.push_back(r);
        }
        return rows;
    }

    // Bindings counted on the node's membership of the group; -1 when it has none.
    int groupBindings(const Node& n, int group)
    {
        QVariant v = db.Scalar("SELECT \"Bindings\" FROM \"GroupMembership\" WHERE \"Network_id\" = ? AND \"Subnet_id\" = ? "
                               "AND \"Controller_id\" = ? AND \"Group_id\" = ?",
                               {kNetwork, n.subnet, n.node, group});
        return v.isValid() && !v.isNull() ? v.toInt() : -1;
    }
    int releasedSelectors() { return count("SELECT count(*) FROM \"UniqueSelector\" WHERE \"Deleted\" = 1"); }
    int configState(const Node& n)
    {
        return db.GetControllerConfigState(kNetwork, static_cast<unsigned char>(n.subnet), static_cast<unsigned char>(n.node));
    }

    // Everything a binding may touch, as text, to show that an operation changed nothing.
    QStringList snapshot()
    {
        // Rows are read without an ORDER BY and compared as a list, so a difference in row order
        // would count as a change as well.
        QStringList all;
        for (const char* table : {"Controller_Binding", "Controller_Address", "Controller_Network_Selector", "GroupTable",
                                  "GroupMembership", "SubnetNodeMembership", "TurnaroundMembership", "UniqueSelector",
                                  "UniqueGroupId", "UniqueGroupMember", "Controllers"}) {
            QSqlQuery q = db.Query(QString("SELECT * FROM \"%1\"").arg(table));
            while (q.next()) {
                QStringList row{table};
                for (int i = 0; i < q.record().count(); ++i)
                    row << q.value(i).toString();
                all << row.join('|');
            }
        }
        return all;
    }
};

TEST_F(Binder, InitContDtlsTakesControllersAndNVIndexesAndLeavesUnknownsAtZero)
{
    // The output is on C, node 5 of subnet 2, and the input on A, so a mix-up of source and
    // destination would show in every value.
    CBinderDLL b = binder(C, A, kFlowOut, kSpaceTempIn);
    EXPECT_EQ(b.GetSourceNode(), 5);
    EXPECT_EQ(b.GetSourceSubnet(), 2);
    EXPECT_EQ(b.GetSourceType(), kType);
    EXPECT_EQ(b.GetSourceNVIndex(), kFlowOut);
    EXPECT_EQ(b.GetDestinationNode(), 10);
    EXPECT_EQ(b.GetDestinationSubnet(), 1);
    EXPECT_EQ(b.GetDestinationNVIndex(), kSpaceTempIn);
    EXPECT_EQ(b.GetDomainBit(), 0);

    // Each name is resolved on its own: the unknown source controller and the unknown input stay 0
    // while destination A is still found as node 10.
    CBinderDLL unknown(kNetwork, 2, 0, 0);
    unknown.InitContDtls("NOBODY", "A", "nvoSpaceTemp", "nviNothing", 0);
    EXPECT_EQ(unknown.GetSourceNode(), 0);
    EXPECT_EQ(unknown.GetSourceType(), 0);
    EXPECT_EQ(unknown.GetSourceNVIndex(), 0);
    EXPECT_EQ(unknown.GetDestinationNode(), 10);
    EXPECT_EQ(unknown.GetDestinationNVIndex(), 0);

    CBinderDLL other(kNetwork + 1, 2, 0, 0);
    other.InitContDtls("A", "B", "nvoSpaceTemp", "nviSpaceTemp", 0);
    EXPECT_EQ(other.GetSourceNode(), 0) << "controllers are looked up within the binder's network";

    NetworkData second;
    second.Network_ID = 9;
    second.Domain_0_Length = 0;
    second.Domain_1_Length = 1;
    ASSERT_EQ(db.Add_nw_to_database(second), 1);
    EXPECT_EQ(CBinderDLL(9, 2, 0, 0).GetDomainBit(), 1) << "a network without domain 0 uses its second domain";
}

TEST_F(Binder, TurnaroundPairsShareTheControllersTurnaroundEntry)
{
    ASSERT_EQ(bind(A, A, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "0001500500");
    // In 4000C0 the 40 is the output direction, and C0 is the turnaround bit 0x80 plus service 2
    // shifted to 0x40, with address index 0. The input's entry differs only in the direction bit.
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut), (NVEntry{0, "4000C0"}));
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempIn), (NVEntry{0, "0000C0"}));
    // A turnaround row has -1 in the group column, where a subnet/node row has 0.
    EXPECT_EQ(bindings(), (std::vector<Row>{{10, 1, kSpaceTempOut, 10, 1, kSpaceTempIn, 0, -1, 3}}));
    EXPECT_EQ(count("SELECT \"Bindings\" FROM \"TurnaroundMembership\""), 1);

    ASSERT_EQ(bind(A, A, kFlowOut, kFileReqIn), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"TurnaroundMembership\""), 1);
    EXPECT_EQ(count("SELECT \"Bindings\" FROM \"TurnaroundMembership\""), 2) << "two bindings on one entry";
    EXPECT_EQ(addressImage(A.subnet, A.node, 1), "0080000000") << "no second entry";
    EXPECT_EQ(nvEntry(A.subnet, A.node, kFlowOut), (NVEntry{1, "4001C0"}));

    // The count on the shared entry drops from 2 to 1, so RemovePair leaves the entry alone. The
    // two NVs have no other binding and go back to their default selectors, with address 15 for
    // none.
    ASSERT_EQ(unbind(A, A, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "0001500500") << "still used by the second pair";
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut), (NVEntry{0x3FF9, "7FF90F"}));
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempIn), (NVEntry{0x3FF8, "3FF80F"}));
    ASSERT_EQ(unbind(A, A, kFlowOut, kFileReqIn), 1);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "0000000000");
    EXPECT_EQ(count("SELECT count(*) FROM \"TurnaroundMembership\""), 0);
    EXPECT_EQ(releasedSelectors(), 2);
    EXPECT_TRUE(bindings().empty());
}

TEST_F(Binder, SubnetNodeOrFallbackGroupByFreeEntriesAndServiceType)
{
    struct Case {
        const char* what;
        int sourceUsed, destinationUsed;
        unsigned char service;
        int type;
    };
    // The table has 15 entries, so 5 used means 10 free. With unacknowledged service, fewer than
    // 10 free on either side leads to the fallback group; the other two services stay with
    // subnet/node. The last case works with a full destination because such a binding takes an
    // entry at the source only.
    const Case cases[] = {
        {"10 free on both", 5, 5, CBinderDLL::kUnacknowledged, CBinderDLL::kSubnetNodeBinding},
        {"9 free on the destination", 5, 6, CBinderDLL::kUnacknowledged, CBinderDLL::kGroupBinding},
        {"9 free on the source", 6, 0, CBinderDLL::kUnacknowledged, CBinderDLL::kGroupBinding},
        {"acknowledged, 9 free", 6, 6, CBinderDLL::kAcknowledged, CBinderDLL::kSubnetNodeBinding},
        {"repeated, destination full", 0, 15, CBinderDLL::kRepeated, CBinderDLL::kSubnetNodeBinding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left used and cleared entries behind, so both tables are built anew;
        // otherwise the free counts of this case would be wrong.
        db.ExecuteSQL("DELETE FROM \"Controller_Address\"");
        for (const Node& n : {A, B})
            ASSERT_EQ(db.Add_Default_AddrTable_Entries(kNetwork, n.subnet, n.node), 1);
        useEntries(A, c.sourceUsed);
        useEntries(B, c.destinationUsed);
        ASSERT_EQ(bind(A, B, kSpaceTempOut, kSpaceTempIn, c.service), 1);
        std::vector<Row> rows = bindings();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].type, c.type);
        // Service goes into bits 5 and 6 of the third NV byte and the address index into the low
        // four: unacknowledged service with 5 used entries gives 0x40|5 = 45.
        const unsigned serviceBits = c.service << 5;
        // The binding takes the first free entry, and entries 0 to used-1 are filled, so its index
        // equals the number used.
        const int sourceIndex = c.sourceUsed;
        if (c.type == CBinderDLL::kSubnetNodeBinding) {
            EXPECT_EQ(rows[0].group, 0);
            EXPECT_EQ(addressImage(A.subnet, A.node, sourceIndex), "010B505501") << "addresses node 11 of subnet 1";
            EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut).bytes,
                      QString("4000%1").arg(serviceBits | sourceIndex, 2, 16, QChar('0')).toUpper());
            EXPECT_EQ(nvEntry(B.subnet, B.node, kSpaceTempIn).bytes,
                      QString("0000%1").arg(serviceBits | 15, 2, 16, QChar('0')).toUpper())
                << "the input has no address entry";
            // Untouched entries still have their starting image, so this count would drop if the
            // binding had taken an entry on B.
            EXPECT_EQ(addressTable(B.subnet, B.node).count("0080000000"), 15 - c.destinationUsed);
            ASSERT_EQ(unbind(A, B, kSpaceTempOut, kSpaceTempIn, c.service), 1);
        } else {
            EXPECT_EQ(rows[0].group, CBinderDLL::kFallbackGroup);
            EXPECT_EQ(addressImage(A.subnet, A.node, c.sourceUsed), "8000505505");
            EXPECT_EQ(addressImage(B.subnet, B.node, c.destinationUsed), "8000505505");
            EXPECT_EQ(groupSize(5), 2);
            // Each end counts the binding on its own membership row, and unbinding counts both off
            // before the group row goes.
            EXPECT_EQ(groupBindings(A, 5), 1);
            EXPECT_EQ(groupBindings(B, 5), 1);
            ASSERT_EQ(unbind(A, B, kSpaceTempOut, kSpaceTempIn, c.service), 1);
            EXPECT_EQ(groupSize(5), -1);
            EXPECT_EQ(count("SELECT count(*) FROM \"UniqueGroupId\" WHERE \"Deleted\" = 1"), 0)
                << "group 5 never goes to the pool";
        }
        // The last binding gone: entries free, NVs back on their default selectors.
        EXPECT_EQ(addressImage(A.subnet, A.node, sourceIndex), "0000000000");
        EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut), (NVEntry{0x3FF9, "7FF90F"}));
        EXPECT_EQ(nvEntry(B.subnet, B.node, kSpaceTempIn), (NVEntry{0x3FF8, "3FF80F"}));
        EXPECT_TRUE(bindings().empty());
        EXPECT_EQ(count("SELECT count(*) FROM \"SubnetNodeMembership\"") + count("SELECT count(*) FROM \"GroupMembership\""), 0);
        // Stays at 1 through the cases, as each one takes up the selector that the one before
        // released.
        EXPECT_EQ(releasedSelectors(), 1);
        // Without this the NV entries of this case would still be stored when the next one starts.
        db.ExecuteSQL("DELETE FROM \"Controller_Network_Selector\"");
    }
}

TEST_F(Binder, ASecondOutputJoinsTheSubnetNodeBindingOfAnInput)
{
    ASSERT_EQ(bind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    // Kept for comparison: a second output must adapt to the input's selector and leave the
    // input's own entry as it is.
    const NVEntry input = nvEntry(B.subnet, B.node, kSpaceTempIn);
    ASSERT_EQ(bind(C, B, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(bindings(), (std::vector<Row>{{10, 1, kSpaceTempOut, 11, 1, kSpaceTempIn, 0, 0, 1},
                                            {5, 2, kSpaceTempOut, 11, 1, kSpaceTempIn, 0, 0, 1}}))
        << "same selector";
    EXPECT_EQ(addressImage(C.subnet, C.node, 0), "010B505501");
    EXPECT_EQ(nvEntry(C.subnet, C.node, kSpaceTempOut), (NVEntry{0, "400040"}));
    EXPECT_EQ(nvEntry(B.subnet, B.node, kSpaceTempIn), input);
    EXPECT_EQ(bind(C, B, kFlowOut, kSpaceTempIn), 0) << "C sends on that selector already";

    // ReleaseUnboundEnds finds the input still bound to C, so it resets only A's output. The
    // selector is in use as well and is not released.
    ASSERT_EQ(unbind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(nvEntry(B.subnet, B.node, kSpaceTempIn), input) << "C still feeds the input";
    EXPECT_EQ(releasedSelectors(), 0);
    ASSERT_EQ(unbind(C, B, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(nvEntry(B.subnet, B.node, kSpaceTempIn), (NVEntry{0x3FF8, "3FF80F"}));
    EXPECT_EQ(releasedSelectors(), 1);
}

// One output to several inputs of a controller it reaches: the inputs share the output's selector and
// entry, whatever kind the connection is, and each input is released alone.
TEST_F(Binder, AnOutputReachesMoreInputsOfOneControllerOnItsConnection)
{
    // Turnaround: both inputs on the output's own controller.
    ASSERT_EQ(bind(A, A, kSpaceTempOut, kSpaceTempIn), 1);
    ASSERT_EQ(bind(A, A, kSpaceTempOut, kInUseIn), 1);
    // The second input gets the output's selector 0 and address index 0, so the output's own entry
    // needs no change.
    EXPECT_EQ(nvEntry(A.subnet, A.node, kInUseIn), (NVEntry{0, "0000C0"}));
    EXPECT_EQ(count("SELECT \"Bindings\" FROM \"TurnaroundMembership\""), 2);
    // Now it is the output that is still bound, so only the one input returns to its default.
    ASSERT_EQ(unbind(A, A, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempIn).bytes, "3FF80F");
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut).bytes, "4000C0") << "still feeds the other input";
    EXPECT_EQ(nvEntry(A.subnet, A.node, kInUseIn).bytes, "0000C0");
    ASSERT_EQ(unbind(A, A, kSpaceTempOut, kInUseIn), 1);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "0000000000");
    EXPECT_EQ(releasedSelectors(), 1);

    // Subnet/node: the second input of B shares the entry towards B.
    ASSERT_EQ(bind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    ASSERT_EQ(bind(A, B, kSpaceTempOut, kInUseIn), 1);
    EXPECT_EQ(bindings(), (std::vector<Row>{{10, 1, kSpaceTempOut, 11, 1, kSpaceTempIn, 0, 0, 1},
                                            {10, 1, kSpaceTempOut, 11, 1, kInUseIn, 0, 0, 1}}));
    EXPECT_EQ(addressTable(A.subnet, A.node).count("010B505501"), 1) << "one entry for both";
    EXPECT_EQ(count("SELECT \"Bindings\" FROM \"SubnetNodeMembership\""), 2);
    // 4F is service 2 with address 15: an input of a subnet/node binding points at no address
    // entry.
    EXPECT_EQ(nvEntry(B.subnet, B.node, kInUseIn), (NVEntry{0, "00004F"}));

    // A third controller turns the whole connection into a group; B stays one member.
    ASSERT_EQ(bind(A, C, kSpaceTempOut, kSpaceTempIn), 1);
    const int group = 20;
    EXPECT_EQ(bindings().size(), 3u);
    // Promotion has to rewrite both older rows and not only the one for the input named in the
    // call.
    for (const Row& r : bindings())
        EXPECT_EQ(std::pair(r.group, r.type), std::pair(group, 2)) << r.inNV;
    EXPECT_EQ(groupSize(group), 3);
    // B counts two bindings but adds one to the group size, because size counts controllers: A, B
    // and C make 3.
    EXPECT_EQ(groupBindings(B, group), 2);
    EXPECT_EQ(addressTable(B.subnet, B.node).count("8000505514"), 1);
    EXPECT_EQ(nvEntry(B.subnet, B.node, kInUseIn), nvEntry(B.subnet, B.node, kSpaceTempIn)) << "the group's selector";
    // And a member's further input joins the group on the entry it has.
    ASSERT_EQ(bind(A, B, kSpaceTempOut, kFileReqIn), 1);
    EXPECT_EQ(groupBindings(B, group), 3);
    EXPECT_EQ(groupSize(group), 3);

    ASSERT_EQ(unbind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(nvEntry(B.subnet, B.node, kSpaceTempIn).bytes, "3FF80F") << "released alone";
    EXPECT_EQ(nvEntry(B.subnet, B.node, kInUseIn), nvEntry(C.subnet, C.node, kSpaceTempIn));
    for (int input : {kInUseIn, kFileReqIn})
        ASSERT_EQ(unbind(A, B, kSpaceTempOut, input), 1) << input;
    ASSERT_EQ(unbind(A, C, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_TRUE(bindings().empty());
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupMembership\""), 0);
    EXPECT_EQ(count("SELECT count(*) FROM \"SubnetNodeMembership\""), 0);
    for (const Node& n : {A, B, C}) {
        const QStringList table = addressTable(n.subnet, n.node);
        // Entries used and cleared are all zeros, those not touched still have 0080000000.
        // Together they must make up all 15, or an entry was left behind.
        EXPECT_EQ(table.count("0000000000") + table.count("0080000000"), 15) << n.name << " has every entry free";
    }
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut).bytes, "7FF90F");
}

TEST_F(Binder, AThirdControllerPromotesTheSubnetNodeBindingToAGroup)
{
    ASSERT_EQ(bind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    ASSERT_EQ(bind(A, C, kSpaceTempOut, kSpaceTempIn), 1);
    const int group = 20;  // the network's first pooled group id
    // The first row began as {..., 0, 0, 1}; promotion changed its group and type in place and
    // kept selector 0 and its position before the new row.
    EXPECT_EQ(bindings(), (std::vector<Row>{{10, 1, kSpaceTempOut, 11, 1, kSpaceTempIn, 0, group, 2},
                                            {10, 1, kSpaceTempOut, 5, 2, kSpaceTempIn, 0, group, 2}}));
    EXPECT_EQ(configState(A), 1);
    EXPECT_EQ(configState(B), 1);
    EXPECT_EQ(configState(C), 2) << "only the controllers of the old binding";
    // A's subnet/node entry at index 0 is replaced by the group entry at the same index, while B
    // and C take their first entries, as an input had none before.
    for (const Node& n : {A, B, C})
        EXPECT_EQ(addressImage(n.subnet, n.node, 0), "8000505514") << n.name;
    EXPECT_EQ(count("SELECT count(*) FROM \"SubnetNodeMembership\""), 0);
    EXPECT_EQ(groupSize(group), 3);
    // A is the output of both bindings and counts 2; B and C are on one each.
    EXPECT_EQ(groupBindings(A, group), 2);
    EXPECT_EQ(groupBindings(B, group), 1);
    EXPECT_EQ(groupBindings(C, group), 1);
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut), (NVEntry{0, "400040"}));
    EXPECT_EQ(nvEntry(B.subnet, B.node, kSpaceTempIn), (NVEntry{0, "000040"}));
    EXPECT_EQ(nvEntry(C.subnet, C.node, kSpaceTempIn), (NVEntry{0, "000040"}));

    ASSERT_EQ(unbind(A, C, kSpaceTempOut, kSpaceTempIn), 1);
    // C's count reaches 0, so LeaveGroup clears its entry and takes the size from 3 to 2. A goes
    // from 2 to 1 and keeps its entry.
    EXPECT_EQ(addressImage(C.subnet, C.node, 0), "0000000000");
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "8000505514");
    EXPECT_EQ(groupSize(group), 2);
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut).bytes, "400040") << "still sends to B";
    EXPECT_EQ(nvEntry(C.subnet, C.node, kSpaceTempIn).bytes, "3FF80F");
    ASSERT_EQ(unbind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(groupSize(group), -1);
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupMembership\""), 0);
    // An id of 20 or above returns to the pool once no controller is bound in the group.
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueGroupId\" WHERE \"Deleted\" = 1 AND \"Next_GroupId\" = ?", {group}), 1);
    EXPECT_EQ(releasedSelectors(), 1);
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempOut).bytes, "7FF90F");
}

TEST_F(Binder, ATurnaroundPromotedToAGroupTakesOneEntry)
{
    ASSERT_EQ(bind(A, A, kSpaceTempOut, kSpaceTempIn), 1);
    ASSERT_EQ(bind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    // The turnaround membership must go with the promotion, or its count would remain without a
    // binding to take it off.
    EXPECT_EQ(count("SELECT count(*) FROM \"TurnaroundMembership\""), 0);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "8000505514");
    EXPECT_EQ(addressImage(A.subnet, A.node, 1), "0080000000");
    EXPECT_EQ(addressImage(B.subnet, B.node, 0), "8000505514");
    EXPECT_EQ(groupSize(20), 2);
    // One for the pair on A itself and one for the pair to B, both on entry 0.
    EXPECT_EQ(groupBindings(A, 20), 2);
    EXPECT_EQ(configState(A), 1);
    // C0 became 40: the turnaround bit is cleared in the input's entry too, and the service bits
    // stay.
    EXPECT_EQ(nvEntry(A.subnet, A.node, kSpaceTempIn).bytes, "000040") << "no longer turnaround";

    // Both ends are on A, so LeaveGroup runs once and the count goes from 2 to 1. Counting it off
    // twice would clear the entry that the pair to B still uses.
    ASSERT_EQ(unbind(A, A, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(groupBindings(A, 20), 1) << "one binding on one controller counts once";
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "8000505514");
    ASSERT_EQ(unbind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(groupSize(20), -1);
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "0000000000");
}

TEST_F(Binder, ARepeatedAddChangesNothing)
{
    ASSERT_EQ(bindInGroup(30, A, B, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(bindings(), (std::vector<Row>{{10, 1, kSpaceTempOut, 11, 1, kSpaceTempIn, 0, 30, 2}}));
    // 1E is group 30.
    EXPECT_EQ(addressImage(A.subnet, A.node, 0), "800050551E");
    EXPECT_EQ(groupSize(30), 2);
    const QStringList before = snapshot();
    // The result 2 tells the caller the pair exists already; it is neither the 1 of a new binding
    // nor a failure.
    EXPECT_EQ(bindInGroup(30, A, B, kSpaceTempOut, kSpaceTempIn), 2);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(bindInGroup(40, A, B, kSpaceTempOut, kSpaceTempIn), 2) << "whatever group is asked for";
    // Without a group the same repeat is reported as a failure, and still nothing is written.
    EXPECT_EQ(bind(A, B, kSpaceTempOut, kSpaceTempIn), 0) << "both NVs are bound";
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Binder, AFailedBindingLeavesTheDatabaseAsItWas)
{
    // With B full, unacknowledged service leads to the fallback group, and that needs an entry on
    // B.
    useEntries(B, 15);
    const QStringList before = snapshot();
    // Group 5 gets the source's entry and the selector, then finds B full.
    EXPECT_EQ(bind(A, B, kSpaceTempOut, kSpaceTempIn), 0);
    EXPECT_EQ(snapshot(), before);
    // Filling A changes the table itself, so a new snapshot is needed for the next comparisons. A
    // subnet/node binding and a turnaround both need an entry at the source, and both fail here.
    useEntries(A, 15);
    const QStringList full = snapshot();
    EXPECT_EQ(bind(A, B, kSpaceTempOut, kSpaceTempIn, CBinderDLL::kAcknowledged), 0);
    EXPECT_EQ(bind(A, A, kSpaceTempOut, kSpaceTempIn), 0);
    EXPECT_EQ(snapshot(), full);

    // A caller's own transaction still decides in the end.
    setAddressImage(A.subnet, A.node, 3, "0080000000");
    {
        // The outer transaction is not committed, so leaving the block rolls it back, including
        // the binding that reported success inside it.
        CTransaction outer(db);
        ASSERT_EQ(bind(A, C, kSpaceTempOut, kSpaceTempIn, CBinderDLL::kAcknowledged), 1);
        EXPECT_EQ(bindings().size(), 1u);
    }
    EXPECT_TRUE(bindings().empty());
}

TEST_F(Binder, AControllerThatJoinsAGroupAgainKeepsItsEntryUntilItsLastBinding)
{
    ASSERT_EQ(bindInGroup(30, A, B, kSpaceTempOut, kSpaceTempIn), 1);
    // A joined as a sender and now also receives in the same group, so its count becomes 2 while
    // it adds nothing to the size; only C is new.
    ASSERT_EQ(bindInGroup(30, C, A, kFlowOut, kInUseIn), 1);
    EXPECT_EQ(groupSize(30), 3);
    EXPECT_EQ(groupBindings(A, 30), 2);
    // A's output reaches C, which is a member already.
    ASSERT_EQ(bind(A, C, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(groupSize(30), 3);
    EXPECT_EQ(groupBindings(A, 30), 3);
    EXPECT_EQ(groupBindings(C, 30), 2);
    EXPECT_EQ(nvEntry(C.subnet, C.node, kSpaceTempIn), nvEntry(B.subnet, B.node, kSpaceTempIn)) << "the group's selector";

    // C stops sending but still receives, so its count goes from 2 to 1 and the entry stays.
    ASSERT_EQ(unbind(C, A, kFlowOut, kInUseIn), 1);
    EXPECT_EQ(addressImage(C.subnet, C.node, 0), "800050551E") << "C still receives A's output";
    EXPECT_EQ(groupBindings(C, 30), 1);
    for (auto [s, d] : {std::pair{A, B}, std::pair{A, C}})
        ASSERT_EQ(unbind(s, d, kSpaceTempOut, kSpaceTempIn), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"GroupMembership\""), 0);
    EXPECT_EQ(groupSize(30), -1);
    // A single cleared entry on each controller shows that joining the group again took no second
    // one.
    for (const Node& n : {A, B, C})
        EXPECT_EQ(addressTable(n.subnet, n.node).count("0000000000"), 1) << n.name;
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueGroupId\" WHERE \"Deleted\" = 1"), 1);
    // One selector belonged to A's output and its two inputs, the other to the pair from C to A.
    EXPECT_EQ(releasedSelectors(), 2);
}

TEST_F(Binder, DeletingWhatIsNotBoundFails)
{
    ASSERT_EQ(bind(A, B, kSpaceTempOut, kSpaceTempIn), 1);
    const QStringList before = snapshot();
    // The output is bound, but to another controller, so a match on one end must not be enough.
    // The next pair has neither end bound.
    EXPECT_EQ(unbind(A, C, kSpaceTempOut, kSpaceTempIn), 0);
    EXPECT_EQ(unbind(B, A, kFlowOut, kInUseIn), 0);
    EXPECT_EQ(snapshot(), before);
}

} // namespace
