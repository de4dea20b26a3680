// The weekly schedule editor: its working copy, the day bars and what Save, Update and Delete store.
#include "CSpreadSheet.h"
#include "CWeeklyScheduleDlg.h"
#include "GridInput.h"
#include "ScheduleGrids.h"
#include "SchedulesFixture.h"
#include "VN36BStrings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

namespace {

// Controls are looked up by two ids, the editor and the control in it: "223" is the weekly editor
// here and "224" the temporary one. Within an editor these tests use "227" to create, "212" for
// the name, "226" to save or update, "229" to apply events and "234" to delete.
class WeeklyEditorTest : public SchedulesTest {
protected:
    vn36b::CWeeklyScheduleDlg& Editor()
    {
        return *static_cast<vn36b::CWeeklyScheduleDlg*>(Page().Editor(vn36b::CGlobalSchedule::WeeklyKind));
    }
    pluginkit::CSpreadSheet* DayGrid() { return Control<pluginkit::CSpreadSheet>("223", "1052"); }
    // Reads one cell of a day's bar. Rows count from 1 (day 0 is row 1), while the cell number
    // counts from 0 and sits one column further right. The grid's Row and Col stay on the cell
    // that was read.
    QColor Cell(int row, int cell)
    {
        DayGrid()->SetRow(row);
        DayGrid()->SetCol(cell + 1);
        return DayGrid()->BackColor();
    }
    // Create, a name, Save.
    void CreateAndSave(const QString& name)
    {
        Press("223", "227");
        Type("223", "212", name);
        Press("223", "226");
    }
    // The stored day as twelve numbers, a start minute and a mode for each of six events. With
    // several weeks stored, the one with the lowest array index answers; with no row the result is
    // an empty string, which fails the comparisons below.
    QString DayRow(int day)
    {
        QSqlQuery q = Db().Query("SELECT \"StartTime1\", \"Mode1\", \"StartTime2\", \"Mode2\", \"StartTime3\", \"Mode3\", "
                               "\"StartTime4\", \"Mode4\", \"StartTime5\", \"Mode5\", \"StartTime6\", \"Mode6\" FROM "
                               "\"DailyConfig\" WHERE \"nWeekDay\" = ? ORDER BY \"WeeklyConfigArrayIndex\"",
                               {day});
        QStringList values;
        if (q.next())
            for (int i = 0; i < 12; ++i)
                values << q.value(i).toString();
        return values.join(' ');
    }
};

// Green paints occupied, white unoccupied and yellow standby; grey is the stretch of a day before
// its first event, or a whole day without events.
const QColor kGreen(0, 128, 0), kWhite(255, 255, 255), kGrey(128, 128, 128), kYellow(255, 255, 0);

TEST_F(WeeklyEditorTest, CreatedWeekIsStoredWithTheDefaultEvents)
{
    Open();
    Click("Weekly Schedules");
    CreateAndSave("W1");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
    EXPECT_EQ(Rows("DailyConfig"), 10);
    // Times are minutes after midnight: 480 is 08:00 and 1020 is 17:00. The four unused events
    // hold 9999 with mode 0. All ten days, the special ones included, start with the same two
    // events.
    for (int day = 0; day < 10; ++day)
        EXPECT_EQ(DayRow(day), "480 1 1020 2 9999 0 9999 0 9999 0 9999 0") << day;
    EXPECT_EQ(Children("Weekly Schedules"), QStringList{"W1"});
    // After the first save the same button becomes Update and stays disabled until something
    // differs from what is stored.
    EXPECT_EQ(Control<QPushButton>("223", "226")->text(), "Update");
    EXPECT_FALSE(Control<QPushButton>("223", "226")->isEnabled());
    EXPECT_EQ(data->m_bSchedulesChanged, 1);
    EXPECT_EQ(Page().m_bModified, 0);
    EXPECT_EQ(data->m_mapWeeklies.at("W1")->WeeklyConfigArrayIndex, 1);
    // The bar: grey before 08:00, green to 17:00, white after.
    EXPECT_EQ(Cell(1, 119), kGrey);
    // A cell covers four minutes, 360 to a day: 08:00 is 480 / 4 = cell 120, and 17:00 is 1020 / 4
    // = cell 255, so 254 is the last green one.
    EXPECT_EQ(Cell(1, 120), kGreen);
    EXPECT_EQ(Cell(1, 254), kGreen);
    EXPECT_EQ(Cell(10, 255), kWhite);
}

TEST_F(WeeklyEditorTest, ApplyEventChecksTimesAndPaintsInTimeOrder)
{
    Open();
    Click("Weekly Schedules");
    Press("223", "227");
    // SetActiveCell takes the column first, then the row. The click signal is emitted by hand so
    // that the editor moves to row 3, which is Tuesday, day 2 of the working copy.
    DayGrid()->SetActiveCell(1, 3);
    emit DayGrid()->Click(1, 3);
    EXPECT_EQ(sheet->findChild<QGroupBox*>("1000")->title(), "Summary Of Tuesday:");
    // Two events at 09:00 collide although their modes differ. The third, at an earlier time, is
    // there so that the equal pair is found among unordered rows.
    SetEvent("223", 1, "09:00", vn36b::ModeOccupied);
    SetEvent("223", 2, "09:00", vn36b::ModeStandBy);
    SetEvent("223", 3, "06:00", vn36b::ModeStandBy);
    Press("223", "229");
    EXPECT_EQ(messages().lastText(), vn36b::LoadString(vn36b::IDS_WEEKLY_DUPLICATE_TIMES));

    // Entered out of order: stored in row order, painted in time order; 23:58 paints only the last cell.
    SetEvent("223", 1, "17:00", vn36b::ModeUnOccupied);
    SetEvent("223", 2, "08:00", vn36b::ModeOccupied);
    SetEvent("223", 3, "23:58", vn36b::ModeStandBy);
    SetEvent("223", 4, "08:02", vn36b::ModeStandBy);
    // The refusal above is still in the message list and would hide whether this second Apply
    // Event was accepted.
    messages().clear();
    Press("223", "229");
    EXPECT_TRUE(messages().texts().isEmpty());
    const CDailyConfig& tuesday = Editor().WorkingCopy()->Days[2];
    // Row 1 keeps 17:00 (1020) ahead of row 2 with 08:00 (480): sorting is for the painting and
    // does not reorder the events.
    EXPECT_EQ(tuesday.Events[0].nStartTime, 1020);
    EXPECT_EQ(tuesday.Events[1].nStartTime, 480);
    EXPECT_EQ(tuesday.Events[4].nStartTime, 9999) << "no event: no time";
    EXPECT_EQ(Cell(3, 119), kGrey);
    // 480 / 4 is 120 and 482 / 4 rounds down to 120 as well.
    EXPECT_EQ(Cell(3, 120), kYellow) << "08:00 and 08:02 share the cell; the later row wins";
    EXPECT_EQ(Cell(3, 254), kYellow);
    EXPECT_EQ(Cell(3, 255), kWhite);
    EXPECT_EQ(Cell(3, 358), kWhite);
    // 23:58 is minute 1438, and 1438 / 4 rounds down to 359, the last cell of the day.
    EXPECT_EQ(Cell(3, 359), kYellow);
    EXPECT_TRUE(Control<QPushButton>("223", "226")->isEnabled());
}

// An event time outside the day (or no time at all) typed into its cell is refused at Enter with a tip,
// the cell keeping what it showed; Apply Event and Save of the weekly and the temporary editor tell
// it once, naming the cell, and take nothing of it.
TEST_F(WeeklyEditorTest, AnEventTimeOutsideTheDayIsRefusedAtEnterAndTakenByNothing)
{
    // The cases cover an hour past the day, a minute past the hour and both editors, each leaving
    // through a button that has to deal with a cell still being edited.
    const struct {
        const char* tree;
        const char* editor;
        const char* button; // Apply Event, then Save
        const char* typed;
    } cases[] = {
        {"Weekly Schedules", "223", "229", "24:30"},
        {"Weekly Schedules", "223", "226", "7:61"},
        {"Temporary Schedules", "224", "229", "25:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tree) + " " + c.typed);
        Open();
        // Qt gives keyboard focus to widgets of the active window, so the cell editor needs the
        // sheet to be active before keys are sent to it.
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        Click(c.tree);
        Press(c.editor, "227");
        auto* grid = Control<pluginkit::CSpreadSheet>(c.editor, "1046");
        ASSERT_NE(grid, nullptr);
        grid->SetCol(2);
        grid->SetRow(1);
        const QString shown = grid->Text();
        ASSERT_TRUE(plugintest::EditCellByDoubleClick(*grid, 2, 1, QLatin1String(c.typed), Qt::Key_unknown));
        // Enter is sent apart from the typing, with an earlier tip hidden in between, so that the
        // tip read below comes from Enter.
        QToolTip::hideText();
        QTest::keyClick(plugintest::OpenEditor<QLineEdit>(*grid), Qt::Key_Return);
        const QString notTaken = QStringLiteral("\"%1\" is not a time between 00:00 and 23:59; it was not taken.").arg(c.typed);
        EXPECT_EQ(QToolTip::text(), notTaken);
        ASSERT_NE(plugintest::OpenEditor<QLineEdit>(*grid), nullptr) << "Enter leaves it open";
        grid->SetCol(2);
        grid->SetRow(1);
        EXPECT_EQ(grid->Text(), shown);
        messages().clear();
        // The rows are counted before the button is pressed, so the check is for a change and not
        // for a fixed number.
        const int days = Rows("DailyConfig");
        Press(c.editor, c.button);
        plugintest::Settle();
        // Comparing the whole list also proves the count: the button tells of the bad time once,
        // with the sentence of the tip behind the name of the cell.
        EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("Start Time of row 1: ") + notTaken});
        EXPECT_EQ(Rows("DailyConfig"), days) << "nothing saved";
        grid->SetCol(2);
        grid->SetRow(1);
        EXPECT_EQ(grid->Text(), shown);
    }
}

