#pragma once
// The VN36B project with a K2410, a VN36C and three global schedules, and helpers to store a
// schedule's assignments and bring the schedule bindings in line with them.
#include "ScheduleBindings.h"
#include "VN36BPluginFixture.h"

class ScheduleBindingsTest : public VN36BTest {
protected:
    void SetUp() override
    {
        VN36BTest::SetUp();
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
        ASSERT_EQ(Db().AddVN36BGlobalsInfo(context.m_lControllerIndex, &schedule, 0), 1);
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
        ASSERT_EQ(Db().AddVN36BSchedAssignInfo(context.m_lControllerIndex, &list, static_cast<unsigned char>(key), flag), 1);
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
