/*
 * Translates the clock settings between the stored images and the plain values a page edits, and
 * formats the daylight-saving dates as text. The overloads taking images touch nothing else; those
 * taking a context open the controller's two images, pass them on and, when writing, store both.
 * DaylightSavings is inverted on the way and UTC_offset is kept in quarter hours. Dates defaulted
 * to today during a read sit in the structure like stored ones, so writing it back stores them.
 */
#include "ClockConfiguration.h"

#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "Clock.h"
#include "DateCodes.h"

namespace vn36a {

namespace {

const QString kClock = QStringLiteral("nciRTCConfig");
const QString kSite = QStringLiteral("Dial_mysite_Config");

// A date left all 0 is today's.
void DefaultToToday(std::uint8_t& day, std::uint8_t& month, std::uint8_t& year, const QDate& today)
{
    // One nonzero code is enough to keep the date as stored, and an invalid today leaves the zeros
    // in place.
    if (day != 0 || month != 0 || year != 0 || !today.isValid())
        return;
    day = std::uint8_t(today.day());
    month = std::uint8_t(today.month());
    // The year is kept as an offset within its century: 1999 becomes 99 and 2024 becomes 24.
    year = std::uint8_t(today.year() < 2000 ? today.year() - 1900 : today.year() - 2000);
}

QString DateLine(const char* format, std::uint8_t day, std::uint8_t month, std::uint8_t year)
{
    // The qPrintable pointers live only until the end of this expression, so they must not be
    // moved into variables. The format needs exactly three %s, in the order day, month, year.
    return QString::asprintf(format, qPrintable(datecodes::DayText(day)), qPrintable(datecodes::MonthText(month)),
                             qPrintable(datecodes::YearText(year)));
}

} // namespace

std::int8_t StoredUtcOffset(int minutes)
{
    // 100 minutes become 6 and read back as 90. The limit of 1905 gives 127, the largest value the
    // signed byte holds; 1920 would no longer fit.
    return std::int8_t(minutes / 15);
}

int UtcOffsetMinutes(std::int8_t stored)
{
    return stored * 15;
}

ClockConfiguration ReadClockConfiguration(const pluginkit::CConfigImage& image, const pluginkit::CConfigImage& site,
                                          const QDate& todayUtc)
{
    ClockConfiguration clock;
    // The field keeps 0 for enabled, so starting at 1 makes an unreadable DaylightSavings come out
    // as disabled.
    std::uint8_t reference = 0, saving = 1;
    image.Read(QStringLiteral("TimeBase"), clock.timeBase);
    if (image.Read(QStringLiteral("TimeReference"), reference))
        clock.gmtReference = reference != 0;
    image.Read(QStringLiteral("DaylightSavings"), saving);
    clock.daylightSaving = saving == 0;
    image.Read(QStringLiteral("DST_startDay"), clock.startDay);
    image.Read(QStringLiteral("DST_startMonth"), clock.startMonth);
    image.Read(QStringLiteral("DST_startYear"), clock.startYear);
    image.Read(QStringLiteral("DST_startHour"), clock.startHour);
    image.Read(QStringLiteral("DST_stopDay"), clock.stopDay);
    image.Read(QStringLiteral("DST_stopMonth"), clock.stopMonth);
    image.Read(QStringLiteral("DST_stopYear"), clock.stopYear);
    image.Read(QStringLiteral("DST_stopHour"), clock.stopHour);
    // Start and stop are defaulted separately, after their codes are read; the hours are not
    // touched.
    DefaultToToday(clock.startDay, clock.startMonth, clock.startYear, todayUtc);
    DefaultToToday(clock.stopDay, clock.stopMonth, clock.stopYear, todayUtc);

    std::int8_t offset = 0;
    if (site.Read(QStringLiteral("UTC_offset"), offset))
        clock.utcOffsetMinutes = UtcOffsetMinutes(offset);
    return clock;
}

void WriteClockConfiguration(pluginkit::CConfigImage& image, pluginkit::CConfigImage& site,
                             const ClockConfiguration& clock, int lineFreqBit, int siteId)
{
    image.SetByte(QStringLiteral("TimeBase"), clock.timeBase);
    image.SetByte(QStringLiteral("TimeReference"), clock.gmtReference ? 1 : 0);
    image.SetByte(QStringLiteral("linefreq"), std::uint8_t(lineFreqBit));
    image.SetByte(QStringLiteral("DaylightSavings"), clock.daylightSaving ? 0 : 1);
    image.SetByte(QStringLiteral("DST_startDay"), clock.startDay);
    image.SetByte(QStringLiteral("DST_startMonth"), clock.startMonth);
    image.SetByte(QStringLiteral("DST_startYear"), clock.startYear);
    image.SetByte(QStringLiteral("DST_startHour"), clock.startHour);
    image.SetByte(QStringLiteral("DST_stopDay"), clock.stopDay);
    image.SetByte(QStringLiteral("DST_stopMonth"), clock.stopMonth);
    image.SetByte(QStringLiteral("DST_stopYear"), clock.stopYear);
    image.SetByte(QStringLiteral("DST_stopHour"), clock.stopHour);
    site.SetSignedByte(QStringLiteral("UTC_offset"), StoredUtcOffset(clock.utcOffsetMinutes));
    site.SetWord(QStringLiteral("Site_id"), std::uint16_t(siteId));
}

ClockConfiguration ReadClockConfiguration(const CHmrContext& context, const QDate& todayUtc)
{
    return ReadClockConfiguration(context.NV(kClock), context.FV(kSite), todayUtc);
}

bool WriteClockConfiguration(CHmrContext& context, const ClockConfiguration& clock)
{
    pluginkit::CConfigImage image = context.NV(kClock);
    pluginkit::CConfigImage site = context.FV(kSite);
    WriteClockConfiguration(image, site, clock, context.LineFreqBit(), NetworkSiteId(context));
    // The first result is kept in a variable and site.Store() stands left of the &&, so the site
    // image is still stored when the clock image is refused, and either failure returns false.
    const bool clockStored = image.Store();
    return site.Store() && clockStored;
}

int NetworkSiteId(const CHmrContext& context)
{
    NetworkData network;
    network.Network_ID = context.m_CurrentController.Network_ID;
    return m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_Network(network) ? network.SiteID : 0;
}

QDate TodayUtc()
{
    // The UTC date can differ from the local one: 23:00 on the 5th at UTC-5 is already the 6th.
    return platform::clock().now().toUTC().date();
}

QString StartDateLine(const ClockConfiguration& clock)
{
    // Only the day code is tested, so a date with day 0 but a month or year set also gives an
    // empty line.
    return clock.startDay == 0 ? QString()
                               : DateLine("Start Date :   %s  ,  %s,  %s", clock.startDay, clock.startMonth, clock.startYear);
}

QString StopDateLine(const ClockConfiguration& clock)
{
    return clock.startDay == 0 ? QString()
                               : DateLine("Stop Date :   %s  ,  %s,  %s", clock.stopDay, clock.stopMonth, clock.stopYear);
}

} // namespace vn36a
