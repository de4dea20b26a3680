// Transport and session layers of the kit: addressing a message, transactions with retries and
// timers, and answers to requests that devices sent us.
#include "Kit.h"

#include "Clock.h"
#include "Guard.h"
#include "KitMessages.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace lonkit {

// A device on a fast link (loopback, a local simulator) answers within tens of microseconds, a few
// hundred on a busy machine: for that long the caller reads its answer from the link itself, which
// spares a hand-over between threads. Only then does it sleep until the timer. Real time, whatever
// clock runs the timers.
constexpr auto kPromptAnswer = std::chrono::milliseconds(3);

using namespace lonproto;

namespace {

constexpr unsigned kDefaultTimerMs = 256;
constexpr unsigned kMaxRetries = 15;

} // namespace

std::optional<Packet> Kit::addressPacket(const TLonAddress& a)
{
    if (a.domain.nIndex < 0 || a.domain.nIndex > 1) {
        setError("Invalid domain index");
        return std::nullopt;
    }
    Packet p;
    const DomainEntry& entry = m_local.domains[a.domain.nIndex];
    p.domain = entry.domain();
    p.srcSubnet = entry.subnet;
    p.srcNode = entry.node();
    switch (a.nMode) {
    case LON_ADDR_SUBNET_NODE:
        p.format = AddressFormat::SubnetNode;
        p.dstSubnet = a.nSubnet;
        p.dstNode = a.nNode & 0x7F;
        break;
    case LON_ADDR_NEURON_ID: {
        auto id = parseNeuronId(a.neuronId.szId);
        if (!id) {
            setError("Invalid Neuron ID");
            return std::nullopt;
        }
        p.format = AddressFormat::NeuronId;
        p.neuronId = *id;
        break;
    }
    case LON_ADDR_BROADCAST:
        p.format = AddressFormat::Broadcast;
        p.dstSubnet = a.nSubnet;
        break;
    case LON_ADDR_GROUP:
        p.format = AddressFormat::Group;
        p.group = a.nGroup;
        break;
    default:
        setError("Invalid addressing mode");
        return std::nullopt;
    }
    return p;
}

// Every member of a group answers an acknowledged message or a request; the local interface does not
// answer itself when it belongs to the group. A group size of 0 is unbounded: the first answer does.
std::size_t Kit::expectedAnswers(const TLonAddress& a) const
{
    if (a.nMode != LON_ADDR_GROUP || a.nGroupSize == 0)
        return 1;
    std::size_t members = a.nGroupSize;
    for (const auto& e : m_local.addressTable)
        if ((e[0] & 0x80) && e[4] == a.nGroup && (e[1] >> 7) == a.domain.nIndex) {
            --members;
            break;
        }
    return std::max<std::size_t>(members, 1);
}

Packet Kit::answerTo(const Packet& p, int domainIndex, PduFormat pdu, std::uint8_t type, Bytes apdu) const
{
    Packet r;
    r.domain = p.domain;
    if (domainIndex >= 0) {
        r.srcSubnet = m_local.domains[domainIndex].subnet;
        r.srcNode = m_local.domains[domainIndex].node();
    }
    r.dstSubnet = p.srcSubnet;
    r.dstNode = p.srcNode;
    r.pdu = pdu;
    r.type = type;
    r.transaction = p.transaction;
    r.apdu = std::move(apdu);
    return r;
}

bool Kit::sendLocal(KitMessage* msg, const TLonAddress& a)
{
    if (!msg->apdu.empty() && apduKind(msg->apdu[0]) == ApduKind::Application && respondToIncoming(msg))
        return true;
    std::optional<Bytes> response;
    {
        std::lock_guard lock(m_mutex);
        Packet in;
        in.format = AddressFormat::NeuronId;
        in.apdu = msg->apdu;
        response = m_local.process(in);
    }
    if (a.nServiceType != LON_SERVICE_REQUEST)
        return true;
    if (!response) {
        setError("The network interface did not answer");
        return false;
    }
    msg->hasResponse = true;
    msg->response = *response;
    return true;
}

// An application message to the local interface answers the request that the caller took last.
bool Kit::respondToIncoming(KitMessage* msg)
{
    Packet r;
    {
        std::lock_guard lock(m_mutex);
        if (m_awaitingAnswer.empty())
            return false;
        KitMessage* request = m_awaitingAnswer.back();
        m_awaitingAnswer.pop_back();
        r = answerTo(request->packet, request->domainIndex, PduFormat::Session, kResponse, msg->apdu);
        m_received.remember(request->packet, r.apdu);
    }
    transmit(r);
    return true;
}

