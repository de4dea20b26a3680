#pragma once
// The Alarm Logs dialog: modeless beside the host, one grid row per pending alarm of the control that
// opened it, as they stood at opening; prints the list. Its keyboard navigation is Qt's own.
#include <QDialog>

namespace pluginkit {
class CSpreadSheet;
}

namespace alarmctl {

class CAlarmCtrl;

class CAlarmLogsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAlarmLogsDlg(CAlarmCtrl* control);

    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    int PendingAtOpening() const { return m_pendingAtOpening; }
    // Print: the grid through the printer handler, with the list's header, footer and margins.
    bool OnPrint();
    // Single Alarm mode: the dialog goes.
    void OnSingleAlarmMode();

    // Escape and Enter end the dialog as Single Alarm mode does.
    void reject() override;
    void accept() override;

private:
    void FillAlarmGrid();
    // The width and height the grid reports for the addressed cell's text.
    double NeededWidth() const;
    double NeededHeight() const;

    CAlarmCtrl* m_control;
    pluginkit::CSpreadSheet* m_grid = nullptr;
    int m_pendingAtOpening = 0;
};

} // namespace alarmctl
