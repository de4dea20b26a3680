#pragma once
// The "Control Loops" page: each of the six control loops' name, schedule, algorithm, output kind and
// speed, and through its buttons the loop's points, set points, parameters, recovery and demand limit. The page keeps the loops' model (ControlLoops.h) and writes it
// into the sheet's images when the sheet is accepted.
#include "CHmrPage.h"
#include "ControlLoops.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pluginkit {
class CExactMatchComboBox;
}

namespace vn36a {

class CHmrControlLoops : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_LOOP = 1003, IDC_NAME = 1000, IDC_CHANGE_NAME = 1233, IDC_SCHEDULE = 1004, IDC_NON_LINEAR = 1138,
        IDC_PID = 1139, IDC_THERMOSTAT = 1140, IDC_UNCONFIGURED = 1338, IDC_MODULATING = 1142, IDC_STAGED = 1141,
        IDC_SLOW = 1122, IDC_FAST = 1121, IDC_IO = 1143, IDC_SETPOINTS = 1026, IDC_PARAMETERS = 1173,
        IDC_RECOVERY = 1036, IDC_DLC = 1037, IDC_LOOP_NUMBER = 1232
    };
    // The algorithm radios' values.
    enum Algorithm { NonLinear = 0, Pid = 1, Thermostat = 2, Unconfigured = 3 };

    explicit CHmrControlLoops(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    ControlLoops& Loops() { return m_loops; }
    int SelectedLoop() const { return m_selected; }

    void OnLoopSelected();
    void OnAlgorithm(int algorithm);
    void OnFast();
    void OnOutputKind(int kind);
    // False when the name was refused.
    bool OnChangeName();
    void OnInputOutput();
    // Set points, control parameters, recovery or demand limit of the selected loop, by the button's id.
    void OnLoopDialog(int id);

protected:
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;

private:
    int AlgorithmShown() const;
    int TypeFromRadios() const;
    void ShowLoop(int loop);
    void ShowLoopType(const ControlLoop& loop);
    void StoreSelectedLoop();
    void EnableLoopControls();
    void Recount();
    void ClearOutputs(ControlLoop& loop, int loopIndex);
    void RestoreAlgorithm(QWidget* focus);
    void FillScheduleCombo();

    ControlLoops m_loops;
    int m_selected = -1;
    int m_previousAlgorithm = Unconfigured;
    int m_previousOutput = 0;
    bool m_flexible = false;
    bool m_switching = false;
    int m_thermostats = 0;
    int m_fast = 0;

    pluginkit::CExactMatchComboBox* m_loopCombo = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_schedule = nullptr;
    QButtonGroup* m_algorithm = nullptr;
    QButtonGroup* m_output = nullptr;
    QButtonGroup* m_speed = nullptr;
    QLabel* m_loopNumber = nullptr;
};

} // namespace vn36a
