#pragma once
// The texts of a schedule: the hexadecimal digits of a schedule string, the time texts of its cells
// and the completion of a typed time.
#include <QString>

namespace timegrid {

// "1" to "9", "A" to "F" and "a" to "f" give their values; "0" and any other character give 0.
int HexDigitValue(QChar c);
// Two lower-case hexadecimal digits, high nibble first.
QString HexByte(int value);

// Reads a schedule string by digit offset. Nothing past the string or its first 1024 bytes is read:
// a missing digit reads as the fallback digit the caller names.
class ScheduleDigits {
public:
    static constexpr int MaxDigits = 2048;
    explicit ScheduleDigits(const QString& text);
    int Length() const { return m_length; }
    bool Has(int offset) const { return offset >= 0 && offset < m_length; }
    int Digit(int offset, char missing = '0') const;
    int Byte(int offset, char missing = '0') const;

private:
    QString m_text;
    int m_length;
};

// "HH:MM" with the 24-hour format (1), "HH:MM am" / "HH:MM pm" with the 12-hour format (0).
QString FormatScheduleTime(int hour, int minute, int timeFormat);

struct ScheduleTime {
    int hour = 0;
    int minute = 0;
    bool read = false;
};
// The time of a cell text. A text ending in "am" or "pm" is a 12-hour time: "12 am" is hour 0, a pm
// hour from 1 to 11 grows by 12. Nothing is read from an empty text or from one whose hour or minute
// lies outside a day, so no cell is ever written with such a time.
ScheduleTime ParseScheduleTime(const QString& text);
// A typed text holds ":" with an hour below 24 before it and minutes below 60 after it.
bool ValidateScheduleTime(const QString& text);
// Completes a typed text from the template "00:00" (24-hour) or "00:00 am" / "00:00 pm" (12-hour,
// pm when the first two characters read as a number above 12); an empty text stays empty.
QString CompleteTypedText(const QString& text, int timeFormat);
// To the nearest quarter hour (remainders 0 to 7 down, 8 to 14 up), never past 23:45.
void RoundToQuarterHour(int& hour, int& minute);

} // namespace timegrid