TEST_F(WeeklyEditorTest, ResetStoresAndShowsAWeekWithoutEvents)
{
    Open();
    Click("Weekly Schedules");
    Press("223", "227");
    Press("223", "1051");
    // Cell 200 starts at minute 800, 13:20, which the default events would paint green; grey
    // therefore shows that they are gone.
    EXPECT_EQ(Cell(1, 200), kGrey) << "the bar shows what Save will store";
    Type("223", "212", "Empty");
    Press("223", "226");
    for (int day = 0; day < 10; ++day)
        EXPECT_EQ(DayRow(day), "9999 0 9999 0 9999 0 9999 0 9999 0 9999 0") << day;
}

TEST_F(WeeklyEditorTest, NamesLimitAndCopyPaste)
{
    // The controller is filled to its 20 weeks before the sheet opens, so each new name below is
    // tried with the limit already reached.
    for (int i = 1; i <= 20; ++i) {
        CWeeklyConfig weekly;
        weekly.szWeeklyConfigName = QString("W%1").arg(i);
        ASSERT_NE(Db().AddVN36BWeeklysInfo(context.m_lControllerIndex, &weekly, 1), 0);
    }
    Open();
    Click("Weekly Schedules");
    const struct {
        const char* name;
        int message;
    } cases[] = {{"", vn36b::IDS_WEEKLY_NAME_EMPTY},
                 {"My week", vn36b::IDS_WEEKLY_NAME_INVALID},
                 {"W3", vn36b::IDS_WEEKLY_NAME_EXISTS},
                 {"W21", vn36b::IDS_WEEKLY_LIMIT}};
    // One message per case also fixes the order of the checks: an empty, invalid or existing name
    // is reported as such, and the limit is told when the name itself is acceptable.
    for (const auto& c : cases) {
        messages().clear();
        Press("223", "227");
        Type("223", "212", c.name);
        if (QString(c.name).isEmpty())
            Control<QLineEdit>("223", "212")->clear();
        Press("223", "226");
        EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(c.message)}) << c.name;
    }
    EXPECT_EQ(data->m_mapWeeklies.size(), 20u);

    // A loaded schedule renamed to its own name is stored; to another's, refused.
    Click("W2");
    messages().clear();
    // The duplicate check has to leave out the schedule being edited, or storing it under its own
    // name would be refused.
    Type("223", "212", "W2");
    Press("223", "226");
    EXPECT_TRUE(messages().texts().isEmpty());
    Type("223", "212", "W3");
    Press("223", "226");
    EXPECT_EQ(messages().lastText(), vn36b::LoadString(vn36b::IDS_WEEKLY_RENAME_EXISTS));

    // Copy Monday onto Friday.
    Click("W4");
    DayGrid()->SetActiveCell(1, 2);
    Editor().OnCopyDay();
    DayGrid()->SetActiveCell(1, 2);
    Editor().OnPasteDay();
    EXPECT_FALSE(Control<QPushButton>("223", "226")->isEnabled()) << "onto itself: nothing";
    emit DayGrid()->Click(1, 2);
    // The 07:00 event is applied after OnCopyDay, yet Friday receives it below as 420. Copy thus
    // remembers which day to take, and the events are read at the paste.
    SetEvent("223", 1, "07:00", vn36b::ModeOccupied);
    Press("223", "229");
    DayGrid()->SetActiveCell(1, 6);
    Editor().OnPasteDay();
    EXPECT_EQ(Editor().WorkingCopy()->Days[5].Events[0].nStartTime, 420);
    EXPECT_EQ(Cell(6, 105), kGreen);
}

