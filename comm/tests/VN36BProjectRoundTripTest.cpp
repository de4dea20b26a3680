// A VN36B's alarms, trends and schedules as a project file holds them, commissioned into the
// simulated controller and uploaded into empty maps: they come back as they were, but for what the
// controller does not keep (the display texts, the assignments' network).
#include "VN36BCommFixture.h"

#include "CCorvexProjectDatabase.h"
#include "ProjectRecords.h"
#include "TestSupport.h"

namespace {

constexpr int kNet = 3;
constexpr long kVN36B = 7;

class VN36BProjectRoundTrip : public vn36bcommtest::VN36BCommTest {
protected:
    void SetUp() override
    {
        VN36BCommTest::SetUp();
        const QString path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty());
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
        addDevice(1, "VN36B", 43, "0000000000b1", kVN36B);
        addDevice(5, "AHU-1", 5, "00a0b1c2d3e4");
        addDevice(6, "Meter", 46, "00a0b1c2d3e5");
        fillProject();
        NodeNeuronIDMap.clear();
        ASSERT_EQ(db.GetSubnetNodeIdsAndNeuronIds(kNet), 1);
    }
    void TearDown() override
    {
        NodeNeuronIDMap.clear();
        db.CloseConnection();
        VN36BCommTest::TearDown();
    }
    void addDevice(int node, const QString& name, int type, const QString& neuronId, long id = 0)
    {
        db.ExecuteSQL("INSERT INTO \"Controllers\" (\"ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"Controller_Name\", \"Controller_Type\", \"Neuron_ID\") VALUES (?, ?, 1, ?, ?, ?, ?)",
                      {id > 0 ? QVariant(qint64(id)) : QVariant(), kNet, node, name, type, neuronId});
    }
    void fillProject();

    testsupport::TempDir dir;
    CCorvexProjectDatabase db;
};

