/*
 * Drives a live CSpreadSheet with synthesized mouse and key input and checks what it stores, what
 * it signals and what it tells the user. Handlers connected in the fixture append one line per
 * signal to a shared list, which a test reads and empties with Take() to compare the order of
 * events. The program's view of the grid is an addressed cell, set through SetCol and SetRow and
 * used by the property calls after it; the user's view is the current cell, moved by clicks, keys
 * or SetActiveCell. Some work is finished in queued calls, so helpers and tests run processEvents
 * before they look.
 */
#include "CSpreadSheet.h"
#include "ControlRegistry.h"
#include "Screenshot.h"
#include "ShownBoxes.h"
#include "SpreadIds.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using namespace pluginkit;

namespace {

// A grid of 4 columns and 3 rows on screen, with every event it fires written down.
class SpreadSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.resize(500, 200);
        grid.SetColumnCount(4);
        grid.SetRowCount(3);
        grid.show();
        QApplication::setActiveWindow(&grid);
        // Connected after the grid has been sized and shown, so nothing fired by the setup lands
        // in the record.
        QObject::connect(&grid, &CSpreadSheet::Click, [this](int c, int r) { Note("Click", c, r); });
        QObject::connect(&grid, &CSpreadSheet::Change, [this](int c, int r) { Note("Change", c, r); });
        QObject::connect(&grid, &CSpreadSheet::ComboSelChange, [this](int c, int r) { Note("ComboSelChange", c, r); });
        QObject::connect(&grid, &CSpreadSheet::ButtonClicked,
                         [this](int c, int r, int down) { Note(QString("ButtonClicked %1").arg(down), c, r); });
        QObject::connect(&grid, &CSpreadSheet::EditMode, [this](int c, int r, int mode, bool changed) {
            Note(QString("EditMode %1 %2").arg(mode).arg(changed ? "changed" : "same"), c, r);
        });
        // The cancel pointer is the host's answer. A lambda connected without a context object
        // runs inside the emit, so the value is written before the grid goes on.
        QObject::connect(&grid, &CSpreadSheet::LeaveCell, [this](int c, int r, int nc, int nr, bool* cancel) {
            Note(QString("LeaveCell to %1,%2").arg(nc).arg(nr), c, r);
            *cancel = cancelLeave;
        });
        QObject::connect(&grid, &CSpreadSheet::RightClick,
                         [this](int kind, int c, int r, int, int) { Note(QString("RightClick %1").arg(kind), c, r); });
        QObject::connect(&grid, &CSpreadSheet::KeyDown, [this](int* key, int shift) {
            events << QString("KeyDown %1 %2").arg(*key).arg(shift);
        });
    }
    // Note("Click", 3, 2) records "Click 3,2". The arguments are filled in one after another, so a
    // place marker such as %2 inside the first text would be replaced by the column.
    void Note(const QString& what, int col, int row) { events << QString("%1 %2,%3").arg(what).arg(col).arg(row); }
    // Returns the events since the last call and empties the record. KeyDown lines are discarded
    // too when keepKeys is false, so the flag counts at the moment of this call, not when the key
    // arrives.
    QStringList Take()
    {
        QStringList taken;
        for (const QString& e : std::as_const(events))
            if (!e.startsWith("KeyDown") || keepKeys)
                taken << e;
        events.clear();
        return taken;
    }
    // Cells count from 1 and the model from 0, so column 3, row 2 is index(1, 2). The point is in
    // viewport coordinates, which is why Click sends the mouse to the viewport and not to the
    // table.
    QPoint CellCentre(int col, int row) const
    {
        QTableWidget* table = grid.Table();
        return table->visualRect(table->model()->index(row - 1, col - 1)).center();
    }
    void Click(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid.Table()->viewport(), button, {}, CellCentre(col, row));
    }
    // The open editor (closed ones linger hidden until they are deleted).
    template <class T = QLineEdit> T* Editor() const
    {
        // T has to be the class of the cell's editor: a line edit by default, QComboBox for
        // drop-down cells. The result is null when no such editor is open.
        for (T* editor : grid.Table()->viewport()->findChildren<T*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }
    // Types into the current cell as the user does: the first key opens the editor.
    void Type(const QString& text, Qt::Key end = Qt::Key_Return)
    {
        // This key goes to the table, since no editor exists yet; the rest go to the editor it
        // opens. The text must not be empty, because front() needs a character.
        QTest::keyClick(grid.Table(), text.front().toLatin1());
        // A fatal assertion returns from this helper only, and the calling test carries on after
        // it.
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClicks(Editor(), text.mid(1));
        QTest::keyClick(Editor(), end);
        // Enter commits through a queued call.
        QCoreApplication::processEvents();
    }
    // Leaves the addressed cell at the one it read, so a property set right after this call lands
    // there.
    QString TextAt(int col, int row)
    {
        grid.SetCol(col);
        grid.SetRow(row);
        return grid.Text();
    }

    // Declared before the record and so destroyed after it. The handlers write to the record, so
    // the grid must not fire while it is being destroyed.
    CSpreadSheet grid;
    QStringList events;
    // Copied into the answer to each LeaveCell; true keeps the user in the cell.
    bool cancelLeave = false;
    bool keepKeys = false;
};

} // namespace

