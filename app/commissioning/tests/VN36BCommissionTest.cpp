// A VN36B commissioned from the project against the simulated controller over loopback HTTPS: the
// applications that changed go down, the dates and flags kept between runs decide the next one.
#include "VN36BFixture.h"

#include "CommissioningFixture.h"

#include "CommissioningStrings.h"
#include "IProgressObserver.h"
#include "MessageBox.h"
#include "Paths.h"
#include "PluginCall.h"
#include "VN36BPlugin.h"

#include <QFile>
#include <QJsonArray>

using vn36btest::VN36BProjectTest;

namespace {

// Keeps the step texts in the order they arrive, so a test can search what a run reported to the
// user.
struct StepRecorder : IProgressObserver {
    QStringList steps;
    void StepText(const QString& text) override { steps << text; }
};

// Puts a recorder of progress steps on top of the project fixture and adds helpers to read the
// simulator's dates and mark the project's file variables.
class VN36BCommissionTest : public VN36BProjectTest {
protected:
    void SetUp() override
    {
        VN36BProjectTest::SetUp();
        // The workspace gets a pointer to a member of this fixture, so TearDown must take it back
        // before the fixture is destroyed.
        Workspace().AddObserver(static_cast<IProgressObserver*>(&m_steps));
        // Cleared last, so that messages raised during the set-up do not count in tests that
        // compare the whole list.
        testsupport::messages().clear();
    }
    void TearDown() override
    {
        Workspace().RemoveObserver(static_cast<IProgressObserver*>(&m_steps));
        VN36BProjectTest::TearDown();
    }
    std::array<std::uint32_t, 4> Stamps()
    {
        // Copied out inside the callback, in the simulator's own index order; KeptDates puts them
        // in the stored order.
        std::array<std::uint32_t, 4> stamps{};
        device.inspect([&](vn36bsim::SimController& c) { std::copy(c.stamps, c.stamps + 4, stamps.begin()); });
        return stamps;
    }
    // The dates as the commissioning keeps them: alarms, trends, schedules, demand-limit control.
    QString KeptDates()
    {
        // Picks each date by its named index, so the text does not depend on the array's layout.
        // Dates 5, 6, 7 and 8 for alarms, trends, schedules and demand-limit control give
        // "5~6~7~8".
        const std::array<std::uint32_t, 4> s = Stamps();
        return QStringLiteral("%1~%2~%3~%4")
            .arg(s[vn36bsim::kAlarmsStamp])
            .arg(s[vn36bsim::kTrendsStamp])
            .arg(s[vn36bsim::kSchedulesStamp])
            .arg(s[vn36bsim::kDemandLimitStamp]);
    }
    // Sets the mark on the VN36B's file variables, addressed by network, subnet and node: 0 for
    // not changed, 1 for changed.
    void MarkFileVariablesChanged(int state)
    {
        Db().SetFVChangedStatus(m_vn36b->GetNetworkID(), m_vn36b->GetSubnetID(), m_vn36b->GetNodeID(),
                                std::uint8_t(state));
    }

    StepRecorder m_steps;
};

// This order fixes the meaning of each position in the vectors that Downloaded returns and the
// tests expect.
constexpr int kApplications[] = {vn36btest::kAlarmsDownload, vn36btest::kTrendsDownload,
                                 vn36btest::kSchedulesDownload, vn36btest::kDemandLimitDownload};

// Which of alarms, trends, schedules and demand-limit control went down, in that order.
std::vector<bool> Downloaded(const std::vector<int>& codes)
{
    std::vector<bool> sent;
    // Looks only for presence: repeats and the order of sending do not show. Codes holding just
    // the trends download, even twice, give {false, true, false, false}.
    for (int code : kApplications)
        sent.push_back(std::find(codes.begin(), codes.end(), code) != codes.end());
    return sent;
}

} // namespace

