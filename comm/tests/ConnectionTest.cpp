// Opening and closing the process's one connection and preparing the local interface.
#include "CommFixture.h"

#include "CommStrings.h"
#include "MessageRecorder.h"
#include "Settings.h"
#include "UdpPort.h"

using commtest::CommTest;

namespace {

class ConnectionTest : public CommTest {
protected:
    lonproto::Node localInterface()
    {
        lonproto::Node copy;
        lonkit::withLocalInterface([&](lonproto::Node& n) {
            copy.state = n.state;
            copy.domains = n.domains;
        });
        return copy;
    }
};

void setSettings(int connect, int iface, const QString& proxy = {})
{
    const char* key = "SOFTWARE\\Velmora Inc\\Trellan\\Comm";
    const auto lm = platform::Hive::LocalMachine;
    platform::writeSetting(key, "Port", 1u, lm);
    platform::writeSetting(key, "Baud", 38400u, lm);
    platform::writeSetting(key, "Connect", unsigned(connect), lm);
    platform::writeSetting(key, "NInterface", unsigned(iface), lm);
    platform::writeSetting(key, "PCCName", "UNUSED", lm);
    platform::writeSetting(key, "ProxyAddress", proxy, lm);
}

} // namespace

TEST_F(ConnectionTest, OpenPreparesAFreshInterfaceWithTheNetworkDomainInTheGivenEntry)
{
    ASSERT_EQ(localInterface().state, lonproto::kUnconfigured);
    ASSERT_TRUE(comm.OpenComm("", "", 1, 0x123456, 3));
    const lonproto::Node n = localInterface();
    EXPECT_EQ(n.state, 4);
    EXPECT_EQ(n.domains[1].length, 3);
    EXPECT_EQ(n.domains[1].id[0], 0x12);
    EXPECT_EQ(n.domains[1].id[1], 0x34);
    EXPECT_EQ(n.domains[1].id[2], 0x56);
    EXPECT_EQ(n.domains[1].subnet, 121);
    EXPECT_EQ(n.domains[1].nodeByte, 0xF9);
    EXPECT_EQ(n.domains[0].length, 0);
    EXPECT_EQ(comm::connectionState().localSubnet, 121);
    EXPECT_EQ(comm::connectionState().localNode, 121);
    EXPECT_EQ(comm.get_domain_index(), 1);

    // The prepared interface reaches the configured device in its domain.
    unsigned char status[255];
    CEchelonBusAddress ahuAddress = to("0A0B0C0D0E0F");
    EXPECT_TRUE(comm.QueryStatus(ahuAddress, status));
    EXPECT_EQ(comm.CloseComm(1), 1);
    EXPECT_FALSE(comm::connectionState().open);
}

