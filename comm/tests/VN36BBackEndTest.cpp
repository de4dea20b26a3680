// Back-end 2: the connection to a simulated VN36B over loopback HTTPS and the requests that reach the
// nodes behind it, through the communication object.
#include "VN36BCommFixture.h"

#include "CommStrings.h"
#include "MessageRecorder.h"
#include "TestSupport.h"

#include <QDir>

#include <functional>

#include <cstring>

using vn36bcommtest::hex;
using vn36bcommtest::kLogin;
using vn36bcommtest::kNode;

namespace {

// Opens the connection to a simulated VN36B and follows requests through the communication object
// to the controller and the node behind it. SetUp adds one node with two NV values; tests then
// look at the result of a call, at the node's state and at the recorded request bodies, where byte
// 0 is the request code and the payload starts at byte 10. Opening is left to the tests, since
// several of them are about an open that fails. The failure cases also check how many requests
// were sent and that the caller's buffers keep their contents.
class VN36BBackEndTest : public vn36bcommtest::VN36BCommTest {
protected:
    void SetUp() override
    {
        VN36BCommTest::SetUp();
        vn36bsim::SimNode& n = device.addNode(kNode, 1, 10);
        n.nvs[12] = hex("0a28");
        n.nvs[300] = hex("01020304");
    }
    vn36bsim::SimNode node()
    {
        vn36bsim::SimNode copy;
        // The node is copied inside inspect, so the caller holds a snapshot. Call node() again
        // after a request to see its effect.
        device.inspect([&](vn36bsim::SimController& c) { copy = c.nodes.front(); });
        return copy;
    }
    // The service byte of the wire address of the last request of that code.
    int serviceByte(int code) { return std::uint8_t(lastPayload(code).at(15)); }
};

} // namespace

TEST_F(VN36BBackEndTest, OpenLogsInCloseLogsOutAndThePasswordIsKeptNowhere)
{
    ASSERT_TRUE(QDir().mkpath(QDir(platform::logDirectory()).filePath("Log"))) << "the driver log is written";
    comm.get_comm_parameters()->m_strProxyAddress = "0.0.0.0"; // no proxy
    ASSERT_EQ(open(), 1) << comm.GetLastError_VN36B().toStdString();
    EXPECT_EQ(comm::connectionState().backEnd, comm::kBackEndVN36B);
    EXPECT_EQ(comm::connectionState().connectionName, "localhost");
    ASSERT_FALSE(bodies().empty());
    // Byte 0 of a body is the request code, and 1 is the login.
    EXPECT_EQ(bodies().front().at(0), 1) << "the first request is the login";
    device.inspect([](vn36bsim::SimController& c) { EXPECT_TRUE(c.loggedIn); });
    QStringList ids, programs;
    comm.FindNodes(ids, programs); // discovery writes the driver log

    EXPECT_EQ(comm.CloseComm(1), 1);
    device.inspect([](vn36bsim::SimController& c) {
        EXPECT_FALSE(c.loggedIn);
        EXPECT_EQ(c.logouts, 1);
    });
    EXPECT_TRUE(trace().contains("Vireon36BCloseAdapter succeeded"));
    // The first close already gave up the connection. A second one returns 0 and leaves the
    // "failed" line in the trace, which is read again for that reason.
    EXPECT_EQ(comm.CloseComm(1), 0) << "nothing left to close";
    EXPECT_TRUE(trace().contains("Vireon36BCloseAdapter failed"));

    // A refused login sends a second password through the failure path before the logs are read,
    // so the search below covers an accepted password as well as a refused one.
    EXPECT_EQ(open(1, "localhost;admin=wrong"), 0);
    const QString driverLog = fileText(QDir(platform::logDirectory()).filePath("Log/Vireon36BDriverLog.txt"));
    // An empty or absent log would pass the password search without proving anything.
    EXPECT_FALSE(driverLog.isEmpty());
    for (const QString& kept : {trace(), driverLog, fileText(platform::settingsFilePath())}) {
        EXPECT_FALSE(kept.contains("secret"));
        EXPECT_FALSE(kept.contains("wrong"));
    }
}

