#include "SequentialReader.h"

#include "RuntimeError.h"
#include "TextNumbers.h"

#include <QFile>
#include <cmath>

namespace rotavel {

std::optional<SequentialReader> SequentialReader::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SequentialReader(file.readAll());
}

QString SequentialReader::text()
{
    if (atEnd())
        throw RuntimeError(RuntimeError::InputPastEnd);
    ++m_fields;
    const int size = int(m_content.size());
    auto isLineEnd = [&](int p) { return m_content[p] == '\n' || m_content[p] == '\r'; };
    while (m_pos < size && (m_content[m_pos] == ' ' || m_content[m_pos] == '\t'))
        ++m_pos;
    QByteArray field;
    if (m_pos < size && m_content[m_pos] == '"') {
        int close = m_content.indexOf('"', m_pos + 1);
        int lineEnd = m_pos + 1;
        while (lineEnd < size && !isLineEnd(lineEnd))
            ++lineEnd;
        if (close < 0 || close > lineEnd)
            close = lineEnd;
        field = m_content.mid(m_pos + 1, close - m_pos - 1);
        m_pos = std::min(size, close + 1);
        while (m_pos < size && m_content[m_pos] != ',' && !isLineEnd(m_pos))
            ++m_pos;
    } else {
        int start = m_pos;
        while (m_pos < size && m_content[m_pos] != ',' && !isLineEnd(m_pos))
            ++m_pos;
        field = m_content.mid(start, m_pos - start).trimmed();
    }
    if (m_pos < size) {
        if (m_content[m_pos] == ',') {
            ++m_pos;
        } else {
            if (m_content[m_pos] == '\r' && m_pos + 1 < size && m_content[m_pos + 1] == '\n')
                ++m_pos;
            ++m_pos;
        }
    }
    return QString::fromLatin1(field);
}

std::int16_t SequentialReader::number()
{
    const QString field = text().trimmed();
    if (field.isEmpty())
        return 0;
    bool ok = false;
    double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value) || field.contains('e', Qt::CaseInsensitive))
        throw RuntimeError(RuntimeError::TypeMismatch, field);
    value = roundHalfEven(value);
    if (value < -32768 || value > 32767)
        throw RuntimeError(RuntimeError::Overflow, field);
    return std::int16_t(value);
}

std::int16_t SequentialReader::numberFromText()
{
    const double value = roundHalfEven(leadingNumber(text()));
    if (value < -32768 || value > 32767)
        throw RuntimeError(RuntimeError::Overflow);
    return std::int16_t(value);
}

QString SequentialReader::line()
{
    if (atEnd())
        throw RuntimeError(RuntimeError::InputPastEnd);
    ++m_fields;
    int end = m_pos;
    while (end < m_content.size() && m_content[end] != '\n' && m_content[end] != '\r')
        ++end;
    QString result = QString::fromLatin1(m_content.mid(m_pos, end - m_pos));
    m_pos = end;
    if (m_pos < m_content.size() && m_content[m_pos] == '\r')
        ++m_pos;
    if (m_pos < m_content.size() && m_content[m_pos] == '\n')
        ++m_pos;
    return result;
}

} // namespace rotavel