// The runs build on each other: each compares the simulator's dates with those the run before
// stored, so their order matters.
TEST_F(VN36BCommissionTest, RunsDownloadWhatChangedSinceTheLastCommissioning)
{
    MarkFileVariablesChanged(0);
    device.inspect([](vn36bsim::SimController& c) { std::fill(c.stamps, c.stamps + 4, 0u); }); // a new VN36B
    // The request count before a run is where Codes starts, so requests of earlier runs are left
    // out.
    const std::size_t first = RequestCount();
    ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(Downloaded(Codes(first)), (std::vector<bool>{true, true, true, false}))
        << "never commissioned: the applications, and no demand-limit control with no changed file variable";
    // The record has three fields and none for demand-limit control, which goes by its date, the
    // changed file variables or a full commissioning.
    EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "0~0~0");
    EXPECT_EQ(Extension(vn36bplugin::kModifiedDatesRecord), KeptDates()) << "the dates after the downloads";
    EXPECT_EQ(m_vn36b->GetConfigState(), 2);
    EXPECT_EQ(Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'VN36B_1'").toInt(), 2);

    const std::size_t second = RequestCount();
    ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1);
    EXPECT_EQ(Downloaded(Codes(second)), (std::vector<bool>{false, false, false, false})) << "nothing changed";

    // Moves one date on the device alone, as the project still holds the one stored by the
    // previous run.
    device.inspect([](vn36bsim::SimController& c) { ++c.stamps[vn36bsim::kTrendsStamp]; });
    const std::size_t third = RequestCount();
    ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1);
    EXPECT_EQ(Downloaded(Codes(third)), (std::vector<bool>{false, true, false, false})) << "the trends' date moved";
    EXPECT_EQ(Extension(vn36bplugin::kModifiedDatesRecord), KeptDates());

    device.inspect([](vn36bsim::SimController& c) { ++c.stamps[vn36bsim::kDemandLimitStamp]; });
    const std::size_t fourth = RequestCount();
    ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1);
    EXPECT_EQ(Downloaded(Codes(fourth)), (std::vector<bool>{false, false, false, true}))
        << "the demand-limit date moved";

    // Nothing has changed since the fourth run, so the argument 1 alone accounts for all four
    // downloads.
    const std::size_t full = RequestCount();
    ASSERT_EQ(m_vn36b->CommissionVN36B(1), 1);
    EXPECT_EQ(Downloaded(Codes(full)), (std::vector<bool>{true, true, true, true})) << "Fully Commission";
}

// A first run brings dates and flags level; after it the flag set by hand is the only reason left
// for a download.
TEST_F(VN36BCommissionTest, EachFlagOfTheUploadOrTheScreenDownloadsItsOwnApplication)
{
    MarkFileVariablesChanged(0);
    ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1);
    // The third field belongs to the schedules, hence the expected true in the third position.
    SetExtension(vn36bplugin::kDownloadFlagsRecord, "0~0~1");
    const std::size_t from = RequestCount();
    ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1);
    EXPECT_EQ(Downloaded(Codes(from)), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "0~0~0");
}

TEST_F(VN36BCommissionTest, TheDemandLimitImageIsThePluginsAndTheFileVariablesFollowTheDownload)
{
    // The scripted plugin answers with three bytes, which are repeated to fill the image: bytes 0
    // to 2 and 3 to 5 are both a5 5a 01.
    m_plugins->Script({{"dlcImage", "a55a01"}});
    MarkFileVariablesChanged(1);
    ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1);
    QByteArray image;
    device.inspect([&](vn36bsim::SimController& c) { image = c.image; });
    ASSERT_EQ(image.size(), VN36BDemandLimitImageSize);
    EXPECT_EQ(image.left(6), QByteArray::fromHex("a55a01a55a01"));
    // One call is expected for the whole run, and its record must identify the controller being
    // commissioned.
    const QList<QJsonObject> calls = m_plugins->Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["export"], "PreCommission");
    EXPECT_EQ(calls[0]["record"]["Controller_Name"], "VN36B_1");
    EXPECT_EQ(calls[0]["record"]["ID"].toInt(), m_vn36bId);
    QStringList names, images;
    Db().GetChangedConfigFVs(m_vn36b->GetNetworkID(), m_vn36b->GetSubnetID(), m_vn36b->GetNodeID(), names, images);
    EXPECT_TRUE(names.isEmpty()) << "marked not changed after the download";
}

