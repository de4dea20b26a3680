#pragma once
// The grid of the schedule and alarm controls and of the plug-ins' screens. Columns and rows count
// from 1; column 0 and row 0 address the headers, -1 a whole row or column.
//
// Properties are read and set on the addressed cell (SetCol, SetRow), or, in block mode, on the block
// from (Col, Row) to (Col2, Row2). Setting a property of a whole column also sets it for the rows
// added later; of the whole grid, for every new cell. The user's current cell is another thing
// (ActiveCol, ActiveRow); when the user moves it, the addressed cell follows.
//
// Cell types: text, static (never edited), numeric (optional limits and decimals), time (value
// "HHMMSS"; shown with a separator, optionally 24-hour and with seconds; an entry that is no time or
// lies outside the minimum and maximum is refused), drop-down list (items, selected index, -1 none), check box (value "1" or
// "0"), push button, and mask ("H" a hexadecimal digit, "9" or "#" a digit, "A" a letter or digit,
// "?" a letter, anything else stands; an empty mask cell reads with blanks in its places).
//
// Events come from the user only: nothing the program sets fires one. Their order:
//  - a click on another cell: LeaveCell (cancel keeps the cell: nothing more happens), Click, then
//    for a check box ButtonClicked (new state) and Change, for a button ButtonClicked (0), for a
//    drop-down list the editor opens;
//  - keys: KeyDown (a key set to 0 goes no further), KeyPress for a character, a move to another cell
//    LeaveCell as above; KeyUp on release;
//  - an editor opens: EditMode(1); a drop-down choice: ComboSelChange; the editor closes: Change when
//    the text changed, then EditMode(0, changed); a Tab out of the editor then moves (LeaveCell).
//    These come once the editor has closed and its own key, focus change or choice has been handled
//    (from the event loop): a host may show a box from any of them;
//  - a right click: RightClick(0, ...) on press and RightClick(1, ...) on release, x and y in the
//    grid's pixels; the current cell stays;
//  - a selection the user makes: SelChange;
//  - what a cell does not take is told: a key its editor leaves out in a tip beside the editor; an
//    entry it refuses (a number outside its limits, no time, an entry its rule refuses) at Enter in
//    a tip, the editor staying open, and closed any other way in a box naming the cell once the
//    editor has closed, the editor opened again with what was typed. The cell keeps what it showed;
//  - a cell whose content the user changed (an editor that closes with another text, however it
//    closes, or a check box): Edited at once, before the other events. The page that holds the grid
//    takes it as its edit's change (PropertyPage); hosts act on Change.
#include "FieldRules.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QTableWidget;

namespace pluginkit {

class SpreadTable;
struct CellStyle;

enum class SpreadCellType { Text, Static, Numeric, Time, DropDownList, CheckBox, Button, Mask };
enum class SpreadScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
// Block: the user selects blocks of cells; Row: whole rows; Cell: one cell, no blocks.
enum class SpreadSelectMode { Block, Row, Cell };

// A selected block; -1 in both row fields marks whole columns, in both column fields whole rows.
struct SpreadBlock {
    int col = 0, row = 0, col2 = 0, row2 = 0;
    bool operator==(const SpreadBlock&) const = default;
};

// The options of Qt's print dialog as it comes (QAbstractPrintDialog::PrintDialogOption flags).
int DefaultPrintDialogOptions();
// The print dialog as a grid asks with it: the grid's options, all pages.
void ConfigurePrintDialog(QPrintDialog& dialog, const QWidget* grid);

// Where the grid prints: returns the printer the user chose, or null when he cancelled. The program's
// default shows the print dialog; tests print to PDF. Returns the previous handler.
using SpreadPrinterProvider = std::function<std::unique_ptr<QPrinter>(QWidget* parent, const QString& jobName)>;
SpreadPrinterProvider SetSpreadPrinterProvider(SpreadPrinterProvider provider);
// The printer the installed handler gives, for reports printed beside the grids.
std::unique_ptr<QPrinter> AskSpreadPrinter(QWidget* parent, const QString& jobName);

class CSpreadSheet : public QWidget {
    Q_OBJECT
public:
    explicit CSpreadSheet(QWidget* parent = nullptr);
    ~CSpreadSheet() override;

