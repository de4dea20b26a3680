#pragma once
// The byte codes controllers keep for the dates of their exceptions, holidays, daylight-saving periods
// and temporary days, and their texts:
//   day   1-31 the day of the month; 32 the last day of the month; 33 + 7w + d week w of the month
//         (0 FIRST .. 4 FIFTH, 5 LAST) and weekday d (0 Sunday .. 6 Saturday); 75 every day; 0 not set
//   month 1-12; 0 every month
//   year  97-99 for 1997-1999, 0-96 for 2000-2096; 100 every year
// A model keeps only some kinds of day: its texts and lists name the kinds it keeps.
//
//     daycodes::DayText(40, daycodes::kDaysOfMonth | daycodes::kWeekdaysOfMonth) // "SECOND_SUN"
#include <QDate>
#include <QString>
#include <QStringList>

namespace pluginkit::daycodes {

inline constexpr int kLastDayOfMonth = 32;
inline constexpr int kFirstWeekdayCode = 33;
inline constexpr int kLastWeekdayCode = 74;
inline constexpr int kAllDays = 75;
inline constexpr int kEveryYear = 100;
inline constexpr int kFirstYear = 1997;
inline constexpr int kLastYear = 2096;

// The kinds of day code, to be or-ed.
enum DayKind : unsigned {
    kDaysOfMonth = 1u << 0,        // 1-31
    kLastDayOfMonthCode = 1u << 1, // 32 "LASTDAYOFMONTH"
    kWeekdaysOfMonth = 1u << 2,    // 33-74 "FIRST_SUN" .. "LAST_SAT"
    kAllDaysCode = 1u << 3,        // 75 "ALL_DAYS"
};

// 1997-2096 as a year code (the year as given when outside).
int YearCode(int year);
// The year of a code: 1900 + code for 97-99, else 2000 + code.
int YearOfCode(int code);
// The four-digit year, "EVERY_YEAR" for 100.
QString YearText(int code);

// The text of a day code of the kinds given: "1".."31", "LASTDAYOFMONTH", the week's "FIRST".."LAST"
// joined by "_" to the weekday's name (weekdays[d] from Sunday, "SUN".."SAT" when none are given),
// "ALL_DAYS"; empty for a code of another kind or none.
QString DayText(int code, unsigned kinds, const QStringList& weekdays = {});
// A day text back to its code: "LASTDAYOFMONTH" 32; with "_" the part before it gives the week ("ALL":
// every day) and the part after it the weekday, a known week with another weekday its first code and
// an unknown week 0; any other text its decimal value (0 for none).
int DayCode(const QString& text);
// The texts of the codes of the kinds given, in code order.
QStringList DayTexts(unsigned kinds);

// The week-and-weekday code of a date (its week by day of month, never LAST).
int WeekdayCodeOf(const QDate& date);

} // namespace pluginkit::daycodes
