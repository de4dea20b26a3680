#pragma once
// The VN36C's local inputs (dialog 149, tab "Local Inputs"): its eight analog and eight digital inputs
// under the names and units of its user attribute table; a digital input may show a counter or the
// cascade power instead of its state. Every showing of its window starts the sheet's poll. It writes
// nothing.
#include "CMonitorPage.h"
#include "PlantInputs.h"

#include <array>

class QGroupBox;
class QLabel;

namespace monitoring {

class PointAccess;

class CPCLocalInputsPg : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 149;
    static constexpr int kNoticeId = 1103;
    static constexpr int kAnalogGroupId = 1052;
    static constexpr int kDigitalGroupId = 1069;
    static constexpr int kAnalogNameIds[kPlantInputs] = {1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113};
    static constexpr int kAnalogValueIds[kPlantInputs] = {1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129};
    static constexpr int kAnalogUnitIds[kPlantInputs] = {1153, 1138, 1139, 1140, 1141, 1142, 1143, 1144};
    static constexpr int kDigitalNameIds[kPlantInputs] = {1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121};
    static constexpr int kDigitalValueIds[kPlantInputs] = {1130, 1131, 1132, 1133, 1134, 1135, 1136, 1137};
    static constexpr int kDigitalUnitIds[kPlantInputs] = {1023, 1024, 1026, 1029, 1031, 1032, 1033, 1034};

    CPCLocalInputsPg();

    // 0 when the digital inputs' NV or a named analog input could not be read, else 1.
    int Refresh();

    QLabel* AnalogName(int k) const { return m_analog[size_t(k)].name; }
    QLabel* AnalogValue(int k) const { return m_analog[size_t(k)].value; }
    QLabel* AnalogUnit(int k) const { return m_analog[size_t(k)].unit; }
    QLabel* DigitalName(int k) const { return m_digital[size_t(k)].name; }
    QLabel* DigitalValue(int k) const { return m_digital[size_t(k)].value; }
    QLabel* DigitalUnit(int k) const { return m_digital[size_t(k)].unit; }
    QLabel* Notice() const { return m_notice; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    void OnOK() override;

private:
    struct Row {
        QLabel* name = nullptr;
        QLabel* value = nullptr;
        QLabel* unit = nullptr;
    };
    void LoadSetup();
    bool RefreshDigitalInputs(PointAccess& access);
    bool RefreshAnalogInputs(PointAccess& access);

    std::array<Row, kPlantInputs> m_analog;
    std::array<Row, kPlantInputs> m_digital;
    QLabel* m_notice = nullptr;
    PlantInputSetup m_setup;
};

} // namespace monitoring
