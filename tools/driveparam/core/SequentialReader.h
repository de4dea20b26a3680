#pragma once
// The sequential field reader of the definition and parameter files: fields end at a comma or at the
// end of a line; a field in double quotes keeps its commas and blanks, any other loses its leading
// and trailing blanks. Text is 8-bit Latin-1. A field that is missing or does not convert raises
// the run-time error its reading would (62 past the end, 13 not a number, 6 beyond 16 bits).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace rotavel {

class SequentialReader {
public:
    explicit SequentialReader(QByteArray content) : m_content(std::move(content)) {}
    // The file's content, or nothing when it cannot be opened.
    static std::optional<SequentialReader> open(const QString& path);

    bool atEnd() const { return m_pos >= m_content.size(); }
    bool isEmpty() const { return m_content.isEmpty(); }
    // Fields read so far, for messages.
    int fieldNumber() const { return m_fields; }

    QString text();
    // A decimal number in 16 bits.
    std::int16_t number();
    // A text field read as its leading number (bounded to 16 bits).
    std::int16_t numberFromText();
    // The rest of the current line, whole (commas included).
    QString line();

private:
    QByteArray m_content;
    int m_pos = 0;
    int m_fields = 0;
};

} // namespace rotavel