TEST_F(WeeklyEditorTest, DeleteRefusesWeekliesAMasterUses)
{
    for (const char* name : {"Used", "Shifted", "Free"}) {
        CWeeklyConfig weekly;
        weekly.szWeeklyConfigName = name;
        ASSERT_NE(Db().AddVN36BWeeklysInfo(context.m_lControllerIndex, &weekly, 1), 0);
    }
    AddGlobal(0, CGlobalScheduleConfig::Master, {1});
    // A shifted schedule keeps its master's key where a master keeps weekly index 2.
    AddGlobal(1, CGlobalScheduleConfig::Shifted, {0});
    // The follower's 2 stands where a master holds a weekly index, yet the week "Shifted", stored
    // second, can be deleted below. That number must not count as a use of the week.
    AddGlobal(2, CGlobalScheduleConfig::Follower, {2});
    Open();
    Click("Used");
    Press("223", "234");
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_WEEKLY_IN_USE)});
    EXPECT_EQ(Rows("WeeklyConfig"), 3);

    Click("Shifted");
    messages().clear();
    // The answer is set before the press because the question comes up during it.
    messages().answer(platform::IDYES);
    Press("223", "234");
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_CONFIRM_WEEKLY_DELETE)});
    EXPECT_EQ(Rows("WeeklyConfig"), 2);
    // The list goes by name and not by the order of storing, which was "Used" before "Free".
    EXPECT_EQ(Children("Weekly Schedules"), QStringList({"Free", "Used"}));
    EXPECT_EQ(Control<QLineEdit>("223", "212")->text(), "Free") << "the first left is shown";

    // Unstored edits first.
    Type("223", "212", "Free2");
    // The changed name has not been saved, so Delete stops at its message without asking for
    // confirmation.
    messages().clear();
    Press("223", "234");
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_WEEKLY_SAVE_FIRST)});
}

} // namespace

