#include "ScheduleStates.h"
#include "ScheduleText.h"
#include "ScheduleTitles.h"
#include "TempDates.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace timegrid;

TEST(ScheduleText, TimeTextsInBothFormats)
{
    const struct {
        int hour, minute, format;
        const char* text;
    } cases[] = {
        {0, 0, 1, "00:00"},     {13, 5, 1, "13:05"},    {6, 30, 0, "06:30 am"}, {0, 5, 0, "12:05 am"},
        {12, 0, 0, "12:00 pm"}, {23, 59, 0, "11:59 pm"}, {11, 59, 0, "11:59 am"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatScheduleTime(c.hour, c.minute, c.format), c.text);
        const ScheduleTime read = ParseScheduleTime(QString::fromLatin1(c.text));
        EXPECT_TRUE(read.read);
        EXPECT_EQ(read.hour, c.hour);
        EXPECT_EQ(read.minute, c.minute);
    }
}

TEST(ScheduleText, ReadingNeverGivesAnHourOutsideTheDay)
{
    const struct {
        const char* text;
        bool read;
        int hour, minute;
    } cases[] = {
        {"", false, 0, 0},         {"14:00 pm", true, 14, 0}, {"12:30 am", true, 0, 30}, {"07:30 PM", true, 19, 30},
        {"25:00", false, 0, 0},    {"10:75", false, 0, 0},    {"13:00 am", true, 13, 0}, {"23:59 pm", true, 23, 59},
        {"7", true, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScheduleTime read = ParseScheduleTime(QString::fromLatin1(c.text));
        EXPECT_EQ(read.read, c.read);
        EXPECT_EQ(read.hour, c.hour);
        EXPECT_EQ(read.minute, c.minute);
    }
}

TEST(ScheduleText, TypedTimesAreCompletedFromTheTemplate)
{
    const struct {
        const char* typed;
        int format;
        const char* completed;
    } cases[] = {
        {"07", 1, "07:00"},   {"07:3", 1, "07:30"},       {"", 1, ""},           {"07:30", 1, "07:30"},
        {"07", 0, "07:00 am"}, {"14", 0, "14:00 pm"},     {"07:30 p", 0, "07:30 pm"}, {"12", 0, "12:00 am"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CompleteTypedText(QString::fromLatin1(c.typed), c.format), c.completed);
    }
    const struct {
        const char* text;
        bool valid;
    } checks[] = {{"23:59", true}, {"24:00", false}, {"12:60", false}, {"1200", false}, {"07:30 am", true}};
    for (const auto& c : checks)
        EXPECT_EQ(ValidateScheduleTime(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(ScheduleText, QuarterHoursStayOnTheirDay)
{
    const struct {
        int hour, minute, roundedHour, roundedMinute;
    } cases[] = {{8, 8, 8, 15}, {8, 7, 8, 0}, {7, 53, 8, 0}, {10, 0, 10, 0}, {23, 52, 23, 45}, {23, 53, 23, 45},
                 {23, 59, 23, 45}, {0, 1, 0, 0}};
    for (const auto& c : cases) {
        int hour = c.hour, minute = c.minute;
        RoundToQuarterHour(hour, minute);
        EXPECT_EQ(hour * 100 + minute, c.roundedHour * 100 + c.roundedMinute) << c.hour << ":" << c.minute;
    }
}

TEST(ScheduleText, DigitsReadHexOrZeroAndNothingPastTheString)
{
    EXPECT_EQ(HexDigitValue('F'), 15);
    EXPECT_EQ(HexDigitValue('a'), 10);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('g'), 0);
    EXPECT_EQ(HexDigitValue(' '), 0);
    EXPECT_EQ(HexByte(255), "ff");
    const ScheduleDigits digits(QStringLiteral("1Fz"));
    EXPECT_EQ(digits.Byte(0), 0x1f);
    EXPECT_EQ(digits.Byte(2, 'f'), 0x0f) << "z reads 0, the missing digit as the fallback";
    EXPECT_EQ(digits.Byte(40, 'f'), 0xff);
    const ScheduleDigits longText(QString(3000, QLatin1Char('1')));
    EXPECT_EQ(longText.Length(), 2048);
    EXPECT_EQ(longText.Byte(2046), 0x11);
    EXPECT_EQ(longText.Byte(2048), 0) << "nothing past 1024 bytes is read";
}

TEST(ScheduleStates, CodesAndColours)
{
    ScheduleStateTable states;
    EXPECT_EQ(states.IndexOfCode(0), Occupied);
    EXPECT_EQ(states.IndexOfCode(2), Bypass);
    EXPECT_EQ(states.IndexOfCode(255), Unconfigured);
    EXPECT_EQ(states.IndexOfCode(9), Unconfigured);
    EXPECT_EQ(states.IndexOfColor(QColor(255, 255, 0)), Standby);
    EXPECT_EQ(states.IndexOfColor(QColor(255, 0, 0), 0, 3), -1);
    states.SetUnconfiguredCode(7);
    EXPECT_EQ(states.IndexOfCode(255), Unconfigured);
    EXPECT_EQ(states.Code(Unconfigured), 7);
    EXPECT_EQ(OfferedState(0, 4), Occupied);
    EXPECT_EQ(OfferedState(3, 4), Unconfigured);
}

TEST(TempDates, DateTexts)
{
    EXPECT_EQ(FormatTempDates(1, QStringLiteral("620101620c1f")),
              "Temporary 1:\nStartDate :  January 1 1998\nStop Date :  December 31 1998");
    EXPECT_EQ(FormatTempDates(2, QStringLiteral("640021610a4b")),
              "Temporary 2:\nStartDate :  Every Month FIRST_Sun EVERY_YEAR\nStop Date :  October ALL_DAYS 1997");
    EXPECT_EQ(FormatTempDates(1, QStringLiteral("620100620101")), "") << "no start day";
    EXPECT_EQ(FormatTempDates(1, QStringLiteral("000000000000")), "");
    const struct {
        int day;
        const char* name;
    } days[] = {{1, "1"}, {31, "31"}, {32, ""}, {33, "FIRST_Sun"}, {39, "FIRST_Sat"}, {40, "SECOND_Sun"},
                {61, "FIFTH_Sun"}, {68, "LAST_Sun"}, {74, "LAST_Sat"}, {75, "ALL_DAYS"}, {0, ""}, {76, ""}};
    for (const auto& d : days)
        EXPECT_EQ(SpecialDayName(d.day), d.name) << d.day;
    EXPECT_EQ(MonthName(13), "");
    EXPECT_EQ(YearCodeName(97), "1997");
    EXPECT_EQ(YearCodeName(0), "2000");
    EXPECT_EQ(YearCodeName(96), "2096");
    EXPECT_EQ(YearCode(1999), 99);
    EXPECT_EQ(YearCode(2096), 96);
    // The weekday names are the process's row titles.
    titles::SetRowTitle(1, QStringLiteral("Sunday"));
    EXPECT_EQ(SpecialDayName(54), "FOURTH_Sunday");
    titles::SetRowTitle(1, QStringLiteral("Sun"));
    const TempDates dates = DecodeTempDates(QStringLiteral("620101620c1f"));
    EXPECT_EQ(dates.stop.month, 12);
    EXPECT_EQ(EncodeTempDates(dates), "620101620c1f");
}

} // namespace
