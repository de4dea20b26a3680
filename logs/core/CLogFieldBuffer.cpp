#include "CLogFieldBuffer.h"

#include <bit>
#include <cstring>

namespace qenlogs {

void CLogFieldBuffer::Free()
{
    m_data.clear();
}

int CLogFieldBuffer::SetData(const std::uint8_t* source, std::uint32_t length)
{
    if (!source)
        return 0;
    m_data = QByteArray(reinterpret_cast<const char*>(source), qsizetype(length));
    return 1;
}

int CLogFieldBuffer::GetData(std::uint8_t* target)
{
    if (m_data.isEmpty() || !target)
        return 0;
    std::memcpy(target, m_data.constData(), size_t(m_data.size()));
    Free();
    return 1;
}

bool CLogFieldBuffer::Holds(std::uint32_t offset, std::uint32_t bytes) const
{
    return std::uint64_t(offset) + bytes <= std::uint64_t(m_data.size());
}

std::uint32_t CLogFieldBuffer::ReadBig(std::uint32_t offset, int bytes) const
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | std::uint8_t(m_data.at(qsizetype(offset) + i));
    return value;
}

void CLogFieldBuffer::WriteBig(std::uint32_t offset, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        m_data[qsizetype(offset) + i] = char(value & 0xFF);
        value >>= 8;
    }
}

int CLogFieldBuffer::GetByte(std::uint32_t offset, std::uint8_t& value) const
{
    value = 0;
    if (!Holds(offset, 1))
        return 0;
    value = std::uint8_t(ReadBig(offset, 1));
    return 1;
}

int CLogFieldBuffer::SetByte(std::uint32_t offset, std::uint8_t value)
{
    if (!Holds(offset, 1))
        return 0;
    WriteBig(offset, value, 1);
    return 1;
}

int CLogFieldBuffer::GetWord(std::uint32_t offset, std::uint16_t& value) const
{
    value = 0;
    if (!Holds(offset, 2))
        return 0;
    value = std::uint16_t(ReadBig(offset, 2));
    return 1;
}

int CLogFieldBuffer::SetWord(std::uint32_t offset, std::uint16_t value)
{
    if (!Holds(offset, 2))
        return 0;
    WriteBig(offset, value, 2);
    return 1;
}

int CLogFieldBuffer::GetDword(std::uint32_t offset, std::uint32_t& value) const
{
    value = 0;
    if (!Holds(offset, 4))
        return 0;
    value = ReadBig(offset, 4);
    return 1;
}

int CLogFieldBuffer::SetDword(std::uint32_t offset, std::uint32_t value)
{
    if (!Holds(offset, 4))
        return 0;
    WriteBig(offset, value, 4);
    return 1;
}

int CLogFieldBuffer::GetFloat(std::uint32_t offset, float& value) const
{
    value = 0;
    if (!Holds(offset, 4))
        return 0;
    value = std::bit_cast<float>(ReadBig(offset, 4));
    return 1;
}

int CLogFieldBuffer::SetFloat(std::uint32_t offset, float value)
{
    if (!Holds(offset, 4))
        return 0;
    WriteBig(offset, std::bit_cast<std::uint32_t>(value), 4);
    return 1;
}

int CLogFieldBuffer::GetBits(std::uint32_t offset, int shift, int width, std::uint16_t& value) const
{
    value = 0;
    if (!Holds(offset, 1))
        return 0;
    const unsigned mask = (1u << width) - 1;
    value = std::uint16_t((ReadBig(offset, 1) >> shift) & mask);
    return 1;
}

int CLogFieldBuffer::SetBits(std::uint32_t offset, int shift, int width, std::uint16_t value)
{
    if (!Holds(offset, 1))
        return 0;
    const unsigned mask = ((1u << width) - 1) << shift;
    const unsigned byte = (ReadBig(offset, 1) & ~mask) | (unsigned(value) << shift);
    WriteBig(offset, byte & 0xFF, 1);
    return 1;
}

int CLogFieldBuffer::GetString(std::uint32_t offset, std::uint32_t length, QString& text) const
{
    const QByteArray field = m_data.mid(qsizetype(offset), qsizetype(length));
    const qsizetype end = field.indexOf('\0');
    text = QString::fromLatin1(end < 0 ? field : field.left(end));
    return 1;
}

int CLogFieldBuffer::SetString(std::uint32_t offset, std::uint32_t length, const QString& text)
{
    if (!Holds(offset, length))
        return 0;
    const QByteArray bytes = text.toLatin1();
    for (std::uint32_t i = 0; i < length; ++i)
        m_data[qsizetype(offset + i)] = i < std::uint32_t(bytes.size()) ? bytes.at(qsizetype(i)) : '\0';
    return 1;
}

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 1;
}

bool IsHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

void HexToBytes(const QString& text, std::uint8_t* target, int count)
{
    auto digit = [&](qsizetype i) { return i < text.size() ? HexDigitValue(text.at(i)) : 0; };
    for (int i = 0; i < count; ++i)
        target[i] = std::uint8_t(16 * digit(2 * qsizetype(i)) + digit(2 * qsizetype(i) + 1));
}

QChar HexDigitChar(int value)
{
    if (value < 0 || value > 15)
        return QChar(1);
    return QLatin1Char("0123456789abcdef"[value]);
}

QString BytesToHex(const std::uint8_t* source, int count)
{
    QString text;
    text.reserve(2 * qsizetype(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        text += HexDigitChar(source[i] >> 4);
        text += HexDigitChar(source[i] & 0x0F);
    }
    return text;
}

} // namespace qenlogs
