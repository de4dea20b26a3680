#pragma once
// Application layer: what the first APDU byte says, network-variable messages by selector, and the
// records of the LonMark file transfer that travel as NV values and explicit messages.
#include "Network.h"

#include <cstdint>
#include <optional>

namespace lonproto {

enum class ApduKind { Application, ForeignFrame, Diagnostic, Management, NetworkVariable };
ApduKind apduKind(std::uint8_t firstByte);

constexpr std::uint16_t kMaxSelector = 0x3FFF;
constexpr std::size_t kMaxNvLength = 31;
// Unbound NVs answer to this selector.
inline std::uint16_t defaultSelector(std::uint16_t nvIndex) { return static_cast<std::uint16_t>(kMaxSelector - nvIndex); }

struct NvMessage {
    std::uint16_t selector = 0;
    bool poll = false;
    Bytes value;
};
Bytes nvApdu(const NvMessage& m);
std::optional<NvMessage> parseNvApdu(const Bytes& apdu);

// NV index in a management request: one byte, or 0xFF and then 16 bits for the large tables.
void appendNvIndex(Bytes& out, std::uint16_t index);
// The index at pos, which moves past it; std::nullopt when the data ends first.
std::optional<std::uint16_t> nvIndexAt(const Bytes& d, std::size_t& pos);

// The response of an application that is off line to a request it cannot serve.
constexpr std::uint8_t kResponderOffline = 0x3F;

// Explicit message used by the file transfer for data packets and window acknowledgements.
constexpr std::uint8_t kFileDataCode = 0x3E;
constexpr std::size_t kFilePacketData = 32;
constexpr int kFilePacketsPerWindow = 6;

// File request NV value (12 bytes).
enum FileRequestCode : std::uint8_t {
    kFileOpenSequentialWrite = 1, kFileClose = 2, kFileAbort = 3, kFileOpenRead = 5, kFileOpenWrite = 6
};
struct FileRequest {
    std::uint8_t request = 0;
    std::uint16_t fileIndex = 0;
    std::uint8_t flags = 0;
    std::uint8_t domainIndex = 0;
    std::uint8_t subnet = 0; // where the device sends status and data
    std::uint8_t node = 0;
    std::uint8_t retries = 0;
    std::uint16_t windowSize = 0;
    std::uint16_t timeValue = 0;
};
constexpr std::size_t kFileRequestSize = 12;
Bytes encodeFileRequest(const FileRequest& r);
std::optional<FileRequest> decodeFileRequest(const Bytes& value);

// File position NV value (6 bytes).
struct FilePosition {
    std::uint32_t offset = 0;
    std::uint16_t length = 0;
};
constexpr std::size_t kFilePositionSize = 6;
Bytes encodeFilePosition(const FilePosition& p);
std::optional<FilePosition> decodeFilePosition(const Bytes& value);

enum FileStatus : std::uint8_t { kFileClosed = 0, kFilePositioned = 4, kFileRefused = 6, kFileOpen = 11 };

} // namespace lonproto
