#include "VN36BTablesFixture.h"

namespace {

CGlobalScheduleConfig Master(const QString& name)
{
    CGlobalScheduleConfig schedule;
    schedule.szGlobalScheduleName = name;
    schedule.nGlobalSchedType = CGlobalScheduleConfig::Master;
    return schedule;
}

CGlobalScheduleConfig Shifted(const QString& name, int master, int occ, int unocc, int standby)
{
    CGlobalScheduleConfig schedule;
    schedule.szGlobalScheduleName = name;
    schedule.nGlobalSchedType = CGlobalScheduleConfig::Shifted;
    schedule.Shift.nMasterSchedID = master;
    schedule.Shift.nOccShift = int16_t(occ);
    schedule.Shift.nUnOccShift = int16_t(unocc);
    schedule.Shift.nStandByShift = int16_t(standby);
    return schedule;
}

} // namespace

class VN36BGlobal : public VN36BProject {
protected:
    CGlobalScheduleConfig Read(const QString& name)
    {
        CGlobalScheduleConfigMap map;
        EXPECT_EQ(db.GetVN36BGlobalInfo(kOwner, &map), 1);
        auto found = map.find(name);
        if (found == map.end()) {
            ADD_FAILURE() << "no schedule " << name.toStdString();
            return {};
        }
        return *found->second;
    }

    // Rows of every table that hangs on a global schedule, for the VN36B under test.
    int DependentRows()
    {
        int rows = 0;
        for (const char* table : {"MasterWeeklyMapTable", "MasterHolidayMapTable", "MasterTemporaryMapTable",
                                  "ShiftedSchedConfig", "FollowerSchedConfig", "ScheduleAssignment"})
            rows += Count(table, "\"nVN36BID\" = 7");
        return rows;
    }
};

TEST_F(VN36BGlobal, NextFreeIdFollowsTheRunFromTheLowest)
{
    struct Case {
        std::vector<int> stored;
        int expected;
    } cases[] = {{{}, 0}, {{0}, 1}, {{0, 1, 2}, 3}, {{0, 2}, 1}, {{1, 2}, 3}, {{3}, 4}};
    for (const Case& c : cases) {
        ASSERT_EQ(db.DeleteVN36BGlobalInfo(kOwner, ""), 1);
        for (int id : c.stored) {
            CGlobalScheduleConfig schedule = Master(QString("g%1").arg(id));
            schedule.nGlobalSchedID = id;
            ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &schedule, 0), 1);
        }
        CGlobalScheduleConfig fresh = Master("fresh");
        EXPECT_EQ(db.AddVN36BGlobalsInfo(kOwner, &fresh, 1), c.expected);
    }
}

TEST_F(VN36BGlobal, MasterMapsReadBackPacked)
{
    CGlobalScheduleConfig schedule = Master("Building");
    schedule.bMultipleWeeks = 1;
    schedule.WeeklyMap[0] = {4, 1, 1};
    schedule.WeeklyMap[3] = {5, 6, 15};
    schedule.nHolidayArrayIndex[2] = 7;
    schedule.nHolidayArrayIndex[5] = 300;  // one byte in the table
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &schedule, 1), 0);
    EXPECT_EQ(Count("GlobalSchedule"), 1);
    EXPECT_EQ(Count("MasterWeeklyMapTable"), 2);
    EXPECT_EQ(Count("MasterHolidayMapTable"), 2);
    EXPECT_EQ(Count("MasterTemporaryMapTable"), 0);

    CGlobalScheduleConfig read = Read("Building");
    EXPECT_EQ(read.nGlobalSchedID, 0);
    EXPECT_EQ(read.bMultipleWeeks, 1);
    EXPECT_EQ(read.WeeklyMap[0].nWeeklyArrayIndex, 4);
    EXPECT_EQ(read.WeeklyMap[1].nWeeklyArrayIndex, 5);
    EXPECT_EQ(read.WeeklyMap[1].nStartMonth, 6);
    EXPECT_EQ(read.WeeklyMap[1].nStartDay, 15);
    EXPECT_EQ(read.WeeklyMap[2].nWeeklyArrayIndex, -1);
    EXPECT_EQ(read.nHolidayArrayIndex[0], 7);
    EXPECT_EQ(read.nHolidayArrayIndex[1], 300 & 0xFF);
    EXPECT_EQ(read.nHolidayArrayIndex[2], -1);
    EXPECT_EQ(read.nTemporaryArrayIndex[0], -1);

    int id = -5;
    EXPECT_EQ(db.GetVN36bGlobalScheduleKey(kOwner, "Building", id), 1);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(db.GetVN36bGlobalScheduleKey(kOwner, "None", id), 0);
    QString name = "unchanged";
    EXPECT_EQ(db.GetVN36BGlobalScheduleName(kOwner, 1, name), 0);
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(db.GetVN36BGlobalScheduleName(kOwner, 0, name), 1);
    EXPECT_EQ(name, "Building");
    EXPECT_EQ(db.CheckIfGlobalSchedulePresent(kOwner, 0), 1);
    EXPECT_EQ(db.CheckIfGlobalSchedulePresent(kOtherOwner, 0), 0);
}