    // --- Addressing
    void SetCol(int col) { m_col = col; }
    int Col() const { return m_col; }
    void SetRow(int row) { m_row = row; }
    int Row() const { return m_row; }
    void SetCol2(int col) { m_col2 = col; }
    int Col2() const { return m_col2; }
    void SetRow2(int row) { m_row2 = row; }
    int Row2() const { return m_row2; }
    void SetBlockMode(bool on) { m_blockMode = on; }
    bool BlockMode() const { return m_blockMode; }
    // The user's current cell; moving it from the program fires nothing.
    void SetActiveCell(int col, int row);
    int ActiveCol() const;
    int ActiveRow() const;

    // --- Shape
    void SetColumnCount(int count);
    int ColumnCount() const;
    void SetRowCount(int count);
    int RowCount() const;
    // Widths in characters of the grid's font ("0"), heights in points; column or row -1: all;
    // column 0: the row headers, row 0: the column headers.
    void SetColWidth(int col, double width);
    double ColWidth(int col) const;
    void SetRowHeight(int row, double height);
    double RowHeight(int row) const;
    void SetScrollBars(SpreadScrollBars bars);
    // The rows the grid shows at once: its preferred height holds the headings and that many rows
    // (from row 1; rows not yet there at their default height). 0: no preference of its own.
    void SetVisibleRows(int rows);
    int VisibleRows() const { return m_visibleRows; }
    QSize sizeHint() const override;
    // Whether the cell lies in the visible area (partial: a part of it is enough).
    bool IsVisible(int col, int row, bool partial = false) const;
    void SetColHidden(int col, bool hidden);
    void SetRowHidden(int row, bool hidden);
    void SetColHeadersShown(bool shown);
    void SetRowHeadersShown(bool shown);
    // New rows take the columns' settings; the rows below move down (up).
    void InsertRows(int row, int count);
    void DeleteRows(int row, int count);

    // --- Content of the addressed cell (headers for column or row 0)
    void SetText(const QString& text);
    QString Text() const;
    void SetValue(const QString& value);
    QString Value() const;
    double ValueNumber() const;
    void SetBackColor(const QColor& color);
    QColor BackColor() const;
    void SetForeColor(const QColor& color);
    QColor ForeColor() const;
    void SetFontName(const QString& family);
    QString FontName() const;
    void SetFontBold(bool bold);
    void SetLock(bool locked);
    bool Lock() const;
    // The longest text a cell takes (from the user and the program); -1 no limit.
    void SetMaxTextLength(int length);
    int MaxTextLength() const;
    // What the user may type or paste into a text cell (pluginkit::ApplyTextRule), its length the
    // cell's maximum when the rule gives none.
    void SetTextRule(const TextRule& rule);
    // What a text cell takes as a whole entry (a date, a time of the host's form), besides the
    // characters its text rule lets through.
    void SetEntryRule(const EntryRule& rule);
    // A text cell for a date or a time the host keeps as text of its own form ("mm/dd/yy", "hh:mm",
    // "hh:mm am"): the characters of such dates or times, at most the form's length, and an entry that
    // accepts takes ("a date as mm/dd/yy" the cell says it takes).
    void SetDateEntry(const QString& form, std::function<bool(const QString&)> accepts);
    void SetTimeEntry(const QString& form, std::function<bool(const QString&)> accepts);
    // Closes the editor open in any grid of the window, its entry taken or refused, and tells an entry
    // a grid refused that was not told yet (its editor closed under a click on a button, say); false
    // when it told one. The data exchange of a page or dialog does this first when it reads the
    // window back, so that what it reads is what the grids took.
    static bool TellRefusedEntries(QWidget* window);
    // The widget is the editor a grid opened in a cell, and it holds an entry the cell refuses (the
    // grid tells it at Enter: a window that turns Enter into Tab leaves it the key).
    static bool EditorRefusesEntry(const QWidget* editor);
    // How the grid names a cell when it tells the user of a value it refused ("Value of row 3" unless
    // the host names its cells).
    void SetCellNamer(std::function<QString(int col, int row)> namer) { m_cellNamer = std::move(namer); }
    QString CellName(int col, int row) const;
    // The width (characters) and height (points) the addressed cell's text needs; in row 0 the
    // width the column's heading needs.
    double TextWidthNeeded() const;
    double TextHeightNeeded() const;