TEST_F(VN36BBackEndTest, ALoginTheDriverCannotUseFailsWithItsReason)
{
    struct Case {
        const char* login;
        const char* error;
        bool sent; // the controller saw the login
    };
    // Only the first login reaches the controller and is refused there. The others stop in the
    // driver, so no request is counted for them. The host in the last case has 20 characters, and
    // the host field holds 19.
    const Case cases[] = {
        {"localhost;admin=wrong", "User authentication failed. Invalid username or password", true},
        {"no-separator", "Invalid input arguments", false},
        {";admin=secret", "Invalid input arguments", false},
        {"localhost;", "Invalid input arguments", false},
        // One more than the address record's host field holds: no request could reach it.
        {"abcdefghij.klmnopqrs;admin=secret", "Invalid input arguments", false},
    };
    for (const Case& c : cases) {
        const std::size_t before = received();
        EXPECT_EQ(open(1, c.login), 0) << c.login;
        EXPECT_EQ(comm.GetLastError_VN36B(), c.error) << c.login;
        EXPECT_EQ(received() - before, c.sent ? 1u : 0u) << c.login;
        EXPECT_FALSE(comm::connectionState().open);
        EXPECT_EQ(ConnectionMgr::GetCMInstance()->OpenCount("localhost"), 0) << "a failed open leaves no connection";
    }
    // After five failed opens a good login still works, so the failures left nothing behind that
    // blocks it.
    EXPECT_EQ(open(), 1);
}

// The code's text says little ("An Unknown Error occured", "Cannot connect to the server"): what a
// failed open tells, as Connect shows it, names what refused it and why.
TEST_F(VN36BBackEndTest, EveryFailedOpenNamesWhatRefusedIt)
{
    // Taken while the server exists: the last case destroys it, and its expected text names the
    // port.
    const int port = server->port();
    struct Case {
        const char* what;
        std::function<void()> fault;
        QString proxy;
        const char* login;
        QString said; // the start of it
        int code;
    };
    // The cases share one server and their faults are not undone. The trusted certificate is gone
    // from the third case on and the server from the fourth, so a case that has to get past either
    // belongs before them.
    const Case cases[] = {
        {"the device refuses the login", {}, {}, "localhost;admin=wrong",
         "User authentication failed. Invalid username or password", 7},
        {"a web proxy where there is none", {}, "127.0.0.1", kLogin,
         "The web proxy at 127.0.0.1:8080 failed: Proxy connection refused. \"Proxy IP Address\" names a web proxy",
         VN36B_CANNOT_CONNECT},
        {"the device's certificate not trusted",
         [] {
             platform::writeSetting(WinHttpDriver::kSettingsKey, "TrustedCertificates", QString(),
                                    platform::Hive::LocalMachine);
         },
         {}, kLogin, "The certificate of localhost was refused: ", VN36B_UNKNOWN_ERROR},
        {"nothing listens where the device should be", [this] { server.reset(); }, {}, kLogin,
         QStringLiteral("The VN36B at localhost:%1 refused the connection.").arg(port), VN36B_CANNOT_CONNECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fault)
            c.fault();
        // Set in every round, so that the proxy of the second case does not stay in force for the
        // later ones.
        comm.get_comm_parameters()->m_strProxyAddress = c.proxy;
        EXPECT_EQ(open(1, c.login), 0);
        EXPECT_EQ(Vireon36BGetLastError(), c.code);
        const QString said = comm.GetLastError_VN36B();
        EXPECT_TRUE(said.startsWith(c.said)) << said.toStdString();
        EXPECT_FALSE(said.contains("wrong")) << "never the password";
        // Drops the connection manager with whatever the failed open left in it, so the next case
        // starts with a new one.
        ConnectionMgr::DestroyInstance();
    }
}