bool Kit::send(KitMessage* msg, const TLonAddress& given)
{
    msg->hasResponse = false;
    msg->response.clear();
    if (given.nServiceType < LON_SERVICE_ACKD || given.nServiceType > LON_SERVICE_REQUEST) {
        setError("Invalid service type");
        return false;
    }
    bool pulled = false;
    {
        std::lock_guard lock(m_mutex);
        pulled = m_interfacePulled;
    }
    if (pulled) {
        setError("The network interface does not answer");
        return false;
    }
    TLonAddress a = given;
    if (msg->alwaysRequest)
        a.nServiceType = LON_SERVICE_REQUEST;
    if (a.nMode == LON_ADDR_LOCAL)
        return sendLocal(msg, a);

    std::shared_ptr<Link> link;
    std::optional<Packet> addressed;
    {
        std::lock_guard lock(m_mutex);
        link = m_link;
        if (link)
            addressed = addressPacket(a);
    }
    if (!link) {
        setError("The adapter is not open");
        return false;
    }
    if (!addressed)
        return false;
    Packet p = std::move(*addressed);
    p.apdu = msg->apdu;
    const unsigned retries = std::min(a.nRetry, kMaxRetries);
    const int txTimer = static_cast<int>(a.nTxTimer ? a.nTxTimer : kDefaultTimerMs);
    const int rptTimer = static_cast<int>(a.nRptTimer ? a.nRptTimer : kDefaultTimerMs);

    if (a.nServiceType == LON_SERVICE_UNACKD) {
        p.pdu = PduFormat::Application;
        link->send(encode(p));
        return true;
    }
    if (a.nServiceType == LON_SERVICE_UNACKD_RPT) {
        {
            std::lock_guard lock(m_mutex);
            p.transaction = m_transactions.next(destinationKey(p));
        }
        p.pdu = PduFormat::Transport;
        p.type = kUnackdRpt;
        const Bytes frame = encode(p);
        for (unsigned i = 0; i <= retries; ++i) {
            link->send(frame);
            if (i < retries)
                platform::clock().sleep(rptTimer);
        }
        return true;
    }

    const bool request = a.nServiceType == LON_SERVICE_REQUEST;
    p.pdu = request ? PduFormat::Session : PduFormat::Transport;
    p.type = request ? static_cast<std::uint8_t>(kRequest) : static_cast<std::uint8_t>(kAckd);
    Pending pending{0, p.domain, p.srcSubnet, p.srcNode, request, 1, {}, false, {}};
    // A broadcast or a group may rightly go unanswered; one node that was asked owes its answer.
    const bool owed = a.nMode == LON_ADDR_SUBNET_NODE || a.nMode == LON_ADDR_NEURON_ID;
    {
        // An answer names its transaction only: no two under way may share a number, or the answer
        // to one (from a caller on another thread) would end the other.
        std::lock_guard lock(m_mutex);
        const auto inUse = [&](std::uint8_t t) {
            return std::any_of(m_pending.begin(), m_pending.end(), [&](const Pending* q) {
                return q->transaction == t && q->domain == p.domain && q->subnet == p.srcSubnet
                       && q->node == p.srcNode;
            });
        };
        p.transaction = m_transactions.next(destinationKey(p));
        for (int tries = 0; tries < 16 && inUse(p.transaction); ++tries)
            p.transaction = m_transactions.next(destinationKey(p));
        pending.transaction = p.transaction;
        pending.expected = expectedAnswers(a);
        m_pending.push_back(&pending);
        if (owed)
            ++m_owedAnswers;
    }
    const Bytes frame = encode(p);
    bool done = false;
    const auto answered = [&] {
        std::lock_guard lock(m_mutex);
        return pending.done;
    };
    for (unsigned attempt = 0; attempt <= retries && !done; ++attempt) {
        link->sendAndAwait(frame, kPromptAnswer, answered);
        std::unique_lock lock(m_mutex);
        done = platform::clock().waitFor(m_cv, lock, txTimer, [&] { return pending.done; });
    }
    {
        std::lock_guard lock(m_mutex);
        std::erase(m_pending, &pending);
        if (owed)
            --m_owedAnswers;
        if (!done)
            ++m_local.status.transactionTimeouts;
    }
    if (!done) {
        setError(request ? "No response" : "No acknowledgement");
        return false;
    }
    if (request) {
        msg->hasResponse = true;
        msg->response = pending.reply;
    }
    return true;
}

} // namespace lonkit

using lonkit::cleared;
using lonkit::guarded;
using lonkit::Kit;

extern "C" {

void LonAddressInit(TLonAddress* a)
{
    if (!cleared(a))
        return;
    a->nMode = LON_ADDR_NEURON_ID;
    a->nRetry = 3;
    a->nTxTimer = 256;
    a->nRptTimer = 256;
    a->nServiceType = LON_SERVICE_REQUEST;
    std::snprintf(a->neuronId.szId, sizeof a->neuronId.szId, "00.00.00.00.00.00");
}

void LonNeuronIdInit(TLonNeuronId* id)
{
    if (id)
        std::snprintf(id->szId, sizeof id->szId, "00.00.00.00.00.00");
}

void LonDomainInit(TLonDomain* domain)
{
    if (domain)
        domain->nIndex = 0;
}

int LonMsgSend(TLonMessage* msg, TLonAddress* address)
{
    return guarded(0, [&] {
        auto* m = Kit::instance().live(msg);
        if (!m || !address || m->nKind) {
            Kit::instance().setError("Invalid message");
            return 0;
        }
        return Kit::instance().send(m, *address) ? 1 : 0;
    });
}

} // extern "C"
