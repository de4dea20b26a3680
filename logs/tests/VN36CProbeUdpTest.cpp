// The VN36C probe of the controller list over the real transport: the kit on loopback UDP, the device
// in the lonsim program. A device that goes silent drops out of the list.
#include "CReadAlarmsLogsDlg.h"
#include "LogsFixture.h"

#include "CCommunication.h"
#include "CommState.h"
#include "LonKit.h"
#include "Settings.h"
#include "UdpPort.h"
#include "ZazaDariKit.h"

#include <QComboBox>
#include <QProcess>


namespace qenlogs {
namespace {

class VN36CProbeUdp : public logstest::LogsTest {
protected:
    void SetUp() override
    {
        LogsTest::SetUp();
        platform::setInstallDirectory(testsupport::binDirectory());
        comm::resetZazaDariBinding();
        comm::connectionState() = comm::ConnectionState();
        lonkit::resetKit();
        const int port = testsupport::unusedUdpPort();
        const QString site = dir.file("plant.site");
        QFile file(site);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("device TDX-1 type=30 neuron=0A0B0C0D0E20 domain=123456 subnet=2 node=3\n"
                   "  nv 5 nroPgmVer 6 000000000300\n");
        file.close();
        simulator.setProcessChannelMode(QProcess::MergedChannels);
        simulator.start(testsupport::binDirectory() + "/lonsim", {"--site", site, "--port", QString::number(port)});
        ASSERT_TRUE(simulator.waitForStarted(5000));
        QString seen;
        for (int waited = 0; waited < 10000 && !seen.contains("listening"); waited += 50) {
            simulator.waitForReadyRead(50);
            seen += QString::fromLocal8Bit(simulator.readAll());
        }
        ASSERT_TRUE(seen.contains("listening")) << seen.toStdString();
        platform::writeSetting(lonkit::kLinkSettingsKey, "Members", QString("127.0.0.1:%1").arg(port),
                               platform::Hive::LocalMachine);
        ASSERT_NE(CCommunication().OpenComm("", "", 0, 0x123456, 3), 0);
        AddController("TDX-1", 30, 2, 3, 2, "0A0B0C0D0E20");
        AddController("HMR-A", 5, 1, 11);
    }
    void TearDown() override
    {
        if (comm::connectionState().open)
            CCommunication().CloseComm(1);
        lonkit::resetKit();
        comm::connectionState() = comm::ConnectionState();
        comm::resetZazaDariBinding();
        if (simulator.state() != QProcess::NotRunning) {
            simulator.terminate();
            simulator.waitForFinished(5000);
        }
        LogsTest::TearDown();
    }
    QStringList Listed()
    {
        CReadAlarmsLogsDlg dialog;
        dialog.m_nNetworkId = logstest::kNetwork;
        dialog.OnInitDialog();
        QStringList names;
        auto* combo = dialog.findChild<QComboBox*>(QString::number(IDC_CONTROLLER));
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }
    QProcess simulator;
};

TEST_F(VN36CProbeUdp, ListedWhileItAnswers)
{
    EXPECT_EQ(Listed(), (QStringList{"HMR-A", "TDX-1"}));
    simulator.terminate();
    simulator.waitForFinished(5000);
    EXPECT_EQ(Listed(), (QStringList{"HMR-A"}));
}

} // namespace
} // namespace qenlogs
