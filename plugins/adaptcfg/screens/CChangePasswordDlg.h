#pragma once
// Change Password (dialog 141): the new password twice, masked, at most 8 characters; OK closes only
// when both entries match.
#include "CDialog.h"

class QLineEdit;

namespace adaptcfg {

enum ChangePasswordIds {
    IDD_CHANGE_PASSWORD = 141,
    IDC_CONFIRM_PASSWORD = 1038,
    IDC_NEW_PASSWORD = 1039,
};

class CChangePasswordDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    explicit CChangePasswordDlg(QWidget* parent = nullptr);

    QString m_strNewPassword;
    QString m_strConfirmPassword;

protected:
    bool OnInitDialog() override;

private:
    void OnOK();

    QLineEdit* m_new;
    QLineEdit* m_confirm;
};

} // namespace adaptcfg
