#include "CController.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "ProjectFixture.h"
#include "PluginHost.h"
#include "SharedFunctions.h"
#include "strings.h"

class NetworkTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
    }
    // Stores a network through the project and loads it as the Open Network command does.
    CNetwork* AddAndLoad(const QString& name, int domain0Length = 1)
    {
        CNetwork added(Current());
        added.SetName(name);
        added.SetDomain0ID(7);
        added.SetDomain0Length(domain0Length);
        added.SetDomain1ID(44);
        added.SetDomain1Length(1);
        return StoreAndOpen(added);
    }
    CSubnet* AddSubnet(CNetwork* network, int id, const QString& name)
    {
        auto* subnet = new CSubnet;
        subnet->SetSubnetID(std::uint8_t(id));
        subnet->SetName(name);
        EXPECT_EQ(network->AddSubnet(subnet), 1);
        return subnet;
    }
    void AddControllerRow(int networkId, int subnetId, int node, const QString& name, int type, int state)
    {
        Current()->ProjectDatabase()->ExecuteSQL(
            "INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\", "
            "\"Neuron_ID\", \"Controller_Type\", \"Config_State\") VALUES (?, ?, ?, ?, ?, ?, ?)",
            {node, networkId, subnetId, name, "000000000000", type, state});
        Current()->ProjectDatabase()->ExecuteSQL(
            "UPDATE \"Subnets\" SET \"No_Of_Controllers\" = \"No_Of_Controllers\" + 1 WHERE \"Network_ID\" = ? "
            "AND \"Subnet_ID\" = ?",
            {networkId, subnetId});
    }
};

TEST_F(NetworkTest, AddedNetworkHasItsRowsAndTreeItem)
{
    CNetwork* network = AddAndLoad("North");
    EXPECT_GT(network->GetNetworkID(), 0);
    EXPECT_EQ(Value("SELECT \"Network_Name\" FROM \"Networks\" WHERE \"Network_ID\" = ?", {network->GetNetworkID()})
                  .toString(),
              "North");
    QStringList networks;
    Workspace().GetNetworksOfProject("Plant", networks);
    EXPECT_EQ(networks, QStringList{"North"});
    EXPECT_EQ(TreeTexts(Tree()->FindNetworkItem("Plant", "North")), QStringList{"Point Groups"});
    EXPECT_EQ(Current()->OpenNetworks().size(), 1u);
}

TEST_F(NetworkTest, ActiveDomainFollowsTheLengthOfDomainZero)
{
    CNetwork* first = AddAndLoad("First", 1);
    EXPECT_EQ(first->GetActiveDomainIndex(), 0);
    EXPECT_EQ(first->GetActiveDomainID(), 7);
    CNetwork* second = AddAndLoad("Second", 0);
    EXPECT_EQ(second->GetActiveDomainIndex(), 1);
    EXPECT_EQ(second->GetActiveDomainID(), 44);
    EXPECT_EQ(second->GetActiveDomainLength(), 1);

    std::uint8_t flag = 1;
    GetNetworkDomainIndexFlag(second->GetNetworkID(), flag);
    EXPECT_EQ(flag, 0x80);
    GetNetworkDomainIndexFlag(first->GetNetworkID(), flag);
    EXPECT_EQ(flag, 0);
    GetNetworkDomainIndexFlag(999, flag);
    EXPECT_EQ(flag, 0);
}

