#pragma once
// Helpers shared by the creator and decoder files.
#include "Kit.h"

#include <optional>

namespace lonkit {

TLonMessage* makeMessage(std::uint8_t code, const lonproto::Bytes& data = {});
// The data after the code of msg's response when that response is the success answer to its request.
std::optional<lonproto::Bytes> successData(TLonMessage* msg);
void appendNvIndex(lonproto::Bytes& out, std::uint16_t index);

} // namespace lonkit
