#pragma once
// The records that cross the driver: a destination and a message with its 255-byte frame.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

// Destination of a message, copied into every message before it is sent.
struct TWireAddress {
    int addressingMode = 0; // 1 local, 2 subnet/node, 3 Neuron ID, 4 broadcast, 5 group, 13 device
    char neuronId[18] = {};
    char secondId[18] = {};
    std::uint8_t flag = 0;
    int domainIndex = 0;
    int subnet = 0;
    int node = 0;
    int group = 0;
    int groupSize = 0;
    int member = 0;
    int backlog = 0;
    int retryCount = 0;
    int transmitTimer = 0;
    int repeatTimer = 0;
    int serviceType = 0;
    std::uint8_t priority = 0;
    std::uint8_t authenticated = 0;
    char portName[9] = {};

    void Reset() { *this = TWireAddress(); }
    // Copies at most 8 characters; false when name is longer.
    bool SetPortName(const std::string& name);
    std::string PortName() const { return std::string(portName); }
    // 12 digits or 6 separated pairs; false (field cleared, error 4) otherwise.
    bool SetNeuronId(const char* text);
};

// Frame offsets shared by both directions.
namespace twireframe {
constexpr int kBufferSize = 255;
constexpr int kMaxLength = kBufferSize - 2; // largest L that fits the buffer
constexpr int kLength = 0;
constexpr int kNotLength = 1;
constexpr int kLinkByte = 2;
constexpr int kTransactionByte = 3;
constexpr int kResponseCode = 4;
constexpr int kRequestCode = 20;

constexpr std::uint8_t kMultiPacket = 0x80;
constexpr std::uint8_t kInTransaction = 0x40;
constexpr std::uint8_t kLastResponse = 0x20;
constexpr std::uint8_t kSlotMask = 0x1F;

// Two's complement of the sum of bytes 0..L; 0 when L is below 3.
std::uint8_t Checksum(const std::uint8_t* frame);
bool HasValidChecksum(const std::uint8_t* frame);
} // namespace twireframe

class TWireMessage {
public:
    TWireMessage();
    TWireMessage(const TWireMessage& other);
    TWireMessage& operator=(const TWireMessage& other);

    std::uint16_t word = 0;
    TWireAddress address;
    std::array<std::uint8_t, twireframe::kBufferSize> frame{};
    std::unique_ptr<TWireMessage> response;

    int Length() const { return frame[twireframe::kLength]; }
    // Bytes on the line: the L bytes after the length byte, the length byte and the checksum.
    int FrameSize() const { return frame[twireframe::kLength] + 2; }
    std::uint8_t TransactionByte() const { return frame[twireframe::kTransactionByte]; }
    int Slot() const { return frame[twireframe::kTransactionByte] & twireframe::kSlotMask; }
    // Copies count bytes of a received frame (at most the buffer).
    void SetFrame(const std::uint8_t* bytes, int count);
};