TEST_F(VN36BCommissionTest, AFailedDemandLimitDownloadLeavesTheRunAsItWasAndIsTriedAgain)
{
    MarkFileVariablesChanged(0);
    ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1);
    const QString dates = Extension(vn36bplugin::kModifiedDatesRecord);
    SetExtension(vn36bplugin::kDownloadFlagsRecord, "1~0~0");
    // An answer of 0 from PreCommission makes the demand-limit step fail, and with it the whole
    // run.
    m_plugins->Script({{"answers", QJsonObject{{"PreCommission", 0}}}});
    const std::size_t from = RequestCount();
    EXPECT_EQ(m_vn36b->CommissionVN36B(1), 0);
    EXPECT_EQ(testsupport::messages().lastText(), commstr::UNASSIGNED_IN_DLC);
    EXPECT_FALSE(Has(Codes(from), vn36btest::kDemandLimitDownload));
    EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "1~0~0") << "flags as they were";
    EXPECT_EQ(Extension(vn36bplugin::kModifiedDatesRecord), dates);
    // The file variables were marked not changed at the start, so the names found here were marked
    // by commissioning itself.
    QStringList names, images;
    Db().GetChangedConfigFVs(m_vn36b->GetNetworkID(), m_vn36b->GetSubnetID(), m_vn36b->GetNodeID(), names, images);
    EXPECT_FALSE(names.isEmpty()) << "marked for the next commissioning";
}

TEST_F(VN36BCommissionTest, AnOlderVersionSkipsTheDatesAndTheDemandLimitControl)
{
    // 02.01.00 is itself still an older version, and an empty version text is treated the same
    // way.
    for (const QByteArray& version : {QByteArray("02.01.00"), QByteArray("01.09.03"), QByteArray()}) {
        SCOPED_TRACE(version.toStdString());
        SetVersion(version);
        device.inspect([](vn36bsim::SimController& c) { ++c.stamps[vn36bsim::kAlarmsStamp]; });
        MarkFileVariablesChanged(1);
        // The run without flags comes first, while the moved alarms date is still new. After a
        // flagged run that date would already be stored, and a comparison of dates would go
        // unnoticed.
        for (const char* flags : {"0~0~0", "1~1~1"}) {
            SetExtension(vn36bplugin::kDownloadFlagsRecord, flags);
            testsupport::messages().clear();
            const std::size_t from = RequestCount();
            ASSERT_EQ(m_vn36b->CommissionVN36B(0), 1);
            const std::vector<int> codes = Codes(from);
            // Both texts have three equal fields, so the first one stands for all.
            const bool all = flags[0] == '1';
            EXPECT_EQ(Downloaded(codes), (std::vector<bool>{all, all, all, false})) << "the dates are not compared";
            EXPECT_EQ(std::count(codes.begin(), codes.end(), 41), 1) << "read only to be kept";
            EXPECT_EQ(testsupport::messages().texts(), QStringList{commstr::DLC_DOWNLOAD_NOT_SUPPORTED});
            EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "0~0~0");
        }
    }
}

