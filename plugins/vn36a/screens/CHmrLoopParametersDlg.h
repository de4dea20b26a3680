#pragma once
// "Control Loop Parameters" of a flexible loop (PID, or Non Linear with the motor travel time and the
// dead band in place of the integral and derivative) and "Thermostat Control Parameters": the loop's
// disable input (one of the controller's digital points or a remote one), its auxiliary output, the
// minimum on and off times, the override priority and the algorithm's own values. OK takes them into
// the page's record of the loop; Cancel leaves it.
#include "CHmrLoopDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vn36a {

class CHmrLocalPointCombo;

// The disable input both dialogs choose.
class CHmrSwitchPointDialog : public CHmrLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDC_SWITCH = 1252, IDC_REMOTE_TEXT = 1356, IDC_REMOTE = 1231, IDC_NOT = 1074;

    CHmrSwitchPointDialog(int dialogId, int remoteCheckId, CHmrContext& context, pluginkit::CImageSet& images,
                          ControlLoop& loop, int loopIndex, QWidget* parent);

    void OnRemoteCheck();
    void OnRemote();

protected:
    QWidget* SwitchRow(QWidget* parent);
    void ShowSwitch(const SwitchPoint& point);
    // False, told, when Remote is checked and no point picked.
    bool RemoteChosen();

    int m_remoteCheckId;
    CHmrLocalPointCombo* m_switch = nullptr;
    QCheckBox* m_remoteCheck = nullptr;
    QLineEdit* m_remoteText = nullptr;
    QPushButton* m_remote = nullptr;
};

class CHmrLoopParametersDlg : public CHmrSwitchPointDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 281;
    enum ControlId {
        IDC_REMOTE_CHECK = 1357, IDC_CONTINUOUS = 1262, IDC_INTERMITTENT = 1263, IDC_MIN_ON = 1256,
        IDC_MIN_OFF = 1257, IDC_NETWORK_WINS = 1363, IDC_LAST_WINS = 1364, IDC_THROTTLING = 1253,
        IDC_INTEGRAL = 1254, IDC_DERIVATIVE = 1255, IDC_DIRECT = 1264, IDC_REVERSE = 1154, IDC_BIAS_0 = 1076,
        IDC_BIAS_50 = 1077, IDC_INTEGRAL_CAPTION = 1011, IDC_DERIVATIVE_CAPTION = 1012, IDC_INTEGRAL_UNIT = 1028,
        IDC_THROTTLING_UNIT = 1055, IDC_DEAD_BAND_UNIT = 1066
    };

    CHmrLoopParametersDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                          bool nonLinear, QWidget* parent = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

private:
    bool m_nonLinear;
    FlexLoopParameters m_values;
    float m_throttling = 0, m_integral = 0, m_derivative = 0; // as shown
    int m_aux = -1, m_action = -1, m_bias = -1, m_override = 0, m_minOn = 0, m_minOff = 0;
    bool m_not = false;
};

class CHmrThermostatParamsDlg : public CHmrSwitchPointDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 284;
    enum ControlId {
        IDC_REMOTE_CHECK = 1355, IDC_CONTINUOUS = 1262, IDC_INTERMITTENT = 1263, IDC_MIN_ON = 1269,
        IDC_MIN_OFF = 1080, IDC_NETWORK_WINS = 1363, IDC_LAST_WINS = 1364, IDC_HEATING = 1267, IDC_COOLING = 1268,
        IDC_VALVE_GROUP = 1048, IDC_HEAT_CYCLES = 1006, IDC_COOL_CYCLES = 1266, IDC_FAN = 1270
    };

    // standard: a standard thermostat, which has no reversing valve.
    CHmrThermostatParamsDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                            bool standard, QWidget* parent = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

private:
    bool m_standard;
    int m_aux = -1, m_override = -1, m_valve = -1, m_heatCycles = -1, m_coolCycles = -1, m_minOn = 0, m_minOff = 0;
    bool m_fan = false, m_not = false;
};

} // namespace vn36a
