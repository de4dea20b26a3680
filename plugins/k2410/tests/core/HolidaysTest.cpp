// The thermostat's holiday slots: day codes, adding into the first free slot, duplicates, the U.S.
// holidays against the count, the image both ways, a thermostat without a stored table, the report.
#include "DaylightSaving.h"
#include "EnumLists.h"
#include "Holidays.h"
#include "K2410Fixture.h"
#include "K2410Report.h"

#include <QFile>

namespace {

using k2410::CHolidayEntry;
using k2410::CHolidayTable;

// Fixture for the holiday slot tests. A test reads a CHolidayTable from the fixture's thermostat,
// changes it in memory and stores it through an image set. It then checks the slot texts, the
// stored bytes or the printed report.
class HolidaysTest : public K2410Test {
protected:
    void SetUp() override
    {
        K2410Test::SetUp();
        // The lists go into the context's enumeration table, which every CHolidayTable here is
        // built on, so they must be filled before a test calls Table().
        k2410::BuildEnumLists(context().EnumTable());
    }
    // Each call reads the thermostat anew, so a table made after a store shows only what was
    // really stored.
    CHolidayTable Table()
    {
        CHolidayTable table(context().EnumTable());
        table.Read(Thermostat());
        return table;
    }
    static CHolidayEntry Entry(const char* month, const char* day, int duration) { return {month, day, duration}; }
    // A free slot becomes "-" instead of being left out, so a comparison checks the position of
    // every entry as well as its text.
    static QStringList Texts(const CHolidayTable& table)
    {
        QStringList texts;
        for (const CHolidayEntry& slot : table.Slots())
            texts << (slot.IsFree() ? QString("-") : table.ListText(slot));
        return texts;
    }
};

TEST_F(HolidaysTest, SlotsDuplicatesAndTheImage)
{
    // 58 is 54 plus 4, the fourth of its group, and appears as the byte 3a in the stored image
    // further down.
    EXPECT_EQ(k2410::DayTextToCode("FOURTH_THU"), 58);
    EXPECT_EQ(k2410::HolidayDayRules().size(), 43);
    EXPECT_EQ(k2410::HolidayDayRules().front(), "LASTDAYOFMONTH");

    CHolidayTable table = Table();
    EXPECT_EQ(table.Configured(), 0) << "the shipped image holds none";
    int slot = -1;
    // The five entries take slots 0 to 4, so March 5 sits in slot 2, the one cleared next.
    for (const char* day : {"2", "3", "5", "6", "7"})
        ASSERT_EQ(table.Add(Entry("March", day, 1), slot), CHolidayTable::AddResult::Added);
    table.Clear(2);
    EXPECT_EQ(table.Add(Entry("November", "FOURTH_THU", 2), slot), CHolidayTable::AddResult::Added);
    EXPECT_EQ(slot, 2) << "the freed slot is taken first";
    // Month, day and duration together make a duplicate. March 2 for one day is in slot 0 already,
    // while the same day for three days counts as new and goes to slot 5.
    EXPECT_EQ(table.Add(Entry("March", "2", 1), slot), CHolidayTable::AddResult::Duplicate);
    EXPECT_EQ(table.Add(Entry("March", "2", 3), slot), CHolidayTable::AddResult::Added) << "another duration";
    // An entry that matches a known holiday is listed by that holiday's name, here the two days
    // from the fourth Thursday of November.
    EXPECT_EQ(Texts(table), (QStringList{"March 2 for 1 day(s)", "March 3 for 1 day(s)", "Thanksgiving and Day After",
                                         "March 6 for 1 day(s)", "March 7 for 1 day(s)", "March 2 for 3 day(s)", "-",
                                         "-", "-", "-"}));

    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return table.Store(images, Thermostat()); }));
    // Each slot is three bytes: month, day code, duration. November, FOURTH_THU, two days gives 0b
    // 3a 02; the four free slots at the end give 4 * 6 = 24 zero digits.
    EXPECT_EQ(FV("nciHolSched"), "030201" "030301" "0b3a02" "030601" "030701" "030203" + QString(24, '0'));
    CHolidayTable again = Table();
    EXPECT_EQ(Texts(again), Texts(table));
}

TEST_F(HolidaysTest, TheUSHolidaysAgainstTheCount)
{
    CHolidayTable table = Table();
    QList<int> taken;
    EXPECT_EQ(table.LoadUSHolidays(taken), CHolidayTable::LoadResult::Loaded);
    EXPECT_EQ(taken, (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Texts(table).mid(0, 6), CHolidayTable::USHolidayNames());
    // Cleared so that the check below sees only what the second load took.
    taken.clear();
    EXPECT_EQ(table.LoadUSHolidays(taken), CHolidayTable::LoadResult::Loaded);
    EXPECT_TRUE(taken.isEmpty()) << "each holds a slot already";

    CHolidayTable eight = Table();
    int slot = -1;
    // Days 1 to 8 fill slots 0 to 7. Two slots stay free for six holidays, so the load takes 8 and
    // 9 and reports Partly.
    for (int day = 1; day <= 8; ++day)
        eight.Add(Entry("April", QByteArray::number(day).constData(), 1), slot);
    taken.clear();
    EXPECT_EQ(eight.LoadUSHolidays(taken), CHolidayTable::LoadResult::Partly);
    EXPECT_EQ(taken, (QList<int>{8, 9}));
    EXPECT_EQ(eight.Configured(), 10);
    EXPECT_EQ(eight.LoadUSHolidays(taken), CHolidayTable::LoadResult::Full);
    // May 1 is in no slot, so the answer is Full and not Duplicate.
    EXPECT_EQ(eight.Add(Entry("May", "1", 1), slot), CHolidayTable::AddResult::Full);
}

TEST_F(HolidaysTest, WithoutAStoredTableTenFreeSlots)
{
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'nciHolSched'");
    CHolidayTable table = Table();
    int slot = -1;
    EXPECT_EQ(table.Add(Entry("July", "4", 1), slot), CHolidayTable::AddResult::Added);
    EXPECT_EQ(slot, 0);
    // One used slot is 6 digits and the nine free ones are 54, so the image has its full 30 bytes
    // although nothing was stored before.
    EXPECT_EQ(table.Encode(), "070401" + QString(54, '0'));
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return table.Store(images, Thermostat()); }))
        << "the holidays added are kept";
    EXPECT_EQ(FV("nciHolSched"), "070401" + QString(54, '0'));
}

TEST_F(HolidaysTest, TheReportSection)
{
    // Returns everything from the holiday title to the end of the report, so the comparisons also
    // require that nothing follows this section.
    const auto section = [&] {
        const QString text = ReportText();
        return text.mid(text.indexOf(QString(70, '=') + "\n                             Holiday Page"));
    };
    const QString rule(70, '='), stars(70, '*');
    const QString title = rule + "\n" + QString(29, ' ') + "Holiday Page\n" + rule;
    const QString end = "\n" + stars + "\n" + QString(25, ' ') + "End of Holiday Page\n" + stars + "\n\n";
    EXPECT_EQ(section(), title + "\nNo holidays are configured.\n---------------------------" + end);
    CHolidayTable table = Table();
    int slot = -1;
    table.Add(Entry("July", "4", 1), slot);
    table.Add(Entry("August", "LAST_FRI", 2), slot);
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return table.Store(images, Thermostat()); }));
    // The report leaves out the duration of a one-day holiday, unlike ListText(), and prints a day
    // rule by its code name. Each dash line is as long as the text above it.
    EXPECT_EQ(section(), title + "\nJuly 4\n------\nAugust LAST_FRI for 2 day(s)\n----------------------------" + end);
}

} // namespace
