#include "VN36BRecords.h"

#include <gtest/gtest.h>

TEST(VN36BRecords, ConstructorDefaults)
{
    CTrendInfo trend;
    EXPECT_EQ(trend.TrendType, 1);
    EXPECT_EQ(trend.lStartDate, 0.0);
    for (const CTrendPointConfig& point : trend.TrendPoints) {
        EXPECT_EQ(point.nIsConfigured, 0);
        EXPECT_EQ(point.nSysUnit, 95);
        EXPECT_EQ(point.nDisplayUnit, 95);
        EXPECT_EQ(point.lTrendPointIndex, 0);
    }

    CAlarmInfo alarm;
    EXPECT_EQ(alarm.nSysUnits, 95);
    EXPECT_EQ(alarm.nDisplayUnit, 95);
    EXPECT_EQ(alarm.uchPriority, 0);

    CWeeklyConfig weekly;
    EXPECT_EQ(weekly.WeeklyConfigArrayIndex, -1);
    for (const CDailyConfig& day : weekly.Days) {
        EXPECT_EQ(day.uchSkip, 0);
        for (const CScheduleEvent& event : day.Events) {
            EXPECT_EQ(event.uchValid, 1);
            EXPECT_EQ(event.nStartTime, 9999);
            EXPECT_EQ(event.nMode, 0);
        }
    }

    EXPECT_EQ(CHolidayConfig().nHolidayArrayIndex, -1);
    EXPECT_EQ(CTemporaryConfig().nTempArrayIndex, 1);
    EXPECT_EQ(CTemporaryConfig().Day.Events[5].nStartTime, 9999);

    CGlobalScheduleConfig global;
    for (const CWeeklyMapEntry& entry : global.WeeklyMap)
        EXPECT_EQ(entry.nWeeklyArrayIndex, -1);
    for (int key : global.nHolidayArrayIndex)
        EXPECT_EQ(key, -1);
    for (int key : global.nTemporaryArrayIndex)
        EXPECT_EQ(key, -1);
    // The master id shares its place with the first weekly index.
    EXPECT_EQ(global.Shift.nMasterSchedID, -1);
}

TEST(VN36BRecords, ShiftFormOverlaysTheWeeklyMap)
{
    CGlobalScheduleConfig global;
    global.Shift.nMasterSchedID = 4;
    global.Shift.nOccShift = -30;
    global.Shift.nUnOccShift = 15;
    global.Shift.nStandByShift = -5;
    EXPECT_EQ(global.WeeklyMap[0].nWeeklyArrayIndex, 4);
    EXPECT_EQ(int16_t(global.WeeklyMap[0].nStartMonth), -30);
    EXPECT_EQ(int16_t(global.WeeklyMap[0].nStartDay), 15);
    EXPECT_EQ(int16_t(global.WeeklyMap[1].nWeeklyArrayIndex & 0xFFFF), -5);

    CGlobalScheduleConfig copy = global;
    EXPECT_EQ(copy.Shift.nOccShift, -30);
}

TEST(VN36BRecords, ResetKeepsTexts)
{
    CTrendPointConfig point;
    point.strDeviceName = "AHU";
    point.nIsConfigured = 1;
    point.nSysUnit = 3;
    EXPECT_EQ(point.Reset(), 1);
    EXPECT_EQ(point.nIsConfigured, 0);
    EXPECT_EQ(point.nSysUnit, 95);
    EXPECT_EQ(point.strDeviceName, "AHU");

    CWeeklyConfig weekly;
    weekly.WeeklyConfigArrayIndex = 3;
    weekly.szWeeklyConfigName = "Office";
    weekly.Days[2].uchSkip = 1;
    weekly.Days[2].Events[0].nStartTime = 480;
    weekly.ResetDays();
    EXPECT_EQ(weekly.WeeklyConfigArrayIndex, 3);
    EXPECT_EQ(weekly.szWeeklyConfigName, "Office");
    EXPECT_EQ(weekly.Days[2].uchSkip, 0);
    EXPECT_EQ(weekly.Days[2].Events[0].nStartTime, 9999);
}
