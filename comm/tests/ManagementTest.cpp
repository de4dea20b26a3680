// Network management commands against simulated devices and the local interface.
#include "CommFixture.h"

#include "MessageRecorder.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using commtest::ConnectedTest;

namespace {

class ManagementTest : public ConnectedTest {};

// Three unconfigured devices; the second answers every query ID twice.
const char* kChannel = R"(
device D1 type=10 neuron=000000000001
device D2 type=10 neuron=000000000002
  fault duplicate-discovery
device D3 type=11 neuron=000000000003 program=RUDE10
)";

class DiscoveryTest : public ManagementTest {
protected:
    const char* site() const override { return kChannel; }
};

class EmptyChannelTest : public ManagementTest {
protected:
    const char* site() const override { return ""; }
};

namespace code = lonproto::code;

// Answers the router commands it gets: status (algorithm 2, mode 1), table reports (two words);
// every command is kept.
class RouterDevice : public lonsim::Device {
public:
    std::vector<lonproto::Bytes> commands;

protected:
    std::optional<lonproto::Bytes> handleDeviceEscape(const lonproto::Packet& in) override
    {
        commands.emplace_back(in.apdu.begin() + 1, in.apdu.end());
        lonproto::Bytes answer{code::success(code::kDeviceEscape)};
        const std::uint8_t command = in.apdu.size() > 1 ? in.apdu[1] : 0;
        if (command == code::kRouterStatus)
            answer.insert(answer.end(), {2, 1});
        if (command == code::kRouterGroupReport || command == code::kRouterSubnetReport)
            answer.insert(answer.end(), {0x01, 0x02, 0x03, 0x04, 0xA0, 0xB0, 0xC0, 0xD0});
        return answer;
    }
};

} // namespace

TEST_F(ManagementTest, SetNodeStateChoosesTheServiceByModeAndState)
{
    struct Case {
        unsigned char mode, state;
        const char* service;
    };
    const Case cases[] = {{3, 4, "request"}, {3, 6, "unackd"}, {0, 0, "ackd"}, {1, 0, "ackd"}};
    for (const Case& c : cases) {
        ASSERT_EQ(comm.SetNodeState(device, c.mode, c.state), 1);
        EXPECT_EQ(ahu().log.back().service, c.service) << int(c.mode) << "/" << int(c.state);
    }
}

TEST_F(ManagementTest, QueryStatusCopiesTheStatusBytesWithinTheBuffer)
{
    unsigned char status[255];
    std::memset(status, 0, sizeof status);
    ASSERT_EQ(comm.QueryStatus(device, status), 1);
    EXPECT_EQ(status[11], 4);
    unsigned char small[8] = {};
    EXPECT_EQ(comm.QueryStatus(device, small, sizeof small), 0) << "a longer answer is never copied past the buffer";
    EXPECT_EQ(comm.QueryStatus(device, nullptr), 1);
    EXPECT_EQ(comm.ClearStatus(device), 1);
}

TEST_F(ManagementTest, DomainAndAddressTablesRoundTrip)
{
    const unsigned char domain[16] = {1, 0x2C, 0, 0, 0, 0, 0, 7, 0xA1, 1, 9, 8, 7, 6, 5, 4};
    ASSERT_EQ(comm.UpdateDomainTable(device, domain), 1);
    unsigned char entry[15] = {};
    ASSERT_EQ(comm.QueryDomainTable(device, 1, entry), 1);
    EXPECT_EQ(std::memcmp(entry, domain + 1, 15), 0);

    ASSERT_EQ(comm.UpdateAddressTable(device, 2, 0, 1, 10, 0, 0, 9, 5, 1, AddrType(4)), 1);
    unsigned char address[5] = {};
    ASSERT_EQ(comm.QueryAddressTable(device, 2, address), 1);
    EXPECT_EQ(address[0], 0x85) << "group entry: 0x80 plus the group size";
    EXPECT_EQ(ahu().addressTable[2][0], 0x85);

    const unsigned char raw[6] = {3, 1, 0x01, 0x8A, 0x20, 0x00};
    ASSERT_EQ(comm.UpdateAddressTable(device, raw), 1);
    EXPECT_EQ(ahu().addressTable[3][1], 0x01);
}

