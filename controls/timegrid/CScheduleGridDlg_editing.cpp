// The user's edits in the grid dialog: typed times, leaving a cell, state commands, the right-click
// menu, copy and paste.
#include "CScheduleGridDlg.h"

#include "CSpreadSheet.h"
#include "CTempScheduleDlg.h"
#include "CWaitCursor.h"
#include "MessageBox.h"
#include "ScheduleText.h"
#include "TimegridIds.h"
#include "TimegridStrings.h"

#include <QButtonGroup>
#include <QMenu>
#include <QRadioButton>

namespace timegrid {

using pluginkit::CSpreadSheet;

void CScheduleGridDlg::ConnectGrid()
{
    connect(m_grid, &CSpreadSheet::Change, this, &CScheduleGridDlg::CompleteTypedTime);
    connect(m_grid, &CSpreadSheet::Click, this, &CScheduleGridDlg::OnGridClick);
    connect(m_grid, &CSpreadSheet::EditMode, this, [this](int, int, int mode, bool) { Rebuild(mode != 0); });
    connect(m_grid, &CSpreadSheet::LeaveCell, this, [this](int col, int row, int newCol, int, bool* cancel) {
        if (newCol != -1 && !CheckLeftCell(col, row))
            *cancel = true;
    });
    connect(m_grid, &CSpreadSheet::SelChange, this,
            [this](int col, int row, int col2, int row2, int, int) { OnSelChange(col, row, col2, row2); });
    m_cells->ConnectCommands(this, this);
}

void CScheduleGridDlg::Rebuild(bool fire)
{
    m_stored = BuildScheduleString();
    if (fire)
        emit ScheduleChanged(m_stored);
}

int CScheduleGridDlg::SelectedState() const
{
    return m_buttonGroup ? m_buttonGroup->checkedId() : -1;
}

void CScheduleGridDlg::ShowSelectedState(int state)
{
    if (!m_buttonGroup)
        return;
    if (state >= 0 && state < StateCount && m_stateButtons[state]->isVisible()) {
        m_stateButtons[state]->setChecked(true);
        return;
    }
    // No button stands for the cell: none is set.
    m_buttonGroup->setExclusive(false);
    for (QRadioButton* button : m_stateButtons)
        button->setChecked(false);
    m_buttonGroup->setExclusive(true);
}

void CScheduleGridDlg::OnGridClick(int col, int row)
{
    if (!m_cells->Inside(row, col))
        return;
    if (m_settings.scheduleType == K2410Schedule)
        ShowStateButtons(ColumnChoices(col));
    ShowSelectedState(m_cells->State(row, col));
}

void CScheduleGridDlg::OnSelChange(int col, int, int col2, int)
{
    if (m_settings.scheduleType != K2410Schedule)
        return;
    if (col == -1 || col2 == -1 || col != col2)
        ShowStateButtons({Unconfigured});
}

void CScheduleGridDlg::CompleteTypedTime(int col, int row)
{
    QString text = m_cells->Text(row, col);
    if (text.isEmpty())
        return;
    text = CompleteTypedText(text, m_settings.timeFormat);
    if (m_settings.scheduleType == CalvaneSchedule)
        if (ScheduleTime time = ParseScheduleTime(text); time.read) {
            RoundToQuarterHour(time.hour, time.minute);
            text = FormatScheduleTime(time.hour, time.minute, m_settings.timeFormat);
        }
    m_cells->SetText(row, col, text);
    emit CellValueChanged(short(row), short(col), short(m_cells->State(row, col)), text);
}

bool CScheduleGridDlg::IsDuplicateInRow(int row, int col) const
{
    return m_cells && m_cells->IsDuplicateInRow(row, col);
}

bool CScheduleGridDlg::CheckLeftCell(int col, int row)
{
    if (IsDuplicateInRow(row, col) &&
        platform::MessageBox(LoadString(IDS_DUPLICATE_IN_ROW), platform::MB_YESNO) == platform::IDNO)
        return false;
    const QString text = m_cells->Text(row, col);
    if (!text.isEmpty() && !ValidateScheduleTime(text)) {
        platform::MessageBox(LoadString(IDS_INVALID_TIME), platform::MB_OK | platform::MB_ICONWARNING);
        m_cells->SetCellState(row, col, Unconfigured);
        m_grid->SetActiveCell(col, row);
        return false;
    }
    if (m_settings.scheduleType == CalvaneSchedule && !text.isEmpty() && ColumnState(col) >= 0)
        m_cells->PaintState(row, col, ColumnState(col));
    return true;
}

bool CScheduleGridDlg::StandbyLimitExceeded(const QList<CellBlock>& blocks, int row, int col) const
{
    const auto targeted = [&](int r, int c) {
        return (r == row && c == col) ||
               std::any_of(blocks.begin(), blocks.end(), [&](const CellBlock& b) { return b.Contains(r, c); });
    };
    // Every row the command touches may hold at most two standby cells afterwards.
    for (int r = 1; r <= m_cells->Rows(); ++r) {
        int standby = 0;
        bool touched = false;
        for (int c = 1; c <= m_cells->Cols(); ++c) {
            const bool hit = targeted(r, c);
            touched = touched || hit;
            if (hit || m_cells->State(r, c) == Standby)
                ++standby;
        }
        if (touched && standby > 2)
            return true;
    }
    return false;
}

void CScheduleGridDlg::SetCurrentState(int index)
{
    if (!m_grid || index < 0 || index >= StateCount)
        return;
    const auto [row, col] = m_cells->TakeTarget();
    const QList<CellBlock> blocks = m_cells->SelectedBlocks();
    const bool target = m_cells->Inside(row, col);
    if (m_settings.scheduleType == K2410Schedule && index == Standby &&
        StandbyLimitExceeded(blocks, target ? row : 0, target ? col : 0)) {
        platform::MessageBox(LoadString(IDS_STANDBY_LIMIT));
        ShowSelectedState(m_cells->State(row, col));
        return;
    }
    for (const CellBlock& block : blocks)
        m_cells->SetBlockState(block, index);
    if (target)
        m_cells->SetCellState(row, col, index);
    if (target || !blocks.isEmpty())
        Rebuild(true);
}

QMenu* CScheduleGridDlg::CreateCellMenu()
{
    QList<QPair<int, QString>> entries;
    if (m_settings.scheduleType == GeneralSchedule) {
        const int count = std::min(m_settings.states, StateCount);
        for (int i = 0; i < count; ++i) {
            const int s = OfferedState(i, count);
            entries.append({s, m_states[s].menuText});
        }
    } else {
        entries.append({Unconfigured, QStringLiteral("&Delete")});
    }
    return m_cells->CreateMenu(this, entries, m_editable, this);
}

void CScheduleGridDlg::CopyCells()
{
    if (m_cells)
        m_cells->CopyCells();
}

void CScheduleGridDlg::PasteCells()
{
    if (!m_grid || !m_editable)
        return;
    pluginkit::CWaitCursor wait;
    const int type = m_settings.scheduleType;
    const auto result = m_cells->PasteCells([&](int row, int col, int copied) {
        const QString text = m_cells->Text(row, col);
        int state = copied;
        if (type != GeneralSchedule) {
            state = text.isEmpty() ? Unconfigured : ColumnState(col) >= 0 ? ColumnState(col) : m_cells->State(row, col);
            if (type == K2410Schedule && copied == Standby) {
                if (m_cells->StandbyCount(row, col) >= 2)
                    return false;
                state = Standby;
            }
        }
        m_cells->PaintState(row, col, state);
        emit CellValueChanged(short(row), short(col), short(state), text);
        return true;
    });
    if (result.stopped) {
        platform::MessageBox(LoadString(IDS_STANDBY_LIMIT));
        if (result.pasted)
            Rebuild(true);
        return;
    }
    Rebuild(true);
    if (result.duplicate)
        platform::MessageBox(LoadString(IDS_DUPLICATE_CELLS));
}

void CScheduleGridDlg::OnTempSchedule()
{
    CTempScheduleDlg dialog(this, m_settings, m_editable, m_tempPart, m_states);
    if (dialog.exec() != QDialog::Accepted || !dialog.IsChanged())
        return;
    m_tempPart = dialog.TempPart();
    Rebuild(true);
}

} // namespace timegrid
