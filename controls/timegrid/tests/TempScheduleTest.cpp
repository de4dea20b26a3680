// The Temporary Schedules dialog and the date dialog.
#include "CDateRangeDlg.h"
#include "CMsacal70.h"
#include "CSpreadSheet.h"
#include "CTempScheduleDlg.h"
#include "Clock.h"
#include "GridInput.h"
#include "ShownBoxes.h"
#include "TimegridFixture.h"
#include "TimegridIds.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace timegrid;
using namespace tgtest;
using pluginkit::CMsacal70;

const QString Empty = QStringLiteral("0000ff");
// Day 1 with an event at 06:30 and dates in 1998; day 2 empty with recurring dates.
const QString TempPart = QStringLiteral("061e00") + repeat(Empty, 5) + QStringLiteral("620101620c1f") + repeat(Empty, 6) +
                         QStringLiteral("640021610a4b");

QString scheduleWithTempPart()
{
    return wellFormedSchedule(VN36A, 5).left(370) + TempPart;
}

QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

TEST(TempSchedule, ShowsTheTemporaryDaysAndTheirDates)
{
    HostedControl host(VN36A);
    host->SetWholeSchedule(scheduleWithTempPart(), 0);
    CTempScheduleDlg dialog(host.grid(), host.grid()->Settings(), true, host.grid()->TempPart(), host.grid()->States());
    EXPECT_EQ(dialog.windowTitle(), "Temporary Schedules");
    CScheduleCells* cells = dialog.Cells();
    EXPECT_EQ(cells->Rows(), 2);
    EXPECT_EQ(cells->Cols(), 6);
    pluginkit::CSpreadSheet* grid = dialog.Grid();
    grid->SetCol(0);
    grid->SetRow(2);
    EXPECT_EQ(grid->Text(), "Tmp2");
    EXPECT_EQ(cells->Text(1, 1), "06:30");
    EXPECT_EQ(cells->State(1, 1), Occupied);
    EXPECT_EQ(child<QLabel>(&dialog, IDC_TEMP1_DATES)->text(),
              "Temporary 1:\nStartDate :  January 1 1998\nStop Date :  December 31 1998");
    EXPECT_EQ(child<QLabel>(&dialog, IDC_TEMP2_DATES)->text(),
              "Temporary 2:\nStartDate :  Every Month FIRST_Sun EVERY_YEAR\nStop Date :  October ALL_DAYS 1997");
    EXPECT_TRUE(child<QPushButton>(&dialog, IDC_ORGANIZE_TIMES)->isHidden());
    for (int s = 0; s < 4; ++s)
        EXPECT_FALSE(child<QRadioButton>(&dialog, StateButtonIds[s])->isHidden()) << s;
    EXPECT_EQ(child<QRadioButton>(&dialog, StateButtonIds[Bypass]), nullptr) << "bypass is never offered";
    EXPECT_EQ(dialog.BuildTempString(), TempPart);
    EXPECT_EQ(dialog.BuildTempString().size(), 96);

    std::unique_ptr<QMenu> menu(dialog.CreateCellMenu());
    EXPECT_EQ(menuTexts(menu.get()), (QStringList{"&Copy", "&Paste", "&Occ", "&UnOcc", "&StndBy", "Un&Con"}));
}

TEST(TempSchedule, AShortPartLoadsAsFarAsItGoes)
{
    HostedControl host(VN36A);
    CTempScheduleDlg dialog(host.grid(), host.grid()->Settings(), true, QStringLiteral("0a0f000b1e0"),
                            host.grid()->States());
    EXPECT_EQ(dialog.Cells()->Text(1, 1), "10:15");
    EXPECT_EQ(dialog.Cells()->State(1, 1), Occupied);
    EXPECT_EQ(dialog.Cells()->Text(1, 2), "");
    EXPECT_EQ(dialog.Cells()->State(1, 2), Unconfigured) << "a missing state digit reads as f: 0f, no state";
    EXPECT_EQ(dialog.Dates(1), "000000000000");
    EXPECT_EQ(dialog.BuildTempString(), QStringLiteral("0a0f00") + repeat(Empty, 5) + "000000000000" +
                                            repeat(Empty, 6) + "000000000000");
}

