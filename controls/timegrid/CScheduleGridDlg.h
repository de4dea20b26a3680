#pragma once
// Dialog 204, the child of the schedule control that fills it: the grid of the weekdays and special
// days (one column per event, the event's time as text and its state as the cell's colour), the state
// selector, the Organize button and the button of the temporary schedules. It holds the control's
// stored schedule string and its temporary part.
//
// The object exists with the control; its window (the controls) is made by Create once the control
// has a parent. Everything that needs the grid does nothing without it.
#include "CScheduleCells.h"
#include "ScheduleSettings.h"
#include "ScheduleStates.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace pluginkit {
class CSpreadSheet;
}

namespace timegrid {

class CScheduleGridDlg : public QWidget, public ScheduleCellCommands {
    Q_OBJECT
public:
    explicit CScheduleGridDlg(QWidget* control);
    ~CScheduleGridDlg() override;

    // Makes the window's controls; false when the control has no window to hold them.
    bool Create();
    bool HasWindow() const { return m_grid != nullptr; }

    // Takes the control's settings (time resolution as an index) and rewrites the header of the
    // stored string: 0, 0, special days, temporary days, events.
    void ApplySettings(const ScheduleSettings& settings);
    const ScheduleSettings& Settings() const { return m_settings; }
    // Lays the dialog out and, with force or a changed shape, formats every cell.
    void RefreshGrid(bool force);
    void FitToControl(int width, int height);

    QString StoredString() const { return m_stored; }
    QString TempPart() const { return m_tempPart; }
    // The string becomes the stored one; with temporary days, what lies behind the days becomes the
    // temporary part (else the part held stays).
    void TakeScheduleString(const QString& schedule);
    void SetStoredString(const QString& schedule) { m_stored = schedule; }
    void LoadScheduleCells(const QString& schedule);
    QString BuildScheduleString();
    void ClearGrid();
    void OrganizeRows(int rows, int events);
    void SetStateRange(int startRow, int startCol, int stopRow, int stopCol, int state);
    int GetState(int row, int col) const;
    void SetEditable(bool editable);
    bool IsEditable() const { return m_editable; }
    void SetTempEnable(bool enabled);
    // Row and column headers from the process-wide titles.
    void WriteHeaders();

    // Editing by the user.
    void SetCurrentState(int index) override;
    void CompleteTypedTime(int col, int row);
    // On leaving a cell for another; false keeps the cursor in it.
    bool CheckLeftCell(int col, int row);
    bool IsDuplicateInRow(int row, int col) const;
    void CopyCells() override;
    void PasteCells() override;
    QMenu* CreateCellMenu() override;
    void OnOrganize();
    void OnTempSchedule();

    const ScheduleStateTable& States() const { return m_states; }
    CScheduleCells* Cells() const { return m_cells.get(); }
    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    // The state whose button is set; -1 for none.
    int SelectedState() const;

signals:
    void ScheduleChanged(const QString& schedule);
    void CellValueChanged(short row, short col, short state, const QString& text);

private:
    struct LayoutKey {
        QString header;
        int states, timeFormat, scheduleType;
        bool operator==(const LayoutKey&) const = default;
    };

    void BuildControls();
    void ConnectGrid();
    LayoutKey CurrentKey() const;
    std::array<int, 5> PlacementSettings() const;
    QString SettingsHeader() const;
    int WeeklyDigits() const;
    void PlaceGrid();
    void SizeCells();
    void ShowScrollBars();
    void PlaceStateSelector();
    void PlaceButtons();
    // The first nStates state buttons and the Organize button follow the editable flag.
    void EnableButtons();
    QRect GridRect() const;
    int SelectorLeft() const;
    bool StandbyLimitExceeded(const QList<CellBlock>& blocks, int row, int col) const;
    // The states offered by the buttons (the first nStates), and those of a column of a K2410 grid.
    QList<int> OfferedStates() const;
    QList<int> ColumnChoices(int col) const;
    void ShowStateButtons(const QList<int>& states);
    void ShowSelectedState(int state);
    // The state a configured cell of a Calvane column has; -1 for the columns without one.
    static int ColumnState(int col);
    void OnGridClick(int col, int row);
    void OnSelChange(int col, int row, int col2, int row2);
    void Rebuild(bool fire);

    ScheduleSettings m_settings;
    QString m_stored = QStringLiteral("0000030206");
    QString m_tempPart;
    LayoutKey m_layoutKey;
    QRect m_lastRect;
    // The settings the last layout placed the buttons and sized the cells by.
    std::array<int, 5> m_placedBy{};
    QSize m_controlSize{400, 220};
    ScheduleStateTable m_states;
    bool m_editable = true;
    bool m_tempEnabled = true;
    QList<int> m_shownStates;

    pluginkit::CSpreadSheet* m_grid = nullptr;
    std::unique_ptr<CScheduleCells> m_cells;
    QGroupBox* m_stateGroup = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    QRadioButton* m_stateButtons[StateCount] = {};
    QLabel* m_swatches[StateCount] = {};
    QPushButton* m_organize = nullptr;
    QPushButton* m_tempButton = nullptr;
};

// A 14 by 13 square of the colour, framed so that white shows.
QPixmap StateSwatch(const QColor& color);

} // namespace timegrid
