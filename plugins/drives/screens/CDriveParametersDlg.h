#pragma once
// Drive Parameters (dialog 4000) of the VFD: maximum, minimum and nominal speed and the nominal
// frequency; Advanced opens the working advanced dialog, Apply stores the parameters, the heartbeats
// and (when changed) the kept advanced settings.
#include "CCallContext.h"
#include "CDialog.h"
#include "CDriveAdvancedDlg.h"
#include "DriveConfig.h"

class QPushButton;

namespace drives {

enum ParametersIds {
    IDD_DRIVE_PARAMETERS = 4000,
    IDC_ADVANCED = 4015,
    IDC_APPLY = 4016,
    IDC_CANCEL = 4017,
    IDC_OK = 4020,
    IDC_HELP = 1026,
};

class CDriveParametersDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    explicit CDriveParametersDlg(pluginkit::CCallContext& context, QWidget* parent = nullptr);

    bool ApplyEnabled() const;
    bool OnApply();
    CDriveAdvancedDlg& Working() { return m_working; }
    CDriveAdvancedDlg& Kept() { return m_kept; }

    void reject() override;

protected:
    bool OnInitDialog() override;

private:
    void OnChange();
    void OnAdvanced();
    void OnOK();

    pluginkit::CCallContext& m_context;
    DriveValues m_values;
    CDriveAdvancedDlg m_working;
    CDriveAdvancedDlg m_kept;
    QPushButton* m_apply;
    QPushButton* m_ok;
};

} // namespace drives
