// Network management and diagnostics through the kit, checked on both sides.
#include "CommandWindow.h"
#include "KitFixture.h"

#include <QCoreApplication>

#include <algorithm>

using namespace kittest;
using lonproto::Bytes;

namespace {

Bytes data(const TLonAnyMsg& m) { return Bytes(m.abData, m.abData + m.nLength); }

} // namespace

TEST_F(KitTest, UpdateDomainThenQueryDomainReturnsTheSameEntry)
{
    TLonUpdateDomainMsg u;
    LonUpdateDomainMsgInit(&u);
    u.nIndex = 1;
    const unsigned char id[6] = {0x2C, 0, 0, 0, 0, 0};
    std::memcpy(u.abId, id, 6);
    u.nLength = 1;
    u.nSubnet = 7;
    u.nNode = 0x80 | 33;
    const unsigned char key[6] = {9, 8, 7, 6, 5, 4};
    std::memcpy(u.key.abKey, key, 6);
    TLonAnyMsg r = exchange(LonNewUpdateDomainMsg(&u), byNeuronId(kAhu));
    EXPECT_EQ(r.nCode, 0x23);

    const Bytes expected{0x2C, 0, 0, 0, 0, 0, 7, 0xA1, 1, 9, 8, 7, 6, 5, 4};
    EXPECT_EQ(ahu().domains[1].bytes(), expected);

    TLonMessage* q = LonNewQueryDomainMsg(1);
    TLonAddress a = byNeuronId(kAhu);
    ASSERT_EQ(LonMsgSend(q, &a), 1);
    TLonDomainEntry entry;
    ASSERT_EQ(LonMsgRespIsQueryDomain(q, &entry), 1);
    EXPECT_EQ(Bytes(entry.abEntry, entry.abEntry + 15), expected);
    LonMsgFree(q);
}

TEST_F(KitTest, SetNodeModeDrivesTheNodeStateThatQueryStatusReports)
{
    struct Step {
        unsigned char mode, state;
        int service;
        int answer; // response code, 0 for none
        unsigned char expected;
    };
    // Configured (its application still off line), on line, off line, reset (back on line), off
    // line, on line, unconfigured. Off line, on line and the reset go acknowledged or unanswered.
    const Step steps[] = {{3, 4, LON_SERVICE_REQUEST, 0x2C, 0x0C}, {1, 0, LON_SERVICE_ACKD, 0, 0x04},
                          {0, 0, LON_SERVICE_ACKD, 0, 0x0C},       {2, 0, LON_SERVICE_UNACKD, 0, 0x04},
                          {0, 0, LON_SERVICE_ACKD, 0, 0x0C},       {1, 0, LON_SERVICE_ACKD, 0, 0x04},
                          {3, 2, LON_SERVICE_REQUEST, 0x2C, 0x02}};
    for (const Step& s : steps) {
        int sent = 0;
        TLonAnyMsg r = exchange(LonNewSetNodeModeMsg(s.mode, s.state), byNeuronId(kFresh, s.service), &sent);
        EXPECT_EQ(sent, 1);
        EXPECT_EQ(r.nCode, s.answer) << "mode " << int(s.mode);
        EXPECT_EQ(fresh().state, s.expected) << "mode " << int(s.mode);

        TLonMessage* q = LonNewQueryStatusMsg();
        TLonAddress a = byNeuronId(kFresh);
        ASSERT_EQ(LonMsgSend(q, &a), 1);
        TLonStatus status;
        ASSERT_EQ(LonMsgRespIsQueryStatus(q, &status), 1);
        TLonAnyMsg raw;
        LonMsgRespIsAny(q, &raw);
        EXPECT_EQ(raw.nCode, 0x31);
        EXPECT_EQ(raw.nLength, 15);
        EXPECT_EQ(raw.abData[11], s.expected); // node state is status byte 11
        EXPECT_EQ(status.nNodeState, s.expected);
        LonMsgFree(q);
    }
    EXPECT_EQ(fresh().status.resetCause, lonproto::kResetSoftware);
}

