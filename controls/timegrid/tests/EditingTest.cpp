// The user's edits in the grid dialog: typed times, leaving a cell, state commands and their rules,
// the right-click menu, copy and paste, and the host's SetState.
#include "CSpreadSheet.h"
#include "GridInput.h"
#include "ScheduleCopyBuffer.h"
#include "TimegridFixture.h"
#include "TimegridIds.h"
#include "ShownBoxes.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace timegrid;
using namespace tgtest;

const QString Empty = QStringLiteral("0000ff");
const QString DuplicateQuestion =
    QStringLiteral("There are duplicate Entries in the row. If you wish to continue please select Yes else select No.");
const QString InvalidTime = QStringLiteral("Entered time is invalid. Please enter a valid time.");
const QString StandbyLimit =
    QStringLiteral("A maximum of 2 Standby events can be selected per day. Please select another mode.");
const QString DuplicateCells = QStringLiteral("Duplicate Entry in the Cells.");

// Lists the menu in order without its separators and marks disabled entries, so one comparison
// checks wording, order and availability together.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text() + (action->isEnabled() ? "" : " (off)");
    return texts;
}

struct CellEvent {
    int row, col, state;
    QString text;
    bool operator==(const CellEvent&) const = default;
};

std::vector<CellEvent> cellEvents(const QSignalSpy& spy)
{
    std::vector<CellEvent> events;
    for (const QList<QVariant>& args : spy)
        events.push_back({args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toString()});
    return events;
}

// googletest finds this function by its name and the namespace of the type, and prints the event
// with it when a comparison fails.
void PrintTo(const CellEvent& e, std::ostream* out)
{
    *out << "(" << e.row << "," << e.col << "," << e.state << "," << e.text.toStdString() << ")";
}

TEST(ScheduleEditing, TypedTimesAreCompletedAndReportedWithTheStateBefore)
{
    // M5100 times go to the nearest quarter hour: 08:08 is 7 minutes from 08:15 and 8 from 08:00,
    // and 07:52 goes back to 07:45. 23:53 is nearer to midnight, but that belongs to the next day,
    // so it becomes 23:45.
    const struct {
        const HostSettings& settings;
        short timeFormat;
        const char* typed;
        const char* shown;
    } cases[] = {
        {VN36A, 1, "07", "07:00"},   {VN36A, 1, "07:3", "07:30"},    {VN36A, 0, "07", "07:00 am"},
        {VN36A, 0, "14", "14:00 pm"}, {M5100, 1, "08:08", "08:15"},   {M5100, 1, "23:53", "23:45"},
        {M5100, 1, "07:52", "07:45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.settings.host) + " " + c.typed);
        HostedControl host(c.settings);
        host->SetnTimeFormat(c.timeFormat);
        host->SetState(1, 1, 1, 1, 1);
        QSignalSpy values(&*host, &CQENScheduleCtrl::OnCellValueChange);
        host.cells()->SetText(1, 1, QString::fromLatin1(c.typed));
        host.grid()->CompleteTypedTime(1, 1);
        EXPECT_EQ(host.text(1, 1), c.shown);
        EXPECT_EQ(cellEvents(values), (std::vector<CellEvent>{{1, 1, 1, QString::fromLatin1(c.shown)}}));
    }
    // A 12-hour "14:00 pm" is hour 14, never 26.
    HostedControl host;
    host->SetnTimeFormat(0);
    host->SetState(1, 1, 1, 1, 1);
    host.cells()->SetText(1, 1, QStringLiteral("14"));
    host.grid()->CompleteTypedTime(1, 1);
    EXPECT_EQ(host->GetWholeSchedule(0).mid(10, 6), "0e0000");
}

TEST(ScheduleEditing, TypingInTheGrid)
{
    HostedControl host;
    host->SetState(1, 2, 1, 2, 1);
    QSignalSpy changes(&*host, &CQENScheduleCtrl::OnChangeSchedule);
    QSignalSpy values(&*host, &CQENScheduleCtrl::OnCellValueChange);
    QTableWidget* table = host.grid()->Grid()->Table();
    // SetActiveCell takes the column first, unlike text() and SetState, so 2, 1 is row 1, column
    // 2.
    host.grid()->Grid()->SetActiveCell(2, 1);
    // The key 0 both opens the editor and is its first character; the 7 then goes to the editor
    // and makes 07. The editor can be looked up only after this key.
    QTest::keyClick(table, Qt::Key_0);
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(changes.count(), 1) << "the editor opening tells the host";
    QTest::keyClick(editor, Qt::Key_7);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.text(1, 2), "07:00");
    // When the editor opens the cell has no time yet, so its Occupied state turns into
    // Unconfigured, and the event reports that. Closing the editor builds the string again, and
    // now the cell's colour gives the state back: 070000 at digit 16, the second cell.
    EXPECT_EQ(cellEvents(values), (std::vector<CellEvent>{{1, 2, Unconfigured, "07:00"}}))
        << "a cell without a time is unconfigured once the editor opened";
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(host.grid()->StoredString().mid(16, 6), "070000") << "closing the editor rebuilds the string";
}

