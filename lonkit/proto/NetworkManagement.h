#pragma once
// Network management and network diagnostic message codes (ISO/IEC 14908-1) and their responses.
#include <cstdint>

namespace lonproto::code {

constexpr std::uint8_t kQueryStatus = 0x51;
constexpr std::uint8_t kProxy = 0x52;
constexpr std::uint8_t kClearStatus = 0x53;
constexpr std::uint8_t kQueryTransceiver = 0x54;

constexpr std::uint8_t kQueryId = 0x61;
constexpr std::uint8_t kRespondToQuery = 0x62;
constexpr std::uint8_t kUpdateDomain = 0x63;
constexpr std::uint8_t kLeaveDomain = 0x64;
constexpr std::uint8_t kUpdateKey = 0x65;
constexpr std::uint8_t kUpdateAddress = 0x66;
constexpr std::uint8_t kQueryAddress = 0x67;
constexpr std::uint8_t kQueryNvConfig = 0x68;
constexpr std::uint8_t kUpdateGroupAddress = 0x69;
constexpr std::uint8_t kQueryDomain = 0x6A;
constexpr std::uint8_t kUpdateNvConfig = 0x6B;
constexpr std::uint8_t kSetNodeMode = 0x6C;
constexpr std::uint8_t kReadMemory = 0x6D;
constexpr std::uint8_t kWriteMemory = 0x6E;
constexpr std::uint8_t kChecksumRecalculate = 0x6F;
constexpr std::uint8_t kWink = 0x70;
constexpr std::uint8_t kMemoryRefresh = 0x71;
constexpr std::uint8_t kQuerySnvt = 0x72;
constexpr std::uint8_t kNvFetch = 0x73;
constexpr std::uint8_t kDeviceEscape = 0x7D;
constexpr std::uint8_t kServicePin = 0x7F;

// Network management and diagnostics answer with the low five bits of the request code, plus 0x20
// for success.
constexpr std::uint8_t success(std::uint8_t request) { return static_cast<std::uint8_t>(0x20 | (request & 0x1F)); }
constexpr std::uint8_t failure(std::uint8_t request) { return static_cast<std::uint8_t>(request & 0x1F); }

// Router commands travel as device escapes; the first data byte names the command.
enum RouterCommand : std::uint8_t {
    kRouterSetMode = 0x10,
    kRouterGroupClear = 0x11,
    kRouterSubnetClear = 0x12,
    kRouterGroupDownload = 0x13,
    kRouterSubnetDownload = 0x14,
    kRouterGroupReport = 0x15,
    kRouterSubnetReport = 0x16,
    kRouterGroupForward = 0x17,
    kRouterSubnetForward = 0x18,
    kRouterGroupNoForward = 0x19,
    kRouterSubnetNoForward = 0x1A,
    kRouterStatus = 0x1B,
    kRouterFarSideEscape = 0x1C,
    kRouterSetAlgorithm = 0x1D,
    kRouterSetBufferSizes = 0x1E,
    kRouterSetPriorityQueueCount = 0x1F,
    kRouterSetQueueCounts = 0x20,
};

} // namespace lonproto::code

namespace lonproto {

// Node states as the status response reports them.
enum NodeState : std::uint8_t {
    kUnconfigured = 0x02,
    kApplicationless = 0x03,
    kConfiguredOnline = 0x04,
    kHardOffline = 0x06,
    kSoftOffline = 0x0C,
    kBypassOffline = 0x8C,
};

// Set node mode.
enum NodeMode : std::uint8_t { kModeOffline = 0, kModeOnline = 1, kModeReset = 2, kModeChangeState = 3, kModePhysicalReset = 4 };

// Error log values.
enum ErrorLog : std::uint8_t {
    kErrorNone = 0,
    kErrorNvLengthMismatch = 130,
    kErrorWriteFailed = 132,
    kErrorInvalidDomain = 138,
    kErrorInvalidAddressIndex = 141,
    kErrorInvalidNvIndex = 147,
};

// Reset causes.
constexpr std::uint8_t kResetPowerUp = 0x01;
constexpr std::uint8_t kResetExternal = 0x02;
constexpr std::uint8_t kResetSoftware = 0x14;

} // namespace lonproto