TEST_F(VN36BGlobal, ShiftedAndFollowerKeepTheirMaster)
{
    CGlobalScheduleConfig master = Master("Main");
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &master, 1), 0);
    CGlobalScheduleConfig shifted = Shifted("Early", 0, -30, 15, 0);
    shifted.nTemporaryArrayIndex[0] = 2;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &shifted, 1), 1);
    CGlobalScheduleConfig follower;
    follower.szGlobalScheduleName = "Same";
    follower.nGlobalSchedType = CGlobalScheduleConfig::Follower;
    follower.Shift.nMasterSchedID = 0;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &follower, 1), 2);
    EXPECT_EQ(Count("ShiftedSchedConfig", "\"nOccShift\" = -30 AND \"nUnOccShift\" = 15 AND \"nShiftedSchedID\" = 1"),
              1);

    CGlobalScheduleConfig read = Read("Early");
    EXPECT_EQ(read.nGlobalSchedType, CGlobalScheduleConfig::Shifted);
    EXPECT_EQ(read.Shift.nMasterSchedID, 0);
    EXPECT_EQ(read.Shift.nOccShift, -30);
    EXPECT_EQ(read.Shift.nUnOccShift, 15);
    EXPECT_EQ(read.Shift.nStandByShift, 0);
    EXPECT_EQ(read.nTemporaryArrayIndex[0], 2);
    EXPECT_EQ(Read("Same").Shift.nMasterSchedID, 0);

    // Renaming keeps the id and leaves no row under the former name.
    read.szGlobalScheduleName = "Earlier";
    read.Shift.nOccShift = -45;
    ASSERT_EQ(db.UpdateVN36BGlobalsInfo(kOwner, &read, "Early"), 1);
    EXPECT_EQ(Count("ShiftedSchedConfig"), 1);
    EXPECT_EQ(Count("ShiftedSchedConfig", "\"szShiftedSchedConfigName\" = 'Earlier' AND \"nShiftedSchedID\" = 1 AND "
                                          "\"nOccShift\" = -45"),
              1);
    EXPECT_EQ(Read("Earlier").nTemporaryArrayIndex[0], 2);
    EXPECT_EQ(db.UpdateVN36BGlobalsInfo(kOwner, &read, ""), 0) << "an empty stored name finds no row";
}

