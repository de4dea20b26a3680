#include "DriveLinkFixture.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "TestSupport.h"

namespace rotavel {
namespace {

class Monitoring : public test::DriveLinkTest {
protected:
    void SetUp() override
    {
        test::DriveLinkTest::SetUp();
        loadStandardApplication();
    }
};

TEST_F(Monitoring, TheDefinitionAndItsDataTelegrams)
{
    drive.setArea(2, 10, 2500);
    drive.setArea(2, 22, 1);
    SUSERIAL::RebuildMonitoring();
    auto& s = state();
    EXPECT_TRUE(s.MonitoringRunning);
    EXPECT_TRUE(s.MonitoringStarted);
    EXPECT_TRUE(s.TIM_Connection.isEnabled());
    const auto definition = drive.monitoring();
    EXPECT_EQ(definition.interval, 3);
    EXPECT_EQ(definition.requestNumber, s.MonitorRequestNumber);
    const std::vector<std::int16_t> expected = {0x2029, 0x2035, 0x2015, 0x1008, 0x2010, 0x200D, 0x1009, 0x200A,
                                                0x2016, 0x2013, 0x2011, 0x2000, 0x2001, 0x2006, 0x2005, 0x2007};
    EXPECT_EQ(definition.items, expected);

    pump(1000);
    EXPECT_EQ(SUSERIAL::MonitoredValue(0x200A), 2500);
    EXPECT_EQ(SUSERIAL::MonitoredValue(0x2016), 1);
    EXPECT_EQ(SUSERIAL::FindMonitorItemIndex(0x2099), 30);
    // The drive's own thread wakes late on a loaded machine while the program's time moves on, so
    // the last telegram is allowed one interval of delay; the interval itself is the definition's.
    EXPECT_LE(now() - s.LastDataTick, 610u) << "data telegrams keep coming, one every 300 ms";

    // A telegram of the previous definition changes nothing.
    drive.setDataTelegramsPaused(true);
    pump(400);
    drive.setArea(2, 10, 1111);
    drive.sendDataTelegram(s.MonitorRequestNumber - 1);
    pump(50);
    EXPECT_EQ(SUSERIAL::MonitoredValue(0x200A), 2500);
    drive.sendDataTelegram();
    pump(50);
    EXPECT_EQ(SUSERIAL::MonitoredValue(0x200A), 1111);
}

TEST_F(Monitoring, ADataTelegramNeverEndsTheWaitOfAWrite)
{
    SUSERIAL::RebuildMonitoring();
    // The drive keeps sending its data but answers no write.
    drive.setFaults(drivesim::Faults{.ignoreWrites = true});
    testsupport::messages().clear();
    const std::uint64_t start = now();
    SUGLOBAL::ClearCommandItem51();
    EXPECT_EQ(state().WriteRecord.Status, 509) << "ended by the link's time-outs, not by a data telegram";
    EXPECT_GE(now() - start, 1500u);
    EXPECT_EQ(state().WriteRecord.DataService, 28);
    EXPECT_EQ(testsupport::messages().count(), 1);
}

TEST_F(Monitoring, FaultIndicatorsStartOneReadOutUntilBothAreZero)
{
    SUSERIAL::RebuildMonitoring();
    drive.setDataTelegramsPaused(true);
    pump(400);
    auto& windows = test::testWindows();
    struct Step {
        int a, b;
        int readOuts;
    };
    const std::vector<Step> steps = {{1, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0, 0, 1}, {0, 1, 2}};
    for (const Step& step : steps) {
        drive.setArea(2, 41, std::int16_t(step.a));
        drive.setArea(2, 53, std::int16_t(step.b));
        drive.sendDataTelegram();
        pump(50);
        EXPECT_EQ(windows.faultReadOuts, step.readOuts) << step.a << step.b;
    }
    EXPECT_TRUE(state().FaultDetected);
    EXPECT_FALSE(state().TIM_Connection.isEnabled());
    EXPECT_EQ(windows.faultIndications, 2);
}

TEST_F(Monitoring, RequestNumbersWrapAndTheListHoldsEachItemOnce)
{
    auto& s = state();
    s.MonitorRequestNumber = 32767;
    s.TrendChannels[0].SignalIndex = 1;
    s.TrendChannels[0].ItemCode = 0x200A;
    s.TrendChannels[1].SignalIndex = 2;
    s.TrendChannels[1].ItemCode = 0x200A;
    SUSERIAL::RebuildMonitoring();
    EXPECT_EQ(s.MonitorRequestNumber, 0);
    EXPECT_EQ(s.TrendItemCount, 1);
    int copies = 0;
    for (auto item : drive.monitoring().items)
        copies += item == 0x200A;
    EXPECT_EQ(copies, 1) << "an item that the trend and the operating window both need";
}

TEST_F(Monitoring, AListBeyondThirtyOneItemsEndsTheOperatingWalkWithoutTheWatchdog)
{
    auto& s = state();
    s.App.OperatingMonitorItems.assign(1, 0);
    s.App.OperatingMonitorItems.push_back(40); // one section of 40 different items
    for (int i = 0; i < 40; ++i)
        s.App.OperatingMonitorItems.push_back(std::int16_t(0x3000 + i));
    s.App.OperatingMonitorItems.push_back(0);
    SUSERIAL::ResetMonitorList();
    SUSERIAL::AddOperatingValuesToMonitorList();
    EXPECT_EQ(s.MonitorDefinition.ItemCount, 31);
    EXPECT_FALSE(s.TIM_Connection.isEnabled());
}

TEST_F(Monitoring, ThePortDialogReopensThePortAroundAStopAndAStart)
{
    SUSERIAL::RebuildMonitoring();
    drive.clearPayloads();
    SUSERIAL::ShowPortsDialog();
    EXPECT_EQ(test::testWindows().portsDialogs, 1);
    EXPECT_TRUE(state().COM_Drivana->isOpen());
    const auto definitions = drive.payloadsOfService(22);
    std::string received;
    for (const auto& p : drive.payloads())
        received += p.payload.toHex().toStdString() + " at " + std::to_string(p.tick) + "\n";
    ASSERT_EQ(definitions.size(), 2u) << received;
    EXPECT_EQ(definitions[0].mid(2), QByteArray(8, '\0')) << "stopped before the port closed";
    EXPECT_GT(definitions[1].size(), 10) << "started again after it opened";
    EXPECT_TRUE(state().TIM_Connection.isEnabled());
}

TEST_F(Monitoring, TheWatchdogReportsALostConnection)
{
    SUSERIAL::RebuildMonitoring();
    auto& s = state();
    s.ParameterWindowLoaded = true;
    pump(3000);
    EXPECT_EQ(testsupport::messages().count(), 0);
    // The silence starts just before midnight and is still seen after it.
    clock.setNow(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 58)));
    drive.setDataTelegramsPaused(true);
    pump(6500);
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(testsupport::messages().lastText(), SUGLOBAL::Text(52));
    EXPECT_FALSE(s.TIM_Connection.isEnabled());
    EXPECT_EQ(test::testWindows().modeCaption(), SUGLOBAL::Text(10));
}

