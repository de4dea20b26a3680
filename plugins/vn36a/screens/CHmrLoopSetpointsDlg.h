#pragma once
// "Control Loop Setpoints" of a flexible loop and "Thermostat Setpoints": the occupied, standby and
// unoccupied set points (a thermostat's for heating and for cooling), the set-point reset by the reset
// sensor and the bypass time, shown in the display units of the loop's sensors. OK takes them into the
// page's record of the loop; Cancel leaves it.
#include "CHmrLoopDialog.h"

#include <array>

namespace vn36a {

class CHmrLoopSetpointsDlg : public CHmrLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 279;
    enum ControlId {
        IDC_OCCUPIED = 1235, IDC_STANDBY = 1236, IDC_UNOCCUPIED = 1237, IDC_BYPASS = 1238, IDC_ZERO_RESET = 1239,
        IDC_MAX_RESET = 1240, IDC_RESET_AMOUNT = 1241, IDC_OFF_UNOCCUPIED = 1242, IDC_OCCUPIED_UNIT = 1367,
        IDC_STANDBY_UNIT = 1366, IDC_UNOCCUPIED_UNIT = 1368, IDC_ZERO_RESET_UNIT = 1054, IDC_MAX_RESET_UNIT = 1055,
        IDC_RESET_AMOUNT_UNIT = 1056, IDC_HELP = 1084
    };

    CHmrLoopSetpointsDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                         QWidget* parent = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

private:
    // As shown.
    float m_occupied = 0, m_standby = 0, m_unoccupied = 0, m_maxReset = 0, m_zeroReset = 0, m_amount = 0;
    int m_bypass = 0;
    bool m_off = false;
};

class CHmrThermostatSetpointsDlg : public CHmrLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 280;
    static constexpr int IDC_BYPASS = 1251, IDC_HELP = 1036;
    // The twelve values: occupied, standby, unoccupied set points, zero and maximum reset sensor values,
    // reset amounts, each heating then cooling.
    static constexpr int kValues = 12;
    static constexpr int kEdits[kValues] = {1243, 1244, 1245, 1246, 1247, 1085, 1248, 1086, 1249, 1087, 1250, 1088};
    static constexpr int kUnits[kValues] = {1372, 1378, 1373, 1379, 1374, 1380, 1375, 1381, 1376, 1382, 1377, 1383};

    CHmrThermostatSetpointsDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                               QWidget* parent = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

private:
    std::array<float, kValues> m_values{}; // as shown
    int m_bypass = 0;
};

} // namespace vn36a