TEST_F(KitTest, NvFetchAnswersTheValueOrTheFailureCode)
{
    TLonMessage* f = LonNewNVFetchMsg(12);
    TLonAddress a = byNeuronId(kAhu);
    ASSERT_EQ(LonMsgSend(f, &a), 1);
    TLonNVFetchResp v;
    LonNVFetchRespInit(&v);
    ASSERT_EQ(LonMsgRespIsNVFetch(f, &v), 1);
    EXPECT_EQ(v.nIndex, 12);
    EXPECT_EQ(Bytes(v.abValue, v.abValue + v.nLength), (Bytes{0x0A, 0x28}));
    LonMsgFree(f);

    TLonMessage* missing = LonNewNVFetchMsg(99);
    ASSERT_EQ(LonMsgSend(missing, &a), 1);
    EXPECT_EQ(LonMsgRespIsNVFetch(missing, &v), 0);
    TLonAnyMsg raw;
    LonMsgRespIsAny(missing, &raw);
    EXPECT_EQ(raw.nCode, 0x13);
    LonMsgFree(missing);
    EXPECT_EQ(ahu().status.errorLog, lonproto::kErrorInvalidNvIndex);
}

TEST_F(KitTest, NvUpdateBySelectorFollowsTheConfigurationTable)
{
    // Bind nciDeviceName (index 7) to selector 0x0123, then update it by that selector.
    TLonUpdateNVConfigMsg u;
    LonUpdateNVConfigMsgInit(&u);
    u.nIndex = 7;
    u.entry.nSelector = 0x0123;
    u.entry.nService = 2;
    u.entry.nAddressIndex = 3;
    EXPECT_EQ(exchange(LonNewUpdateNVConfigMsg(&u), byNeuronId(kAhu)).nCode, 0x2B);

    TLonMessage* q = LonNewQueryNVConfigMsg(7);
    TLonAddress a = byNeuronId(kAhu);
    ASSERT_EQ(LonMsgSend(q, &a), 1);
    TLonQueryNVConfigResp e;
    ASSERT_EQ(LonMsgRespIsQueryNVConfig(q, &e), 1);
    EXPECT_EQ(e.nSelector, 0x0123);
    EXPECT_EQ(e.nDirection, 0);
    EXPECT_EQ(e.nService, 2);
    EXPECT_EQ(e.nAddressIndex, 3);
    LonMsgFree(q);

    TLonNVUpdateMsg nv;
    LonNVUpdateMsgInit(&nv);
    nv.nSelector = 0x0123;
    nv.nLength = 18;
    std::memcpy(nv.abData, "Boiler room AHU\0  ", 18);
    int sent = 0;
    exchange(LonNewNVUpdateMsg(&nv), byNeuronId(kAhu, LON_SERVICE_ACKD), &sent);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(std::string(ahu().nvByIndex(7)->value.begin(), ahu().nvByIndex(7)->value.begin() + 15), "Boiler room AHU");

    // The old default selector no longer reaches it; a wrong length is refused and logged.
    nv.nSelector = lonproto::defaultSelector(7);
    std::memcpy(nv.abData, "xxxxxxxxxxxxxxxxxx", 18);
    exchange(LonNewNVUpdateMsg(&nv), byNeuronId(kAhu, LON_SERVICE_ACKD));
    nv.nSelector = 0x0123;
    nv.nLength = 2;
    exchange(LonNewNVUpdateMsg(&nv), byNeuronId(kAhu, LON_SERVICE_ACKD));
    EXPECT_EQ(ahu().nvByIndex(7)->value[0], 'B');
    EXPECT_EQ(ahu().status.errorLog, lonproto::kErrorNvLengthMismatch);
}

TEST_F(KitTest, AddressTableEntriesAreWrittenAndReadBack)
{
    TLonUpdateAddressMsg u;
    LonUpdateAddressMsgInit(&u);
    u.nIndex = 4;
    u.nType = 0x80 | 5; // group of five
    u.nDomainIndex = 1;
    u.nMember = 3;
    u.nGroup = 7;
    EXPECT_EQ(exchange(LonNewUpdateAddressMsg(&u), byNeuronId(kAhu)).nCode, 0x26);
    const lonproto::AddressEntry expected{0x85, 0x83, 0x50, 0x55, 0x07};
    EXPECT_EQ(ahu().addressTable[4], expected);

    TLonMessage* q = LonNewQueryAddressMsg(4);
    TLonAddress a = byNeuronId(kAhu);
    ASSERT_EQ(LonMsgSend(q, &a), 1);
    TLonAddressEntry e;
    ASSERT_EQ(LonMsgRespIsQueryAddress(q, &e), 1);
    EXPECT_EQ(Bytes(e.abEntry, e.abEntry + 5), Bytes(expected.begin(), expected.end()));
    LonMsgFree(q);

    EXPECT_EQ(exchange(LonNewQueryAddressMsg(15), byNeuronId(kAhu)).nCode, 0x07); // no such entry
}

