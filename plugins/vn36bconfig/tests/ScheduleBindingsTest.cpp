// The bindings of schedule assignments: the export's before and after, and the one-target binding.
#include "PluginCall.h"
#include "PluginExports.h"
#include "ScheduleBindings.h"
#include "VN36BFixture.h"

namespace {

QStringList g_reported;
void Report(QString name, std::uint32_t state)
{
    g_reported << QString("%1=%2").arg(name).arg(state);
}

class ScheduleBindingsTest : public VN36BTest {
protected:
    void SetUp() override
    {
        VN36BTest::SetUp();
        g_reported.clear();
        k2410 = Add("T1", ctype::K2410, 5, 2);
        vn36c = Add("C1", ctype::VN36C, 6, 0);
        for (int key : {0, 2, 5})
            AddGlobal(key);
    }
    void AddGlobal(int key)
    {
        CGlobalScheduleConfig schedule;
        schedule.nGlobalSchedID = key;
        schedule.szGlobalScheduleName = QString("G%1").arg(key);
        ASSERT_EQ(db.AddVN36BGlobalsInfo(context.m_lControllerIndex, &schedule, 0), 1);
    }
    static std::unique_ptr<CScheduleAssignInfo> Entry(const ControllerData& target, int key, int object = 0)
    {
        auto entry = std::make_unique<CScheduleAssignInfo>();
        entry->ushDeviceID = static_cast<uint16_t>(target.Controller_Type);
        entry->nObjectID = static_cast<uint16_t>(object);
        entry->ushNetworkID = kNetwork;
        entry->ushSubnetID = target.Subnet_ID;
        entry->ushNodeID = target.Controller_ID;
        entry->nGlobalScheduleID = key;
        return entry;
    }
    // Replaces the stored assignments of one global schedule.
    void Assign(int key, std::initializer_list<std::pair<ControllerData, int>> targets)
    {
        CScheduleAssignList list;
        for (const auto& [target, object] : targets)
            list.push_back(Entry(target, key, object));
        int flag = 0;
        ASSERT_EQ(db.AddVN36BSchedAssignInfo(context.m_lControllerIndex, &list, static_cast<unsigned char>(key), flag), 1);
    }
    QStringList Update(CScheduleAssignMap before = {})
    {
        QStringList failed;
        EXPECT_EQ(vn36b::CreateScheduleBindings(context, &before, &failed), 1);
        EXPECT_TRUE(before.empty());
        return failed;
    }

    ControllerData k2410, vn36c;
};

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

TEST_F(ScheduleBindingsTest, RefusedTargetsAreToldAndKeysOutsideTheTableLeftOut)
{
    const ControllerData manager = Add("BM", ctype::VN36A, 7, 2);
    Assign(2, {{manager, 0}, {k2410, 0}});
    EXPECT_EQ(Update(), QStringList{"BM"}) << "a building manager has no schedule input";
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_2_0 -> T1.nviOccSchedule 18 -501"});

    CScheduleAssignMap before;
    before["G25"].push_back(Entry(k2410, 25));
    before["G2"].push_back(Entry(manager, 2));
    before["G2"].push_back(Entry(k2410, 2));
    EXPECT_EQ(Update(std::move(before)), QStringList{});
    EXPECT_EQ(Bindings().size(), 1);
}

TEST_F(ScheduleBindingsTest, TargetsAreMarkedChangedAndReportedOnlyWhenAsked)
{
    Assign(5, {{k2410, 0}, {vn36c, 1}});
    pluginkit::PluginCall call("vn36bconfig");
    ASSERT_TRUE(call.Load());
    auto create = call.Resolve<CreateScheduleBindingsFn>(pluginexports::CreateScheduleBindings);
    ASSERT_NE(create, nullptr);
    CScheduleAssignMap before;
    QStringList failed;
    EXPECT_EQ(create(vn36b, &before, &Report, 0, &failed), 1);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(Bindings().size(), 2);
    EXPECT_TRUE(g_reported.isEmpty()) << "flag 0: no callback";
    EXPECT_EQ(StoredState("VN36B_1"), 1);
    EXPECT_EQ(StoredState("T1"), 1);
    EXPECT_EQ(StoredState("C1"), 0) << "a controller never commissioned stays as it is";

    // With the flag, removing reports the commissioned controllers it touched.
    db.SetControllerConfigState(kNetwork, kSubnet, k2410.Controller_ID, 2);
    k2410.Config_State = 2;
    before["G5"].push_back(Entry(k2410, 5));
    Assign(5, {{vn36c, 1}});
    vn36b.Config_State = 2;
    EXPECT_EQ(create(vn36b, &before, &Report, 1, &failed), 1);
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(g_reported, QStringList({"VN36B_1=1", "T1=1"}));
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_5_0 -> C1.nviTodEventIn_0 18 -501"});

    // The callback of the call before is not kept for a call without the flag.
    g_reported.clear();
    before["G5"].push_back(Entry(vn36c, 5, 1));
    Assign(5, {{k2410, 0}});
    EXPECT_EQ(create(vn36b, &before, &Report, 0, &failed), 1);
    EXPECT_TRUE(g_reported.isEmpty());
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_5_0 -> T1.nviOccSchedule 18 -501"});
}

} // namespace
