#include "DateCodes.h"

#include <array>

namespace vn36a::datecodes {

namespace {

constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

} // namespace

QString DayText(int day)
{
    return pluginkit::daycodes::DayText(day, kDays);
}

QString MonthText(int month)
{
    if (month >= 1 && month <= 12)
        return QLatin1String(kMonths[month - 1]);
    if (month == 0)
        return QStringLiteral("EveryMonth");
    return {};
}

int ParseDayText(const QString& text)
{
    return pluginkit::daycodes::DayCode(text);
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

QStringList DayList(bool withDaysOfMonth)
{
    QStringList days;
    if (withDaysOfMonth)
        days << DayText(kAllDays) << pluginkit::daycodes::DayTexts(pluginkit::daycodes::kDaysOfMonth);
    days << pluginkit::daycodes::DayTexts(pluginkit::daycodes::kWeekdaysOfMonth);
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
