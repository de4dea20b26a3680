// What a simulated node answers to network management and diagnostics, per message family: the
// request, the answer (or silence) and the node afterwards, read against ISO/IEC 14908-1.
#include "KitFixture.h"
#include "KitReply.h"

#include <string>
#include <vector>

using namespace kittest;
using lonproto::Bytes;


// AHU-1 is subnet 1, node 10 of domain 123456; the interface sends as 1/121 unless a case says.
TEST_F(KitTest, ASubnetNodeMessageReachesOnlyANonCloneEntryOfThatAddress)
{
    struct Case {
        const char* what;
        std::uint8_t nodeByte;
        TLonAddress to;
        std::uint8_t senderSubnet, senderNode;
        bool heard;
    };
    const Case cases[] = {
        {"its subnet and node", 0x8A, bySubnetNode(1, 10), 121, 121, true},
        {"another node", 0x8A, bySubnetNode(1, 11), 121, 121, false},
        {"another subnet", 0x8A, bySubnetNode(2, 10), 121, 121, false},
        {"a clone entry", 0x0A, bySubnetNode(1, 10), 121, 121, false},
        {"a clone entry by Neuron ID", 0x0A, byNeuronId(kAhu), 121, 121, true},
        {"a clone entry by broadcast", 0x0A, broadcastTo(1), 121, 121, true},
        {"its own address as the sender", 0x8A, byNeuronId(kAhu), 1, 10, false},
        {"its own address as the sender of a clone", 0x0A, byNeuronId(kAhu), 1, 10, true},
    };
    for (const Case& c : cases) {
        ahu().domains[0].nodeByte = c.nodeByte;
        lonkit::withLocalInterface([&](lonproto::Node& n) {
            n.domains[0].subnet = c.senderSubnet;
            n.domains[0].nodeByte = 0x80 | c.senderNode;
        });
        const std::size_t before = ahu().log.size();
        TLonAddress to = c.to;
        to.nServiceType = LON_SERVICE_ACKD;
        reply("53", to); // clear status
        EXPECT_EQ(ahu().log.size() > before, c.heard) << c.what;
    }
    // What a node sends by subnet/node is heard the same way: AHU-1's NV 12 bound to PLANT, 1/20.
    lonkit::withLocalInterface([](lonproto::Node& n) {
        n.domains[0].subnet = 121;
        n.domains[0].nodeByte = 0x80 | 121;
    });
    ahu().domains[0].nodeByte = 0x8A;
    ahu().addressTable[0] = {lonproto::kAddressSubnetNode, 20, 0x00, 0x00, 1};
    ahu().nvByName("nvoSpaceTemp")->config[2] = 0x00; // acknowledged, address-table entry 0
    const std::pair<std::uint8_t, bool> plants[] = {{0x94, true}, {0x14, false}}; // node byte, heard
    for (const auto& [plantNodeByte, heard] : plants) {
        plant().domains[0].nodeByte = plantNodeByte;
        const std::size_t before = plant().log.size();
        EXPECT_TRUE(ahu().setOutput("nvoSpaceTemp", {0x0B, 0x00}));
        EXPECT_EQ(plant().log.size() > before, heard) << "PLANT's node byte " << int(plantNodeByte);
    }
}

