// Network management and diagnostics: status, node state, wink, discovery, tables, memory,
// service-pin and application messages, router and buffer commands.
#include "CCommunication.h"

#include "Clock.h"
#include "CCommunication_Tidewire.h"
#include "CCommunication_VN36B.h"
#include "CommState.h"
#include "CommStrings.h"
#include "KitRequest.h"
#include "MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using comm::connectionState;
using comm::KitExchange;
using comm::kitRequest;
using comm::kRetryAsSet;
using comm::kSendOnly;

namespace {

using Msg = TLonMessage*;
constexpr Msg kNoMsg = nullptr;

bool onKit()
{
    return comm::onKitCarrier();
}

// "01.23.45.67.89.AB" -> "0123456789AB"
QString plainNeuronId(const char* dotted)
{
    QString id;
    for (const char* c = dotted; *c; ++c)
        if (*c != '.')
            id += QLatin1Char(*c);
    return id;
}

// The kit-only commands: the VN36B connection does not carry them, so nothing is built for it.
template <typename Create>
int sendAsIs(Create create, CEchelonBusAddress& address)
{
    if (comm::vn::active())
        return comm::vn::notCarried();
    return kitRequest(create(), address.LonForm(), -1, kRetryAsSet, kSendOnly) ? 1 : 0;
}

} // namespace

int CCommunication::QueryStatus(CEchelonBusAddress& address, unsigned char* status, int bufferSize)
{
    if (comm::tw::active())
        return comm::tw::request(address, 0x51, nullptr, 0, 0x31, status, status ? bufferSize : 0);
    if (comm::vn::active())
        return comm::vn::queryStatus(address, status, bufferSize);
    if (!onKit())
        return 0;
    TLonStatus decoded;
    KitExchange r;
    Msg msg = ZAZADARI_CALL(LonNewQueryStatusMsg, kNoMsg);
    if (!kitRequest(msg, address.LonForm(), 3, kRetryAsSet, 0x31, &r,
                    [&](Msg m) { return ZAZADARI_CALL(LonMsgRespIsQueryStatus, 0, m, &decoded) != 0; }))
        return 0;
    // The caller's buffer bounds the copy; an answer that does not fit is refused.
    if (r.response.nLength > bufferSize)
        return 0;
    if (status)
        std::memcpy(status, r.response.abData, r.response.nLength);
    return 1;
}

bool comm::askSite()
{
    if (connectionState().backEnd != comm::kBackEndZazaDari)
        return true;
    CEchelonBusAddress all;
    all.Make_LonBus_Address(AddrTypeBroadcast);
    return CCommunication().QueryStatus(all, nullptr, 255) != 0;
}

int CCommunication::ChannelAnswers()
{
    const comm::ConnectionState& state = connectionState();
    if (!state.requestUnanswered && !state.siteSilent)
        return 1;
    return comm::askSite() ? 1 : 0;
}

int CCommunication::ClearStatus(CEchelonBusAddress& address)
{
    if (comm::tw::active())
        return comm::tw::request(address, 0x53, nullptr, 0, -2, nullptr, 0, nullptr, 2);
    if (comm::vn::active())
        return comm::vn::clearStatus(address);
    if (!onKit())
        return 0;
    return kitRequest(ZAZADARI_CALL(LonNewClearStatusMsg, kNoMsg), address.LonForm(), 2, kRetryAsSet, kSendOnly);
}

int CCommunication::SetNodeState(CEchelonBusAddress& address, unsigned char mode, unsigned char state)
{
    if (comm::tw::active()) {
        const unsigned char data[2] = {mode, state};
        const bool answered = mode == 3 && state == 4;
        return comm::tw::request(address, 0x6C, data, 2, answered ? 0x2C : -2, nullptr, 0, nullptr,
                                 answered ? 3 : (mode <= 1 ? 0 : 2));
    }
    if (comm::vn::active())
        return comm::vn::setNodeState(address, mode, state);
    if (!onKit())
        return 0;
    int service = 2;
    if (mode == 0 || mode == 1)
        service = 0;
    else if (mode == 3 && state == 4)
        service = 3;
    return kitRequest(ZAZADARI_CALL(LonNewSetNodeModeMsg, kNoMsg, mode, state), address.LonForm(), service,
                      kRetryAsSet, kSendOnly);
}

