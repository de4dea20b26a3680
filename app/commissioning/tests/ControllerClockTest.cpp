// The clock values of the Network Time Settings dialog: the 12-hour rules, the century of a typed
// year and what a typed date and time must be.
#include "ControllerClock.h"

#include <gtest/gtest.h>

TEST(ControllerClock, ReadingsShowOnTheTwelveHourClock)
{
    // Hours 0 and 12 are the edges: both show as 12 and only the half day tells them apart. From
    // 13 on the shown hour is 12 less, so 23 becomes 11 pm.
    const struct {
        int hour;
        const char* shown;
    } cases[] = {{0, "12:30:05 am"}, {1, "01:30:05 am"}, {11, "11:30:05 am"},
                 {12, "12:30:05 pm"}, {13, "01:30:05 pm"}, {23, "11:30:05 pm"}};
    for (const auto& c : cases) {
        // A stamp is seven bytes: the year with its high byte first, then month, day, hour, minute
        // and second. 0x07EA is 2026, and 3, 5 shows as 03/05.
        const ControllerTime time = netclock::DecodeTimeStamp({0x07, 0xEA, 3, 5, std::uint8_t(c.hour), 30, 5});
        EXPECT_EQ(netclock::TimeText(time), c.shown) << c.hour;
        EXPECT_EQ(time.year, 2026);
        EXPECT_EQ(netclock::DateText(time), "03/05/26");
    }
}

TEST(ControllerClock, TypedTimesAreWrittenInTwentyFourHoursWithTheirCentury)
{
    // Typing 12 am must send hour 0 and 12 pm hour 12, while other pm hours gain 12. The century
    // turns between 96 and 97: 0x0830 is 2096, 0x07CD is 1997. The last row shows that blanks
    // around either text are ignored.
    const struct {
        const char* date;
        const char* time;
        netclock::TimeStamp sent;
    } cases[] = {
        {"01/02/24", "12:30:00 am", {0x07, 0xE8, 1, 2, 0, 30, 0}},
        {"01/02/24", "12:30:00 pm", {0x07, 0xE8, 1, 2, 12, 30, 0}},
        {"01/02/24", "01:30:00 pm", {0x07, 0xE8, 1, 2, 13, 30, 0}},
        {"01/02/24", "01:30:00 PM", {0x07, 0xE8, 1, 2, 13, 30, 0}}, // any case of the half day
        {"01/02/24", "11:59:59 Am", {0x07, 0xE8, 1, 2, 11, 59, 59}},
        {"12/31/96", "06:00:00 am", {0x08, 0x30, 12, 31, 6, 0, 0}}, // 2096
        {"12/31/97", "06:00:00 am", {0x07, 0xCD, 12, 31, 6, 0, 0}}, // 1997
        {" 07/04/00 ", " 09:05:01 pm ", {0x07, 0xD0, 7, 4, 21, 5, 1}},
    };
    for (const auto& c : cases) {
        const std::optional<ControllerTime> parsed = netclock::ParseEnteredTime(c.date, c.time);
        // A refused entry has to end the test here, because the next line dereferences the
        // optional.
        ASSERT_TRUE(parsed) << c.date << " " << c.time;
        EXPECT_EQ(netclock::EncodeTimeStamp(*parsed), c.sent) << c.date << " " << c.time;
    }
}

TEST(ControllerClock, ATypedDateOrTimeOutOfItsRangesIsRefused)
{
    // In every row either the date or the time is valid, so the refusal can only come from the
    // other one.
    const struct {
        const char* date;
        const char* time;
    } cases[] = {
        {"13/01/24", "01:00:00 am"}, {"00/01/24", "01:00:00 am"}, {"01/32/24", "01:00:00 am"},
        {"01/00/24", "01:00:00 am"}, {"01/01/24", "13:00:00 pm"}, {"01/01/24", "00:00:00 am"},
        {"01/01/24", "01:60:00 am"}, {"01/01/24", "01:00:60 am"}, {"01/01/24", "01:00:00"},
        {"01/01/24", "01:00:00 xm"}, {"1/1/24", "01:00:00 am"},  {"ab/cd/ef", "01:00:00 am"},
        {"", "01:00:00 am"},         {"01/01/2024", "01:00:00 am"}, {"01/01/24", "1:00:00 am"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(netclock::ParseEnteredTime(c.date, c.time)) << c.date << " " << c.time;
}
