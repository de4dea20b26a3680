// LonTalk packet and CN/IP frame codecs.
#include "proto/Application.h"
#include "proto/Link.h"
#include "proto/Network.h"
#include "proto/Transport.h"

#include "Clock.h"

#include <gtest/gtest.h>

using namespace lonproto;

namespace {

Packet base()
{
    Packet p;
    p.srcSubnet = 121;
    p.srcNode = 121;
    p.apdu = {0x51};
    return p;
}

} // namespace

TEST(ProtocolCodec, EveryAddressFormAndDomainLengthHasItsBytes)
{
    struct Case {
        const char* what;
        Packet packet;
        Bytes bytes;
    };
    std::vector<Case> cases;
    {
        Packet p = base();
        p.format = AddressFormat::SubnetNode;
        p.dstSubnet = 1;
        p.dstNode = 10;
        p.domain.length = 1;
        p.domain.id[0] = 0x2C;
        p.pdu = PduFormat::Session;
        p.type = kRequest;
        p.transaction = 5;
        cases.push_back({"subnet/node, 1-byte domain, request", p, {0x00, 0x19, 121, 0xF9, 1, 0x8A, 0x2C, 0x05, 0x51}});
    }
    {
        Packet p = base();
        p.format = AddressFormat::NeuronId;
        p.neuronId = {1, 2, 3, 4, 5, 6};
        p.domain.length = 3;
        p.domain.id = {0x12, 0x34, 0x56};
        p.pdu = PduFormat::Transport;
        p.type = kAckd;
        p.transaction = 15;
        p.priority = true;
        cases.push_back({"Neuron ID, 3-byte domain, acknowledged, priority",
                         p,
                         {0x80, 0x0E, 121, 0xF9, 0, 1, 2, 3, 4, 5, 6, 0x12, 0x34, 0x56, 0x0F, 0x51}});
    }
    {
        Packet p = base();
        p.format = AddressFormat::Broadcast;
        p.dstSubnet = 0;
        p.domain.length = 6;
        p.domain.id = {1, 2, 3, 4, 5, 6};
        p.pdu = PduFormat::Transport;
        p.type = kUnackdRpt;
        p.transaction = 1;
        cases.push_back({"broadcast, 6-byte domain, repeated", p, {0x00, 0x03, 121, 0xF9, 0, 1, 2, 3, 4, 5, 6, 0x11, 0x51}});
    }
    {
        Packet p = base();
        p.format = AddressFormat::Group;
        p.group = 7;
        p.apdu = {0x80 | 0x3F, 0xF3, 0x01, 0x02};
        cases.push_back({"group, zero-length domain, NV update", p, {0x00, 0x34, 121, 0xF9, 7, 0xBF, 0xF3, 0x01, 0x02}});
    }
    {
        Packet p = base();
        p.format = AddressFormat::SubnetNode;
        p.groupReply = true;
        p.dstSubnet = 2;
        p.dstNode = 3;
        p.group = 7;
        p.member = 4;
        p.pdu = PduFormat::Transport;
        p.type = kAck;
        p.transaction = 9;
        p.apdu.clear();
        cases.push_back({"acknowledgement to a group", p, {0x00, 0x08, 121, 0x79, 2, 0x83, 7, 4, 0x29}});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(hex(encode(c.packet)), hex(c.bytes)) << c.what;
        auto back = decode(c.bytes);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(hex(encode(*back)), hex(c.bytes)) << c.what;
        EXPECT_EQ(back->apdu, c.packet.apdu) << c.what;
        EXPECT_EQ(back->domain, c.packet.domain) << c.what;
    }
}

TEST(ProtocolCodec, TruncatedPacketsAreRejected)
{
    Packet p = base();
    p.format = AddressFormat::NeuronId;
    p.domain.length = 6;
    p.pdu = PduFormat::Session;
    const Bytes full = encode(p);
    for (std::size_t n = 0; n < full.size() - 1; ++n) // the APDU may be empty, the headers not
        EXPECT_FALSE(decode(full.data(), n)) << n << " bytes";
    Bytes wrongVersion = full;
    wrongVersion[1] |= 0x40;
    EXPECT_FALSE(decode(wrongVersion));
}

TEST(ProtocolCodec, CnIpDataPacketHeaderIsExact)
{
    const Bytes lon{0x00, 0x19, 121, 0xF9, 1, 0x8A, 0x2C, 0x05, 0x51};
    const Bytes frame = encodeCnIp(lon, 0x01020304, 0x0A0B0C0D, 0x11223344);
    EXPECT_EQ(hex(Bytes(frame.begin(), frame.begin() + 20)), "001D01010000000001020304" "0A0B0C0D11223344");
    CnIpHeader h;
    auto back = decodeCnIp(frame.data(), frame.size(), &h);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, lon);
    EXPECT_EQ(h.sequence, 0x0A0B0C0Du);

    struct Bad {
        std::size_t at;
        std::uint8_t value;
    };
    for (Bad b : {Bad{1, 0x1C}, Bad{2, 2}, Bad{3, 0x03}, Bad{5, 0x01}}) { // length, version, type, protocol
        Bytes f = frame;
        f[b.at] = b.value;
        EXPECT_FALSE(decodeCnIp(f.data(), f.size())) << "byte " << b.at;
    }
    EXPECT_FALSE(decodeCnIp(frame.data(), 19));
}

TEST(ProtocolCodec, FileTransferValues)
{
    FileRequest r;
    r.request = kFileOpenWrite;
    r.fileIndex = 0x0102;
    r.flags = 1;
    r.domainIndex = 0;
    r.subnet = 121;
    r.node = 121;
    r.retries = 3;
    r.windowSize = 256;
    r.timeValue = 30000;
    const Bytes b = encodeFileRequest(r);
    EXPECT_EQ(hex(b), "06010201007979030100" "7530");
    auto back = decodeFileRequest(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->timeValue, 30000);
    EXPECT_EQ(hex(encodeFilePosition({0x00010203, 192})), "0001020300C0");
    EXPECT_FALSE(decodeFilePosition(Bytes(5, 0)));
}

TEST(ProtocolCodec, TransactionNumbersNeverRepeatBackToBackTowardsOneNode)
{
    TransactionNumbers t;
    const std::uint8_t first = t.next("A");
    for (int i = 0; i < 15; ++i) // sixteen numbers elsewhere bring the counter round again
        t.next("B");
    EXPECT_NE(t.next("A"), first);

    platform::VirtualClock clock;
    ReceiveRecords records(1000);
    Packet p = base();
    p.pdu = PduFormat::Session;
    p.transaction = 4;
    EXPECT_FALSE(records.isDuplicate(p));
    records.remember(p, Bytes{0x31});
    std::optional<Bytes> reply;
    EXPECT_TRUE(records.isDuplicate(p, &reply));
    EXPECT_EQ(reply, (Bytes{0x31}));
    clock.advance(1001); // after the receive timer the same number is a new message
    EXPECT_FALSE(records.isDuplicate(p));

    // A request in between ends the acknowledged transaction of the same number: its number
    // coming round again on an acknowledged message is a new message.
    Packet ackd = base();
    ackd.pdu = PduFormat::Transport;
    ackd.transaction = 5;
    records.remember(ackd, std::nullopt);
    p.transaction = 6;
    EXPECT_FALSE(records.isDuplicate(p));
    records.remember(p, Bytes{0x31});
    EXPECT_FALSE(records.isDuplicate(ackd));
}
