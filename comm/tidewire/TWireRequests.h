#pragma once
// The requests the driver builds byte by byte, the explicit address written into them before
// sending, and the LonTalk timer codes. Each creator returns a new message (the caller frees it
// with TWireMsgFree) or null with the reason as the last error.
#include "TWireMessage.h"
#include "TWireRecords.h"

namespace twirecode {
constexpr std::uint8_t kFetchNV = 0x73;
constexpr std::uint8_t kQueryNVConfig = 0x68;
constexpr std::uint8_t kUpdateNVConfig = 0x6B;
constexpr std::uint8_t kQueryAddress = 0x67;
constexpr std::uint8_t kUpdateAddress = 0x66;
constexpr std::uint8_t kQueryDomain = 0x6A;
constexpr std::uint8_t kUpdateDomain = 0x63;
constexpr std::uint8_t kQueryStatus = 0x51;
constexpr std::uint8_t kClearStatus = 0x53;
constexpr std::uint8_t kSetNodeMode = 0x6C;
constexpr std::uint8_t kWink = 0x70;
constexpr std::uint8_t kReadMemory = 0x6D;
constexpr std::uint8_t kWriteMemory = 0x6E;
constexpr std::uint8_t kRespondToQuery = 0x62;
constexpr std::uint8_t kQueryId = 0x61;
constexpr std::uint8_t kDeviceCommand = 0x12;
constexpr std::uint8_t kServicePin = 0x7F;
} // namespace twirecode

// Request frame offsets.
namespace twirerequest {
constexpr int kHeader1 = 6;
constexpr int kHeader2 = 7;
constexpr int kDataLength = 8;
constexpr int kAddress = 9;
constexpr int kCode = 20;
constexpr int kData = 21;
constexpr std::uint8_t kLonTalkLink = 0xA0;
constexpr std::uint8_t kDeviceLink = 0xB0;
constexpr int kDeviceMode = 13;
} // namespace twirerequest

// 4-bit codes of ISO/IEC 14908-1: a value between two codes takes the larger.
int TransmitTimerCode(int milliseconds);
int ReceiveTimerCode(int milliseconds);
int TransmitTimerValue(int code);
int ReceiveTimerValue(int code);

// The 11 address bytes of a (bytes 9-19 of a request); 4 for an unknown mode or a bad Neuron ID.
int ExplicitAddressBytes(const TWireAddress& a, std::uint8_t* address);
// Header bytes: service type and authentication; priority and the explicit-address bit.
std::uint8_t ServiceHeaderByte(const TWireAddress& a);
std::uint8_t PriorityHeaderByte(const TWireAddress& a);

// Writes the message header and the explicit address (bytes 6-7, 9-19) from message->address; a
// device command only gets its link byte. 4 when the Neuron ID does not parse.
int WriteExplicitAddress(TWireMessage* message);

TWireMessage* TWireNewNVFetchMsg(int index);
TWireMessage* TWireNewNVUpdateMsg(const TWireNVUpdate* update);
TWireMessage* TWireNewQueryNVConfigMsg(int index);
TWireMessage* TWireNewUpdateNVConfigMsg(const TWireNVConfig* config);
TWireMessage* TWireNewQueryAddressMsg(int tableIndex);
TWireMessage* TWireNewUpdateAddressMsg(const TWireAddressEntry* entry);
TWireMessage* TWireNewQueryDomainMsg(int tableIndex);
TWireMessage* TWireNewUpdateDomainMsg(const TWireDomainEntry* entry);
TWireMessage* TWireNewQueryStatusMsg();
TWireMessage* TWireNewClearStatusMsg();
TWireMessage* TWireNewSetNodeModeMsg(int mode, int state);
TWireMessage* TWireNewWinkMsg(const TWireWink* wink);
TWireMessage* TWireNewReadMemoryMsg(const TWireMemoryRequest* request);
TWireMessage* TWireNewWriteMemoryMsg(const TWireMemoryRequest* request);
TWireMessage* TWireNewRespondToQueryMsg(int flag);
// match may be null: then only the selector is sent.
TWireMessage* TWireNewQueryIdMsg(int selector, const TWireMemoryRequest* match);
TWireMessage* TWireNewAnyMsg(const TWireNVValue* value);
TWireMessage* TWireNewLocalIdQueryMsg();
// A command to the device itself: 0x12 0x01, the subcommand and its data.
TWireMessage* TWireNewDeviceCommandMsg(std::uint8_t subcommand, const std::uint8_t* data, int length);
// The same for the setting-string commands (0x0A, 0x0B, 0x0C).
TWireMessage* TWireNewSettingStringMsg(std::uint8_t subcommand, const TWireSettingString* setting);

void TWireMsgFree(TWireMessage* message);
