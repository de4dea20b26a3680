#include "TidewireFixture.h"

#include "TWireRequests.h"
#include "TWireResponses.h"

namespace {

using Message = std::unique_ptr<TWireMessage, decltype(&TWireMsgFree)>;

Message own(TWireMessage* m)
{
    return Message(m, &TWireMsgFree);
}

QByteArray bytes(const TWireMessage& m, int from, int to)
{
    return QByteArray(reinterpret_cast<const char*>(&m.frame[size_t(from)]), to - from + 1);
}

// A message whose response is the device frame link, transaction, payload.
Message answered(const char* payloadHex)
{
    Message m = own(TWireNewQueryStatusMsg());
    QByteArray frame = tidewiresim::makeFrame(QByteArray::fromHex("a041") + QByteArray::fromHex(payloadHex));
    m->response = std::make_unique<TWireMessage>();
    m->response->SetFrame(reinterpret_cast<const std::uint8_t*>(frame.constData()), int(frame.size()));
    return m;
}

// A frame a node sent unasked: the request layout with the received address.
TWireMessage unasked(const char* addressHex, const char* codeAndDataHex)
{
    QByteArray address = QByteArray::fromHex(addressHex).leftJustified(11, '\0');
    QByteArray payload = QByteArray::fromHex(codeAndDataHex);
    QByteArray body = QByteArray::fromHex("a000000000") + QByteArray::fromHex("08") + char(payload.size()) + address +
                      payload;
    QByteArray frame = tidewiresim::makeFrame(body);
    TWireMessage m;
    m.SetFrame(reinterpret_cast<const std::uint8_t*>(frame.constData()), int(frame.size()));
    m.address.SetPortName("COM3");
    return m;
}

class FormatsTest : public TidewireTest {};

TEST_F(FormatsTest, StatusQueryToTheLocalInterface)
{
    Message m = own(TWireNewQueryStatusMsg());
    ASSERT_TRUE(m);
    m->address.addressingMode = 1;
    m->address.serviceType = 3;
    m->address.retryCount = 3;
    m->address.transmitTimer = 256;
    ASSERT_EQ(WriteExplicitAddress(m.get()), 0);
    EXPECT_EQ(m->Length(), 20);
    EXPECT_EQ(wire(*m).left(21).toHex(), QByteArray("14eba040" "0000" "6008" "01" "7f00" "0308" "00000000000000" "51"));
    EXPECT_TRUE(sumsToZero(*m));
}

TEST_F(FormatsTest, RequestLayouts)
{
    TWireNVUpdate update;
    update.selector = 0x1012;
    update.length = 2;
    update.data[0] = 0x01;
    update.data[1] = 0x02;
    TWireNVConfig config;
    config.nvIndex = 5;
    config.priority = 1;
    config.direction = 1;
    config.selector = 0x3ABC;
    config.turnaround = 1;
    config.serviceType = 2;
    config.authenticated = 1;
    config.addressTableIndex = 7;
    TWireAddressEntry subnetNode;
    subnetNode.tableIndex = 2;
    subnetNode.type = 1;
    subnetNode.domain = 1;
    subnetNode.node = 5;
    subnetNode.subnet = 9;
    subnetNode.retry = 3;
    subnetNode.repeatTimer = 48;
    subnetNode.receiveTimer = 768;
    subnetNode.transmitTimer = 64;
    TWireAddressEntry group;
    group.type = 3;
    group.groupSize = 4;
    group.member = 2;
    group.group = 7;
    TWireAddressEntry wholeGroup = group;
    wholeGroup.groupSize = 0;
    wholeGroup.domain = 1;
    TWireAddressEntry broadcast;
    broadcast.type = 2;
    broadcast.backlog = 0x3F;
    broadcast.subnet = 1;
    TWireAddressEntry unbound;
    unbound.rawByte = 0x5A;
    TWireDomainEntry domainOne;
    domainOne.SetDomainId("01");
    domainOne.subnet = 3;
    domainOne.node = 4;
    TWireDomainEntry domainWithZero = domainOne;
    ASSERT_TRUE(domainWithZero.SetDomainId("01.00.02"));
    TWireDomainEntry domainSix = domainOne;
    domainSix.tableIndex = 1;
    ASSERT_TRUE(domainSix.SetDomainId("0a0b0c0d0e0f"));
    ASSERT_TRUE(domainSix.SetAuthenticationKey("11-22-33-44-55-66"));
    TWireWink winkOne{1, 5};
    TWireWink winkZero{0, 5};
    TWireMemoryRequest read;
    read.mode = 1;
    read.address = 0x1234;
    read.count = 8;
    TWireMemoryRequest write;
    write.mode = 1;
    write.address = 0x4000;
    write.count = 2;
    write.form = 3;
    write.data[0] = 0xAA;
    write.data[1] = 0xBB;
    TWireMemoryRequest match = write;
    match.address = 0x0010;
    TWireNVValue any;
    any.index = 0x3C;
    any.length = 3;
    any.data[0] = 1;
    any.data[1] = 2;
    any.data[2] = 3;
    const std::uint8_t eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::uint8_t hangup = 0x1E;
    TWireSettingString modem;
    modem.length = 3;
    modem.index = 1;
    std::memcpy(modem.text, "ATZ", 3);

    struct Case {
        const char* what;
        TWireMessage* message;
        int byte8;
        const char* codeAndData;
        std::uint8_t link;
    } cases[] = {
        {"fetch 254", TWireNewNVFetchMsg(254), 2, "73fe", 0xA0},
        {"fetch 255", TWireNewNVFetchMsg(255), 4, "73ff00ff", 0xA0},
        {"fetch 0x1234", TWireNewNVFetchMsg(0x1234), 4, "73ff1234", 0xA0},
        {"nv update", TWireNewNVUpdateMsg(&update), 4, "90120102", 0xA0},
        {"query nv config", TWireNewQueryNVConfigMsg(3), 2, "6803", 0xA0},
        {"update nv config", TWireNewUpdateNVConfigMsg(&config), 5, "6b05fabcd7", 0xA0},
        {"query address", TWireNewQueryAddressMsg(14), 2, "670e", 0xA0},
        {"address subnet/node", TWireNewUpdateAddressMsg(&subnetNode), 7, "660201853354" "09", 0xA0},
        {"address group", TWireNewUpdateAddressMsg(&group), 7, "6600840200" "0007", 0xA0},
        {"address whole group", TWireNewUpdateAddressMsg(&wholeGroup), 7, "6600808000" "0007", 0xA0},
        {"address broadcast", TWireNewUpdateAddressMsg(&broadcast), 7, "6600023f00" "0001", 0xA0},
        {"address unbound", TWireNewUpdateAddressMsg(&unbound), 7, "6600005a00" "0000", 0xA0},
        {"query domain", TWireNewQueryDomainMsg(1), 2, "6a01", 0xA0},
        {"domain 01", TWireNewUpdateDomainMsg(&domainOne), 17, "6300" "010000000000" "0384" "01" "000000000000", 0xA0},
        {"domain 01 00 02", TWireNewUpdateDomainMsg(&domainWithZero), 17,
         "6300" "010002000000" "0384" "03" "000000000000", 0xA0},
        {"domain of six", TWireNewUpdateDomainMsg(&domainSix), 17, "6301" "0a0b0c0d0e0f" "0384" "06" "112233445566",
         0xA0},
        {"query status", TWireNewQueryStatusMsg(), 1, "51", 0xA0},
        {"clear status", TWireNewClearStatusMsg(), 1, "53", 0xA0},
        {"node mode 3", TWireNewSetNodeModeMsg(3, 4), 3, "6c0304", 0xA0},
        {"node mode 1", TWireNewSetNodeModeMsg(1, 4), 2, "6c01", 0xA0},
        {"wink 1", TWireNewWinkMsg(&winkOne), 3, "700105", 0xA0},
        {"wink 0", TWireNewWinkMsg(&winkZero), 2, "7000", 0xA0},
        {"read memory", TWireNewReadMemoryMsg(&read), 5, "6d01123408", 0xA0},
        {"write memory", TWireNewWriteMemoryMsg(&write), 8, "6e0140000203aabb", 0xA0},
        {"respond to query", TWireNewRespondToQueryMsg(1), 2, "6201", 0xA0},
        {"query id", TWireNewQueryIdMsg(1, nullptr), 2, "6101", 0xA0},
        {"query id matching", TWireNewQueryIdMsg(1, &match), 8, "610101001002aabb", 0xA0},
        {"any", TWireNewAnyMsg(&any), 4, "3c010203", 0xA0},
        {"device 09", TWireNewDeviceCommandMsg(0x09, eight, 8), 11, "1201090102030405060708", 0xB0},
        {"modem string", TWireNewSettingStringMsg(0x0A, &modem), 8, "12010a030141545a", 0xB0},
        {"hang-up timer", TWireNewDeviceCommandMsg(0x0D, &hangup, 1), 4, "12010d1e", 0xB0},
        {"device 0E", TWireNewDeviceCommandMsg(0x0E, nullptr, 0), 3, "12010e", 0xB0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message m = own(c.message);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->frame[8], c.byte8);
        EXPECT_EQ(m->Length(), 19 + c.byte8);
        EXPECT_EQ(m->frame[1], std::uint8_t(~m->Length()));
        EXPECT_EQ(m->frame[2], c.link);
        EXPECT_EQ(m->frame[3], 0x40);
        EXPECT_EQ(bytes(*m, 4, 5).toHex(), "0000");
        EXPECT_EQ(bytes(*m, 20, m->Length()).toHex(), QByteArray(c.codeAndData));
        EXPECT_TRUE(sumsToZero(*m));
    }
}

TEST_F(FormatsTest, OutOfRangeRequestsAreRefused)
{
    TWireNVUpdate update;
    update.selector = 0x4000;
    TWireNVUpdate tooLong;
    tooLong.length = 33;
    TWireNVConfig config;
    config.selector = 0x4000;
    TWireAddressEntry farSubnet;
    farSubnet.type = 1;
    farSubnet.subnet = 256;
    TWireAddressEntry farNode;
    farNode.type = 2;
    farNode.node = 128;
    TWireAddressEntry badIndex;
    badIndex.tableIndex = 15;
    TWireDomainEntry domainTwo;
    domainTwo.tableIndex = 2;
    TWireDomainEntry farDomainNode;
    farDomainNode.node = 128;
    TWireDomainEntry badText;
    std::strcpy(badText.domainId, "0102");
    TWireNVValue any;
    any.length = 33;

    struct Case {
        const char* what;
        std::function<TWireMessage*()> create;
    } cases[] = {
        {"fetch -1", [&] { return TWireNewNVFetchMsg(-1); }},
        {"fetch 65536", [&] { return TWireNewNVFetchMsg(0x10000); }},
        {"selector", [&] { return TWireNewNVUpdateMsg(&update); }},
        {"update data", [&] { return TWireNewNVUpdateMsg(&tooLong); }},
        {"config selector", [&] { return TWireNewUpdateNVConfigMsg(&config); }},
        {"query address 15", [&] { return TWireNewQueryAddressMsg(15); }},
        {"address subnet", [&] { return TWireNewUpdateAddressMsg(&farSubnet); }},
        {"address node", [&] { return TWireNewUpdateAddressMsg(&farNode); }},
        {"address index", [&] { return TWireNewUpdateAddressMsg(&badIndex); }},
        {"domain index", [&] { return TWireNewUpdateDomainMsg(&domainTwo); }},
        {"domain node", [&] { return TWireNewUpdateDomainMsg(&farDomainNode); }},
        {"domain text", [&] { return TWireNewUpdateDomainMsg(&badText); }},
        {"any data", [&] { return TWireNewAnyMsg(&any); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CErrorReporter::Instance()->SetLastError(0);
        EXPECT_EQ(c.create(), nullptr);
        EXPECT_EQ(lastError(), TWIRE_INVALID_PARAMETERS);
    }
    EXPECT_EQ(TWireNewUpdateAddressMsg(nullptr), nullptr);
    EXPECT_EQ(lastError(), TWIRE_INVALID_POINTER);
}

TEST_F(FormatsTest, LocalIdQueryIsAShortDeviceFrame)
{
    Message m = own(TWireNewLocalIdQueryMsg());
    EXPECT_EQ(wire(*m).toHex(), "05fab0400383" + QByteArray::number(std::uint8_t(-(0x05 + 0xFA + 0xB0 + 0x40 + 0x03 + 0x83)), 16));
    EXPECT_EQ(m->address.addressingMode, 13);
}

TEST_F(FormatsTest, ExplicitAddresses)
{
    struct Case {
        const char* what;
        std::function<void(TWireAddress&)> set;
        const char* header;  // bytes 6-7
        const char* address; // bytes 9-19
    } cases[] = {
        {"subnet/node", [](TWireAddress& a) { a.addressingMode = 2; a.domainIndex = 1; a.node = 5; a.subnet = 9;
                                              a.serviceType = 0; a.priority = 1; a.authenticated = 1; },
         "1088", "0185000009000000000000"},
        {"neuron id", [](TWireAddress& a) { a.addressingMode = 3; a.subnet = 2; a.SetNeuronId("0102030405ab"); },
         "0008", "020000000201020304" "05ab"},
        {"broadcast", [](TWireAddress& a) { a.addressingMode = 4; a.domainIndex = 1; a.backlog = 5; a.subnet = 7;
                                            a.serviceType = 2; },
         "4008", "0385000007000000000000"},
        {"group", [](TWireAddress& a) { a.addressingMode = 5; a.groupSize = 3; a.member = 2; a.group = 7;
                                        a.serviceType = 1; },
         "2008", "8302000007000000000000"},
        {"timers", [](TWireAddress& a) { a.addressingMode = 1; a.repeatTimer = 20; a.retryCount = 2;
                                         a.transmitTimer = 5000; },
         "0008", "7f00120f00000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message m = own(TWireNewQueryStatusMsg());
        c.set(m->address);
        ASSERT_EQ(WriteExplicitAddress(m.get()), 0);
        EXPECT_EQ(bytes(*m, 6, 7).toHex(), QByteArray(c.header));
        EXPECT_EQ(bytes(*m, 9, 19).toHex(), QByteArray(c.address));
    }
    Message m = own(TWireNewQueryStatusMsg());
    m->address.addressingMode = 3;
    std::strcpy(m->address.neuronId, "01-02.03-04-05-06");
    EXPECT_EQ(WriteExplicitAddress(m.get()), TWIRE_INVALID_PARAMETERS);
}

TEST_F(FormatsTest, TimerCodes)
{
    struct Case {
        int ms;
        int code;
    } transmit[] = {{0, 0}, {16, 0}, {17, 1}, {20, 1}, {24, 1}, {25, 2}, {256, 8}, {1024, 12}, {3072, 15}, {5000, 15}},
      receive[] = {{100, 0}, {128, 0}, {129, 1}, {768, 5}, {24576, 15}, {30000, 15}};
    for (const Case& c : transmit)
        EXPECT_EQ(TransmitTimerCode(c.ms), c.code) << c.ms;
    for (const Case& c : receive)
        EXPECT_EQ(ReceiveTimerCode(c.ms), c.code) << c.ms;
    const int values[] = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048, 3072};
    for (int code = 0; code < 16; ++code) {
        EXPECT_EQ(TransmitTimerValue(code), values[code]);
        EXPECT_EQ(ReceiveTimerValue(code), values[code] * 8);
        EXPECT_EQ(TransmitTimerCode(values[code]), code);
    }
}

TEST_F(FormatsTest, IdentityTexts)
{
    struct Case {
        bool (*set)(const char*, char*);
        const char* text;
        const char* stored; // null: refused
    } cases[] = {
        {NeuronIdToText, "0102030405AB", "01.02.03.04.05.AB"},
        {NeuronIdToText, "01-02-03-04-05-06", "01-02-03-04-05-06"},
        {NeuronIdToText, "01_02_03_04_05_06", "01_02_03_04_05_06"},
        {NeuronIdToText, "01-02.03-04-05-06", nullptr},
        {NeuronIdToText, "0102030405", nullptr},
        {NeuronIdToText, "01020304050G", nullptr},
        {ProgramIdToText, "ABC", "ABC"},
        {ProgramIdToText, "80000102030405AB", "8:00001:0203:0405:AB"},
        {ProgramIdToText, "8:00001:0203:0405:AB", "8:00001:0203:0405:AB"},
        {ProgramIdToText, "8-00001:0203:0405:AB", nullptr},
        {ProgramIdToText, "0102030405AB", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char out[22] = "junk";
        CErrorReporter::Instance()->SetLastError(0);
        EXPECT_EQ(c.set(c.text, out), c.stored != nullptr);
        EXPECT_STREQ(out, c.stored ? c.stored : "");
        EXPECT_EQ(lastError(), c.stored ? 0 : TWIRE_INVALID_PARAMETERS);
    }

    struct Domain {
        const char* text;
        const char* stored;
        int bytes;
    } domains[] = {
        {"", "", 0},          {"01", "01", 1},          {"010203", "01.02.03", 3},
        {"01.02.03", "01.02.03", 3}, {"010203040506", "01.02.03.04.05.06", 6}, {"01 02 03 04 05 06", "01 02 03 04 05 06", 6},
        {"01.02-03", nullptr, -1}, {"0102", nullptr, -1}, {"1", nullptr, -1},
    };
    for (const Domain& d : domains) {
        SCOPED_TRACE(d.text);
        char out[18];
        int bytes = -1;
        EXPECT_EQ(DomainIdToText(d.text, out, &bytes), d.stored != nullptr);
        EXPECT_STREQ(out, d.stored ? d.stored : "");
        if (d.stored) {
            EXPECT_EQ(bytes, d.bytes);
        }
    }

    std::uint8_t buffer[6] = {};
    EXPECT_EQ(HexTextToBytes("01 02,03-04.05", buffer, 6), 5);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(buffer), 5).toHex(), "0102030405");
    EXPECT_EQ(HexTextToBytes("abc", buffer, 6), 2);
    EXPECT_EQ(buffer[1], 0xC0);
    EXPECT_EQ(HexTextToBytes("010203", buffer, 2), 2);
    EXPECT_EQ(HexTextToBytes("0x12", buffer, 6), -1);
    const std::uint8_t raw[] = {0x0A, 0xFF};
    EXPECT_EQ(BytesToHex(raw, 2), "0aff");
}

TEST_F(FormatsTest, ResponseDecoders)
{
    TWireStatus status;
    ASSERT_TRUE(TWireMsgRespIsQueryStatus(answered("31" "00010002000300040005" "02" "04" "10" "00" "03").get(), &status));
    EXPECT_EQ(status.transmissionErrors, 1);
    EXPECT_EQ(status.missedMessages, 5);
    EXPECT_EQ(status.resetCause, 2);
    EXPECT_EQ(status.nodeState, 4);
    EXPECT_EQ(status.version, 0x10);
    EXPECT_EQ(status.model, 3);
    TWireStatus odd;
    odd.resetCause = 12;
    ASSERT_TRUE(TWireMsgRespIsQueryStatus(answered("31" "00000000000000000000" "07" "05" "00" "00" "00").get(), &odd));
    EXPECT_EQ(odd.resetCause, 12); // 7 is no reset cause: kept
    EXPECT_EQ(odd.nodeState, 2);

    TWireNVValue value;
    ASSERT_TRUE(TWireMsgRespIsNVFetch(answered("33" "05" "aabb").get(), &value));
    EXPECT_EQ(value.index, 5);
    EXPECT_EQ(value.length, 2);
    EXPECT_EQ(value.data[1], 0xBB);
    ASSERT_TRUE(TWireMsgRespIsNVFetch(answered("33" "ff0100" "cc").get(), &value));
    EXPECT_EQ(value.index, 256);
    EXPECT_EQ(value.length, 1);

    TWireAddressEntry entry;
    ASSERT_TRUE(TWireMsgRespIsQueryAddress(answered("27" "848233" "54" "07").get(), &entry));
    EXPECT_EQ(entry.type, 3);
    EXPECT_EQ(entry.groupSize, 4);
    EXPECT_EQ(entry.domain, 1);
    EXPECT_EQ(entry.member, 2);
    EXPECT_EQ(entry.group, 7);
    EXPECT_EQ(entry.retry, 3);
    EXPECT_EQ(entry.repeatTimer, 48);
    EXPECT_EQ(entry.receiveTimer, 768);
    EXPECT_EQ(entry.transmitTimer, 64);
    TWireAddressEntry subnetNode;
    ASSERT_TRUE(TWireMsgRespIsQueryAddress(answered("27" "018533" "54" "09").get(), &subnetNode));
    EXPECT_EQ(subnetNode.type, 1);
    EXPECT_EQ(subnetNode.node, 5);
    EXPECT_EQ(subnetNode.subnet, 9);

    TWireDomainEntry domain;
    ASSERT_TRUE(TWireMsgRespIsQueryDomain(answered("2a" "0102030405a6" "03" "84" "06" "112233445566").get(), &domain));
    EXPECT_STREQ(domain.domainId, "01.02.03.04.05.a6");
    EXPECT_EQ(domain.subnet, 3);
    EXPECT_EQ(domain.node, 4);
    EXPECT_STREQ(domain.authenticationKey, "11.22.33.44.55.66");

    TWireNVConfig config;
    ASSERT_TRUE(TWireMsgRespIsQueryNVConfig(answered("28" "fabcd7").get(), &config));
    EXPECT_EQ(config.selector, 0x3ABC);
    EXPECT_EQ(config.serviceType, 2);
    EXPECT_EQ(config.addressTableIndex, 7);
    EXPECT_EQ(config.priority, 1);

    TWireNodeId id;
    ASSERT_TRUE(TWireMsgRespIsQueryId(answered("21" "0102030405a6" "80000102030405ab").get(), &id));
    EXPECT_STREQ(id.neuronId, "01.02.03.04.05.a6");
    EXPECT_STREQ(id.programId, "8:00001:0203:0405:ab");
    ASSERT_TRUE(TWireMsgRespIsQueryId(answered("21" "0102030405a6" + QByteArray("ABCDEFGH").toHex()).get(), &id));
    EXPECT_STREQ(id.programId, "ABCDEFGH");

    std::uint8_t memory[4];
    int length = 0;
    ASSERT_TRUE(TWireMsgRespIsReadMemory(answered("2d" "01020304").get(), &length, memory, 4));
    EXPECT_EQ(length, 4);
    EXPECT_FALSE(TWireMsgRespIsReadMemory(answered("2d" "0102030405").get(), &length, memory, 4));
    EXPECT_EQ(lastError(), TWIRE_INVALID_MESSAGE);

    std::uint8_t neuron[6];
    ASSERT_TRUE(TWireMsgRespIsLocalId(answered("01" "050110a2c300").get(), neuron));
    EXPECT_EQ(neuron[3], 0xA2);
    EXPECT_FALSE(TWireMsgRespIsLocalId(answered("fe").get(), neuron));

    ASSERT_TRUE(TWireMsgRespIsApplication(answered("3d" "0102").get(), &value));
    EXPECT_EQ(value.index, 0x3D);
    EXPECT_EQ(value.length, 2);
    EXPECT_FALSE(TWireMsgRespIsApplication(answered("3e").get(), &value));

    ASSERT_TRUE(TWireMsgRespIsAny(answered("13" "01").get(), &value));
    EXPECT_EQ(value.index, 0x13);
    EXPECT_EQ(value.length, 1);
}

TEST_F(FormatsTest, WrongOrMissingResponsesAreNotErrors)
{
    struct Case {
        const char* what;
        std::function<bool(const TWireMessage*)> decode;
        const char* failure;
        const char* missingTrace;
    } cases[] = {
        {"status", [](const TWireMessage* m) { TWireStatus s; return TWireMsgRespIsQueryStatus(m, &s); }, "11",
         "No response received\n"},
        {"fetch", [](const TWireMessage* m) { TWireNVValue v; return TWireMsgRespIsNVFetch(m, &v); }, "13",
         "No response received for this message\n"},
        {"address", [](const TWireMessage* m) { TWireAddressEntry e; return TWireMsgRespIsQueryAddress(m, &e); },
         "07", "No response received\n"},
        {"local id", [](const TWireMessage* m) { std::uint8_t n[6]; return TWireMsgRespIsLocalId(m, n); }, "fe",
         "No response is received for this message\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CErrorReporter::Instance()->SetLastError(0);
        EXPECT_FALSE(c.decode(answered(c.failure).get()));
        EXPECT_FALSE(c.decode(answered("7e").get()));
        EXPECT_EQ(lastError(), 0);
        Message none = own(TWireNewQueryStatusMsg());
        EXPECT_FALSE(c.decode(none.get()));
        EXPECT_TRUE(traceText().contains(c.missingTrace));
    }
    EXPECT_EQ(TWireFailureCode(0x51), 0x11);
    EXPECT_EQ(TWireFailureCode(0x73), 0x13);
    EXPECT_EQ(TWireFailureCode(0x12), -1);
}

TEST_F(FormatsTest, AResponseLongerThanTheRecordIsRefused)
{
    // 249 data bytes: the most a frame holds, more than an NV value takes.
    QByteArray payload = "33" + QByteArray(249, 'a').toHex();
    Message fetch = answered(payload.constData());
    ASSERT_EQ(fetch->response->Length(), 253);
    TWireNVValue value;
    EXPECT_FALSE(TWireMsgRespIsNVFetch(fetch.get(), &value));
    EXPECT_EQ(lastError(), TWIRE_INVALID_MESSAGE);
    EXPECT_FALSE(TWireMsgRespIsAny(fetch.get(), &value));
    EXPECT_EQ(value.length, 0);
}

TEST_F(FormatsTest, UnaskedMessages)
{
    TWireNVValue value;
    TWireMessage nv = unasked("", "9012" "0102");
    ASSERT_TRUE(TWireMsgIsNVUpdate(&nv, &value));
    EXPECT_EQ(value.index, 0x1012);
    EXPECT_EQ(value.length, 2);
    EXPECT_FALSE(TWireMsgIsApplication(&nv, &value));

    TWireMessage application = unasked("", "10" "aabbcc");
    ASSERT_TRUE(TWireMsgIsApplication(&application, &value));
    EXPECT_EQ(value.index, 0x10);
    EXPECT_EQ(value.length, 3);
    EXPECT_FALSE(TWireMsgIsNVUpdate(&application, &value));
    ASSERT_TRUE(TWireMsgIsAny(&application, &value));
    EXPECT_EQ(value.length, 3);

    TWireNodeId id;
    TWireMessage pin = unasked("", "7f" "0102030405a6" "80000102030405ab");
    ASSERT_TRUE(TWireMsgIsServicePin(&pin, &id));
    EXPECT_STREQ(id.neuronId, "01.02.03.04.05.a6");
    EXPECT_STREQ(id.programId, "8:00001:0203:0405:ab");
    EXPECT_STREQ(id.portName, "COM3");

    struct Case {
        const char* address;
        int mode;
        int subnet;
        int node;
        int group;
        const char* neuronId;
    } cases[] = {
        {"800305" "09", 8, 9, 0, 0, ""},
        {"810305" "21", 9, 0, 0, 0x21, ""},
        {"820385" "0a0b", 6, 10, 11, 0, ""},
        {"830305" "0c0102030405a6", 7, 12, 0, 0, "01.02.03.04.05.a6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        TWireMessage m = unasked(c.address, "10");
        TWireAddress source, destination;
        ASSERT_TRUE(TWireMsgGetAddress(&m, &source, &destination));
        EXPECT_EQ(source.domainIndex, 1);
        EXPECT_EQ(source.subnet, 3);
        EXPECT_EQ(source.node, 5);
        EXPECT_EQ(source.PortName(), "COM3");
        EXPECT_EQ(destination.PortName(), "COM3");
        EXPECT_EQ(destination.addressingMode, c.mode);
        EXPECT_EQ(destination.subnet, c.subnet);
        EXPECT_EQ(destination.node, c.node);
        EXPECT_EQ(destination.group, c.group);
        EXPECT_STREQ(destination.neuronId, c.neuronId);
    }
}

} // namespace
