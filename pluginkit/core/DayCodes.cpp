/*
 * Converts years, days and dates to the byte codes of controllers and back to text. The two name
 * tables drive both directions: a name's position in its table is its part of the code, so
 * reordering a table would change the meaning of stored codes.
 */
#include "DayCodes.h"

#include <array>

namespace pluginkit::daycodes {

namespace {

constexpr std::array<const char*, 6> kWeeks = {"FIRST", "SECOND", "THIRD", "FOURTH", "FIFTH", "LAST"};
constexpr std::array<const char*, 7> kWeekdays = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
const QString kLastDayText = QStringLiteral("LASTDAYOFMONTH");
const QString kAllDaysText = QStringLiteral("ALL_DAYS");

} // namespace

// 1997 gives 97, 2000 gives 0 and 2096 gives 96; the range stops there because 97 already stands
// for 1997.
int YearCode(int year) {
    if (year >= kFirstYear && year <= 1999) return year - 1900;
    if (year >= 2000 && year <= kLastYear) return year - 2000;
    return year;
}

int YearOfCode(int code) {
    return code >= 97 && code <= 99 ? 1900 + code : 2000 + code;
}

QString YearText(int code) {
    // Code 100 is caught first, as YearOfCode would turn it into 2100.
    return code == kEveryYear ? QStringLiteral("EVERY_YEAR") : QString::number(YearOfCode(code));
}

QString DayText(int code, unsigned kinds, const QStringList& weekdays) {
    if (code >= 1 && code <= 31 && (kinds & kDaysOfMonth)) return QString::number(code);
    if (code == kLastDayOfMonth && (kinds & kLastDayOfMonthCode)) return kLastDayText;
    if (code >= kFirstWeekdayCode && code <= kLastWeekdayCode && (kinds & kWeekdaysOfMonth)) {
        // Code 74 gives n = 41: 41 / 7 = 5 is LAST and 41 % 7 = 6 is SAT.
        const int n = code - kFirstWeekdayCode;
        const QString weekday = weekdays.isEmpty() ? QLatin1String(kWeekdays[n % 7]) : weekdays.value(n % 7);
        return QLatin1String(kWeeks[n / 7]) + QLatin1Char('_') + weekday;
    }
    if (code == kAllDays && (kinds & kAllDaysCode)) return kAllDaysText;
    return {};
}

int DayCode(const QString& text) {
    // This text has no underscore, so without the early test it would reach toInt and give 0.
    if (text == kLastDayText) return kLastDayOfMonth;
    const qsizetype underscore = text.indexOf(QLatin1Char('_'));
    if (underscore < 0) return text.toInt();
    const QString week = text.left(underscore), weekday = text.mid(underscore + 1);
    if (week == QLatin1String("ALL")) return kAllDays;
    for (int w = 0; w < int(kWeeks.size()); ++w) {
        if (week != QLatin1String(kWeeks[w])) continue;
        // "LAST_FRI" has w = 5, so the base is 33 + 35 = 68, and d = 5 makes it 73.
        const int base = kFirstWeekdayCode + 7 * w;
        for (int d = 0; d < int(kWeekdays.size()); ++d)
            if (weekday == QLatin1String(kWeekdays[d])) return base + d;
        return base;
    }
    return 0;
}

QStringList DayTexts(unsigned kinds) {
    QStringList texts;
    for (int code = 1; code <= kAllDays; ++code)
        if (const QString text = DayText(code, kinds); !text.isEmpty()) texts << text;
    return texts;
}

// Sunday the 8th gives 33 + 7 * (7 / 7) + 7 % 7 = 40, the second Sunday. Days 29 to 31 fall in
// week 4, FIFTH.
int WeekdayCodeOf(const QDate& date) {
    // Qt counts Monday 1 .. Sunday 7; the codes count Sunday 0 .. Saturday 6.
    return kFirstWeekdayCode + 7 * ((date.day() - 1) / 7) + date.dayOfWeek() % 7;
}

} // namespace pluginkit::daycodes
