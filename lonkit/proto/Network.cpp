// Network layer: the addressing and domain fields of the NPDU, with the link header byte in front and
// the transport/session header byte behind, so that a packet is encoded and decoded in one place.
#include "Network.h"

#include <cctype>
#include <cstdio>

namespace lonproto {

namespace {

constexpr std::uint8_t kDomainLengths[4] = {0, 1, 3, 6};

bool hasLayerHeader(PduFormat pdu) { return pdu != PduFormat::Application; }

} // namespace

bool Domain::operator==(const Domain& other) const
{
    if (length != other.length)
        return false;
    for (int i = 0; i < length; ++i)
        if (id[i] != other.id[i])
            return false;
    return true;
}

std::string Domain::text() const { return hex(id.data(), length); }

std::optional<std::uint8_t> domainLengthCode(std::uint8_t length)
{
    for (std::uint8_t code = 0; code < 4; ++code)
        if (kDomainLengths[code] == length)
            return code;
    return std::nullopt;
}

std::uint8_t domainLengthFromCode(std::uint8_t code) { return kDomainLengths[code & 3]; }

Bytes encode(const Packet& p)
{
    Bytes out;
    out.reserve(24 + p.apdu.size());
    out.push_back(static_cast<std::uint8_t>((p.priority ? 0x80 : 0) | (p.altPath ? 0x40 : 0) | (p.backlog & 0x3F)));
    const std::uint8_t lengthCode = domainLengthCode(p.domain.length).value_or(0);
    out.push_back(static_cast<std::uint8_t>((static_cast<int>(p.pdu) << 4) | (static_cast<int>(p.format) << 2) | lengthCode));
    out.push_back(p.srcSubnet);
    const bool groupReply = p.format == AddressFormat::SubnetNode && p.groupReply;
    out.push_back(static_cast<std::uint8_t>((groupReply ? 0 : 0x80) | (p.srcNode & 0x7F)));
    switch (p.format) {
    case AddressFormat::Broadcast:
        out.push_back(p.dstSubnet);
        break;
    case AddressFormat::Group:
        out.push_back(p.group);
        break;
    case AddressFormat::SubnetNode:
        out.push_back(p.dstSubnet);
        out.push_back(static_cast<std::uint8_t>(0x80 | (p.dstNode & 0x7F)));
        if (groupReply) {
            out.push_back(p.group);
            out.push_back(p.member);
        }
        break;
    case AddressFormat::NeuronId:
        out.push_back(p.dstSubnet);
        out.insert(out.end(), p.neuronId.begin(), p.neuronId.end());
        break;
    }
    out.insert(out.end(), p.domain.id.begin(), p.domain.id.begin() + domainLengthFromCode(lengthCode));
    if (hasLayerHeader(p.pdu))
        out.push_back(static_cast<std::uint8_t>((p.authenticated ? 0x80 : 0) | ((p.type & 7) << 4) | (p.transaction & 0x0F)));
    out.insert(out.end(), p.apdu.begin(), p.apdu.end());
    return out;
}

std::optional<Packet> decode(const std::uint8_t* data, std::size_t size)
{
    std::size_t pos = 0;
    auto need = [&](std::size_t n) { return pos + n <= size; };
    if (!need(4))
        return std::nullopt;
    Packet p;
    p.priority = data[0] & 0x80;
    p.altPath = data[0] & 0x40;
    p.backlog = data[0] & 0x3F;
    const std::uint8_t npdu = data[1];
    if ((npdu >> 6) != 0) // only protocol version 0 exists
        return std::nullopt;
    p.pdu = static_cast<PduFormat>((npdu >> 4) & 3);
    p.format = static_cast<AddressFormat>((npdu >> 2) & 3);
    p.domain.length = domainLengthFromCode(npdu & 3);
    p.srcSubnet = data[2];
    p.srcNode = data[3] & 0x7F;
    const bool srcSelector = data[3] & 0x80;
    pos = 4;
    switch (p.format) {
    case AddressFormat::Broadcast:
        if (!need(1))
            return std::nullopt;
        p.dstSubnet = data[pos++];
        break;
    case AddressFormat::Group:
        if (!need(1))
            return std::nullopt;
        p.group = data[pos++];
        break;
    case AddressFormat::SubnetNode:
        if (!need(2))
            return std::nullopt;
        p.dstSubnet = data[pos++];
        p.dstNode = data[pos++] & 0x7F;
        if (!srcSelector) {
            if (!need(2))
                return std::nullopt;
            p.groupReply = true;
            p.group = data[pos++];
            p.member = data[pos++];
        }
        break;
    case AddressFormat::NeuronId:
        if (!need(7))
            return std::nullopt;
        p.dstSubnet = data[pos++];
        for (auto& b : p.neuronId)
            b = data[pos++];
        break;
    }
    if (!need(p.domain.length))
        return std::nullopt;
    for (int i = 0; i < p.domain.length; ++i)
        p.domain.id[i] = data[pos++];
    if (hasLayerHeader(p.pdu)) {
        if (!need(1))
            return std::nullopt;
        p.authenticated = data[pos] & 0x80;
        p.type = (data[pos] >> 4) & 7;
        p.transaction = data[pos] & 0x0F;
        ++pos;
    }
    p.apdu.assign(data + pos, data + size);
    return p;
}

std::optional<NeuronId> parseNeuronId(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c != '.' && c != '-' && c != ':')
            digits += c;
    auto bytes = parseHex(digits);
    if (!bytes || bytes->size() != 6)
        return std::nullopt;
    NeuronId id{};
    std::copy(bytes->begin(), bytes->end(), id.begin());
    return id;
}

std::string neuronIdHex(const NeuronId& id) { return hex(id.data(), id.size()); }

std::string neuronIdDotted(const NeuronId& id)
{
    std::string out;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i)
            out += '.';
        out += hex(&id[i], 1);
    }
    return out;
}

std::string hex(const std::uint8_t* data, std::size_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::optional<Bytes> parseHex(const std::string& text)
{
    if (text.size() % 2)
        return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            const int c = std::tolower(static_cast<unsigned char>(text[i + k]));
            int v;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else
                return std::nullopt;
            value = value * 16 + v;
        }
        out.push_back(static_cast<std::uint8_t>(value));
    }
    return out;
}

} // namespace lonproto