TEST_F(VN36BBackEndTest, NodeRequestsReachTheNodeBehindTheController)
{
    ASSERT_EQ(open(), 1);
    CEchelonBusAddress a = to();

    unsigned char value[32] = {};
    ASSERT_EQ(comm.FetchNV(a, 12, value), 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(value), 2), hex("0a28"));
    // The payload starts with the 20-byte wire address. The NV index follows with its low byte
    // first: 12 is 0c 00.
    EXPECT_EQ(lastPayload(19).mid(20, 2), hex("0c00"));
    short selector = 0;
    ASSERT_EQ(comm.FetchNVSelector(a, 12, &selector), 1);
    EXPECT_EQ(selector, 0x3FFF - 12);
    const unsigned char update[2] = {0xBE, 0xEF};
    ASSERT_EQ(comm.NV_Update(a, selector, 0, 2, update), 1);
    EXPECT_EQ(node().nvs[12], hex("beef")) << "the update goes by the NV's selector";
    ASSERT_EQ(comm.UpdateNV_Config(a, 12, 1, 0x123, 0, 2, 3), 1);
    // The three bytes pack the arguments. 0x41 is the 1 in bit 6 together with the selector's high
    // byte 0x01, 0x23 is its low byte, and 0x43 is the 2 shifted left by five with the 3 in the
    // low bits.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(node().nvConfigs[12].data()), 3), hex("412343"));

    CEchelonBusAddress local;
    local.Make_LonBus_Address(AddrTypeLocal);
    // With a local address the query is not passed to a node: it goes out as code 38, and no
    // buffer is needed for the answer.
    ASSERT_EQ(comm.QueryStatus(local, nullptr), 1);
    EXPECT_EQ(bodies().back().at(0), 38) << "the controller itself answers whether it is connected";
    unsigned char status[255] = {};
    ASSERT_EQ(comm.QueryStatus(a, status), 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(status), 15), node().status);
    ASSERT_EQ(comm.ClearStatus(a), 1);
    EXPECT_EQ(node().statusClears, 1);
    ASSERT_EQ(comm.RespondToQuery(a, 7), 1);
    EXPECT_TRUE(node().respondToQuery);

    // The leading 2 is the table index and is not part of the stored entry, which is the five
    // bytes after it.
    const unsigned char raw[6] = {2, 0x01, 0x8A, 0x04, 0x00, 0x00};
    ASSERT_EQ(comm.UpdateAddressTable(a, raw), 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(node().addressTable[2].data()), 5), hex("018a040000"));
    ASSERT_EQ(comm.UpdateAddressTable(a, 3, 1, 4, 9, 0, 0, 0, 0, 0, AddrType(1)), 1);
    unsigned char entry[5] = {};
    ASSERT_EQ(comm.QueryAddressTable(a, 3, entry), 1);
    // Type 01 comes first, then domain index 1 in the top bit over node 9, 0x80 | 9 = 0x89, two
    // zero bytes, and subnet 4 last.
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(entry), 5), hex("0189000004")) << "the entry the kit builds of its parts";

    // Again the index comes first, here 0. The query returns only the 15 bytes of the entry, hence
    // the domain + 1 below.
    const unsigned char domain[16] = {0, 0x12, 0x34, 0x56, 0, 0, 0, 7, 0x85, 3, 1, 2, 3, 4, 5, 6};
    ASSERT_EQ(comm.UpdateDomainTable(a, domain), 1);
    unsigned char readDomain[15] = {};
    ASSERT_EQ(comm.QueryDomainTable(a, 0, readDomain), 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(readDomain), 15), QByteArray(reinterpret_cast<const char*>(domain) + 1, 15));

    const unsigned char bytes[4] = {9, 8, 7, 6};
    ASSERT_EQ(comm.Write_Memory(a, 0x100, 4, 0, 1, bytes), 1);
    EXPECT_EQ(node().memory.mid(0x100, 4), hex("09080706"));
    unsigned char memory[6];
    // The filler 0xEE shows which bytes a read has written.
    std::memset(memory, 0xEE, sizeof memory);
    ASSERT_EQ(comm.Read_Memory(a, 0x100, 4, 0, memory), 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(memory), 4), hex("09080706"));
    std::memset(memory, 0xEE, sizeof memory);
    // Memory ends at 65536, so a read of 6 from 65532 gets 4 bytes. The call still returns 1, and
    // the last two bytes of the buffer keep their filler.
    ASSERT_EQ(comm.Read_Memory(a, 65532, 6, 0, memory), 1) << "four bytes are left before the end";
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(memory), 6), hex("00000000eeee"));

    QStringList ids, programs;
    // The result is 0 although both lists are filled, so it must not be tested for the 1 that the
    // other requests return.
    EXPECT_EQ(comm.FindNodes(ids, programs), 0);
    EXPECT_EQ(ids, QStringList{kNode});
    EXPECT_EQ(programs, QStringList{"9000010A0B0C0D0E"});

    const QByteArray file = "a file of the node, moved by the controller";
    ASSERT_EQ(comm.Write_File_with_random_acsses(a, 2, 3, 4, 5, 0, file.size(),
                                                 reinterpret_cast<const unsigned char*>(file.constData()), '.', 1, 0),
              1);
    EXPECT_EQ(node().files[5], file);
    // The block: file index, offset, length, in-use NV, then the position, request and status NVs.
    EXPECT_EQ(lastPayload(29).mid(20, 28).toHex(),
              QByteArray("05000000000000002b00000021000000030000000200000004000000"));
    QByteArray back(file.size(), '\0');
    ASSERT_EQ(comm.Read_File_with_random_acsses(a, 2, 3, 4, 5, 0, back.size(),
                                                reinterpret_cast<unsigned char*>(back.data()), '.', 1),
              1);
    EXPECT_EQ(back, file);
    const std::size_t before = received();
    EXPECT_EQ(comm.Read_File_with_random_acsses(a, 8, 9, 10, 5, 0, back.size(),
                                                reinterpret_cast<unsigned char*>(back.data()), '.', 1),
              0)
        << "no in-use NV for these indexes";
    // The layout is looked up before anything goes out, so the count of requests has not moved.
    EXPECT_EQ(received(), before);
}