TEST(TempSchedule, EditsWorkWithoutEventsOrTheStandbyLimit)
{
    HostedControl host(VN36A);
    host->SetWholeSchedule(scheduleWithTempPart(), 0);
    QSignalSpy changes(&*host, &CQENScheduleCtrl::OnChangeSchedule);
    QSignalSpy values(&*host, &CQENScheduleCtrl::OnCellValueChange);
    CTempScheduleDlg dialog(host.grid(), host.grid()->Settings(), true, host.grid()->TempPart(), host.grid()->States());
    CScheduleCells* cells = dialog.Cells();
    cells->SetText(1, 2, QStringLiteral("07"));
    dialog.CompleteTypedTime(2, 1);
    EXPECT_EQ(cells->Text(1, 2), "07:00");
    dialog.Grid()->SetActiveCell(2, 1);
    for (int col : {2, 3, 4}) {
        dialog.Grid()->SetActiveCell(col, 1);
        dialog.SetCurrentState(Standby);
    }
    EXPECT_EQ(cells->StandbyCount(1), 3);
    EXPECT_TRUE(shownMessages().isEmpty());

    // Duplicates: the question of this dialog; a pasted duplicate keeps the old text.
    cells->SetText(1, 3, QStringLiteral("06:30"));
    testsupport::messages().answer(platform::IDNO);
    bool cancel = false;
    emit dialog.Grid()->LeaveCell(3, 1, 4, 1, &cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(shownMessages(), QStringList{"Duplicate Entries in the Row. Do you want to continue ?"});
    testsupport::messages().clear();
    host.select(1, 1);
    host.cells()->SetText(1, 1, QStringLiteral("06:30"));
    host->SetState(1, 1, 1, 1, Bypass - 1);
    host.grid()->CopyCells();
    dialog.Grid()->SetSelection(5, 2, 6, 2);
    dialog.Grid()->SetActiveCell(5, 2);
    dialog.PasteCells();
    EXPECT_EQ(cells->Text(2, 5), "06:30");
    EXPECT_EQ(cells->State(2, 5), Standby) << "the copied state, whatever the type";
    dialog.Grid()->SetActiveCell(4, 1);
    dialog.Grid()->ClearSelection();
    dialog.PasteCells();
    EXPECT_EQ(cells->Text(1, 4), "") << "06:30 is in the row";
    EXPECT_EQ(shownMessages(), QStringList{"Duplicate Entry in the Cells."});
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(values.count(), 0);
}

// Typed as the user types, on the shown dialog: a Tab out of a duplicate asks in the program's own
// box, answered from inside the leave, and No keeps the cell.
TEST(TempSchedule, ATabOutOfADuplicateAsksInARealBoxAndTheGridGoesOn)
{
    HostedControl host(VN36A);
    host->SetWholeSchedule(scheduleWithTempPart(), 0);
    CTempScheduleDlg dialog(host.grid(), host.grid()->Settings(), true, host.grid()->TempPart(), host.grid()->States());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    testsupport::ShownBoxes boxes;
    boxes.answer(QMessageBox::No);
    ASSERT_TRUE(plugintest::TypeIntoCell(*dialog.Grid(), 3, 1, "06:30", Qt::Key_Tab));
    EXPECT_EQ(boxes.texts(), QStringList{"Duplicate Entries in the Row. Do you want to continue ?"});
    EXPECT_EQ(dialog.Cells()->Text(1, 3), "06:30");
    EXPECT_EQ(dialog.Grid()->ActiveCol(), 3);
    EXPECT_FALSE(dialog.Grid()->IsEditing());
}

TEST(TempSchedule, TheGridTakesAChangedPartOnOKOnly)
{
    HostedControl host(VN36A);
    const QString schedule = scheduleWithTempPart();
    host->SetWholeSchedule(schedule, 0);
    QSignalSpy changes(&*host, &CQENScheduleCtrl::OnChangeSchedule);
    auto* button = child<QPushButton>(host.grid(), IDC_TEMP_SCHEDULE);

    whenModal([](QWidget* dialog) {
        auto* temp = qobject_cast<CTempScheduleDlg*>(dialog);
        temp->Grid()->SetActiveCell(2, 1);
        temp->SetCurrentState(Occupied);
        child<QPushButton>(dialog, IDCANCEL)->click();
    });
    button->click();
    EXPECT_EQ(host->GetWholeSchedule(0), schedule);
    EXPECT_EQ(changes.count(), 0);

    whenModal([](QWidget* dialog) { child<QPushButton>(dialog, IDOK)->click(); });
    button->click();
    EXPECT_EQ(changes.count(), 0) << "nothing changed";

    whenModal([](QWidget* dialog) {
        auto* temp = qobject_cast<CTempScheduleDlg*>(dialog);
        temp->Cells()->SetText(2, 1, QStringLiteral("09:15"));
        temp->Grid()->SetActiveCell(1, 2);
        child<QRadioButton>(dialog, StateButtonIds[Unoccupied])->click();
        child<QPushButton>(dialog, IDOK)->click();
    });
    button->click();
    const QString changed = schedule.left(370 + 48) + QStringLiteral("090f01") + schedule.mid(370 + 54);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.front().front().toString(), changed);
    EXPECT_EQ(host->GetWholeSchedule(0), changed);
}

