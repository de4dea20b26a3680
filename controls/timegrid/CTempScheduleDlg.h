#pragma once
// Dialog 312, "Temporary Schedules": the events of the temporary days in a grid of their own and
// each day's start and stop dates. It works on a copy of the grid dialog's temporary part and hands
// a changed part back on OK only.
#include "CScheduleCells.h"
#include "ScheduleSettings.h"
#include "ScheduleStates.h"

#include <QDialog>
#include <QString>
#include <memory>

class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace pluginkit {
class CSpreadSheet;
}

namespace timegrid {

class CTempScheduleDlg : public QDialog, public ScheduleCellCommands {
    Q_OBJECT
public:
    CTempScheduleDlg(QWidget* parent, const ScheduleSettings& settings, bool editable, const QString& tempPart,
                     const ScheduleStateTable& states);
    ~CTempScheduleDlg() override;

    // The input on its way to this dialog or one of its windows: taken as handled (true), so neither
    // the window nor the dialog's keys see it, while no window, or none that is shown, has the
    // keyboard focus.
    bool PreTranslateMessage(QObject* receiver, QEvent* event) const;

    bool IsChanged() const { return m_changed; }
    // The part as OK left it (the one given while nothing changed).
    QString TempPart() const { return m_tempPart; }
    // The 12 date digits of temporary day 1 or 2.
    QString Dates(int day) const { return m_dates[day - 1]; }
    void SetDates(int day, const QString& digits);

    void LoadTempCells();
    QString BuildTempString();
    void SetCurrentState(int index) override;
    void CompleteTypedTime(int col, int row);
    void CopyCells() override;
    void PasteCells() override;
    QMenu* CreateCellMenu() override;
    void OnTempDate(int day);
    void OnOrganize();
    void OnHelp();
    void OnOK();

    CScheduleCells* Cells() const { return m_cells.get(); }
    pluginkit::CSpreadSheet* Grid() const { return m_grid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectGrid();
    void ShowDates(int day);

    ScheduleSettings m_settings;
    bool m_editable;
    QString m_given;
    QString m_tempPart;
    QString m_dates[MaxTempDays];
    ScheduleStateTable m_states;
    bool m_changed = false;

    pluginkit::CSpreadSheet* m_grid = nullptr;
    std::unique_ptr<CScheduleCells> m_cells;
    QButtonGroup* m_buttonGroup = nullptr;
    QRadioButton* m_stateButtons[4] = {};
    QLabel* m_swatches[4] = {};
    QLabel* m_dateTexts[MaxTempDays] = {};
    QPushButton* m_dateButtons[MaxTempDays] = {};
    QPushButton* m_organize = nullptr;
};

} // namespace timegrid
