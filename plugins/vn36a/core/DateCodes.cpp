#include "DateCodes.h"

#include <array>

namespace vn36a::datecodes {

namespace {

constexpr std::array<const char*, 6> kWeeks = {"FIRST", "SECOND", "THIRD", "FOURTH", "FIFTH", "LAST"};
constexpr std::array<const char*, 7> kWeekdays = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
constexpr int kFirstWeekdayCode = 33;
constexpr int kLastWeekdayCode = 74;

} // namespace

int YearCode(int year)
{
    if (year >= kFirstYear && year <= 1999)
        return year - 1900;
    if (year >= 2000 && year <= kLastYear)
        return year - 2000;
    return year;
}

int YearOfCode(int code)
{
    return code >= 97 && code <= 99 ? 1900 + code : 2000 + code;
}

QString DayText(int day)
{
    if (day >= 1 && day <= 31)
        return QString::number(day);
    if (day >= kFirstWeekdayCode && day <= kLastWeekdayCode) {
        const int n = day - kFirstWeekdayCode;
        return QLatin1String(kWeeks[n / 7]) + QLatin1Char('_') + QLatin1String(kWeekdays[n % 7]);
    }
    if (day == kAllDays)
        return QStringLiteral("ALL_DAYS");
    return {};
}

QString MonthText(int month)
{
    if (month >= 1 && month <= 12)
        return QLatin1String(kMonths[month - 1]);
    if (month == 0)
        return QStringLiteral("EveryMonth");
    return {};
}

QString YearText(int code)
{
    return code == kEveryYear ? QStringLiteral("EVERY_YEAR") : QString::number(YearOfCode(code));
}

int ParseDayText(const QString& text)
{
    const int underscore = text.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return text.toInt();
    const QString week = text.left(underscore);
    if (week == QLatin1String("ALL"))
        return kAllDays;
    int base = -1;
    for (int w = 0; w < int(kWeeks.size()); ++w)
        if (week == QLatin1String(kWeeks[w]))
            base = kFirstWeekdayCode + 7 * w;
    const QString weekday = text.mid(underscore + 1);
    for (int d = 0; d < int(kWeekdays.size()); ++d)
        if (base >= 0 && weekday == QLatin1String(kWeekdays[d]))
            return base + d;
    return 0;
}

int ParseMonthText(const QString& text)
{
    for (int m = 0; m < int(kMonths.size()); ++m)
        if (text == QLatin1String(kMonths[m]))
            return m + 1;
    return text == QLatin1String("EveryMonth") ? 0 : -1;
}

bool IsDayValidForMonth(const QString& month, const QString& day)
{
    if (month == QLatin1String("February"))
        return day != QLatin1String("30") && day != QLatin1String("31");
    if (month == QLatin1String("April") || month == QLatin1String("June") || month == QLatin1String("September") ||
        month == QLatin1String("November"))
        return day != QLatin1String("31");
    return true;
}

int WeekdayCodeOf(const QDate& date)
{
    // Qt counts Monday 1 .. Sunday 7; the codes count Sunday 0 .. Saturday 6.
    return kFirstWeekdayCode + 7 * ((date.day() - 1) / 7) + date.dayOfWeek() % 7;
}

QStringList DayList(bool withDaysOfMonth)
{
    QStringList days;
    if (withDaysOfMonth) {
        days << QStringLiteral("ALL_DAYS");
        for (int d = 1; d <= 31; ++d)
            days << QString::number(d);
    }
    for (int code = kFirstWeekdayCode; code <= kLastWeekdayCode; ++code)
        days << DayText(code);
    return days;
}

QStringList MonthList(bool withEveryMonth)
{
    QStringList months;
    for (const char* month : kMonths)
        months << QLatin1String(month);
    if (withEveryMonth)
        months << MonthText(0);
    return months;
}

QString DateText(int day, int month, int year)
{
    if (day == 0)
        return {};
    return QStringLiteral("%1  ,  %2,  %3").arg(DayText(day), MonthText(month), YearText(year));
}

} // namespace vn36a::datecodes