namespace {

// The day headings show whole, also in the bold face of the current cell's row; the event grid's
// mode list pops up with every mode showing.
TEST_F(WeeklyEditorTest, DayHeadingsShowWholeAndTheModeListPopsUpWhole)
{
    Open();
    Click("Weekly Schedules");
    CreateAndSave("W1");
    QHeaderView* header = DayGrid()->Table()->verticalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    EXPECT_GE(header->width(), header->sizeHint().width()) << "as wide as the style asks for its texts";
    // The bold text needs the header margin on both sides, hence twice the margin.
    for (const char* day : {"Wed", "Spe1", "Spe2", "Spe3"})
        EXPECT_GE(header->width(), QFontMetrics(bold).horizontalAdvance(day) + 2 * margin) << day;

    auto* events = Control<pluginkit::CSpreadSheet>("223", "1046");
    QTableWidget* table = events->Table();
    // The column constant counts from 1, the table model from 0.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(0, vn36b::kEventModeCol - 1)).center());
    QCoreApplication::processEvents();
    QComboBox* combo = nullptr;
    // The viewport can hold combo boxes that are not showing; the visible one belongs to the
    // click.
    for (QComboBox* editor : table->viewport()->findChildren<QComboBox*>())
        if (editor->isVisible())
            combo = editor;
    ASSERT_NE(combo, nullptr);
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(popup->isVisible());
    // The list's visible height must hold all its rows at once, so that no mode has to be scrolled
    // to.
    EXPECT_GE(combo->view()->viewport()->height(), combo->count() * combo->view()->sizeHintForRow(0));
    // The popup is a window of its own and is closed here so that it does not stay open after the
    // test.
    combo->hidePopup();
}

} // namespace
