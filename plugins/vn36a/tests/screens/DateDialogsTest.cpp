// The two date dialogs of the exceptions: what they open on, the checks of OK in their order, and the
// codes they give back.
#include "CHmrDateDialogs.h"
#include "CMsacal70.h"
#include "Clock.h"
#include "DateCodes.h"
#include "HmrFixture.h"
#include "ModalRun.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using vn36a::CHmrRecurringDateDlg;
using vn36a::CHmrSelectDatesDlg;
namespace dc = vn36a::datecodes;

// Every test builds its dialog as a local object, hands it to Run, and reads the dialog's public
// fields or the recorded messages after Run has returned.
class DateDialogsTest : public HmrTest {
protected:
    // Runs the dialog: onShown works it, then OK is pressed; the result of the run.
    int Run(pluginkit::CDialog& dialog, const std::function<void(QDialog&)>& onShown)
    {
        // DoModal blocks, so the dialog has to be worked from inside this driver. The OK button is
        // found by its object name, which is its control id as text, "1". A refused OK leaves the
        // result at QDialog::Rejected, which is how the tests tell a refusal from an acceptance.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            onShown(shown);
            shown.findChild<QPushButton*>(QStringLiteral("1"))->click();
            return shown.result();
        });
        const int result = dialog.DoModal();
        // The driver holds onShown by reference, so it must not outlive this call. An empty one is
        // set before Run returns.
        pluginkit::SetModalDriver({});
        return result;
    }
    // Controls carry their numeric id as object name. A wrong id gives a null pointer, which the
    // callers use unchecked.
    static QComboBox* Combo(QDialog& dialog, int id) { return dialog.findChild<QComboBox*>(QString::number(id)); }
    static QStringList Items(QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
};