TEST_F(SpreadSheetTest, TextSetByTheProgramFiresNothing)
{
    grid.SetCol(2);
    grid.SetRow(3);
    grid.SetText("Pump");
    grid.SetBackColor(Qt::green);
    // Moves the current cell without LeaveCell, unlike a click or an arrow key.
    grid.SetActiveCell(1, 1);
    grid.SetSelection(1, 1, 2, 2);
    grid.SetRowCount(5);
    EXPECT_TRUE(Take().isEmpty());
    EXPECT_EQ(TextAt(2, 3), "Pump");
    // Row 0 addresses the column headings. TextAt left column 2 addressed, so the text goes to
    // header item 1, counted from 0.
    grid.SetRow(0);
    grid.SetText("Name");
    EXPECT_EQ(grid.Table()->horizontalHeaderItem(1)->text(), "Name");
    grid.SetRow(2);
    grid.SetCol(0);
    EXPECT_EQ(grid.Text(), "2") << "row headers count from 1";
}

TEST_F(SpreadSheetTest, EditingFiresItsEventsInOrder)
{
    // Makes the cell current first; the Take after it drops what the click fired, so the list
    // below starts with the typing.
    Click(2, 1);
    Take();
    Type("Hall", Qt::Key_Tab);
    // Change comes before the editor reports closing, and LeaveCell comes last. A host asked about
    // leaving can therefore already read the new text. The word "changed" appears only on the
    // closing EditMode.
    EXPECT_EQ(Take(), QStringList({"EditMode 1 same 2,1", "Change 2,1", "EditMode 0 changed 2,1", "LeaveCell to 3,1 2,1"}));
    EXPECT_EQ(TextAt(2, 1), "Hall");
    EXPECT_EQ(grid.ActiveCol(), 3);
    // Escape keeps the old text and tells no change.
    grid.SetActiveCell(2, 1);
    // The key opens the editor, and Escape then drops what it typed: there is no Change, and the
    // closing EditMode says "same".
    QTest::keyClick(grid.Table(), 'X');
    QTest::keyClick(Editor(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Take(), QStringList({"EditMode 1 same 2,1", "EditMode 0 same 2,1"}));
    EXPECT_EQ(TextAt(2, 1), "Hall");
}

TEST_F(SpreadSheetTest, CancelledLeaveKeepsTheCell)
{
    Click(1, 1);
    cancelLeave = true;
    Take();
    Click(3, 2);
    QTest::keyClick(grid.Table(), Qt::Key_Down);
    // Both requests start from 1,1 because the first was refused, so Down aims at 1,2 and not at a
    // cell below 3,2. No Click is reported for a cell that was not reached.
    EXPECT_EQ(Take(), QStringList({"LeaveCell to 3,2 1,1", "LeaveCell to 1,2 1,1"}));
    EXPECT_EQ(grid.ActiveCol(), 1);
    EXPECT_EQ(grid.ActiveRow(), 1);
    cancelLeave = false;
    Click(3, 2);
    EXPECT_EQ(Take(), QStringList({"LeaveCell to 3,2 1,1", "Click 3,2"}));
    EXPECT_EQ(grid.Col(), 3) << "the addressed cell follows the user";
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(SpreadSheetTest, DropDownChoiceSignalsColumnAndRow)
{
    grid.SetCol(3);
    // Row -1 addresses the whole column, so the type and the items below hold for each of its
    // rows.
    grid.SetRow(-1);
    grid.SetCellType(SpreadCellType::DropDownList);
    grid.SetListItems({"Occupied", "UnOccupied", "StandBy", "No Event"});
    grid.SetRowCount(4); // a new row takes the column's list
    grid.SetRow(4);
    EXPECT_EQ(grid.ListCount(), 4);
    EXPECT_EQ(grid.ListIndex(), -1);
    // List indexes count from 0, with -1 for no choice, so 3 is the fourth item.
    grid.SetListIndex(3);
    EXPECT_EQ(grid.Text(), "No Event");
    Take();
    Click(3, 2);
    auto* combo = Editor<QComboBox>();
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(2);
    // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so the test
    // sends it itself.
    emit combo->activated(2);
    // Told once the list's own signal has returned.
    QCoreApplication::processEvents();
    // The click both selects the cell and opens its list. The choice is told as ComboSelChange
    // first, then as an ordinary Change, and the editor closes last.
    EXPECT_EQ(Take(), QStringList({"LeaveCell to 3,2 1,1", "Click 3,2", "EditMode 1 same 3,2", "ComboSelChange 3,2", "Change 3,2",
                                   "EditMode 0 changed 3,2"}));
    grid.SetRow(2);
    EXPECT_EQ(grid.ListIndex(), 2);
    EXPECT_EQ(grid.Text(), "StandBy");
}

// The pop-up of a drop-down cell in a low row shows its items at the list's own height, not squeezed
// to the row's.
TEST_F(SpreadSheetTest, ADropDownCellsPopUpHasTheListsOwnHeight)
{
    grid.SetCol(3);
    grid.SetRow(-1);
    grid.SetCellType(SpreadCellType::DropDownList);
    grid.SetListItems({"Occupied", "UnOccupied", "StandBy", "No Event"});
    // Makes the rows lower than a line of text, so a pop-up that took its item height from the
    // cell would fail the checks below.
    grid.SetRowHeight(-1, 10);
    Click(3, 2);
    QCoreApplication::processEvents();
    auto* combo = Editor<QComboBox>();
    ASSERT_NE(combo, nullptr);
    // The list view sits inside a top-level pop-up window of its own, so visibility is asked of
    // that window and not of the combo box.
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(combo->maxVisibleItems(), 10) << "the list box's own";
    const int row = combo->view()->sizeHintForRow(0);
    EXPECT_GE(row, combo->fontMetrics().height()) << "an item is as high as its text";
    // With items 16 pixels high, for example, the viewport must be at least 64 pixels high for the
    // four of them.
    EXPECT_GE(combo->view()->viewport()->height(), 4 * row) << "every item shows without scrolling";
    combo->hidePopup();
    // The editor is still open when the fixture's grid goes: nothing reaches the record of events,
    // which goes first.
}

TEST_F(SpreadSheetTest, ASheetThatGoesWithAnOpenEditorReportsNothing)
{
    // Held by pointer so that the test picks the moment of destruction while the counter is still
    // alive to catch a late signal.
    auto sheet = std::make_unique<CSpreadSheet>();
    sheet->SetColumnCount(2);
    sheet->SetRowCount(2);
    sheet->show();
    QApplication::setActiveWindow(sheet.get());
    sheet->SetCol(1);
    sheet->SetRow(1);
    ASSERT_TRUE(sheet->EditCell());
    ASSERT_TRUE(sheet->IsEditing());
    int reports = 0;
    // Connected once the editor is open, so its opening is not counted.
    QObject::connect(sheet.get(), &CSpreadSheet::EditMode, [&reports](int, int, int, bool) { ++reports; });
    QObject::connect(sheet.get(), &CSpreadSheet::Change, [&reports](int, int) { ++reports; });
    sheet.reset();
    EXPECT_EQ(reports, 0);
}

// A column's drop-down lists show as many items as it says before they scroll.
TEST_F(SpreadSheetTest, ADropDownColumnSaysHowManyLinesItsListsShow)
{
    grid.SetCol(3);
    grid.SetRow(-1);
    grid.SetCellType(SpreadCellType::DropDownList);
    grid.SetListLines(20);
    // The number of lines was set for the column, the items are set for this one cell. The open
    // list must combine both: two items, yet room for 20.
    grid.SetRow(2);
    grid.SetListItems({"UnAssigned", "VAV_1"});
    Click(3, 2);
    auto* combo = Editor<QComboBox>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->maxVisibleItems(), 20);
    EXPECT_EQ(combo->count(), 2);
    // The editor is still open when the fixture goes, so the handlers are cut off before the
    // record they write to is destroyed.
    QObject::disconnect(&grid, nullptr, nullptr, nullptr);
}

TEST_F(SpreadSheetTest, TimeCellsReadSixDigits)
{
    // With both at -1 the settings apply to the whole sheet, so column 1 and column 2 below share
    // the format and the minimum.
    grid.SetCol(-1);
    grid.SetRow(-1);
    grid.SetCellType(SpreadCellType::Time);
    grid.SetTime24Hour(false);
    grid.SetTimeMin("050000");
    grid.SetCol(1);
    grid.SetRow(1);
    // The value is hours, minutes and seconds in two digits each, while the text follows the
    // chosen clock: 063000 reads back as "06:30 am".
    grid.SetValue("063000");
    EXPECT_EQ(grid.Text(), "06:30 am");
    EXPECT_EQ(grid.Value(), "063000");
    // An entry may use either clock or give the hour alone: "2:15 pm" becomes 2 + 12 = 14, so
    // 141500, and "07" becomes 070000. "12:00 am" is 000000, which lies before 050000.
    const struct {
        const char* typed;
        const char* value;
    } cases[] = {
        {"18:05", "180500"},
        {"12:00 am", ""}, // before the minimum: refused at Enter, the cell stays empty
        {"07", "070000"},
        {"2:15 pm", "141500"},
        {"25:00", ""}, // no time: refused at Enter
    };
    for (const auto& c : cases) {
        grid.SetActiveCell(2, 1);
        grid.SetCol(2);
        // Emptied before each case, so a refused entry reads as "" and not as the value of the
        // case before.
        grid.SetText("");
        Type(c.typed);
        EXPECT_EQ(grid.Value(), c.value) << c.typed;
    }
}

TEST_F(SpreadSheetTest, CheckBoxesAndButtonsAnswerClicks)
{
    grid.SetCol(1);
    grid.SetRow(-1);
    grid.SetCellType(SpreadCellType::CheckBox);
    // Only the column changes; row -1 stays addressed, so the whole of column 4 becomes buttons.
    grid.SetCol(4);
    grid.SetCellType(SpreadCellType::Button);
    grid.SetButtonText("Edit");
    grid.SetCol(1);
    grid.SetRow(2);
    grid.SetText("1");
    EXPECT_EQ(grid.Value(), "1");
    Take();
    Click(1, 2);
    Click(4, 3);
    // The check box reports ButtonClicked and then Change as it goes from 1 to 0. The button holds
    // no value, so it reports no Change.
    EXPECT_EQ(Take(), QStringList({"LeaveCell to 1,2 1,1", "Click 1,2", "ButtonClicked 0 1,2", "Change 1,2",
                                   "LeaveCell to 4,3 1,2", "Click 4,3", "ButtonClicked 0 4,3"}));
    EXPECT_EQ(TextAt(1, 2), "0");
    // A locked cell does not change.
    grid.SetLock(true);
    Click(1, 2);
    EXPECT_EQ(TextAt(1, 2), "0");
}

TEST_F(SpreadSheetTest, RightClickAndKeysReachTheHost)
{
    Click(2, 2);
    Take();
    Click(3, 3, Qt::RightButton);
    keepKeys = true;
    // QTest presses Control before C, so one call gives two KeyDown events: 17 for Control and 67
    // for C, each with 2 for the Control key held down.
    QTest::keyClick(grid.Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Take(), QStringList({"RightClick 0 3,3", "RightClick 1 3,3", "KeyDown 17 2", "KeyDown 67 2"}));
    EXPECT_EQ(grid.ActiveCol(), 2) << "a right click leaves the current cell";
}

TEST_F(SpreadSheetTest, BlockPropertiesSortAndCopy)
{
    // Mixed case on purpose: by character code "Boiler" would come before "air", while the sort
    // below must put "air" first.
    const char* names[] = {"Pump", "air", "Boiler"};
    for (int r = 1; r <= 3; ++r) {
        grid.SetRow(r);
        grid.SetCol(1);
        grid.SetText(names[r - 1]);
        grid.SetCol(2);
        grid.SetText(QString::number(r));
    }
    grid.SetCol(2);
    grid.SetRow(1);
    // Colours only the number beside "Pump" in row 1, to see whether the colour travels when that
    // row is sorted to the end.
    grid.SetBackColor(Qt::yellow);
    // In block mode Col, Row and Col2, Row2 are opposite corners of an area, here columns 1 to 2
    // and rows 1 to 3.
    grid.SetBlockMode(true);
    grid.SetCol(1);
    grid.SetRow(1);
    grid.SetCol2(2);
    grid.SetRow2(3);
    // Sorts by column 1 and moves column 2 along with it: the rows become air 2, Boiler 3, Pump 1.
    grid.SortBlock(1);
    // Must be off again before TextAt, which reads a single addressed cell.
    grid.SetBlockMode(false);
    EXPECT_EQ(QStringList({TextAt(1, 1), TextAt(1, 2), TextAt(1, 3)}), QStringList({"air", "Boiler", "Pump"}));
    grid.SetCol(2);
    grid.SetRow(3);
    EXPECT_EQ(grid.Text(), "1");
    EXPECT_EQ(grid.BackColor(), QColor(Qt::yellow)) << "a cell's settings move with its row";

    grid.SetSelection(1, 1, 2, 2);
    grid.ClipboardCopy();
    // Tabs stand between the cells of a row, and a line break ends each row, the last one
    // included.
    EXPECT_EQ(QApplication::clipboard()->text(), "air\t2\nBoiler\t3\n");

    grid.SetBlockMode(true);
    grid.SetCol(1);
    // Rows of -1 in a block mean the full column, so column 1 is emptied while column 2 keeps its
    // numbers.
    grid.SetRow(-1);
    grid.SetCol2(1);
    grid.SetRow2(-1);
    grid.ClearText();
    grid.SetBlockMode(false);
    EXPECT_EQ(TextAt(1, 2), "");
    EXPECT_EQ(TextAt(2, 2), "3");
}

TEST_F(SpreadSheetTest, VisibleRowsSetTheHeightItWants)
{
    grid.SetColumnCount(2);
    grid.SetRowCount(30);
    // One of the first 12 rows has another height, so a size worked out as 12 times the default
    // would miss the exact fit checked below.
    grid.SetRowHeight(3, 30);
    grid.SetVisibleRows(12);
    const int asked = grid.sizeHint().height();
    grid.resize(300, asked);
    grid.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.sizeHint().height(), asked) << "asked before it was shown, its header counts";
    EXPECT_TRUE(grid.IsVisible(1, 12));
    EXPECT_FALSE(grid.IsVisible(1, 13));
    // Fewer rows than it shows: the rest count at their default height.
    grid.SetRowCount(4);
    const int four = grid.sizeHint().height();
    grid.SetRowCount(12);
    // Four real rows plus eight counted at the default height must equal twelve real rows, as the
    // eight added here have that default height.
    EXPECT_EQ(grid.sizeHint().height(), four);
}

