#pragma once
// The test screen of a unit ventilator (343): the manual outputs the device's wiring carries, the
// space and discharge temperatures and the supply-fan status, Set, Refresh, Help and Close.
#include "CTestScreenFrame.h"
#include "UvTest.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ventrix {

class CUvTestDlg : public pluginkit::CTestScreenFrame {
    Q_OBJECT
public:
    enum Ids {
        IDD_UV_TEST = 343,
        IDC_FAN = 1005,
        IDC_STAGE1 = 1008,
        IDC_STAGE2 = 1007,
        IDC_POSITION = 1013,
        IDC_ECON_POSITION = 1014,
        IDC_MODE = 1006,
        IDC_AUX_ECON = 1020,
        IDC_OCCUPANCY = 1021,
        IDC_FREE = 1022,
        IDC_SPACE = 1002,
        IDC_SPACE_UNIT = 1016,
        IDC_DISCHARGE = 1004,
        IDC_DISCHARGE_UNIT = 1019,
        IDC_FAN_STATUS = 1015,
        IDC_SET = 1000,
        IDC_REFRESH = 1001,
        IDC_HELP = 1003,
        IDC_CLOSE = 2,
    };

    CUvTestDlg(const ControllerData& controller, bool metric, QWidget* parent = nullptr);

    void OnSelchangeMode();
    CUvTest& Test() { return m_test; }

protected:
    bool OnInitDialog() override;
    bool FromControls() override;
    void ToControls() override;
    void WriteDevice() override { m_test.Set(); }
    void ReadDevice() override { m_test.Refresh(); }
    void LeaveDevice(const std::function<bool(const QString&)>& askYesNo) override { m_test.Close(askYesNo); }

private:
    QComboBox* Combo(int id, const QStringList& items);
    void EnableControls();

    CUvTest m_test;
    QComboBox *m_fan, *m_stage1, *m_stage2, *m_mode, *m_auxEcon, *m_occupancy, *m_free;
    QLineEdit *m_position, *m_econPosition, *m_space, *m_discharge, *m_fanStatus;
    QLabel *m_spaceUnit, *m_dischargeUnit;
};

} // namespace ventrix