TEST(TempSchedule, AutoOrganizeSortsTheDaysOnOK)
{
    HostedControl host(VN36A);
    host->SetShowOrganize(1);
    const QString part = QStringLiteral("120000") + QStringLiteral("060000") + repeat(Empty, 4) + "620101620101" +
                         repeat(Empty, 6) + "000000000000";
    host->SetWholeSchedule(wellFormedSchedule(VN36A, 2).left(370) + part, 0);
    CTempScheduleDlg dialog(host.grid(), host.grid()->Settings(), true, host.grid()->TempPart(), host.grid()->States());
    EXPECT_FALSE(child<QPushButton>(&dialog, IDC_ORGANIZE_TIMES)->isHidden());
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(dialog.TempPart().left(12), "060000120000");
}

TEST(TempSchedule, ReadOnlyLocksTheDialog)
{
    HostedControl host(VN36A);
    CTempScheduleDlg dialog(host.grid(), host.grid()->Settings(), false, TempPart, host.grid()->States());
    EXPECT_FALSE(child<QPushButton>(&dialog, IDC_TEMP1_DATE_BUTTON)->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(&dialog, StateButtonIds[Occupied])->isEnabled());
    EXPECT_FALSE(dialog.Grid()->Table()->item(0, 0)->flags() & Qt::ItemIsEditable);
    std::unique_ptr<QMenu> menu(dialog.CreateCellMenu());
    EXPECT_FALSE(menu->actions().front()->isEnabled());
}

TEST(TempSchedule, HelpGoesToTheNewestControl)
{
    HostedControl first(VN36A);
    HostedControl second(VN36A);
    QSignalSpy firstHelp(&*first, &CQENScheduleCtrl::TempSchedHelpButtonClicked);
    QSignalSpy secondHelp(&*second, &CQENScheduleCtrl::TempSchedHelpButtonClicked);
    CTempScheduleDlg dialog(first.grid(), first.grid()->Settings(), true, TempPart, first.grid()->States());
    child<QPushButton>(&dialog, IDC_TEMP_HELP)->click();
    EXPECT_EQ(firstHelp.count(), 0);
    EXPECT_EQ(secondHelp.count(), 1);
}

