#pragma once
// A private copy of a byte block whose fields are read and written by byte offset: big-endian words,
// double words and IEEE-754 singles, bit fields, and texts that end at their first zero byte. A field
// that does not lie wholly inside the copy (a short block from a device) reads as 0 and is not
// written, and its call returns 0; a text reads what of it the copy holds.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qenlogs {

class CLogFieldBuffer {
public:
    CLogFieldBuffer() = default;

    void Free();
    // 0 when the source is null.
    int SetData(const std::uint8_t* source, std::uint32_t length);
    // Copies the whole block to target and releases it; 0 when there is no block or no target.
    int GetData(std::uint8_t* target);
    std::uint32_t Length() const { return std::uint32_t(m_data.size()); }

    int GetByte(std::uint32_t offset, std::uint8_t& value) const;
    int SetByte(std::uint32_t offset, std::uint8_t value);
    int GetWord(std::uint32_t offset, std::uint16_t& value) const;
    int SetWord(std::uint32_t offset, std::uint16_t value);
    int GetDword(std::uint32_t offset, std::uint32_t& value) const;
    int SetDword(std::uint32_t offset, std::uint32_t value);
    int GetFloat(std::uint32_t offset, float& value) const;
    int SetFloat(std::uint32_t offset, float value);
    // The byte shifted right by shift (0-7), kept to its width (1-8) low bits.
    int GetBits(std::uint32_t offset, int shift, int width, std::uint16_t& value) const;
    int SetBits(std::uint32_t offset, int shift, int width, std::uint16_t value);
    // length bytes; the text ends at the first zero byte.
    int GetString(std::uint32_t offset, std::uint32_t length, QString& text) const;
    // A shorter text is padded with zero bytes, a longer one cut.
    int SetString(std::uint32_t offset, std::uint32_t length, const QString& text);

private:
    bool Holds(std::uint32_t offset, std::uint32_t bytes) const;
    std::uint32_t ReadBig(std::uint32_t offset, int bytes) const;
    void WriteBig(std::uint32_t offset, std::uint32_t value, int bytes);

    QByteArray m_data;
};

// Hexadecimal text, two digits per byte, high nibble first.
// byte i = 16 * value(text[2i]) + value(text[2i + 1]); missing digits count as 0.
void HexToBytes(const QString& text, std::uint8_t* target, int count);
// '0'-'9', 'A'-'F', 'a'-'f'; any other character gives 1.
int HexDigitValue(QChar c);
bool IsHexDigit(QChar c);
// Lower-case digits.
QString BytesToHex(const std::uint8_t* source, int count);
// The digit of 0-15; any other value gives the character with code 1.
QChar HexDigitChar(int value);

} // namespace qenlogs
