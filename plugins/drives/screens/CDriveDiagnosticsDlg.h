#pragma once
// Controller Diagnostics (dialog 1002): the drive's fault code with Reset (diagnostics mode), or its
// energy counter with the counter reset (reset mode), read from the live device.
#include "CDialog.h"
#include "DriveDiagnostics.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace drives {

enum DiagnosticsIds {
    IDD_DRIVE_DIAGNOSTICS = 1002,
    IDC_RESET = 4,
    IDC_REFRESH = 5,
    IDC_CLOSE = 2,
    IDC_VALUE = 1025,
    IDC_VALUE_LABEL = 1027,
};

class CDriveDiagnosticsDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    CDriveDiagnosticsDlg(const DriveModel& model, DiagnosticsMode mode, const ControllerData& drive,
                         QWidget* parent = nullptr);

    // The status query, then the modal run; cancelled at once when the drive does not answer.
    int Run();
    // The start without the run: false (after its message) when the drive does not answer.
    bool Start();
    void OnRefresh();
    void OnReset();

private:
    void Show();
    void Tell(CDriveDiagnostics::Outcome outcome);

    CDriveDiagnostics m_diagnostics;
    QLineEdit* m_value;
    QPushButton* m_reset;
};

} // namespace drives