TEST(TempSchedule, WithoutAFocusItsInputIsTakenAsHandled)
{
    HostedControl host(VN36A);
    CTempScheduleDlg dialog(host.grid(), host.grid()->Settings(), true, TempPart, host.grid()->States());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.Grid()->setFocus();
    ASSERT_TRUE(QApplication::focusWidget() != nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(dialog.PreTranslateMessage(&dialog, &escape));

    QApplication::focusWidget()->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(dialog.PreTranslateMessage(dialog.Grid(), &escape));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape did not reach the dialog";
    QEvent paint(QEvent::UpdateRequest);
    EXPECT_FALSE(dialog.PreTranslateMessage(&dialog, &paint));

    dialog.Grid()->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DateRange, ChecksTheDatesBeforeItCloses)
{
    const struct {
        int startDay, startMonth, startYear, stopDay, stopMonth, stopYear;
        const char* message; // empty: accepted
    } cases[] = {
        {1, 1, 1998, 1, 1, 1998, ""},
        {2, 1, 1998, 1, 1, 1998, "Error, Stop Date Has To Be Later Than The Start Date."},
        {31, 12, 2096, 31, 12, 2096, ""},
        {1, 1, 2097, 1, 1, 2097, "Please select an year between 1997 and 2096."},
        {31, 12, 1996, 1, 1, 1998, "Please select an year between 1997 and 2096."},
        {1, 1, 1998, 1, 1, 2097, "Please Select An Year Between 1997 and 2096"},
        {0, 0, 0, 1, 1, 1998, "Please Select A Start Date"},
        {1, 1, 1998, 0, 0, 0, "Please Select A Stop Date"},
        {1, 3, 1997, 28, 2, 1998, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.startDay) + "." + std::to_string(c.startMonth) + "." + std::to_string(c.startYear));
        testsupport::messages().clear();
        CDateRangeDlg dialog(nullptr);
        dialog.StartCalendar()->SetDate(short(c.startDay), short(c.startMonth), short(c.startYear));
        dialog.StopCalendar()->SetDate(short(c.stopDay), short(c.stopMonth), short(c.stopYear));
        child<QPushButton>(&dialog, IDOK)->click();
        const bool accepted = QString::fromLatin1(c.message).isEmpty();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, accepted);
        EXPECT_EQ(shownMessages(), accepted ? QStringList{} : QStringList{QString::fromLatin1(c.message)});
        if (accepted) {
            EXPECT_EQ(dialog.Dates().start.yearCode, c.startYear % 100);
            EXPECT_EQ(dialog.Dates().stop.day, c.stopDay);
        }
    }
}

