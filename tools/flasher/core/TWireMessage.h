#pragma once
// One frame to or from the device, with the LonTalk address that messages carrying one use.
#include <array>
#include <cstdint>
#include <string>

namespace flasher {

struct TWireAddress {
    std::uint32_t addressingMode = 0; // 1 local, 2 subnet/node, 3 Neuron ID, 4 broadcast, 5 group
    std::string neuronId;             // hexadecimal text of the 6-byte Neuron ID (mode 3)
    std::string secondId;
    std::uint8_t flags[3] = {};
    std::uint32_t domainIndex = 0;
    std::uint32_t subnet = 0;
    std::uint32_t node = 0;
    std::uint32_t group = 0;
    std::uint32_t groupSize = 0;
    std::uint32_t member = 0;
    std::uint32_t backlog = 0;
    std::uint32_t retryCount = 0;
    std::uint32_t transmitTimer = 0; // ms
    std::uint32_t repeatTimer = 0;   // ms
    std::uint32_t serviceType = 0;
    std::uint8_t priority = 0;
    std::uint8_t authenticated = 0;
    std::uint32_t reserved[2] = {};
};

class TWireMessage {
public:
    static constexpr int kBufferSize = 255;

    // Byte 0 = 0, byte 1 = 0xFF, zeros elsewhere.
    TWireMessage() { m_frame[1] = 0xFF; }

    TWireAddress& Address() { return m_address; }
    std::uint8_t* Frame() { return m_frame.data(); }
    const std::uint8_t* Frame() const { return m_frame.data(); }
    std::uint8_t& operator[](int offset) { return m_frame[size_t(offset)]; }
    std::uint8_t operator[](int offset) const { return m_frame[size_t(offset)]; }
    // L + 2: the bytes of the frame on the wire.
    int FrameLength() const { return m_frame[0] + 2; }

private:
    TWireAddress m_address;
    std::array<std::uint8_t, kBufferSize> m_frame{};
};

} // namespace flasher
