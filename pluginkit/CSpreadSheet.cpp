/*
 * Wraps a table widget in a grid that is worked through an address: m_col and m_row, with m_col2
 * and m_row2 in block mode, say which cells the next call means. Cells count from 1, 0 means a
 * header and -1 all rows or columns. Property setters spread a change over AddressedRange, mostly
 * through ApplyStyle; property getters look at the first corner alone. So the address has to be
 * set before a property is written or read. Calls that reshape, clear or sort the grid close an
 * open editor first.
 */
#include "CSpreadSheet.h"

#include "CNumericEditBase.h"
#include "PluginKitStrings.h"
#include "SpreadTable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace pluginkit {

namespace {
// Counts in letters without a zero digit, hence the n - 1 in both places: 26 gives Z, and 28 gives
// B first, then 27 / 26 = 1 puts A before it, AB. Zero or less gives an empty string.
QString columnLetters(int col)
{
    QString name;
    for (int n = col; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(QLatin1Char('A').unicode() + (n - 1) % 26));
    return name;
}
} // namespace

CSpreadSheet::CSpreadSheet(QWidget* parent)
    : QWidget(parent), m_gridStyle(std::make_unique<CellStyle>())
{
    m_table = new SpreadTable(this);
    m_table->setObjectName(QStringLiteral("grid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setFocusProxy(m_table);
    m_jobName = QStringLiteral("Spreadsheet");
}

CSpreadSheet::~CSpreadSheet()
{
    // The table goes while the sheet is still whole: an editor it closes on the way (the window
    // losing focus as it goes) would otherwise report through a sheet that is half destroyed. Its
    // page hears nothing of it either: the page's window is going.
    blockSignals(true);
    m_table->CloseEditorQuietly();
    // The table is a child of this widget; deleting it here takes it off the parent's list, so the
    // base destructor does not delete it again.
    delete m_table;
}

QTableWidget* CSpreadSheet::Table() const
{
    return m_table;
}

// --- Addressing

CSpreadSheet::Range CSpreadSheet::AddressedRange() const
{
    int c1 = m_col, c2 = m_blockMode ? m_col2 : m_col;
    int r1 = m_row, r2 = m_blockMode ? m_row2 : m_row;
    const bool allCols = c1 == -1 || c2 == -1;
    const bool allRows = r1 == -1 || r2 == -1;
    if (allCols) {
        c1 = 1;
        c2 = ColumnCount();
    }
    if (allRows) {
        r1 = 1;
        r2 = RowCount();
    }
    if (c1 > c2)
        std::swap(c1, c2);
    if (r1 > r2)
        std::swap(r1, r2);
    // Cuts the range to the grid. An address outside it comes out with its start above its end,
    // such as rows 12 to 10 in a grid of 10 rows, and row 0 alone gives 1 to 0; loops over such a
    // range do nothing.
    return {std::max(c1, 1), std::min(c2, ColumnCount()), std::max(r1, 1), std::min(r2, RowCount()), allRows, allCols};
}

// Runs the change once for each style it reaches, as the grid, the columns and the cells have
// styles of their own. A change must therefore work on the style it is given and not count its
// calls.
void CSpreadSheet::ApplyStyle(const std::function<void(CellStyle&)>& change)
{
    const Range range = AddressedRange();
    if (range.allRows && range.allCols) {
        change(*m_gridStyle);
        m_table->ClearColumnStyles();
    } else if (range.allRows) {
        for (int c = range.col1; c <= range.col2; ++c) {
            CellStyle style = m_table->ColumnStyle(c);
            change(style);
            m_table->SetColumnStyle(c, style);
        }
    }
    for (int r = range.row1; r <= range.row2; ++r)
        for (int c = range.col1; c <= range.col2; ++c)
            if (SpreadItem* cell = m_table->Cell(c, r)) {
                change(cell->style);
                cell->Sync();
            }
}

// Looks from the narrow to the wide: the cell, then the column, then the grid's style, so the
// result is not null. Callers read one field at once and do not keep the pointer, as the cell
// behind it can go with the next change of the grid.
const CellStyle* CSpreadSheet::AddressedStyle() const
{
    if (const SpreadItem* cell = m_table->Cell(m_col, m_row))
        return &cell->style;
    return m_col > 0 && m_col <= ColumnCount() ? &m_table->ColumnStyle(m_col) : m_gridStyle.get();
}

void CSpreadSheet::SetActiveCell(int col, int row)
{
    m_table->CloseEditorQuietly();
    if (col >= 1 && col <= ColumnCount() && row >= 1 && row <= RowCount())
        m_table->setCurrentCell(row - 1, col - 1);
}

int CSpreadSheet::ActiveCol() const
{
    // With no current cell Qt reports -1, so this gives 0.
    return m_table->currentColumn() + 1;
}

int CSpreadSheet::ActiveRow() const
{
    return m_table->currentRow() + 1;
}

// --- Shape

void CSpreadSheet::SetColumnCount(int count)
{
    const int old = ColumnCount();
    m_table->CloseEditorQuietly();
    m_table->setColumnCount(std::max(count, 0));
    // Going from 3 to 5 columns names only columns 4 and 5, D and E; a heading that is already
    // there is kept.
    for (int c = old + 1; c <= count; ++c)
        if (!m_table->horizontalHeaderItem(c - 1))
            m_table->setHorizontalHeaderItem(c - 1, new QTableWidgetItem(columnLetters(c)));
    m_table->FillItems();
}

int CSpreadSheet::ColumnCount() const
{
    return m_table->columnCount();
}

void CSpreadSheet::SetRowCount(int count)
{
    m_table->CloseEditorQuietly();
    m_table->setRowCount(std::max(count, 0));
    m_table->FillItems();
}

int CSpreadSheet::RowCount() const
{
    return m_table->rowCount();
}

double CSpreadSheet::CharUnit() const
{
    // Column widths are given in widths of the digit 0. The floor of 1 pixel keeps ColWidth from
    // dividing by zero. At 7 pixels a digit, a width of 10 is 70 pixels and reads back as 10; 10.5
    // is rounded to 74 pixels and reads back as about 10.57.
    return std::max(1, m_table->fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

double CSpreadSheet::PointUnit() const
{
    // Pixels in one point, of which an inch has 72: at 96 dots per inch a height of 15 points is
    // 20 pixels.
    return m_table->logicalDpiY() / 72.0;
}

void CSpreadSheet::SetColWidth(int col, double width)
{
    const int pixels = std::max(0, int(std::lround(width * CharUnit())));
    if (col == 0) {
        m_table->verticalHeader()->setFixedWidth(pixels);
        return;
    }
    for (int c = col < 0 ? 1 : col; c <= (col < 0 ? ColumnCount() : col); ++c)
        m_table->setColumnWidth(c - 1, pixels);
}

double CSpreadSheet::ColWidth(int col) const
{
    const int pixels = col == 0 ? m_table->verticalHeader()->width() : m_table->columnWidth(col - 1);
    return pixels / CharUnit();
}

void CSpreadSheet::SetRowHeight(int row, double height)
{
    const int pixels = std::max(0, int(std::lround(height * PointUnit())));
    if (row == 0) {
        m_table->horizontalHeader()->setFixedHeight(pixels);
        return;
    }
    for (int r = row < 0 ? 1 : row; r <= (row < 0 ? RowCount() : row); ++r)
        m_table->setRowHeight(r - 1, pixels);
}

double CSpreadSheet::RowHeight(int row) const
{
    const int pixels = row == 0 ? m_table->horizontalHeader()->height() : m_table->rowHeight(row - 1);
    return pixels / PointUnit();
}

void CSpreadSheet::SetScrollBars(SpreadScrollBars bars)
{
    // The value 1 stands for the horizontal bar and 2 for the vertical one, so 3 shows both. The
    // policy is always on or always off, so a bar does not come and go with the content.
    const int mask = int(bars);
    m_table->setHorizontalScrollBarPolicy(mask & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(mask & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void CSpreadSheet::SetVisibleRows(int rows)
{
    m_visibleRows = std::max(0, rows);
    // Makes the layout ask sizeHint again; without it a new row count would not show until
    // something else caused a layout.
    updateGeometry();
}

QSize CSpreadSheet::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    if (m_visibleRows <= 0)
        return hint;
    int height = 2 * m_table->frameWidth();
    // Asked before the grid is shown too: a header that is not hidden counts.
    if (!m_table->horizontalHeader()->isHidden())
        height += m_table->horizontalHeader()->sizeHint().height();
    // Rows that do not exist yet count with the default height, so 5 visible rows over 3 real ones
    // add three true heights and two defaults.
    for (int row = 0; row < m_visibleRows; ++row)
        height += row < m_table->rowCount() ? m_table->rowHeight(row) : m_table->verticalHeader()->defaultSectionSize();
    if (m_table->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        height += m_table->horizontalScrollBar()->sizeHint().height();
    hint.setHeight(height);
    return hint;
}

bool CSpreadSheet::IsVisible(int col, int row, bool partial) const
{
    if (col < 1 || col > ColumnCount() || row < 1 || row > RowCount())
        return false;
    const QRect cell = m_table->visualRect(m_table->model()->index(row - 1, col - 1));
    const QRect area = m_table->viewport()->rect();
    return partial ? area.intersects(cell) : area.contains(cell);
}

void CSpreadSheet::SetColHidden(int col, bool hidden)
{
    if (col == 0)
        m_table->verticalHeader()->setVisible(!hidden);
    else
        m_table->setColumnHidden(col - 1, hidden);
}

void CSpreadSheet::SetRowHidden(int row, bool hidden)
{
    if (row == 0)
        m_table->horizontalHeader()->setVisible(!hidden);
    else
        m_table->setRowHidden(row - 1, hidden);
}

void CSpreadSheet::SetColHeadersShown(bool shown)
{
    // Switches the same header as SetRowHidden with row 0, so the later of the two calls wins.
    m_table->horizontalHeader()->setVisible(shown);
}

void CSpreadSheet::SetRowHeadersShown(bool shown)
{
    m_table->verticalHeader()->setVisible(shown);
}

void CSpreadSheet::InsertRows(int row, int count)
{
    m_table->CloseEditorQuietly();
    // Each row goes in at the same index, so with row 3 and a count of 2 the old row 3 becomes row
    // 5. A row past the end is clamped and appends.
    for (int i = 0; i < count; ++i)
        m_table->insertRow(std::clamp(row - 1, 0, RowCount()));
    m_table->FillItems();
}

void CSpreadSheet::DeleteRows(int row, int count)
{
    m_table->CloseEditorQuietly();
    // The rows below move up after each removal, so the same number is removed again. With row 9
    // and a count of 5 in 10 rows, two go and the loop ends as row 9 no longer exists.
    for (int i = 0; i < count && row >= 1 && row <= RowCount(); ++i)
        m_table->removeRow(row - 1);
}

// --- Content

QString CSpreadSheet::CellName(int col, int row) const
{
    if (m_cellNamer)
        return m_cellNamer(col, row);
    return LoadString(IDS_CELL_NAME).arg(HeaderText(col, 0).trimmed(), HeaderText(0, row).trimmed());
}

QString CSpreadSheet::HeaderText(int col, int row) const
{
    const QTableWidgetItem* header = row == 0 ? m_table->horizontalHeaderItem(col - 1)
                                              : m_table->verticalHeaderItem(row - 1);
    if (header)
        return header->text();
    return row == 0 ? columnLetters(col) : QString::number(row);
}

void CSpreadSheet::SetText(const QString& text)
{
    // Exactly one of the two is 0 here, so a single heading is meant and block mode has no say.
    // The corner 0, 0 on its own falls through to an empty range and changes nothing.
    if ((m_row == 0 && m_col > 0) || (m_col == 0 && m_row > 0)) {
        const int index = (m_row == 0 ? m_col : m_row) - 1;
        if (m_row == 0 && index < ColumnCount())
            m_table->setHorizontalHeaderItem(index, new QTableWidgetItem(text));
        else if (m_col == 0 && index < RowCount())
            m_table->setVerticalHeaderItem(index, new QTableWidgetItem(text));
        return;
    }
    const Range range = AddressedRange();
    for (int r = range.row1; r <= range.row2; ++r)
        for (int c = range.col1; c <= range.col2; ++c) {
            SpreadItem* cell = m_table->Cell(c, r);
            if (!cell)
                continue;
            // What a text means depends on each cell's type: only 1 ticks a check box, and a text
            // that is not in a drop-down's list is still shown, with listIndex -1.
            switch (cell->style.type) {
            case SpreadCellType::CheckBox:
                cell->setCheckState(text == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
                break;
            case SpreadCellType::DropDownList:
                cell->listIndex = int(cell->style.items.indexOf(text));
                cell->setText(text);
                break;
            case SpreadCellType::Mask:
                cell->setText(text.isEmpty() ? EmptyMaskText(cell->style.mask) : text);
                break;
            default:
                // A negative maxLength means no limit; with 3, the text 12345 is stored as 123.
                cell->setText(cell->style.maxLength >= 0 ? text.left(cell->style.maxLength) : text);
                break;
            }
        }
}

QString CSpreadSheet::Text() const
{
    if ((m_row == 0 && m_col > 0) || (m_col == 0 && m_row > 0))
        return HeaderText(m_col, m_row);
    const SpreadItem* cell = m_table->Cell(m_col, m_row);
    if (!cell)
        return {};
    if (cell->style.type == SpreadCellType::CheckBox)
        return cell->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return cell->text();
}

void CSpreadSheet::SetValue(const QString& value)
{
    const SpreadItem* cell = m_table->Cell(m_col, m_row);
    // The cell at the first corner decides for the whole block: its type and style turn the value
    // into text, and SetText then writes that text to each cell. A value that is no time is
    // written as empty text.
    if (cell && cell->style.type == SpreadCellType::Time) {
        const auto time = TimeFromValue(value);
        SetText(time ? FormatSpreadTime(*time, cell->style) : QString());
        return;
    }
    SetText(value);
}

QString CSpreadSheet::Value() const
{
    const SpreadItem* cell = m_table->Cell(m_col, m_row);
    if (cell && cell->style.type == SpreadCellType::Time) {
        const auto time = ParseSpreadTime(cell->text(), cell->style.timeSeparator);
        return time ? TimeValue(*time) : QString();
    }
    return Text();
}

double CSpreadSheet::ValueNumber() const
{
    return LeadingNumber(Value());
}

void CSpreadSheet::SetBackColor(const QColor& color)
{
    ApplyStyle([&](CellStyle& s) { s.back = color; });
}

QColor CSpreadSheet::BackColor() const
{
    return AddressedStyle()->back;
}

void CSpreadSheet::SetForeColor(const QColor& color)
{
    ApplyStyle([&](CellStyle& s) { s.fore = color; });
}

QColor CSpreadSheet::ForeColor() const
{
    return AddressedStyle()->fore;
}

void CSpreadSheet::SetFontName(const QString& family)
{
    ApplyStyle([&](CellStyle& s) { s.fontName = family; });
}

QString CSpreadSheet::FontName() const
{
    const QString name = AddressedStyle()->fontName;
    // An empty name in the style stands for the table's own font.
    return name.isEmpty() ? m_table->font().family() : name;
}

void CSpreadSheet::SetFontBold(bool bold)
{
    ApplyStyle([&](CellStyle& s) { s.bold = bold; });
}

void CSpreadSheet::SetLock(bool locked)
{
    ApplyStyle([&](CellStyle& s) { s.locked = locked; });
}

bool CSpreadSheet::Lock() const
{
    return AddressedStyle()->locked;
}

void CSpreadSheet::SetMaxTextLength(int length)
{
    ApplyStyle([&](CellStyle& s) { s.maxLength = length; });
}

void CSpreadSheet::SetTextRule(const TextRule& rule)
{
    ApplyStyle([&](CellStyle& s) { s.textRule = rule; });
}

void CSpreadSheet::SetEntryRule(const EntryRule& rule)
{
    ApplyStyle([&](CellStyle& s) { s.entryRule = rule; });
}

namespace {
bool IsDateCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('/');
}

bool IsClockCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(':');
}

bool IsHalfDayClockCharacter(QChar c)
{
    return IsClockCharacter(c) || c == QLatin1Char(' ') || c == QLatin1Char('a') || c == QLatin1Char('p') ||
           c == QLatin1Char('m');
}
} // namespace

void CSpreadSheet::SetDateEntry(const QString& form, std::function<bool(const QString&)> accepts)
{
    // Two checks work together: the text rule limits the characters and, through the form's
    // length, their number, while the entry rule puts the text to accepts. A form of dd/mm/yyyy
    // gives a limit of 10.
    SetTextRule({&IsDateCharacter, false, int(form.size()), LoadString(IDS_TAKES_DATE_CHARACTERS)});
    SetEntryRule({LoadString(IDS_TAKES_DATE).arg(form), std::move(accepts)});
}

void CSpreadSheet::SetTimeEntry(const QString& form, std::function<bool(const QString&)> accepts)
{
    // An am in the form chooses the 12-hour rules. The message then shows hh:mm am or pm for hh:mm
    // am, but the length stays that of the form itself, 8.
    const bool halfDay = form.contains(QLatin1String("am"));
    SetTextRule({halfDay ? &IsHalfDayClockCharacter : &IsClockCharacter, false, int(form.size()),
                 LoadString(halfDay ? IDS_TAKES_HALF_DAY_CHARACTERS : IDS_TAKES_CLOCK_CHARACTERS)});
    const QString shown = halfDay ? QString(form).replace(QLatin1String("am"), QLatin1String("am or pm")) : form;
    SetEntryRule({LoadString(IDS_TAKES_TIME).arg(shown), std::move(accepts)});
}

bool CSpreadSheet::EditorRefusesEntry(const QWidget* editor)
{
    const auto* edit = qobject_cast<const QLineEdit*>(editor);
    // The editor may sit some levels below its table, so the search climbs the parents to the
    // nearest SpreadTable. No editor, or one that is not a line edit, refuses nothing.
    for (const QWidget* w = editor ? editor->parentWidget() : nullptr; edit && w; w = w->parentWidget())
        if (const auto* table = dynamic_cast<const SpreadTable*>(w))
            return table->RefusesEntry(edit->text());
    return false;
}

bool CSpreadSheet::TellRefusedEntries(QWidget* window)
{
    // findChildren leaves out the window itself, so a grid passed as the window is put in front.
    QList<CSpreadSheet*> grids = window->findChildren<CSpreadSheet*>();
    if (auto* self = qobject_cast<CSpreadSheet*>(window))
        grids.prepend(self);
    // Stops at the first grid whose check fails, so the grids after it are not asked in the same
    // call.
    for (CSpreadSheet* grid : std::as_const(grids))
        if (!grid->m_table->TellRefusedEntry())
            return false;
    return true;
}

int CSpreadSheet::MaxTextLength() const
{
    return AddressedStyle()->maxLength;
}

double CSpreadSheet::TextWidthNeeded() const
{
    // A column heading: what the header's section needs for it.
    if (m_row == 0 && m_col > 0 && m_col <= ColumnCount())
        return m_table->horizontalHeader()->sectionSizeHint(m_col - 1) / CharUnit();
    const SpreadItem* cell = m_table->Cell(m_col, m_row);
    if (!cell)
        return 0;
    const QFontMetrics metrics(cell->font());
    int widest = 0;
    for (const QString& line : cell->text().split(QRegularExpression(QStringLiteral("\r?\n"))))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The widest line plus 8 pixels, in the unit SetColWidth takes: 62 pixels with a 7 pixel digit
    // give 70 / 7 = 10.
    return (widest + 8) / CharUnit();
}

double CSpreadSheet::TextHeightNeeded() const
{
    const SpreadItem* cell = m_table->Cell(m_col, m_row);
    if (!cell)
        return 0;
    const QFontMetrics metrics(cell->font());
    // Splitting an empty text still gives one part, so an empty cell needs one line. Two lines of
    // 16 pixels plus 6 are 38 pixels, 28.5 points at 96 dots per inch.
    const int lines = int(cell->text().split(QRegularExpression(QStringLiteral("\r?\n"))).size());
    return (lines * metrics.lineSpacing() + 6) / PointUnit();
}

// --- Cell types

void CSpreadSheet::SetCellType(SpreadCellType type)
{
    ApplyStyle([&](CellStyle& s) { s.type = type; });
}

SpreadCellType CSpreadSheet::CellType() const
{
    return AddressedStyle()->type;
}

void CSpreadSheet::SetNumericLimits(double minimum, double maximum, int decimals)
{
    ApplyStyle([&](CellStyle& s) {
        s.numericLimits = true;
        s.numericMin = minimum;
        s.numericMax = maximum;
        s.decimals = decimals;
    });
}

void CSpreadSheet::SetTime24Hour(bool on)
{
    ApplyStyle([&](CellStyle& s) { s.time24 = on; });
}

void CSpreadSheet::SetTimeSeconds(bool on)
{
    ApplyStyle([&](CellStyle& s) { s.timeSeconds = on; });
}

void CSpreadSheet::SetTimeSeparator(QChar separator)
{
    ApplyStyle([&](CellStyle& s) { s.timeSeparator = separator; });
}

void CSpreadSheet::SetTimeMin(const QString& hhmmss)
{
    ApplyStyle([&](CellStyle& s) { s.timeMin = hhmmss; });
}

void CSpreadSheet::SetTimeMax(const QString& hhmmss)
{
    ApplyStyle([&](CellStyle& s) { s.timeMax = hhmmss; });
}

void CSpreadSheet::SetListItems(const QStringList& items)
{
    ApplyStyle([&](CellStyle& s) { s.items = items; });
}

void CSpreadSheet::SetListLines(int lines)
{
    ApplyStyle([&](CellStyle& s) { s.listLines = lines; });
}

void CSpreadSheet::SetListItem(int index, const QString& text)
{
    if (index < 0)
        return;
    ApplyStyle([&](CellStyle& s) {
        // Fills the gap with empty items: index 3 in a list of one item first makes the list 4
        // long, then sets the last one.
        while (s.items.size() <= index)
            s.items.append(QString());
        s.items[index] = text;
    });
}

void CSpreadSheet::AddListItem(const QString& text)
{
    ApplyStyle([&](CellStyle& s) { s.items.append(text); });
}

void CSpreadSheet::ClearList()
{
    ApplyStyle([](CellStyle& s) { s.items.clear(); });
    const Range range = AddressedRange();
    for (int r = range.row1; r <= range.row2; ++r)
        for (int c = range.col1; c <= range.col2; ++c)
            if (SpreadItem* cell = m_table->Cell(c, r); cell && cell->style.type == SpreadCellType::DropDownList) {
                cell->listIndex = -1;
                cell->setText(QString());
            }
}

int CSpreadSheet::ListCount() const
{
    return int(AddressedStyle()->items.size());
}

QString CSpreadSheet::ListItem(int index) const
{
    return AddressedStyle()->items.value(index);
}

void CSpreadSheet::SetListIndex(int index)
{
    const Range range = AddressedRange();
    for (int r = range.row1; r <= range.row2; ++r)
        for (int c = range.col1; c <= range.col2; ++c)
            if (SpreadItem* cell = m_table->Cell(c, r)) {
                // Checked against each cell's own list, as lists can differ within a block: index
                // 3 clears a cell with 3 items and picks the last in one with 4.
                const bool inList = index >= 0 && index < cell->style.items.size();
                cell->listIndex = inList ? index : -1;
                cell->setText(inList ? cell->style.items[index] : QString());
            }
}

int CSpreadSheet::ListIndex() const
{
    const SpreadItem* cell = m_table->Cell(m_col, m_row);
    return cell ? cell->listIndex : -1;
}

void CSpreadSheet::SetButtonText(const QString& text)
{
    ApplyStyle([&](CellStyle& s) { s.buttonText = text; });
}

void CSpreadSheet::SetMask(const QString& mask)
{
    ApplyStyle([&](CellStyle& s) { s.mask = mask; });
}

// --- Actions

void CSpreadSheet::ClearText()
{
    m_table->CloseEditorQuietly();
    const Range range = AddressedRange();
    for (int r = range.row1; r <= range.row2; ++r)
        for (int c = range.col1; c <= range.col2; ++c)
            if (SpreadItem* cell = m_table->Cell(c, r)) {
                cell->setText(cell->style.type == SpreadCellType::Mask ? EmptyMaskText(cell->style.mask) : QString());
                cell->listIndex = -1;
                if (cell->style.type == SpreadCellType::CheckBox)
                    cell->setCheckState(Qt::Unchecked);
            }
}

void CSpreadSheet::ClearAll()
{
    const int col = m_col, row = m_row;
    const bool block = m_blockMode;
    // Borrows the address to mean the whole grid and puts it back afterwards. m_col2 and m_row2
    // need no saving, as they are not read while block mode is off. Styles and headings stay.
    m_col = m_row = -1;
    m_blockMode = false;
    ClearText();
    m_col = col;
    m_row = row;
    m_blockMode = block;
}

void CSpreadSheet::Refresh()
{
    m_table->viewport()->update();
}

void CSpreadSheet::SortBlock(int keyCol, bool ascending)
{
    m_table->CloseEditorQuietly();
    const Range range = AddressedRange();
    if (range.row1 >= range.row2 || keyCol < 1 || keyCol > ColumnCount())
        return;
    struct Row {
        QList<QTableWidgetItem*> cells;
        QString key;
        std::optional<double> number;
    };
    std::vector<Row> rows;
    for (int r = range.row1; r <= range.row2; ++r) {
        Row entry;
        // The key is read before takeItem empties the row. keyCol may lie outside the block: it
        // orders the rows, but only the block's columns move.
        const SpreadItem* key = m_table->Cell(keyCol, r);
        entry.key = key ? key->text() : QString();
        // Times and numbers compare by value, so 9 comes before 10, which text order would
        // reverse.
        if (key && key->style.type == SpreadCellType::Time) {
            if (const auto time = ParseSpreadTime(entry.key, key->style.timeSeparator))
                entry.number = time->msecsSinceStartOfDay();
        } else if (key && key->style.type == SpreadCellType::Numeric) {
            bool ok = false;
            const double value = LeadingNumber(entry.key, &ok);
            if (ok)
                entry.number = value;
        }
        // takeItem passes ownership to this method, and setItem below gives it back; a return in
        // between would lose the cells. Style and list choice move with the item, while row
        // heights and headings stay.
        for (int c = range.col1; c <= range.col2; ++c)
            entry.cells.append(m_table->takeItem(r - 1, c - 1));
        rows.push_back(std::move(entry));
    }
    std::stable_sort(rows.begin(), rows.end(), [ascending](const Row& a, const Row& b) {
        // Empty keys stay behind the others in either direction.
        if (a.key.isEmpty() != b.key.isEmpty())
            return b.key.isEmpty();
        const bool less = a.number && b.number ? *a.number < *b.number : a.key.compare(b.key, Qt::CaseInsensitive) < 0;
        const bool greater = a.number && b.number ? *b.number < *a.number : b.key.compare(a.key, Qt::CaseInsensitive) < 0;
        // Descending asks for greater, not for the opposite of less: equal keys must give false
        // both ways, or stable_sort's ordering rule breaks and equal rows lose their order.
        return ascending ? less : greater;
    });
    for (int i = 0; i < int(rows.size()); ++i)
        for (int c = range.col1; c <= range.col2; ++c)
            m_table->setItem(range.row1 - 1 + i, c - 1, rows[i].cells[c - range.col1]);
}

void CSpreadSheet::ClipboardCopy()
{
    QList<SpreadBlock> blocks;
    for (int i = 0; i < SelectionCount(); ++i)
        blocks.append(Selection(i));
    if (blocks.isEmpty()) {
        const Range range = AddressedRange();
        blocks.append({range.col1, range.row1, range.col2, range.row2});
    }
    QStringList lines;
    for (const SpreadBlock& block : std::as_const(blocks)) {
        // Selection gives -1 for whole rows or columns, which has to become real bounds again.
        const int c1 = block.col < 0 ? 1 : block.col, c2 = block.col2 < 0 ? ColumnCount() : block.col2;
        const int r1 = block.row < 0 ? 1 : block.row, r2 = block.row2 < 0 ? RowCount() : block.row2;
        for (int r = r1; r <= r2; ++r) {
            QStringList cells;
            for (int c = c1; c <= c2; ++c) {
                const SpreadItem* cell = m_table->Cell(c, r);
                // A missing cell still adds an empty field, or the later columns would move left.
                // Check boxes give 1 or 0, as in Text.
                cells << (!cell ? QString()
                          : cell->style.type == SpreadCellType::CheckBox
                              ? (cell->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"))
                              : cell->text());
            }
            lines << cells.join(QLatin1Char('\t'));
        }
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

bool CSpreadSheet::EditCell()
{
    SetActiveCell(m_col, m_row);
    // Focus first, editor second: giving the table the focus afterwards would take it from the new
    // editor.
    m_table->setFocus(Qt::OtherFocusReason);
    return m_table->OpenEditorFromProgram();
}

bool CSpreadSheet::IsEditing() const
{
    return m_table->Editing();
}

// --- Selection

void CSpreadSheet::SetSelectMode(SpreadSelectMode mode)
{
    switch (mode) {
    case SpreadSelectMode::Block:
        m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
        break;
    case SpreadSelectMode::Row:
        m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        break;
    case SpreadSelectMode::Cell:
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
        m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
        break;
    }
}

void CSpreadSheet::SetSelection(int col, int row, int col2, int row2)
{
    m_table->clearSelection();
    const int c1 = col < 0 ? 1 : col, c2 = col2 < 0 ? ColumnCount() : col2;
    const int r1 = row < 0 ? 1 : row, r2 = row2 < 0 ? RowCount() : row2;
    // Unlike AddressedRange this does not swap or clamp: rows 8 to 12 in a grid of 10 select
    // nothing, and the earlier selection is already gone.
    if (c1 < 1 || r1 < 1 || c2 > ColumnCount() || r2 > RowCount() || c1 > c2 || r1 > r2)
        return;
    m_table->setRangeSelected(QTableWidgetSelectionRange(r1 - 1, c1 - 1, r2 - 1, c2 - 1), true);
}

void CSpreadSheet::ClearSelection()
{
    m_table->clearSelection();
}

int CSpreadSheet::SelectionCount() const
{
    return int(m_table->selectedRanges().size());
}

SpreadBlock CSpreadSheet::Selection(int index) const
{
    const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
    if (index < 0 || index >= ranges.size())
        return {};
    const QTableWidgetSelectionRange& range = ranges[index];
    SpreadBlock block{range.leftColumn() + 1, range.topRow() + 1, range.rightColumn() + 1, range.bottomRow() + 1};
    // A block over all rows gets -1, the form SetSelection and ClipboardCopy understand. In a grid
    // of one row it keeps 1, since a single cell there would otherwise look like a whole column.
    if (range.topRow() == 0 && range.bottomRow() == RowCount() - 1 && RowCount() > 1)
        block.row = block.row2 = -1;
    if (range.leftColumn() == 0 && range.rightColumn() == ColumnCount() - 1 && ColumnCount() > 1)
        block.col = block.col2 = -1;
    return block;
}

void CSpreadSheet::SetPrintMargins(int leftTwips, int topTwips, int rightTwips, int bottomTwips)
{
    // Stored as left, top, right, bottom. A twip is a twentieth of a point, so 1440 are one inch.
    m_marginTwips[0] = leftTwips;
    m_marginTwips[1] = topTwips;
    m_marginTwips[2] = rightTwips;
    m_marginTwips[3] = bottomTwips;
}

} // namespace pluginkit