TEST_F(NetworkTest, ReloadedNetworkBringsItsSubnetsAndControllers)
{
    CNetwork* network = AddAndLoad("North");
    const int id = network->GetNetworkID();
    AddSubnet(network, 3, "FLOOR 1");
    AddSubnet(network, 5, "FLOOR 2");
    AddControllerRow(id, 3, 1, "VAV_1", 3, 2);
    AddControllerRow(id, 3, 2, "Vav_1", 6, 1);
    AddControllerRow(id, 5, 1, "HIDDEN", 255, 1);
    network->Close();
    EXPECT_TRUE(Current()->OpenNetworks().empty());
    EXPECT_TRUE(TreeTexts(Tree()->FindNetworkItem("Plant", "North")).isEmpty());

    auto* reloaded = new CNetwork(Current());
    Current()->SetCurrentNetwork(reloaded);
    reloaded->Load("North", 1);
    ASSERT_EQ(reloaded->Subnets().size(), 2u);
    CSubnet* floor1 = reloaded->Subnets().front();
    EXPECT_EQ(floor1->GetName(), "FLOOR 1");
    ASSERT_EQ(floor1->Controllers().size(), 2u);
    CController* vav = floor1->Controllers().front();
    EXPECT_EQ(vav->GetName(), "VAV_1");
    EXPECT_EQ(vav->GetControllerType(), 3);
    EXPECT_EQ(vav->GetConfigState(), 2);
    EXPECT_EQ(vav->GetNodeID(), 1);
    EXPECT_GT(vav->GetRecordID(), 0);

    // Names compare exactly.
    EXPECT_EQ(reloaded->FindController("VAV_1"), vav);
    EXPECT_EQ(reloaded->FindController("Vav_1"), floor1->Controllers().back());
    EXPECT_EQ(reloaded->FindController("vav_1"), nullptr);

    EXPECT_EQ(TreeTexts(Tree()->FindNetworkItem("Plant", "North")), (QStringList{"FLOOR 1", "FLOOR 2", "Point Groups"}));
    EXPECT_EQ(TreeTexts(Tree()->FindSubnetItem("Plant", "North", "FLOOR 1")), (QStringList{"VAV_1", "Vav_1"}));
    EXPECT_TRUE(TreeTexts(Tree()->FindSubnetItem("Plant", "North", "FLOOR 2")).isEmpty());
}

TEST_F(NetworkTest, SubnetsAddedAndDeletedKeepTheCount)
{
    CNetwork* network = AddAndLoad("North");
    const int id = network->GetNetworkID();
    AddSubnet(network, 3, "A");
    AddSubnet(network, 4, "B");
    EXPECT_EQ(network->GetNoOfSubnets(), 2);
    EXPECT_EQ(Value("SELECT \"No_Of_Subnets\" FROM \"Networks\" WHERE \"Network_ID\" = ?", {id}).toInt(), 2);
    EXPECT_EQ(network->DeleteSubnet("A"), 1);
    EXPECT_EQ(network->GetNoOfSubnets(), 1);
    EXPECT_EQ(Value("SELECT \"No_Of_Subnets\" FROM \"Networks\" WHERE \"Network_ID\" = ?", {id}).toInt(), 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Subnets\" WHERE \"Network_ID\" = ?", {id}).toInt(), 1);
    ASSERT_EQ(network->Subnets().size(), 1u);
    EXPECT_EQ(network->Subnets().front()->GetName(), "B");
    EXPECT_EQ(Tree()->FindSubnetItem("Plant", "North", "A"), nullptr);
}

TEST_F(NetworkTest, EditRenamesEverywhere)
{
    CNetwork* network = AddAndLoad("North");
    network->SetName("South");
    network->SetHostName("plant.example");
    EXPECT_EQ(network->Edit("North"), 1);
    EXPECT_EQ(Value("SELECT \"HostName\" FROM \"Networks\" WHERE \"Network_ID\" = ?", {network->GetNetworkID()})
                  .toString(),
              "plant.example");
    QStringList networks;
    Workspace().GetNetworksOfProject("Plant", networks);
    EXPECT_EQ(networks, QStringList{"South"});
    EXPECT_NE(Tree()->FindNetworkItem("Plant", "South"), nullptr);
}

