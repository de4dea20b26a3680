// Network objects: storing, loading with subnets and controllers, editing, connecting and removing
// networks, and their routers.
#include "CController.h"
#include "CNetwork.h"
#include "CRouter.h"
#include "CSubnet.h"
#include "ModelTestSupport.h"
#include "SharedFunctions.h"
#include "strings.h"

class NetworkObjectTest : public ModelTest {
protected:
    void SetUp() override
    {
        // The base has to run first: Create works on the workspace it sets up, and the recorder is
        // attached there.
        ModelTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
    }
    // Stores a network through the project and loads it as the Open Network command does.
    CNetwork* AddAndLoad(const QString& name, int domain0Length = 1)
    {
        // This object lives only until the return, so callers get the network the project loaded,
        // not this one. Domain 0 has id 7 and domain 1 has id 44 with length 1; a domain0Length of
        // 0 therefore leaves domain 1 as the usable one.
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
        // The qualified name is needed, since a plain AddSubnet would find this member instead of
        // the shared function.
        return modeltest::AddSubnet(*network, id, name);
    }
    // Writes the row by SQL, past the model: no notice is sent, and a network already loaded
    // doesn't gain the controller until it is closed and opened again.
    void AddControllerRow(int networkId, int subnetId, int node, const QString& name, int type, int state)
    {
        modeltest::AddControllerRow(*Current()->ProjectDatabase(), networkId, subnetId, node, name, type, state);
    }
};

TEST_F(NetworkObjectTest, AddedNetworkHasItsRowsAndNotices)
{
    CNetwork* network = AddAndLoad("North");
    EXPECT_GT(network->GetNetworkID(), 0);
    EXPECT_EQ(Value("SELECT \"Network_Name\" FROM \"Networks\" WHERE \"Network_ID\" = ?", {network->GetNetworkID()})
                  .toString(),
              "North");
    QStringList networks;
    Workspace().GetNetworksOfProject("Plant", networks);
    EXPECT_EQ(networks, QStringList{"North"});
    EXPECT_TRUE(m_notices.Has("network added North"));
    EXPECT_TRUE(m_notices.Has("network loaded North"));
    EXPECT_EQ(m_notices.panes[0], LoadString(IDS_READY));
    EXPECT_EQ(m_notices.waiting, 0);
    // The zero above would also hold if nothing had ever waited; with this count it shows that
    // every wait begun was ended.
    EXPECT_GT(m_notices.waits, 0);
    EXPECT_EQ(Current()->OpenNetworks().size(), 1u);
}

// A domain 0 of length 0 counts as absent, so domain 1 becomes active: length 1 gives index 0 and
// id 7, length 0 gives index 1 and id 44.
TEST_F(NetworkObjectTest, ActiveDomainFollowsTheLengthOfDomainZero)
{
    CNetwork* first = AddAndLoad("First", 1);
    EXPECT_EQ(first->GetActiveDomainIndex(), 0);
    EXPECT_EQ(first->GetActiveDomainID(), 7);
    CNetwork* second = AddAndLoad("Second", 0);
    EXPECT_EQ(second->GetActiveDomainIndex(), 1);
    EXPECT_EQ(second->GetActiveDomainID(), 44);
    EXPECT_EQ(second->GetActiveDomainLength(), 1);

    // Starts at a value that none of the results uses. The flag is found by network id alone: 0x80
    // when domain 1 is active, 0 when domain 0 is, and 0 as well for an id that no network has.
    std::uint8_t flag = 1;
    GetNetworkDomainIndexFlag(second->GetNetworkID(), flag);
    EXPECT_EQ(flag, 0x80);
    GetNetworkDomainIndexFlag(first->GetNetworkID(), flag);
    EXPECT_EQ(flag, 0);
    GetNetworkDomainIndexFlag(999, flag);
    EXPECT_EQ(flag, 0);
}

