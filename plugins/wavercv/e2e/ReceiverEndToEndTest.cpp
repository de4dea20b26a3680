// A receiver whose first sensor the plug-in's Apply assigned to a fan-coil, both commissioned by the
// program's own commissioning with the shipped modules (in process and over UDP through lonsim):
// the devices hold the project's tables, a space temperature the receiver sends reaches the
// fan-coil's input, and a restore of the saved project finds the sensor's bindings where the
// receiver's configuration says.
#include "CWirelessReceiver.h"
#include "DeviceProofs.h"
#include "DriveInfo.h"
#include "WavercvFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class ReceiverEndToEnd : public WavercvTest, public ::testing::WithParamInterface<plugintest::Site> {
protected:
    plugintest::Site SiteKind() const override { return GetParam(); }
    // The receiver's memory file holds its timing, sensor table and refresh rate.
    QByteArray SiteText() const override
    {
        return "device RF_1 type=34 neuron=04A5C1000734\n  memfile 0 89\n"
               "device FCU_B type=10 neuron=000000000010\n  file 0 8\n";
    }
    std::vector<Peer> Peers() const override { return {{"FCU_B", ctype::FCU, 6, 1, 0, "000000000010"}}; }

    template <class F> auto OnDevices(F f)
    {
        decltype(f()) result{};
        Devices().withDevices([&](auto&) { result = f(); });
        return result;
    }
    CController& Controller(const char* name) { return *m_network->FindController(QLatin1String(name)); }
    // Sensor "Lobby" at a-bc-de in slot 0, fed to FCU_B, as the dialog's Apply stores it.
    void Configure()
    {
        wavercv::CWirelessReceiver receiver(context());
        receiver.Load();
        receiver.PrepareGrid();
        QString refusal;
        ASSERT_EQ(receiver.AddSensors(1, 0, &refusal), std::vector<int>{0});
        receiver.ChooseController(0, "FCU_B");
        const wavercv::ApplyOutcome outcome = receiver.Apply({{0, "Lobby", "a-bc-de"}}, 24);
        ASSERT_TRUE(outcome.applied) << outcome.error.toStdString();
        ASSERT_EQ(SensorPairs(0, "FCU_B"), "111");
        // The fan-coil's own hardware code.
        const ControllerData fcu = Record("FCU_B");
        ASSERT_TRUE(Db().UpdateControllerModelTypeInProjDbs(fcu.Network_ID, fcu.Subnet_ID, fcu.Controller_ID, 4));
    }
    void Commission(const char* name)
    {
        messages().clear();
        ASSERT_EQ(Controller(name).Commission(1, 0), 1) << name << ": " << messages().texts().join('\n').toStdString();
    }
};

TEST_P(ReceiverEndToEnd, TheSensorsTemperatureReachesItsControllerAndARestoreFindsItsBindings)
{
    Configure();
    Commission("RF_1");
    Commission("FCU_B");
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();

    if (GetParam() == plugintest::Site::Udp) {
        // lonsim tells its devices' tables: each holds the project's, and the receiver's output and
        // the fan-coil's input share their selector.
        const std::string dump = LonsimDump().toStdString();
        const std::unique_ptr<lonsim::Device> rf = plugintest::DeviceFromDump(dump, "RF_1");
        const std::unique_ptr<lonsim::Device> fcu = plugintest::DeviceFromDump(dump, "FCU_B");
        ExpectDeviceHoldsTheProject(Record("RF_1"));
        ExpectDeviceHoldsTheProject(Record("FCU_B"));
        ASSERT_NE(rf->nvByName("nvoSpaceTemp0"), nullptr);
        ASSERT_NE(fcu->nvByName("nviSpaceTemp"), nullptr);
        EXPECT_EQ(rf->nvByName("nvoSpaceTemp0")->selector(), fcu->nvByName("nviSpaceTemp")->selector());
        return;
    }
    ExpectDeviceHoldsTheProject(Record("RF_1"));
    ExpectDeviceHoldsTheProject(Record("FCU_B"));
    // The receiver's memory file holds the sensor's address, subnet, node and alarm type.
    const std::string table = OnDevices([&] {
        const lonproto::Bytes file = Devices().device("RF_1")->memoryFile(0);
        return lonproto::hex(file.data() + 4, 6);
    });
    EXPECT_EQ(QString::fromStdString(table).toLower(), "0abcde010648");
    const lonproto::Bytes temperature{0x09, 0xC4};
    ASSERT_TRUE(OnDevices([&] { return Devices().device("RF_1")->setOutput("nvoSpaceTemp0", temperature); }));
    EXPECT_EQ(OnDevices([&] { return lonproto::hex(Devices().device("FCU_B")->nvByName("nviSpaceTemp")->value); }),
              lonproto::hex(temperature));

    // Saved, deleted and restored: the restore's wireless check reports nothing missing.
    const int bindings = BindingCount();
    m_network->Disconnect();
    const DriveProbe previous = SetDriveProbe([](const QString& path) {
        return DriveInfo{DriveKind::Fixed, qint64(1) << 40, QFileInfo(path).absolutePath()};
    });
    const QString sets = m_dir.file("sets"), root = m_dir.file("root");
    ASSERT_TRUE(QDir().mkpath(sets) && QDir().mkpath(root));
    QString set = sets + "/Plant.ntb";
    ASSERT_EQ(Current()->Backup(set), 1);
    Current()->Close();
    m_network = nullptr;
    Workspace().DeleteProjectFiles("Plant");
    auto* restored = new CProject(&Workspace());
    Workspace().SetCurrentProject(restored);
    const int result = restored->Restore(set, root, "Plant_Restore.log", 1);
    SetDriveProbe(previous);
    ASSERT_EQ(result, 1) << messages().texts().join('\n').toStdString();
    QFile log(platform::logFilePath("Plant_Restore.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("Checking configuration of 'RF_1' in network North:")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter("Although").isEmpty()) << lines.join('\n').toStdString();
    EXPECT_EQ(BindingCount(), bindings);
}

INSTANTIATE_TEST_SUITE_P(Links, ReceiverEndToEnd, ::testing::Values(plugintest::Site::InProcess, plugintest::Site::Udp),
                         [](const auto& info) { return info.param == plugintest::Site::Udp ? "Udp" : "InProcess"; });

} // namespace