TEST_F(VN36BBackEndTest, EachRequestGoesWithItsServiceType)
{
    ASSERT_EQ(open(), 1);
    CEchelonBusAddress a = to();
    struct Case {
        const char* what;
        std::function<int()> send;
        int code;
        int service; // the wire address's service byte
    };
    const unsigned char value[1] = {1};
    // One address object serves all the cases, so a call must set the service type itself and not
    // keep the one before: "offline" gives 0x00 right after a 0x40. The three SetNodeState cases
    // share code 17 and differ only by their arguments.
    const Case cases[] = {
        {"fetch", [&] { return comm.FetchNV(a, 12, nullptr); }, 19, 0x60},
        {"update", [&] { return comm.NV_Update(a, 0x3FF3, 0, 1, value); }, 21, 0x00},
        {"clear status", [&] { return comm.ClearStatus(a); }, 7, 0x40},
        {"respond to query", [&] { return comm.RespondToQuery(a, 1); }, 5, 0x40},
        {"offline", [&] { return comm.SetNodeState(a, 1, 0); }, 17, 0x00},
        {"configured", [&] { return comm.SetNodeState(a, 3, 4); }, 17, 0x60},
        {"other state", [&] { return comm.SetNodeState(a, 3, 6); }, 17, 0x40},
        {"write memory", [&] { return comm.Write_Memory(a, 0x10, 1, 0, 1, value); }, 16, 0x40},
        {"read memory", [&] { return comm.Read_Memory(a, 0x10, 1, 0, nullptr); }, 15, 0x60},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.send(), 1) << c.what;
        // Checked right after the call, because serviceByte looks at the last request of a code
        // and code 17 is sent three times.
        EXPECT_EQ(serviceByte(c.code), c.service) << c.what;
    }
}

TEST_F(VN36BBackEndTest, RequestsTheConnectionDoesNotCarryFailWithTheTraceLine)
{
    ASSERT_EQ(open(), 1);
    CEchelonBusAddress a = to();
    const std::size_t before = received();
    const unsigned char data[1] = {1};
    EXPECT_EQ(comm.SendWinkMsg(), 0);
    EXPECT_EQ(comm.LeaveDomain(a, 0), 0);
    EXPECT_EQ(comm.SendApplicationMessage(a, 0, 0x3E, 1, data), 0);
    EXPECT_EQ(comm.SetRouterMode(a, 1), 0);
    EXPECT_EQ(received(), before);
    // One line for each of the four calls above.
    EXPECT_EQ(trace().count(comm::kNoVN36BRequests), 4);
    EXPECT_TRUE(testsupport::messages().messages().empty()) << "the kit is not even looked for";
}

TEST_F(VN36BBackEndTest, AFailedRequestLeavesTheBufferAndGivesTheReasonAtOnce)
{
    ASSERT_EQ(open(), 1);
    // No node with this Neuron ID was added to the controller, so the request ends in a time-out
    // answer.
    CEchelonBusAddress stranger = to("0102030405ff");
    unsigned char value[4];
    std::memset(value, 0xEE, sizeof value);
    EXPECT_EQ(comm.FetchNV(stranger, 12, value), 0);
    EXPECT_EQ(comm.GetLastError_VN36B(), "Node returned no response - timed out");
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(value), 4), hex("eeeeeeee"));
    // The node refuses a read past its file's end.
    CEchelonBusAddress a = to();
    device.inspect([](vn36bsim::SimController& c) { c.nodes.front().files[5] = "short"; });
    // File 5 holds the five bytes of "short". Four bytes from offset 0 fit, while four from offset
    // 2 would need six.
    EXPECT_EQ(comm.Read_File_with_random_acsses(a, 2, 3, 4, 5, 0, 4, value, '.', 1), 1);
    // The read that succeeded has overwritten the filler, so it is put back before the read that
    // must leave the buffer alone.
    std::memset(value, 0xEE, sizeof value);
    EXPECT_EQ(comm.Read_File_with_random_acsses(a, 2, 3, 4, 5, 2, 4, value, '.', 1), 0);
    EXPECT_EQ(comm.GetLastError_VN36B(), "Node returned failed response");
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(value), 4), hex("eeeeeeee"));

    // The controller goes away: the idle status query and the next request fail, nothing hangs.
    server->shutDown();
    CEchelonBusAddress local;
    local.Make_LonBus_Address(AddrTypeLocal);
    // This query takes no buffer, so its result is the only sign that the controller is gone.
    EXPECT_EQ(comm.QueryStatus(local, nullptr), 0);
    EXPECT_EQ(comm.FetchNV(a, 12, value), 0);
    EXPECT_FALSE(comm.GetLastError_VN36B().isEmpty());
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(value), 4), hex("eeeeeeee"));
}