TEST_F(NetworkObjectTest, ReloadedNetworkBringsItsSubnetsAndControllers)
{
    CNetwork* network = AddAndLoad("North");
    const int id = network->GetNetworkID();
    AddSubnet(network, 3, "FLOOR 1");
    AddSubnet(network, 5, "FLOOR 2");
    // The first two names differ only in case, which the exact name lookup further down depends
    // on.
    AddControllerRow(id, 3, 1, "VAV_1", 3, 2);
    AddControllerRow(id, 3, 2, "Vav_1", 6, 1);
    AddControllerRow(id, 5, 1, "HIDDEN", 255, 1);
    // Closing takes the object out of the project's open networks, so from here on the test works
    // with the reloaded one.
    network->Close();
    EXPECT_TRUE(Current()->OpenNetworks().empty());
    EXPECT_TRUE(m_notices.Has("network closed North"));

    // Emptied so that the comparison below sees just what OpenNetwork sends, and in its order: the
    // network is reported loaded before it is reported current.
    m_notices.notices.clear();
    Current()->OpenNetwork("North");
    CNetwork* reloaded = Current()->CurrentNetwork();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(m_notices.notices, (QStringList{"network loaded North", "current network"}));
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

    // Opening it again makes the loaded object current instead of loading a second one.
    Current()->SetCurrentNetwork(nullptr);
    // The current network was cleared just before, so finding the same object there again is the
    // work of this call.
    Current()->OpenNetwork("North");
    EXPECT_EQ(Current()->CurrentNetwork(), reloaded);
    EXPECT_EQ(Current()->OpenNetworks().size(), 1u);
}

TEST_F(NetworkObjectTest, SubnetsAddedAndDeletedKeepTheCount)
{
    CNetwork* network = AddAndLoad("North");
    const int id = network->GetNetworkID();
    AddSubnet(network, 3, "A");
    AddSubnet(network, 4, "B");
    EXPECT_EQ(network->GetNoOfSubnets(), 2);
    EXPECT_EQ(Value("SELECT \"No_Of_Subnets\" FROM \"Networks\" WHERE \"Network_ID\" = ?", {id}).toInt(), 2);
    // The number of subnets is kept both in the object and in the No_Of_Subnets column, and both
    // must go from 2 to 1 together with the deleted row.
    EXPECT_EQ(network->DeleteSubnet("A"), 1);
    EXPECT_EQ(network->GetNoOfSubnets(), 1);
    EXPECT_EQ(Value("SELECT \"No_Of_Subnets\" FROM \"Networks\" WHERE \"Network_ID\" = ?", {id}).toInt(), 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Subnets\" WHERE \"Network_ID\" = ?", {id}).toInt(), 1);
    ASSERT_EQ(network->Subnets().size(), 1u);
    EXPECT_EQ(network->Subnets().front()->GetName(), "B");
    EXPECT_TRUE(m_notices.Has("subnet added A 3"));
    EXPECT_TRUE(m_notices.Has("subnet deleted A 3"));
}

TEST_F(NetworkObjectTest, EditRenamesEverywhere)
{
    CNetwork* network = AddAndLoad("North");
    network->SetName("South");
    network->SetHostName("plant.example");
    // Edit is given the old name because SetName has already replaced it in the object, and the
    // rename notice needs both.
    EXPECT_EQ(network->Edit("North"), 1);
    EXPECT_EQ(Value("SELECT \"HostName\" FROM \"Networks\" WHERE \"Network_ID\" = ?", {network->GetNetworkID()})
                  .toString(),
              "plant.example");
    QStringList networks;
    Workspace().GetNetworksOfProject("Plant", networks);
    EXPECT_EQ(networks, QStringList{"South"});
    EXPECT_TRUE(m_notices.Has("network renamed North South"));
}

TEST_F(NetworkObjectTest, ConnectHandsTheDestinationTextToTheConnection)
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
    // The outer blanks are dropped and the inner one stays, so "0049 89" is what reaches the
    // connection.
    network->SetTelephoneNo("  0049 89  ");
    for (const auto& c : cases) {
        m_comm.opens.clear();
        network->SetHostName(c.host);
        network->SetIPAddress(c.ip);
        network->SetLogin(c.login, c.password);
        ASSERT_EQ(network->Connect(), 1);
        EXPECT_EQ(m_comm.opens, QStringList{QString("0049 89|%1|0|7|1").arg(c.destination)});
    }
    EXPECT_EQ(m_notices.panes[1], "ONLINE");

    m_comm.settings.connectionType = 0; // direct: the number is not dialled
    m_comm.settings.networkInterface = 1;
    m_comm.opens.clear();
    network->SetLogin({}, {});
    network->SetHostName({});
    network->SetIPAddress({});
    ASSERT_EQ(network->Connect(), 1);
    EXPECT_EQ(m_comm.opens, QStringList{"|hello|0|7|1"});
}

