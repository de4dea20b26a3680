// What the kit takes from the channel: any packet heard, queued as an incoming message and read
// back through the incoming decoders, and any response APDU to each kind of request, read back
// through every response decoder.
#include "DOROZERA32.h"
#include "Kit.h"
#include "LonKit.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
lonproto::InProcessChannel* channel = nullptr;
std::unique_ptr<lonproto::Link> port;
TLonClient client = nullptr;

TLonMessage* request(std::uint8_t which)
{
    static const unsigned char table[4] = {1, 2, 3, 4};
    TLonUpdateNVConfigMsg config;
    LonUpdateNVConfigMsgInit(&config);
    TLonReadMemoryMsg read;
    LonReadMemoryMsgInit(&read);
    switch (which % 12) {
    case 0: return LonNewNVFetchMsg(which % 2 ? 5 : 300);
    case 1: return LonNewQueryNVConfigMsg(which % 2 ? 5 : 300);
    case 2: return LonNewQueryStatusMsg();
    case 3: return LonNewQueryAddressMsg(which % 15);
    case 4: return LonNewQueryDomainMsg(which % 2);
    case 5: return LonNewReadMemoryMsg(&read);
    case 6: return LonNewGroupTableReportMsg(1, 2, 0);
    case 7: return LonNewSubnetTableReportMsg(1, 2, 1);
    case 8: return LonNewRouterStatusMsg();
    case 9: return LonNewUpdateNVConfigMsg(&config);
    case 10: return LonNewAnyMsg(0x3E, table, int(sizeof table));
    default: {
        TLonQueryIdMsg query;
        LonQueryIdMsgInit(&query);
        return LonNewQueryIdMsg(&query);
    }
    }
}

void decodeResponses(TLonMessage* msg)
{
    TLonAnyMsg any;
    TLonNVFetchResp fetch;
    TLonQueryNVConfigResp config;
    TLonStatus status;
    TLonQueryIdResp id;
    TLonAddressEntry address;
    TLonDomainEntry domain;
    TLonReadMemoryResp memory;
    TLonTableReport report;
    TLonRoutingAlgorithm algorithm;
    TLonRouterMode mode;
    LonMsgRespIsAny(msg, &any);
    LonMsgRespIsNVFetch(msg, &fetch);
    LonMsgRespIsQueryNVConfig(msg, &config);
    LonMsgRespIsQueryStatus(msg, &status);
    LonMsgRespIsQueryId(msg, &id);
    LonMsgRespIsQueryAddress(msg, &address);
    LonMsgRespIsQueryDomain(msg, &domain);
    LonMsgRespIsReadMemory(msg, &memory);
    LonMsgRespIsGroupTableReport(msg, &report);
    LonMsgRespIsSubnetTableReport(msg, &report);
    LonMsgRespIsRouterStatus(msg, &algorithm, &mode);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir logs;
    platform::setLogDirectory(logs.path());
    channel = new lonproto::InProcessChannel;
    port = channel->createPort();
    lonkit::useInProcessChannel(channel);
    if (LonOpenLonTalkAdapter("fuzz", "RUDE COM1 38400 AUTOBAUD") != 1)
        std::abort();
    // A configured interface in domain 123456, subnet 121 node 121, so addressed packets reach it.
    lonkit::withLocalInterface([](lonproto::Node& n) {
        const std::uint8_t entry[15] = {0x12, 0x34, 0x56, 0, 0, 0, 121, 0xF9, 3, 1, 2, 3, 4, 5, 6};
        n.domains[0] = lonproto::DomainEntry::fromBytes(entry);
        n.state = lonproto::kConfiguredOnline;
    });
    client = LonNewClient(nullptr, 1, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    if (data[0] & 1) {
        // Heard on the channel.
        port->send(lonproto::Bytes(data + 1, data + size));
        for (int kind : {LON_INCOMING_APPLICATION, LON_INCOMING_SERVICE_PIN, LON_INCOMING_NV_UPDATE}) {
            while (TLonMessage* msg = LonNewIncomingMsg(client, kind)) {
                TLonServicePinMsg pin;
                TLonAnyMsg any;
                TLonAddress from;
                LonMsgIsServicePin(msg, &pin);
                LonMsgIsApplication(msg, &any);
                LonMsgGetReceiveAddress(msg, &from);
                decodeResponses(msg);
                LonMsgFree(msg);
            }
        }
        return 0;
    }
    // The answer to a request of the kind the second byte picks.
    TLonMessage* msg = request(data[1]);
    if (!msg)
        std::abort();
    if (auto* m = lonkit::Kit::instance().live(msg)) {
        m->hasResponse = true;
        m->response.assign(data + 2, data + size);
    }
    decodeResponses(msg);
    LonMsgFree(msg);
    return 0;
}