TEST(ScheduleEditing, LeavingACellChecksItsTime)
{
    HostedControl host;
    host->SetState(1, 1, 1, 3, 1);
    host.cells()->SetText(1, 1, QStringLiteral("06:00"));
    host.cells()->SetText(1, 2, QStringLiteral("06:00"));
    testsupport::messages().answer(platform::IDNO);
    // CheckLeftCell takes the column, then the row, and returns whether the cell may be left: No
    // to the question gives false, Yes gives true. The question comes again the second time
    // because the duplicate is still there.
    EXPECT_FALSE(host.grid()->CheckLeftCell(2, 1));
    testsupport::messages().answer(platform::IDYES);
    EXPECT_TRUE(host.grid()->CheckLeftCell(2, 1));
    EXPECT_EQ(shownMessages(), (QStringList{DuplicateQuestion, DuplicateQuestion}));
    EXPECT_EQ(testsupport::messages().messages().front().type, unsigned(platform::MB_YESNO));

    // The user clicking another cell: No keeps him in the duplicate.
    testsupport::messages().clear();
    QTableWidget* table = host.grid()->Grid()->Table();
    host.grid()->Grid()->SetActiveCell(2, 1);
    testsupport::messages().answer(platform::IDNO);
    // A real mouse click, so the refusal must also hold against the table's own move: the active
    // cell has to be row 1, column 2 and not the one clicked.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(3, 3)).center());
    EXPECT_EQ(host.grid()->Grid()->ActiveRow(), 1);
    EXPECT_EQ(host.grid()->Grid()->ActiveCol(), 2);
    EXPECT_EQ(shownMessages(), QStringList{DuplicateQuestion});

    testsupport::messages().clear();
    // An invalid time offers no choice: a warning is shown, the text is cleared, the state becomes
    // Unconfigured although it was Occupied, and the cell is active again.
    host.cells()->SetText(1, 3, QStringLiteral("25:00"));
    EXPECT_FALSE(host.grid()->CheckLeftCell(3, 1));
    EXPECT_EQ(shownMessages(), QStringList{InvalidTime});
    EXPECT_EQ(testsupport::messages().messages().front().type, unsigned(platform::MB_OK | platform::MB_ICONWARNING));
    EXPECT_EQ(host.text(1, 3), "");
    EXPECT_EQ(host->GetState(1, 3), Unconfigured);
    EXPECT_EQ(host.grid()->Grid()->ActiveCol(), 3);

    // Calvane: a valid time takes its column's state.
    HostedControl calvane(M5100, {520, 220});
    calvane.cells()->SetText(1, 2, QStringLiteral("17:00"));
    EXPECT_TRUE(calvane.grid()->CheckLeftCell(2, 1));
    EXPECT_EQ(calvane->GetState(1, 2), Unoccupied);
}

// Typed as the user types, on the shown control: a Tab out of a duplicate time asks in the program's
// own box, answered from inside the leave; No keeps the cell, Yes moves on.
TEST(ScheduleEditing, ATabOutOfADuplicateAsksInARealBoxAndTheGridGoesOn)
{
    HostedControl host;
    host->SetState(1, 1, 1, 3, 1);
    host.cells()->SetText(1, 1, QStringLiteral("06:00"));
    host.dialog->activateWindow();
    // Typed keys reach the cell editor through the focus, which needs an active window; without
    // the wait the typing could go astray.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.dialog.get()));
    pluginkit::CSpreadSheet& grid = *host.grid()->Grid();
    {
        // The answer is set before the typing, since the box opens inside TypeIntoCell and has to
        // be answered there. The enclosing braces end this object's life before the second one is
        // made.
        testsupport::ShownBoxes boxes;
        boxes.answer(QMessageBox::No);
        ASSERT_TRUE(plugintest::TypeIntoCell(grid, 2, 1, "06:00", Qt::Key_Tab));
        EXPECT_EQ(boxes.texts(), QStringList{DuplicateQuestion});
        EXPECT_EQ(host.text(1, 2), "06:00");
        EXPECT_EQ(grid.ActiveCol(), 2) << "No keeps the duplicate";
    }
    host.dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.dialog.get()));
    testsupport::ShownBoxes boxes;
    boxes.answer(QMessageBox::Yes);
    ASSERT_TRUE(plugintest::TypeIntoCell(grid, 2, 1, "06:00", Qt::Key_Tab));
    EXPECT_EQ(boxes.texts(), QStringList{DuplicateQuestion});
    EXPECT_EQ(grid.ActiveCol(), 3);
    EXPECT_FALSE(grid.IsEditing());
}

