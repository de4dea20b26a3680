#pragma once
// How the log view writes the values of a log: day numbers and minutes as dates and times, point
// titles over two lines, and the marks of samples without data or with an invalid value.
#include <QString>

namespace qenlogs {

// Month/day/year without leading zeros, counted from 6 March 1988 (day 0).
QString DayNumberToDateText(int dayNumber);
// "HH:MM:SS" of a span of minutes, the hours within the day.
QString MinutesToTimeText(int minutes);
QString ColonsToLineBreaks(QString text);

// A value text that is no finite number: it holds one of # $ J I N F (the plug-ins' "1.#INF00",
// "1.#QNAN0"), or it reads as an infinity or a not-a-number ("inf", "nan").
bool IsInvalidValueText(const QString& text);
// A sample without data: "-1.#INF..." or a negative infinity ("-inf").
bool IsNoDataValueText(const QString& text);
// The leading decimal number of a text; 0 when it has none.
double LeadingNumber(const QString& text);

struct TimeStampParts {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
};
// "MM/DD/YYYY\r\nHH:MM:SS" by character positions.
TimeStampParts ParseTimeStamp(const QString& stamp);

} // namespace qenlogs
