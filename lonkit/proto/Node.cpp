// The receive path of a node through the network, transport/session and application layers.
//
// Where a node here differs from ISO/IEC 14908-1 (simplifications that no tool traffic meets):
// - No authentication: a message flagged authenticated is taken unchallenged; keys are only stored.
// - Neuron ID addressed messages are taken in any domain; an unconfigured node takes any domain's broadcast.
// - An index below the NV count that names no NV (a gap in a site's table) fails like one past the aliases.
// - Byte 7 of the read-only structure holds the minor model number only: its checksum nibble is 0.
// - The NV count in byte 10 stops at 63: there is no extended count for larger tables.
// - The read-only structure also lies at absolute address 0, where a Neuron has its firmware and version.
// - No NV fixed table or self-documentation in memory: bytes 8-9 and 11-12 of the structure are 0xFFFF.
// - A set node mode of an unknown mode gets the failure code; a Neuron resets.
// - Resets take no time and lose nothing that arrives; hard off-line and bypass come only by a change state.
// - No buffers or priority queues: each packet is answered as it arrives, in order.
// - Receive records: one per source, as many as there are sources, for a receive timer of 8 s.
// - No configuration checksum: checksum recalculation and the write forms that ask for one just succeed.
// - Failure code for update key, update group address, memory refresh, query SNVT, proxy, transceiver status.
#include "Node.h"

#include <algorithm>

