#pragma once
// The building manager's clock as the General page edits it: "nciRTCConfig" (time base, GMT
// reference, line frequency, daylight saving with its start and stop dates and hours) and the UTC
// offset of "Dial_mysite_Config", kept there in signed quarter hours beside the network's site id.
#include <QDate>
#include <QString>

#include <cstdint>

namespace vn36a {

class CHmrContext;
}
namespace pluginkit {
class CConfigImage;
}
namespace vn36a {

struct ClockConfiguration {
    std::uint8_t timeBase = 0; // 0 line frequency, 1 internal crystal
    int gmtReference = 0;
    int daylightSaving = 0; // 1 enabled (the field keeps 0 then)
    std::uint8_t startDay = 0, startMonth = 0, startYear = 0, startHour = 1;
    std::uint8_t stopDay = 0, stopMonth = 0, stopYear = 0, stopHour = 1;
    int utcOffsetMinutes = 0;
};

inline constexpr int kUtcOffsetLimit = 1905;

// Minutes to the stored quarter hours, truncated toward zero; and back.
std::int8_t StoredUtcOffset(int minutes);
int UtcOffsetMinutes(std::int8_t stored);

// The clock of "nciRTCConfig" and "Dial_mysite_Config"; a date whose three codes are all 0 is today's
// (todayUtc). A field that does not read leaves its default.
ClockConfiguration ReadClockConfiguration(const pluginkit::CConfigImage& rtc, const pluginkit::CConfigImage& site,
                                          const QDate& todayUtc);
// Into the two images, with the project's linefreq bit and the network's site id (nothing stored).
void WriteClockConfiguration(pluginkit::CConfigImage& rtc, pluginkit::CConfigImage& site,
                             const ClockConfiguration& clock, int lineFreqBit, int siteId);
// The controller's own images: read, and written and stored (false when one could not be stored).
ClockConfiguration ReadClockConfiguration(const CHmrContext& context, const QDate& todayUtc);
bool WriteClockConfiguration(CHmrContext& context, const ClockConfiguration& clock);
// The site id of the controller's network; 0 when it cannot be read.
int NetworkSiteId(const CHmrContext& context);
// Today in UTC by the platform clock.
QDate TodayUtc();

// "Start Date :   day  ,  month,  year" and the stop line; empty when the start day is not set (the
// stop line hangs on it too). A code without a text shows empty in its place.
QString StartDateLine(const ClockConfiguration& clock);
QString StopDateLine(const ClockConfiguration& clock);

} // namespace vn36a
