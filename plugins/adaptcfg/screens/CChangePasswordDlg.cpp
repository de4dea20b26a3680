/*
 * Asks for a new password twice and accepts it only when both entries agree. The two strings fill
 * the masked fields at start and take their text back at OK. Nothing is stored here: the caller
 * reads m_strNewPassword after the dialog is accepted.
 */
#include "CChangePasswordDlg.h"

#include "AdaptStrings.h"
#include "AdapterConfig.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace adaptcfg {

namespace {

// Both entries are made here, so they share the mask and the 8-character limit.
QLineEdit* PasswordEdit(QWidget* parent, int id)
{
    auto* edit = pluginkit::Named(new QLineEdit(parent), id);
    edit->setEchoMode(QLineEdit::Password);
    pluginkit::ApplyTextRule(edit, pluginkit::LengthRule(kMaxPasswordLength));
    return edit;
}

} // namespace

CChangePasswordDlg::CChangePasswordDlg(QWidget* parent) : CDialog(IDD_CHANGE_PASSWORD, parent)
{
    setWindowTitle(QStringLiteral("Change Password"));
    m_new = PasswordEdit(this, IDC_NEW_PASSWORD);
    m_confirm = PasswordEdit(this, IDC_CONFIRM_PASSWORD);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("New Password"), this), 0, 0);
    grid->addWidget(m_new, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Confirm Password"), this), 1, 0);
    grid->addWidget(m_confirm, 1, 1);
    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this, 1, 0);
    connect(row.ok, &QPushButton::clicked, this, &CChangePasswordDlg::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(row.box);
}

bool CChangePasswordDlg::OnInitDialog()
{
    m_new->setText(m_strNewPassword);
    m_confirm->setText(m_strConfirmPassword);
    return true;
}

void CChangePasswordDlg::OnOK()
{
    // Copied before the comparison, so after a mismatch followed by Cancel the strings still hold
    // the rejected entries; only an accepted result makes them meaningful.
    m_strNewPassword = m_new->text();
    m_strConfirmPassword = m_confirm->text();
    // The comparison is case-sensitive, and two empty entries count as equal.
    if (m_strNewPassword != m_strConfirmPassword) {
        platform::MessageBox(LoadString(IDS_PASSWORD_MISMATCH));
        return;
    }
    accept();
}

} // namespace adaptcfg