TEST_F(KitTest, MemoryReadsSeeTheProgramIdAndWritesLand)
{
    // Byte 20 of the read-only structure is the last program ID byte: the controller type.
    TLonMessage* m = readMemoryMsg(1, 20, 1);
    TLonAddress a = byNeuronId(kAhu);
    ASSERT_EQ(LonMsgSend(m, &a), 1);
    TLonReadMemoryResp resp;
    ASSERT_EQ(LonMsgRespIsReadMemory(m, &resp), 1);
    ASSERT_EQ(resp.nCount, 1);
    EXPECT_EQ(resp.abData[0], 1);
    LonMsgFree(m);

    TLonWriteMemoryMsg w;
    LonWriteMemoryMsgInit(&w);
    w.nMode = 2;
    w.nAddress = 24;
    w.nCount = 1;
    w.abData[0] = 128;
    EXPECT_EQ(exchange(LonNewWriteMemoryMsg(&w), byNeuronId(kAhu)).nCode, 0x2E);
    EXPECT_EQ(ahu().memory[lonproto::Node::kConfigBase + 24], 128);

    w.nMode = 1; // the read-only structure refuses writes
    EXPECT_EQ(exchange(LonNewWriteMemoryMsg(&w), byNeuronId(kAhu)).nCode, 0x0E);
}

TEST_F(KitTest, TheLocalInterfaceIsANodeOfItsOwn)
{
    lonkit::resetKit(); // a fresh interface is unconfigured and has no domain
    ASSERT_EQ(LonOpenLonTalkAdapter("test", "LON 1"), 1);
    TLonMessage* q = LonNewQueryStatusMsg();
    TLonAddress a = local();
    ASSERT_EQ(LonMsgSend(q, &a), 1);
    TLonStatus s;
    ASSERT_EQ(LonMsgRespIsQueryStatus(q, &s), 1);
    EXPECT_EQ(s.nNodeState, 2);
    LonMsgFree(q);

    const unsigned char entry[15] = {0, 0, 0, 0, 0, 0, 231, 254, 0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(exchange(LonNewAnyMsg(0x63, Bytes{0}.data(), 0), local()).nCode, 0x03); // too short: failure
    Bytes update{0};
    update.insert(update.end(), entry, entry + 15);
    EXPECT_EQ(exchange(LonNewAnyMsg(0x63, update.data(), 16), local()).nCode, 0x23);
    EXPECT_EQ(exchange(LonNewSetNodeModeMsg(3, 4), local()).nCode, 0x2C);
    TLonAnyMsg d = exchange(LonNewQueryDomainMsg(0), local());
    EXPECT_EQ(d.nCode, 0x2A);
    EXPECT_EQ(data(d), Bytes(entry, entry + 15));
    lonkit::withLocalInterface([](lonproto::Node& n) { EXPECT_EQ(n.state, 4); });
    EXPECT_EQ(fresh().log.size() + ahu().log.size(), 0u); // nothing went on the wire
}

TEST_F(KitTest, DiscoveryFindsNodesThatWereToldToRespond)
{
    TLonAddress broadcast;
    LonAddressInit(&broadcast);
    broadcast.nMode = LON_ADDR_BROADCAST;
    broadcast.nServiceType = LON_SERVICE_UNACKD_RPT;
    int sent = 0;
    exchange(LonNewRespondToQueryMsg(1), broadcast, &sent);
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(fresh().respondToQuery);
    EXPECT_TRUE(ahu().respondToQuery);
    EXPECT_EQ(ahu().log.size(), 1u); // the repeats were recognised as one message

    TLonQueryIdMsg q;
    LonQueryIdMsgInit(&q);
    q.nSelector = 1;
    broadcast.nServiceType = LON_SERVICE_REQUEST;
    std::vector<std::string> found;
    for (int round = 0; round < 5; ++round) {
        TLonMessage* m = LonNewQueryIdMsg(&q);
        if (LonMsgSend(m, &broadcast) != 1) {
            LonMsgFree(m);
            break;
        }
        TLonQueryIdResp r;
        ASSERT_EQ(LonMsgRespIsQueryId(m, &r), 1);
        LonMsgFree(m);
        found.push_back(std::string(r.neuronId.szId) + " " + r.programId.szText);
        EXPECT_EQ(exchange(LonNewRespondToQueryMsg(0), byNeuronId(r.neuronId.szId)).nCode, 0x22);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"01.02.03.04.05.01 9:00000:0000:00:00:0a",
                                               "0A.0B.0C.0D.0E.0F 9:00000:0000:00:00:01",
                                               "0B.0B.0B.0B.0B.0B 9:00000:0000:00:00:1e"}));
}