TEST_F(Monitoring, TheOfflineTimerActsOnARequestOrANoAnswerStatus)
{
    auto& s = state();
    s.TIM_Drivana.setEnabled(true);
    pump(600);
    EXPECT_EQ(test::testWindows().offline, 0);
    s.OfflineRequested = true;
    pump(600);
    EXPECT_EQ(test::testWindows().offline, 1);
    EXPECT_FALSE(s.OfflineRequested);
    s.WriteRecord.Status = 509;
    pump(1100);
    EXPECT_EQ(test::testWindows().offline, 3) << "repeated while the status stands";
}

class DriveRequests : public test::DriveLinkTest {
protected:
    void SetUp() override
    {
        test::DriveLinkTest::SetUp();
        setDriveApplications();
        state().App.AppIdentity = "STANDRD1";
    }
};

TEST_F(DriveRequests, PrepareForAParameterWrite)
{
    EXPECT_TRUE(SUSERIAL::PrepareDriveForParameterWrite()) << "the drive runs the application";
    EXPECT_EQ(testsupport::messages().count(), 0);
    EXPECT_TRUE(drive.payloadsOfService(14).size() == 1) << "no write of the active application";

    drive.setActiveApplication(2);
    testsupport::messages().answer(platform::IDYES);
    EXPECT_TRUE(SUSERIAL::PrepareDriveForParameterWrite());
    EXPECT_EQ(testsupport::messages().lastText(), SUGLOBAL::Text(47) + "\n");
    EXPECT_EQ(drive.activeApplication(), 1);

    drive.setActiveApplication(2);
    testsupport::messages().answer(platform::IDNO);
    EXPECT_FALSE(SUSERIAL::PrepareDriveForParameterWrite());
    EXPECT_EQ(drive.activeApplication(), 2);

    drive.setArea(2, 1, 1);
    testsupport::messages().clear();
    EXPECT_FALSE(SUSERIAL::PrepareDriveForParameterWrite());
    EXPECT_EQ(testsupport::messages().lastText(), SUGLOBAL::Text(46) + "\n");

    state().SkipRunCheck = true;
    state().App.AppIdentity = "OTHERAP1";
    EXPECT_FALSE(SUSERIAL::PrepareDriveForParameterWrite());
    EXPECT_EQ(testsupport::messages().lastText(), "\n" + SUGLOBAL::Text(58) + "\n");
    EXPECT_FALSE(state().SkipRunCheck);
}

