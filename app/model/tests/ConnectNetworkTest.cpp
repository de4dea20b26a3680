// A network made and loaded by the model goes on line through the communication library, over an
// in-process channel to simulated devices, with no window; its devices answer at the nodes the
// subnet gave them.
#include "CCommunication.h"
#include "CController.h"
#include "CSubnet.h"
#include "CommState.h"
#include "ControllerModels.h"
#include "ModelTestSupport.h"
#include "Link.h"
#include "Settings.h"
#include "SharedFunctions.h"


namespace {

// The two devices the test adds, configured in the network's domain at the nodes the subnet's
// allocator hands out first.
const char* const kSite = R"(
device FCU-1 type=10 neuron=04A5C1000301 domain=123456 subnet=1 node=1
  nv 0 nviInUse 2 0000
device VAV-1 type=3 neuron=04A5C1000302 domain=123456 subnet=1 node=2
  nv 0 nviInUse 2 0000
)";

class ConnectNetworkTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        std::string error;
        ASSERT_TRUE(m_devices.Load(kSite, error)) << error;
        modeltest::UsePcLonCard();
        m_lon = CreateLonCommServices();
        Workspace().SetCommunication(m_lon.get());
    }
    void TearDown() override
    {
        if (Current())
            Current()->Close();
        ModelTest::TearDown();
    }
    bool Answers(int subnet, int node)
    {
        CEchelonBusAddress address;
        address.Make_LonBus_Address(std::uint8_t(node), std::uint8_t(subnet));
        unsigned char status[255];
        return CCommunication().QueryStatus(address, status) != 0;
    }

    SimulatedDevices m_devices;
    std::unique_ptr<CommServices> m_lon;
};

} // namespace

// The PC card's settings are read whole, so that no serial port is opened to probe it.
TEST_F(ConnectNetworkTest, APcCardConnectionProbesNoSerialPort)
{
    CommSettings settings;
    ASSERT_TRUE(m_lon->GetCommParameters(settings));
    EXPECT_EQ(settings.connectionType, 0);
    EXPECT_EQ(settings.networkInterface, 2);
    EXPECT_FALSE(SerialPortProbeNeeded(settings.connectionType, settings.networkInterface));
}

TEST_F(ConnectNetworkTest, LoadedNetworkConnectsReachesItsDevicesAndDisconnects)
{
    ASSERT_NE(Create("Plant"), nullptr);
    CNetwork* network = AddCurrentNetwork("North", 0x123456, 3);
    auto* subnet = new CSubnet;
    subnet->SetSubnetID(1);
    subnet->SetName("FLOOR 1");
    ASSERT_EQ(network->AddSubnet(subnet), 1);
    for (const auto& [name, type] : {std::pair<const char*, int>{"FCU_1", ctype::FCU}, {"VAV_1", ctype::VAVII}})
        ASSERT_NE(modeltest::AddController(*subnet, name, type), nullptr) << name;
    network->Close();

    Current()->OpenNetwork("North");
    network = Current()->CurrentNetwork();
    ASSERT_NE(network, nullptr);
    ASSERT_EQ(network->Subnets().size(), 1u);
    ASSERT_EQ(network->Subnets().front()->Controllers().size(), 2u);
    EXPECT_EQ(network->FindController("VAV_1")->GetNodeID(), 2);

    ASSERT_EQ(network->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    Current()->SetConnectedNetwork(network);
    EXPECT_EQ(m_notices.panes[1], "ONLINE");
    EXPECT_TRUE(comm::connectionState().open);
    for (CController* controller : network->Subnets().front()->Controllers())
        EXPECT_TRUE(Answers(1, controller->GetNodeID())) << controller->GetName().toStdString();
    EXPECT_FALSE(Answers(1, 3)) << "no device stands at node 3";

    ASSERT_EQ(network->Disconnect(), 1);
    EXPECT_EQ(m_notices.panes[1], "OFFLINE");
    EXPECT_FALSE(comm::connectionState().open);
    EXPECT_EQ(m_notices.waiting, 0);
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();
}

// The kit's link over UDP, as the program runs: without a channel on the other side the network
// stays off line with the reason, naming where it looked; with the simulator listening it goes on
// line.
TEST_F(ModelTest, ConnectOverUdpNeedsAChannelThatAnswers)
{
    platform::setInstallDirectory(testsupport::binDirectory());
    comm::resetZazaDariBinding();
    comm::connectionState() = comm::ConnectionState();
    lonkit::resetKit();
    const testsupport::SilentUdpPort silent;
    const QString members = QStringLiteral("127.0.0.1:%1").arg(silent.port());
    const auto lm = platform::Hive::LocalMachine;
    modeltest::UsePcLonCard();
    platform::writeSetting(lonkit::kLinkSettingsKey, "LON 1", members, lm);
    platform::writeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", 500, lm);
    std::unique_ptr<CommServices> lon = CreateLonCommServices();
    Workspace().SetCommunication(lon.get());
    ASSERT_NE(Create("Plant"), nullptr);
    CNetwork* network = AddCurrentNetwork("North", 0x123456, 3);

    EXPECT_EQ(network->Connect(), 0);
    EXPECT_NE(m_notices.panes[1], "ONLINE");
    EXPECT_FALSE(comm::connectionState().open);
    EXPECT_EQ(lon->GetLastConnectError(),
              QStringLiteral("PCLTA in slot PCCLON1: No answer from the LON channel at %1 within 500 ms; for a router "
                             "that does not answer the status question, set the LON link's probe time-out "
                             "(\"ProbeTimeout\") to 0")
                  .arg(members));

    lonsim::Simulator simulator;
    std::string error;
    ASSERT_TRUE(simulator.loadSite("device FCU-1 type=10 neuron=04A5C1000301 domain=123456 subnet=1 node=1\n",
                                   &error))
        << error;
    auto link = std::make_shared<lonproto::UdpLink>(lonproto::UdpEndpoint{"127.0.0.1", 0},
                                                    std::vector<lonproto::UdpEndpoint>{}, true);
    ASSERT_TRUE(link->open(&error)) << error;
    simulator.setLink(link);
    // The answer is waited for as long as a busy machine may need; a prompt one ends the wait.
    platform::writeSetting(lonkit::kLinkSettingsKey, "LON 1", QStringLiteral("127.0.0.1:%1").arg(link->localPort()), lm);
    platform::writeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", 30000, lm);
    ASSERT_EQ(network->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(m_notices.panes[1], "ONLINE");
    EXPECT_TRUE(lon->GetLastConnectError().isEmpty());
    Current()->SetConnectedNetwork(network);
    ASSERT_EQ(network->Disconnect(), 1);
    Current()->SetConnectedNetwork(nullptr);

    simulator.setLink(nullptr);
    Workspace().SetCommunication(&m_comm);
    Current()->Close();
    platform::removeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", lm);
    lonkit::resetKit();
    comm::connectionState() = comm::ConnectionState();
    comm::resetZazaDariBinding();
}
