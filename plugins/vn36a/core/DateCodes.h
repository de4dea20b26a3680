#pragma once
// The byte codes the building manager keeps for dates (its exceptions and daylight-saving dates), and
// their texts:
//   day   1-31 the day of the month; 33 + 7w + d week w of the month (0 FIRST .. 4 FIFTH, 5 LAST) and
//         weekday d (0 Sunday .. 6 Saturday); 75 every day; 0 not set
//   month 1-12; 0 every month
//   year  97-99 for 1997-1999, 0-96 for 2000-2096; 100 every year
#include <QDate>
#include <QString>
#include <QStringList>

namespace vn36a::datecodes {

inline constexpr int kAllDays = 75;
inline constexpr int kEveryYear = 100;
inline constexpr int kFirstYear = 1997;
inline constexpr int kLastYear = 2096;

// 1997-2096 as a year code (the year as given when outside).
int YearCode(int year);
// The year of a code: 1900 + code for 97-99, else 2000 + code.
int YearOfCode(int code);

// "1".."31", "FIRST_SUN".."LAST_SAT", "ALL_DAYS"; empty for any other code.
QString DayText(int day);
// "January".."December", "EveryMonth" for 0; empty for any other code.
QString MonthText(int month);
// The four-digit year, "EVERY_YEAR" for 100.
QString YearText(int code);

// A day text back to its code: a text without "_" is a decimal number (empty 0); else the part before
// the first "_" gives the week (ALL: every day) and the part after it the weekday. 0 for a text none.
int ParseDayText(const QString& text);
// A month text back to its code; -1 for none.
int ParseMonthText(const QString& text);
// False only for February with 30 or 31 and for April, June, September or November with 31.
bool IsDayValidForMonth(const QString& month, const QString& day);

// The week-and-weekday code of a date (its week by day of month, never LAST).
int WeekdayCodeOf(const QDate& date);

// The day lists of the recurring-date dialog: with the days of the month ("ALL_DAYS", "1".."31") or
// the 42 week-and-weekday lines only.
QStringList DayList(bool withDaysOfMonth);
// "January".."December", "EveryMonth" last when asked.
QStringList MonthList(bool withEveryMonth);

// "day  ,  month,  year" of a date's codes; empty when its day is not set.
QString DateText(int day, int month, int year);

} // namespace vn36a::datecodes