int CCommunication::SendWinkMsg()
{
    if (connectionState().backEnd == comm::kBackEndTidewire)
        return 0;
    if (comm::vn::active())
        return comm::vn::notCarried();
    TLonWinkMsg wink;
    ZAZADARI_CALL(LonWinkMsgInit, (void)0, &wink);
    CEchelonBusAddress all;
    all.Make_LonBus_Address(AddrTypeBroadcast);
    return kitRequest(ZAZADARI_CALL(LonNewWinkMsg, kNoMsg, &wink), all.LonForm(), 2, kRetryAsSet, kSendOnly);
}

int CCommunication::RespondToQuery(CEchelonBusAddress& address, unsigned char on)
{
    if (comm::tw::active()) {
        const unsigned char flag = on ? 1 : 0;
        return comm::tw::request(address, 0x62, &flag, 1, -2, nullptr, 0, nullptr, 2);
    }
    if (comm::vn::active())
        return comm::vn::respondToQuery(address, on);
    if (!onKit())
        return 0;
    const unsigned char flag = on ? 1 : 0;
    return kitRequest(ZAZADARI_CALL(LonNewAnyMsg, kNoMsg, 0x62, &flag, 1), address.LonForm(), 2, kRetryAsSet,
                      kSendOnly);
}

int CCommunication::FindNodes(QStringList& neuronIds, QStringList& programIds)
{
    const comm::ConnectionState& state = connectionState();
    if (comm::tw::active())
        return comm::tw::findNodes(neuronIds, programIds);
    if (comm::vn::active())
        return comm::vn::findNodes(neuronIds, programIds);
    if (!onKit())
        return 0;
    TLonAddress broadcast;
    ZAZADARI_CALL(LonAddressInit, (void)0, &broadcast);
    broadcast.nMode = LON_ADDR_BROADCAST;
    broadcast.nServiceType = LON_SERVICE_UNACKD_RPT;
    broadcast.nRetry = 3;
    broadcast.nTxTimer = 1000;
    // The interface's other domain entry.
    broadcast.domain.nIndex = state.domainIndex != 1 ? 1 : 0;
    std::snprintf(broadcast.szAdapter, sizeof broadcast.szAdapter, "%s", comm::kAdapterName);

    auto respondToQuery = [](bool on) { return ZAZADARI_CALL(LonNewRespondToQueryMsg, kNoMsg, on ? 1 : 0); };
    if (!kitRequest(respondToQuery(true), broadcast, -1, kRetryAsSet, kSendOnly)) {
        platform::MessageBox(comm::kRespondToQueryYes, platform::MB_OK | platform::MB_ICONINFORMATION);
        return 0;
    }
    for (;;) {
        TLonQueryIdMsg query;
        ZAZADARI_CALL(LonQueryIdMsgInit, (void)0, &query);
        query.nSelector = 1;
        TLonQueryIdResp resp;
        ZAZADARI_CALL(LonQueryIdRespInit, (void)0, &resp);
        KitExchange r = comm::kitExchange(ZAZADARI_CALL(LonNewQueryIdMsg, kNoMsg, &query), broadcast, -1, kRetryAsSet,
                                          [&](Msg m) { return ZAZADARI_CALL(LonMsgRespIsQueryId, 0, m, &resp) != 0; });
        if (!r.sent || !r.decoded)
            break;
        const QString id = plainNeuronId(resp.neuronId.szId);
        if (!neuronIds.contains(id)) {
            neuronIds.append(id);
            programIds.append(QString::fromLatin1(resp.programId.szText));
        }
        TLonAddress node;
        ZAZADARI_CALL(LonAddressInit, (void)0, &node);
        node.nMode = LON_ADDR_NEURON_ID;
        node.neuronId = resp.neuronId;
        node.nRetry = 3;
        node.nTxTimer = 1000;
        node.nServiceType = LON_SERVICE_UNACKD_RPT;
        std::snprintf(node.szAdapter, sizeof node.szAdapter, "%s", comm::kAdapterName);
        if (!kitRequest(respondToQuery(false), node, -1, kRetryAsSet, kSendOnly)) {
            platform::MessageBox(comm::kRespondToQueryNo, platform::MB_OK | platform::MB_ICONINFORMATION);
            break;
        }
    }
    return 0;
}

