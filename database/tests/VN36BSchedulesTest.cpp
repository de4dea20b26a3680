#include "VN36BTablesFixture.h"

#include <vector>

namespace {

CHolidayConfig Holiday(const QString& name, int index = -1)
{
    CHolidayConfig holiday;
    holiday.szHolidayName = name;
    holiday.nHolidayArrayIndex = index;
    return holiday;
}

} // namespace

TEST_F(VN36BProject, NextFreeNumberFillsTheFirstGap)
{
    struct Case {
        std::vector<int> stored;
        int expected;
    } cases[] = {
        {{}, 1}, {{1, 2, 3}, 4}, {{1, 2, 4}, 3}, {{0, 1, 2}, 3}, {{0, 2}, 1}, {{2, 3}, 1}, {{3, 1, 2}, 4}, {{1, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(db.DeleteVN36BHolidayInfo(kOwner, ""), 1);
        for (int number : c.stored) {
            CHolidayConfig holiday = Holiday(QString("h%1").arg(number), number);
            ASSERT_EQ(db.AddVN36BHolidaysInfo(kOwner, &holiday, 0), 1);
        }
        CHolidayConfig fresh = Holiday("fresh");
        EXPECT_EQ(db.AddVN36BHolidaysInfo(kOwner, &fresh, 1), c.expected) << c.stored.size();
        EXPECT_EQ(fresh.nHolidayArrayIndex, -1) << "the record's own index is not changed";
    }
}

TEST_F(VN36BProject, EveryKindNumbersFromOneAndReusesDeletedNumbers)
{
    for (int i = 1; i <= 3; ++i) {
        CHolidayConfig holiday = Holiday(QString("H%1").arg(i));
        CTemporaryConfig temporary;
        temporary.szTemporaryName = QString("T%1").arg(i);
        CWeeklyConfig weekly;
        weekly.szWeeklyConfigName = QString("W%1").arg(i);
        EXPECT_EQ(db.AddVN36BHolidaysInfo(kOwner, &holiday, 1), i);
        EXPECT_EQ(db.AddVN36BTemporarysInfo(kOwner, &temporary, 1), i);
        EXPECT_EQ(db.AddVN36BWeeklysInfo(kOwner, &weekly, 1), i);
    }
    // Another VN36B numbers on its own.
    CWeeklyConfig other;
    other.szWeeklyConfigName = "W1";
    EXPECT_EQ(db.AddVN36BWeeklysInfo(kOtherOwner, &other, 1), 1);

    ASSERT_EQ(db.DeleteVN36BTemporaryInfo(kOwner, "T2"), 1);
    ASSERT_EQ(db.DeleteVN36BWeeklyInfo(kOwner, "W1"), 1);
    CTemporaryConfig temporary;
    temporary.szTemporaryName = "T4";
    CWeeklyConfig weekly;
    weekly.szWeeklyConfigName = "W4";
    EXPECT_EQ(db.AddVN36BTemporarysInfo(kOwner, &temporary, 1), 2);
    EXPECT_EQ(db.AddVN36BWeeklysInfo(kOwner, &weekly, 1), 1);
}

TEST_F(VN36BProject, HolidayStoreReadUpdateDelete)
{
    CHolidayConfig holiday = Holiday("New Year", 300);  // one byte in the table
    holiday.nStartMonth = 12;
    holiday.nStartDay = 31;
    holiday.nEndMonth = 1;
    holiday.nEndDay = 2;
    holiday.nFollowDay = 9;
    ASSERT_EQ(db.AddVN36BHolidaysInfo(kOwner, &holiday, 0), 1);
    CHolidayConfig other = Holiday("New Year", 1);
    ASSERT_EQ(db.AddVN36BHolidaysInfo(kOtherOwner, &other, 0), 1);

    CHolidayConfigMap map;
    ASSERT_EQ(db.GetVN36BHolidayInfo(kOwner, &map), 1);
    ASSERT_EQ(map.size(), 1u);
    const CHolidayConfig& read = *map.at("New Year");
    EXPECT_EQ(read.nHolidayArrayIndex, 300 & 0xFF);
    EXPECT_EQ(read.nStartMonth, 12);
    EXPECT_EQ(read.nStartDay, 31);
    EXPECT_EQ(read.nEndMonth, 1);
    EXPECT_EQ(read.nEndDay, 2);
    EXPECT_EQ(read.nFollowDay, 9);

    holiday.szHolidayName = "Turn of the year";
    holiday.nFollowDay = 3;
    EXPECT_EQ(db.UpdateVN36BHolidaysInfo(kOwner, &holiday, ""), 0) << "an empty stored name finds no row";
    ASSERT_EQ(db.UpdateVN36BHolidaysInfo(kOwner, &holiday, "New Year"), 1);
    map.clear();
    ASSERT_EQ(db.GetVN36BHolidayInfo(kOwner, &map), 1);
    ASSERT_EQ(map.count("Turn of the year"), 1u);
    EXPECT_EQ(map.at("Turn of the year")->nFollowDay, 3);
    EXPECT_EQ(map.at("Turn of the year")->nHolidayArrayIndex, 300 & 0xFF) << "the number stays";

    EXPECT_EQ(db.DeleteVN36BHolidayInfo(kOwner, "nothing of that name"), 1);
    EXPECT_EQ(db.DeleteVN36BHolidayInfo(kOwner, ""), 1);
    EXPECT_EQ(Count("HolidayConfig", "\"nVN36BID\" = 7"), 0);
    EXPECT_EQ(Count("HolidayConfig", "\"nVN36BID\" = 8"), 1);
}

TEST_F(VN36BProject, TemporaryKeepsDatesAndSwitchPoints)
{
    CTemporaryConfig schedule;
    schedule.szTemporaryName = "Fair";
    schedule.nStartYear = 2027;
    schedule.nStartMonth = 3;
    schedule.nStartDay = 4;
    schedule.nEndYear = 2028;
    schedule.nEndMonth = 5;
    schedule.nEndDay = 6;
    for (int n = 0; n < CDailyConfig::kEvents; ++n) {
        schedule.Day.Events[n].nStartTime = 100 * n + 7;
        schedule.Day.Events[n].nMode = n % 3;
    }
    ASSERT_EQ(db.AddVN36BTemporarysInfo(kOwner, &schedule, 0), 1);

    schedule.Day.Events[5].nStartTime = 1439;
    ASSERT_EQ(db.UpdateVN36BTemporarysInfo(kOwner, &schedule, "Fair"), 1);

    CTemporaryConfigMap map;
    ASSERT_EQ(db.GetVN36BTemporaryInfo(kOwner, &map), 1);
    const CTemporaryConfig& read = *map.at("Fair");
    EXPECT_EQ(read.nTempArrayIndex, 1);
    EXPECT_EQ(read.nStartYear, 2027);
    EXPECT_EQ(read.nStartMonth, 3);
    EXPECT_EQ(read.nStartDay, 4);
    EXPECT_EQ(read.nEndYear, 2028);
    EXPECT_EQ(read.nEndMonth, 5);
    EXPECT_EQ(read.nEndDay, 6);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(read.Day.Events[n].nStartTime, 100 * n + 7);
        EXPECT_EQ(read.Day.Events[n].nMode, n % 3);
    }
    EXPECT_EQ(read.Day.Events[5].nStartTime, 1439);

    EXPECT_EQ(db.DeleteVN36BTemporaryInfo(kOwner, "Fair"), 1);
    EXPECT_EQ(Count("TemporaryConfig"), 0);
}

TEST_F(VN36BProject, WeeklyDayRowsFollowTheirSchedule)
{
    CWeeklyConfig weekly;
    weekly.szWeeklyConfigName = "Office";
    for (int d = 0; d < CWeeklyConfig::kDays; ++d)
        weekly.Days[d].Events[0].nStartTime = 60 * d;
    for (int d = 7; d < 10; ++d)
        weekly.Days[d].uchSkip = 1;
    ASSERT_EQ(db.AddVN36BWeeklysInfo(kOwner, &weekly, 1), 1);
    EXPECT_EQ(Count("DailyConfig", "\"WeeklyConfigArrayIndex\" = 1 AND \"nVN36BID\" = 7"), 7);

    CWeeklyConfigMap map;
    ASSERT_EQ(db.GetVN36BWeeklyInfo(kOwner, &map), 1);
    const CWeeklyConfig& read = *map.at("Office");
    EXPECT_EQ(read.WeeklyConfigArrayIndex, 1);
    EXPECT_EQ(read.Days[6].Events[0].nStartTime, 360);
    EXPECT_EQ(read.Days[8].Events[0].nStartTime, 9999) << "a day without a row keeps its defaults";

    weekly.szWeeklyConfigName = "Office hours";
    ASSERT_EQ(db.UpdateVN36BWeeklysInfo(kOwner, &weekly, "Office"), 1);
    EXPECT_EQ(Count("DailyConfig", "\"WeeklyConfigArrayIndex\" = 1 AND \"nVN36BID\" = 7"), 10);
    map.clear();
    ASSERT_EQ(db.GetVN36BWeeklyInfo(kOwner, &map), 1);
    ASSERT_EQ(map.count("Office hours"), 1u);
    EXPECT_EQ(map.at("Office hours")->Days[8].Events[0].nStartTime, 480);

    // A weekly row without day rows reads as all defaults.
    db.ExecuteSQL("INSERT INTO \"WeeklyConfig\" (\"WeeklyConfigArrayIndex\", \"szWeeklyConfigName\", \"nVN36BID\") "
                  "VALUES (5, 'Bare', 7)");
    map.clear();
    ASSERT_EQ(db.GetVN36BWeeklyInfo(kOwner, &map), 1);
    for (const CDailyConfig& day : map.at("Bare")->Days)
        for (const CScheduleEvent& event : day.Events) {
            EXPECT_EQ(event.nStartTime, 9999);
            EXPECT_EQ(event.nMode, 0);
        }

    // The delete takes the day rows along, so a new schedule given number 1 starts clean.
    CWeeklyConfig other;
    other.szWeeklyConfigName = "Office hours";
    ASSERT_EQ(db.AddVN36BWeeklysInfo(kOtherOwner, &other, 1), 1);
    ASSERT_EQ(db.DeleteVN36BWeeklyInfo(kOwner, "Office hours"), 1);
    EXPECT_EQ(Count("DailyConfig", "\"nVN36BID\" = 7"), 0);
    EXPECT_EQ(Count("DailyConfig", "\"nVN36BID\" = 8"), 10);
    CWeeklyConfig fresh;
    fresh.szWeeklyConfigName = "Fresh";
    fresh.Days[9].uchSkip = 1;
    ASSERT_EQ(db.AddVN36BWeeklysInfo(kOwner, &fresh, 1), 1);
    map.clear();
    ASSERT_EQ(db.GetVN36BWeeklyInfo(kOwner, &map), 1);
    EXPECT_EQ(map.at("Fresh")->Days[9].Events[0].nStartTime, 9999);
}
