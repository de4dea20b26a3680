#pragma once
// Add Sensors (dialog 133): how many sensors to add, with its up-down control, from 1 to as many as
// the receiver still has room for.
#include "CDialog.h"

class QLineEdit;

namespace pluginkit {
class CSpinButtonCtrl;
}

namespace wavercv {

enum AddSensorsIds {
    IDD_ADD_SENSORS = 133,
    IDC_SENSOR_COUNT_SPIN = 1004,
    IDC_SENSOR_COUNT = 1005,
};

class CAddSensorsDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    // room: 14 less the rows the grid holds.
    explicit CAddSensorsDlg(int room, QWidget* parent = nullptr);

    // The number OK took.
    int Count() const { return m_count; }

protected:
    bool OnInitDialog() override;

private:
    void OnOK();

    int m_room;
    int m_count = 1;
    QLineEdit* m_edit;
    pluginkit::CSpinButtonCtrl* m_spin;
};

} // namespace wavercv