TEST_F(KitTest, WinkAndClearStatus)
{
    TLonAddress broadcast;
    LonAddressInit(&broadcast);
    broadcast.nMode = LON_ADDR_BROADCAST;
    broadcast.nServiceType = LON_SERVICE_UNACKD;
    TLonWinkMsg w;
    LonWinkMsgInit(&w);
    exchange(LonNewWinkMsg(&w), broadcast);
    EXPECT_EQ(fresh().winkCount, 1);
    EXPECT_EQ(ahu().winkCount, 1);

    ahu().status.errorLog = lonproto::kErrorInvalidNvIndex;
    ahu().status.lostMessages = 3;
    exchange(LonNewClearStatusMsg(), byNeuronId(kAhu));
    EXPECT_EQ(ahu().status.errorLog, 0);
    EXPECT_EQ(ahu().status.lostMessages, 0);
}

TEST_F(KitTest, ServicePinMessagesWaitForTheClient)
{
    TLonClient client = LonNewClient(nullptr, 101, nullptr);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(LonNewIncomingMsg(client, LON_INCOMING_SERVICE_PIN), nullptr);
    fresh().sendServicePin();
    TLonMessage* m = LonNewIncomingMsg(client, LON_INCOMING_SERVICE_PIN);
    ASSERT_NE(m, nullptr);
    TLonServicePinMsg pin;
    LonServicePinMsgInit(&pin);
    ASSERT_EQ(LonMsgIsServicePin(m, &pin), 1);
    EXPECT_STREQ(pin.neuronId.szId, "01.02.03.04.05.01");
    EXPECT_STREQ(pin.programId.szText, "9:00000:0000:00:00:0a");
    LonMsgFree(m);
    EXPECT_EQ(LonNewIncomingMsg(client, LON_INCOMING_SERVICE_PIN), nullptr);
}

TEST_F(KitTest, ASilentNodeFailsAfterTheRetriesAndFailureCodesReachTheCaller)
{
    ahu().faults.noAnswer = true;
    TLonAddress a = byNeuronId(kAhu);
    a.nRetry = 2;
    a.nTxTimer = 100;
    const std::uint64_t before = clock.tickCount();
    int sent = 1;
    exchange(LonNewQueryStatusMsg(), a, &sent);
    EXPECT_EQ(sent, 0);
    EXPECT_GE(clock.tickCount() - before, 300u); // three attempts of 100 ms
    char text[255];
    LonGetLastErrorString(text, sizeof text);
    EXPECT_STREQ(text, "No response");

    ahu().faults.noAnswer = false;
    ahu().faults.failCodes.insert(0x51);
    TLonMessage* q = LonNewQueryStatusMsg();
    ASSERT_EQ(LonMsgSend(q, &a), 1);
    TLonStatus s;
    EXPECT_EQ(LonMsgRespIsQueryStatus(q, &s), 0);
    LonMsgFree(q);
}