TEST_F(KitTest, SetNodeModeAnswersOnlyAChangeOfState)
{
    struct Case {
        const char* node;
        std::uint8_t before;
        const char* apdu;
        int service;
        const char* answer;
        std::uint8_t after;
    };
    const Case cases[] = {
        {"AHU-1", 0x04, "6C00", LON_SERVICE_REQUEST, "", 0x0C},     // off line: acted on, not answered
        {"AHU-1", 0x0C, "6C01", LON_SERVICE_REQUEST, "", 0x04},     // on line, the same
        {"AHU-1", 0x04, "6C00", LON_SERVICE_ACKD, "ack", 0x0C},     // as commissioning sends them
        {"AHU-1", 0x0C, "6C01", LON_SERVICE_ACKD, "ack", 0x04},
        {"AHU-1", 0x0C, "6C02", LON_SERVICE_REQUEST, "", 0x04},     // a reset answers nothing
        {"FRESH", 0x02, "6C0304", LON_SERVICE_REQUEST, "2C", 0x0C}, // configured, application off line
        {"FRESH", 0x06, "6C0304", LON_SERVICE_REQUEST, "2C", 0x0C}, // from hard off line the same
        {"AHU-1", 0x04, "6C0304", LON_SERVICE_REQUEST, "2C", 0x04}, // already on line: stays
        {"AHU-1", 0x0C, "6C0304", LON_SERVICE_REQUEST, "2C", 0x0C}, // already off line: stays
        {"AHU-1", 0x04, "6C0302", LON_SERVICE_REQUEST, "2C", 0x02},
        {"AHU-1", 0x04, "6C03", LON_SERVICE_REQUEST, "0C", 0x04},   // no state: failure
        {"AHU-1", 0x04, "6C030400", LON_SERVICE_REQUEST, "0C", 0x04},
        {"AHU-1", 0x04, "6C09", LON_SERVICE_REQUEST, "0C", 0x04},   // no such mode
    };
    for (const Case& c : cases) {
        lonsim::Device& d = *simulator.device(c.node);
        d.state = c.before;
        const char* id = d.name == "FRESH" ? kFresh : kAhu;
        EXPECT_EQ(reply(c.apdu, byNeuronId(id, c.service)), c.answer) << c.apdu << " on " << int(c.before);
        EXPECT_EQ(d.state, c.after) << c.apdu << " on " << int(c.before);
        const std::string status = reply("51", byNeuronId(id));
        ASSERT_EQ(status.size(), 32u);
        EXPECT_EQ(status.substr(2 + 2 * 11, 2), lonproto::hex(Bytes{c.after})) << "state after " << c.apdu;
    }
    // A network interface has no application of its own to hold off line.
    lonkit::withLocalInterface([](lonproto::Node& n) { n.state = lonproto::kUnconfigured; });
    EXPECT_EQ(reply("6C0304", local()), "2C");
    lonkit::withLocalInterface([](lonproto::Node& n) { EXPECT_EQ(n.state, lonproto::kConfiguredOnline); });
}

TEST_F(KitTest, WinkIsNoRequest)
{
    struct Case {
        int service;
        const char* answer;
        int winks;
    };
    const Case cases[] = {
        {LON_SERVICE_REQUEST, "10", 0}, {LON_SERVICE_UNACKD, "sent", 1}, {LON_SERVICE_ACKD, "ack", 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(reply("70", byNeuronId(kAhu, c.service)), c.answer) << c.service;
        EXPECT_EQ(ahu().winkCount, c.winks) << c.service;
    }
}

// A node whose NV table ends at 12, so that its eight aliases are indexes 13 to 20.
TEST_F(KitTest, NvConfigurationAndFetchAnswerNvsAndAliasesInTheFormAsked)
{
    ASSERT_TRUE(simulator.loadSite("device NVS type=0 neuron=0D0D0D0D0D0D domain=123456 subnet=1 node=40\n"
                                   "  nv 0 nviInUse 2\n  nv 1 nvoAlarm 1 5A\n  nv 7 nciDeviceName 18\n"
                                   "  nv 12 nvoSpaceTemp 2 0A28\n"));
    const char* nvs = "0D.0D.0D.0D.0D.0D";
    struct Case {
        const char* request;
        const char* answer;
    };
    const Case cases[] = {
        {"680C", "287FF30F"},             // NV 12: output, its default selector, no address entry
        {"68FF000C", "287FF30F"},         // the same by the escaped index
        {"680D", "283FFF0FFFFFFF"},       // the first alias: 6 bytes, unused
        {"6814", "283FFF0FFFFFFF"},       // the last alias
        {"6815", "08"},                   // past the alias table
        {"6803", "08"},                   // a gap of the NV table
        {"6B0D3FF00F07", "2B"},           // alias 13 for NV 7
        {"680D", "283FF00F07FFFF"},
        {"6B0E3FF10FFF0007", "2B"},       // alias 14 for NV 7 by its host primary
        {"680E", "283FF10FFF0007"},
        {"6B0F3FF20FFF", "0B"},           // a host primary is missing
        {"6B153FF00F07", "0B"},
        {"7301", "33015A"},               // NV fetch echoes the index as it came
        {"73FF0001", "33FF00015A"},
        {"730C", "330C0A28"},
        {"73FF000C", "33FF000C0A28"},
        {"730D", "13"},                   // an alias is no NV to fetch
    };
    for (const Case& c : cases)
        EXPECT_EQ(reply(c.request, byNeuronId(nvs)), c.answer) << c.request;

    // An update by an alias's selector reaches the NV it stands for.
    TLonNVUpdateMsg nv;
    LonNVUpdateMsgInit(&nv);
    nv.nSelector = 0x3FF1;
    nv.nLength = 18;
    std::memcpy(nv.abData, "By its alias\0\0\0\0\0\0", 18);
    exchange(LonNewNVUpdateMsg(&nv), byNeuronId(nvs, LON_SERVICE_ACKD));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(simulator.device("NVS")->nvByIndex(7)->value.data())),
              "By its alias");
}

