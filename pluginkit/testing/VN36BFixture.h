/*
 * Each test starts with a connected plant and a project that already holds rows for the VN36B.
 * SetUp runs the base fixture, connects the site, adds the three controllers and then stores the
 * applications through the project database. Those rows are keyed by the record ID read from the
 * VN36B, so that ID has to be taken before anything is stored. The remaining helpers look at the
 * two sides separately: some read or change the simulated controller through its inspect callback,
 * the others query or write the open project.
 */
#pragma once
// The plant reached through a VN36B: the simulated controller behind its loopback HTTPS server,
// connected as the Connect command does, with the VN36B, a VN36A and a K2410 in the network and the
// VN36B's applications in the project (alarms, trends, schedules and an assignment).
#include "ControllerModels.h"
#include "PluginFixture.h"
#include "ProjectRecords.h"
#include "QueryRows.h"
#include "TestPlugins.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vn36btest {

// Request codes of the simulated controller.
inline constexpr int kAlarmsUpload = 30;
inline constexpr int kAlarmsDownload = 31;
inline constexpr int kTrendsUpload = 32;
inline constexpr int kTrendsDownload = 33;
inline constexpr int kSchedulesUpload = 34;
inline constexpr int kSchedulesDownload = 35;
// Stands outside the pairing above, where the even code uploads and the next one downloads, as 34
// and 35 do for schedules.
inline constexpr int kDemandLimitDownload = 40;

class VN36BProjectTest : public plugintest::PluginTest {
protected:
    void SetUp() override
    {
        // The base comes first because MakePlant works on what it prepares. A failed ASSERT leaves
        // SetUp at once; gtest then skips the test body but still calls TearDown, so the members
        // below may still be null there.
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(plugintest::Site::VN36B));
        m_plugins = std::make_unique<TestPlugins>(m_pluginDir);

