#include "TempDates.h"

#include "DayCodes.h"
#include "ReportHelpers.h"
#include "ScheduleText.h"
#include "ScheduleTitles.h"
#include "TimegridStrings.h"

#include <array>

namespace timegrid {

namespace {
enum DatePart { Month, Day, Year };

// The orders of month, day and year that the date-format text can name; unknown ones read as the
// first.
std::array<DatePart, 3> dateOrder(const QString& format)
{
    static const struct {
        const char* format;
        std::array<DatePart, 3> order;
    } orders[] = {
        {"MM-DD-YY", {Month, Day, Year}}, {"DD-MM-YY", {Day, Month, Year}}, {"YY-DD-MM", {Year, Day, Month}},
        {"YY-MM-DD", {Year, Month, Day}}, {"MM-YY-DD", {Month, Year, Day}}, {"DD-YY-MM", {Day, Year, Month}},
    };
    for (const auto& entry : orders)
        if (format == QLatin1String(entry.format))
            return entry.order;
    return orders[0].order;
}

QString dateText(const DateCodes& date, const std::array<DatePart, 3>& order)
{
    const QString parts[3] = {MonthName(date.month), SpecialDayName(date.day), YearCodeName(date.yearCode)};
    return QStringLiteral("%1 %2 %3").arg(parts[order[0]], parts[order[1]], parts[order[2]]);
}

DateCodes decode(const ScheduleDigits& digits, int offset)
{
    return {digits.Byte(offset), digits.Byte(offset + 2), digits.Byte(offset + 4)};
}
} // namespace

TempDates DecodeTempDates(const QString& text)
{
    const ScheduleDigits digits(text);
    return {decode(digits, 0), decode(digits, 6)};
}

QString EncodeTempDates(const TempDates& dates)
{
    return HexByte(dates.start.yearCode) + HexByte(dates.start.month) + HexByte(dates.start.day) +
           HexByte(dates.stop.yearCode) + HexByte(dates.stop.month) + HexByte(dates.stop.day);
}

int YearFromCode(int yearCode)
{
    return pluginkit::daycodes::YearOfCode(yearCode);
}

int YearCode(int year)
{
    return pluginkit::daycodes::YearCode(year);
}

QString MonthName(int month)
{
    if (month == 0)
        return LoadString(IDS_EVERY_MONTH);
    return pluginkit::MonthName(month);
}

QString SpecialDayName(int day)
{
    QStringList weekdays;
    for (int row = 1; row <= 7; ++row)
        weekdays << titles::RowTitle(row);
    using namespace pluginkit::daycodes;
    return DayText(day, kDaysOfMonth | kWeekdaysOfMonth | kAllDaysCode, weekdays);
}

QString YearCodeName(int yearCode)
{
    return pluginkit::daycodes::YearText(yearCode);
}

QString FormatTempDates(int dayNumber, const QString& digits)
{
    const TempDates dates = DecodeTempDates(digits);
    if (dates.start.day == 0 || dates.stop.day == 0)
        return {};
    const auto order = dateOrder(LoadString(IDS_DATE_FORMAT));
    return QStringLiteral("Temporary %1:\nStartDate :  %2\n").arg(dayNumber).arg(dateText(dates.start, order)) +
           QStringLiteral("Stop Date :  %1").arg(dateText(dates.stop, order));
}

} // namespace timegrid
