#pragma once
// The control-loop dialogs of numbers in the loop's units: 1554 "Control Loop Setpoints" (the three
// setpoints, the bypass time, disable in unoccupied), 143 "Reset And Recovery Setpoints" and 144
// "Setpoint  Alarm". Values are held in the native unit and shown in the sensors' units; a unit label
// is shown only for a configured sensor.
#include "CVN36CLoopDialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;

namespace vn36c {

class CVN36CLoopSetpointsDlg : public CVN36CLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1554;
    enum {
        IDC_OCCUPIED = 1060,
        IDC_STANDBY = 1057,
        IDC_UNOCCUPIED = 1058,
        IDC_BYPASS = 1059,
        IDC_HELP = 1061,
        IDC_DISABLE_UNOCCUPIED = 1062,
    };
    explicit CVN36CLoopSetpointsDlg(CVN36CFlexLoops& page);
    void SetSetpointRecords(std::array<FlexLoopSetpoints, kFlexLoops>* setpoints) { m_setpoints = setpoints; }
    void SetChangedFlags(std::array<int, kFlexLoops>* flags) { m_flags = flags; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    FlexLoopSetpoints& Setpoints() { return (*m_setpoints)[std::size_t(Loop())]; }

    std::array<FlexLoopSetpoints, kFlexLoops>* m_setpoints = nullptr;
    std::array<int, kFlexLoops>* m_flags = nullptr;
    FlexLoopSetpoints m_opened;
    int m_unit = 95;
    int m_precision = 0;
    pluginkit::CRangeNumericEdit* m_occupied;
    pluginkit::CRangeNumericEdit* m_standby;
    pluginkit::CRangeNumericEdit* m_unoccupied;
    pluginkit::CRangeNumericEdit* m_bypass;
    QCheckBox* m_disable;
    std::array<QLabel*, 3> m_units{};
};

class CVN36CResetRecoveryDlg : public CVN36CLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 143;
    enum {
        IDC_RESET_ZERO = 1086,
        IDC_RESET_MAX = 1087,
        IDC_RESET_AMOUNT = 1088,
        IDC_RECOVERY_MIN = 1089,
        IDC_RECOVERY_MAX_RATE = 1090,
        IDC_STEP = 1091,
        IDC_RECOVERY_MAX = 1092,
        IDC_SETBACK_RATE = 1093,
        IDC_RAMP = 1094,
        IDC_RECOVERY_MIN_RATE = 1095,
        IDC_HELP = 1096,
    };
    explicit CVN36CResetRecoveryDlg(CVN36CFlexLoops& page);
    // The unit label beside an edit.
    QLabel* UnitLabel(int editId) const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    struct Row {
        int id;
        float FlexLoopParams::*field;
        int input; // 0 reset, 1 recovery, 2 control delta, 3 control delta per hour
        float low;
        pluginkit::CRangeNumericEdit* edit = nullptr;
        QLabel* unit = nullptr;
    };
    int UnitOf(const Row& row) const;
    bool Difference(const Row& row) const { return row.input >= 2; }

    std::vector<Row> m_rows;
    QButtonGroup* m_type;
};

class CVN36CSetpointAlarmDlg : public CVN36CLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 144;
    enum {
        IDC_PRE_DELAY = 1106,
        IDC_POST_DELAY = 1107,
        IDC_DELTA_HIGH = 1108,
        IDC_DELTA_LOW = 1109,
        IDC_HELP = 1110,
        IDC_HIGH_UNIT = 216,
        IDC_LOW_UNIT = 217,
    };
    explicit CVN36CSetpointAlarmDlg(CVN36CFlexLoops& page);
    void SetChangedFlags(std::array<int, kFlexLoops>* flags) { m_flags = flags; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::array<int, kFlexLoops>* m_flags = nullptr;
    int m_unit = 95;
    int m_precision = 0;
    pluginkit::CRangeNumericEdit* m_pre;
    pluginkit::CRangeNumericEdit* m_post;
    pluginkit::CRangeNumericEdit* m_high;
    pluginkit::CRangeNumericEdit* m_low;
    QLabel* m_highUnit;
    QLabel* m_lowUnit;
};

} // namespace vn36c