TEST_F(SpreadSheetTest, MaskLengthAndTextSize)
{
    grid.SetCol(1);
    grid.SetRow(1);
    grid.SetCellType(SpreadCellType::Mask);
    grid.SetMask("H-HH-HH");
    grid.SetText("");
    // An empty masked cell still shows its fixed dashes, with a blank for each H: seven characters
    // for H-HH-HH.
    EXPECT_EQ(grid.Text(), " -  -  ");
    grid.SetCol(2);
    grid.SetMaxTextLength(4);
    grid.SetText("Chiller");
    // Text set by the program is cut to the limit: the first four characters of "Chiller" stay.
    EXPECT_EQ(grid.Text(), "Chil");
    grid.SetCol(3);
    grid.SetText("one");
    const double narrow = grid.TextWidthNeeded();
    const double low = grid.TextHeightNeeded();
    grid.SetText("a much longer line\r\nand another");
    EXPECT_GT(grid.TextWidthNeeded(), narrow);
    // The line break makes two lines. The factor is 1.5 and not 2, which leaves room for space
    // that does not grow with the number of lines.
    EXPECT_GT(grid.TextHeightNeeded(), low * 1.5);
    grid.SetColWidth(3, 20);
    EXPECT_NEAR(grid.ColWidth(3), 20, 0.5);

    // A heading's width: its column made that wide shows it whole.
    grid.SetRow(0);
    grid.SetText("NV");
    const double shortHeading = grid.TextWidthNeeded();
    grid.SetText("Disp Engg Unit");
    EXPECT_GT(grid.TextWidthNeeded(), shortHeading);
    grid.SetColWidth(3, grid.TextWidthNeeded());
    const auto* table = grid.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    const QHeaderView* header = table->horizontalHeader();
    // Section 2 is column 3, counted from 0. The size hint is the width Qt itself wants for the
    // heading.
    EXPECT_GE(header->sectionSize(2), header->sectionSizeHint(2));
}

