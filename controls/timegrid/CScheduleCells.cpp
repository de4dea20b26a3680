#include "CScheduleCells.h"

#include "CSpreadSheet.h"
#include "ScheduleCopyBuffer.h"
#include "ScheduleText.h"
#include "SpreadIds.h"
#include "TimegridIds.h"

#include <QCursor>
#include <QMenu>
#include <memory>
#include <vector>

namespace timegrid {

using pluginkit::CSpreadSheet;

CScheduleCells::CScheduleCells(CSpreadSheet* grid, const ScheduleStateTable& states) : m_grid(grid), m_states(states)
{
}

void CScheduleCells::Address(int row, int col) const
{
    m_grid->SetBlockMode(false);
    m_grid->SetCol(col);
    m_grid->SetRow(row);
}

void CScheduleCells::SetShape(int rows, int cols)
{
    m_rows = std::clamp(rows, 0, MaxRows);
    m_cols = std::clamp(cols, 0, MaxEvents);
    for (int r = 0; r < MaxRows; ++r)
        for (int c = 0; c < MaxEvents; ++c)
            if (r >= m_rows || c >= m_cols)
                m_cellStates[r][c] = Unconfigured;
    m_grid->SetRowCount(m_rows);
    m_grid->SetColumnCount(m_cols);
}

int CScheduleCells::State(int row, int col) const
{
    return Inside(row, col) ? m_cellStates[row - 1][col - 1] : -1;
}

void CScheduleCells::SetStateIndex(int row, int col, int state)
{
    if (Inside(row, col))
        m_cellStates[row - 1][col - 1] = state;
}

QString CScheduleCells::Text(int row, int col) const
{
    if (!Inside(row, col))
        return {};
    Address(row, col);
    return m_grid->Text();
}

void CScheduleCells::SetText(int row, int col, const QString& text)
{
    if (!Inside(row, col))
        return;
    Address(row, col);
    m_grid->SetText(text);
}

QColor CScheduleCells::BackColor(int row, int col) const
{
    Address(row, col);
    return m_grid->BackColor();
}

void CScheduleCells::PaintState(int row, int col, int state)
{
    if (!Inside(row, col))
        return;
    Address(row, col);
    m_grid->SetBackColor(m_states.Color(state));
    m_cellStates[row - 1][col - 1] = state;
}

void CScheduleCells::SetCellState(int row, int col, int state)
{
    PaintState(row, col, state);
    if (state == Unconfigured)
        SetText(row, col, QString());
}

void CScheduleCells::SetBlockState(const CellBlock& block, int state)
{
    for (int r = block.firstRow; r <= block.lastRow; ++r)
        for (int c = block.firstCol; c <= block.lastCol; ++c)
            SetCellState(r, c, state);
}

int CScheduleCells::StandbyCount(int row, int exceptCol) const
{
    int count = 0;
    for (int c = 1; c <= m_cols; ++c)
        if (c != exceptCol && State(row, c) == Standby)
            ++count;
    return count;
}

void CScheduleCells::ShowEvent(int row, int col, int hour, int minute, int state, int timeFormat)
{
    SetCellState(row, col, state);
    if (state != Unconfigured)
        SetText(row, col, FormatScheduleTime(hour, minute, timeFormat));
}

void CScheduleCells::ClearAll()
{
    m_grid->SetBlockMode(false);
    m_grid->SetCol(-1);
    m_grid->SetRow(-1);
    m_grid->ClearText();
    m_grid->SetBackColor(m_states.Color(Unconfigured));
    for (auto& row : m_cellStates)
        for (int& state : row)
            state = Unconfigured;
}

void CScheduleCells::MakeTimeCells(int timeFormat)
{
    struct Held {
        QString text;
        ScheduleTime time;
    };
    std::vector<Held> held;
    for (int r = 1; r <= m_rows; ++r)
        for (int c = 1; c <= m_cols; ++c) {
            const QString text = Text(r, c);
            held.push_back({text, ParseScheduleTime(text)});
        }
    m_grid->SetBlockMode(false);
    m_grid->SetCol(-1);
    m_grid->SetRow(-1);
    m_grid->SetCellType(pluginkit::SpreadCellType::Time);
    m_grid->SetTime24Hour(timeFormat == 1);
    m_grid->SetTimeSeparator(QLatin1Char(':'));
    m_grid->SetTimeSeconds(false);
    m_grid->SetTimeMin(QStringLiteral("000000"));
    m_grid->SetTimeMax(QStringLiteral("235959"));
    m_grid->SetBackColor(m_states.Color(Unconfigured));
    auto next = held.cbegin();
    for (int r = 1; r <= m_rows; ++r)
        for (int c = 1; c <= m_cols; ++c, ++next) {
            Address(r, c);
            m_grid->SetBackColor(m_states.Color(m_cellStates[r - 1][c - 1]));
            if (next->time.read)
                m_grid->SetText(FormatScheduleTime(next->time.hour, next->time.minute, timeFormat));
        }
}

void CScheduleCells::SetLocked(bool locked)
{
    m_grid->SetBlockMode(false);
    m_grid->SetCol(-1);
    m_grid->SetRow(-1);
    m_grid->SetLock(locked);
}

bool CScheduleCells::IsDuplicateInRow(int row, int col) const
{
    return IsDuplicateInRow(row, col, Text(row, col));
}

bool CScheduleCells::IsDuplicateInRow(int row, int col, const QString& text) const
{
    if (!Inside(row, col) || text.isEmpty())
        return false;
    for (int c = 1; c <= m_cols; ++c)
        if (c != col && Text(row, c) == text)
            return true;
    return false;
}

bool CScheduleCells::OrganizeRows(int rows, int events, int timeFormat)
{
    struct Event {
        int hour, minute, state;
    };
    // Unconfigured events go behind the configured ones, which go by time; equal times stay.
    const auto outOfOrder = [](const Event& a, const Event& b) {
        if ((a.state == Unconfigured) != (b.state == Unconfigured))
            return a.state == Unconfigured;
        return a.state != Unconfigured && (a.hour * 60 + a.minute) > (b.hour * 60 + b.minute);
    };
    rows = std::min(rows, m_rows);
    events = std::min(events, m_cols);
    bool written = false;
    for (int r = 1; r <= rows; ++r) {
        std::vector<Event> row;
        for (int c = 1; c <= events; ++c) {
            const ScheduleTime time = ParseScheduleTime(Text(r, c));
            row.push_back({time.hour, time.minute, State(r, c)});
        }
        bool swapped = false;
        for (size_t i = 0; i < row.size(); ++i)
            for (size_t j = i + 1; j < row.size(); ++j)
                if (outOfOrder(row[i], row[j])) {
                    std::swap(row[i], row[j]);
                    swapped = true;
                }
        if (!swapped)
            continue;
        written = true;
        int left = 1, right = events;
        for (const Event& event : row) {
            if (event.state == Unconfigured && event.hour == 0 && event.minute == 0) {
                SetCellState(r, right--, Unconfigured);
                continue;
            }
            PaintState(r, left, event.state);
            SetText(r, left++, FormatScheduleTime(event.hour, event.minute, timeFormat));
        }
    }
    return written;
}

QList<CellBlock> CScheduleCells::SelectedBlocks() const
{
    QList<CellBlock> blocks;
    for (int i = 0; i < m_grid->SelectionCount(); ++i) {
        const pluginkit::SpreadBlock s = m_grid->Selection(i);
        CellBlock block{s.row < 0 ? 1 : s.row, s.col < 0 ? 1 : s.col, s.row2 < 0 ? m_rows : s.row2,
                        s.col2 < 0 ? m_cols : s.col2};
        block.lastRow = std::min(block.lastRow, m_rows);
        block.lastCol = std::min(block.lastCol, m_cols);
        if (block.firstRow < 1 || block.firstCol < 1 || block.firstRow > block.lastRow || block.firstCol > block.lastCol)
            continue;
        if (block.lastRow > block.firstRow || block.lastCol > block.firstCol)
            blocks.append(block);
    }
    return blocks;
}

std::optional<CellBlock> CScheduleCells::WorkingBlock() const
{
    const QList<CellBlock> blocks = SelectedBlocks();
    if (!blocks.isEmpty())
        return blocks.front();
    const int row = m_grid->ActiveRow(), col = m_grid->ActiveCol();
    if (!Inside(row, col))
        return std::nullopt;
    return CellBlock{row, col, row, col};
}

void CScheduleCells::CopyCells()
{
    const auto block = WorkingBlock();
    if (!block)
        return;
    ScheduleCopyBuffer& buffer = CopyBuffer();
    buffer.firstRow = block->firstRow;
    buffer.firstCol = block->firstCol;
    buffer.lastRow = block->lastRow;
    buffer.lastCol = block->lastCol;
    for (int r = block->firstRow; r <= block->lastRow; ++r)
        for (int c = block->firstCol; c <= block->lastCol; ++c) {
            buffer.texts[r - 1][c - 1] = Text(r, c);
            buffer.states[r - 1][c - 1] = State(r, c);
        }
}

CScheduleCells::PasteResult CScheduleCells::PasteCells(const std::function<bool(int, int, int)>& take)
{
    PasteResult result;
    const ScheduleCopyBuffer& buffer = CopyBuffer();
    const auto target = WorkingBlock();
    if (!buffer.HasCopy() || !target)
        return result;
    for (int r = target->firstRow; r <= target->lastRow; ++r)
        for (int c = target->firstCol; c <= target->lastCol; ++c) {
            const int fromRow = buffer.firstRow + (r - target->firstRow);
            const int fromCol = buffer.firstCol + (c - target->firstCol);
            if (fromRow > buffer.lastRow || fromCol > buffer.lastCol)
                continue;
            const QString text = buffer.texts[fromRow - 1][fromCol - 1];
            if (IsDuplicateInRow(r, c, text)) {
                result.duplicate = true;
                continue;
            }
            const QString before = Text(r, c);
            SetText(r, c, text);
            if (!take(r, c, buffer.states[fromRow - 1][fromCol - 1])) {
                SetText(r, c, before);
                result.stopped = true;
                return result;
            }
            result.pasted = true;
        }
    return result;
}

void CScheduleCells::Remember(int row, int col)
{
    m_remembered = true;
    m_rememberedRow = row;
    m_rememberedCol = col;
}

QPair<int, int> CScheduleCells::TakeTarget()
{
    if (m_remembered) {
        m_remembered = false;
        return {m_rememberedRow, m_rememberedCol};
    }
    return {m_grid->ActiveRow(), m_grid->ActiveCol()};
}

QMenu* CScheduleCells::CreateMenu(QWidget* parent, const QList<QPair<int, QString>>& entries, bool editable,
                                  ScheduleCellCommands* commands) const
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::number(IDR_CELL_MENU));
    const auto add = [&](int id, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::number(id));
        action->setEnabled(editable);
        QObject::connect(action, &QAction::triggered, menu, [commands, id] { RunCommand(*commands, id); });
    };
    add(ID_EDIT_COPY, QStringLiteral("&Copy"));
    add(ID_EDIT_PASTE, QStringLiteral("&Paste"));
    menu->addSeparator();
    for (const auto& [state, text] : entries)
        add(StateButtonIds[state], text);
    menu->addSeparator();
    return menu;
}

