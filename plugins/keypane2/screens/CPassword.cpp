/*
 * Shows one masked code for each password level and changes them through a small dialog.
 * OnInitDialog reads the controller's codes into m_codes, and ShowCodes copies them into the
 * disabled edits. A Change Password button leads through OnCommand to OnChange, which takes a code
 * from the dialog once CheckNewPassword has passed it, shows it and marks the page modified.
 * StorePage writes the codes back through the sheet's store.
 */
#include "CPassword.h"

#include "CKPPropertySheet.h"
#include "CKeypaneContext.h"
#include "FieldRules.h"
#include "Help.h"
#include "KeypanePages.h"
#include "KeypaneStrings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace keypane2 {

namespace {

QLineEdit* CodeEdit(QWidget* parent, int id)
{
    auto* edit = pluginkit::Named(new QLineEdit(parent), id);
    edit->setEchoMode(QLineEdit::Password);
    // Digits only, four at most; what it leaves out is said as the engineer types.
    pluginkit::ApplyTextRule(edit, {[](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }, false,
                                    kPasswordLength, QStringLiteral("digits")});
    edit->setMaximumWidth(80);
    return edit;
}

const char* const kLevelTexts[kPasswordLevels] = {
    "Access to Set Points, Alarm Log, Bypass.",
    "Access to Set points, Alarm Log, Bypass, Schedules.",
    "Access to Set points, Alarm Log, Bypass, Schedules, Sys Config, Set Up, Password View & Entry, Time.",
};

} // namespace

CChangePasswordDlg::CChangePasswordDlg(const QString& helpFile, QWidget* parent)
    : CDialog(141, parent), m_helpFile(helpFile)
{
    setWindowTitle(QStringLiteral("Change Password"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("New Password"), this), 0, 0);
    m_new = CodeEdit(this, IDC_NEW);
    grid->addWidget(m_new, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Confirm Password"), this), 1, 0);
    m_confirm = CodeEdit(this, IDC_CONFIRM);
    grid->addWidget(m_confirm, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const auto& [text, id] : {std::pair{"&OK", int(IDC_OK)}, {"&Cancel", IDC_CANCEL}, {"&Help", IDC_HELP}})
        buttons->addWidget(pluginkit::Named(new QPushButton(QLatin1String(text), this), id));
    // The buttons are found by their ids, which Named made their object names: 1 is OK, 2 Cancel
    // and 5 Help.
    findChild<QPushButton*>(QStringLiteral("1"))->setDefault(true);
    // Goes to OnOK and not straight to accept, so that a refused code keeps the dialog open.
    connect(findChild<QPushButton*>(QStringLiteral("1")), &QPushButton::clicked, this, [this] { OnOK(); });
    connect(findChild<QPushButton*>(QStringLiteral("2")), &QPushButton::clicked, this, &QDialog::reject);
    connect(findChild<QPushButton*>(QStringLiteral("5")), &QPushButton::clicked, this,
            [this] { platform::showHelp(m_helpFile, LoadString(IDS_HELP_PASSWORD)); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void CChangePasswordDlg::OnOK()
{
    bool focusNew = false;
    // An empty message means that the code is accepted; focusNew tells whether the first edit gets
    // the focus after a refusal.
    const QString message = CheckNewPassword(m_new->text(), m_confirm->text(), focusNew);
    if (!message.isEmpty()) {
        platform::MessageBox(message, platform::MB_OK);
        if (focusNew)
            m_new->setFocus();
        return;
    }
    // Kept before the dialog closes, because OnChange asks for NewCode() after DoModal has
    // returned.
    m_code = m_new->text();
    accept();
}

CPassword::CPassword(CKPPropertySheet& sheet) : CKeypanePage(sheet, page::PasswordSettings) {}

bool CPassword::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pluginkit::Named(
        new QLabel(QStringLiteral(" Click the Change Password buttons and enter the new password. "), page),
        IDC_INTRO));
    auto* box = new QGroupBox(QStringLiteral("Password"), page);
    auto* grid = new QGridLayout(box);
    for (int level = 0; level < kPasswordLevels; ++level) {
        // Each level takes two grid rows: index 1, shown as Level 2, has its edit and button in
        // row 2 and its description in row 3.
        grid->addWidget(new QLabel(QStringLiteral("Level %1 :").arg(level + 1), box), 2 * level, 0);
        m_edits[level] = CodeEdit(box, IDC_LEVEL1 + level);
        m_edits[level]->setEnabled(false);
        grid->addWidget(m_edits[level], 2 * level, 1);
        grid->addWidget(pluginkit::Named(new QPushButton(QStringLiteral("Change Password"), box), IDC_CHANGE1 + level),
                        2 * level, 2);
        auto* text = new QLabel(QLatin1String(kLevelTexts[level]), box);
        text->setWordWrap(true);
        grid->addWidget(text, 2 * level + 1, 0, 1, 4);
    }
    grid->setColumnStretch(3, 1);
    layout->addWidget(box);
    layout->addStretch(1);
    // Read after the edits exist, since ShowCodes writes into them.
    m_codes = ReadPasswordCodes(Context().Controller());
    ShowCodes();
    return CKeypanePage::OnInitDialog();
}

void CPassword::ShowCodes()
{
    for (int level = 0; level < kPasswordLevels; ++level)
        m_edits[level]->setText(m_codes[level]);
}

bool CPassword::IsChange(int, int) const
{
    // Only a code taken from the dialog is a change.
    return false;
}

bool CPassword::OnCommand(int id, int code)
{
    // The button ids are consecutive, so the distance from IDC_CHANGE1 is the level's index,
    // counted from 0.
    if (code == pluginkit::BN_CLICKED && id >= IDC_CHANGE1 && id < IDC_CHANGE1 + kPasswordLevels)
        OnChange(id - IDC_CHANGE1);
    return CKeypanePage::OnCommand(id, code);
}

void CPassword::OnChange(int level)
{
    CChangePasswordDlg dialog(Context().m_strHelpFile, Window());
    // A cancelled dialog leaves the codes and the modified state alone.
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_codes[level] = dialog.NewCode();
    ShowCodes();
    SetModified(true);
}

bool CPassword::StorePage()
{
    // Never shown: the codes are as stored.
    if (!HasWindow())
        return true;
    // The edits are disabled for typing, so they give back what ShowCodes last put there.
    for (int level = 0; level < kPasswordLevels; ++level)
        m_codes[level] = m_edits[level]->text();
    // The result is the write's own: a failure here makes the page's store fail.
    return WritePasswordCodes(Images(), Context().Controller(), m_codes);
}

} // namespace keypane2
