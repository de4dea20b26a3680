// Opening and closing the process's one connection and preparing the local interface.
#include "CommFixture.h"

#include "MessageRecorder.h"
#include "Settings.h"

#include <QDir>
#include <QFile>

#include <cstring>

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
    QString trace() const
    {
        QFile f(platform::logFilePath("LumetraTraceDump.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

// Stands in for the remote-access driver and remembers what it was given.
class RecordingDriver : public IVireon36BDriver {
public:
    bool Vireon36BOpenAdapter(const QString& h, const QString& p, const QString& u) override
    {
        host = h;
        proxy = p;
        user = u;
        return true;
    }
    bool Vireon36BCloseAdapter(const QString&) override { return true; }
    QString LastError() const override { return {}; }
    QString host, proxy, user;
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

TEST_F(ConnectionTest, ModemWithoutNumberAndRemoteWithoutDriverOrLoginFail)
{
    setSettings(1, 0);
    CCommunication modem;
    EXPECT_EQ(modem.OpenComm("", "", 0, 0x123456, 3), 0);
    EXPECT_EQ(modem.OpenComm("5551234", "", 0, 0x123456, 3), 0) << "no modem line for the port";

    setSettings(2, 0);
    CCommunication remote;
    EXPECT_EQ(remote.OpenComm("", "vn36b.site;admin=secret", 0, 0x123456, 3), 0);
    EXPECT_EQ(remote.GetLastError_VN36B(), "The VN36B remote-access driver is not available.");
    EXPECT_TRUE(testsupport::messages().messages().empty());
}

TEST_F(ConnectionTest, RemoteLoginIsSplitAtTheFirstSemicolonAndThePasswordNeverTraced)
{
    RecordingDriver driver;
    comm::setVireon36BDriver(&driver);
    struct Case {
        QString proxy, login;
        int result;
        QString host, user, passedProxy;
    };
    const Case cases[] = {
        {"0.0.0.0", "vn36b.site;admin=se;cret", 1, "vn36b.site", "admin=se;cret", ""},
        {"10.0.0.9", "h;u=p", 1, "h", "u=p", "10.0.0.9:8080"},
        {"", "no-separator", 0, "", "", ""},
        {"", ";u=p", 0, "", "", ""},
    };
    for (const Case& c : cases) {
        setSettings(2, 0, c.proxy);
        driver = RecordingDriver();
        CCommunication remote;
        EXPECT_EQ(remote.OpenComm("", c.login, 0, 0, 0), c.result) << c.login.toStdString();
        EXPECT_EQ(driver.host, c.host);
        EXPECT_EQ(driver.user, c.user);
        EXPECT_EQ(driver.proxy, c.passedProxy);
        if (c.result) {
            EXPECT_EQ(remote.CloseComm(1), 1);
        }
    }
    comm::setVireon36BDriver(nullptr);
    EXPECT_TRUE(trace().contains("Vireon36BCloseAdapter succeeded"));
    EXPECT_FALSE(trace().contains("se;cret"));
    EXPECT_FALSE(trace().contains("u=p"));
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

TEST_F(ConnectionTest, RequestsOverAVN36BConnectionFailWithTheReasonUntilItsDriverCarriesThem)
{
    RecordingDriver driver;
    comm::setVireon36BDriver(&driver);
    setSettings(2, 0);
    CCommunication remote;
    ASSERT_EQ(remote.OpenComm("", "vn36b.site;u=p", 0, 0, 0), 1);
    CEchelonBusAddress a;
    a.Make_LonBus_Address("0A0B0C0D0E0F");
    unsigned char buffer[16];
    std::memset(buffer, 0xEE, sizeof buffer);
    const unsigned char value[2] = {1, 2};
    short selector = 0;
    QStringList ids, programs;
    EXPECT_EQ(remote.FetchNV(a, 12, buffer), 0);
    EXPECT_EQ(remote.NV_Update(a, 0x100, 0, 2, value), 0);
    EXPECT_EQ(remote.FetchNVSelector(a, 12, &selector), 0);
    EXPECT_EQ(remote.QueryStatus(a, buffer), 0);
    EXPECT_EQ(remote.Read_Memory(a, 0, 4, 0, buffer), 0);
    EXPECT_EQ(remote.FindNodes(ids, programs), 0);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(buffer[0], 0xEE);
    EXPECT_TRUE(trace().contains("The VN36B connection cannot carry this request in this build."));
    EXPECT_EQ(remote.CloseComm(1), 1);
    comm::setVireon36BDriver(nullptr);
}
