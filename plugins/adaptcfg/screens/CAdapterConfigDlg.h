#pragma once
// RUDE Configuration (dialog 129): the adapter's hang-up timer with its up-down control; the password
// row, the use list and Change Password are in the template but hidden. OK stores both values
// through the core, Cancel stores nothing.
#include "AdapterConfig.h"
#include "CDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pluginkit {
class CSpinButtonCtrl;
}

namespace adaptcfg {

enum AdapterConfigIds {
    IDD_ADAPTER_CONFIG = 129,
    IDC_PASSWORD = 1000,
    IDC_HANGUP_TIMER = 1004,
    IDC_USED_FOR = 1005,
    IDC_HANGUP_SPIN = 1009,
    IDC_CHANGE_PASSWORD = 1010,
    IDC_NOTE = 1011,
};

class CAdapterConfigDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    explicit CAdapterConfigDlg(const ControllerData& adapter, QWidget* parent = nullptr);

    // The values the dialog holds (loaded at start, stored at OK).
    const AdapterSettings& Settings() const { return m_settings; }

protected:
    bool OnInitDialog() override;

private:
    void Exchange(bool save);
    void OnOK();
    void OnChangePassword();

    ControllerData m_adapter;
    bool m_saveFailed = false;
    AdapterSettings m_settings;
    QLineEdit* m_password;
    QLineEdit* m_timer;
    pluginkit::CSpinButtonCtrl* m_spin;
    QComboBox* m_usedFor;
    QPushButton* m_change;
    QLabel* m_note;
};

} // namespace adaptcfg
