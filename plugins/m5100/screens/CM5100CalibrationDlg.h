#pragma once
// The "M5100 CALIBRATION SCREEN" (dialog 1544): the device's corrected space temperature and its
// present sensor offset, and a new offset stored in the project and sent to the device.
#include "CDialog.h"
#include "M5100CallContext.h"

namespace m5100 {

class CM5100CalibrationDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1544;
    enum ControlId {
        IDC_CLOSE = 8,
        IDC_REFRESH = 9,
        IDC_HELP = 1059,
        IDC_APPLY_OFFSET = 1060,
        IDC_CALIBRATE = 1074,
        IDC_ACTUAL_VALUE = 1077,
        IDC_CURRENT_OFFSET = 1079,
        IDC_ACTUAL_UNIT = 1203,
        IDC_OFFSET_UNIT = 1206,
        IDC_APPLY_UNIT = 1207,
    };
    static constexpr int kWaitMilliseconds = 1000;

    explicit CM5100CalibrationDlg(M5100CallContext& context, QWidget* parent = nullptr);

    void OnCalibrate();
    void OnRefresh();
    void OnHelp();

protected:
    bool OnInitDialog() override;

private:
    M5100CallContext& m_context;
};

} // namespace m5100
