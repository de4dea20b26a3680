#pragma once
// LonTalk packets from the link-layer header byte to the end of the APDU (the CRC is the link's
// business and never appears here). One struct for every layer's header, one codec.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lonproto {

using Bytes = std::vector<std::uint8_t>;
using NeuronId = std::array<std::uint8_t, 6>;

enum class PduFormat : std::uint8_t { Transport = 0, Session = 1, Authentication = 2, Application = 3 };
enum class AddressFormat : std::uint8_t { Broadcast = 0, Group = 1, SubnetNode = 2, NeuronId = 3 };

// A domain as it travels: 0, 1, 3 or 6 bytes of ID.
struct Domain {
    std::uint8_t length = 0;
    std::array<std::uint8_t, 6> id{};
    bool operator==(const Domain& other) const;
    std::string text() const; // hex of the ID bytes, "" for the zero-length domain
};

struct Packet {
    // Link layer header byte.
    bool priority = false;
    bool altPath = false;
    std::uint8_t backlog = 0;
    // Network layer.
    PduFormat pdu = PduFormat::Application;
    AddressFormat format = AddressFormat::SubnetNode;
    std::uint8_t srcSubnet = 0;
    std::uint8_t srcNode = 0;      // 7 bits
    bool groupReply = false;       // subnet/node form with group and member (acks and responses to a group)
    std::uint8_t dstSubnet = 0;    // subnet/node, Neuron ID (routing subnet) and broadcast (0 = whole domain)
    std::uint8_t dstNode = 0;      // 7 bits
    std::uint8_t group = 0;
    std::uint8_t member = 0;
    NeuronId neuronId{};
    Domain domain;
    // Transport, session or authentication layer (absent for a plain APDU).
    bool authenticated = false;
    std::uint8_t type = 0;         // TPDU or SPDU type
    std::uint8_t transaction = 0;  // 4 bits
    Bytes apdu;                    // empty for an acknowledgement
};

Bytes encode(const Packet& packet);
std::optional<Packet> decode(const std::uint8_t* data, std::size_t size);
inline std::optional<Packet> decode(const Bytes& bytes) { return decode(bytes.data(), bytes.size()); }

// Domain lengths on the wire are coded in two bits.
std::optional<std::uint8_t> domainLengthCode(std::uint8_t length);
std::uint8_t domainLengthFromCode(std::uint8_t code);

// "01.23.45.67.89.AB" and "0123456789AB" both parse.
std::optional<NeuronId> parseNeuronId(const std::string& text);
std::string neuronIdHex(const NeuronId& id);    // 12 upper-case digits
std::string neuronIdDotted(const NeuronId& id); // 17 characters

std::string hex(const std::uint8_t* data, std::size_t size);
inline std::string hex(const Bytes& bytes) { return hex(bytes.data(), bytes.size()); }
std::optional<Bytes> parseHex(const std::string& text);

} // namespace lonproto