TEST_F(DateDialogsTest, FixedDatesAreCheckedInOrderAndGiveTheirCodes)
{
    // The rows with a year out of range have ascending dates, so only the year check can refuse
    // them. The start and stop checks word their messages differently, which shows which of the
    // two dates was refused.
    const struct {
        QDate start, stop;
        const char* message; // empty: accepted
    } cases[] = {
        {QDate(1999, 12, 31), QDate(2000, 1, 2), ""},
        {QDate(2020, 3, 5), QDate(2020, 3, 5), ""}, // equal dates pass
        {QDate(2020, 3, 5), QDate(2020, 3, 4), "Error: Stop date has to be later than the start date."},
        {QDate(1996, 3, 5), QDate(2020, 3, 4), "Select an Year between 1997 and 2096"},
        {QDate(2020, 3, 5), QDate(2097, 3, 4), "Please select an year between 1997 and 2096"},
        {QDate(), QDate(2020, 3, 4), "Please Select A Start Date"},
        {QDate(2020, 3, 5), QDate(), "Please select a stop date"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, because the comparison below takes the whole list and would also
        // see the message of the case before.
        messages().clear();
        CHmrSelectDatesDlg dialog(QString{});
        const int result = Run(dialog, [&](QDialog&) {
            // An invalid QDate becomes SetDate(0, 0, 0), which puts the calendar in the state
            // without a selected date that the last two cases need.
            const auto set = [](pluginkit::CMsacal70* calendar, const QDate& date) {
                if (date.isValid())
                    calendar->SetDate(short(date.day()), short(date.month()), short(date.year()));
                else
                    calendar->SetDate(0, 0, 0);
            };
            set(dialog.StartCalendar(), c.start);
            set(dialog.StopCalendar(), c.stop);
        });
        const QString what = c.start.toString() + " - " + c.stop.toString();
        if (*c.message) {
            EXPECT_EQ(result, QDialog::Rejected) << what.toStdString();
            // Comparing the whole list also proves that the first failing check ends the checking:
            // a second message would fail the case.
            EXPECT_EQ(messages().texts(), QStringList{c.message}) << what.toStdString();
            continue;
        }
        EXPECT_EQ(result, QDialog::Accepted) << what.toStdString();
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
        EXPECT_EQ(dialog.m_nStartDay, c.start.day());
        EXPECT_EQ(dialog.m_nStartMonth, c.start.month());
        // The dialog gives back a year code and not the year. 1999 has code 99 and 2000 has code
        // 0, so the first case ends with a smaller code than it starts with and must still pass.
        EXPECT_EQ(dialog.m_nStartYear, dc::YearCode(c.start.year()));
        EXPECT_EQ(dialog.m_nStopDay, c.stop.day());
        EXPECT_EQ(dialog.m_nStopYear, dc::YearCode(c.stop.year()));
    }
    messages().clear();
}

TEST_F(DateDialogsTest, FixedDatesOpenOnTheStoredDatesOrToday)
{
    // Read once before the loop, so that all cases are compared with the same day.
    const QDate today = platform::clock().now().toUTC().date();
    // Year code 0 alone does not mean that no date is set: 2/1/0 is 2 January 2000, and only the
    // row with all three values 0 falls back to today. Code 100 stands for every year, so with a
    // clock in 2024 the last row opens on 14 February 2024.
    const struct {
        int day, month, year;
        QDate shown;
    } cases[] = {
        {2, 1, 0, QDate(2000, 1, 2)},
        {31, 12, 99, QDate(1999, 12, 31)},
        {0, 0, 0, today},                                  // not set
        {40, 3, 100, today},                               // a weekday of a week is no calendar date
        {14, 2, 100, QDate(today.year(), 2, 14)},          // every year: this year's
    };
    for (const auto& c : cases) {
        CHmrSelectDatesDlg dialog(QString{});
        // Both ends get the same stored date, so one expected value serves for both calendars. The
        // fields are filled before Run because the dialog opens on them.
        dialog.m_nStartDay = dialog.m_nStopDay = c.day;
        dialog.m_nStartMonth = dialog.m_nStopMonth = c.month;
        dialog.m_nStartYear = dialog.m_nStopYear = c.year;
        QDate start, stop;
        // The calendars are read while the dialog is shown. Each case shows the same date at both
        // ends, a pair that the OK pressed afterwards accepts.
        Run(dialog, [&](QDialog&) {
            const auto date = [](pluginkit::CMsacal70* k) { return QDate(k->GetYear(), k->GetMonth(), k->GetDay()); };
            start = date(dialog.StartCalendar());
            stop = date(dialog.StopCalendar());
        });
        EXPECT_EQ(start, c.shown) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(stop, c.shown) << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST_F(DateDialogsTest, RecurringDatesListTheirModesDaysAndMonths)
{
    const QDate today = platform::clock().now().date();
    {
        CHmrRecurringDateDlg dialog(CHmrRecurringDateDlg::RecurringDate, CHmrRecurringDateDlg::kHideHours, QString{});
        // The two ends cover both kinds of day code: 25 is a plain day of the month, 75 is listed
        // as ALL_DAYS. Month 0 is listed as EveryMonth.
        dialog.m_nStartDay = 25;
        dialog.m_nStartMonth = 12;
        dialog.m_nStopDay = 75;
        dialog.m_nStopMonth = 0;
        Run(dialog, [&](QDialog& shown) {
            EXPECT_EQ(shown.windowTitle(), "Select Start/Stop Recurring Dates");
            EXPECT_EQ(Items(Combo(shown, 1245)), dc::DayList(true));
            EXPECT_EQ(Items(Combo(shown, 1246)).last(), "EveryMonth");
            EXPECT_EQ(Combo(shown, 1245)->currentText(), "25");
            EXPECT_EQ(Combo(shown, 1248)->currentText(), "ALL_DAYS");
            EXPECT_EQ(Combo(shown, 1249)->currentText(), "EveryMonth");
            for (int id : {1366, 1367, 1412, 1413})
                EXPECT_TRUE(shown.findChild<QWidget*>(QString::number(id))->isHidden()) << id;
            // Only the stop lists are changed. LAST_TUE must come back as code 70 and March as 3,
            // while the start day keeps the 25 it was opened with.
            Combo(shown, 1248)->setCurrentText("LAST_TUE");
            Combo(shown, 1249)->setCurrentText("March");
        });
        EXPECT_EQ(dialog.m_nStartDay, 25);
        EXPECT_EQ(dialog.m_nStopDay, 70);
        EXPECT_EQ(dialog.m_nStopMonth, 3);
    }
    {
        // A new date in mode 2 opens on today's week and weekday and today's month.
        CHmrRecurringDateDlg dialog(CHmrRecurringDateDlg::DayOfWeekOfMonth, CHmrRecurringDateDlg::kHideHours,
                                    QString{});
        Run(dialog, [&](QDialog& shown) {
            EXPECT_EQ(shown.windowTitle(), "Select Start/Stop Day Of Week Of the Month");
            EXPECT_EQ(Items(Combo(shown, 1245)), dc::DayList(false));
            EXPECT_EQ(Items(Combo(shown, 1246)), dc::MonthList(false));
            for (int id : {1245, 1248})
                EXPECT_EQ(Combo(shown, id)->currentText(), dc::DayText(dc::WeekdayCodeOf(today))) << id;
            for (int id : {1246, 1249})
                EXPECT_EQ(Combo(shown, id)->currentText(), dc::MonthText(today.month())) << id;
        });
        // Nothing is picked in this run, so OK has to give back the very codes the dialog opened
        // on.
        EXPECT_EQ(dialog.m_nStartDay, dc::WeekdayCodeOf(today));
        EXPECT_EQ(dialog.m_nStopMonth, today.month());
    }
}

TEST_F(DateDialogsTest, ADayTheMonthDoesNotHaveIsRefusedWithTheFocusOnItsList)
{
    // April 31 with June 31 is wrong at both ends and expects the start list, so the start is
    // checked first. February 29 passes because a recurring date has no year to rule it out.
    // EveryMonth takes 31, and a weekday code such as LAST_SAT is not held against the length of
    // the month.
    const struct {
        const char *startMonth, *startDay, *stopMonth, *stopDay;
        int focus; // 0: accepted
    } cases[] = {
        {"February", "30", "March", "1", 1245},
        {"January", "1", "February", "31", 1248},
        {"April", "31", "June", "31", 1245},
        {"February", "29", "November", "30", 0},
        {"EveryMonth", "31", "September", "LAST_SAT", 0},
    };
    for (const auto& c : cases) {
        messages().clear();
        CHmrRecurringDateDlg dialog(CHmrRecurringDateDlg::RecurringDate, CHmrRecurringDateDlg::kHideHours, QString{});
        QWidget* focused = nullptr;
        const int result = Run(dialog, [&](QDialog& shown) {
            // The day is set before the month, so these cases rely on the day list keeping 30 when
            // February is chosen after it. The pair is judged when OK is pressed.
            Combo(shown, 1245)->setCurrentText(c.startDay);
            Combo(shown, 1246)->setCurrentText(c.startMonth);
            Combo(shown, 1248)->setCurrentText(c.stopDay);
            Combo(shown, 1249)->setCurrentText(c.stopMonth);
        });
        // QWidget::focusWidget gives the child that last took the focus within its window, so the
        // test does not depend on the window being the active one.
        focused = dialog.focusWidget();
        if (c.focus == 0) {
            EXPECT_EQ(result, QDialog::Accepted) << c.startMonth << " " << c.startDay;
            EXPECT_TRUE(messages().texts().isEmpty());
            continue;
        }
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(messages().texts(), QStringList{"Please select a valid date for the month"}) << c.startDay;
        // Ends the test here if no control took the focus, as the next line dereferences the
        // pointer.
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QString::number(c.focus)) << c.startMonth << " " << c.startDay;
    }
    messages().clear();
}

} // namespace

namespace {

// Has no expectations of its own and only produces the pictures. They are taken in the callback,
// before Run presses OK.
TEST_F(DateDialogsTest, Looks)
{
    CHmrSelectDatesDlg dates(QString{});
    dates.m_nStartDay = 31, dates.m_nStartMonth = 12, dates.m_nStartYear = 99;
    dates.m_nStopDay = 2, dates.m_nStopMonth = 1, dates.m_nStopYear = 0;
    Run(dates, [](QDialog& shown) { testsupport::screenshot(&shown, QStringLiteral("hmrdll-select-dates")); });
    CHmrRecurringDateDlg recurring(CHmrRecurringDateDlg::RecurringDate, CHmrRecurringDateDlg::kHideHours, QString{});
    // Shown as LAST_TUE of March at the start and ALL_DAYS of EveryMonth at the stop.
    recurring.m_nStartDay = 70, recurring.m_nStartMonth = 3, recurring.m_nStopDay = 75, recurring.m_nStopMonth = 0;
    Run(recurring, [](QDialog& shown) { testsupport::screenshot(&shown, QStringLiteral("hmrdll-recurring-dates")); });
}

} // namespace
