// The schedule assignment without the page: the node's domain bit, the repairs of a stored table and
// the report's lines.
#include "HmrFixture.h"
#include "ScheduleAssignment.h"

namespace {

using vn36a::CScheduleAssignment;

// Two controllers stand beside the VN36A: T1, a K2410 at node 5, and C1, a VN36C at node 7. Stored
// entries that name these nodes resolve, while node 40 belongs to nobody.
class ScheduleAssignmentTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_NE(Add("T1", ctype::K2410, 5), nullptr);
        ASSERT_NE(Add("C1", ctype::VN36C, 7), nullptr);
    }
};

TEST_F(ScheduleAssignmentTest, TheNodeCarriesTheDomainBitAndReadsBackWithout)
{
    // The table is written once without a domain bit and once with 0x80.
    for (std::uint8_t bit : {std::uint8_t(0), std::uint8_t(0x80)}) {
        context().m_byDomainBit = bit;
        pluginkit::CConfigImage image = context().FV("Schedule_Assignment_Table");
        CScheduleAssignment assignment(context());
        assignment.Read(image);
        assignment.Begin();
        ASSERT_TRUE(assignment.Add("T1", 15));
        EXPECT_TRUE(assignment.Store(image).isEmpty());
        // Table entry 15 is index 0 of the assignment's arrays. In the second round the byte is 5
        // | 0x80 = 0x85, and reading it back gives 5 again.
        EXPECT_EQ(image.Byte("NodeID_15"), 5 | bit);
        CScheduleAssignment again(context());
        again.Read(image);
        EXPECT_EQ(again.node[0], 5);
        EXPECT_EQ(again.AssignedNames(), QStringList{"T1"});
        // Out again for the next round.
        again.Begin();
        again.Remove("T1");
        again.Store(image);
        // A freed entry is stored as plain 0 even when the domain bit is 0x80, so the bit goes in
        // only beside a node.
        EXPECT_EQ(image.Byte("NodeID_15"), 0);
    }
}

TEST_F(ScheduleAssignmentTest, AStoredTableIsRepairedAndReportedByTextAndScheduleName)
{
    pluginkit::CConfigImage image = context().FV("Schedule_Assignment_Table");
    const struct {
        int entry, subnet, node, object, schedule;
    } stored[] = {
        {15, 1, 5, 3, 16},  // a K2410 has no objects: the object goes
        {16, 1, 40, 0, 15}, // nobody at node 40: cleared
        {17, 1, 7, 2, 99},  // a VN36C's object 2; a schedule value outside 15-22
        {18, 0, 0, 4, 0},   // an object without a node
    };
    for (const auto& s : stored) {
        ASSERT_TRUE(image.SetByte(QStringLiteral("SubnetID_%1").arg(s.entry), std::uint8_t(s.subnet)));
        // With the bit added, entry 18 stores 0x80 for node 0 and must still count as having no
        // node.
        ASSERT_TRUE(image.SetByte(QStringLiteral("NodeID_%1").arg(s.entry), std::uint8_t(s.node | 0x80)));
        ASSERT_TRUE(image.SetWord(QStringLiteral("ObjectID_%1").arg(s.entry), std::uint16_t(s.object)));
        ASSERT_TRUE(image.SetWord(QStringLiteral("ScheduleID_%1").arg(s.entry), std::uint16_t(s.schedule)));
    }
    // Name index 1 belongs to schedule value 16, since the values start at 15. Entry 15 is
    // therefore reported as "Offices".
    context().m_names.m_strSchedName[1] = "Offices";
    CScheduleAssignment assignment(context());
    assignment.Read(image);
    EXPECT_TRUE(assignment.Repaired());
    EXPECT_EQ(assignment.object[0], 0);
    EXPECT_EQ(assignment.subnet[1], 0);
    EXPECT_EQ(assignment.schedule[1], 0);
    EXPECT_EQ(assignment.object[3], 0);
    QStringList texts, schedules;
    assignment.AssignmentsForReport(texts, schedules);
    // Entries 15 and 17 are left. T1 has lost its object and shows its bare name, C1 shows its
    // object after the colon, and the value 99 is reported as "Unconfigured".
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "T1");
    EXPECT_TRUE(texts[1].startsWith("C1:")) << texts[1].toStdString();
    EXPECT_EQ(schedules, QStringList({"Offices", "Unconfigured"}));
}

} // namespace
