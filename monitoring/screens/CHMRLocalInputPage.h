#pragma once
// The VN36A's local inputs (dialog 107, tab "Local  Input"): its eight analog and four digital inputs
// under the names and units configured for them, refreshed at every showing and poll; a digital
// input used as a counter shows the count, one used for power the power in kW. It writes nothing.
#include "CMonitorPage.h"
#include "LocalInputs.h"

#include <array>

class QLabel;

namespace monitoring {

class CHMRLocalInputPage : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 107;
    static constexpr int kNoticeId = 1053;
    static constexpr int kAnalogLabelIds[kLocalAnalogInputs] = {1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038};
    static constexpr int kAnalogValueIds[kLocalAnalogInputs] = {1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047};
    static constexpr int kAnalogUnitIds[kLocalAnalogInputs] = {1039, 1055, 1056, 1057, 1058, 1059, 1060, 1061};
    static constexpr int kDigitalLabelIds[kLocalDigitalInputs] = {1023, 1024, 1025, 1026};
    static constexpr int kDigitalValueIds[kLocalDigitalInputs] = {1027, 1028, 1029, 1030};
    static constexpr int kDigitalUnitIds[kLocalDigitalInputs] = {1049, 1054, 1062, 1063};

    CHMRLocalInputPage();

    // 1 when the eight analog inputs and the digital inputs were read, else 0 (the inputs after the
    // one that failed keep their texts).
    int Refresh();

    QLabel* AnalogLabel(int k) const { return m_analog[size_t(k)].label; }
    QLabel* AnalogValue(int k) const { return m_analog[size_t(k)].value; }
    QLabel* AnalogUnit(int k) const { return m_analog[size_t(k)].unit; }
    QLabel* DigitalLabel(int i) const { return m_digital[size_t(i)].label; }
    QLabel* DigitalValue(int i) const { return m_digital[size_t(i)].value; }
    QLabel* DigitalUnit(int i) const { return m_digital[size_t(i)].unit; }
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
    void LoadNamesAndUnits();
    bool RefreshAnalogInputs();
    bool RefreshDigitalInputs();

    std::array<Row, kLocalAnalogInputs> m_analog;
    std::array<Row, kLocalDigitalInputs> m_digital;
    QLabel* m_notice = nullptr;
    bool m_namesLoaded = false;
    LocalInputSetup m_setup;
};

} // namespace monitoring