TEST_F(VN36BGlobal, MasterTurnedFollowerDropsItsMaps)
{
    CGlobalScheduleConfig master = Master("Hall");
    master.WeeklyMap[0] = {1, 1, 1};
    master.nHolidayArrayIndex[0] = 1;
    master.nTemporaryArrayIndex[0] = 1;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &master, 1), 0);
    CGlobalScheduleConfig main = Master("Main");
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &main, 1), 1);

    CGlobalScheduleConfig follower;
    follower.szGlobalScheduleName = "Hall";
    follower.nGlobalSchedType = CGlobalScheduleConfig::Follower;
    follower.Shift.nMasterSchedID = 1;
    follower.nTemporaryArrayIndex[0] = 3;
    ASSERT_EQ(db.UpdateVN36BGlobalsInfo(kOwner, &follower, "Hall"), 1);
    EXPECT_EQ(Count("MasterWeeklyMapTable"), 0);
    EXPECT_EQ(Count("MasterHolidayMapTable"), 0);
    EXPECT_EQ(Count("MasterTemporaryMapTable", "\"nGlobalSchedID\" = 0 AND \"nTemporaryArrayIndex\" = 3"), 1);
    EXPECT_EQ(Count("MasterTemporaryMapTable"), 1);
    EXPECT_EQ(Count("FollowerSchedConfig", "\"nFollowerSchedID\" = 0 AND \"nMasterSchedID\" = 1"), 1);
}

TEST_F(VN36BGlobal, DeleteLeavesNoDependentRow)
{
    long device = AddDevice(3, 1, 5, "AHU-1", 12);
    AddDevice(3, 1, 125, "VN36B", 43, {}, kOwner);
    CGlobalScheduleConfig master = Master("Main");
    master.WeeklyMap[0] = {1, 1, 1};
    master.nHolidayArrayIndex[0] = 1;
    master.nTemporaryArrayIndex[0] = 1;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &master, 1), 0);
    CGlobalScheduleConfig shifted = Shifted("Early", 0, -30, 0, 0);
    shifted.nTemporaryArrayIndex[0] = 1;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &shifted, 1), 1);
    CScheduleAssignList entries;
    entries.push_back(std::make_unique<CScheduleAssignInfo>());
    entries[0]->ushNetworkID = 3;
    entries[0]->ushSubnetID = 1;
    entries[0]->ushNodeID = 5;
    entries[0]->nGlobalScheduleID = 1;
    int mode = 0;
    ASSERT_EQ(db.AddVN36BSchedAssignInfo(kOwner, &entries, 1, mode), 1);
    EXPECT_EQ(ControllerScheduled(device), 1);

    ASSERT_EQ(db.DeleteVN36BGlobalInfo(kOwner, "Early"), 1);
    EXPECT_EQ(ControllerScheduled(device), 0);
    EXPECT_EQ(Count("ShiftedSchedConfig"), 0);
    EXPECT_EQ(Count("ScheduleAssignment"), 0);
    EXPECT_EQ(Count("MasterTemporaryMapTable"), 1);

    // A new schedule that takes the freed id starts clean.
    CGlobalScheduleConfig again = Master("Again");
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &again, 1), 1);
    EXPECT_EQ(Read("Again").nTemporaryArrayIndex[0], -1);

    ASSERT_EQ(db.DeleteVN36BGlobalInfo(kOwner, ""), 1);
    EXPECT_EQ(Count("GlobalSchedule"), 0);
    EXPECT_EQ(DependentRows(), 0);
}

