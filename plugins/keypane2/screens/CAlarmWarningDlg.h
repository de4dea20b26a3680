#pragma once
// The "Warning" dialog (142) that shows the local-bus alarm report after a save, with OK and Help.
#include "CDialog.h"

namespace keypane2 {

class CAlarmWarningDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum ControlId { IDC_REPORT = 1051, IDC_HELP = 5 };

    CAlarmWarningDlg(const QString& report, const QString& helpFile, QWidget* parent = nullptr);

private:
    QString m_helpFile;
};

// The report of the context's Keypane, shown when there is something to tell.
void ShowLocalBusAlarmReport(class CKeypaneContext& kp, QWidget* parent);

} // namespace keypane2
