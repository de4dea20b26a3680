#pragma once
// The demand-limit sheet's "Configure" page (107): the global schedule that selects the peak
// setpoint, the pulse-meter VN36C and whether it is the network's power master, the switch that
// disables the service, the three peak setpoints and deadbands, the demand window and the staging
// interval. The power-master decision is carried out only when the sheet's changes are stored.
#include "CDlcPowerMaster.h"
#include "DlcRecords.h"
#include "PropertyPage.h"

class QCheckBox;
class QLabel;

namespace pluginkit {
class CComboBox;
class CSpinButtonCtrl;
}

namespace vn36b {

class CDlcPropertySheet;

class CDlcConfigDlg : public pluginkit::PropertyPage, public CDlcPowerMaster {
    Q_OBJECT
public:
    explicit CDlcConfigDlg(CDlcPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    int OnNotify(int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    void OnPowerMasterClicked();
    void OnPulseMeterChanged();
    // Writes "Demand_Limit_Control_Config": the settings from the data (bFromData) or from this page.
    int SaveDlcConfigFile(bool bFromData);
    // The page's values into the sheet's data; 0 when the global schedule text names no schedule
    // (the key, the pulse meter and the disable flag then keep theirs).
    int SaveControlsToData();

    int m_nOccupiedPeakSetpoint = 1000;
    int m_nUnOccupiedPeakSetpoint = 100;
    int m_nStandByPeakSetpoint = 200;
    int m_nOccupiedDeadBand = 100;
    int m_nUnOccupiedDeadBand = 10;
    int m_nStandByDeadBand = 20;
    QString m_strGlobalSchedule;
    int m_nDemandWindowPeriod = 15;
    int m_nStagingInterval = 20;
    int m_nDisable = 0;

private:
    // The sheet's store step: "Demand_Limit_Control_Config" and the power master, when the page's OK
    // took a change.
    bool StoreSettings();
    bool m_bStoreWaits = false;
    void InitSpinControls();
    void LoadDataToControls();
    void FillGlobalScheduleCombo();
    void FillPulseMeterCombo();
    // Members into the controls without counting it as the user's change.
    void ShowMembers();
    bool Refuse(int message, int focus = 0);

    CDlcPropertySheet& m_sheet;
    pluginkit::CComboBox* m_cbGlobalSchedule = nullptr;
    pluginkit::CComboBox* m_cbPulseMeter = nullptr;
    pluginkit::CSpinButtonCtrl* m_spinStaging = nullptr;
    pluginkit::CSpinButtonCtrl* m_spinWindow = nullptr;
    QCheckBox* m_btnPowerMaster = nullptr;
    bool m_loading = false;
};

} // namespace vn36b
