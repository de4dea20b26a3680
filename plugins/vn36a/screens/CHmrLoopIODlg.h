#pragma once
// "Loop Input Output": a control loop's ten points, each one of the controller's own (its list) or a
// point of another controller (its remote text, picked in the Remote Point dialog). OK takes the
// choices into the page's record of the loop and the shared table of loop outputs; Cancel gives back
// the in-use flags and the list of remote outputs in use as they were when the dialog opened.
#include "CDialog.h"
#include "ControlLoops.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vn36a {

class CHmrContext;
class CHmrLocalPointCombo;

class CHmrLoopIODlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 287;
    static constexpr int IDC_HELP = 9;
    static constexpr int kCombos[kLoopPoints] = {1126, 1280, 1281, 1282, 1009, 1283, 1011, 1012, 1013, 1014};
    static constexpr int kRemoteChecks[kLoopPoints] = {1347, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047};
    static constexpr int kRemoteTexts[kLoopPoints] = {1346, 1348, 1349, 1350, 1351, 1352, 1353, 1354, 1355, 1356};
    static constexpr int kRemoteButtons[kLoopPoints] = {1345, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240};
    static constexpr int kOutputLabels[kLoopPoints - kFirstOutput] = {1203, 1206, 1207, 1284, 1285};

    // algorithm: the page's radios (0 non-linear, 1 PID, 2 thermostat, 3 unconfigured); outputKind 0
    // modulating or standard, 1 staged or heat pump.
    CHmrLoopIODlg(CHmrContext& context, LoopIOPoints& record, int loopIndex, int algorithm, int outputKind,
                  QWidget* parent = nullptr);

    void OnRemoteCheck(int point);
    void OnRemote(int point);
    void OnOK();
    void OnCancel();

protected:
    bool OnInitDialog() override;
    void reject() override { OnCancel(); }

private:
    bool Flexible() const { return m_algorithm == 0 || m_algorithm == 1; }
    bool Modulating() const { return Flexible() && m_outputKind == 0; }
    void ShowSource(int point);

    CHmrContext& m_context;
    LoopIOPoints& m_record;
    int m_loop;
    int m_algorithm;
    int m_outputKind;
    LoopIOPoints m_points;
    std::array<std::uint8_t, 22> m_savedFlags{};
    std::vector<AssignedRemoteOutputs> m_savedOutputs;

    std::array<CHmrLocalPointCombo*, kLoopPoints> m_combos{};
    std::array<QCheckBox*, kLoopPoints> m_checks{};
    std::array<QLineEdit*, kLoopPoints> m_texts{};
    std::array<QPushButton*, kLoopPoints> m_buttons{};
    std::array<QLabel*, kLoopPoints> m_labels{};
};

} // namespace vn36a