// Written by their parts, each kind of entry reads back from the device with its type byte and the
// bytes of its kind; the kit's initial timers are repeat 5, retry 0, receive 5 and transmit 5.
TEST_F(ManagementTest, EveryAddressTableKindReadsBackWithItsTypeByte)
{
    struct Case {
        const char* what;
        AddrType type;
        unsigned char domainIndex, subnet, node, turnaround, backlog, group, groupSize, member;
        const char* entry;
    };
    const Case cases[] = {
        {"unbound", AddrType(0), 0, 0, 0, 0, 0, 0, 0, 0, "0000000000"},
        {"turnaround", AddrType(0), 0, 0, 0, 1, 0, 0, 0, 0, "0001500500"},
        {"subnet/node", AddrType(1), 1, 7, 9, 0, 0, 0, 0, 0, "0189500507"},
        {"broadcast", AddrTypeBroadcast, 0, 7, 0, 0, 3, 0, 0, 0, "0303500507"},
        {"group", AddrType(4), 1, 0, 0, 0, 0, 9, 5, 3, "8583505509"},
    };
    unsigned char index = 0;
    for (const Case& c : cases) {
        ASSERT_EQ(comm.UpdateAddressTable(device, index, c.domainIndex, c.subnet, c.node, c.turnaround,
                                          c.backlog, c.group, c.groupSize, c.member, c.type),
                  1)
            << c.what;
        unsigned char entry[5] = {};
        ASSERT_EQ(comm.QueryAddressTable(device, index, entry), 1) << c.what;
        EXPECT_EQ(lonproto::hex(entry, 5), c.entry) << c.what;
        ++index;
    }
    // The device keeps what it was sent, reserved bits too.
    const unsigned char raw[6] = {5, 1, 0x0A, 0x53, 0xF5, 0x07};
    ASSERT_EQ(comm.UpdateAddressTable(device, raw), 1);
    unsigned char entry[5] = {};
    ASSERT_EQ(comm.QueryAddressTable(device, 5, entry), 1);
    EXPECT_EQ(lonproto::hex(entry, 5), "010A53F507");
}

// The domain entry written by its parts holds the node byte commissioning writes, and a subnet/node
// request in that domain reaches the node by it.
TEST_F(ManagementTest, TheDomainEntryOfItsPartsIsTheOneCommissioningWrites)
{
    ASSERT_EQ(comm.UpdateDomainTable(device, 1, 0, 0, 7, 33, 0), 1);
    unsigned char entry[15] = {};
    ASSERT_EQ(comm.QueryDomainTable(device, 1, entry), 1);
    EXPECT_EQ(entry[6], 7);
    EXPECT_EQ(entry[7], 0x80 | 33);
    EXPECT_EQ(entry[8], 0) << "the zero-length domain";

    CEchelonBusAddress bySubnetNode;
    bySubnetNode.SetNonZeroLenDomainIndex(1); // the interface's zero-length entry
    bySubnetNode.Make_LonBus_Address(33, 7);
    unsigned char status[255] = {};
    EXPECT_EQ(comm.QueryStatus(bySubnetNode, status), 1);
}

TEST_F(ManagementTest, MemoryReadCopiesNoMoreThanAskedAndWriteReachesTheDevice)
{
    const unsigned char data[4] = {0xDE, 0xAD, 0xBE, 0xEF};
    ASSERT_EQ(comm.Write_Memory(device, 0x2100, 4, 0, 0, data), 1);
    EXPECT_EQ(ahu().memory[0x2100], 0xDE);
    unsigned char buffer[8];
    std::memset(buffer, 0x55, sizeof buffer);
    ASSERT_EQ(comm.Read_Memory(device, 0x2100, 3, 0, buffer), 1);
    EXPECT_EQ(buffer[2], 0xBE);
    EXPECT_EQ(buffer[3], 0x55);
}

TEST_F(ManagementTest, AMemoryWriteTheDeviceRefusesFails)
{
    const unsigned char data[2] = {0x12, 0x34};
    ASSERT_EQ(comm.Write_Memory(device, 0x2100, 2, 0, 0, data), 1);
    EXPECT_EQ(ahu().log.back().service, "request") << "a write waits for the device's answer";

    ahu().faults.failCodes.insert(code::kWriteMemory);
    const unsigned char other[2] = {0x56, 0x78};
    EXPECT_EQ(comm.Write_Memory(device, 0x2100, 2, 0, 0, other), 0);
    EXPECT_EQ(ahu().memory[0x2100], 0x12);
}

TEST_F(ManagementTest, TableClearRefusesAnUnknownTableWithoutSending)
{
    const std::size_t before = ahu().log.size();
    EXPECT_EQ(comm.GroupOrSubnetTableClear(device, 2, 0, 0, 0), 0);
    EXPECT_EQ(ahu().log.size(), before);
}

TEST_F(ManagementTest, WinkReachesEveryDeviceAndServiceMessageDoesNotWait)
{
    EXPECT_EQ(comm.SendWinkMsg(), 1);
    EXPECT_GE(fresh().winkCount, 1);
    char id[12];
    char program[21];
    EXPECT_EQ(comm.GetServiceMessage(id, program), 0);
}

