// The holiday schedule editor: day codes, date checks, the limit and the in-use test.
#include "SchedulesFixture.h"
#include "VN36BStrings.h"

namespace {

// Holidays are entered through the sheet's own widgets and then checked in three places: the
// messages raised, the stored row and the tree. Records a test needs beforehand go into the
// database before Open, which loads the collections the sheet works on. Start, end and following
// day are kept as plain numbers, so the tests pin the number behind each list text. The refusal
// cases also check that nothing was stored or removed.
class HolidayEditorTest : public SchedulesTest {
protected:
    QString Stored(const QString& name)
    {
        QSqlQuery q = Db().Query("SELECT \"nStartMonth\", \"nStartDay\", \"nEndMonth\", \"nEndDay\", \"nFollowDay\" FROM "
                               "\"HolidayConfig\" WHERE \"szHolidayName\" = ?",
                               {name});
        return q.next() ? QString("%1 %2 %3 %4 %5")
                              .arg(q.value(0).toInt())
                              .arg(q.value(1).toInt())
                              .arg(q.value(2).toInt())
                              .arg(q.value(3).toInt())
                              .arg(q.value(4).toInt())
                        : QString("<none>");
    }
};

TEST_F(HolidayEditorTest, DayCodesAndDatesAsStored)
{
    Open();
    Click("Holiday Schedules");
    // A nullptr leaves the list as the new form has it, which is January 1 to January 1 with no
    // following day. Codes 1 to 31 are plain days and 32 is the last day of the month. The weekday
    // cases fit 33 + 7 * week + weekday, Sunday being 0: Second Monday is 33 + 7 + 1 = 41, and
    // Last Saturday, in the sixth group, is 33 + 35 + 6 = 74. Some list texts end in a space,
    // which Choose must match.
    const struct {
        const char* name;
        const char* startMonth;
        const char* startDay;
        const char* endMonth;
        const char* endDay;
        const char* follow;
        int message;  // 0: stored
        const char* stored;
    } cases[] = {
        {"Plain", nullptr, nullptr, nullptr, nullptr, nullptr, 0, "1 1 1 1 0"},
        {"LastDay", "February", "Last Day Of The Month", "March", "Second Monday ", "Special 3", 0, "2 32 3 41 9"},
        {"Weekdays", "May", "First Sunday ", "June", "Last Saturday", "Saturday", 0, "5 33 6 74 6"},
        {"Leap", "February", "29", "February", "29", nullptr, 0, "2 29 2 29 0"},
        {"Xmas", "December", "24", "January", "2", nullptr, 0, "12 24 1 2 0"},
        {"BadStart", "April", "31", nullptr, nullptr, nullptr, vn36b::IDS_INVALID_START_DATE, "<none>"},
        {"BadEnd", nullptr, nullptr, "February", "30", nullptr, vn36b::IDS_INVALID_END_DATE, "<none>"},
        {"Bad name", nullptr, nullptr, nullptr, nullptr, nullptr, vn36b::IDS_HOLIDAY_NAME_INVALID, "<none>"},
        {"Plain", nullptr, nullptr, nullptr, nullptr, nullptr, vn36b::IDS_HOLIDAY_NAME_EXISTS, "1 1 1 1 0"},
    };
    for (const auto& c : cases) {
        messages().clear();
        // Reset starts a new schedule also after a refused one (Create stays off until a store).
        Press("222", "1032");
        Type("222", "1033", c.name);
        if (c.startMonth)
            Choose("222", "1035", c.startMonth);
        if (c.startDay)
            Choose("222", "1034", c.startDay);
        if (c.endMonth)
            Choose("222", "214", c.endMonth);
        if (c.endDay)
            Choose("222", "213", c.endDay);
        if (c.follow)
            Choose("222", "1036", c.follow);
        Press("222", "226");
        // The whole list is compared, so a stored case must raise no message and a refused one
        // exactly its own.
        EXPECT_EQ(messages().texts(), c.message ? QStringList{vn36b::LoadString(c.message)} : QStringList{}) << c.name;
        EXPECT_EQ(Stored(c.name), c.stored) << c.name;
    }
    // The tree holds the stored names sorted, not in the order of entry, and none of the refused
    // ones.
    EXPECT_EQ(Children("Holiday Schedules"), QStringList({"LastDay", "Leap", "Plain", "Weekdays", "Xmas"}));
}

TEST_F(HolidayEditorTest, LoadedRecordShowsItsCodesAndUpdates)
{
    // Start month 0 has no place in the list: no selection, stored as it was.
    CHolidayConfig holiday = Holiday("H1", 0, 74, 12, 32);
    // Follow codes run on after the weekdays: Saturday is 6, Special 1 is 7 and Special 3 is 9.
    holiday.nFollowDay = 7;
    ASSERT_NE(Db().AddVN36BHolidaysInfo(context.m_lControllerIndex, &holiday, 1), 0);
    Open();
    Click("H1");
    EXPECT_EQ(Control<QComboBox>("222", "1035")->currentIndex(), -1);
    EXPECT_EQ(Control<QComboBox>("222", "1034")->currentText(), "Last Saturday");
    EXPECT_EQ(Control<QComboBox>("222", "1036")->currentText(), "Special 1");
    EXPECT_FALSE(Control<QPushButton>("222", "226")->isEnabled());
    // The edit turns the button on; click() on a disabled button does nothing, so without it H1
    // would stay as it was.
    Type("222", "1033", "H2");
    Press("222", "226");
    EXPECT_TRUE(messages().texts().isEmpty());
    EXPECT_EQ(Stored("H2"), "0 74 12 32 7");
    EXPECT_EQ(Children("Holiday Schedules"), QStringList{"H2"});
}

TEST_F(HolidayEditorTest, FiftyFirstIsRefusedAndListedOnesCannotGo)
{
    for (int i = 1; i <= 50; ++i) {
        CHolidayConfig holiday;
        // Padded to two digits, so the seventh is "H07", the text clicked below.
        holiday.szHolidayName = QString("H%1").arg(i, 2, 10, QChar('0'));
        ASSERT_NE(Db().AddVN36BHolidaysInfo(context.m_lControllerIndex, &holiday, 1), 0);
    }
    // The global schedule refers to its holiday by key 7, not by name; H07 is the record behind
    // that key.
    AddGlobal(0, CGlobalScheduleConfig::Master, {}, {7});
    Open();
    Click("Holiday Schedules");
    Press("222", "227");
    Type("222", "1033", "H51");
    Press("222", "226");
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_HOLIDAY_LIMIT)});

    Click("H07");
    // Cleared only after the click, so that anything raised by leaving the unstored H51 is not
    // counted.
    messages().clear();
    Press("222", "234");
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_HOLIDAY_IN_USE)});
    Click("H08");
    messages().answer(platform::IDYES);
    Press("222", "234");
    // 50 less H08: neither H51 was added nor H07 removed.
    EXPECT_EQ(Rows("HolidayConfig"), 49);
}

