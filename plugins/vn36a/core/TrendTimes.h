#pragma once
// The times and intervals of the building manager's trends. A start or stop time is the count of
// seconds from 1970-01-01 00:00 to a date and time on the controller's own clock: no time zone and
// no daylight shift enter it, so it is worked out from the calendar fields alone, never through the
// host's zone. A sample interval is kept in units of 10 seconds and shown in the largest of "Hour",
// "Min" and "Sec" that divides it.
//
//     std::uint32_t start = vn36a::TrendTimeOf(2005, 1, 15, 8, 30).value();
//     vn36a::TrendDateText(start);                 // "01/15/05"
//     vn36a::GridTrendTime("01/15/05", "08:30");    // the same time back; 0 for "01/15/50"
//     vn36a::ShownInterval(36);                     // {6, "Min"}
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace vn36a {

struct TrendClock {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const TrendClock&) const = default;
};

// Seconds from 1970-01-01 00:00 to that date and time; nothing for a date that does not exist or a
// time the 32 bits cannot hold.
std::optional<std::uint32_t> TrendTimeOf(int year, int month, int day, int hour, int minute, int second = 0);
// The calendar fields of a local date and time, whatever zone the host runs in.
std::optional<std::uint32_t> TrendTimeOf(const QDateTime& local);
TrendClock TrendClockOf(std::uint32_t time);
// The controller's clock now (the platform clock's local time) to the minute.
std::uint32_t TrendTimeNow();

// "%.2d/%.2d/%.2d" month, day, two-digit year and "%.2d:%.2d"; empty for 0.
QString TrendDateText(std::uint32_t time);
QString TrendClockText(std::uint32_t time);

// A typed date "mm/dd/yy" and time "hh:mm". A two-digit year below 36 is 20yy, above 70 19yy;
// 36 to 70 and texts that are no date or time give 0, as do empty texts.
std::uint32_t GridTrendTime(const QString& dateText, const QString& timeText);
// Whether a typed date or time is one GridTrendTime makes a time of, with any time or date it takes.
bool IsGridTrendDate(const QString& dateText);
bool IsGridTrendClock(const QString& timeText);

inline constexpr const char* kSecondsUnit = "Sec";
inline constexpr const char* kMinutesUnit = "Min";
inline constexpr const char* kHoursUnit = "Hour";

struct TrendInterval {
    int number = 0;
    QString unit;
    bool operator==(const TrendInterval&) const = default;
};
// The stored rate shown: a multiple of an hour in hours (so 0 is 0 "Hour"), else of a minute in
// minutes, else seconds.
TrendInterval ShownInterval(std::uint16_t sampleRate);
// The interval's seconds; nothing for a unit none of the three.
std::optional<int> IntervalSeconds(int number, const QString& unit);
// Back to the stored rate (seconds / 10, the rest dropped); nothing for an unknown unit or a rate the
// 16 bits cannot hold.
std::optional<std::uint16_t> StoredSampleRate(int number, const QString& unit);
// "%d %s" of the shown interval ("5 Min").
QString SampleRateText(std::uint16_t sampleRate);

} // namespace vn36a