// Applications are handled in the order alarms, trends, schedules, demand-limit control, and the
// first that fails ends the run. What went down before it stays down, but the flags are not reset.
TEST_F(VN36BCommissionTest, AnApplicationThatNamesAnUnknownOrUnsupportedDeviceStopsTheRun)
{
    // The meter (a K2410) in the trend, which a VN36B up to 02.01.00 cannot watch.
    CTrendInfoMap trends;
    int flag = 0;
    ASSERT_EQ(Db().GetVN36BTrendsInfo(m_vn36bId, &trends, QString(), flag), 1);
    CTrendInfo& trend = *trends.begin()->second;
    // Starts from a copy of an existing point, so that only the device type and node differ from a
    // valid one.
    trend.TrendPoints[1] = trend.TrendPoints[0];
    trend.TrendPoints[1].ushDeviceID = ctype::K2410;
    trend.TrendPoints[1].ushNodeID = m_meter->GetNodeID();
    ASSERT_EQ(Db().UpdateVN36BTrendsInfo(m_network->GetNetworkID(), m_vn36bId, &trend, QString()), 1);

    struct Case {
        const char* name;
        QByteArray version;
        bool ahuWithoutNeuronId;
        QString message;
        std::vector<bool> downloaded;
    };
    // The first case fails at the alarms, so nothing goes down; the second passes them and fails
    // at the trends, hence the single true.
    const Case cases[] = {
        {"AHU without Neuron ID", "VN36B 2.10.0042", true, commstr::UNASSIGNED_IN_ALARMS, {false, false, false, false}},
        {"K2410 on an old VN36B", "02.01.00", false, QString(commstr::TRENDS_NOT_SUPPORTED).arg("02.01.00"),
         {true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetVersion(c.version);
        SetExtension(vn36bplugin::kDownloadFlagsRecord, "1~1~1");
        // Twelve zeros stand for no Neuron ID. The second case writes a real one back, or it would
        // stop at the alarms too.
        Db().ExecuteSQL(QStringLiteral("UPDATE \"Controllers\" SET \"Neuron_ID\" = ? WHERE \"Controller_Name\" = 'AHU_1'"),
                        {c.ahuWithoutNeuronId ? "000000000000" : "00a0b1c2d3e4"});
        testsupport::messages().clear();
        const std::size_t from = RequestCount();
        EXPECT_EQ(m_vn36b->CommissionVN36B(0), 0);
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
        EXPECT_EQ(Downloaded(Codes(from)), c.downloaded);
        // All three flags stay even in the case where the alarms went down, so the next run sends
        // them again.
        EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "1~1~1");
        EXPECT_NE(m_vn36b->GetConfigState(), 2);
    }
}

TEST_F(VN36BCommissionTest, AMissingPluginStopsTheDemandLimitStepWithItsMessage)
{
    // An empty directory replaces the fixture's plugin directory, and the full commissioning makes
    // sure the demand-limit step is reached.
    testsupport::TempDir empty;
    pluginkit::SetPluginBaseDirectory(empty.path());
    EXPECT_EQ(m_vn36b->CommissionVN36B(1), 0);
    EXPECT_EQ(testsupport::messages().lastText(),
              "Unable to load the specified controller's DLL. Please check that the DLL is in the correct path (" +
                  empty.path() + "/CONTROLLERDLLS)");
    EXPECT_NE(Extension(vn36bplugin::kDownloadFlagsRecord), "0~0~0");
}

TEST_F(VN36BCommissionTest, TheLoginNeverReachesATraceLineOrAStepText)
{
    MarkFileVariablesChanged(1);
    // Commissioning and upload both run, so the texts searched below cover both directions.
    ASSERT_EQ(m_vn36b->CommissionVN36B(1), 1);
    ASSERT_EQ(m_vn36b->UploadVN36B(), 1);
    EXPECT_FALSE(m_steps.steps.isEmpty());
    QFile trace(platform::logFilePath("LumetraTraceDump.txt"));
    const QString traced = trace.open(QIODevice::ReadOnly) ? QString::fromLatin1(trace.readAll()) : QString();
    for (const QString& secret : {QStringLiteral("secret"), QStringLiteral("admin")}) {
        EXPECT_FALSE(m_steps.steps.join('\n').contains(secret)) << secret.toStdString();
        EXPECT_FALSE(traced.contains(secret)) << secret.toStdString();
    }
}

TEST_F(VN36BCommissionTest, ATidewireDeviceReachedThroughTheVN36BGetsTheVN36BsInstallCalls)
{
    // The simulated node carries the same Neuron ID as the project's Tidewire device added below,
    // which is how the two match.
    device.inspect([](vn36bsim::SimController& c) {
        vn36bsim::SimNode node;
        node.neuronId = "0a0b0c0d0e10";
        node.subnet = 1;
        node.node = 30;
        c.nodes.push_back(node);
    });
    CController* tidewire = Add("TW_1", ctype::Tidewire, "0a0b0c0d0e10");
    ASSERT_NE(tidewire, nullptr);
    ASSERT_EQ(tidewire->SetConfigState(1), 1);
    // The 12 stored here comes back as the last byte, 0c, of the second modem message.
    commissioningtest::StoreOtherInfo(Db(), *tidewire, 12);
    testsupport::messages().clear();
    EXPECT_EQ(tidewire->CommissionTidewire(), 1) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << "no question on the VN36B's back-end";
    std::vector<QByteArray> modem;
    device.inspect([&](vn36bsim::SimController& c) { modem = c.modemMessages; });
    ASSERT_EQ(modem.size(), 2u);
    // The first 20 bytes are not compared. In 12 01 0a 02 00 the closing 02 00 counts the two
    // letters of "AT" without the zero that follows them.
    EXPECT_EQ(modem[0].mid(20, 5), QByteArray::fromHex("12010a0200")) << "the Tidewire device's code, \"AT\" of 2";
    // The length 3 is given because a QByteArray made from the literal alone would end before the
    // zero.
    EXPECT_EQ(modem[0].mid(25, 3), QByteArray("AT\0", 3));
    // Without a length, mid takes everything to the end, so this also checks that nothing follows
    // the timer.
    EXPECT_EQ(modem[1].mid(20), QByteArray::fromHex("12010d0c")) << "the project's hang-up timer";
    EXPECT_EQ(tidewire->GetConfigState(), 2);
}