TEST(DateRange, OpensOnTheDatesOrOnTodayForARecurringCode)
{
    CDateRangeDlg initial(nullptr);
    EXPECT_EQ(initial.StartCalendar()->GetYear(), 1998);
    EXPECT_EQ(initial.StartCalendar()->GetDay(), 1);
    EXPECT_EQ(EncodeTempDates(initial.Dates()), "620101620101");

    platform::VirtualClock clock(QDateTime(QDate(2031, 5, 17), QTime(10, 0)));
    const struct {
        const char* digits;
        bool startToday, stopToday;
    } cases[] = {{"620101620c1f", false, false}, {"640021610a4b", true, false}, {"620100620101", true, false},
                 {"620c20620c1f", true, false}, {"6201016a0101", false, true}, {"000101000000", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        const TempDates dates = DecodeTempDates(QString::fromLatin1(c.digits));
        CDateRangeDlg dialog(nullptr, dates);
        const auto shows = [](const CMsacal70* calendar) {
            return QDate(calendar->GetYear(), calendar->GetMonth(), calendar->GetDay());
        };
        const QDate today(2031, 5, 17);
        if (c.startToday) {
            EXPECT_EQ(shows(dialog.StartCalendar()), today);
        } else {
            EXPECT_EQ(shows(dialog.StartCalendar()),
                      QDate(YearFromCode(dates.start.yearCode), dates.start.month, dates.start.day));
        }
        if (c.stopToday) {
            EXPECT_EQ(shows(dialog.StopCalendar()), today);
        }
        EXPECT_EQ(EncodeTempDates(dialog.Dates()), c.digits) << "the codes change only on OK";
    }
}

TEST(DateRange, TheTemporaryDayTakesTheDatesOnOK)
{
    HostedControl host(VN36A);
    CTempScheduleDlg dialog(host.grid(), host.grid()->Settings(), true, TempPart, host.grid()->States());
    whenModal([](QWidget* modal) { child<QPushButton>(modal, IDCANCEL)->click(); });
    child<QPushButton>(&dialog, IDC_TEMP2_DATE_BUTTON)->click();
    EXPECT_EQ(dialog.Dates(2), "640021610a4b");

    whenModal([](QWidget* modal) {
        auto* dates = qobject_cast<CDateRangeDlg*>(modal);
        dates->StartCalendar()->SetDate(4, 7, 2001);
        dates->StopCalendar()->SetDate(9, 8, 2001);
        child<QPushButton>(modal, IDOK)->click();
    });
    child<QPushButton>(&dialog, IDC_TEMP1_DATE_BUTTON)->click();
    EXPECT_EQ(dialog.Dates(1), "010704010809");
    EXPECT_EQ(child<QLabel>(&dialog, IDC_TEMP1_DATES)->text(),
              "Temporary 1:\nStartDate :  July 4 2001\nStop Date :  August 9 2001");
}

TEST(DateRange, RecurringChoicesKeepAndMakeTheirCodes)
{
    HostedControl host(VN36A);
    CTempScheduleDlg dialog(host.grid(), host.grid()->Settings(), true, TempPart, host.grid()->States());
    whenModal([](QWidget* modal) {
        auto* dates = qobject_cast<CDateRangeDlg*>(modal);
        EXPECT_EQ(dates->DayRepeat(false)->currentText(), "FIRST_Sun");
        EXPECT_EQ(dates->MonthRepeat(false)->currentText(), "Every Month");
        EXPECT_EQ(dates->YearRepeat(false)->currentText(), "EVERY_YEAR");
        EXPECT_EQ(dates->DayRepeat(true)->currentText(), "ALL_DAYS");
        EXPECT_EQ(dates->MonthRepeat(true)->currentIndex(), 0);
        EXPECT_EQ(dates->StopCalendar()->GetMonth(), 10);
        child<QPushButton>(modal, IDOK)->click();
    });
    child<QPushButton>(&dialog, IDC_TEMP2_DATE_BUTTON)->click();
    EXPECT_EQ(dialog.Dates(2), "640021610a4b");

    whenModal([](QWidget* modal) {
        auto* dates = qobject_cast<CDateRangeDlg*>(modal);
        dates->StartCalendar()->SetDate(3, 3, 2001);
        dates->DayRepeat(false)->setCurrentText("LAST_Sat");
        dates->MonthRepeat(false)->setCurrentIndex(0);
        dates->YearRepeat(false)->setCurrentIndex(0);
        dates->StopCalendar()->SetDate(9, 8, 2001);
        dates->DayRepeat(true)->setCurrentIndex(0);
        dates->MonthRepeat(true)->setCurrentText("Every Month");
        dates->YearRepeat(true)->setCurrentText("EVERY_YEAR");
        child<QPushButton>(modal, IDOK)->click();
    });
    child<QPushButton>(&dialog, IDC_TEMP2_DATE_BUTTON)->click();
    EXPECT_EQ(dialog.Dates(2), "01034a640009");

    // Only the parts that are dates on both sides are compared.
    testsupport::messages().clear();
    CDateRangeDlg dates(nullptr);
    dates.StartCalendar()->SetDate(1, 5, 1998);
    dates.YearRepeat(false)->setCurrentText("EVERY_YEAR");
    dates.StopCalendar()->SetDate(30, 4, 2001);
    dates.OnOK();
    EXPECT_EQ(shownMessages(), QStringList{"Error, Stop Date Has To Be Later Than The Start Date."});
    testsupport::messages().clear();
    dates.MonthRepeat(true)->setCurrentText("Every Month");
    dates.OnOK();
    EXPECT_EQ(shownMessages(), QStringList{});
    EXPECT_EQ(EncodeTempDates(dates.Dates()), "64050101001e");
}

} // namespace
