#pragma once
// The DEZAD test screen (343): the manual outputs the wiring carries, the supply-fan status and the
// space and discharge temperatures, Set, Refresh, Help and Close.
#include "AhTest.h"
#include "CTestScreenFrame.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace airhandler {

class CAhTestDlg : public pluginkit::CTestScreenFrame {
    Q_OBJECT
public:
    enum Ids {
        IDD_DEZAD_TEST = 343,
        IDC_FAN = 1005,
        IDC_MODE = 1006,
        IDC_STAGE1 = 1008,
        IDC_STAGE2 = 1007,
        IDC_STAGE3 = 1009,
        IDC_STAGE4 = 1010,
        IDC_AUX_HEAT1 = 1012,
        IDC_AUX_HEAT2 = 1011,
        IDC_AUX_HEAT3 = 1017,
        IDC_AUX_HEAT4 = 1018,
        IDC_POSITION = 1013,
        IDC_ECON_POSITION = 1014,
        IDC_AUX_ECON = 1020,
        IDC_OCCUPANCY = 1021,
        IDC_FREE1 = 1022,
        IDC_FREE2 = 1023,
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

    explicit CAhTestDlg(CAhContext& context, QWidget* parent = nullptr);

    void OnSelchangeMode();
    CAhTest& Test() { return m_test; }

protected:
    bool OnInitDialog() override;
    bool FromControls() override;
    void ToControls() override;
    void WriteDevice() override { m_test.WriteManualValues(); }
    void ReadDevice() override { m_test.ReadValues(); }
    void LeaveDevice(const std::function<bool(const QString&)>& askYesNo) override { m_test.Close(askYesNo); }

private:
    QComboBox* Combo(int id);
    void EnableControls();

    CAhTest m_test;
    QComboBox *m_mode, *m_fan, *m_auxEcon, *m_occupancy, *m_free1, *m_free2;
    std::array<QComboBox*, 4> m_stage{}, m_auxHeat{};
    QLineEdit *m_position, *m_econPosition, *m_space, *m_discharge, *m_fanStatus;
    QLabel *m_spaceUnit, *m_dischargeUnit;
};

} // namespace airhandler