TEST_F(SpreadSheetTest, PrintGivesPdfPages)
{
    grid.SetRowCount(120);
    for (int r = 1; r <= 120; ++r) {
        grid.SetRow(r);
        grid.SetCol(1);
        grid.SetText(QString("Alarm %1").arg(r));
    }
    grid.SetPrintJobName("ALARM INFORMATION");
    grid.SetPrintHeader("/cAlarm Information");
    grid.SetPrintFooter("/cPage #/p");
    grid.SetPrintMargins(1440, 720, 1440, 720);
    testsupport::TempDir dir;
    const QString pdf = dir.file("grid.pdf");
    QString askedFor;
    // The provider stands in for the user's choice of printer. It is set by a free function and
    // outlives the fixture, so the previous one is kept and put back. The lambda holds references
    // to locals, one more reason not to leave it installed.
    SpreadPrinterProvider previous = SetSpreadPrinterProvider([&](QWidget*, const QString& job) {
        askedFor = job;
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    // EXPECT and not ASSERT, since a fatal failure would leave the test before the provider is
    // restored.
    EXPECT_TRUE(grid.Print());
    SetSpreadPrinterProvider(previous);
    EXPECT_EQ(askedFor, "ALARM INFORMATION");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // A page object is "/Type /Page" and the page tree is "/Type /Pages"; the line break or space
    // after the word keeps the tree from being counted.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2) << "120 rows need more than a page";

    // The user cancelling the printer choice prints nothing.
    previous = SetSpreadPrinterProvider([](QWidget*, const QString&) { return std::unique_ptr<QPrinter>(); });
    EXPECT_FALSE(grid.Print());
    SetSpreadPrinterProvider(previous);
}

TEST(SpreadSheetControl, CreatedByBothClassIdsAndTheCalendar)
{
    // Becomes the parent of the controls made below and deletes them when it goes.
    QWidget dialog;
    for (const char* id : {SpreadSheetClassId, SpreadSheetClassIdVN36B}) {
        QObject* control = platform::createControl(QString::fromLatin1(id), &dialog);
        ASSERT_NE(qobject_cast<CSpreadSheet*>(control), nullptr) << id;
        EXPECT_EQ(control->parent(), &dialog);
    }
    EXPECT_NE(platform::createControl("{8E27C92B-1264-101C-8A2F-040224009C02}", &dialog), nullptr);
}

namespace {
// QChar goes by Unicode, so this also accepts letters and numbers outside ASCII.
bool letterOrDigit(QChar c)
{
    return c.isLetterOrNumber();
}
} // namespace

TEST_F(SpreadSheetTest, ACellWithATextRuleTakesWhatTheRuleAllowsAsItIsTyped)
{
    grid.SetCol(2);
    grid.SetRow(-1);
    grid.SetMaxTextLength(6);
    grid.SetTextRule({&letterOrDigit, true, 0, QStringLiteral("letters and digits")});
    grid.SetActiveCell(2, 1);
    QToolTip::hideText();
    // The rule leaves out "-", the letters turn to upper case, and "AHU12X" fills the six places.
    // The last key is then refused for length, and its tip, naming the capital "Y", is the one
    // left showing.
    Type("ahu-12xy");
    EXPECT_EQ(TextAt(2, 1), "AHU12X");
    EXPECT_EQ(QToolTip::text(), "This field holds at most 6 characters; \"Y\" was left out.");
}

// A numeric cell refuses what is no number as it is typed, saying so beside it; a value outside its
// limits is told once, naming the cell as its host names it, and the cell opens again with what was
// typed, which a value within them then replaces.
TEST_F(SpreadSheetTest, ANumericCellTellsWhatItRefusesAndOpensAgainForAValueOutOfItsLimits)
{
    grid.SetCol(2);
    grid.SetRow(-1);
    grid.SetCellType(SpreadCellType::Numeric);
    grid.SetNumericLimits(-99999, 99999);
    grid.SetActiveCell(2, 1);
    QToolTip::hideText();
    Type("1a2");
    EXPECT_EQ(TextAt(2, 1), "12");
    EXPECT_EQ(QToolTip::text(), "This field takes a number only; \"a\" was left out.");

    testsupport::messages().clear();
    grid.SetActiveCell(2, 2);
    Type("1000000");
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList("B of row 2: 1000000 is out of range. Please enter a number between -99999 and 99999."));
    EXPECT_EQ(TextAt(2, 2), "") << "not stored";
    ASSERT_NE(Editor(), nullptr) << "open again";
    EXPECT_EQ(Editor()->text(), "1000000");
    // The whole entry is selected, so the first key typed replaces it; otherwise "-42" would be
    // added to 1000000.
    EXPECT_EQ(Editor()->selectedText(), "1000000");
    QTest::keyClicks(Editor(), "-42");
    QTest::keyClick(Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(TextAt(2, 2), "-42");
    // Still the one message from before: the accepted value adds none.
    EXPECT_EQ(testsupport::messages().count(), 1);

    // Replaces the default name, the column letter with the row number. This one ignores the
    // column, so row 3 gives "Setpoint_3 Value".
    grid.SetCellNamer([](int, int row) { return QStringLiteral("Setpoint_%1 Value").arg(row); });
    testsupport::messages().clear();
    grid.SetActiveCell(2, 3);
    Type("-100000");
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList("Setpoint_3 Value: -100000 is out of range. Please enter a number between -99999 and 99999."));
}

// What a cell does not take is told, never dropped: a key its editor leaves out in a tip that says
// why, an entry it refuses at Enter in a tip with the editor left open, and an entry closed any other
// way (a click elsewhere, a window's OK) in one box naming the cell, the editor opened again with it.
// The cell keeps what it showed.
TEST_F(SpreadSheetTest, ACellTellsAKeyOrAnEntryItDoesNotTake)
{
    // Columns: a time, a mask, a host's date, a time of the day's working hours.
    const auto date = [](const QString& text) { return QDate::fromString(text, "MM/dd/yy").isValid(); };
    // Entry col - 1 sets up column col. Each acts on the addressed column, so the loop sets row -1
    // and the column before calling it.
    const std::function<void()> columns[] = {
        [&] { grid.SetCellType(SpreadCellType::Time); },
        [&] { grid.SetCellType(SpreadCellType::Mask), grid.SetMask("H-HH-HH"); },
        [&] { grid.SetEntryRule({QStringLiteral("a date as mm/dd/yy"), date}); },
        [&] {
            grid.SetCellType(SpreadCellType::Time), grid.SetTime24Hour(false);
            grid.SetTimeMin("080000"), grid.SetTimeMax("170000");
        },
    };
    grid.SetRow(-1);
    for (int col = 1; col <= 4; ++col) {
        grid.SetCol(col);
        columns[col - 1]();
    }
    grid.SetCol(3);
    grid.SetRow(1);
    // Gives the date column an earlier entry, so the checks against "before" can tell a kept text
    // from an emptied one.
    grid.SetText("01/15/27");
    const QString notOne = QStringLiteral("\"%1\" is not %2; it was not taken.");
    // The tip names the last key refused. In the second case 12 characters are kept and "2", "3",
    // "4" and "5" are each refused, so it tells "5". The mask accepts dashes typed at their fixed
    // places and shows places not yet filled as blanks.
    const struct {
        int col;
        const char* typed;
        const char* shown; // in the editor after the keys
        const char* tip;
    } keys[] = {
        {1, "1x2", "12", "This field takes a time as hh:mm only; \"x\" was left out."},
        {1, "12:3456789012345", "12:345678901", "This field holds at most 12 characters; \"5\" was left out."},
        {2, "9-99-zz", "9-99-  ", "This field takes a hexadecimal digit (0-9, A-F) here only; \"z\" was left out."},
        {2, "9-99-991", "9-99-99", "This field holds at most 7 characters; \"1\" was left out."},
        {4, "8:3o", "8:3", "This field takes a time between 08:00 am and 05:00 pm only; \"o\" was left out."},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.typed);
        grid.SetActiveCell(k.col, 2);
        QToolTip::hideText();
        QTest::keyClick(grid.Table(), QString(k.typed).front().toLatin1());
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClicks(Editor(), QString(k.typed).mid(1));
        EXPECT_EQ(Editor()->displayText(), k.shown);
        EXPECT_EQ(QToolTip::text(), k.tip);
        QTest::keyClick(Editor(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }

    // Each entry consists of keys its cell accepts but fails as a whole: there is no hour 25,
    // February has no 30th day, and 06:00 pm lies after the limit of 05:00 pm.
    const struct {
        int col;
        const char* typed;
        const char* takes;
    } entries[] = {
        {1, "25:00", "a time as hh:mm"},
        {3, "02/30/27", "a date as mm/dd/yy"},
        {4, "06:00 pm", "a time between 08:00 am and 05:00 pm"},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.typed);
        const QString before = TextAt(e.col, 1);
        testsupport::messages().clear();
        grid.SetActiveCell(e.col, 1);
        QToolTip::hideText();
        Type(e.typed);
        ASSERT_NE(Editor(), nullptr) << "Enter leaves it open";
        EXPECT_EQ(Editor()->text(), e.typed);
        EXPECT_EQ(QToolTip::text(), notOne.arg(e.typed, e.takes));
        EXPECT_EQ(TextAt(e.col, 1), before);
        // A click on another cell closes it: the box names the cell, and it opens again with the entry.
        Click(e.col, 3);
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::messages().texts(),
                  QStringList(QStringLiteral("%1 of row 1: ").arg(QChar('A' + e.col - 1)) + notOne.arg(e.typed, e.takes)));
        EXPECT_EQ(TextAt(e.col, 1), before);
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->text(), e.typed);
        // Closed by the window's read-back, it is told once there, and the read-back fails.
        testsupport::messages().clear();
        // The read-back closes the open editor itself, tells the entry and returns false. The
        // editor then opens again, and only after Escape has dropped the entry does the same call
        // return true.
        EXPECT_FALSE(CSpreadSheet::TellRefusedEntries(&grid));
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::messages().count(), 1);
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClick(Editor(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(CSpreadSheet::TellRefusedEntries(&grid));
        EXPECT_EQ(TextAt(e.col, 1), before);
    }
}