int CCommunication::GetServiceMessage(char* neuronId, char* programId)
{
    if (comm::tw::active())
        return comm::tw::serviceMessage(neuronId, programId);
    Msg msg = ZAZADARI_CALL(LonNewIncomingMsg, kNoMsg, connectionState().client, LON_INCOMING_SERVICE_PIN);
    if (!msg)
        return 0;
    TLonServicePinMsg pin;
    ZAZADARI_CALL(LonServicePinMsgInit, (void)0, &pin);
    const bool ok = ZAZADARI_CALL(LonMsgIsServicePin, 0, msg, &pin) != 0;
    ZAZADARI_CALL(LonMsgFree, (void)0, msg);
    if (!ok)
        return 0;
    if (neuronId) {
        const QByteArray id = plainNeuronId(pin.neuronId.szId).toLatin1();
        std::memcpy(neuronId, id.constData(), std::min<qsizetype>(12, id.size()));
    }
    if (programId) {
        QByteArray text = QByteArray(pin.programId.szText).replace(":", "").left(20);
        std::memcpy(programId, text.constData(), text.size());
        programId[text.size()] = 0;
    }
    return 1;
}

int CCommunication::LeaveDomain(CEchelonBusAddress& address, unsigned char domainIndex)
{
    if (comm::tw::active())
        return comm::tw::request(address, 0x64, &domainIndex, 1, -2);
    if (comm::vn::active())
        return comm::vn::notCarried();
    return kitRequest(ZAZADARI_CALL(LonNewLeaveDomainMsg, kNoMsg, domainIndex), address.LonForm(), 3, 3, kSendOnly);
}

int CCommunication::QueryAddressTable(CEchelonBusAddress& address, unsigned char index, unsigned char* entry,
                                      int bufferSize)
{
    if (comm::tw::active())
        return comm::tw::request(address, 0x67, &index, 1, 0x27, entry, entry ? bufferSize : 0);
    if (comm::vn::active())
        return comm::vn::queryAddress(address, index, entry, bufferSize);
    if (!onKit())
        return 0;
    TLonAddressEntry decoded;
    KitExchange r;
    if (!kitRequest(ZAZADARI_CALL(LonNewQueryAddressMsg, kNoMsg, index), address.LonForm(), 3, 3, 0x27, &r,
                    [&](Msg m) { return ZAZADARI_CALL(LonMsgRespIsQueryAddress, 0, m, &decoded) != 0; }))
        return 0;
    if (r.response.nLength > bufferSize)
        return 0;
    if (entry)
        std::memcpy(entry, r.response.abData, r.response.nLength);
    return 1;
}

int CCommunication::UpdateAddressTable(CEchelonBusAddress& address, const unsigned char entry[6])
{
    if (comm::tw::active())
        return comm::tw::request(address, 0x66, entry, 6, 0x26);
    if (comm::vn::active())
        return comm::vn::updateAddress(address, entry);
    if (!onKit())
        return 0;
    return kitRequest(ZAZADARI_CALL(LonNewAnyMsg, kNoMsg, 0x66, entry, 6), address.LonForm(), 3, kRetryAsSet, 0x26);
}

int CCommunication::UpdateAddressTable(CEchelonBusAddress& address, unsigned char index, unsigned char domainIndex,
                                       unsigned char subnet, unsigned char node, unsigned char turnaround,
                                       unsigned char backlog, unsigned char group, unsigned char groupSize,
                                       unsigned char member, AddrType type)
{
    if (comm::vn::active()) {
        Vireon36BUpdateAddressMsg parts;
        parts.nIndex = index;
        parts.nType = int(type);
        parts.nDomainIndex = domainIndex;
        parts.nSubnet = subnet;
        parts.nNode = node;
        parts.nGroup = group;
        parts.nGroupSize = groupSize;
        parts.nMember = member;
        parts.nBacklog = backlog;
        parts.uchTurnaround = turnaround;
        return comm::vn::updateAddress(address, parts);
    }
    if (!onKit())
        return 0;
    TLonUpdateAddressMsg msg;
    ZAZADARI_CALL(LonUpdateAddressMsgInit, (void)0, &msg);
    msg.nIndex = index;
    switch (int(type)) {
    case 0:
        msg.nType = 0;
        break;
    case 1:
        msg.nType = 1;
        break;
    case 3:
        msg.nType = 3;
        break;
    case 4:
        msg.nType = static_cast<unsigned char>(0x80 + groupSize);
        break;
    default:
        break;
    }
    msg.nDomainIndex = domainIndex;
    msg.nSubnet = subnet;
    msg.nNode = node;
    msg.nTurnaround = turnaround;
    msg.nBacklog = backlog;
    msg.nGroup = group;
    msg.nMember = member;
    return kitRequest(ZAZADARI_CALL(LonNewUpdateAddressMsg, kNoMsg, &msg), address.LonForm(), 3, kRetryAsSet, 0x26);
}