TEST_F(KitTest, TheErrorLogNamesWhatWasRefusedUntilClearStatus)
{
    struct Case {
        const char* request;
        int service;
        std::uint8_t errorLog;
    };
    const Case cases[] = {
        {"7363", LON_SERVICE_REQUEST, lonproto::kErrorInvalidNvIndex},             // fetch of no NV
        {"6863", LON_SERVICE_REQUEST, lonproto::kErrorInvalidNvIndex},             // its configuration
        {"6E010006010055", LON_SERVICE_REQUEST, lonproto::kErrorWriteFailed},      // the read-only structure
        {"6E00FFFF040011223344", LON_SERVICE_REQUEST, lonproto::kErrorWriteFailed}, // past the memory
        {"BFF80102", LON_SERVICE_ACKD, lonproto::kErrorNvLengthMismatch},          // nciDeviceName, 2 bytes
        {"6A02", LON_SERVICE_REQUEST, lonproto::kErrorInvalidDomain},
        {"670F", LON_SERVICE_REQUEST, lonproto::kErrorInvalidAddressIndex},
    };
    for (const Case& c : cases) {
        reply(c.request, byNeuronId(kAhu, c.service));
        EXPECT_EQ(ahu().status.errorLog, c.errorLog) << c.request;
        const std::string status = reply("51", byNeuronId(kAhu));
        EXPECT_EQ(status.substr(2 + 2 * 13, 2), lonproto::hex(Bytes{c.errorLog})) << c.request;
        reply("53", byNeuronId(kAhu, LON_SERVICE_ACKD));
        EXPECT_EQ(ahu().status.errorLog, lonproto::kErrorNone) << "cleared after " << c.request;
    }
}

TEST_F(KitTest, TheReadOnlyStructureHoldsTheModelTheStatusReports)
{
    ASSERT_TRUE(simulator.loadSite("device RO type=0 program=900000000000000A neuron=0C0C0C0C0C0C "
                                   "domain=123456 subnet=1 node=30 model=8 minormodel=2 version=17\n"
                                   "  nv 0 nviA 1\n  nv 1 nviB 1\n  nv 2 nvoC 2\n"));
    const char* ro = "0C.0C.0C.0C.0C.0C";
    // Neuron ID, model, minor model, NV fixed table (none), NV count, self-documentation (none),
    // program ID.
    EXPECT_EQ(reply("6D0100001C", byNeuronId(ro)).substr(2, 2 * 21),
              "0C0C0C0C0C0C" "08" "02" "FFFF" "03" "FFFF" "900000000000000A");
    const std::string status = reply("51", byNeuronId(ro));
    EXPECT_EQ(status.substr(2 + 2 * 12, 2), "11") << "version";
    EXPECT_EQ(status.substr(2 + 2 * 14, 2), "08") << "model";
}