TEST_F(NetworkTest, ConnectHandsTheDestinationTextToTheConnection)
{
    const struct {
        const char *host, *ip, *login, *password, *destination;
    } cases[] = {
        {"", "", "", "", "hello"},
        {"", "", "admin", "secret", "hello;admin=secret"},
        {"plant.example", "", "", "", "plant.example"},
        {"plant.example", "0.0.0.0", "", "", "plant.example"},
        {"plant.example", "10.1.2.3", "admin", "", "10.1.2.3;admin="},
    };
    CNetwork* network = AddAndLoad("North");
    network->SetTelephoneNo("  0049 89  ");
    for (const auto& c : cases) {
        m_comm->opens.clear();
        network->SetHostName(c.host);
        network->SetIPAddress(c.ip);
        network->SetLogin(c.login, c.password);
        ASSERT_EQ(network->Connect(), 1);
        EXPECT_EQ(m_comm->opens, QStringList{QString("0049 89|%1|0|7|1").arg(c.destination)});
    }
    EXPECT_EQ(m_app->MainFrame()->PaneText(1), "ONLINE");

    m_comm->settings.connectionType = 0; // direct: the number is not dialled
    m_comm->settings.networkInterface = 1;
    m_comm->opens.clear();
    network->SetLogin({}, {});
    network->SetHostName({});
    network->SetIPAddress({});
    ASSERT_EQ(network->Connect(), 1);
    EXPECT_EQ(m_comm->opens, QStringList{"|hello|0|7|1"});
}

TEST_F(NetworkTest, FailedConnectionsLeaveTheNetworkOffLine)
{
    CNetwork* network = AddAndLoad("North");
    m_comm->hasSettings = false;
    EXPECT_EQ(network->Connect(), 0);
    EXPECT_TRUE(m_comm->opens.isEmpty());
    m_comm->hasSettings = true;
    m_comm->openResult = 0;
    EXPECT_EQ(network->Connect(), 0);
    EXPECT_EQ(network->IsConnected(), 0);
    EXPECT_EQ(m_app->MainFrame()->PaneText(1), "OFFLINE");
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(NetworkTest, DisconnectKeepsTheNetworkConnectedWhenTheConnectionDoesNotClose)
{
    CNetwork* network = AddAndLoad("North");
    ASSERT_EQ(network->Connect(), 1);
    Current()->SetConnectedNetwork(network);
    m_comm->closeResult = 0;
    EXPECT_EQ(network->Disconnect(), 0);
    EXPECT_EQ(network->IsConnected(), 1);
    m_comm->closeResult = 1;
    EXPECT_EQ(network->Disconnect(), 1);
    EXPECT_EQ(network->IsConnected(), 0);
    EXPECT_EQ(m_app->MainFrame()->PaneText(1), "OFFLINE");
}

TEST_F(NetworkTest, RemovingTheConnectedNetworkAsksFirst)
{
    CNetwork* network = AddAndLoad("North");
    const int id = network->GetNetworkID();
    ASSERT_EQ(network->Connect(), 1);
    Current()->SetConnectedNetwork(network);

    testsupport::messages().answer(platform::IDNO);
    EXPECT_EQ(Current()->RemoveNetwork("North"), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_REMOVE_CONNECTED_NETWORK)});
    EXPECT_EQ(Current()->ConnectedNetwork(), network);
    EXPECT_EQ(Current()->OpenNetworks().size(), 1u);

    testsupport::messages().answer(platform::IDYES);
    EXPECT_EQ(Current()->RemoveNetwork("North"), 1);
    EXPECT_EQ(m_comm->closes, 1);
    EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
    EXPECT_EQ(Current()->CurrentNetwork(), nullptr);
    EXPECT_TRUE(Current()->OpenNetworks().empty());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Networks\" WHERE \"Network_ID\" = ?", {id}).toInt(), 0);
    EXPECT_EQ(Tree()->FindNetworkItem("Plant", "North"), nullptr);
}

TEST_F(NetworkTest, WithoutTheCommunicationLibraryConnectSaysSo)
{
    m_app.reset(); // a program built without the library
    m_started = false;
    m_app = std::make_unique<CTestApp>(CreateUnavailableCommServices());
    ASSERT_EQ(Start(), 1);
    ASSERT_NE(Create("Other"), nullptr);
    CNetwork* network = AddAndLoad("West");
    EXPECT_EQ(network->Connect(), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_COMM_NOT_AVAILABLE)});
}