int CCommunication::QueryDomainTable(CEchelonBusAddress& address, unsigned char index, unsigned char* entry)
{
    if (comm::tw::active())
        return comm::tw::request(address, 0x6A, &index, 1, 0x2A, entry, entry ? 15 : 0);
    if (comm::vn::active())
        return comm::vn::queryDomain(address, index, entry);
    if (!onKit())
        return 0;
    TLonDomainEntry decoded;
    KitExchange r;
    if (!kitRequest(ZAZADARI_CALL(LonNewQueryDomainMsg, kNoMsg, index), address.LonForm(), 3, 3, 0x2A, &r,
                    [&](Msg m) { return ZAZADARI_CALL(LonMsgRespIsQueryDomain, 0, m, &decoded) != 0; }))
        return 0;
    if (r.response.nLength > 15)
        return 0;
    if (entry)
        std::memcpy(entry, r.response.abData, r.response.nLength);
    return 1;
}

int CCommunication::UpdateDomainTable(CEchelonBusAddress& address, const unsigned char entry[16])
{
    if (comm::tw::active())
        return comm::tw::request(address, 0x63, entry, 16, 0x23);
    if (comm::vn::active())
        return comm::vn::updateDomain(address, entry);
    if (!onKit())
        return 0;
    return kitRequest(ZAZADARI_CALL(LonNewAnyMsg, kNoMsg, 0x63, entry, 16), address.LonForm(), 3, 3, 0x23);
}

int CCommunication::UpdateDomainTable(CEchelonBusAddress& address, unsigned char index, unsigned char, unsigned char,
                                      unsigned char subnet, unsigned char node, int)
{
    if (comm::vn::active())
        return comm::vn::updateDomain(address, index, subnet, node);
    if (!onKit())
        return 0;
    TLonUpdateDomainMsg msg;
    ZAZADARI_CALL(LonUpdateDomainMsgInit, (void)0, &msg);
    msg.nIndex = index;
    std::memset(msg.abId, 0, sizeof msg.abId);
    msg.nSubnet = subnet;
    // The node byte as commissioning writes it: an ordinary (non-clone) entry.
    msg.nNode = static_cast<unsigned char>(node | 0x80);
    ZAZADARI_CALL(LonAuthKeyInit, (void)0, &msg.key);
    return kitRequest(ZAZADARI_CALL(LonNewUpdateDomainMsg, kNoMsg, &msg), address.LonForm(), 3, 3, 0x23);
}

int CCommunication::Read_Memory(CEchelonBusAddress& address, unsigned short memoryAddress, unsigned char count,
                                unsigned char mode, unsigned char* buffer)
{
    if (comm::tw::active()) {
        const unsigned char data[4] = {mode, static_cast<unsigned char>(memoryAddress >> 8),
                                       static_cast<unsigned char>(memoryAddress), count};
        unsigned char got[255];
        int n = 0;
        if (!comm::tw::request(address, 0x6D, data, 4, 0x2D, got, sizeof got, &n) || n > count)
            return 0;
        if (buffer)
            std::memcpy(buffer, got, size_t(n));
        return 1;
    }
    if (comm::vn::active())
        return comm::vn::readMemory(address, memoryAddress, count, mode, buffer);
    if (!onKit())
        return 0;
    TLonReadMemoryMsg msg;
    ZAZADARI_CALL(LonReadMemoryMsgInit, (void)0, &msg);
    msg.nMode = mode;
    msg.nAddress = memoryAddress;
    msg.nCount = count;
    TLonReadMemoryResp resp{};
    if (!kitRequest(ZAZADARI_CALL(LonNewReadMemoryMsg, kNoMsg, &msg), address.LonForm(), 3, 3, 0x2D, nullptr,
                    [&](Msg m) { return ZAZADARI_CALL(LonMsgRespIsReadMemory, 0, m, &resp) != 0; }))
        return 0;
    if (buffer)
        std::memcpy(buffer, resp.abData, std::min(count, resp.nCount));
    return 1;
}

