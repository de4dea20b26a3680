#include "ScheduleText.h"

namespace timegrid {

namespace {
// The number at the start of a text, as the C library reads it: blanks, then digits.
int leadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    int value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = std::min(value * 10 + (text[i].unicode() - '0'), 100000);
    return value;
}

struct TimeParts {
    int hour;
    int minute;
};
TimeParts splitTime(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {leadingNumber(text), 0};
    return {leadingNumber(text.left(colon)), leadingNumber(text.mid(colon + 1, 2))};
}
} // namespace

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '1' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 0;
}

QString HexByte(int value)
{
    return QString::asprintf("%02x", value & 0xff);
}

ScheduleDigits::ScheduleDigits(const QString& text)
    : m_text(text), m_length(int(std::min<qsizetype>(text.size(), MaxDigits)))
{
}

int ScheduleDigits::Digit(int offset, char missing) const
{
    return HexDigitValue(Has(offset) ? m_text[offset] : QChar(QLatin1Char(missing)));
}

int ScheduleDigits::Byte(int offset, char missing) const
{
    return Digit(offset, missing) * 16 + Digit(offset + 1, missing);
}

QString FormatScheduleTime(int hour, int minute, int timeFormat)
{
    if (timeFormat == 1 || hour < 0 || hour > 23)
        return QString::asprintf("%02d:%02d", hour, minute);
    const char* half = hour < 12 ? "am" : "pm";
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QString::asprintf("%02d:%02d %s", shown, minute, half);
}

ScheduleTime ParseScheduleTime(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QString half = text.right(2).toLower();
    TimeParts parts = splitTime(text);
    if (half == QLatin1String("am") && parts.hour == 12)
        parts.hour = 0;
    else if (half == QLatin1String("pm") && parts.hour >= 1 && parts.hour <= 11)
        parts.hour += 12;
    if (parts.hour > 23 || parts.minute > 59)
        return {};
    return {parts.hour, parts.minute, true};
}

bool ValidateScheduleTime(const QString& text)
{
    if (!text.contains(QLatin1Char(':')))
        return false;
    const TimeParts parts = splitTime(text);
    return parts.hour < 24 && parts.minute < 60;
}

QString CompleteTypedText(const QString& text, int timeFormat)
{
    if (text.isEmpty())
        return text;
    QString completion = QStringLiteral("00:00");
    if (timeFormat != 1)
        completion = leadingNumber(text.left(2)) > 12 ? QStringLiteral("00:00 pm") : QStringLiteral("00:00 am");
    const qsizetype missing = completion.size() - text.size();
    return missing > 0 ? text + completion.right(missing) : text;
}

void RoundToQuarterHour(int& hour, int& minute)
{
    const int remainder = minute % 15;
    minute += remainder <= 7 ? -remainder : 15 - remainder;
    if (minute >= 60) {
        if (hour >= 23) {
            minute = 45; // the last quarter of the day: the event stays on its day
            return;
        }
        minute -= 60;
        ++hour;
    }
}

} // namespace timegrid
