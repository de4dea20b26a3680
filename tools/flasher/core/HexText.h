#pragma once
// Hexadecimal text of bytes, as the trace shows frames.
#include <cstdint>
#include <string>

namespace flasher {

// '0'-'9', 'a'-'f' for 0 to 15; 0 for any other value.
char NibbleToHexChar(int value);
// Two lower-case digits per byte, high nibble first, into a zeroed text of 2 x count + 1
// characters; a count below 1 writes nothing.
void ByteArrayToHexString(char* text, const std::uint8_t* bytes, int count);
// The same as a string.
std::string HexString(const std::uint8_t* bytes, int count);

} // namespace flasher