// The interface's entry is written as the nodes' images are: one or three ID bytes, none for the
// other lengths; a network without a domain of non-zero length has nothing to reach.
TEST_F(ConnectionTest, TheInterfaceTakesTheNetworksDomainOfEveryLength)
{
    struct Case {
        int index, id, length;
        std::array<std::uint8_t, 6> bytes;
    };
    const Case cases[] = {
        {0, 0x2A, 1, {0x2A}},
        {1, 0x123456, 3, {0x12, 0x34, 0x56}},
        {0, 0x1234567, 6, {}},
        {1, 0x2B, 1, {0x2B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        ASSERT_TRUE(comm.OpenComm("", "", c.index, c.id, c.length));
        const lonproto::Node n = localInterface();
        EXPECT_EQ(n.domains[c.index].length, c.length);
        EXPECT_EQ(n.domains[c.index].id, c.bytes);
        EXPECT_EQ(n.domains[1 - c.index].length, 0);
        EXPECT_EQ(comm.CloseComm(1), 1);
    }
    EXPECT_EQ(comm.OpenComm("", "", 0, 0, 0), 0);
    EXPECT_FALSE(comm::connectionState().open);
}

TEST_F(ConnectionTest, AConfiguredInterfaceInTheSameDomainIsLeftAsItIs)
{
    ASSERT_TRUE(open());
    CCommunication().CloseComm(1);
    lonkit::withLocalInterface([](lonproto::Node& n) { n.domains[1].subnet = 99; });
    ASSERT_TRUE(open());
    EXPECT_EQ(localInterface().domains[1].subnet, 99) << "entries are only written when they differ";
}

TEST_F(ConnectionTest, OpeningOverALiveConnectionClosesTheOldOneFirst)
{
    ASSERT_TRUE(open());
    // The kit refuses to open an adapter twice; the second open must close the first.
    EXPECT_TRUE(open());
    EXPECT_TRUE(comm::connectionState().open);
}

TEST_F(ConnectionTest, AMissingKitOrKitFunctionFailsTheConnectionWithoutEndingTheProcess)
{
    testsupport::TempDir empty;
    platform::setInstallDirectory(empty.path());
    comm::resetZazaDariBinding();
    EXPECT_EQ(comm.OpenComm("", "", 0, 0x123456, 3), 0);
    ASSERT_EQ(testsupport::messages().messages().size(), 1u);
    EXPECT_EQ(testsupport::messages().messages()[0].text, "Unable to load DOROZERA32.DLL");
    EXPECT_EQ(testsupport::messages().messages()[0].caption, "DOROZERA32");

    platform::setInstallDirectory(testsupport::binDirectory());
    comm::resetZazaDariBinding();
    comm::hideZazaDariFunction("LonOpenLonTalkAdapter");
    testsupport::messages().clear();
    EXPECT_EQ(comm.OpenComm("", "", 0, 0x123456, 3), 0);
    ASSERT_EQ(testsupport::messages().messages().size(), 1u);
    EXPECT_EQ(testsupport::messages().messages()[0].text, "Unable to GetProcAddress for LonOpenLonTalkAdapter");
    EXPECT_FALSE(comm::connectionState().open);
}

TEST_F(ConnectionTest, AnInterfaceThatCannotBeConfiguredFailsAndClosesTheAdapter)
{
    // No answer from the interface: the status query fails.
    lonkit::withLocalInterface([](lonproto::Node& n) { n.state = lonproto::kApplicationless; });
    comm::hideZazaDariFunction("LonNewQueryStatusMsg");
    EXPECT_EQ(comm.OpenComm("", "", 0, 0x123456, 3), 0);
    EXPECT_FALSE(comm::connectionState().open);
    comm::resetZazaDariBinding();
    testsupport::messages().clear();
    EXPECT_TRUE(open()) << "the adapter was closed again, so a new open succeeds";
}

TEST_F(ConnectionTest, ModemWithoutNumberOrLineFails)
{
    setSettings(1, 0);
    CCommunication modem;
    EXPECT_EQ(modem.OpenComm("", "", 0, 0x123456, 3), 0);
    EXPECT_EQ(modem.OpenComm("5551234", "", 0, 0x123456, 3), 0) << "no modem line for the port";
    EXPECT_TRUE(testsupport::messages().messages().empty());
}

TEST_F(ConnectionTest, ReceiveWindowRegistrationKeepsOneClientUntilClose)
{
    ASSERT_TRUE(open());
    QObject window;
    EXPECT_EQ(comm.CreateLonChildWindow(&window), 1);
    void* client = comm::connectionState().client;
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(CCommunication().CreateLonChildWindow(&window), 1);
    EXPECT_EQ(comm::connectionState().client, client);
    comm.CloseComm(1);
    EXPECT_EQ(comm::connectionState().client, nullptr);
}

// Every PC LON card slot the settings offer opens its own channel ("LON n" of the kit's link
// settings) over UDP; a slot name that is none is refused by that name before the kit is asked, so
// it never reaches the kit's general channel.
TEST(CardSlots, EachOfferedSlotOpensItsOwnChannelAndAnyOtherIsRefusedByName)
{
    platform::setInstallDirectory(testsupport::binDirectory());
    comm::resetZazaDariBinding();
    comm::connectionState() = comm::ConnectionState();
    lonkit::resetKit();
    const auto lm = platform::Hive::LocalMachine;
    const testsupport::SilentUdpPort general;
    platform::writeSetting(lonkit::kLinkSettingsKey, "Members", QString("127.0.0.1:%1").arg(general.port()), lm);
    platform::writeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", 50, lm);
    auto open = [](int iface, const QString& slot) {
        setSettings(0, iface);
        platform::writeSetting(comm::kCommSettingsKey, "PCCName", slot, platform::Hive::LocalMachine);
        return CCommunication().OpenComm("", "", 0, 0x123456, 3);
    };
    auto kitError = [] {
        char error[256] = {};
        LonGetLastErrorString(error, sizeof error);
        return std::string(error);
    };

    for (const char* slot : {"PCCLON0", "PCCLON11", "UNUSED", "pcclon1", ""}) {
        EXPECT_EQ(open(2, slot), 0) << slot;
        EXPECT_EQ(CCommunication().GetLastOpenError(), QString(comm::kNoSuchCardSlot).arg(slot)) << slot;
        EXPECT_EQ(kitError(), "") << slot << ": the kit was asked";
    }
    EXPECT_EQ(open(5, "PCCLON1"), 0);
    EXPECT_EQ(CCommunication().GetLastOpenError(), QString(comm::kNoSuchInterface).arg(5));
    EXPECT_EQ(kitError(), "");

    for (int slot = 1; slot <= kPCCardSlotCount; ++slot) {
        const testsupport::SilentUdpPort own;
        const QString name = PCCardSlotName(slot);
        platform::writeSetting(lonkit::kLinkSettingsKey, QString("LON %1").arg(slot),
                               QString("127.0.0.1:%1").arg(own.port()), lm);
        const int iface = slot % 2 ? 1 : 2;
        EXPECT_EQ(open(iface, name), 0) << slot;
        EXPECT_EQ(CCommunication().GetLastOpenError(),
                  QString("%1 in slot %2: No answer from the LON channel at 127.0.0.1:%3 within 50 ms; for a router "
                          "that does not answer the status question, set the LON link's probe time-out "
                          "(\"ProbeTimeout\") to 0")
                      .arg(iface == 1 ? "PCMCIA" : "PCLTA", name)
                      .arg(own.port()));
        platform::removeSetting(lonkit::kLinkSettingsKey, QString("LON %1").arg(slot), lm);
    }
    platform::removeSetting(lonkit::kLinkSettingsKey, "Members", lm);
    platform::removeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", lm);
    lonkit::resetKit();
    comm::connectionState() = comm::ConnectionState();
    comm::resetZazaDariBinding();
}