        m_vn36b = Add("VN36B_1", ctype::VN36B, "0000000000b1");
        m_ahu = Add("AHU_1", ctype::VN36A, "00a0b1c2d3e4");
        m_meter = Add("METER_1", ctype::K2410, "00a0b1c2d3e5");
        ASSERT_TRUE(m_vn36b && m_ahu && m_meter);
        m_vn36bId = m_vn36b->GetRecordID();
        ASSERT_GT(m_vn36bId, 0);
        FillApplications();
    }
    void TearDown() override
    {
        // The base tears down while m_plugins still exists; only then is it released.
        PluginTest::TearDown();
        m_plugins.reset();
    }

    using PluginTest::Add;
    // A controller added as New Controller adds it, with its Neuron ID.
    CController* Add(const QString& name, int type, const QString& neuronId)
    {
        // Node 0 lets the program choose the node, so code that needs it asks GetNodeID. The using
        // declaration keeps the base's overloads visible, which this one would otherwise hide.
        return PluginTest::Add(name, type, 0, 0, 1, neuronId);
    }

    // An alarm on the AHU, a trend of the AHU and the meter, and schedules: a holiday, a temporary
    // and a weekly schedule, a master with a shifted schedule and a follower, and the AHU assigned to
    // the master.
    void FillApplications()
    {
        const int net = m_network->GetNetworkID();
        CAlarmInfo high;
        high.szAlarmName = "High temp";
        high.uchPriority = 2;
        // 30.25 has an exact binary form, so it compares equal after passing between float and
        // double.
        high.fMaximum = 30.25f;
        high.ushDeviceID = ctype::VN36A;
        high.ushObjectId = 1;
        high.ushNvIndex = 17;
        high.nSubnetID = 1;
        high.nNodeID = m_ahu->GetNodeID();
        ASSERT_EQ(Db().AddVN36BAlarmsInfo(net, m_vn36bId, &high, 0), 1);

        CTrendInfo log;
        log.szTrendName = "Zone temps";
        log.lStartDate = 45321.0;
        log.nSamples = 288;
        log.lInterval = 300;
        log.TrendPoints[0].nIsConfigured = 1;
        log.TrendPoints[0].ushDeviceID = ctype::VN36A;
        log.TrendPoints[0].ushSubnetID = 1;
        log.TrendPoints[0].ushNodeID = m_ahu->GetNodeID();
        log.TrendPoints[0].ushNvIndex = 12;
        ASSERT_EQ(Db().AddVN36BTrendsInfo(net, m_vn36bId, &log, 0), 1);

        CHolidayConfig newYear;
        newYear.nHolidayArrayIndex = 2;
        newYear.szHolidayName = "New year";
        newYear.nStartMonth = newYear.nEndMonth = 1;
        newYear.nStartDay = newYear.nEndDay = 1;
        ASSERT_EQ(Db().AddVN36BHolidaysInfo(m_vn36bId, &newYear, 0), 1);
        CTemporaryConfig shutdown;
        shutdown.nTempArrayIndex = 4;
        shutdown.szTemporaryName = "Shutdown";
        shutdown.nStartYear = shutdown.nEndYear = 2026;
        shutdown.nStartMonth = shutdown.nEndMonth = 8;
        shutdown.nStartDay = 3;
        shutdown.nEndDay = 14;
        ASSERT_EQ(Db().AddVN36BTemporarysInfo(m_vn36bId, &shutdown, 0), 1);
        CWeeklyConfig week;
        week.WeeklyConfigArrayIndex = 3;
        week.szWeeklyConfigName = "Office week";
        week.Days[1].Events[0].nStartTime = 420;
        week.Days[1].Events[0].nMode = 1;
        ASSERT_EQ(Db().AddVN36BWeeklysInfo(m_vn36bId, &week, 0), 1);

        CGlobalScheduleConfig master;
        master.nGlobalSchedID = 1;
        master.szGlobalScheduleName = "Offices";
        master.WeeklyMap[0] = {3, 1, 1};
        ASSERT_EQ(Db().AddVN36BGlobalsInfo(m_vn36bId, &master, 0), 1);
        CGlobalScheduleConfig shifted;
        shifted.nGlobalSchedID = 2;
        shifted.szGlobalScheduleName = "Lobby";
        shifted.nGlobalSchedType = CGlobalScheduleConfig::Shifted;
        shifted.Shift = {1, 15, -15, 0};
        ASSERT_EQ(Db().AddVN36BGlobalsInfo(m_vn36bId, &shifted, 0), 1);
        CGlobalScheduleConfig follower;
        follower.nGlobalSchedID = 5;
        follower.szGlobalScheduleName = "Stores";
        follower.nGlobalSchedType = CGlobalScheduleConfig::Follower;
        // Names the master by its nGlobalSchedID, the 1 given to "Offices", not by a row ID.
        follower.Shift.nMasterSchedID = 1;
        ASSERT_EQ(Db().AddVN36BGlobalsInfo(m_vn36bId, &follower, 0), 1);

        Assign(1, *m_ahu);
    }
    // Stores a list of one entry that identifies the target by type, network, subnet and node. The
    // schedule ID is passed twice, once narrowed to eight bits, so keep it within 0 to 255: 257
    // would arrive as 1 beside an entry saying 257.
    void Assign(int scheduleId, const CController& target)
    {
        CScheduleAssignList entries;
        auto entry = std::make_unique<CScheduleAssignInfo>();
        entry->ushDeviceID = std::uint16_t(target.GetControllerType());
        entry->ushNetworkID = std::uint16_t(target.GetNetworkID());
        entry->ushSubnetID = target.GetSubnetID();
        entry->ushNodeID = target.GetNodeID();
        entry->nGlobalScheduleID = scheduleId;
        entries.push_back(std::move(entry));
        int mode = 0;
        ASSERT_EQ(Db().AddVN36BSchedAssignInfo(m_vn36bId, &entries, std::uint8_t(scheduleId), mode), 1);
    }

    // The codes of the requests the controller got, from the n-th on.
    std::vector<int> Codes(std::size_t from = 0)
    {
        std::vector<int> codes;
        device.inspect([&](vn36bsim::SimController& c) { codes = c.codes; });
        // The clamp makes a start past the end give an empty list: with five codes, 3 gives the
        // last two and 9 gives none. Take RequestCount() before an action and pass it here
        // afterwards to see just the requests that followed.
        return std::vector<int>(codes.begin() + std::min(from, codes.size()), codes.end());
    }
    std::size_t RequestCount() { return Codes().size(); }
    static bool Has(const std::vector<int>& codes, int code)
    {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    void SetVersion(const QByteArray& version)
    {
        device.inspect([&](vn36bsim::SimController& c) { c.version = version; });
    }
    QString Extension(short type)
    {
        QString text;
        // The call's result is dropped, so a failed read shows only through the text. The two
        // closing zeros match those in SetExtension, so both address the same record.
        Db().GetExtensionRecord(m_vn36b->GetNetworkID(), m_vn36b->GetSubnetID(), m_vn36b->GetNodeID(), type, text, 0, 0);
        return text;
    }
    void SetExtension(short type, const QString& text)
    {
        ASSERT_EQ(Db().AddExtensionRecord(m_vn36b->GetNetworkID(), m_vn36b->GetSubnetID(), m_vn36b->GetNodeID(), type,
                                          text, 0, 0),
                  1);
    }
    int Rows(const char* table)
    {
        // A table name cannot be bound, so it goes into the SQL text; the ID is bound. The cast is
        // needed because QVariant has no unambiguous constructor for long.
        return Value(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"nVN36BID\" = ?").arg(QLatin1String(table)),
                     {qint64(m_vn36bId)})
            .toInt();
    }
    QStringList Names(const char* table, const char* column)
    {
        // ORDER BY 1 sorts by the selected column, not by insertion: the global schedules' names
        // come as Lobby, Offices, Stores.
        return testsupport::queryRows(
            Db(), QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"nVN36BID\" = ? ORDER BY 1").arg(column, table),
            {qint64(m_vn36bId)});
    }

    // Declared before m_plugins, which is built on it, so the directory is destroyed after it.
    testsupport::TempDir m_pluginDir;
    std::unique_ptr<TestPlugins> m_plugins;
    // Not owned here and set only in SetUp. After CloseAndReopenProject, fetch the controllers
    // again from the reopened project before using these or the helpers that go through m_vn36b.
    CController* m_vn36b = nullptr;
    CController* m_ahu = nullptr;
    CController* m_meter = nullptr;
    long m_vn36bId = 0;
};

} // namespace vn36btest
