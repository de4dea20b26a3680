// The building manager's schedule and exception data without a window: the schedule text cut and
// joined, the date codes and their texts, and the exception entries of "Exception_Holidays_Schedule".
#include "DateCodes.h"
#include "ExceptionTable.h"
#include "HmrFixture.h"
#include "ScheduleImages.h"

namespace {

using namespace vn36a;
namespace dc = vn36a::datecodes;

// An image of its own for schedule k: its leading byte is k, every event at k:00 occupied.
QString Image(int k, const QString& header = QStringLiteral("030206"))
{
    // The lead is 2 + 2 + 6 = 10 digits and the 60 events of 6 digits make 360, so the default
    // image's tail is taken from digit 370. A change of either part must move that offset too. For
    // k = 7 an event reads 070000.
    return QStringLiteral("%1").arg(k, 2, 16, QLatin1Char('0')) + QStringLiteral("00") + header +
           QStringLiteral("%1").arg(k, 2, 16, QLatin1Char('0')).append("0000").repeated(60) +
           DefaultScheduleImage().mid(370);
}

QString Eight()
{
    // The images differ from one another, so a cut at the wrong place or in the wrong order shows
    // up in the comparison.
    QString text;
    for (int k = 1; k <= 8; ++k)
        text += Image(k);
    return text;
}

using ScheduleDataTest = HmrTest;

TEST_F(ScheduleDataTest, ANewControllersSchedulesAreEightDefaultImages)
{
    EXPECT_EQ(DefaultScheduleImage().size(), kScheduleImageDigits);
    EXPECT_EQ(FV("Time_Of_Day_Schedule").toLower(), DefaultScheduleImage().repeated(8));
    // 324 digits are 162 bytes: two leading bytes and 20 entries of 8 bytes.
    EXPECT_EQ(FV("Exception_Holidays_Schedule"), QString(324, QLatin1Char('0')));
}

TEST_F(ScheduleDataTest, AStoredTextIsCutIntoItsImagesAndABadImageIsTheDefault)
{
    const QString eight = Eight();
    QString withBadThird = eight;
    // The bad digit lies 40 digits into the third image, among its events. One such digit costs
    // the whole image, but not its neighbours.
    withBadThird[2 * kScheduleImageDigits + 40] = QLatin1Char('x');
    // A partial image is not kept: with two and a half images stored, the third becomes the
    // default like the absent ones. Surplus digits after the eighth image are reported but change
    // no schedule.
    const struct {
        const char* what;
        QString stored;
        QList<int> defaulted; // schedules from 1
        bool told;
    } cases[] = {
        {"whole", eight, {}, false},
        {"upper case digits are digits", eight.toUpper(), {}, false},
        {"a character that is no digit", withBadThird, {3}, true},
        {"two and a half images", eight.left(2 * kScheduleImageDigits + 200), {3, 4, 5, 6, 7, 8}, true},
        {"ten digits", eight.left(10), {1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"empty", QString(), {1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"longer than eight images", eight + "0102", {}, true},
    };
    for (const auto& c : cases) {
        QString problem;
        const ScheduleImages images = ReadScheduleImages(c.stored, &problem);
        for (int k = 1; k <= 8; ++k) {
            // The expected text is the stored one unchanged, so upper case digits must come back
            // in upper case rather than be normalised.
            const QString expected = c.defaulted.contains(k) ? DefaultScheduleImage()
                                                              : c.stored.mid((k - 1) * kScheduleImageDigits,
                                                                             kScheduleImageDigits);
            EXPECT_EQ(images[k - 1], expected) << c.what << ", schedule " << k;
        }
        EXPECT_EQ(!problem.isEmpty(), c.told) << c.what << ": " << problem.toStdString();
        // The message names the first defaulted schedule by its number from 1. The overlong text
        // has no such schedule, so its message is checked just for being there.
        if (!c.defaulted.isEmpty()) {
            EXPECT_TRUE(problem.contains(QString::number(c.defaulted.first()))) << c.what;
        }
        // Whatever was stored, joining gives the full length again, because the gaps were filled
        // with defaults.
        EXPECT_EQ(JoinScheduleImages(images).size(), kScheduleTextDigits) << c.what;
    }
}

TEST_F(ScheduleDataTest, TheControlIsGivenTheHeaderWhateverWasStored)
{
    const QString stored = Image(7, QStringLiteral("010101"));
    const QString shown = ShownImage(stored);
    EXPECT_EQ(shown.left(4), stored.left(4));
    // Digits 4 to 9 are the header and are replaced by 030206. The four digits before them and the
    // rest of the image pass through as stored.
    EXPECT_EQ(shown.mid(4, 6), "030206");
    EXPECT_EQ(shown.mid(10), stored.mid(10));
    ScheduleImages images = ReadScheduleImages(Eight());
    // An empty image is joined as the default one. Leaving it out would shift the schedules behind
    // it by one place.
    images[4].clear();
    EXPECT_EQ(JoinScheduleImages(images).mid(4 * kScheduleImageDigits, kScheduleImageDigits), DefaultScheduleImage());
}

TEST(DateCodes, CodesAndTheirTexts)
{
    // Codes 1 to 31 are days of the month. From 33 on, a code is 33 + 7 * ordinal + weekday, with
    // FIRST and Sunday as 0: SECOND_MON is 33 + 7 + 1 = 41, and LAST, the sixth ordinal, starts at
    // 33 + 35 = 68. 75 stands for ALL_DAYS.
    const struct {
        int day;
        const char* text;
    } days[] = {{1, "1"}, {31, "31"}, {33, "FIRST_SUN"}, {39, "FIRST_SAT"}, {41, "SECOND_MON"},
                {67, "FIFTH_SAT"}, {68, "LAST_SUN"}, {70, "LAST_TUE"}, {74, "LAST_SAT"}, {75, "ALL_DAYS"}};
    for (const auto& d : days) {
        EXPECT_EQ(dc::DayText(d.day), d.text);
        EXPECT_EQ(dc::ParseDayText(d.text), d.day) << d.text;
    }
    // 32 lies in the gap between the dates and the weekday codes, and 76 is one past ALL_DAYS.
    for (int none : {0, 32, 76, 255})
        EXPECT_EQ(dc::DayText(none), "") << none;
    // Text that cannot be parsed gives 0, which is no day code. For months 0 is a real value,
    // EveryMonth.
    EXPECT_EQ(dc::ParseDayText(""), 0);
    EXPECT_EQ(dc::ParseDayText("NINTH_SUN"), 0);
    EXPECT_EQ(dc::MonthText(0), "EveryMonth");
    EXPECT_EQ(dc::MonthText(12), "December");
    EXPECT_EQ(dc::MonthText(13), "");
    EXPECT_EQ(dc::ParseMonthText("February"), 2);
    EXPECT_EQ(dc::ParseMonthText("EveryMonth"), 0);

    // The code is the year's last two digits. Codes 97 to 99 belong to the 1900s and 0 to 96 to
    // the 2000s, so 1997 to 2096 can be stored and 100 stays free for EVERY_YEAR.
    const struct {
        int year, code;
    } years[] = {{1997, 97}, {1999, 99}, {2000, 0}, {2002, 2}, {2096, 96}};
    for (const auto& y : years) {
        EXPECT_EQ(dc::YearCode(y.year), y.code);
        EXPECT_EQ(dc::YearOfCode(y.code), y.year);
    }
    EXPECT_EQ(dc::YearText(100), "EVERY_YEAR");
    EXPECT_EQ(dc::YearText(99), "1999");
    EXPECT_EQ(dc::DateText(31, 12, 99), "31  ,  December,  1999");
    EXPECT_EQ(dc::DateText(0, 12, 99), "");
}

TEST(DateCodes, DaysValidForTheirMonthAndTodaysWeekdayCode)
{
    // The check knows no year, so 29 February passes. Weekday codes such as LAST_SUN fit February
    // too, and EveryMonth accepts 31.
    const struct {
        const char* month;
        const char* day;
        bool valid;
    } pairs[] = {{"February", "29", true},  {"February", "30", false}, {"February", "31", false},
                 {"April", "30", true},     {"April", "31", false},    {"June", "31", false},
                 {"September", "31", false}, {"November", "31", false}, {"December", "31", true},
                 {"February", "LAST_SUN", true}, {"EveryMonth", "31", true}};
    for (const auto& p : pairs)
        EXPECT_EQ(dc::IsDayValidForMonth(p.month, p.day), p.valid) << p.month << " " << p.day;

    // 29 Dec 2026 is the fifth Tuesday; 1 Nov 2026 the first Sunday; 14 Mar 2026 the second Saturday.
    EXPECT_EQ(dc::DayText(dc::WeekdayCodeOf(QDate(2026, 12, 29))), "FIFTH_TUE");
    EXPECT_EQ(dc::DayText(dc::WeekdayCodeOf(QDate(2026, 11, 1))), "FIRST_SUN");
    // The ordinal counts full weeks before the day: (14 - 1) / 7 = 1 gives SECOND, and Saturday
    // makes the code 33 + 7 + 6 = 46.
    EXPECT_EQ(dc::DayText(dc::WeekdayCodeOf(QDate(2026, 3, 14))), "SECOND_SAT");

    const QStringList recurring = dc::DayList(true);
    // ALL_DAYS comes first, then the 31 dates, then six ordinals of seven weekdays. Index 32 is
    // therefore the first weekday code.
    ASSERT_EQ(recurring.size(), 1 + 31 + 42);
    EXPECT_EQ(recurring.first(), "ALL_DAYS");
    EXPECT_EQ(recurring[32], "FIRST_SUN");
    EXPECT_EQ(recurring.last(), "LAST_SAT");
    EXPECT_EQ(dc::DayList(false).size(), 42);
    EXPECT_EQ(dc::MonthList(true).last(), "EveryMonth");
    EXPECT_EQ(dc::MonthList(false).size(), 12);
}

TEST_F(ScheduleDataTest, AnEntrysFormatFollowsItsCodes)
{
    // The first six values are day, month and year of the start, then of the stop. Year 100 turns
    // a date into a recurring one, while a weekday code or 75 as the day makes it a day of the
    // week of the month.
    const struct {
        ExceptionEntry entry;
        ExceptionFormat format;
    } cases[] = {
        {{}, ExceptionFormat::Unconfigured},
        {{31, 12, 99, 2, 1, 0, 1, 7}, ExceptionFormat::Date},
        {{25, 12, 100, 26, 12, 100, 1, 0}, ExceptionFormat::RecurringDate},
        {{70, 1, 100, 70, 1, 100, 1, 0}, ExceptionFormat::DayOfWeekOfMonth},
        {{75, 0, 100, 75, 0, 100, 1, 0}, ExceptionFormat::DayOfWeekOfMonth},
        // By the stop date when it is set, else the start.
        {{5, 3, 100, 70, 3, 100, 1, 0}, ExceptionFormat::DayOfWeekOfMonth},
        {{5, 3, 20, 0, 0, 0, 1, 0}, ExceptionFormat::Date},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.entry.Format(), c.format) << int(c.entry.startDay) << "/" << int(c.entry.endDay);
}

TEST_F(ScheduleDataTest, EntriesGoIntoTheImageWithTheHeader)
{
    pluginkit::CConfigImage image = context().FV(kExceptionsFV);
    ASSERT_TRUE(image.IsKnown());
    ExceptionEntries entries;
    // The first and the last of the 20 entries are filled, so an offset error at either end of the
    // image is seen.
    entries[0] = {31, 12, 99, 2, 1, 0, 0x81, 7};
    entries[19] = {70, 0, 100, 75, 0, 100, 0xff, 9};
    ASSERT_TRUE(WriteExceptions(image, entries));
    // 0x14 is the count of 20 entries, followed by 01. Then the entry's bytes come in field order:
    // 31 is 1f, 12 is 0c and 99 is 63.
    EXPECT_EQ(image.Hex().left(20).toLower(), "1401" "1f0c6302010081" "07");
    EXPECT_EQ(image.Hex().right(16).toLower(), "4600644b0064ff09");
    EXPECT_EQ(ReadExceptions(image), entries);
}

} // namespace
