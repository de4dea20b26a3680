#pragma once
// Advanced Settings (dialog 4021) of the VFD: the ten advanced values and the seven EEPROM saving
// options. Built loaded from the project; the parameters dialog keeps one that it shows and one whose
// values its Apply stores.
#include "CDialog.h"
#include "DriveConfig.h"

class QPushButton;

namespace drives {

enum AdvancedIds { IDD_DRIVE_ADVANCED = 4021, IDC_ADVANCED_HELP = 9 };

class CDriveAdvancedDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    CDriveAdvancedDlg(const ControllerData& drive, QWidget* parent = nullptr);

    // Values and options as the dialog holds them, and whether a showing changed them.
    DriveValues m_values;
    SaveBits m_bits;
    bool m_bChanged = false;

    void CopyFrom(const CDriveAdvancedDlg& other);

protected:
    bool OnInitDialog() override;

private:
    void OnChange();
    void OnOK();

    QPushButton* m_ok;
};

} // namespace drives