// A box the host shows from an editor's own event, answered from inside its modal loop: the focus
// leaves the editor for the box meanwhile, and the grid goes on with the cell as the user left it.
TEST_F(SpreadSheetTest, ABoxShownFromAnEditorsEventLeavesTheGridWorking)
{
    grid.SetCol(3);
    grid.SetRow(-1);
    grid.SetCellType(SpreadCellType::DropDownList);
    grid.SetListItems({"Occupied", "UnOccupied", "StandBy", "No Event"});
    QPushButton elsewhere("Apply");
    // A child of the grid but a local of this test, so it is destroyed first and takes itself off
    // the grid's list of children.
    elsewhere.setParent(&grid);
    elsewhere.move(400, 150);
    elsewhere.show();

    // Each case: what the user does, and the event whose handler shows the box.
    enum Event { Chosen, Left, Changed };
    struct Case {
        const char* what;
        Event event;
        std::function<void()> act;
        int col, row;
        QString text;
    };
    const Case cases[] = {
        {"a choice in a drop-down list", Chosen, [&] {
             Click(3, 2);
             QCoreApplication::processEvents();
             auto* combo = Editor<QComboBox>();
             ASSERT_NE(combo, nullptr);
             QAbstractItemView* list = combo->view();
             // Clicks the third item in the open list itself, so the choice takes the full path
             // from the mouse through the pop-up.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
         }, 3, 2, "StandBy"},
        {"a Tab out of a typed cell", Left, [&] {
             grid.SetActiveCell(1, 1);
             Type("Hall", Qt::Key_Tab);
         }, 1, 1, "Hall"},
        {"the focus leaving a typed cell", Changed, [&] {
             grid.SetActiveCell(2, 3);
             QTest::keyClick(grid.Table(), 'P');
             ASSERT_NE(Editor(), nullptr);
             QTest::keyClicks(Editor(), "ump");
             elsewhere.setFocus(Qt::MouseFocusReason);
         }, 2, 3, "Pump"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Focus moves as it does for a user only in an active window, and the box of the case
        // before may have taken that away.
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        testsupport::ShownBoxes boxes;
        int shown = 0;
        // Counts before showing, because the box does not return until it is answered.
        const auto tell = [&] { ++shown, platform::MessageBox("FCU_101 is not bound", platform::MB_OK); };
        // Only the signal under test gets the box; the click that opens the list also fires
        // LeaveCell, which must not show one. The handle lets this handler alone be removed, while
        // the fixture's own stay.
        const QMetaObject::Connection connection =
            c.event == Chosen ? QObject::connect(&grid, &CSpreadSheet::ComboSelChange, tell)
            : c.event == Left ? QObject::connect(&grid, &CSpreadSheet::LeaveCell, tell)
                              : QObject::connect(&grid, &CSpreadSheet::Change, tell);
        c.act();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QObject::disconnect(connection);
        // The box takes the focus from the editor, and that must not report the same event a
        // second time.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(boxes.texts(), QStringList{"FCU_101 is not bound"});
        EXPECT_EQ(TextAt(c.col, c.row), c.text);
        EXPECT_FALSE(grid.IsEditing());
        // The grid still takes the user's typing.
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.SetActiveCell(1, 3);
        QTest::keyClick(grid.Table(), 'Z');
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClick(Editor(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        Take();
    }
}
