#include "TempDates.h"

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
    return yearCode >= 97 && yearCode <= 99 ? 1900 + yearCode : 2000 + yearCode;
}

int YearCode(int year)
{
    return year < 2000 ? year - 1900 : year - 2000;
}

QString MonthName(int month)
{
    if (month == 0)
        return LoadString(IDS_EVERY_MONTH);
    return pluginkit::MonthName(month);
}

QString SpecialDayName(int day)
{
    static const char* const weeks[] = {"FIRST_", "SECOND_", "THIRD_", "FOURTH_", "FIFTH_", "LAST_"};
    if (day >= 1 && day <= 31)
        return QString::number(day);
    if (day >= 33 && day <= 74)
        return QLatin1String(weeks[(day - 33) / 7]) + titles::RowTitle((day - 33) % 7 + 1);
    return day == 75 ? QStringLiteral("ALL_DAYS") : QString();
}

QString YearCodeName(int yearCode)
{
    return yearCode == 100 ? QStringLiteral("EVERY_YEAR") : QString::number(YearFromCode(yearCode));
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