// Connect can fail at two points: without settings it gives up before any open is tried, and with
// settings the open itself can return 0. Both return 0 without a message box, and the wait is
// ended on these paths too.
TEST_F(NetworkObjectTest, FailedConnectionsLeaveTheNetworkOffLine)
{
    CNetwork* network = AddAndLoad("North");
    m_comm.hasSettings = false;
    EXPECT_EQ(network->Connect(), 0);
    EXPECT_TRUE(m_comm.opens.isEmpty());
    // Restored so that the second failure comes from the open and not from the settings again.
    m_comm.hasSettings = true;
    m_comm.openResult = 0;
    EXPECT_EQ(network->Connect(), 0);
    EXPECT_EQ(network->IsConnected(), 0);
    EXPECT_TRUE(m_notices.panes[1].isEmpty()); // never told it went on line
    EXPECT_EQ(m_notices.waiting, 0);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

// A failed close must not mark the network off line: Disconnect returns 0 and IsConnected stays 1,
// so a later call can try again and succeed.
TEST_F(NetworkObjectTest, DisconnectKeepsTheNetworkConnectedWhenTheConnectionDoesNotClose)
{
    CNetwork* network = AddAndLoad("North");
    ASSERT_EQ(network->Connect(), 1);
    Current()->SetConnectedNetwork(network);
    m_comm.closeResult = 0;
    EXPECT_EQ(network->Disconnect(), 0);
    EXPECT_EQ(network->IsConnected(), 1);
    m_comm.closeResult = 1;
    EXPECT_EQ(network->Disconnect(), 1);
    EXPECT_EQ(network->IsConnected(), 0);
    EXPECT_EQ(m_notices.panes[1], "OFFLINE");
}

TEST_F(NetworkObjectTest, RemovingTheConnectedNetworkAsksFirst)
{
    CNetwork* network = AddAndLoad("North");
    const int id = network->GetNetworkID();
    ASSERT_EQ(network->Connect(), 1);
    Current()->SetConnectedNetwork(network);

    // The answer is set beforehand because RemoveNetwork asks within the call. With No it returns
    // 0 and the network stays open and connected.
    testsupport::messages().answer(platform::IDNO);
    EXPECT_EQ(Current()->RemoveNetwork("North"), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_REMOVE_CONNECTED_NETWORK)});
    EXPECT_EQ(Current()->ConnectedNetwork(), network);
    EXPECT_EQ(Current()->OpenNetworks().size(), 1u);

    testsupport::messages().answer(platform::IDYES);
    EXPECT_EQ(Current()->RemoveNetwork("North"), 1);
    EXPECT_EQ(m_comm.closes, 1);
    // Both pointers must be cleared along with the removal, or the project would go on pointing at
    // a network it no longer has open.
    EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
    EXPECT_EQ(Current()->CurrentNetwork(), nullptr);
    EXPECT_TRUE(Current()->OpenNetworks().empty());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Networks\" WHERE \"Network_ID\" = ?", {id}).toInt(), 0);
    EXPECT_TRUE(m_notices.Has("network deleted North"));
}

TEST_F(NetworkObjectTest, WithoutTheCommunicationLibraryConnectSaysSo)
{
    const std::unique_ptr<CommServices> unavailable = CreateUnavailableCommServices(); // a program without it
    // The workspace gets a plain pointer and the test keeps ownership, so the object has to
    // outlive the Connect below.
    Workspace().SetCommunication(unavailable.get());
    CNetwork* network = AddAndLoad("West");
    // Unlike a refused open, which stays silent, this failure is told to the user in a message.
    EXPECT_EQ(network->Connect(), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_COMM_NOT_AVAILABLE)});
}