    // --- Cell types of the addressed cell or block
    void SetCellType(SpreadCellType type);
    SpreadCellType CellType() const;
    void SetNumericLimits(double minimum, double maximum, int decimals = -1);
    void SetTime24Hour(bool on);
    void SetTimeSeconds(bool on);
    void SetTimeSeparator(QChar separator);
    void SetTimeMin(const QString& hhmmss);
    void SetTimeMax(const QString& hhmmss);
    void SetListItems(const QStringList& items);
    // How many items a drop-down list shows before it scrolls (0: the list box's own).
    void SetListLines(int lines);
    // Sets the item at index, growing the list with empty items as needed.
    void SetListItem(int index, const QString& text);
    void AddListItem(const QString& text);
    void ClearList();
    int ListCount() const;
    QString ListItem(int index) const;
    // -1 selects nothing.
    void SetListIndex(int index);
    int ListIndex() const;
    void SetButtonText(const QString& text);
    void SetMask(const QString& mask);

    // --- Actions
    // Clears the texts (and check marks and list selections) of the addressed cell or block.
    void ClearText();
    void ClearAll();
    void Refresh();
    // Sorts the rows of the addressed block by the texts of the key column, ascending or descending
    // (numbers and times by value); cells keep their settings as they move.
    void SortBlock(int keyCol, bool ascending = true);
    // The selection (or, without one, the addressed cell or block) to the clipboard as lines of
    // tab-separated texts.
    void ClipboardCopy();
    // Opens the addressed cell's editor as if the user had started typing.
    bool EditCell();
    bool IsEditing() const;

    // --- Selection
    void SetSelectMode(SpreadSelectMode mode);
    void SetSelection(int col, int row, int col2, int row2);
    void ClearSelection();
    int SelectionCount() const;
    SpreadBlock Selection(int index) const;

    // --- Printing: the whole grid with its headers, header and footer lines ("/l", "/c", "/r" start
    // a left, centred, right part; "/p" is the page number; "/n" a new line), margins in twips.
    void SetPrintJobName(const QString& name) { m_jobName = name; }
    void SetPrintAbortText(const QString& text) { m_abortText = text; }
    void SetPrintHeader(const QString& header) { m_printHeader = header; }
    void SetPrintFooter(const QString& footer) { m_printFooter = footer; }
    void SetPrintMargins(int leftTwips, int topTwips, int rightTwips, int bottomTwips);
    QString PrintJobName() const { return m_jobName; }
    // What the print dialog offers beside the printer, as QAbstractPrintDialog::PrintDialogOption
    // flags (Qt's defaults unless set); the dialog always starts on all pages.
    void SetPrintDialogOptions(int options) { m_printOptions = options; }
    int PrintDialogOptions() const { return m_printOptions; }
    // Asks the printer handler and prints; false when cancelled or nothing could be printed.
    bool Print();
    // Prints onto the printer given; returns the number of pages.
    int PrintTo(QPrinter& printer);

    QTableWidget* Table() const;

signals:
    void Click(int col, int row);
    void DblClick(int col, int row);
    void RightClick(int clickType, int col, int row, int x, int y);
    void ButtonClicked(int col, int row, int buttonDown);
    void LeaveCell(int col, int row, int newCol, int newRow, bool* cancel);
    void EditMode(int col, int row, int mode, bool changeMade);
    void Change(int col, int row);
    void ComboSelChange(int col, int row);
    void SelChange(int blockCol, int blockRow, int blockCol2, int blockRow2, int curCol, int curRow);
    void KeyDown(int* keyCode, int shift);
    void KeyUp(int* keyCode, int shift);
    void KeyPress(int* keyAscii);
    void Edited(int col, int row);

private:
    friend class SpreadTable;
    struct Range {
        int col1, col2, row1, row2;
        bool allRows, allCols;
    };
    Range AddressedRange() const;
    // Applies a change to the style of every addressed cell (and the column or grid defaults).
    void ApplyStyle(const std::function<void(CellStyle&)>& change);
    const CellStyle* AddressedStyle() const;
    void SyncAddressed();
    double CharUnit() const;
    double PointUnit() const;
    QString HeaderText(int col, int row) const;
    std::function<QString(int col, int row)> m_cellNamer;

    SpreadTable* m_table;
    std::unique_ptr<CellStyle> m_gridStyle;
    int m_col = 1, m_row = 1, m_col2 = 1, m_row2 = 1;
    bool m_blockMode = false;
    QString m_jobName, m_abortText, m_printHeader, m_printFooter;
    int m_marginTwips[4] = {720, 720, 720, 720};
    int m_visibleRows = 0;
    int m_printOptions = DefaultPrintDialogOptions();
};

} // namespace pluginkit