void CScheduleCells::ConnectCommands(QObject* context, ScheduleCellCommands* commands)
{
    const auto key = [commands](int* keyCode, int shift) {
        if (const int command = KeyCommand(*keyCode, shift))
            RunCommand(*commands, command);
    };
    QObject::connect(m_grid, &CSpreadSheet::KeyDown, context, key);
    QObject::connect(m_grid, &CSpreadSheet::KeyUp, context, key);
    QObject::connect(m_grid, &CSpreadSheet::RightClick, context, [this, commands](int kind, int col, int row, int, int) {
        if (kind != 0)
            return;
        std::unique_ptr<QMenu> menu(commands->CreateCellMenu());
        if (SelectedBlocks().isEmpty() && row > 0 && col > 0)
            Remember(row, col);
        menu->exec(QCursor::pos());
    });
}

void CScheduleCells::RunCommand(ScheduleCellCommands& commands, int id)
{
    if (id == ID_EDIT_COPY)
        return commands.CopyCells();
    if (id == ID_EDIT_PASTE)
        return commands.PasteCells();
    for (int s = 0; s < StateCount; ++s)
        if (StateButtonIds[s] == id)
            return commands.SetCurrentState(s);
}

int CScheduleCells::KeyCommand(int keyCode, int shift)
{
    if (shift != pluginkit::SpreadCtrlKey)
        return 0;
    return keyCode == 'C' ? ID_EDIT_COPY : keyCode == 'V' ? ID_EDIT_PASTE : 0;
}

} // namespace timegrid
