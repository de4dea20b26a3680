#pragma once
// The VAV II's diagnosis dialog (140): the device's manual positions and commands (enabled by its own
// output assignment) with Set, its digital inputs and readings with Refresh, Close and Help. The first
// Set puts the device into manual mode and gives it two seconds, on the platform clock, before the
// values go; closing in manual mode offers to put it back to automatic mode.
#include "CTestScreenFrame.h"
#include "DeferredCalls.h"
#include "Diagnosis.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace flowbox {

class CVav2DiagnosisDlg : public pluginkit::CTestScreenFrame {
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

    // Set waits while the device takes manual mode.
    void OnSet() override;
    CVav2Diagnosis& Diagnosis() { return m_diagnosis; }
    // The values go once the device had time for manual mode.
    bool WaitingForManualMode() const { return m_later.Pending(); }

protected:
    bool OnInitDialog() override;
    bool FromControls() override;
    void ToControls() override;
    // The first Set puts the device into manual mode and sends the values once it had its time.
    void WriteDevice() override;
    void ReadDevice() override { m_diagnosis.Refresh(); }
    void LeaveDevice(const std::function<bool(const QString&)>& askYesNo) override;

private:
    void EnableControls();

    CVavContext& m_context;
    CVav2Diagnosis m_diagnosis;
    CDeferredCalls m_later;
    std::array<QLineEdit*, kPositions> m_positions{};
    std::array<QComboBox*, kCommands> m_commands{};
    std::array<QLineEdit*, kInputs> m_inputs{};
    std::array<QLineEdit*, kReadings> m_readings{};
    std::array<QLabel*, kReadings> m_units{};
};

} // namespace flowbox
