// Messages whose payload is nothing but the code byte: the decoders report zero bytes and never
// copy from the empty buffer.
#include "KitFixture.h"

#include "Network.h"

namespace kittest {
namespace {

TEST_F(KitTest, AnIncomingMessageWithOnlyItsCodeHasNoData)
{
    TLonClient client = LonNewClient(nullptr, 102, nullptr);
    ASSERT_NE(client, nullptr);
    auto port = channel.createPort();
    lonproto::Packet p;
    p.pdu = lonproto::PduFormat::Application;
    p.format = lonproto::AddressFormat::SubnetNode;
    p.domain.length = 3;
    p.domain.id = {0x12, 0x34, 0x56};
    p.srcSubnet = 1;
    p.srcNode = 10;
    p.dstSubnet = 121;
    p.dstNode = 121;
    p.apdu = {0x21};
    port->send(lonproto::encode(p));

    TLonMessage* m = LonNewIncomingMsg(client, LON_INCOMING_APPLICATION);
    ASSERT_NE(m, nullptr);
    TLonAnyMsg any;
    LonAnyMsgInit(&any);
    any.nLength = 7;
    ASSERT_EQ(LonMsgIsApplication(m, &any), 1);
    EXPECT_EQ(any.nCode, 0x21);
    EXPECT_EQ(any.nLength, 0);
    LonMsgFree(m);
}

TEST_F(KitTest, AnEmptyMemoryReadAnswersZeroBytes)
{
    TLonMessage* m = readMemoryMsg(1, 20, 0);
    ASSERT_NE(m, nullptr);
    TLonAddress a = byNeuronId(kAhu);
    ASSERT_EQ(LonMsgSend(m, &a), 1);
    TLonReadMemoryResp resp;
    resp.nCount = 9;
    ASSERT_EQ(LonMsgRespIsReadMemory(m, &resp), 1);
    EXPECT_EQ(resp.nCount, 0);
    LonMsgFree(m);
}

} // namespace
} // namespace kittest
