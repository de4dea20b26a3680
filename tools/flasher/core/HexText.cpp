#include "HexText.h"

namespace flasher {

char NibbleToHexChar(int value)
{
    if (value < 0 || value > 15)
        return 0;
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

void ByteArrayToHexString(char* text, const std::uint8_t* bytes, int count)
{
    if (!text || !bytes)
        return;
    for (int i = 0; i < count; ++i) {
        text[2 * i] = NibbleToHexChar(bytes[i] >> 4);
        text[2 * i + 1] = NibbleToHexChar(bytes[i] & 0x0F);
    }
}

std::string HexString(const std::uint8_t* bytes, int count)
{
    if (count < 1)
        return {};
    std::string text(size_t(count) * 2, '\0');
    ByteArrayToHexString(text.data(), bytes, count);
    return text;
}

} // namespace flasher
