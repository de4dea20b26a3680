#pragma once
// The VN36A's logic functions (dialog 153, tab "Logic Loops 1-8"): each function's name and output
// in its own box, refreshed at every showing and poll; a function without a name in the device's
// user attribute table is greyed and shows no value. The sheet's Loops button adds it.
#include "CMonitorPage.h"
#include "LogicFunctions.h"

class QGroupBox;
class QLabel;

namespace monitoring {

class CMonitorLFVN36A : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 153;
    static constexpr int kNoticeId = 1077;
    static constexpr int kGroupIds[kLogicFunctions] = {1167, 1168, 1169, 1170, 1171, 1172, 1173, 1174};
    static constexpr int kNameLabelIds[kLogicFunctions] = {1094, 1095, 1096, 1097, 1098, 1101, 1105, 1109};
    static constexpr int kNameIds[kLogicFunctions] = {1118, 1119, 1120, 1121, 1122, 1123, 1124, 1125};
    static constexpr int kOutputLabelIds[kLogicFunctions] = {1078, 1081, 1083, 1088, 1091, 1099, 1103, 1107};
    static constexpr int kValueIds[kLogicFunctions] = {1084, 1085, 1086, 1089, 1092, 1100, 1104, 1108};
    static constexpr int kUnitIds[kLogicFunctions] = {1079, 1111, 1112, 1113, 1114, 1115, 1116, 1117};

    CMonitorLFVN36A();

    // Whether the sheet adds the page: at least one function is named in the table.
    bool CheckConfiguration(const QString& userAttributeTable);
    // 1 when both output NVs were read (only then do the values change), else 0.
    int Refresh();

    QGroupBox* Group(int k) const { return m_rows[size_t(k)].group; }
    QLabel* Name(int k) const { return m_rows[size_t(k)].name; }
    QLabel* Value(int k) const { return m_rows[size_t(k)].value; }
    QLabel* Unit(int k) const { return m_rows[size_t(k)].unit; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    void OnOK() override;

private:
    struct Row {
        QGroupBox* group = nullptr;
        QLabel* name = nullptr;
        QLabel* value = nullptr;
        QLabel* unit = nullptr;
    };
    std::array<Row, kLogicFunctions> m_rows;
    std::array<bool, kLogicFunctions> m_configured{};
    LogicFunctionSetup m_setup;
    QLabel* m_notice = nullptr;
};

} // namespace monitoring