int CCommunication::Write_Memory(CEchelonBusAddress& address, unsigned short memoryAddress, unsigned char count,
                                 unsigned char mode, unsigned char form, const unsigned char* data)
{
    if (comm::tw::active()) {
        if (count > 27 || (count > 0 && !data))
            return 0;
        unsigned char bytes[32] = {mode, static_cast<unsigned char>(memoryAddress >> 8),
                                   static_cast<unsigned char>(memoryAddress), count, form};
        if (count)
            std::memcpy(bytes + 5, data, count);
        return comm::tw::request(address, 0x6E, bytes, 5 + count, 0x2E);
    }
    if (comm::vn::active())
        return comm::vn::writeMemory(address, memoryAddress, count, mode, form, data);
    if (!onKit() || (count > 0 && !data))
        return 0;
    TLonWriteMemoryMsg msg;
    ZAZADARI_CALL(LonWriteMemoryMsgInit, (void)0, &msg);
    msg.nMode = mode;
    msg.nAddress = memoryAddress;
    msg.nCount = count;
    msg.nForm = form;
    if (count)
        std::memcpy(msg.abData, data, count);
    return kitRequest(ZAZADARI_CALL(LonNewWriteMemoryMsg, kNoMsg, &msg), address.LonForm(), 3, 3, 0x2E);
}

int CCommunication::SendApplicationMessage(CEchelonBusAddress& address, unsigned char, unsigned char code,
                                           unsigned char length, const unsigned char* data)
{
    if (comm::tw::active())
        return comm::tw::request(address, code, data, length, -2, nullptr, 0, nullptr, 2);
    if (comm::vn::active())
        return comm::vn::notCarried();
    return kitRequest(ZAZADARI_CALL(LonNewAnyMsg, kNoMsg, code, data, length), address.LonForm(), 2, kRetryAsSet,
                      kSendOnly);
}

int CCommunication::SendResponse(TLonAnyMsg msg)
{
    msg.nCode = 0x3E;
    msg.nLength = 1;
    TLonAddress local;
    ZAZADARI_CALL(LonAddressInit, (void)0, &local);
    local.nMode = LON_ADDR_LOCAL;
    local.nTxTimer = 200;
    std::snprintf(local.szAdapter, sizeof local.szAdapter, "%s", comm::kAdapterName);
    return kitRequest(ZAZADARI_CALL(LonNewApplicationMsg, kNoMsg, &msg), local, 1, 3, kSendOnly);
}

int CCommunication::GetApplResp(TLonAnyMsg& msg, TLonMessage*& received)
{
    received = nullptr;
    Msg in = nullptr;
    for (int attempt = 0; attempt <= 100 && !in; ++attempt) {
        if (attempt)
            platform::clock().sleep(25);
        in = ZAZADARI_CALL(LonNewIncomingMsg, kNoMsg, connectionState().client, LON_INCOMING_APPLICATION);
    }
    if (!in)
        return 0;
    ZAZADARI_CALL(LonAnyMsgInit, (void)0, &msg);
    ZAZADARI_CALL(LonMsgIsApplication, 0, in, &msg);
    TLonAddress from;
    ZAZADARI_CALL(LonAddressInit, (void)0, &from);
    ZAZADARI_CALL(LonMsgGetReceiveAddress, 0, in, &from);
    if (from.nServiceType != LON_SERVICE_REQUEST) {
        ZAZADARI_CALL(LonMsgFree, (void)0, in);
        return 1;
    }
    received = in;
    return 1;
}

int CCommunication::SetRouterMode(CEchelonBusAddress& address, unsigned char mode)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewSetRouterModeMsg, kNoMsg, mode); }, address);
}

int CCommunication::GroupOrSubnetTableClear(CEchelonBusAddress& address, unsigned char table, unsigned char b2,
                                            unsigned char, unsigned char b4)
{
    if (table == 1)
        return sendAsIs([&] { return ZAZADARI_CALL(LonNewGroupTableClearMsg, kNoMsg, b2, b4); }, address);
    if (table == 0)
        return sendAsIs([&] { return ZAZADARI_CALL(LonNewSubnetTableClearMsg, kNoMsg, b2, b4); }, address);
    return 0;
}

