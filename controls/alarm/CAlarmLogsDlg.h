#pragma once
// The Alarm Logs dialog: modeless beside the host, one grid row per alarm of the control's latest
// hand-over not yet acknowledged, as they stood at opening; prints the list. Keys reach it through the
// library's keyboard hook, which the latest dialog opened holds.
#include <QDialog>

namespace pluginkit {
class CDialogKeyHook;
class CSpreadSheet;
}

namespace alarmctl {

class CAlarmCtrl;

class CAlarmLogsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAlarmLogsDlg(CAlarmCtrl* control);
    ~CAlarmLogsDlg() override;

    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    int PendingAtOpening() const { return m_pendingAtOpening; }
    // Print: the grid through the printer handler, with the list's header, footer and margins.
    bool OnPrint();
    // Single Alarm mode: the dialog goes.
    void OnSingleAlarmMode();

    // Escape and Enter end the dialog as Single Alarm mode does.
    void reject() override;
    void accept() override;

    // The library's one keyboard hook.
    static pluginkit::CDialogKeyHook& KeyHook();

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
