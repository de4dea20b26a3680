#pragma once
// The remote I/O module's inputs and outputs on one page (dialog 105, "Input/Output"): six analog
// inputs in the project's units, four digital input states and each output as the command that
// drives it, under the names the project gives them. Refreshed when shown and at each poll; never at
// its window's making. It writes nothing.
#include "CMonitorPage.h"
#include "RemoteIO.h"

#include <array>

class QLabel;

namespace monitoring {

class PointAccess;

class CRioIOPage : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 105;
    static constexpr int kNoticeId = 1053;
    static constexpr int kAnalogLabelIds[kRioAnalogInputs] = {1057, 1062, 1063, 1064, 1065, 1066};
    static constexpr int kAnalogValueIds[kRioAnalogInputs] = {1058, 1070, 1071, 1072, 1073, 1074};
    static constexpr int kAnalogUnitIds[kRioAnalogInputs] = {1059, 1092, 1093, 1094, 1095, 1096};
    static constexpr int kDigitalLabelIds[kRioDigitalInputs] = {1060, 1067, 1068, 1069};
    static constexpr int kDigitalValueIds[kRioDigitalInputs] = {1061, 1075, 1076, 1077};
    static constexpr int kOutputLabelIds[kRioOutputs] = {1078, 1080, 1081, 1082, 1083, 1084, 1085, 1104};
    static constexpr int kOutputValueIds[kRioOutputs] = {1079, 1086, 1087, 1088, 1089, 1090, 1091, 1105};
    static constexpr int kOutputUnitIds[kRioOutputs] = {1097, 1098, 1099, 1100, 1101, 1102, 1103, 1106};

    CRioIOPage();

    // 1 when every step was read, else 0 (the later steps are then not run).
    int Refresh();

    QLabel* AnalogLabel(int k) const { return m_analog[size_t(k)].label; }
    QLabel* AnalogValue(int k) const { return m_analog[size_t(k)].value; }
    QLabel* AnalogUnit(int k) const { return m_analog[size_t(k)].unit; }
    QLabel* DigitalLabel(int k) const { return m_digital[size_t(k)].label; }
    QLabel* DigitalValue(int k) const { return m_digital[size_t(k)].value; }
    QLabel* OutputLabel(int k) const { return m_output[size_t(k)].label; }
    QLabel* OutputValue(int k) const { return m_output[size_t(k)].value; }
    QLabel* OutputUnit(int k) const { return m_output[size_t(k)].unit; }
    QLabel* Notice() const { return m_notice; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    void OnOK() override;

private:
    struct Row {
        QLabel* label = nullptr;
        QLabel* value = nullptr;
        QLabel* unit = nullptr;
    };
    void ShowNames();
    bool RefreshAnalogInputs(PointAccess& access);
    bool RefreshDigitalInputs(PointAccess& access);
    bool RefreshOutputs(PointAccess& access);

    std::array<Row, kRioAnalogInputs> m_analog;
    std::array<Row, kRioDigitalInputs> m_digital;
    std::array<Row, kRioOutputs> m_output;
    QLabel* m_notice = nullptr;
    std::array<int, kRioAnalogInputs> m_sourceUnit{};
    std::array<int, kRioAnalogInputs> m_displayUnit{};
    std::array<int, kRioOutputs> m_selection{};
    std::array<QString, kRioOutputs> m_outputName;
};

} // namespace monitoring