void VN36BProjectRoundTrip::fillProject()
{
    CAlarmInfo high;
    high.szAlarmName = "High temp";
    high.uchPriority = 2;
    high.fMinimum = 5.5f;
    high.fMaximum = 30.25f;
    high.nNVFieldDataType = 4;
    high.nSysUnits = 10;
    high.nDisplayUnit = 11;
    high.nPreDelay = 60;
    high.nPostDelay = 30;
    high.ushDeviceID = 5;
    high.ushObjectId = 1;
    high.ushNvIndex = 17;
    high.ushNvFieldIndex = 2;
    high.nSubnetID = 1;
    high.nNodeID = 5;
    ASSERT_EQ(db.AddVN36BAlarmsInfo(kNet, kVN36B, &high, 0), 1);
    CAlarmInfo meter = high;
    meter.szAlarmName = "Meter offline";
    meter.uchDisable = 1;
    meter.ushDeviceID = 46;
    meter.nNodeID = 6;
    ASSERT_EQ(db.AddVN36BAlarmsInfo(kNet, kVN36B, &meter, 0), 1);

    CTrendInfo log;
    log.szTrendName = "Zone temps";
    log.TrendType = 2;
    log.lStartDate = 45321.0 + 3723.0 / 86400.0;
    log.nSamples = 288;
    log.lInterval = 300;
    for (int p = 0; p < 2; ++p) {
        CTrendPointConfig& point = log.TrendPoints[p];
        point.nIsConfigured = 1;
        point.ushDeviceID = p ? 46 : 5;
        point.ushSubnetID = 1;
        point.ushNodeID = uint16_t(p ? 6 : 5);
        point.ushObjectId = uint16_t(p + 1);
        point.ushNvIndex = uint16_t(12 + p);
        point.ushNvFieldIndex = 1;
        point.nSysUnit = 7;
        point.nDisplayUnit = 8;
        point.NvFieldDataType = 3;
    }
    ASSERT_EQ(db.AddVN36BTrendsInfo(kNet, kVN36B, &log, 0), 1);

    CHolidayConfig newYear;
    newYear.nHolidayArrayIndex = 2;
    newYear.szHolidayName = "New year";
    newYear.nStartMonth = newYear.nEndMonth = 1;
    newYear.nStartDay = newYear.nEndDay = 1;
    newYear.nFollowDay = 8;
    ASSERT_EQ(db.AddVN36BHolidaysInfo(kVN36B, &newYear, 0), 1);
    CTemporaryConfig shutdown;
    shutdown.nTempArrayIndex = 4;
    shutdown.szTemporaryName = "Shutdown";
    shutdown.nStartYear = shutdown.nEndYear = 2026;
    shutdown.nStartMonth = shutdown.nEndMonth = 8;
    shutdown.nStartDay = 3;
    shutdown.nEndDay = 14;
    shutdown.Day.Events[0].nStartTime = 360;
    shutdown.Day.Events[0].nMode = 2;
    ASSERT_EQ(db.AddVN36BTemporarysInfo(kVN36B, &shutdown, 0), 1);
    CWeeklyConfig week;
    week.WeeklyConfigArrayIndex = 3;
    week.szWeeklyConfigName = "Office week";
    for (int d = 1; d <= 5; ++d) {
        week.Days[d].Events[0].nStartTime = 420;
        week.Days[d].Events[0].nMode = 1;
        week.Days[d].Events[1].nStartTime = 1080;
        week.Days[d].Events[1].nMode = 3;
    }
    ASSERT_EQ(db.AddVN36BWeeklysInfo(kVN36B, &week, 0), 1);

    CGlobalScheduleConfig master;
    master.nGlobalSchedID = 1;
    master.szGlobalScheduleName = "Offices";
    master.WeeklyMap[0] = {3, 1, 1};
    master.nHolidayArrayIndex[0] = 2;
    master.nTemporaryArrayIndex[0] = 4;
    master.bMultipleWeeks = 1;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kVN36B, &master, 0), 1);
    CGlobalScheduleConfig shifted;
    shifted.nGlobalSchedID = 2;
    shifted.szGlobalScheduleName = "Lobby";
    shifted.nGlobalSchedType = CGlobalScheduleConfig::Shifted;
    shifted.Shift = {1, 15, -15, 0};
    shifted.nTemporaryArrayIndex[0] = 4;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kVN36B, &shifted, 0), 1);
    CGlobalScheduleConfig follower;
    follower.nGlobalSchedID = 5;
    follower.szGlobalScheduleName = "Stores";
    follower.nGlobalSchedType = CGlobalScheduleConfig::Follower;
    follower.Shift.nMasterSchedID = 1;
    ASSERT_EQ(db.AddVN36BGlobalsInfo(kVN36B, &follower, 0), 1);

    for (auto [scheduleId, node, type] : {std::tuple{1, 5, 5}, std::tuple{2, 6, 46}}) {
        CScheduleAssignList entries;
        auto entry = std::make_unique<CScheduleAssignInfo>();
        entry->ushDeviceID = uint16_t(type);
        entry->ushNetworkID = kNet;
        entry->ushSubnetID = 1;
        entry->ushNodeID = uint16_t(node);
        entry->nGlobalScheduleID = scheduleId;
        entries.push_back(std::move(entry));
        int mode = 0;
        ASSERT_EQ(db.AddVN36BSchedAssignInfo(kVN36B, &entries, uint8_t(scheduleId), mode), 1);
    }
}

void expectSameAlarm(const CAlarmInfo& a, const CAlarmInfo& b)
{
    EXPECT_EQ(a.szAlarmName, b.szAlarmName);
    EXPECT_EQ(a.uchPriority, b.uchPriority);
    EXPECT_EQ(a.fMinimum, b.fMinimum);
    EXPECT_EQ(a.fMaximum, b.fMaximum);
    EXPECT_EQ(a.nNVFieldDataType, b.nNVFieldDataType);
    EXPECT_EQ(a.nSysUnits, b.nSysUnits);
    EXPECT_EQ(a.nDisplayUnit, b.nDisplayUnit);
    EXPECT_EQ(a.nPreDelay, b.nPreDelay);
    EXPECT_EQ(a.nPostDelay, b.nPostDelay);
    EXPECT_EQ(a.uchDisable, b.uchDisable);
    EXPECT_EQ(a.ushDeviceID, b.ushDeviceID);
    EXPECT_EQ(a.ushObjectId, b.ushObjectId);
    EXPECT_EQ(a.ushNvIndex, b.ushNvIndex);
    EXPECT_EQ(a.ushNvFieldIndex, b.ushNvFieldIndex);
    EXPECT_EQ(a.strNeuronID, b.strNeuronID);
    EXPECT_EQ(a.nSubnetID, b.nSubnetID);
    EXPECT_EQ(a.nNodeID, b.nNodeID);
}