TEST_F(DiscoveryTest, FindNodesListsEachDeviceOnceWithItsProgramId)
{
    QStringList ids, programs;
    EXPECT_EQ(comm.FindNodes(ids, programs), 0);
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"000000000001", "000000000002", "000000000003"}));
    EXPECT_EQ(programs.size(), 3);
    EXPECT_TRUE(programs.contains("RUDE10"));
    EXPECT_TRUE(testsupport::messages().messages().empty());
}

TEST_F(EmptyChannelTest, FindNodesOnAnEmptyChannelGivesEmptyLists)
{
    QStringList ids, programs;
    EXPECT_EQ(comm.FindNodes(ids, programs), 0);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_TRUE(programs.isEmpty());
}

TEST_F(ManagementTest, RespondToQueryTurnsTheFlagOnAndOffUnacknowledged)
{
    ASSERT_EQ(comm.RespondToQuery(device, 7), 1);
    EXPECT_TRUE(ahu().respondToQuery);
    EXPECT_EQ(ahu().log.back().apdu, (lonproto::Bytes{0x62, 0x01})) << "any non-zero value is on";
    EXPECT_EQ(ahu().log.back().service, "unackd");
    ASSERT_EQ(comm.RespondToQuery(device, 0), 1);
    EXPECT_FALSE(ahu().respondToQuery);
}

TEST_F(ManagementTest, LeaveDomainEmptiesTheEntryAsARequest)
{
    const unsigned char domain[16] = {1, 0x2C, 0, 0, 0, 0, 0, 7, 0xA1, 1, 9, 8, 7, 6, 5, 4};
    ASSERT_EQ(comm.UpdateDomainTable(device, domain), 1);
    ASSERT_TRUE(ahu().domains[1].inUse());
    ASSERT_EQ(comm.LeaveDomain(device, 1), 1);
    EXPECT_FALSE(ahu().domains[1].inUse());
    EXPECT_EQ(ahu().log.back().service, "request");
    EXPECT_EQ(ahu().log.back().apdu, (lonproto::Bytes{0x64, 0x01}));
    EXPECT_EQ(ahu().state, lonproto::kConfiguredOnline) << "still a member of its first domain";
}

TEST_F(ManagementTest, ApplicationMessagesGoOutUnacknowledgedAndRequestsAreAnswered)
{
    const unsigned char data[3] = {1, 2, 3};
    ASSERT_EQ(comm.SendApplicationMessage(device, 0x55, 0x12, 3, data), 1);
    EXPECT_EQ(ahu().log.back().apdu, (lonproto::Bytes{0x12, 1, 2, 3}));
    EXPECT_EQ(ahu().log.back().service, "unackd");

    // The device asks the tool (the interface at its local subnet and node) and gets an answer.
    ASSERT_EQ(comm.CreateLonChildWindow(nullptr), 1);
    std::vector<lonproto::Packet> heard;
    auto tap = channel.createPort();
    tap->setReceiver([&](const lonproto::Bytes& b) {
        if (auto p = lonproto::decode(b))
            heard.push_back(*p);
    });
    lonproto::Packet ask;
    ask.domain = ahu().domains[0].domain();
    ask.srcSubnet = ahu().domains[0].subnet;
    ask.srcNode = ahu().domains[0].node();
    ask.dstSubnet = comm::connectionState().localSubnet;
    ask.dstNode = comm::connectionState().localNode;
    ask.apdu = {0x21, 0x0A};
    const std::uint8_t transaction = ahu().sendMessage(ask, lonproto::Service::Request);

    TLonAnyMsg msg;
    TLonMessage* received = nullptr;
    ASSERT_EQ(comm.GetApplResp(msg, received), 1);
    ASSERT_NE(received, nullptr) << "a request must be answered";
    EXPECT_EQ(msg.nCode, 0x21);
    EXPECT_EQ(msg.nLength, 1);
    EXPECT_EQ(msg.abData[0], 0x0A);
    ASSERT_EQ(comm.SendResponse(msg), 1);
    ZAZADARI_CALL(LonMsgFree, (void)0, received);
    ASSERT_FALSE(heard.empty());
    const lonproto::Packet& answer = heard.back();
    EXPECT_EQ(answer.pdu, lonproto::PduFormat::Session);
    EXPECT_EQ(answer.type, lonproto::kResponse);
    EXPECT_EQ(answer.transaction, transaction);
    EXPECT_EQ(answer.dstSubnet, 1);
    EXPECT_EQ(answer.dstNode, 10);
    EXPECT_EQ(answer.apdu, (lonproto::Bytes{0x3E, 0x0A}));

    // Nothing to answer for an unacknowledged message; nothing at all after the waits.
    ahu().sendMessage(ask, lonproto::Service::Unacknowledged);
    ASSERT_EQ(comm.GetApplResp(msg, received), 1);
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(comm.GetApplResp(msg, received), 0);
    EXPECT_EQ(received, nullptr);
}

