// Network management and diagnostics of the kit: creators and decoders, router commands included.
#include "Guard.h"
#include "KitMessages.h"

#include "proto/NetworkManagement.h"
#include "proto/Node.h"

#include <cstdio>
#include <cstring>

using namespace lonkit;
using lonproto::Bytes;
namespace code = lonproto::code;

namespace {

constexpr unsigned char kInitialKey[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

template <class F> TLonMessage* create(F&& f) { return guarded<TLonMessage*>(nullptr, std::forward<F>(f)); }

TLonMessage* router(std::uint8_t command, Bytes args = {})
{
    Bytes d{command};
    d.insert(d.end(), args.begin(), args.end());
    return makeMessage(code::kDeviceEscape, d);
}

std::uint32_t word(const Bytes& d, std::size_t at)
{
    return (static_cast<std::uint32_t>(d[at]) << 24) | (d[at + 1] << 16) | (d[at + 2] << 8) | d[at + 3];
}

int tableReport(TLonMessage* msg, TLonTableReport* out)
{
    return decodeSuccess(msg, 8, [&](const Bytes& d) {
        if (out) {
            out->nWord0 = word(d, 0);
            out->nWord1 = word(d, 4);
        }
        return true;
    });
}

void textIds(const Bytes& d, TLonNeuronId& neuronId, TLonIdString& programId)
{
    lonproto::NeuronId id;
    std::array<std::uint8_t, 8> program;
    std::copy(d.begin(), d.begin() + 6, id.begin());
    std::copy(d.begin() + 6, d.begin() + 14, program.begin());
    std::snprintf(neuronId.szId, sizeof neuronId.szId, "%s", lonproto::neuronIdDotted(id).c_str());
    std::snprintf(programId.szText, sizeof programId.szText, "%s", lonproto::programIdText(program).c_str());
}

} // namespace

extern "C" {

void LonWinkMsgInit(TLonWinkMsg* msg)
{
    cleared(msg);
}

void LonQueryIdMsgInit(TLonQueryIdMsg* msg)
{
    cleared(msg);
}

void LonQueryIdRespInit(TLonQueryIdResp* resp)
{
    cleared(resp);
}

void LonIdStringInit(TLonIdString* id)
{
    cleared(id);
}

void LonServicePinMsgInit(TLonServicePinMsg* msg)
{
    cleared(msg);
}

void LonUpdateAddressMsgInit(TLonUpdateAddressMsg* msg)
{
    if (!cleared(msg))
        return;
    msg->nRptTimer = 5;
    msg->nRcvTimer = 5;
    msg->nTxTimer = 5;
}

void LonAuthKeyInit(TLonAuthKey* key)
{
    if (key)
        std::memcpy(key->abKey, kInitialKey, sizeof kInitialKey);
}

void LonUpdateDomainMsgInit(TLonUpdateDomainMsg* msg)
{
    if (!cleared(msg))
        return;
    LonAuthKeyInit(&msg->key);
}

void LonReadMemoryMsgInit(TLonReadMemoryMsg* msg)
{
    cleared(msg);
}

void LonWriteMemoryMsgInit(TLonWriteMemoryMsg* msg)
{
    cleared(msg);
}

TLonMessage* LonNewQueryStatusMsg(void) { return create([] { return makeMessage(code::kQueryStatus); }); }

TLonMessage* LonNewClearStatusMsg(void) { return create([] { return makeMessage(code::kClearStatus); }); }

TLonMessage* LonNewSetNodeModeMsg(unsigned char mode, unsigned char state)
{
    return create([&] {
        Bytes d{mode};
        if (mode == lonproto::kModeChangeState)
            d.push_back(state);
        return makeMessage(code::kSetNodeMode, d);
    });
}

TLonMessage* LonNewWinkMsg(const TLonWinkMsg*) { return create([] { return makeMessage(code::kWink); }); }

TLonMessage* LonNewRespondToQueryMsg(int on)
{
    return create([&] { return makeMessage(code::kRespondToQuery, Bytes{static_cast<std::uint8_t>(on ? 1 : 0)}); });
}

TLonMessage* LonNewQueryIdMsg(const TLonQueryIdMsg* msg)
{
    return create([&]() -> TLonMessage* {
        if (!msg || msg->nMemoryCount > sizeof msg->abMemoryData)
            return nullptr;
        Bytes d{msg->nSelector};
        if (msg->bMemoryCondition) {
            d.push_back(msg->nMemoryMode);
            d.push_back(static_cast<std::uint8_t>(msg->nMemoryAddress >> 8));
            d.push_back(static_cast<std::uint8_t>(msg->nMemoryAddress));
            d.push_back(msg->nMemoryCount);
            d.insert(d.end(), msg->abMemoryData, msg->abMemoryData + msg->nMemoryCount);
        }
        TLonMessage* m = makeMessage(code::kQueryId, d);
        static_cast<KitMessage*>(m)->alwaysRequest = true;
        return m;
    });
}

TLonMessage* LonNewQueryAddressMsg(unsigned char index)
{
    return create([&] { return makeMessage(code::kQueryAddress, Bytes{index}); });
}

TLonMessage* LonNewUpdateAddressMsg(const TLonUpdateAddressMsg* m)
{
    return create([&]() -> TLonMessage* {
        if (!m)
            return nullptr;
        const std::uint8_t domainBit = static_cast<std::uint8_t>((m->nDomainIndex & 1) << 7);
        const auto repeatRetry = static_cast<std::uint8_t>((m->nRptTimer << 4) | (m->nRetry & 0x0F));
        const auto transmit = static_cast<std::uint8_t>(m->nTxTimer & 0x0F); // the high nibble is reserved
        Bytes e(5, 0);
        e[0] = m->nType;
        if (m->nType & lonproto::kAddressGroup) {
            e[1] = static_cast<std::uint8_t>(domainBit | (m->nMember & 0x7F));
            e[2] = repeatRetry;
            e[3] = static_cast<std::uint8_t>((m->nRcvTimer << 4) | transmit);
            e[4] = m->nGroup;
        } else if (m->nType == lonproto::kAddressSubnetNode) {
            e[1] = static_cast<std::uint8_t>(domainBit | (m->nNode & 0x7F));
            e[2] = repeatRetry;
            e[3] = transmit;
            e[4] = m->nSubnet;
        } else if (m->nType == lonproto::kAddressBroadcast) {
            e[1] = static_cast<std::uint8_t>(domainBit | (m->nBacklog & 0x3F));
            e[2] = repeatRetry;
            e[3] = transmit;
            e[4] = m->nSubnet;
        } else if (m->nType != lonproto::kAddressUnbound) {
            return nullptr;
        } else if (m->nTurnaround) {
            e[1] = 1; // a turnaround entry keeps its timers
            e[2] = repeatRetry;
            e[3] = transmit;
        }
        Bytes d{m->nIndex};
        d.insert(d.end(), e.begin(), e.end());
        return makeMessage(code::kUpdateAddress, d);
    });
}

TLonMessage* LonNewQueryDomainMsg(unsigned char index)
{
    return create([&] { return makeMessage(code::kQueryDomain, Bytes{index}); });
}

TLonMessage* LonNewUpdateDomainMsg(const TLonUpdateDomainMsg* m)
{
    return create([&]() -> TLonMessage* {
        if (!m)
            return nullptr;
        Bytes d{m->nIndex};
        d.insert(d.end(), m->abId, m->abId + 6);
        d.push_back(m->nSubnet);
        d.push_back(m->nNode);
        d.push_back(m->nLength);
        d.insert(d.end(), m->key.abKey, m->key.abKey + 6);
        return makeMessage(code::kUpdateDomain, d);
    });
}

TLonMessage* LonNewLeaveDomainMsg(unsigned char index)
{
    return create([&] { return makeMessage(code::kLeaveDomain, Bytes{index}); });
}

TLonMessage* LonNewReadMemoryMsg(const TLonReadMemoryMsg* m)
{
    return create([&]() -> TLonMessage* {
        if (!m)
            return nullptr;
        return makeMessage(code::kReadMemory, Bytes{m->nMode, static_cast<std::uint8_t>(m->nAddress >> 8),
                                                     static_cast<std::uint8_t>(m->nAddress), m->nCount});
    });
}

TLonMessage* LonNewWriteMemoryMsg(const TLonWriteMemoryMsg* m)
{
    return create([&]() -> TLonMessage* {
        if (!m || m->nCount > LON_MAX_DATA - 6)
            return nullptr;
        Bytes d{m->nMode, static_cast<std::uint8_t>(m->nAddress >> 8), static_cast<std::uint8_t>(m->nAddress),
                m->nCount, m->nForm};
        d.insert(d.end(), m->abData, m->abData + m->nCount);
        return makeMessage(code::kWriteMemory, d);
    });
}

TLonMessage* LonNewSetRouterModeMsg(unsigned char mode) { return create([&] { return router(code::kRouterSetMode, {mode}); }); }

TLonMessage* LonNewGroupTableClearMsg(unsigned char a, unsigned char b)
{
    return create([&] { return router(code::kRouterGroupClear, {a, b}); });
}

TLonMessage* LonNewSubnetTableClearMsg(unsigned char a, unsigned char b)
{
    return create([&] { return router(code::kRouterSubnetClear, {a, b}); });
}

// A table download carries 8 bytes: two 32-bit words of the forwarding table.
TLonMessage* LonNewGroupTableDownloadMsg(unsigned char a, unsigned char b, const unsigned char* data)
{
    return create([&]() -> TLonMessage* {
        if (!data)
            return nullptr;
        Bytes args{a, b};
        args.insert(args.end(), data, data + 8);
        return router(code::kRouterGroupDownload, args);
    });
}

TLonMessage* LonNewSubnetTableDownloadMsg(unsigned char a, unsigned char b, const unsigned char* data)
{
    return create([&]() -> TLonMessage* {
        if (!data)
            return nullptr;
        Bytes args{a, b};
        args.insert(args.end(), data, data + 8);
        return router(code::kRouterSubnetDownload, args);
    });
}

#define LON_ROUTER_FLAG_MSG(name, command)                                                                 \
    TLonMessage* name(unsigned char a, unsigned char b, int flag)                                          \
    {                                                                                                      \
        return create([&] { return router(command, {a, b, static_cast<std::uint8_t>(flag ? 1 : 0)}); }); \
    }
LON_ROUTER_FLAG_MSG(LonNewGroupTableReportMsg, code::kRouterGroupReport)
LON_ROUTER_FLAG_MSG(LonNewSubnetTableReportMsg, code::kRouterSubnetReport)
LON_ROUTER_FLAG_MSG(LonNewGroupForwardMsg, code::kRouterGroupForward)
LON_ROUTER_FLAG_MSG(LonNewSubnetForwardMsg, code::kRouterSubnetForward)
LON_ROUTER_FLAG_MSG(LonNewGroupNoForwardMsg, code::kRouterGroupNoForward)
LON_ROUTER_FLAG_MSG(LonNewSubnetNoForwardMsg, code::kRouterSubnetNoForward)
#undef LON_ROUTER_FLAG_MSG

TLonMessage* LonNewRouterStatusMsg(void) { return create([] { return router(code::kRouterStatus); }); }

TLonMessage* LonNewFarSideEscapeCodeMsg(const TLonMessage* inner)
{
    return create([&]() -> TLonMessage* {
        if (!inner || inner->nLength > LON_MAX_DATA - 3)
            return nullptr;
        Bytes args{inner->nCode};
        args.insert(args.end(), inner->abData, inner->abData + inner->nLength);
        return router(code::kRouterFarSideEscape, args);
    });
}

TLonMessage* LonNewSetRoutingAlgorithmMsg(TLonRoutingAlgorithm algorithm)
{
    return create([&] { return router(code::kRouterSetAlgorithm, {algorithm.nAlgorithm}); });
}

TLonMessage* LonNewSetBufferSizesMsg(unsigned char a, unsigned char b)
{
    return create([&] { return router(code::kRouterSetBufferSizes, {a, b}); });
}

TLonMessage* LonNewSetPOBQueueCountMsg(unsigned char count)
{
    return create([&] { return router(code::kRouterSetPriorityQueueCount, {count}); });
}

TLonMessage* LonNewSetINPOBQueueCountsMsg(unsigned char a, unsigned char b)
{
    return create([&] { return router(code::kRouterSetQueueCounts, {a, b}); });
}

int LonMsgRespIsQueryStatus(TLonMessage* msg, TLonStatus* out)
{
    return decodeSuccess(msg, 15, [&](const Bytes& b) {
        if (out) {
            auto u16 = [&](int i) { return static_cast<unsigned short>((b[i] << 8) | b[i + 1]); };
            out->nTransmitErrors = u16(0);
            out->nTransactionTimeouts = u16(2);
            out->nReceiveTransactionsFull = u16(4);
            out->nLostMessages = u16(6);
            out->nMissedMessages = u16(8);
            out->nResetCause = b[10];
            out->nNodeState = b[11];
            out->nVersion = b[12];
            out->nErrorLog = b[13];
            out->nModel = b[14];
        }
        return true;
    });
}

int LonMsgRespIsQueryId(TLonMessage* msg, TLonQueryIdResp* out)
{
    return decodeSuccess(msg, 14, [&](const Bytes& d) {
        if (out)
            textIds(d, out->neuronId, out->programId);
        return true;
    });
}

int LonMsgRespIsQueryAddress(TLonMessage* msg, TLonAddressEntry* out)
{
    return decodeSuccess(msg, 5, [&](const Bytes& d) {
        if (out)
            std::memcpy(out->abEntry, d.data(), 5);
        return true;
    });
}

int LonMsgRespIsQueryDomain(TLonMessage* msg, TLonDomainEntry* out)
{
    return decodeSuccess(msg, 15, [&](const Bytes& d) {
        if (out)
            std::memcpy(out->abEntry, d.data(), 15);
        return true;
    });
}

int LonMsgRespIsReadMemory(TLonMessage* msg, TLonReadMemoryResp* out)
{
    return decodeSuccess(msg, 0, [&](const Bytes& d) {
        if (out)
            out->nCount = copyData(d, 0, out->abData);
        return true;
    });
}

int LonMsgRespIsGroupTableReport(TLonMessage* msg, TLonTableReport* out) { return tableReport(msg, out); }

int LonMsgRespIsSubnetTableReport(TLonMessage* msg, TLonTableReport* out) { return tableReport(msg, out); }

int LonMsgRespIsRouterStatus(TLonMessage* msg, TLonRoutingAlgorithm* algorithm, TLonRouterMode* mode)
{
    return decodeSuccess(msg, 2, [&](const Bytes& d) {
        if (algorithm)
            algorithm->nAlgorithm = d[0];
        if (mode)
            mode->nMode = d[1];
        return true;
    });
}

} // extern "C"