void expectSameTrend(const CTrendInfo& a, const CTrendInfo& b)
{
    EXPECT_EQ(a.szTrendName, b.szTrendName);
    EXPECT_EQ(a.nDisabled, b.nDisabled);
    EXPECT_EQ(a.TrendType, b.TrendType);
    EXPECT_NEAR(a.lStartDate, b.lStartDate, 0.5 / 86400) << "to the second";
    EXPECT_EQ(a.nSamples, b.nSamples);
    EXPECT_EQ(a.lInterval, b.lInterval);
    for (int p = 0; p < CTrendInfo::kPoints; ++p) {
        const CTrendPointConfig &x = a.TrendPoints[p], &y = b.TrendPoints[p];
        EXPECT_EQ(x.ushDeviceID, y.ushDeviceID) << p;
        EXPECT_EQ(x.ushObjectId, y.ushObjectId) << p;
        EXPECT_EQ(x.ushSubnetID, y.ushSubnetID) << p;
        EXPECT_EQ(x.ushNodeID, y.ushNodeID) << p;
        EXPECT_EQ(x.strNeuronID, y.strNeuronID) << p;
        EXPECT_EQ(x.ushNvIndex, y.ushNvIndex) << p;
        EXPECT_EQ(x.ushNvFieldIndex, y.ushNvFieldIndex) << p;
        EXPECT_EQ(x.nSysUnit, y.nSysUnit) << p;
        EXPECT_EQ(x.nDisplayUnit, y.nDisplayUnit) << p;
        EXPECT_EQ(x.NvFieldDataType, y.NvFieldDataType) << p;
        EXPECT_EQ(x.nIsConfigured, y.nIsConfigured) << p;
    }
}

void expectSameDay(const CDailyConfig& a, const CDailyConfig& b)
{
    EXPECT_EQ(a.uchSkip, b.uchSkip);
    for (int e = 0; e < CDailyConfig::kEvents; ++e) {
        EXPECT_EQ(a.Events[e].uchValid, b.Events[e].uchValid) << e;
        EXPECT_EQ(a.Events[e].nStartTime, b.Events[e].nStartTime) << e;
        EXPECT_EQ(a.Events[e].nMode, b.Events[e].nMode) << e;
    }
}

