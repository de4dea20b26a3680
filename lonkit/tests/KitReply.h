#pragma once
// One message through the kit, given and answered as hex, for tables of requests and answers.
#include "DOROZERA32.h"

#include "proto/Network.h"

#include <cstdio>
#include <string>

namespace kittest {

// What comes back for apdu (hex, code first) sent with the address's service: the response in hex,
// "ack" for an acknowledgement, "sent" for an unacknowledged message and "" for silence.
inline std::string reply(const std::string& apdu, TLonAddress a)
{
    const lonproto::Bytes b = lonproto::parseHex(apdu).value();
    TLonMessage* m = LonNewAnyMsg(b[0], b.data() + 1, static_cast<int>(b.size() - 1));
    const int sent = LonMsgSend(m, &a);
    std::string out;
    if (sent && a.nServiceType == LON_SERVICE_REQUEST) {
        TLonAnyMsg r;
        LonMsgRespIsAny(m, &r);
        out = lonproto::hex(lonproto::Bytes{r.nCode}) + lonproto::hex(r.abData, r.nLength);
    } else if (sent) {
        out = a.nServiceType == LON_SERVICE_ACKD ? "ack" : "sent";
    }
    LonMsgFree(m);
    return out;
}

inline TLonAddress neuronIdAddress(const char* dotted, int service = LON_SERVICE_REQUEST)
{
    TLonAddress a;
    LonAddressInit(&a);
    std::snprintf(a.neuronId.szId, sizeof a.neuronId.szId, "%s", dotted);
    a.nServiceType = service;
    return a;
}

inline TLonAddress bySubnetNode(int subnet, int node)
{
    TLonAddress a;
    LonAddressInit(&a);
    a.nMode = LON_ADDR_SUBNET_NODE;
    a.nSubnet = static_cast<unsigned char>(subnet);
    a.nNode = static_cast<unsigned char>(node);
    return a;
}

inline TLonAddress broadcastTo(int subnet)
{
    TLonAddress a;
    LonAddressInit(&a);
    a.nMode = LON_ADDR_BROADCAST;
    a.nSubnet = static_cast<unsigned char>(subnet);
    return a;
}

} // namespace kittest
