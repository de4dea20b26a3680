#pragma once
// What the flasher's frames carry: the requests it sends and what it reads from the answers.
// Offsets are frame offsets: byte 0 = L, byte 1 = its complement, byte 2 = header, checksum at
// L + 1. Multi-byte numbers are big-endian.
#include "TWireMessage.h"

#include <cstdint>
#include <string>

namespace flasher {

constexpr int kMaxImageLength = 62464;
constexpr int kMaxDataPacket = 192;
constexpr int kMaxModemData = 190;

// Response codes in byte 2 of the firmware-download answers.
constexpr std::uint8_t kAlertAcknowledged = 0x40;
constexpr std::uint8_t kInitAccepted = 0x41;
constexpr std::uint8_t kImageClosed = 0x42;
// Byte 4 of a modem-settings answer that accepts the frame.
constexpr std::uint8_t kModemAccepted = 0x01;

// Writes frame bytes 6, 7 and the explicit address (9 to 19) from address.
std::uint32_t FillMsgAddress(TWireMessage* message, const TWireAddress* address);
std::uint32_t MakeLonQueryStatusMsg(TWireMessage* message);
bool LonMsgRespISQueryStatus(const TWireMessage* message);
std::uint32_t MakeFirmwareVersionMsg(TWireMessage* message);
// "bb.bb.bb" from bytes 5 to 10 of an answer whose byte 4 is 0x01.
bool GetFirmwareVersionFromResp(const TWireMessage* message, std::string* version);
std::uint32_t MakeFWDAlertMsg(TWireMessage* message);
std::uint32_t MakeFWDInitMsg(TWireMessage* message, std::uint16_t imageLength, std::uint16_t imageChecksum);
// The raw data packet: count (1 to 192), its complement, the bytes; no header, no checksum.
std::uint32_t MakeFWDDataMsg(TWireMessage* message, const std::uint8_t* bytes, int count);
// Byte 2; the code is 0 when there is no message.
bool GetResponse(const TWireMessage* message, std::uint8_t* code);
// At most 190 bytes of the modem command buffer, offset of the first one in bytes 5-6.
std::uint32_t MakeModemDataMsg(TWireMessage* message, const std::uint8_t* bytes, int count, std::uint16_t offset);
std::uint32_t MakeModemCloseMsg(TWireMessage* message);
// Byte 4.
bool GetModemResponse(const TWireMessage* message, std::uint8_t* code);

// Byte 2 as 10 1 flag code (0xA1 with flag 0 and code 1, 0xB1 with flag 1), then the checksum.
std::uint32_t SetFrameHeader(TWireMessage* message, std::uint8_t code, int flag);
std::uint32_t SetChecksum(TWireMessage* message);
// (0 - sum of bytes 0 to L) mod 256.
std::uint8_t ComputeChecksum(const TWireMessage& message);
bool ValidateChecksum(const TWireMessage* message);

// The smallest LonTalk timer code (0 to 15) whose time is at least milliseconds.
int EncodeLonTimer(std::uint32_t milliseconds);
// Hexadecimal digits into count bytes; blanks, commas, hyphens and full stops are skipped.
bool HexTextToBytes(std::uint8_t* out, const char* text, int count);

} // namespace flasher
