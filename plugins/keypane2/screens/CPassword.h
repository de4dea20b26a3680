#pragma once
// The Password Settings page (dialog 130): the display's three pass codes, masked, each changed
// through the Change Password dialog (141). The codes are read when the page is made and written on
// every OK and Apply, in the sheet's store with the other pages' save.
#include "CDialog.h"
#include "CKeypanePage.h"
#include "Passwords.h"

class QLineEdit;

namespace keypane2 {

class CChangePasswordDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum ControlId { IDC_NEW = 1039, IDC_CONFIRM = 1038, IDC_OK = 1, IDC_CANCEL = 2, IDC_HELP = 5 };

    CChangePasswordDlg(const QString& helpFile, QWidget* parent = nullptr);
    // The code taken on OK.
    const QString& NewCode() const { return m_code; }
    void OnOK();

private:
    QLineEdit* m_new = nullptr;
    QLineEdit* m_confirm = nullptr;
    QString m_helpFile;
    QString m_code;
};

class CPassword : public CKeypanePage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_INTRO = 1019,
        IDC_LEVEL1 = 1020, // 1021, 1022
        IDC_CHANGE1 = 1023, // 1024, 1025
    };

    explicit CPassword(CKPPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void OnChange(int level);

protected:
    bool IsChange(int id, int code) const override;
    bool StorePage() override;

private:
    void ShowCodes();

    PasswordCodes m_codes;
    std::array<QLineEdit*, kPasswordLevels> m_edits{};
};

} // namespace keypane2
