/*
 * Shows one adapter's hang-up timer for editing and carries its modem password along unseen.
 * Values travel in a loop: OnInitDialog loads them into m_settings, Exchange copies between
 * m_settings and the widgets in either direction, and OnOK hands m_settings to
 * StoreAdapterSettings. Widgets are found by control id, so each one takes its id in the
 * constructor before any exchange runs. Until OK, edits live only in the widgets and m_settings.
 */
#include "CAdapterConfigDlg.h"

#include "AdaptStrings.h"
#include "CChangePasswordDlg.h"
#include "CSpinButtonCtrl.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace adaptcfg {

// Builds widgets and connections only; stored values arrive in OnInitDialog.
CAdapterConfigDlg::CAdapterConfigDlg(const ControllerData& adapter, QWidget* parent)
    : CDialog(IDD_ADAPTER_CONFIG, parent), m_adapter(adapter)
{
    setWindowTitle(QStringLiteral("RUDE Configuration"));
    // Created without a parent: addLayout below hands it to the dialog's own layout, which then
    // owns it.
    auto* grid = new QGridLayout;

    // In the template, never shown: the password, the use list and Change Password.
    auto* passwordLabel = new QLabel(QStringLiteral("Password"), this);
    m_password = pluginkit::Named(new QLineEdit(this), IDC_PASSWORD);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setEnabled(false);
    auto* usedForLabel = new QLabel(QStringLiteral("RUDE To Be Used For"), this);
    m_usedFor = pluginkit::Named(new QComboBox(this), IDC_USED_FOR);
    // The order matters, because the position in this list is what Exchange copies to and from
    // useIndex.
    m_usedFor->addItems({QStringLiteral("Guaranteed Receptor"), QStringLiteral("Configuration "),
                         QStringLiteral("Monitoring "), QStringLiteral("Configuration and Monitoring "),
                         QStringLiteral("Status Reporting Stations")});
    m_change = pluginkit::Named(new QPushButton(QStringLiteral("Change &Password"), this), IDC_CHANGE_PASSWORD);
    // Hidden but still created, since Exchange addresses the password and the use list by id on
    // every run.
    for (QWidget* hidden : std::initializer_list<QWidget*>{passwordLabel, m_password, usedForLabel, m_usedFor, m_change})
        hidden->hide();
    connect(m_change, &QPushButton::clicked, this, &CAdapterConfigDlg::OnChangePassword);

    m_timer = pluginkit::Named(new QLineEdit(this), IDC_HANGUP_TIMER);
    // As many digits as its largest value; a number out of range is told at OK.
    pluginkit::ApplyTextRule(m_timer, pluginkit::WholeNumberRule(int(QString::number(kMaxHangupTimer).size())));
    m_timer->setMaximumWidth(60);
    m_spin = pluginkit::Named(new pluginkit::CSpinButtonCtrl(this), IDC_HANGUP_SPIN);
    auto* timerRow = new QHBoxLayout;
    timerRow->addWidget(m_timer);
    timerRow->addWidget(m_spin);
    timerRow->addWidget(new QLabel(QLatin1String(kMinutes), this));
    timerRow->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("Hangup Timer"), this), 0, 0);
    grid->addLayout(timerRow, 0, 1);

    m_note = pluginkit::Named(new QLabel(QStringLiteral("Hangup Timer 0 leads to indefinite hangup timer"), this),
                              IDC_NOTE);
    // A label does not paint its Window colour by itself; without this the grey set below would
    // not show.
    m_note->setAutoFillBackground(true);
    QPalette palette = m_note->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    m_note->setPalette(palette);
    m_note->setMargin(4);

    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this);
    connect(row.ok, &QPushButton::clicked, this, &CAdapterConfigDlg::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(row.help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(LoadString(IDS_HELP_CONFIG)); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_note);
    layout->addWidget(row.box);
}

// The spin control gets its buddy and range before its position, so that the loaded timer is set
// against 0 to 255. Exchange(false) comes last, once m_settings holds the stored values.
bool CAdapterConfigDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    m_usedFor->setCurrentIndex(0);
    m_spin->SetBuddy(m_timer);
    m_spin->SetRange(0, kMaxHangupTimer);
    m_settings = LoadAdapterSettings(m_adapter);
    m_spin->SetPos(m_settings.hangupTimer);
    Exchange(false);
    return true;
}

// With save true the widgets are read into m_settings, with false they are filled from it.
void CAdapterConfigDlg::Exchange(bool save)
{
    pluginkit::DataExchange dx(this, save);
    dx.Text(IDC_PASSWORD, m_settings.password, kMaxPasswordLength);
    dx.ComboIndex(IDC_USED_FOR, m_settings.useIndex);
    dx.Text(IDC_HANGUP_TIMER, m_settings.hangupTimer);
    // Follows the timer's own transfer, so that on save it tests the number just read: 300 fits
    // the three-digit field but fails here.
    dx.MinMaxInt(m_settings.hangupTimer, 0, kMaxHangupTimer);
    m_saveFailed = dx.Failed();
}

void CAdapterConfigDlg::OnOK()
{
    pluginkit::CWaitCursor wait;
    Exchange(true);
    // The dialog stays open with the entries as typed, and nothing reaches the project.
    if (m_saveFailed)
        return;
    QString error;
    if (!StoreAdapterSettings(m_adapter, m_settings, &error)) {
        platform::MessageBox(error, platform::MB_OK | platform::MB_ICONERROR);
        return;
    }
    accept();
}

void CAdapterConfigDlg::OnChangePassword()
{
    // Collects the widgets first, so that a timer typed but not yet stored survives the
    // Exchange(false) below, which would otherwise put the older number back.
    Exchange(true);
    CChangePasswordDlg change(this);
    if (change.DoModal() != QDialog::Accepted)
        return;
    // Changes the held settings only; the project gets the new password when this dialog's OK
    // stores it.
    m_settings.password = change.m_strNewPassword;
    Exchange(false);
}

} // namespace adaptcfg
