#pragma once
// The clock of the controllers that keep time for a network (the models with a clock in the table of
// models): the clock NVs of each type, the SNVT_time_stamp value they carry and the date and time as the Network Time
// Settings dialog shows and takes them.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class CController;

// A clock reading: the full year as read from a controller (the two-digit year as typed), the hour
// on the 12-hour clock with its half-day text ("am" or "pm").
struct ControllerTime {
    int year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    QString halfDay;
};

namespace netclock {

struct ClockNvs {
    int type;
    short readIndex;  // the clock's output
    short writeIndex; // the input that sets it
};
// The clock NVs of a controller type; none for a type without a network clock.
std::optional<ClockNvs> ClockNvsOf(int controllerType);

inline constexpr int kTimeStampSize = 7;
using TimeStamp = std::array<unsigned char, kTimeStampSize>;

// A SNVT_time_stamp (year high byte first, month, day, hour 0-23, minute, second) as a reading: hour
// 0 is 12 am, 12 is 12 pm, 13 to 23 are 1 to 11 pm.
ControllerTime DecodeTimeStamp(const TimeStamp& value);
// A time to write (two-digit year, hour 0-23) as a SNVT_time_stamp: the year becomes year + 2000
// below 97, else year + 1900.
TimeStamp EncodeTimeStamp(const ControllerTime& time);
// The hour of the 12-hour clock with its half-day text for an hour 0-23.
void ToTwelveHour(int hour24, std::uint8_t& hour, QString& halfDay);

// "MM/DD/YY" (year modulo 100) and "hh:mm:ss am".
QString DateText(const ControllerTime& time);
QString TimeText(const ControllerTime& time);

// The typed date "MM/DD/YY" and time "hh:mm:ss am|pm" (the half-day text in any case) as a time to
// write: two-digit year, hour 0-23. Nothing when a part is missing or out of range (month 1-12, day
// 1-31, hour 1-12, minute and second 0-59).
std::optional<ControllerTime> ParseEnteredTime(const QString& date, const QString& time);

// Reads the controller's clock; 0 after "Failed to read time from the controller".
int ReadControllerTime(const CController& controller, ControllerTime& time);
// Writes the time (two-digit year, hour 0-23) into the controller's clock; 0 after the message of the
// step that failed.
int WriteControllerTime(const CController& controller, const ControllerTime& time);

} // namespace netclock
