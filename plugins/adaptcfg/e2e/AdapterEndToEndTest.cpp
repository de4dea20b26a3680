// A serial adapter configured through the plug-in's core and prepared for dial-in by the program's own
// commissioning against the simulated type-201 device: the device holds the hang-up timer the
// project stores, and no trace of the run carries the modem password.
#include "AdapterConfig.h"
#include "AdapterFixture.h"
#include "CController.h"
#include "MessageBox.h"
#include "Paths.h"

#include <QDir>
#include <QFile>

namespace {

const char* const kSite = R"(
device RUDE type=201 neuron=04A5C1000601 domain=123456 subnet=1 node=10 state=2
)";

class AdapterEndToEndTest : public plugintest::PluginTest, public ::testing::WithParamInterface<plugintest::Site> {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(GetParam(), kSite));
        m_adapter = PluginTest::Add("RUDE_1", ctype::RUDE, 10, 1, 1, "04A5C1000601");
        ASSERT_NE(m_adapter, nullptr);
    }
    // Everything the run wrote into the program's log folder.
    static QByteArray Logs()
    {
        QByteArray all;
        const QDir folder(QFileInfo(platform::logFilePath(QStringLiteral("x"))).absolutePath());
        for (const QFileInfo& entry : folder.entryInfoList(QDir::Files)) {
            QFile file(entry.absoluteFilePath());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }

    // The hang-up timer the device keeps: in process, or from lonsim's dump.
    int DeviceTimer()
    {
        if (GetParam() == plugintest::Site::InProcess) {
            lonsim::Device* device = Devices().device("RUDE");
            return device && device->modem ? device->modem->hangupTimer : -2;
        }
        const QString dump = QString::fromLatin1(LonsimDump());
        const int at = dump.indexOf(QStringLiteral("  modem hangupTimer="));
        return at < 0 ? -2 : dump.mid(at + 20).section(QLatin1Char(' '), 0, 0).toInt();
    }

    CController* m_adapter = nullptr;
};

TEST_P(AdapterEndToEndTest, TheDeviceHoldsTheConfiguredTimerAndNoTraceHoldsThePassword)
{
    const QByteArray secret = "Pw9xKq2z";
    adaptcfg::AdapterSettings settings;
    settings.password = QString::fromLatin1(secret);
    settings.hangupTimer = 12;
    QString error;
    ASSERT_TRUE(adaptcfg::StoreAdapterSettings(Record("RUDE_1"), settings, &error)) << error.toStdString();

    messages().clear();
    messages().answer(platform::IDNO); // not the adapter on this PC's port: reached by its Neuron ID
    EXPECT_EQ(m_adapter->CommissionRude(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(DeviceTimer(), 12);
    EXPECT_EQ(Db().GetControllerConfigState(m_adapter->GetNetworkID(), m_adapter->GetSubnetID(), m_adapter->GetNodeID()), 2);

    // The password stays in the project's image, which the device's configuration needs.
    EXPECT_EQ(adaptcfg::LoadAdapterSettings(Record("RUDE_1")).password, settings.password);
    const QByteArray logs = Logs();
    EXPECT_FALSE(logs.contains(secret));
    EXPECT_FALSE(logs.toLower().contains(secret.toHex()));
}

INSTANTIATE_TEST_SUITE_P(Sites, AdapterEndToEndTest,
                         ::testing::Values(plugintest::Site::InProcess, plugintest::Site::Udp),
                         [](const auto& info) { return info.param == plugintest::Site::Udp ? "Udp" : "InProcess"; });

} // namespace
