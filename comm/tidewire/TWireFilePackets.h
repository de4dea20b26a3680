#pragma once
// The packets of the multi-packet exchanges with the device: the file-transfer initiation, data
// packets and acknowledgements of the windows, and the clear-selectors request.
#include "TWireMessage.h"

#include <cstdint>

struct TWireFileTiming {
    std::uint8_t useDefaults = 0;
    std::uint16_t retryCount = 3;
    std::uint16_t transmitTimer = 8; // ms
    std::uint16_t repeatTimer = 8;   // ms
    std::uint8_t initRetries = 3;
    std::uint16_t transferTimeValue = 0;
    bool operator==(const TWireFileTiming&) const = default;
};

// The timing a transfer runs with: the record, or the fixed defaults when its flag is set.
TWireFileTiming EffectiveFileTiming(const TWireFileTiming& timing);

struct TWireFileRequest {
    int requestNV = 0;
    int positionNV = 0;
    int statusNV = 0;
    int inUseNV = 0;
    std::uint8_t fileIndex = 0;
    std::uint32_t offset = 0;
    std::uint16_t length = 0;
    std::uint16_t timeValue = 0;
    int count = 0;      // not carried by the initiation
    int windowSize = 0; // not carried by the initiation
    std::uint8_t bytes[2] = {};
    int requestCode = 7;
    bool operator==(const TWireFileRequest&) const = default;
};

namespace twirefile {
enum Kind { Download = 1, FileUpload = 2, AlarmUpload = 3 };
constexpr int kPacketSize = 192;
constexpr int kPacketsPerWindow = 2;
constexpr int kWindowsPerBlock = 8;
constexpr int kNoSlot = 50;

// Where packet p of window w of block b starts in the caller's buffer.
constexpr int PacketOffset(int block, int window, int packet)
{
    return block * kWindowsPerBlock * kPacketsPerWindow * kPacketSize + window * kPacketsPerWindow * kPacketSize +
           packet * kPacketSize;
}
} // namespace twirefile

// Each builder writes into message (its address is the destination) and returns 0, or 4 for
// values the packet cannot carry.
int BuildFileInit(TWireMessage* message, int kind, int slot, const TWireFileTiming& timing,
                  const TWireFileRequest& request);
int BuildFileDataPacket(TWireMessage* message, int window, int packet, bool acknowledge, const std::uint8_t* data,
                        int length);
int BuildFileAcknowledgement(TWireMessage* message, int kind, int number);
int BuildClearSelectors(TWireMessage* message, int slot, int firstSelector, int lastSelector);
