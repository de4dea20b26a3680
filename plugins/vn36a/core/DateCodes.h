#pragma once
// The byte codes the building manager keeps for dates (its exceptions and daylight-saving dates), and
// their texts:
//   day   1-31 the day of the month; 33 + 7w + d week w of the month (0 FIRST .. 4 FIFTH, 5 LAST) and
//         weekday d (0 Sunday .. 6 Saturday); 75 every day; 0 not set
//   month 1-12; 0 every month
//   year  97-99 for 1997-1999, 0-96 for 2000-2096; 100 every year
#include "DayCodes.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vn36a::datecodes {

using pluginkit::daycodes::kAllDays;
using pluginkit::daycodes::kEveryYear;
using pluginkit::daycodes::kFirstYear;
using pluginkit::daycodes::kLastYear;
using pluginkit::daycodes::WeekdayCodeOf;
using pluginkit::daycodes::YearCode;
using pluginkit::daycodes::YearOfCode;
using pluginkit::daycodes::YearText;

// The days the building manager keeps: of the month, a weekday of a week of the month, every day.
inline constexpr unsigned kDays =
    pluginkit::daycodes::kDaysOfMonth | pluginkit::daycodes::kWeekdaysOfMonth | pluginkit::daycodes::kAllDaysCode;

// "1".."31", "FIRST_SUN".."LAST_SAT", "ALL_DAYS"; empty for any other code.
QString DayText(int day);
// "January".."December", "EveryMonth" for 0; empty for any other code.
QString MonthText(int month);

// A day text back to its code (the kit's reading); 0 for a text none.
int ParseDayText(const QString& text);
// A month text back to its code; -1 for none.
int ParseMonthText(const QString& text);
// False only for February with 30 or 31 and for April, June, September or November with 31.
bool IsDayValidForMonth(const QString& month, const QString& day);

// The day lists of the recurring-date dialog: with the days of the month ("ALL_DAYS", "1".."31") or
// the 42 week-and-weekday lines only.
QStringList DayList(bool withDaysOfMonth);
// "January".."December", "EveryMonth" last when asked.
QStringList MonthList(bool withEveryMonth);

// "day  ,  month,  year" of a date's codes; empty when its day is not set.
QString DateText(int day, int month, int year);

} // namespace vn36a::datecodes