TEST_F(HolidayEditorTest, DeletingTheLastLeavesAnEmptyDisabledForm)
{
    CHolidayConfig holiday;
    holiday.szHolidayName = "Only";
    // March differs from the empty form's January, so a value left over from the deleted record
    // would show.
    holiday.nStartMonth = 3;
    holiday.nStartDay = 3;
    ASSERT_NE(Db().AddVN36BHolidaysInfo(context.m_lControllerIndex, &holiday, 1), 0);
    Open();
    Click("Only");
    messages().answer(platform::IDYES);
    Press("222", "234");
    EXPECT_EQ(Rows("HolidayConfig"), 0);
    EXPECT_EQ(Control<QLineEdit>("222", "1033")->text(), "");
    EXPECT_FALSE(Control<QLineEdit>("222", "1033")->isEnabled());
    EXPECT_EQ(Control<QComboBox>("222", "1035")->currentText(), "January");
    EXPECT_EQ(Control<QPushButton>("222", "226")->text(), "Save");
    EXPECT_FALSE(Control<QPushButton>("222", "234")->isEnabled());
    EXPECT_EQ(data->m_bSchedulesChanged, 1);
}

} // namespace

// The month and day lists take a typed prefix, as a list of the system does, also in the grid cells.
TEST_F(HolidayEditorTest, TheDateListsSelectByTypedPrefix)
{
    Open();
    Click("Holiday Schedules");
    Press("222", "1032");
    const struct {
        const char* id;
        const char* typed;
        const char* chosen;
    } cases[] = {
        // One case a list: a list's typed text runs on for the key interval.
        {"1035", "Ma", "March"},
        {"214", "d", "December"},
        {"1034", "25", "25"},
        {"213", "Las", "Last Day Of The Month"},
    };
    // "25" is found only if both keys count as one prefix; a 5 taken alone would look for an entry
    // starting with 5. The "d" also shows that case does not matter.
    for (const auto& c : cases) {
        QComboBox* list = Control<QComboBox>("222", c.id);
        ASSERT_NE(list, nullptr) << c.id;
        // Starts from an entry other than the expected one, so that only the typed keys can bring
        // the match.
        list->setCurrentIndex(0);
        list->setFocus();
        QTest::keyClicks(list, c.typed);
        EXPECT_EQ(list->currentText().trimmed(), c.chosen) << c.typed;
    }
}