TEST(ScheduleEditing, StateCommandsTellTheHostTheNewSchedule)
{
    HostedControl host;
    host.cells()->SetText(1, 1, QStringLiteral("06:00"));
    host.select(1, 1);
    QSignalSpy changes(&*host, &CQENScheduleCtrl::OnChangeSchedule);
    child<QRadioButton>(host.grid(), StateButtonIds[Occupied])->click();
    EXPECT_EQ(host->GetState(1, 1), Occupied);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.front().front().toString().mid(10, 6), "060000") << "the string after the change";

    // A block gets the state; the unconfigured state clears the texts.
    host.select(1, 1, 2, 2);
    host.grid()->SetCurrentState(Unconfigured);
    EXPECT_EQ(host.text(1, 1), "");
    for (const auto& [r, c] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}})
        EXPECT_EQ(host->GetState(short(r), short(c)), Unconfigured);
    EXPECT_EQ(changes.count(), 2);

    // A right click remembers its cell for the next command.
    host.select(1, 1);
    host.cells()->SetText(1, 1, QStringLiteral("06:00"));
    host.cells()->SetText(3, 4, QStringLiteral("09:00"));
    // The remembered cell goes before the selection, for one command: Standby lands in row 3,
    // column 4 although row 1, column 1 is selected, and the next command uses the selection
    // again.
    host.cells()->Remember(3, 4);
    // The caller owns the menu and has to delete it. Its actions carry their command ids as object
    // names, the same ids that the radio buttons have.
    std::unique_ptr<QMenu> menu(host.grid()->CreateCellMenu());
    menu->findChild<QAction*>(QString::number(StateButtonIds[Standby]))->trigger();
    EXPECT_EQ(host->GetState(3, 4), Standby);
    EXPECT_EQ(host->GetState(1, 1), Unconfigured);
    host.grid()->SetCurrentState(Occupied);
    EXPECT_EQ(host->GetState(1, 1), Occupied) << "the remembered cell was forgotten";

}

// A state set without a time lasts until the string is next built. The build makes it Unconfigured
// but leaves the colour, and a later build takes the state from the colour once there is a time.
// The colour is therefore data: painting such a cell grey here would lose Standby.
TEST(ScheduleEditing, RebuiltACellWithoutATimeIsUnconfigured)
{
    HostedControl host;
    host->SetState(5, 5, 5, 5, Standby);
    EXPECT_EQ(host->GetState(5, 5), Standby);
    const QColor standby = host.cells()->BackColor(5, 5);
    host.grid()->BuildScheduleString();
    EXPECT_EQ(host->GetState(5, 5), Unconfigured);
    EXPECT_EQ(host.cells()->BackColor(5, 5), standby) << "a time typed later takes the state it shows";
    host.cells()->SetText(5, 5, QStringLiteral("07:15"));
    host.grid()->BuildScheduleString();
    EXPECT_EQ(host->GetState(5, 5), Standby);
}

