// A project of the first release restored through the program's restore, whose chain hands the
// building managers to the shipped module's repair: the VN36A comes back with its trend moved off the
// old manual-value NV and its resets done, and commissions onto the simulated device with the
// device's files equal to the project's; over UDP an upload after it leaves the repaired images.
#include "CController.h"
#include "DriveInfo.h"
#include "HmrFixture.h"
#include "OlderProjects.h"
#include "Paths.h"
#include "PollingClock.h"
#include "TrendTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using pluginkit::ImageKind;

class RestoreEndToEnd : public HmrTest, public ::testing::WithParamInterface<plugintest::Site> {
protected:
    plugintest::Site SiteKind() const override { return GetParam(); }
    QByteArray SiteText() const override { return DeviceSiteText(); }
    void SetUp() override
    {
        if (GetParam() == plugintest::Site::Udp)
            m_pollingClock = std::make_unique<testsupport::PollingClock>([this] { return LonsimAnswerAwaited(); });
        HmrTest::SetUp();
    }
    void TearDown() override
    {
        HmrTest::TearDown();
        m_pollingClock.reset();
    }

    // What the first release stored: a trend on loop 3's manual value by its old NV index, a start/stop
    // loop reversed and a loop's demand-limit bump in percent.
    void StoreOldConfiguration()
    {
        EditStored(Hmr(), ImageKind::FV, "Flex_ThermSt_Config3", [](pluginkit::CConfigImage& loop) {
            loop.SetBits("Type", 1);
            loop.SetBits("ModStage", 0);
        });
        vn36a::CTrendTable trends(context());
        pluginkit::CConfigImage image = context().FV(vn36a::kTrendConfigFV);
        trends.ReadTrendConfig(image);
        trends[0].type = vn36a::trendtype::Periodic;
        trends[0].point = {.subnet = 1, .node = kNode, .nvIndex = 250, .attributeId = 40, .byteOffset = 1,
                           .length = 1, .dataType = 9, .unit = 95};
        trends[0].headerSubnet = 1;
        trends[0].headerNode = kNode;
        trends[0].sampleRate = 6;
        ASSERT_TRUE(trends.WriteTrendConfig(image));
        ASSERT_TRUE(image.Store()) << image.Error().toStdString();
        EditStored(Hmr(), ImageKind::FV, "Start_Stop_Runtime",
                   [](pluginkit::CConfigImage& runtime) { runtime.SetBits("Direct_Reverse_2", 1); });
        EditStored(Hmr(), ImageKind::FV, "Flex_ThermSt_Runtime",
                   [](pluginkit::CConfigImage& runtime) { runtime.SetFloat("DlcBump_3", 200); });
    }
    // The project as the first release left it, deleted and restored from its file; the restored
    // network open and connected again.
    void RestoreAsRelease1()
    {
        for (const QString& statement : olderprojects::WithVersion("01.05.00.00"))
            Db().ExecuteSQL(statement);
        m_context.End();
        m_network->Disconnect();
        const QString file = Db().GetDatabaseName();
        Db().CloseConnection();
        const QString sets = m_dir.file("sets"), root = m_dir.file("root");
        ASSERT_TRUE(QDir().mkpath(sets) && QDir().mkpath(root));
        const QString set = sets + "/Plant.mdb";
        ASSERT_TRUE(QFile::copy(file, set));
        Current()->Close();
        m_network = nullptr;
        m_hmr = nullptr;
        Workspace().DeleteProjectFiles("Plant");
        const DriveProbe previous = SetDriveProbe([](const QString& path) {
            return DriveInfo{DriveKind::Fixed, qint64(1) << 40, QFileInfo(path).absolutePath()};
        });
        auto* restored = new CProject(&Workspace());
        Workspace().SetCurrentProject(restored);
        QString source = set;
        const int result = restored->Restore(source, root, kLog, 1);
        SetDriveProbe(previous);
        ASSERT_EQ(result, 1) << messages().texts().join('\n').toStdString();
        Current()->OpenNetwork("North");
        m_network = Current()->CurrentNetwork();
        ASSERT_NE(m_network, nullptr);
        m_subnet = m_network->Subnets().empty() ? nullptr : m_network->Subnets().front();
        // The plant's end disconnects the network it was given.
        if (GetParam() == plugintest::Site::Udp) {
            m_lonsimNetwork = m_network;
            m_lonsimSubnet = m_subnet;
        }
        ASSERT_EQ(m_network->Connect(), 1) << messages().texts().join('\n').toStdString();
        m_hmr = m_network->FindController(kName);
        ASSERT_NE(m_hmr, nullptr);
        Begin();
    }
    QStringList LogLines()
    {
        QFile log(platform::logFilePath(kLog));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts)
                                             : QStringList();
    }
    void ExpectRepaired()
    {
        vn36a::CTrendTable trends(context());
        trends.ReadTrendConfig(context().FV(vn36a::kTrendConfigFV));
        const pointrecords::PointRecord& point = trends[0].point;
        EXPECT_EQ(point.nvIndex, 236);
        EXPECT_EQ(point.attributeId, 11);
        EXPECT_EQ(point.byteOffset, 0);
        EXPECT_EQ(point.dataType, 3);
        EXPECT_EQ(point.length, 4);
        EXPECT_EQ(point.unit, 98);
        EXPECT_EQ(context().FV("Start_Stop_Runtime").Bits("Direct_Reverse_2"), 0);
        EXPECT_FLOAT_EQ(context().FV("Flex_ThermSt_Runtime").Float("DlcBump_3"), 2);
        // The step reports nothing when the repair succeeds.
        const QStringList lines = LogLines();
        EXPECT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.filter("did not complete").isEmpty()) << lines.join('\n').toStdString();
    }

    static constexpr const char* kLog = "Plant_Restore.log";
    std::unique_ptr<testsupport::PollingClock> m_pollingClock;
};

TEST_P(RestoreEndToEnd, ARestoredRelease1ManagerIsRepairedAndCommissionsAsTheProjectHoldsIt)
{
    StoreOldConfiguration();
    RestoreAsRelease1();
    ExpectRepaired();
    messages().clear();
    ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    ExpectDeviceFileHoldsTheProject(Record(kName), 8);
    if (GetParam() == plugintest::Site::Udp) {
        plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, RestoreEndToEnd, ::testing::Values(plugintest::Site::InProcess, plugintest::Site::Udp),
                         [](const auto& info) { return info.param == plugintest::Site::Udp ? "Udp" : "InProcess"; });

} // namespace
