#pragma once
// The cells of a schedule grid, shared by the grid dialog and the Temporary Schedules dialog: each
// cell's state, colour and time text, the duplicate check, the sorting of the events of a row, the
// selected blocks, copy and paste through the process-wide buffer and the right-click menu.
// Rows and columns count from 1, as the grid's do.
#include "ScheduleSettings.h"
#include "ScheduleStates.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QObject;
class QWidget;

namespace pluginkit {
class CSpreadSheet;
}

namespace timegrid {

// The commands of a schedule grid's menu and keys, as each dialog carries them out.
class ScheduleCellCommands {
public:
    virtual ~ScheduleCellCommands() = default;
    virtual void CopyCells() = 0;
    virtual void PasteCells() = 0;
    virtual void SetCurrentState(int index) = 0;
    // Menu 208 for the grid's right click; the caller owns it.
    virtual QMenu* CreateCellMenu() = 0;
};

struct CellBlock {
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    bool Contains(int row, int col) const
    {
        return row >= firstRow && row <= lastRow && col >= firstCol && col <= lastCol;
    }
};

class CScheduleCells {
public:
    CScheduleCells(pluginkit::CSpreadSheet* grid, const ScheduleStateTable& states);

    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    // Row and column counts of the grid; cells that drop out become unconfigured.
    void SetShape(int rows, int cols);
    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    bool Inside(int row, int col) const { return row >= 1 && row <= m_rows && col >= 1 && col <= m_cols; }

    // The state index of a cell; -1 outside the grid.
    int State(int row, int col) const;
    void SetStateIndex(int row, int col, int state);
    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);
    QColor BackColor(int row, int col) const;

    // The cell takes the state's colour and index.
    void PaintState(int row, int col, int state);
    // The same, and state 0 clears the text: a state command.
    void SetCellState(int row, int col, int state);
    void SetBlockState(const CellBlock& block, int state);
    // Standby cells of a row, the column except given.
    int StandbyCount(int row, int exceptCol = 0) const;
    // A loaded event: its time text (none for state 0) on the state's colour.
    void ShowEvent(int row, int col, int hour, int minute, int state, int timeFormat);
    // Every cell empty and unconfigured.
    void ClearAll();
    // Every cell becomes a time cell of the format on the unconfigured colour; what the cells held is
    // shown again, in the new format.
    void MakeTimeCells(int timeFormat);
    void SetLocked(bool locked);

    // Empty cells and cells outside the grid are never duplicates.
    bool IsDuplicateInRow(int row, int col) const;
    bool IsDuplicateInRow(int row, int col, const QString& text) const;
    // Sorts the events of rows 1 to rows over columns 1 to events: configured cells by time, the
    // unconfigured behind them; a row is written back only when something moved. True when a row was.
    bool OrganizeRows(int rows, int events, int timeFormat);

    // The selected blocks of more than one cell, whole rows and columns expanded.
    QList<CellBlock> SelectedBlocks() const;
    // What copy and paste work on: the first selected block, else the active cell.
    std::optional<CellBlock> WorkingBlock() const;
    void CopyCells();

    struct PasteResult {
        bool pasted = false;
        bool duplicate = false;
        bool stopped = false;
    };
    // Each target cell whose offset from the block's corner falls inside the copied block takes the
    // copied text, unless that duplicates another cell of its row (then it keeps its own). take then
    // gives the cell its state from the copied one; false refuses: the cell gets its text back and the
    // paste ends.
    PasteResult PasteCells(const std::function<bool(int row, int col, int copiedState)>& take);

    // The cell a right click remembered for the next state command.
    void Remember(int row, int col);
    // The target of a state command: the remembered cell (then forgotten), else the active cell.
    QPair<int, int> TakeTarget();

    // Menu 208: "&Copy", "&Paste", a separator, the entries (state index and text), a separator;
    // enabled only while editable.
    QMenu* CreateMenu(QWidget* parent, const QList<QPair<int, QString>>& entries, bool editable,
                      ScheduleCellCommands* commands) const;
    // The grid's keys and right click run the commands: Ctrl with C copies and with V pastes (on the
    // key going down and again going up); a right click of kind 0 opens the menu, remembering the
    // clicked cell when no block is selected.
    void ConnectCommands(QObject* context, ScheduleCellCommands* commands);
    // A menu command by id (the state buttons' ids for the states).
    static void RunCommand(ScheduleCellCommands& commands, int id);
    static int KeyCommand(int keyCode, int shift);

private:
    void Address(int row, int col) const;

    pluginkit::CSpreadSheet* m_grid;
    const ScheduleStateTable& m_states;
    int m_rows = 0;
    int m_cols = 0;
    int m_cellStates[MaxRows][MaxEvents] = {};
    bool m_remembered = false;
    int m_rememberedRow = 0;
    int m_rememberedCol = 0;
};

} // namespace timegrid