TEST_F(KitTest, BadArgumentsNeverCrashTheKit)
{
    EXPECT_EQ(LonNewNVFetchMsg(-1), nullptr);
    EXPECT_EQ(LonNewAnyMsg(0x51, nullptr, 3), nullptr);
    EXPECT_EQ(LonMsgSend(nullptr, nullptr), 0);
    TLonAnyMsg foreign{};
    EXPECT_EQ(LonMsgRespIsAny(reinterpret_cast<TLonMessage*>(&foreign), nullptr), 0);
    LonMsgFree(reinterpret_cast<TLonMessage*>(&foreign)); // not ours: ignored
    TLonAddress a = byNeuronId("not an id");
    TLonMessage* m = LonNewQueryStatusMsg();
    EXPECT_EQ(LonMsgSend(m, &a), 0);
    LonMsgFree(m);
    LonCloseLonTalkAdapter("test");
    m = LonNewQueryStatusMsg();
    a = byNeuronId(kAhu);
    EXPECT_EQ(LonMsgSend(m, &a), 0);
    LonMsgFree(m);
}

TEST_F(KitTest, AClientWindowIsToldOfEveryIncomingMessage)
{
    CommandWindow window;
    TLonClient client = LonNewClient(&window, 101, nullptr);
    ASSERT_NE(client, nullptr);
    fresh().sendServicePin();
    ahu().sendServicePin();
    EXPECT_TRUE(window.commands.empty()); // posted, not called from inside the link
    QCoreApplication::processEvents();
    EXPECT_EQ(window.commands, (std::vector<int>{101, 101}));
    int pins = 0;
    while (TLonMessage* m = LonNewIncomingMsg(client, LON_INCOMING_SERVICE_PIN)) {
        ++pins;
        LonMsgFree(m);
    }
    EXPECT_EQ(pins, 2);
}

TEST_F(KitTest, AGroupTransactionWaitsForEveryMember)
{
    // AHU-1 and PLANT are the two members of group 9 in domain entry 0.
    ahu().addressTable[0] = {0x82, 0x00, 0x00, 0x00, 9};
    plant().addressTable[0] = {0x82, 0x01, 0x00, 0x00, 9};
    TLonAddress group;
    LonAddressInit(&group);
    group.nMode = LON_ADDR_GROUP;
    group.nGroup = 9;
    group.nGroupSize = 2;
    group.nRetry = 2;
    group.nTxTimer = 100;
    auto countClears = [](lonsim::Device& d) {
        return std::count_if(d.log.begin(), d.log.end(), [](const lonsim::LogEntry& e) { return e.apdu == Bytes{0x53}; });
    };

    for (int service : {LON_SERVICE_ACKD, LON_SERVICE_REQUEST}) {
        group.nServiceType = service;
        const std::uint64_t before = clock.tickCount();
        int sent = 0;
        exchange(LonNewClearStatusMsg(), group, &sent);
        EXPECT_EQ(sent, 1) << service;
        EXPECT_LT(clock.tickCount() - before, 100u) << "both answered at once: no retry";
    }
    EXPECT_EQ(countClears(ahu()), 2);
    EXPECT_EQ(countClears(plant()), 2);

    // One member silent: the others' answers are not enough, and the retries reach them only once.
    plant().faults.noAnswer = true;
    for (int service : {LON_SERVICE_ACKD, LON_SERVICE_REQUEST}) {
        group.nServiceType = service;
        const std::uint64_t before = clock.tickCount();
        int sent = 1;
        exchange(LonNewClearStatusMsg(), group, &sent);
        EXPECT_EQ(sent, 0) << service;
        EXPECT_GE(clock.tickCount() - before, 300u) << "three attempts of 100 ms";
    }
    EXPECT_EQ(countClears(ahu()), 4) << "repeats of one transaction are answered, not run again";
    char text[255];
    LonGetLastErrorString(text, sizeof text);
    EXPECT_STREQ(text, "No response");

    // The interface as a member of the group does not wait for itself.
    plant().faults.noAnswer = false;
    lonkit::withLocalInterface([](lonproto::Node& n) { n.addressTable[0] = {0x83, 0x02, 0x00, 0x00, 9}; });
    group.nGroupSize = 3;
    group.nServiceType = LON_SERVICE_ACKD;
    int sent = 0;
    exchange(LonNewClearStatusMsg(), group, &sent);
    EXPECT_EQ(sent, 1);
}
