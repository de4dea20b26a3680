/*
 * Converts between calendar fields, 32-bit trend seconds and the texts of the grid, using integer
 * arithmetic alone. Typed and clock times pass through one range-checked conversion, and a
 * matching inverse feeds the date and time texts. Zero doubles as "not set" and as the result for
 * unusable grid text. Intervals are converted separately, between stored units of 10 seconds and a
 * number with a unit.
 */
#include "TrendTimes.h"

#include "Clock.h"

#include <QStringList>

#include <limits>

namespace vn36a {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, as it indexes the array; TrendTimeOf checks it before
// calling.
int DaysInMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day)
{
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the year's end.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // Months run from March = 0 to February = 11, and the fraction gives the days before each:
    // April is (153 + 2) / 5 = 31.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years or 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01.
    // That date gives 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

std::optional<int> Number(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<std::uint32_t> TrendTimeOf(int year, int month, int day, int hour, int minute, int second)
{
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const std::int64_t seconds = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    // Dates before 1970 come out negative and are refused; the last time that fits is 2106-02-07
    // 06:28:15.
    if (seconds < 0 || seconds > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return std::uint32_t(seconds);
}

std::optional<std::uint32_t> TrendTimeOf(const QDateTime& local)
{
    const QDate date = local.date();
    const QTime time = local.time();
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return TrendTimeOf(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

TrendClock TrendClockOf(std::uint32_t time)
{
    // The inverse of DaysFromCivil.
    const std::int64_t days = time / kSecondsPerDay + 719468;
    const std::int64_t era = days / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365; without this, the last days of a year could
    // land in the next.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    TrendClock clock;
    clock.day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    clock.month = int(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March-based year: time 0 gives year 369 of era 4 and month 1, so 369 + 1600 + 1 =
    // 1970.
    clock.year = int(yearOfEra + era * 400 + (clock.month <= 2));
    const std::int64_t ofDay = time % kSecondsPerDay;
    clock.hour = int(ofDay / 3600);
    clock.minute = int(ofDay % 3600 / 60);
    clock.second = int(ofDay % 60);
    return clock;
}

std::uint32_t TrendTimeNow()
{
    QDateTime now = platform::clock().now();
    // Seconds are dropped because the grid shows and reads back whole minutes.
    now.setTime(QTime(now.time().hour(), now.time().minute()));
    return TrendTimeOf(now).value_or(0);
}

QString TrendDateText(std::uint32_t time)
{
    if (time == 0)
        return {};
    const TrendClock c = TrendClockOf(time);
    return QString::asprintf("%.2d/%.2d/%.2d", c.month, c.day, c.year >= 2000 ? c.year - 2000 : c.year - 1900);
}

QString TrendClockText(std::uint32_t time)
{
    if (time == 0)
        return {};
    const TrendClock c = TrendClockOf(time);
    return QString::asprintf("%.2d:%.2d", c.hour, c.minute);
}

std::uint32_t GridTrendTime(const QString& dateText, const QString& timeText)
{
    if (dateText.trimmed().isEmpty() || timeText.trimmed().isEmpty())
        return 0;
    const QStringList date = dateText.split(QLatin1Char('/'));
    const QStringList time = timeText.split(QLatin1Char(':'));
    if (date.size() != 3 || time.size() != 2)
        return 0;
    const std::optional<int> month = Number(date[0]), day = Number(date[1]), year = Number(date[2]);
    const std::optional<int> hour = Number(time[0]), minute = Number(time[1]);
    if (!month || !day || !year || !hour || !minute || *year < 0 || *year > 99)
        return 0;
    // With 70 refused too, the earliest accepted year is 1971, so a valid entry never yields 0 and
    // the two checks below can test for it.
    if (*year >= 36 && *year <= 70)
        return 0;
    return TrendTimeOf(*year < 36 ? 2000 + *year : 1900 + *year, *month, *day, *hour, *minute).value_or(0);
}

bool IsGridTrendDate(const QString& dateText)
{
    return GridTrendTime(dateText, QStringLiteral("12:00")) != 0;
}

bool IsGridTrendClock(const QString& timeText)
{
    // The date put in is 2000-01-01, so even "00:00" gives a time other than 0.
    return GridTrendTime(QStringLiteral("01/01/00"), timeText) != 0;
}

TrendInterval ShownInterval(std::uint16_t sampleRate)
{
    // Hours are tried before minutes because every whole hour is also a whole number of minutes:
    // rate 90 is 900 s, or 15 Min, and rate 366 is 61 Min.
    const int seconds = sampleRate * 10;
    if (seconds % 3600 == 0)
        return {seconds / 3600, QString::fromLatin1(kHoursUnit)};
    if (seconds % 60 == 0)
        return {seconds / 60, QString::fromLatin1(kMinutesUnit)};
    return {seconds, QString::fromLatin1(kSecondsUnit)};
}

std::optional<int> IntervalSeconds(int number, const QString& unit)
{
    // Units are compared exactly, including case.
    if (unit == QLatin1String(kSecondsUnit))
        return number;
    if (unit == QLatin1String(kMinutesUnit))
        return number * 60;
    if (unit == QLatin1String(kHoursUnit))
        return number * 3600;
    return std::nullopt;
}

std::optional<std::uint16_t> StoredSampleRate(int number, const QString& unit)
{
    const std::optional<int> seconds = IntervalSeconds(number, unit);
    // The limit is tested after the division: 182 Hour is stored as 65520, while 183 Hour would
    // need 65880 and gives nothing. An interval under 10 seconds is stored as 0.
    if (!seconds || *seconds < 0 || *seconds / 10 > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return std::uint16_t(*seconds / 10);
}

QString SampleRateText(std::uint16_t sampleRate)
{
    const TrendInterval shown = ShownInterval(sampleRate);
    return QStringLiteral("%1 %2").arg(shown.number).arg(shown.unit);
}

} // namespace vn36a