// Records without text members compare as bytes; the names separately.
template <typename Record>
bool sameBytes(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST_F(VN36BProjectRoundTrip, WhatTheProjectHoldsComesBackFromTheController)
{
    CAlarmInfoMap alarms;
    CTrendInfoMap trends;
    CHolidayConfigMap holidays;
    CTemporaryConfigMap temporaries;
    CWeeklyConfigMap weeklies;
    CGlobalScheduleConfigMap globals;
    CScheduleAssignMap assignments;
    int flag = 1; // Neuron IDs from the network's devices
    ASSERT_EQ(db.GetVN36BAlarmsInfo(kVN36B, &alarms, "", flag), 1);
    ASSERT_EQ(db.GetVN36BTrendsInfo(kVN36B, &trends, "", flag), 1);
    ASSERT_EQ(db.GetVN36BHolidayInfo(kVN36B, &holidays), 1);
    ASSERT_EQ(db.GetVN36BTemporaryInfo(kVN36B, &temporaries), 1);
    ASSERT_EQ(db.GetVN36BWeeklyInfo(kVN36B, &weeklies), 1);
    ASSERT_EQ(db.GetVN36BGlobalInfo(kVN36B, &globals), 1);
    ASSERT_EQ(db.GetVN36BSchedAssignInfo(kVN36B, &assignments, "", flag), 1);
    ASSERT_EQ(alarms.size(), 2u);
    ASSERT_EQ(trends.size(), 1u);
    ASSERT_EQ(globals.size(), 3u);
    ASSERT_EQ(assignments.size(), 2u);

    ASSERT_EQ(open(), 1);
    CEchelonBusAddress vn36b;
    vn36b.Make_LonBus_Address(AddrTypeLocal);
    ASSERT_EQ(comm.Commission_VN36B_Alarms(vn36b, alarms), 1) << comm.GetLastError_VN36B().toStdString();
    ASSERT_EQ(comm.Commission_VN36B_Trends(vn36b, trends), 1) << comm.GetLastError_VN36B().toStdString();
    ASSERT_EQ(comm.Commission_VN36B_Schedules(vn36b, holidays, temporaries, weeklies, globals, assignments), 1)
        << comm.GetLastError_VN36B().toStdString();

    CAlarmInfoMap alarmsBack;
    CTrendInfoMap trendsBack;
    CHolidayConfigMap holidaysBack;
    CTemporaryConfigMap temporariesBack;
    CWeeklyConfigMap weekliesBack;
    CGlobalScheduleConfigMap globalsBack;
    CScheduleAssignMap byName;
    CScheduleAssignKeyMap byKey;
    ASSERT_EQ(comm.Upload_VN36B_Alarms(vn36b, alarmsBack), 1);
    ASSERT_EQ(comm.Upload_VN36B_Trends(vn36b, trendsBack), 1);
    ASSERT_EQ(comm.Upload_VN36B_Schedules(vn36b, holidaysBack, temporariesBack, weekliesBack, globalsBack, byName,
                                          byKey),
              1);

    ASSERT_EQ(alarmsBack.size(), alarms.size());
    for (const auto& [name, a] : alarms) {
        SCOPED_TRACE(name.toStdString());
        expectSameAlarm(*alarmsBack.at(name), *a);
        EXPECT_EQ(alarmsBack.at(name)->strDisplayName, name);
    }
    ASSERT_EQ(trendsBack.size(), 1u);
    expectSameTrend(*trendsBack.at("Zone temps"), *trends.at("Zone temps"));

    ASSERT_EQ(holidaysBack.size(), 1u);
    const CHolidayConfig &h = *holidaysBack.at("New year"), &hh = *holidays.at("New year");
    EXPECT_EQ(h.nHolidayArrayIndex, hh.nHolidayArrayIndex);
    EXPECT_EQ(std::tie(h.nStartMonth, h.nStartDay, h.nEndMonth, h.nEndDay, h.nFollowDay),
              std::tie(hh.nStartMonth, hh.nStartDay, hh.nEndMonth, hh.nEndDay, hh.nFollowDay));
    ASSERT_EQ(temporariesBack.size(), 1u);
    const CTemporaryConfig &t = *temporariesBack.at("Shutdown"), &tt = *temporaries.at("Shutdown");
    EXPECT_EQ(std::tie(t.nTempArrayIndex, t.nStartYear, t.nStartMonth, t.nStartDay, t.nEndYear, t.nEndMonth, t.nEndDay),
              std::tie(tt.nTempArrayIndex, tt.nStartYear, tt.nStartMonth, tt.nStartDay, tt.nEndYear, tt.nEndMonth,
                       tt.nEndDay));
    expectSameDay(t.Day, tt.Day);
    ASSERT_EQ(weekliesBack.size(), 1u);
    const CWeeklyConfig &w = *weekliesBack.at("Office week"), &ww = *weeklies.at("Office week");
    EXPECT_EQ(w.WeeklyConfigArrayIndex, ww.WeeklyConfigArrayIndex);
    for (int d = 0; d < CWeeklyConfig::kDays; ++d) {
        SCOPED_TRACE(d);
        expectSameDay(w.Days[d], ww.Days[d]);
    }
    ASSERT_EQ(globalsBack.size(), globals.size());
    for (const auto& [name, g] : globals) {
        SCOPED_TRACE(name.toStdString());
        const CGlobalScheduleConfig& back = *globalsBack.at(name);
        EXPECT_EQ(back.nGlobalSchedID, g->nGlobalSchedID);
        EXPECT_EQ(back.nGlobalSchedType, g->nGlobalSchedType);
        EXPECT_TRUE(sameBytes(back.WeeklyMap, g->WeeklyMap));
        EXPECT_TRUE(sameBytes(back.nHolidayArrayIndex, g->nHolidayArrayIndex));
        EXPECT_EQ(back.bMultipleWeeks, g->bMultipleWeeks);
        EXPECT_TRUE(sameBytes(back.nTemporaryArrayIndex, g->nTemporaryArrayIndex));
    }

    EXPECT_TRUE(byName.empty()) << "the upload gives the assignments by key only";
    ASSERT_EQ(byKey.size(), assignments.size());
    for (const auto& [name, entries] : assignments) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(entries.size(), 1u);
        const CScheduleAssignInfo& sent = *entries[0];
        ASSERT_EQ(byKey.at(sent.nGlobalScheduleID).size(), 1u);
        const CScheduleAssignInfo& back = *byKey.at(sent.nGlobalScheduleID)[0];
        EXPECT_EQ(back.ushDeviceID, sent.ushDeviceID);
        EXPECT_EQ(back.nObjectID, sent.nObjectID);
        EXPECT_EQ(back.ushSubnetID, sent.ushSubnetID);
        EXPECT_EQ(back.ushNodeID, sent.ushNodeID);
        EXPECT_EQ(back.strNeuronID, sent.strNeuronID);
        EXPECT_EQ(back.ushNetworkID, 0) << "the controller does not keep the network";
    }
}
