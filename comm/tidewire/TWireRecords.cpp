#include "TWireRecords.h"

#include "CErrorReporter.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

bool isHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isIdSeparator(char c)
{
    return c == ' ' || c == ',' || c == '-' || c == '.' || c == '_';
}

// pairs hexadecimal pairs, either plain or with one separator repeated between them. Plain digits
// get a point between pairs; a separated form is kept as written.
bool pairsText(const char* text, int pairs, std::string* out)
{
    const std::string s(text);
    if (int(s.size()) == 2 * pairs) {
        if (!std::all_of(s.begin(), s.end(), isHex))
            return false;
        out->clear();
        for (int i = 0; i < pairs; ++i) {
            if (i)
                *out += '.';
            *out += s.substr(size_t(2 * i), 2);
        }
        return true;
    }
    if (pairs > 1 && int(s.size()) == 3 * pairs - 1) {
        const char separator = s[2];
        if (!isIdSeparator(separator))
            return false;
        for (int i = 0; i < int(s.size()); ++i) {
            bool ok = (i % 3 == 2) ? s[size_t(i)] == separator : isHex(s[size_t(i)]);
            if (!ok)
                return false;
        }
        *out = s;
        return true;
    }
    return false;
}

bool store(const std::string& text, char* out, int size)
{
    std::memset(out, 0, size_t(size));
    std::memcpy(out, text.data(), std::min(text.size(), size_t(size - 1)));
    return true;
}

bool refuse(char* out, int size)
{
    if (out)
        std::memset(out, 0, size_t(size));
    TWireReport(TWIRE_INVALID_PARAMETERS);
    return false;
}

} // namespace

bool NeuronIdToText(const char* text, char* out)
{
    std::string formatted;
    if (!text || !out || !pairsText(text, 6, &formatted))
        return refuse(out, 18);
    return store(formatted, out, 18);
}

bool DomainIdToText(const char* text, char* out, int* byteCount)
{
    if (!text || !out)
        return refuse(out, 18);
    std::string formatted;
    int bytes = -1;
    if (text[0] == '\0')
        bytes = 0;
    else
        for (int pairs : {1, 3, 6})
            if (pairsText(text, pairs, &formatted)) {
                bytes = pairs;
                break;
            }
    if (bytes < 0)
        return refuse(out, 18);
    if (byteCount)
        *byteCount = bytes;
    return store(formatted, out, 18);
}

bool ProgramIdToText(const char* text, char* out)
{
    if (!text || !out)
        return refuse(out, 22);
    const std::string s(text);
    // Digit groups of 1, 5, 4, 4 and 2, joined by colons.
    static const int colons[] = {1, 7, 12, 17};
    if (s.size() <= 8)
        return store(s, out, 22);
    if (s.size() == 16 && std::all_of(s.begin(), s.end(), isHex)) {
        std::string formatted = s;
        for (int at : colons)
            formatted.insert(size_t(at), 1, ':');
        return store(formatted, out, 22);
    }
    if (s.size() == 20) {
        for (int i = 0; i < 20; ++i) {
            bool colon = std::find(std::begin(colons), std::end(colons), i) != std::end(colons);
            if (colon ? s[size_t(i)] != ':' : !isHex(s[size_t(i)]))
                return refuse(out, 22);
        }
        return store(s, out, 22);
    }
    return refuse(out, 22);
}

int HexTextToBytes(const char* text, std::uint8_t* out, int size)
{
    if (!text || !out)
        return -1;
    int count = 0;
    bool high = true;
    for (const char* p = text; *p && count < size; ++p) {
        // Underscore too: the identity setters accept it as a separator.
        if (isIdSeparator(*p))
            continue;
        if (!isHex(*p))
            return -1;
        int nibble = std::isdigit(static_cast<unsigned char>(*p)) ? *p - '0' : (std::tolower(*p) - 'a' + 10);
        if (high) {
            out[count] = std::uint8_t(nibble << 4);
            high = false;
        } else {
            out[count++] |= std::uint8_t(nibble);
            high = true;
        }
    }
    return high ? count : count + 1;
}

std::string BytesToDottedText(const std::uint8_t* bytes, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += '.';
        out += NibbleToHexChar(bytes[i] >> 4);
        out += NibbleToHexChar(bytes[i]);
    }
    return out;
}

bool TWireDomainEntry::SetDomainId(const char* text)
{
    return DomainIdToText(text, domainId);
}

bool TWireDomainEntry::SetAuthenticationKey(const char* text)
{
    return DomainIdToText(text, authenticationKey);
}
