#pragma once
// The receiver's configuration screen (dialog 130): a grid row per sensor (name, radio address, the
// VN31 it feeds, that controller's alarm manager, and the hidden slot index that links the row to
// its slot), the low-battery alarm refresh rate, and Add Sensors, Delete Sensors, OK, Cancel, Apply
// and Help. Apply stores through the core; what it stored stays when the dialog is then cancelled.
#include "CDialog.h"
#include "CWirelessReceiver.h"

class QLineEdit;
class QPushButton;

namespace pluginkit {
class CCallContext;
class CSpreadSheet;
}

namespace wavercv {

enum ReceiverDialogIds {
    IDD_WIRELESS_RECEIVER = 130,
    IDC_SENSOR_GRID = 1001,
    IDC_ADD_SENSORS = 1002,
    IDC_APPLY = 1003,
    IDC_CANCEL = 1004,
    IDC_REFRESH_RATE = 1006,
    IDC_DELETE_SENSORS = 1007,
    IDC_OK = 1008,
    IDC_HELP = 1009,
};

// The grid's columns.
enum SensorColumn { kNameCol = 1, kAddressCol = 2, kAssignedCol = 3, kAlarmCol = 4, kSlotCol = 5 };

class CWirelessReceiverDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    explicit CWirelessReceiverDlg(pluginkit::CCallContext& context, QWidget* parent = nullptr);

    CWirelessReceiver& Receiver() { return m_receiver; }
    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    int Rows() const { return m_rows; }

    // The buttons' handlers, as the buttons run them.
    bool OnApply();
    void OnAddSensors();
    void OnDeleteSensors();
    void OnOK();
    void OnCancel();

    // Escape and the close box ask as Cancel does.
    void reject() override;

protected:
    bool OnInitDialog() override;

private:
    void SetUpGrid();
    void FillSensorGrid();
    void AddRow(int slot);
    void FillAssignListForRow(int row);
    void ApplyChoice(int row);
    void Highlight(int row);
    void Unhighlight(int row);
    void OnCellChanged();
    void OnLeaveCell(int col, int row, int newCol, int newRow);
    void EnableChanges();
    std::vector<GridRow> GridRows() const;
    int SlotOfRow(int row) const;
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    pluginkit::CCallContext& m_context;
    CWirelessReceiver m_receiver;
    int m_rows = 0;
    int m_highlighted = 0;
    bool m_closing = false;
    // The last Apply's checks (OK closes only when they passed).
    bool m_rateValid = true;
    bool m_namesValid = true;
    pluginkit::CSpreadSheet* m_grid;
    QLineEdit* m_rate;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply;
    QPushButton* m_help;
};

} // namespace wavercv
