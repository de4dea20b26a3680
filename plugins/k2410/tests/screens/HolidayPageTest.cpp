// The Holidays page in its sheet offscreen: the two modes with the calendar on the platform clock's
// date, adding, removing and loading the U.S. holidays with their messages, the duration's check, OK
// storing the table, and the holiday file saved and restored.
#include "CHolidayPage.h"
#include "CMsacal70.h"
#include "K2410PageTest.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using k2410::CHolidayPage;

class HolidayPageTest : public K2410PageTest<CHolidayPage> {
protected:
    void Click(int id) { Find<QAbstractButton>(id)->click(); }
    QStringList Listed()
    {
        QStringList texts;
        auto* list = Find<QListWidget>(CHolidayPage::IDC_HOLIDAYS);
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    void Weekday(const char* month, const char* rule, const char* days)
    {
        if (!Find<QRadioButton>(CHolidayPage::IDC_WEEKDAY_MODE)->isChecked())
            Click(CHolidayPage::IDC_WEEKDAY_MODE);
        Find<QComboBox>(CHolidayPage::IDC_MONTH)->setCurrentText(month);
        Find<QComboBox>(CHolidayPage::IDC_WEEKDAY)->setCurrentText(rule);
        Find<QLineEdit>(CHolidayPage::IDC_DURATION)->setText(days);
        Click(CHolidayPage::IDC_ADD);
    }
};

TEST_F(HolidayPageTest, DatesRulesTheUSHolidaysAndOk)
{
    m_clock.setNow(QDateTime(QDate(2026, 3, 17), QTime(10, 0)));
    OpenSheet();
    EXPECT_TRUE(Find<QRadioButton>(CHolidayPage::IDC_DATE_MODE)->isChecked());
    EXPECT_EQ(Find<QLabel>(CHolidayPage::IDC_MONTH_LABEL)->text(), "Select Holiday Start Date");
    EXPECT_EQ(Find<QComboBox>(CHolidayPage::IDC_MONTH)->currentText(), "March") << "today's month";
    EXPECT_EQ(m_page->Calendar()->GetDay(), 17);
    EXPECT_TRUE(Find<QComboBox>(CHolidayPage::IDC_WEEKDAY)->isHidden());
    EXPECT_EQ(Find<QLineEdit>(CHolidayPage::IDC_DURATION)->text(), "1");

    Click(CHolidayPage::IDC_ADD);
    EXPECT_EQ(Listed(), QStringList{"March 17 for 1 day(s)"});
    Click(CHolidayPage::IDC_ADD);
    EXPECT_EQ(messages().texts(), QStringList{"Holiday already configured."});

    Click(CHolidayPage::IDC_WEEKDAY_MODE);
    EXPECT_TRUE(m_page->Calendar()->isHidden());
    EXPECT_EQ(Find<QLabel>(CHolidayPage::IDC_MONTH_LABEL)->text(), "Select Holiday Start Month");
    EXPECT_EQ(Find<QComboBox>(CHolidayPage::IDC_MONTH)->currentText(), "January");
    EXPECT_EQ(Find<QComboBox>(CHolidayPage::IDC_WEEKDAY)->currentText(), "LASTDAYOFMONTH");
    Weekday("November", "FOURTH_THU", "2");
    Weekday("August", "LAST_FRI", "3");
    messages().clear();
    Weekday("August", "LAST_FRI", "0");
    EXPECT_EQ(messages().texts(), QStringList{"Duration (days): Please enter an integer between 1 and 99."});
    EXPECT_EQ(Listed(), (QStringList{"March 17 for 1 day(s)", "Thanksgiving and Day After", "August LAST_FRI for 3 day(s)"}));

    // Slot 2 freed and taken again: the new holiday shows at the freed place.
    Find<QListWidget>(CHolidayPage::IDC_HOLIDAYS)->item(1)->setSelected(true);
    Click(CHolidayPage::IDC_SUB);
    Weekday("May", "SECOND_SUN", "1");
    EXPECT_EQ(Listed(), (QStringList{"March 17 for 1 day(s)", "May SECOND_SUN for 1 day(s)", "August LAST_FRI for 3 day(s)"}));

    for (const char* rule : {"FIRST_MON", "FIRST_TUE", "FIRST_WED", "FIRST_THU", "FIRST_FRI"})
        Weekday("June", rule, "1");
    messages().clear();
    Click(CHolidayPage::IDC_LOAD_US);
    EXPECT_EQ(messages().texts(), QStringList{"All US holidays might not be loaded as the count along with the existing "
                                              "holidays reached the maximum holiday count."});
    EXPECT_EQ(Listed().mid(8), (QStringList{"January 1", "Memorial Day"}));
    messages().clear();
    Click(CHolidayPage::IDC_LOAD_US);
    Weekday("July", "4", "3");
    EXPECT_EQ(messages().texts(), (QStringList{"Ten holidays are already configured. No more holidays can be configured.",
                                               "10 holidays are already configured."}));
    Click(CHolidayPage::IDC_DATE_MODE);
    EXPECT_FALSE(m_page->Calendar()->isHidden());
    testsupport::screenshot(m_sheet.get(), QStringLiteral("k2410_holidays_page"));

    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_TRUE(m_sheet->HasEnded());
    EXPECT_EQ(FV("nciHolSched").left(18), "031101" "052801" "084903");
    EXPECT_EQ(FV("nciHolSched").right(12), "010101" "054501") << "January 1 and Memorial Day in the last slots";
}

TEST_F(HolidayPageTest, TheHolidayFileSavedAndRestored)
{
    OpenSheet();
    Click(CHolidayPage::IDC_LOAD_US);
    const QString path = m_dir.file("us.qhs");
    ChooseFile(path);
    Click(CHolidayPage::IDC_SAVE);
    const QString encoded = *m_page->Table().Encode();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(),
              "Application:Lumetra||Version:" + Db().GetProjectVersionInfo().toLatin1() + "\n" + encoded.toLatin1());

    Find<QListWidget>(CHolidayPage::IDC_HOLIDAYS)->selectAll();
    Click(CHolidayPage::IDC_SUB);
    EXPECT_TRUE(Listed().isEmpty());
    QFile other(m_dir.file("us.qss"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(saved.fileName().toLatin1());
    other.close();
    messages().answer({platform::IDYES});
    ChooseFile(other.fileName());
    Click(CHolidayPage::IDC_RESTORE);
    EXPECT_EQ(messages().texts().last(), "Invalid File Format. Please select a proper qhs file.");
    EXPECT_TRUE(Listed().isEmpty());
    messages().answer({platform::IDYES});
    ChooseFile(path);
    Click(CHolidayPage::IDC_RESTORE);
    EXPECT_EQ(messages().texts().first(),
              "This will replace the currently configured holiday list with the new holiday list. Continue?");
    EXPECT_EQ(Listed(), k2410::CHolidayTable::USHolidayNames());
}

} // namespace
