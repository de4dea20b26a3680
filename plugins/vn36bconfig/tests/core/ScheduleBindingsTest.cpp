// The bindings of schedule assignments: the export's before and after, and the one-target binding.
#include "ScheduleBindingsFixture.h"

namespace {

TEST_F(ScheduleBindingsTest, MovingATargetToAnotherScheduleMovesItsBinding)
{
    Assign(2, {{k2410, 0}});
    EXPECT_EQ(Update(), QStringList{}) << "an empty map binds every stored assignment";
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_2_0 -> T1.nviOccSchedule 18 -501"});

    CScheduleAssignMap before;
    before["G2"].push_back(Entry(k2410, 2));
    Assign(2, {});
    Assign(5, {{k2410, 0}});
    EXPECT_EQ(Update(std::move(before)), QStringList{});
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_5_0 -> T1.nviOccSchedule 18 -501"});

    // The same assignments again change nothing.
    before["G5"].push_back(Entry(k2410, 5));
    EXPECT_EQ(Update(std::move(before)), QStringList{});
    EXPECT_EQ(Bindings().size(), 1);
}

TEST_F(ScheduleBindingsTest, VN36CObjectBindsItsOwnInput)
{
    Assign(0, {{vn36c, 3}});
    EXPECT_EQ(Update(), QStringList{});
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_0_2 -> C1.nviTodEventIn_2 18 -501"});
    CScheduleAssignInfo entry = *Entry(vn36c, 0, 3);
    EXPECT_EQ(vn36b::ScheduleTargetText(entry), "C1:ControlLoop_3");
}

// Object 20 is the second logic loop (an object the project holds beside the loops' 18): its input
// stands above the NVs the loops' status outputs keep.
TEST_F(ScheduleBindingsTest, AVN36CLogicLoopBindsItsInputAtItsIndex)
{
    Db().ExecuteSQL("INSERT INTO \"Objects\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Object_ID\", "
                    "\"Object_Name\", \"Object_Type\") VALUES (?, ?, ?, 20, 'LogicLoop_2', 3)",
                    {kNetwork, vn36c.Subnet_ID, vn36c.Controller_ID});
    Assign(0, {{vn36c, 20}});
    EXPECT_EQ(Update(), QStringList{});
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_0_19 -> C1.nviTodEventIn_19 18 -501"});
    QSqlQuery input = Db().Query("SELECT \"Input_NV_Index\" FROM \"Controller_Binding\"");
    ASSERT_TRUE(input.next());
    EXPECT_EQ(input.value(0).toInt(), 397);
}

TEST_F(ScheduleBindingsTest, RefusedTargetsAreToldAndKeysOutsideTheTableLeftOut)
{
    const ControllerData keypad = Add("KP", ctype::Keypane, 7, 2);
    Assign(2, {{keypad, 0}, {k2410, 0}});
    EXPECT_EQ(Update(), QStringList{"KP"}) << "a keypad has no schedule input";
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_2_0 -> T1.nviOccSchedule 18 -501"});

    CScheduleAssignMap before;
    before["G25"].push_back(Entry(k2410, 25));
    before["G2"].push_back(Entry(keypad, 2));
    before["G2"].push_back(Entry(k2410, 2));
    EXPECT_EQ(Update(std::move(before)), QStringList{});
    EXPECT_EQ(Bindings().size(), 1);
}

TEST_F(ScheduleBindingsTest, BuildingManagerBindsItsTimeOfDayEvent)
{
    const ControllerData manager = Add("BM", ctype::VN36A, 7, 2);
    Assign(2, {{manager, 0}});
    EXPECT_EQ(Update(), QStringList{});
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_2_0 -> BM.nviTodEvent 18 -501"});
}

// The export's bindings go in one store of the VN36B: refused at any row, none is kept, the VN36B is
// named once and the host hears of nothing; the call after it binds as a call that met no refusal.
TEST_F(ScheduleBindingsTest, TheBindingsOfOneCallAreStoredTogether)
{
    Add("T2", ctype::K2410, 7, 2);
    const ControllerData t2 = Record("T2");
    Assign(2, {{k2410, 0}, {t2, 0}});
    context.m_pfnControllerChanged = &StoreHost::Notify;
    const int rows = RefuseEachRowInTurn("VN36B_1", [&](const StoreTurn& turn) {
        turn([&] { Update(); }, [&] { return Bindings().size() == 2; });
    });
    EXPECT_GT(rows, 2);
}

} // namespace
