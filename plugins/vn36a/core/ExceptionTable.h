#pragma once
// The building manager's twenty exceptions and holidays in "Exception_Holidays_Schedule": per entry
// its start and stop dates as date codes (DateCodes.h), the schedules it applies to (bit k - 1 for
// schedule k) and the day row those schedules run on its days (0-6 Sunday to Saturday, 7-9 the
// special days). An entry whose start and stop days are both 0 is unconfigured.
#include "VN36A.h"

#include <QString>

#include <array>
#include <cstdint>

namespace pluginkit {
class CConfigImage;
}

namespace vn36a {

inline constexpr const char* kExceptionsFV = "Exception_Holidays_Schedule";

enum class ExceptionFormat { Date = 0, DayOfWeekOfMonth = 1, RecurringDate = 2, Unconfigured = 3 };

struct ExceptionEntry {
    std::uint8_t startDay = 0, startMonth = 0, startYear = 0;
    std::uint8_t endDay = 0, endMonth = 0, endYear = 0;
    std::uint8_t schedules = 0; // "Sched_List_"
    std::uint8_t dayRow = 0;    // "Sched_Day_"

    bool IsConfigured() const { return startDay != 0 || endDay != 0; }
    // By the stop date when its day is set, else by the start date: a day of the month every year is
    // a recurring date, in a given year a date; a week-and-weekday day or every day is a day of week
    // of the month.
    ExceptionFormat Format() const;
    bool operator==(const ExceptionEntry&) const = default;
};

using ExceptionEntries = std::array<ExceptionEntry, models::vn36a::kExceptions>;

// Entry n (from 0) of the image; missing fields read 0.
ExceptionEntry ReadException(const pluginkit::CConfigImage& image, int n);
ExceptionEntries ReadExceptions(const pluginkit::CConfigImage& image);
// The entries into the image with the header (20 entries, list size 1); false when a field refused.
bool WriteExceptions(pluginkit::CConfigImage& image, const ExceptionEntries& entries);

} // namespace vn36a
