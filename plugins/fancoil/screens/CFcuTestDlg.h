#pragma once
// The diagnosis screen of the family (FCU and HYD 129, CHC 1557): the outputs with their manual
// buttons, the wall module, the inputs and the controller's status, polled from the device every
// 10 s; Set sends the manual values, closing offers to put the outputs back to automatic.
#include "CDialog.h"
#include "Diagnosis.h"
#include "RefreshTimer.h"

#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fancoil {

class CFcuTestDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum Ids {
        IDC_SET = 1000,
        IDC_CLOSE = 2,
        IDC_HELP = 1036,
        IDC_OUTPUT1 = 1007,
        IDC_OUTPUT2 = 1008,
        IDC_FAN = 1009,       // the FCU's
        IDC_REHEAT = 1023,    // the FCU's (the CHC's analog input 2 read-out)
        IDC_ROOM_TEMP = 1011,
        IDC_KNOB = 1012,
        IDC_OVERRIDE_BUTTON = 1013,
        IDC_FAN_SWITCH = 1014,
        IDC_OVERRIDE_LED = 1015,
        IDC_DIGITAL_INPUT = 1016,
        IDC_EFF_SETPOINT = 1017,
        IDC_EFF_OCCUPANCY = 1018,
        IDC_APPL_MODE = 1019,
        IDC_UNIT_MODE = 1020,
        IDC_SETPOINT_UNIT = 1021,
        IDC_ROOM_UNIT = 1022,
        IDC_DI_CAPTION = 1024,
        IDC_KNOB_UNIT = 1025,
        IDC_KNOB_CAPTION = 1031,
        IDC_AI2_CAPTION = 1249,
        IDC_AI3_CAPTION = 1250,
        IDC_AI3_VALUE = 1040,
        IDC_HUMIDITY = 1043,
        IDC_COOL_TEMP = 1045,
        IDC_DEW_POINT = 1047,
        IDC_CONDENSATION = 1050,
        IDC_DEW_POINT_UNIT = 1052,
        IDC_COOL_TEMP_UNIT = 1053,
    };
    static constexpr int kPollMs = 10000;

    explicit CFcuTestDlg(FamilyContext& context, QWidget* parent = nullptr);

    // The manual buttons of the rows (output 1, output 2, fan, reheat) and the caption ids.
    int ManualButtonId(int row) const;
    void OnSet();
    void OnTimer();
    void OnHelp();
    CDiagnosis& Diagnosis() { return m_diagnosis; }
    const pluginkit::CRefreshTimer& Timer() const { return m_timer; }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    QLineEdit* Edit(int id, QWidget* parent);
    QLabel* Label(int id, const QString& text, QWidget* parent);
    void OnManual(int row, bool checked);
    void ToControls();
    void FromControls();
    void EnableControls();
    void SetText(int id, const QString& text);

    FamilyContext& m_context;
    CDiagnosis m_diagnosis;
    pluginkit::CRefreshTimer m_timer;
    std::map<int, QLineEdit*> m_edits;
    std::map<int, QLabel*> m_labels;
    QComboBox* m_fan = nullptr;
    QComboBox* m_reheat = nullptr;
    QPushButton* m_manual[4] = {};
    QPushButton* m_set = nullptr;
    bool m_closing = false;
};

} // namespace fancoil