TEST(ScheduleEditing, K2410AllowsTwoStandbyEventsADay)
{
    HostedControl host(K2410, {540, 220});
    host->SetState(1, 1, 1, 2, Standby);
    host.select(1, 3);
    QSignalSpy changes(&*host, &CQENScheduleCtrl::OnChangeSchedule);
    // Columns 1 and 2 already hold Standby. The third is refused before anything changes: a
    // message, but no state and no signal.
    child<QRadioButton>(host.grid(), StateButtonIds[Standby])->click();
    EXPECT_EQ(shownMessages(), QStringList{StandbyLimit});
    EXPECT_EQ(host->GetState(1, 3), Unconfigured);
    EXPECT_EQ(changes.count(), 0);
    // A block that would make a third one is refused as a whole.
    testsupport::messages().clear();
    // Row 2 has no Standby yet and could take one, but row 1 could not, so neither cell changes.
    host.select(1, 3, 2, 3);
    host.grid()->SetCurrentState(Standby);
    EXPECT_EQ(shownMessages(), QStringList{StandbyLimit});
    EXPECT_EQ(host->GetState(2, 3), Unconfigured);

    // Paste: the cells before the refused one stay, and the host hears of them.
    testsupport::messages().clear();
    // The source is row 2, with Occupied at 08:00 and Standby at 09:00. Pasted on row 1, the first
    // fits and the second would be that row's third Standby. SetState raises no OnChangeSchedule,
    // so the single signal counted below is the paste's.
    host->SetState(2, 3, 2, 3, Occupied);
    host->SetState(2, 4, 2, 4, Standby);
    host.cells()->SetText(2, 3, QStringLiteral("08:00"));
    host.cells()->SetText(2, 4, QStringLiteral("09:00"));
    host.select(2, 3, 2, 4);
    host.grid()->CopyCells();
    host.select(1, 3, 1, 4);
    QSignalSpy values(&*host, &CQENScheduleCtrl::OnCellValueChange);
    host.grid()->PasteCells();
    EXPECT_EQ(shownMessages(), QStringList{StandbyLimit});
    EXPECT_EQ(host.text(1, 3), "08:00");
    EXPECT_EQ(host->GetState(1, 3), Occupied);
    EXPECT_EQ(host.text(1, 4), "") << "the refused cell keeps what it had";
    EXPECT_EQ(host->GetState(1, 4), Unconfigured);
    EXPECT_EQ(cellEvents(values), (std::vector<CellEvent>{{1, 3, Occupied, "08:00"}}));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.front().front().toString(), host.grid()->StoredString());

    // The buttons offer a column's choices; a block over columns only the unconfigured state.
    const auto shown = [&] {
        QList<int> states;
        for (int s = 0; s < StateCount; ++s)
            if (child<QRadioButton>(host.grid(), StateButtonIds[s])->isVisible())
                states << s;
        return states;
    };
    // The sheet's signals are emitted by hand in place of the mouse, column before row. Column 2
    // offers Unoccupied and column 3 Occupied, both with Standby.
    emit host.grid()->Grid()->Click(2, 1);
    EXPECT_EQ(shown(), (QList<int>{Unconfigured, Unoccupied, Standby}));
    emit host.grid()->Grid()->Click(3, 1);
    EXPECT_EQ(shown(), (QList<int>{Unconfigured, Occupied, Standby}));
    EXPECT_TRUE(child<QRadioButton>(host.grid(), StateButtonIds[Occupied])->isChecked()) << "the cell's state";
    emit host.grid()->Grid()->SelChange(1, 1, 2, 3, 1, 1);
    EXPECT_EQ(shown(), QList<int>{Unconfigured});
}

TEST(ScheduleEditing, SetStateOfABlock)
{
    HostedControl host;
    EXPECT_EQ(host->SetState(-1, -1, 0, 0, 1), 1);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 6; ++c)
            ASSERT_EQ(host->GetState(short(r), short(c)), Occupied) << r << "," << c;
    host->SetState(1, 1, 1, 1, 4);
    host->SetState(1, 1, 1, 1, -1);
    EXPECT_EQ(host->GetState(1, 1), Occupied) << "bypass and negative states change nothing";

    // A start beyond the grid becomes 1, and a stop before the start or beyond the grid becomes
    // the start. So 12,9 to 2,2 covers rows and columns 1 to 2; 12,2 to 11,3 covers row 1, columns
    // 2 to 3; 3,2 to 1,1 is one cell. A start of -1 with a stop of 0 takes the whole direction.
    const struct {
        short startRow, startCol, stopRow, stopCol;
        const char* rows; // the rows and columns that change
        const char* cols;
    } cases[] = {
        {2, 3, 4, 5, "234", "345"}, {3, 2, 1, 1, "3", "2"},   {12, 9, 2, 2, "12", "12"}, {12, 2, 11, 3, "1", "23"},
        {-1, 6, 0, 0, "123456789:", "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.startRow) + "," + std::to_string(c.startCol));
        host->SetState(-1, -1, 0, 0, Occupied);
        host->SetState(c.startRow, c.startCol, c.stopRow, c.stopCol, Standby);
        for (int r = 1; r <= 10; ++r)
            for (int col = 1; col <= 6; ++col) {
                // Rows and columns are written as one character each, counted from '0', so row 10
                // is ':', the character after '9'.
                const bool inside = QString::fromLatin1(c.rows).contains(QChar('0' + r)) &&
                                    QString::fromLatin1(c.cols).contains(QChar('0' + col));
                EXPECT_EQ(host->GetState(short(r), short(col)), inside ? Standby : Occupied) << r << "," << col;
            }
    }
    host.cells()->SetText(1, 1, QStringLiteral("06:00"));
    host->SetState(1, 1, 1, 1, 0);
    EXPECT_EQ(host.text(1, 1), "");
}

