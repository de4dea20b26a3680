#pragma once
// "Control Loop Recovery/Setback" of a flexible loop and "Thermostat Recovery/Setback": the intelligent
// recovery (a minimum and a maximum ramp, each with its recovery-sensor value) and the setback ramp, a
// thermostat's for heating and for cooling. Ramps are differences per hour of the control sensor,
// sensor values absolute values of the recovery sensor. OK takes them into the page's record of the
// loop; Cancel leaves it.
#include "CHmrLoopDialog.h"

#include <array>

namespace vn36a {

class CHmrLoopRecoveryDlg : public CHmrLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1547;
    static constexpr int kValues = 5;
    // Minimum sensor value, minimum ramp, maximum sensor value, maximum ramp, setback ramp.
    static constexpr int kEdits[kValues] = {1075, 1076, 1077, 1078, 1079};
    static constexpr int kUnits[kValues] = {1057, 1058, 1059, 1060, 1064};

    CHmrLoopRecoveryDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                        QWidget* parent = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

private:
    std::array<float, kValues> m_values{}; // as shown
};

class CHmrThermostatRecoveryDlg : public CHmrLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 283;
    static constexpr int kValues = 10;
    // Heating then cooling: minimum sensor value, minimum ramp, maximum sensor value, maximum ramp,
    // setback ramp.
    static constexpr int kEdits[kValues] = {1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1080, 1271};
    static constexpr int kUnits[kValues] = {1373, 1375, 1374, 1376, 1377, 1379, 1378, 1380, 1062, 1063};

    CHmrThermostatRecoveryDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                              QWidget* parent = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

private:
    std::array<float, kValues> m_values{}; // as shown
    float m_sensorMin = 0, m_sensorMax = 0, m_rampMin = 0, m_rampMax = 0;
};

} // namespace vn36a