namespace lonproto {

Bytes DomainEntry::bytes() const
{
    Bytes out(id.begin(), id.end());
    out.push_back(subnet);
    out.push_back(nodeByte);
    out.push_back(length);
    out.insert(out.end(), key.begin(), key.end());
    return out;
}

DomainEntry DomainEntry::fromBytes(const std::uint8_t* d)
{
    DomainEntry e;
    std::copy(d, d + 6, e.id.begin());
    e.subnet = d[6];
    e.nodeByte = d[7];
    e.length = d[8];
    std::copy(d + 9, d + 15, e.key.begin());
    return e;
}

Bytes AliasEntry::bytes() const
{
    return Bytes{config[0], config[1], config[2], primary, static_cast<std::uint8_t>(hostPrimary >> 8),
                 static_cast<std::uint8_t>(hostPrimary)};
}

Domain DomainEntry::domain() const
{
    Domain d;
    d.length = length;
    for (int i = 0; i < std::min<int>(length, 6); ++i)
        d.id[i] = id[i];
    return d;
}

void NvEntry::resetConfig(bool output)
{
    const std::uint16_t sel = defaultSelector(index);
    config[0] = static_cast<std::uint8_t>((output ? 0x40 : 0) | ((sel >> 8) & 0x3F));
    config[1] = static_cast<std::uint8_t>(sel);
    config[2] = 0x0F; // no address-table entry
}

Node::Node() : memory(kMemorySize, 0) {}

Node::~Node() = default;

void Node::setIdentity(const NeuronId& neuronId, const std::array<std::uint8_t, 8>& programId)
{
    m_neuronId = neuronId;
    m_programId = programId;
    std::copy(neuronId.begin(), neuronId.end(), memory.begin() + kReadOnlyBase);
    std::copy(programId.begin(), programId.end(), memory.begin() + kReadOnlyBase + 13);
}

std::uint16_t Node::nvCount() const
{
    std::uint16_t count = 0;
    for (const auto& nv : nvs)
        count = std::max<std::uint16_t>(count, static_cast<std::uint16_t>(nv.index + 1));
    return count;
}

NvEntry* Node::nvByIndex(std::uint16_t index)
{
    for (auto& nv : nvs)
        if (nv.index == index)
            return &nv;
    return nullptr;
}

NvEntry* Node::nvByName(const std::string& name)
{
    for (auto& nv : nvs)
        if (nv.name == name)
            return &nv;
    return nullptr;
}

NvEntry* Node::nvBySelector(std::uint16_t selector, bool output)
{
    NvEntry* other = nullptr;
    for (auto& nv : nvs) {
        if (nv.selector() != selector)
            continue;
        if (nv.isOutput() == output)
            return &nv;
        if (!other)
            other = &nv;
    }
    if (other)
        return other;
    // An alias takes updates for the NV it stands for.
    for (const auto& alias : aliases)
        if (alias.inUse() && alias.selector() == selector)
            if (NvEntry* primary = nvByIndex(alias.primaryIndex()))
                return primary;
    return nullptr;
}

int Node::domainIndexFor(const Domain& domain) const
{
    for (int i = 0; i < 2; ++i)
        if (domains[i].inUse() && domains[i].domain() == domain)
            return i;
    return -1;
}

bool Node::accepts(const Packet& p) const
{
    const int d = domainIndexFor(p.domain);
    // Outside a clone domain a packet that carries the node's own address as its sender is not
    // another node's: it is dropped.
    if (configured() && d >= 0 && domains[d].nonClone() && p.srcSubnet == domains[d].subnet
        && p.srcNode == domains[d].node())
        return false;
    if (p.format == AddressFormat::NeuronId)
        return p.neuronId == m_neuronId; // in any domain: the tool reaches every node this way
    if (!configured())
        return p.format == AddressFormat::Broadcast;
    if (p.format == AddressFormat::Broadcast) {
        // The zero-length domain is the commissioning tool's: discovery runs there.
        if (d < 0)
            return p.domain.length == 0;
        return p.dstSubnet == 0 || p.dstSubnet == domains[d].subnet;
    }
    if (d < 0)
        return false;
    if (p.format == AddressFormat::SubnetNode)
        return domains[d].takes(p.dstSubnet, p.dstNode);
    for (const auto& e : addressTable)
        if ((e[0] & 0x80) && e[4] == p.group && (e[1] >> 7) == d)
            return true;
    return false;
}

void Node::receive(const Bytes& bytes)
{
    if (auto p = decode(bytes))
        receive(*p);
}

void Node::receive(const Packet& p)
{
    if (!accepts(p) || ignore(p))
        return;
    // Service-pin messages of other nodes are for tools only.
    if (!p.apdu.empty() && p.apdu[0] == code::kServicePin)
        return;
    auto answer = [&](PduFormat pdu, std::uint8_t type, Bytes apdu) {
        Packet a = replyTo(p);
        a.pdu = pdu;
        a.type = type;
        a.transaction = p.transaction;
        a.apdu = std::move(apdu);
        send(a);
    };
    auto acknowledge = [&] { answer(PduFormat::Transport, kAck, {}); };
    switch (p.pdu) {
    case PduFormat::Application:
        onAnswered(p, process(p));
        break;
    case PduFormat::Transport:
        if (p.type == kAck) {
            onReply(p);
        } else if (p.type == kAckd) {
            if (m_records.isDuplicate(p)) {
                acknowledge();
                return;
            }
            m_records.remember(p, std::nullopt);
            process(p);
            acknowledge();
            onAnswered(p, Bytes{});
        } else if (p.type == kUnackdRpt) {
            if (m_records.isDuplicate(p))
                return;
            m_records.remember(p, std::nullopt);
            onAnswered(p, process(p));
        }
        break;
    case PduFormat::Session:
        if (p.type == kResponse) {
            onReply(p);
        } else if (p.type == kRequest) {
            std::optional<Bytes> reply;
            if (m_records.isDuplicate(p, &reply)) {
                if (reply)
                    answer(PduFormat::Session, kResponse, *reply);
                return;
            }
            reply = process(p);
            m_records.remember(p, reply);
            if (reply)
                answer(PduFormat::Session, kResponse, *reply);
            onAnswered(p, reply);
        }
        break;
    case PduFormat::Authentication:
        break; // authenticated traffic is not used on this channel
    }
}

std::optional<Bytes> Node::process(const Packet& in)
{
    if (in.apdu.empty())
        return std::nullopt;
    switch (apduKind(in.apdu[0])) {
    case ApduKind::NetworkVariable: {
        auto m = parseNvApdu(in.apdu);
        if (!m)
            return std::nullopt;
        NvEntry* nv = nvBySelector(m->selector, m->poll);
        // Only a configured node takes NV traffic; off line its application does not read NVs, so
        // a poll gets an answer without a value.
        const bool taken = online() || state == kSoftOffline || state == kBypassOffline;
        if (m->poll) {
            if (!nv || !taken)
                return std::nullopt;
            if (state == kSoftOffline)
                return nvApdu({m->selector, false, {}});
            onNvRead(*nv);
            return nvApdu({m->selector, false, nv->value});
        }
        if (!taken || !nv)
            return std::nullopt;
        if (m->value.size() != nv->size) {
            setError(kErrorNvLengthMismatch);
            return std::nullopt;
        }
        nv->value = m->value;
        // Off line the value is taken but the application does not see it arrive.
        if (applicationRuns())
            onNvUpdate(*nv, in);
        return std::nullopt;
    }
    case ApduKind::Management:
        return handleManagement(in);
    case ApduKind::Diagnostic:
        return handleDiagnostic(in);
    case ApduKind::Application:
        // An application that does not run answers a request with "responder off line".
        if (!applicationRuns()) {
            if (in.pdu == PduFormat::Session)
                return Bytes{kResponderOffline};
            return std::nullopt;
        }
        return onApplicationMessage(in);
    case ApduKind::ForeignFrame:
        break;
    }
    return std::nullopt;
}

Packet Node::replyTo(const Packet& in) const
{
    Packet r;
    r.domain = in.domain;
    const int d = domainIndexFor(in.domain);
    if (d >= 0) {
        r.srcSubnet = domains[d].subnet;
        r.srcNode = domains[d].node();
    }
    r.format = AddressFormat::SubnetNode;
    r.dstSubnet = in.srcSubnet;
    r.dstNode = in.srcNode;
    r.priority = in.priority;
    return r;
}

void Node::send(const Packet& packet)
{
    if (m_link)
        m_link->send(encode(packet));
}

std::uint8_t Node::sendMessage(Packet p, Service service)
{
    switch (service) {
    case Service::Acknowledged:
        p.pdu = PduFormat::Transport;
        p.type = kAckd;
        break;
    case Service::UnackRepeated:
        p.pdu = PduFormat::Transport;
        p.type = kUnackdRpt;
        break;
    case Service::Unacknowledged:
        p.pdu = PduFormat::Application;
        break;
    case Service::Request:
        p.pdu = PduFormat::Session;
        p.type = kRequest;
        break;
    }
    p.transaction = p.pdu == PduFormat::Application ? 0 : m_transactions.next(destinationKey(p));
    send(p);
    return p.transaction;
}

void Node::sendServicePin()
{
    Packet p;
    p.format = AddressFormat::Broadcast;
    p.dstSubnet = 0;
    if (configured() && domains[0].inUse()) {
        p.domain = domains[0].domain();
        p.srcSubnet = domains[0].subnet;
        p.srcNode = domains[0].node();
    }
    p.apdu.push_back(code::kServicePin);
    p.apdu.insert(p.apdu.end(), m_neuronId.begin(), m_neuronId.end());
    p.apdu.insert(p.apdu.end(), m_programId.begin(), m_programId.end());
    sendMessage(p, Service::Unacknowledged);
}

void Node::onNvUpdate(NvEntry&, const Packet&) {}

std::optional<Bytes> Node::onApplicationMessage(const Packet&) { return std::nullopt; }

std::optional<Bytes> Node::handleDeviceEscape(const Packet& in)
{
    if (modem && modem->code == ModemSettings::kSerialAdapterCode)
        return answerModemCommand(in.apdu);
    return Bytes{code::failure(in.apdu[0])};
}

std::optional<Bytes> Node::answerModemCommand(const Bytes& apdu)
{
    constexpr std::uint8_t kDone = 0x3D;
    if (!modem || apdu.size() < 3 || apdu[1] != 1)
        return Bytes{code::failure(apdu[0])};
    ++modem->commands;
    if (apdu[2] == 10 && apdu.size() >= 5) {
        modem->configLength = apdu[3];
        modem->configString.assign(apdu.begin() + 5, apdu.end());
    } else if (apdu[2] == 13 && apdu.size() >= 4) {
        modem->hangupTimer = apdu[3];
    }
    return Bytes{kDone};
}

std::string programIdText(const std::array<std::uint8_t, 8>& id)
{
    const int format = id[0] >> 4;
    if (format == 8 || format == 9) {
        std::string h = hex(id.data(), id.size());
        std::transform(h.begin(), h.end(), h.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        return h.substr(0, 1) + ":" + h.substr(1, 5) + ":" + h.substr(6, 4) + ":" + h.substr(10, 2) + ":"
               + h.substr(12, 2) + ":" + h.substr(14, 2);
    }
    std::string out;
    for (auto c : id) {
        if (c == 0)
            break;
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return out;
}

std::optional<std::array<std::uint8_t, 8>> parseProgramId(const std::string& text)
{
    std::array<std::uint8_t, 8> id{};
    std::string digits;
    for (char c : text)
        if (c != ':')
            digits += c;
    if (auto bytes = parseHex(digits); bytes && bytes->size() == 8) {
        std::copy(bytes->begin(), bytes->end(), id.begin());
        return id;
    }
    if (text.size() > 8)
        return std::nullopt;
    std::copy(text.begin(), text.end(), id.begin()); // a text program ID, as serial adapters have
    return id;
}

} // namespace lonproto
