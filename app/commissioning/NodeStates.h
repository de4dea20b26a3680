#pragma once
// The node states of a status response (its byte 11), as the commissioning engine reads them.
#include <cstdint>

namespace nodestate {

inline constexpr int kStateByte = 11;
inline constexpr std::uint8_t kUnconfigured = 2;
inline constexpr std::uint8_t kConfiguredOnline = 4;
inline constexpr std::uint8_t kApplicationOffline = 0x0C;

} // namespace nodestate