TEST_F(ManagementTest, RouterCommandsCarryTheirArgumentsAndDecodeTheAnswers)
{
    auto owned = std::make_unique<RouterDevice>();
    owned->name = "ROUTER";
    owned->setIdentity({0, 0, 0, 0, 0, 0x44}, {0x90, 0, 0, 0, 0, 0, 0, 0x2A});
    RouterDevice& router = static_cast<RouterDevice&>(simulator.addDevice(std::move(owned)));
    CEchelonBusAddress r = to("000000000044");
    const unsigned char table[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    TLonMessage inner{};
    inner.nCode = 0x51;
    TLonRoutingAlgorithm algorithm{3};

    using Bytes = lonproto::Bytes;
    struct Case {
        std::function<int()> send;
        Bytes command;
    };
    const Case cases[] = {
        {[&] { return comm.SetRouterMode(r, 3); }, {0x10, 3}},
        {[&] { return comm.GroupOrSubnetTableClear(r, 1, 5, 99, 6); }, {0x11, 5, 6}},
        {[&] { return comm.GroupOrSubnetTableClear(r, 0, 5, 99, 6); }, {0x12, 5, 6}},
        {[&] { return comm.GroupOrSubnetTableDownload(r, 1, 5, 99, 6, table); }, {0x13, 5, 6, 8, 7, 6, 5, 4, 3, 2, 1}},
        {[&] { return comm.GroupOrSubnetTableDownload(r, 0, 5, 99, 6, table); }, {0x14, 5, 6, 8, 7, 6, 5, 4, 3, 2, 1}},
        {[&] { return comm.GroupForward(r, 99, 5, 99, 1, 6); }, {0x17, 5, 6, 1}},
        {[&] { return comm.SubnetForward(r, 99, 5, 99, 0, 6); }, {0x18, 5, 6, 0}},
        {[&] { return comm.GroupNoForward(r, 99, 5, 99, 1, 6); }, {0x19, 5, 6, 1}},
        {[&] { return comm.SubnetNoForward(r, 99, 5, 99, 1, 6); }, {0x1A, 5, 6, 1}},
        {[&] { return comm.FarSideEscapeCode(r, &inner); }, {0x1C, 0x51}},
        {[&] { return comm.SetRoutingAlgorithm(r, algorithm); }, {0x1D, 3}},
        {[&] { return comm.SetBufferSize(r, 1, 2); }, {0x1E, 1, 2}},
        {[&] { return comm.SetPriorityOutputBufferQueueCount(r, 4); }, {0x1F, 4}},
        {[&] { return comm.SetInputAndNonpriorityOutputBufferQueueCount(r, 5, 6); }, {0x20, 5, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.send(), 1) << lonproto::hex(c.command);
        ASSERT_FALSE(router.commands.empty());
        EXPECT_EQ(lonproto::hex(router.commands.back()), lonproto::hex(c.command));
        EXPECT_EQ(router.log.back().service, "request") << "sent as the address holds it";
    }
    const std::size_t before = router.commands.size();
    EXPECT_EQ(comm.GroupOrSubnetTableDownload(r, 2, 5, 99, 6, table), 0);
    EXPECT_EQ(router.commands.size(), before) << "an unknown table is refused unsent";

    TLonRoutingAlgorithm gotAlgorithm{};
    TLonRouterMode gotMode{};
    ASSERT_EQ(comm.RouterStatus(r, gotAlgorithm, gotMode), 1);
    EXPECT_EQ(gotAlgorithm.nAlgorithm, 2);
    EXPECT_EQ(gotMode.nMode, 1);
    TLonTableReport report{};
    ASSERT_EQ(comm.GroupOrSubnetTableReport(r, 1, 5, 1, 99, 6, report), 1);
    EXPECT_EQ(lonproto::hex(router.commands.back()), "15050601");
    EXPECT_EQ(report.nWord0, 0x01020304u);
    EXPECT_EQ(report.nWord1, 0xA0B0C0D0u);
    ASSERT_EQ(comm.GroupOrSubnetTableReport(r, 0, 5, 0, 99, 6, report), 1);
    EXPECT_EQ(lonproto::hex(router.commands.back()), "16050600");

    // A device that is no router answers with the failure code: the decoders refuse it.
    EXPECT_EQ(comm.RouterStatus(device, gotAlgorithm, gotMode), 0);
    EXPECT_EQ(comm.GroupOrSubnetTableReport(device, 1, 5, 1, 99, 6, report), 0);
}
