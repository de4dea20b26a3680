#pragma once
// "Monitor Network Group": the live values of a group's points, one grid row per point, fetched from
// the devices on demand or periodically; a writable point takes a new value typed into its cell.
#include "CDialog.h"
#include "ProjectRecords.h"

#include <QString>
#include <vector>

class QCheckBox;

namespace pluginkit {
class CSpreadSheet;
}

namespace netgroups {

// Set by Escape or the Cancel button while a value is edited.
extern int g_bEditCancelled;
// Set while the range message is shown.
extern int g_bInWriteCheck;

enum MonitorNetworkGroupIds {
    IDD_MONITOR_NETWORK_GROUP = 129,
    IDC_GRID = 1000,
    IDC_REFRESH = 1007,
    IDC_AUTO_REFRESH = 1009,
    IDC_MONITOR_HELP = 1022,
};

class CMonitorNetworkGroupDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    // The group stays the caller's.
    CMonitorNetworkGroupDlg(std::vector<CNetworkGroupController>& group, int networkId, QWidget* parent = nullptr);
    ~CMonitorNetworkGroupDlg() override;

    int m_nRefreshPeriod = 30000;
    QString m_strSavedCell;
    int m_bTabPressed = 0;
    std::vector<CNetworkGroupController>* m_pGroup;
    float m_fEditStartValue = 0;
    int m_nNetworkId;

    bool OnInitDialog() override;
    void SettleUnits();
    void FillGrid();
    int FetchPointValue(int row, const CNetworkGroupController& controller, const CNetworkGroupPoint& point);
    int FetchCascadeValue(int row, const CNetworkGroupController& controller, const CNetworkGroupPoint& point);
    void OnRefresh();
    void OnAutoRefresh();
    void OnTimer();
    void OnCellClick(int col, int row);
    void OnEditMode(int col, int row, int mode, bool changeMade);
    int WritePointValue(int row);

    pluginkit::CSpreadSheet* Grid() const { return m_Grid; }
    bool TimerRunning() const { return m_timer != 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCell(int col, int row, const QString& text);
    QString CellText(int col, int row) const;
    bool IsEditableNumeric(int col, int row) const;
    // The row's controller and point; false when the grid row names none.
    bool RowPoint(int row, const CNetworkGroupController*& controller, const CNetworkGroupPoint*& point) const;
    int SendValue(const CNetworkGroupController& controller, const CNetworkGroupPoint& point, float value);
    void StartTimer();
    void StopTimer();

    pluginkit::CSpreadSheet* m_Grid;
    QCheckBox* m_autoRefresh;
    int m_timer = 0;
};

} // namespace netgroups