TEST(ScheduleEditing, CopyAndPasteBlocks)
{
    HostedControl host;
    const QString row = QStringLiteral("060000") + QStringLiteral("070001") + repeat(Empty, 4);
    host->SetWholeSchedule(QStringLiteral("0000030206") + row + row + repeat(Empty, 48), 0);
    host.select(1, 1, 2, 2);
    host.grid()->CopyCells();
    // The target is three by three and the copy two by two. The copy is laid down once from the
    // top left cell and not repeated, so column 3 and row 6 stay empty. Cell events come row by
    // row, the schedule signal once for the whole paste.
    host.select(4, 1, 6, 3);
    QSignalSpy values(&*host, &CQENScheduleCtrl::OnCellValueChange);
    QSignalSpy changes(&*host, &CQENScheduleCtrl::OnChangeSchedule);
    host.grid()->PasteCells();
    EXPECT_EQ(cellEvents(values), (std::vector<CellEvent>{{4, 1, Occupied, "06:00"},
                                                          {4, 2, Unoccupied, "07:00"},
                                                          {5, 1, Occupied, "06:00"},
                                                          {5, 2, Unoccupied, "07:00"}}));
    EXPECT_EQ(host.text(4, 3), "");
    EXPECT_EQ(host.text(6, 1), "");
    EXPECT_EQ(host->GetState(6, 1), Unconfigured);
    ASSERT_EQ(changes.count(), 1);
    // A row is six cells of six digits, so row 4 starts at digit 10 + 3 * 36 = 118, and twelve
    // digits are its first two cells.
    EXPECT_EQ(changes.front().front().toString().mid(10 + 3 * 36, 12), "060000070001");

    // A copy in one control pastes into another; a duplicate keeps the cell's own text.
    HostedControl other;
    other.cells()->SetText(1, 3, QStringLiteral("07:00"));
    other.select(1, 1, 1, 2);
    other.grid()->PasteCells();
    EXPECT_EQ(other.text(1, 1), "06:00");
    EXPECT_EQ(other.text(1, 2), "") << "07:00 is in the row already";
    EXPECT_EQ(shownMessages(), QStringList{DuplicateCells});

    // Whole rows: a row copied, pasted on a whole row.
    testsupport::messages().clear();
    // Column -1 selects the whole row; the copy stores real column numbers, so lastCol is 6.
    host.select(1, -1);
    host.grid()->CopyCells();
    EXPECT_EQ(CopyBuffer().lastCol, 6);
    host.select(9, -1);
    host.grid()->PasteCells();
    EXPECT_EQ(host.text(9, 2), "07:00");

    // Read-only: the menu is off and paste does nothing.
    host->SetReadOnly(1);
    std::unique_ptr<QMenu> menu(host.grid()->CreateCellMenu());
    EXPECT_EQ(menuTexts(menu.get()), (QStringList{"&Copy (off)", "&Paste (off)", "&Occ (off)", "&UnOcc (off)",
                                                  "&StndBy (off)", "Un&Con (off)"}));
    host.select(7, 1);
    // The spy still holds the events of earlier pastes and must be emptied before a count of 0
    // means anything.
    values.clear();
    host.grid()->PasteCells();
    EXPECT_EQ(host.text(7, 1), "");
    EXPECT_EQ(values.count(), 0);
}

TEST(ScheduleEditing, KeysAndMenusByScheduleType)
{
    HostedControl host;
    host.cells()->SetText(1, 1, QStringLiteral("06:00"));
    host->SetState(1, 1, 1, 1, Occupied);
    host.select(1, 1);
    QTableWidget* table = host.grid()->Grid()->Table();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    host.select(3, 2);
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.text(3, 2), "06:00");
    EXPECT_EQ(host->GetState(3, 2), Occupied);

    host->SetnStates(5);
    std::unique_ptr<QMenu> menu(host.grid()->CreateCellMenu());
    EXPECT_EQ(menu->objectName(), "208");
    EXPECT_EQ(menuTexts(menu.get()), (QStringList{"&Copy", "&Paste", "&Occ", "&UnOcc", "&StndBy", "&ByPass", "Un&Con"}));
    for (const HostSettings& settings : {M5100, K2410}) {
        HostedControl typed(settings, {540, 220});
        // Declared after the control, so the menu is destroyed first, while the grid that made it
        // still exists. Both types offer Delete in place of the state commands.
        std::unique_ptr<QMenu> typedMenu(typed.grid()->CreateCellMenu());
        EXPECT_EQ(menuTexts(typedMenu.get()), (QStringList{"&Copy", "&Paste", "&Delete"})) << settings.host;
    }
}

} // namespace
