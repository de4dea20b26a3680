#pragma once
// The thermostat's diagnostic screen (2014): its output terminals labelled after the configuration
// the device holds, the manual output values, the modulating positions, the space and discharge
// temperatures and the control mode; Set drives the outputs by hand under a logon renewed every 30
// seconds, and closing offers to give the thermostat back to automatic control.
#include "CDeviceAccess.h"
#include "CDialog.h"
#include "Diagnostics.h"
#include "K2410Device.h"
#include "RefreshTimer.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pluginkit {
class DataExchange;
}

namespace k2410 {

class CK2410Context;

class CDiagnosticScreenDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum Ids {
        IDD = 2014, IDC_W1 = 2192, IDC_W2 = 2195, IDC_W3 = 2197, IDC_Y1 = 2199, IDC_Y2 = 2201, IDC_Y3 = 2203,
        IDC_FAN = 2207, IDC_AUX = 2004, IDC_W1_LABEL = 2193, IDC_W2_LABEL = 2194, IDC_W3_LABEL = 2196,
        IDC_Y1_LABEL = 2198, IDC_Y2_LABEL = 2200, IDC_Y3_LABEL = 2202, IDC_FAN_LABEL = 2206, IDC_AUX_LABEL = 2208,
        IDC_HEATING = 2190, IDC_COOLING = 2191, IDC_SPACE = 2209, IDC_DISCHARGE = 2210, IDC_MODE = 2211,
        IDC_SET = 2214, IDC_REFRESH = 2215, IDC_HELP = 2186, IDC_CLOSE = 2,
    };
    static constexpr int kRenewalMilliseconds = 30000;

    explicit CDiagnosticScreenDlg(CK2410Context& context, QWidget* parent = nullptr);

    void OnSet();
    void OnRefresh();
    CLogonSession& Session() { return m_session; }
    bool Renewing() const { return m_renewal.IsRunning(); }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    void ConfigureOutputLabels();
    void OnTimer();
    bool RequestManualControl(bool on);
    bool UpdateData(bool save);
    void DoDataExchange(pluginkit::DataExchange& dx);

    CK2410Context& m_context;
    pluginkit::CDeviceAccess m_device;
    CLogonSession m_session;
    pluginkit::CRefreshTimer m_renewal;
    ManualValues m_values;
    QString m_mode;
    bool m_manual = false;
    std::array<QComboBox*, kManualOutputs> m_outputs{};
    QLineEdit *m_space, *m_discharge;
};

} // namespace k2410