TEST_F(DriveRequests, NamesAreComparedOnTheirFirstSevenCharacters)
{
    state().App.AppIdentity = "STANDRD9";
    EXPECT_TRUE(SUSERIAL::PrepareDriveForParameterWrite());
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(DriveRequests, ReadBackInBlocksOfFifteen)
{
    struct Case {
        int last;
        std::vector<std::pair<int, int>> blocks; // index, count
    };
    const std::vector<Case> cases = {
        {14, {{0, 15}}}, {15, {{0, 15}, {15, 1}}}, {29, {{0, 15}, {15, 15}}}, {30, {{0, 15}, {15, 15}, {30, 1}}}};
    auto& s = state();
    for (const Case& c : cases) {
        s.App.Area1Last = std::int16_t(c.last);
        s.App.Area3Last = 0;
        s.App.Area1Values.assign(40, 0);
        s.App.Area3Values.assign(40, 0);
        drive.setArea(1, c.last, -5);
        drive.clearPayloads();
        SUGLOBAL::WriteSelectorAndUploadValues(7);
        auto reads = drive.payloadsOfService(1);
        ASSERT_EQ(reads.size(), c.blocks.size()) << c.last;
        for (size_t b = 0; b < reads.size(); ++b) {
            EXPECT_EQ((std::uint8_t(reads[b][2]) << 8) | std::uint8_t(reads[b][3]), c.blocks[b].first);
            EXPECT_EQ(int(reads[b][4]), c.blocks[b].second);
        }
        EXPECT_EQ(s.App.Area1Values[size_t(c.last)], -5);
        EXPECT_EQ(drive.payloadsOfService(38).front().mid(1), QByteArray::fromHex("260007"));
    }
}

TEST_F(DriveRequests, VersionTypeAndApplicationInformation)
{
    drive.setArea(2, 77, 3);
    drive.setArea(2, 78, 12);
    drive.setDriveType(21, 5);
    SUSERIAL::ReadVersionItems();
    SUSERIAL::ReadDriveType();
    SUSERIAL::ReadApplicationInfo();
    auto& s = state();
    EXPECT_EQ(s.VersionText, "3");
    EXPECT_EQ(s.RevisionText, "12");
    EXPECT_EQ(s.DriveTypeReply.PowerCode, 21);
    EXPECT_EQ(s.DriveTypeReply.VoltageCode, 5);
    EXPECT_EQ(s.DriveApplicationName, "STANDRD1");
    EXPECT_EQ(s.DriveApplicationNumber2, 11);
    EXPECT_EQ(s.DriveApplicationText, "Standard application");
}

} // namespace
} // namespace rotavel