// A router is identified by its network and its name together, so "R1" can exist in both networks,
// and renaming or deleting in one must leave the other alone.
TEST_F(NetworkObjectTest, RoutersAreKeptPerNetworkAndRenamedByTheirOldName)
{
    CNetwork* north = AddAndLoad("North");
    CNetwork* south = AddAndLoad("South");
    const CRouter fresh;
    EXPECT_TRUE(fresh.GetName().isEmpty());
    EXPECT_EQ(fresh.Record().Side_A_ChannelType, 0);
    EXPECT_EQ(fresh.Record().Side_B_ChannelType, 0);

    // What a router joins, as added; another network's routers are its own.
    const struct {
        CNetwork* network;
        const char* name;
        int type, sideA, sideB, channelA, channelB;
    } added[] = {{north, "R1", 2, 1, 2, 1, 3}, {north, "R2", 1, 2, 3, 3, 3}, {south, "R1", 4, 5, 6, 1, 1}};
    for (const auto& a : added) {
        RouterData router;
        router.Network_ID = 999; // the network sets its own
        router.Router_Name = a.name;
        router.Router_Type = a.type;
        router.Side_A_ID = a.sideA;
        router.Side_B_ID = a.sideB;
        router.Side_A_ChannelType = a.channelA;
        router.Side_B_ChannelType = a.channelB;
        ASSERT_EQ(a.network->AddRouter(router), 1) << a.name;
        // AddRouter writes the network's own id back into the caller's record, replacing the 999.
        EXPECT_EQ(router.Network_ID, a.network->GetNetworkID());
    }
    EXPECT_EQ(north->GetNoOfRouters(), 2);
    EXPECT_EQ(south->GetNoOfRouters(), 1);
    EXPECT_FALSE(north->IsRouterUnique("R2"));
    EXPECT_TRUE(south->IsRouterUnique("R2"));
    const std::vector<CRouter> routers = north->GetRouterList();
    ASSERT_EQ(routers.size(), 2u);
    // Picks R1 by name, so the test doesn't depend on the order of the list. The reference points
    // into routers, which must stay alive while r1 is used.
    const RouterData& r1 = routers[0].GetName() == "R1" ? routers[0].Record() : routers[1].Record();
    EXPECT_EQ(r1.Network_ID, north->GetNetworkID());
    EXPECT_EQ(r1.Router_Type, 2);
    EXPECT_EQ(r1.Side_A_ID, 1);
    EXPECT_EQ(r1.Side_B_ID, 2);
    // The channel types are stored but not read back: the record keeps what its caller put there.
    EXPECT_EQ(r1.Side_A_ChannelType, 0);
    EXPECT_EQ(r1.Side_B_ChannelType, 0);
    EXPECT_EQ(Value("SELECT \"Side_B_ChannelType\" FROM \"Router\" WHERE \"Router_Name\" = 'R1' AND \"Network_ID\" = ?",
                    {north->GetNetworkID()})
                  .toInt(),
              3);

    // Renamed: the row found by its old name takes the new name and keeps what it joins.
    CRouter renamed(r1);
    // The new name comes first and the old one second.
    EXPECT_EQ(renamed.Edit("R9", "R1"), 1);
    EXPECT_EQ(renamed.GetName(), "R9");
    EXPECT_TRUE(north->IsRouterUnique("R1"));
    RouterData loaded;
    loaded.Network_ID = north->GetNetworkID();
    loaded.Router_Name = "R9";
    // Load looks up the network id and name already in the record and fills in the rest; it
    // returns 0 when no row matches.
    EXPECT_EQ(CRouter().Load(loaded), 1);
    EXPECT_EQ(loaded.Side_B_ID, 2);
    EXPECT_EQ(loaded.Router_Type, 2);
    EXPECT_EQ(CRouter(loaded).Edit("R8", "R7"), 0) << "no router of that name to rename";
    loaded.Router_Name = "R1";
    EXPECT_EQ(CRouter().Load(loaded), 0) << "no router of the old name is left";
    RouterData southern;
    southern.Network_ID = south->GetNetworkID();
    southern.Router_Name = "R1";
    ASSERT_EQ(CRouter().Load(southern), 1);
    EXPECT_EQ(southern.Side_A_ID, 5) << "the other network's router of that name stays as it was";

    // Leaves north with the renamed R9 alone, while the count for south stays at 1.
    EXPECT_EQ(north->DeleteRouter("R2"), 1);
    EXPECT_EQ(north->GetNoOfRouters(), 1);
    EXPECT_EQ(south->GetNoOfRouters(), 1);
    EXPECT_EQ(north->GetRouterList().front().GetName(), "R9");
}
