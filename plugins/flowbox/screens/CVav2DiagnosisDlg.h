#pragma once
// The VAV II's diagnosis dialog (140): the device's manual positions and commands (enabled by its own
// output assignment) with Set, its digital inputs and readings with Refresh, Close and Help. The first
// Set puts the device into manual mode and gives it two seconds, on the platform clock, before the
// values go; closing in manual mode offers to put it back to automatic mode.
#include "CDialog.h"
#include "DeferredCalls.h"
#include "Diagnosis.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace flowbox {

class CVav2DiagnosisDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum Ids {
        IDD_DIAGNOSIS = 140,
        IDC_SET = 1049,
        IDC_REFRESH = 1022,
        IDC_CLOSE = 8,
        IDC_HELP = 1050,
        IDC_CANCEL = 2,
    };

    explicit CVav2DiagnosisDlg(CVavContext& context, QWidget* parent = nullptr);

    void OnSet();
    void OnRefresh();
    void OnClose();
    CVav2Diagnosis& Diagnosis() { return m_diagnosis; }
    // The values go once the device had time for manual mode.
    bool WaitingForManualMode() const { return m_later.Pending(); }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    void ToControls();
    bool FromControls();
    void EnableControls();

    CVavContext& m_context;
    CVav2Diagnosis m_diagnosis;
    CDeferredCalls m_later;
    std::array<QLineEdit*, kPositions> m_positions{};
    std::array<QComboBox*, kCommands> m_commands{};
    std::array<QLineEdit*, kInputs> m_inputs{};
    std::array<QLineEdit*, kReadings> m_readings{};
    std::array<QLabel*, kReadings> m_units{};
    QPushButton* m_set = nullptr;
    QPushButton* m_refresh = nullptr;
    bool m_closing = false;
};

} // namespace flowbox