int CCommunication::GroupOrSubnetTableDownload(CEchelonBusAddress& address, unsigned char table, unsigned char b2,
                                               unsigned char, unsigned char b4, const unsigned char* data)
{
    if (table == 1)
        return sendAsIs([&] { return ZAZADARI_CALL(LonNewGroupTableDownloadMsg, kNoMsg, b2, b4, data); }, address);
    if (table == 0)
        return sendAsIs([&] { return ZAZADARI_CALL(LonNewSubnetTableDownloadMsg, kNoMsg, b2, b4, data); }, address);
    return 0;
}

int CCommunication::GroupOrSubnetTableReport(CEchelonBusAddress& address, unsigned char table, unsigned char b2,
                                             unsigned char flag, unsigned char, unsigned char b5,
                                             TLonTableReport& out)
{
    if (table > 1)
        return 0;
    if (comm::vn::active())
        return comm::vn::notCarried();
    TLonTableReport report{};
    Msg msg = table == 1 ? ZAZADARI_CALL(LonNewGroupTableReportMsg, kNoMsg, b2, b5, flag)
                         : ZAZADARI_CALL(LonNewSubnetTableReportMsg, kNoMsg, b2, b5, flag);
    KitExchange r = comm::kitExchange(msg, address.LonForm(), -1, kRetryAsSet, [&](Msg m) {
        return (table == 1 ? ZAZADARI_CALL(LonMsgRespIsGroupTableReport, 0, m, &report)
                           : ZAZADARI_CALL(LonMsgRespIsSubnetTableReport, 0, m, &report)) != 0;
    });
    if (!r.sent || !r.decoded)
        return 0;
    out = report;
    return 1;
}

int CCommunication::GroupForward(CEchelonBusAddress& address, unsigned char, unsigned char b2, unsigned char,
                                 unsigned char flag, unsigned char b5)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewGroupForwardMsg, kNoMsg, b2, b5, flag); }, address);
}

int CCommunication::SubnetForward(CEchelonBusAddress& address, unsigned char, unsigned char b2, unsigned char,
                                  unsigned char flag, unsigned char b5)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewSubnetForwardMsg, kNoMsg, b2, b5, flag); }, address);
}

int CCommunication::GroupNoForward(CEchelonBusAddress& address, unsigned char, unsigned char b2, unsigned char,
                                   unsigned char flag, unsigned char b5)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewGroupNoForwardMsg, kNoMsg, b2, b5, flag); }, address);
}

int CCommunication::SubnetNoForward(CEchelonBusAddress& address, unsigned char, unsigned char b2, unsigned char,
                                    unsigned char flag, unsigned char b5)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewSubnetNoForwardMsg, kNoMsg, b2, b5, flag); }, address);
}

int CCommunication::RouterStatus(CEchelonBusAddress& address, TLonRoutingAlgorithm& algorithm, TLonRouterMode& mode)
{
    if (comm::vn::active())
        return comm::vn::notCarried();
    KitExchange r =
        comm::kitExchange(ZAZADARI_CALL(LonNewRouterStatusMsg, kNoMsg), address.LonForm(), -1, kRetryAsSet,
                          [&](Msg m) { return ZAZADARI_CALL(LonMsgRespIsRouterStatus, 0, m, &algorithm, &mode) != 0; });
    return r.sent && r.decoded ? 1 : 0;
}

int CCommunication::FarSideEscapeCode(CEchelonBusAddress& address, const TLonMessage* inner)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewFarSideEscapeCodeMsg, kNoMsg, inner); }, address);
}

int CCommunication::SetRoutingAlgorithm(CEchelonBusAddress& address, TLonRoutingAlgorithm algorithm)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewSetRoutingAlgorithmMsg, kNoMsg, algorithm); }, address);
}

int CCommunication::SetBufferSize(CEchelonBusAddress& address, unsigned char a, unsigned char b)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewSetBufferSizesMsg, kNoMsg, a, b); }, address);
}

int CCommunication::SetPriorityOutputBufferQueueCount(CEchelonBusAddress& address, unsigned char count)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewSetPOBQueueCountMsg, kNoMsg, count); }, address);
}

int CCommunication::SetInputAndNonpriorityOutputBufferQueueCount(CEchelonBusAddress& address, unsigned char a,
                                                                 unsigned char b)
{
    return sendAsIs([&] { return ZAZADARI_CALL(LonNewSetINPOBQueueCountsMsg, kNoMsg, a, b); }, address);
}