TEST_F(VN36BGlobal, AdjustKeysCarriesEveryReference)
{
    long device = AddDevice(3, 1, 5, "AHU-1", 12);
    AddDevice(3, 1, 125, "VN36B", 43, {}, kOwner);
    // Ids 1, 2, 3: a master, a shifted and a follower schedule on it, and an assignment.
    CGlobalScheduleConfig master = Master("Main");
    master.nGlobalSchedID = 1;
    master.WeeklyMap[0] = {1, 1, 1};
    master.nHolidayArrayIndex[0] = 1;
    master.nTemporaryArrayIndex[0] = 1;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &master, 0), 1);
    CGlobalScheduleConfig shifted = Shifted("Early", 1, -30, 0, 0);
    shifted.nGlobalSchedID = 2;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &shifted, 0), 1);
    CGlobalScheduleConfig follower;
    follower.szGlobalScheduleName = "Same";
    follower.nGlobalSchedType = CGlobalScheduleConfig::Follower;
    follower.nGlobalSchedID = 3;
    follower.Shift.nMasterSchedID = 1;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &follower, 0), 1);
    CScheduleAssignList entries;
    entries.push_back(std::make_unique<CScheduleAssignInfo>());
    entries[0]->ushNetworkID = 3;
    entries[0]->ushSubnetID = 1;
    entries[0]->ushNodeID = 5;
    entries[0]->nGlobalScheduleID = 3;
    int mode = 0;
    ASSERT_EQ(db.AddVN36BSchedAssignInfo(kOwner, &entries, 3, mode), 1);
    // Another VN36B's rows stay as they are.
    CGlobalScheduleConfig foreign = Master("Foreign");
    foreign.nGlobalSchedID = 1;
    foreign.nHolidayArrayIndex[0] = 1;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kOtherOwner, &foreign, 0), 1);

    ControllerData vn36b;
    vn36b.ID = kOwner;
    ASSERT_EQ(db.AdjustVN36BGlobalScheduleKeys(vn36b), 1);

    EXPECT_EQ(Read("Main").nGlobalSchedID, 0);
    EXPECT_EQ(Read("Main").WeeklyMap[0].nWeeklyArrayIndex, 1);
    EXPECT_EQ(Read("Main").nHolidayArrayIndex[0], 1);
    EXPECT_EQ(Read("Main").nTemporaryArrayIndex[0], 1);
    EXPECT_EQ(Read("Early").nGlobalSchedID, 1);
    EXPECT_EQ(Read("Early").Shift.nMasterSchedID, 0);
    EXPECT_EQ(Read("Early").Shift.nOccShift, -30);
    EXPECT_EQ(Read("Same").nGlobalSchedID, 2);
    EXPECT_EQ(Read("Same").Shift.nMasterSchedID, 0);
    CScheduleAssignMap assignments;
    int flag = 0;
    ASSERT_EQ(db.GetVN36BSchedAssignInfo(kOwner, &assignments, "", flag), 1);
    ASSERT_EQ(assignments.count("Same"), 1u);
    EXPECT_EQ(assignments.at("Same")[0]->nGlobalScheduleID, 2);
    EXPECT_EQ(Count("MasterHolidayMapTable", "\"nVN36BID\" = 8 AND \"nGlobalSchedID\" = 1"), 1);

    // Lowest id 0: nothing changes.
    ASSERT_EQ(db.AdjustVN36BGlobalScheduleKeys(vn36b), 1);
    EXPECT_EQ(Read("Same").nGlobalSchedID, 2);
    ASSERT_EQ(db.DeleteVN36BGlobalInfo(kOwner, "Same"), 1);
    EXPECT_EQ(ControllerScheduled(device), 0);
}

TEST_F(VN36BGlobal, AddWithStatusTellsAFailureFromTheFirstKey)
{
    CGlobalScheduleConfig first = Master("First");
    int key = -1;
    EXPECT_EQ(db.AddVN36BGlobalsInfo(kOwner, &first, 1, key), 1);
    EXPECT_EQ(key, 0);
    CGlobalScheduleConfig second = Master("Second");
    EXPECT_EQ(db.AddVN36BGlobalsInfo(kOwner, &second, 1, key), 1);
    EXPECT_EQ(key, 1);

    // A failing add keeps nothing, and says so apart from the key.
    db.ExecuteSQL("DROP TABLE \"MasterWeeklyMapTable\"");
    CGlobalScheduleConfig third = Master("Third");
    third.WeeklyMap[0] = {4, 1, 1};
    EXPECT_EQ(db.AddVN36BGlobalsInfo(kOwner, &third, 1, key), 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Count("GlobalSchedule"), 2);
    EXPECT_EQ(db.AddVN36BGlobalsInfo(kOwner, nullptr, 1, key), 0);
}
