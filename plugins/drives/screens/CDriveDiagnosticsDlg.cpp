/*
 * Shows one read-only value of a live drive, its fault code or its energy counter, with buttons to
 * read it again and to reset it. The mode given at construction picks the texts here and is handed
 * on to m_diagnostics, which does the device work. Run enters the modal loop only after Start has
 * had an answer from the drive. Refresh and reset then share one path: the device call returns an
 * Outcome, Show copies the new state into the widgets on Done, and Tell turns the other outcomes
 * into a message.
 */
#include "CDriveDiagnosticsDlg.h"

#include "CWaitCursor.h"
#include "DriveStrings.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drives {

CDriveDiagnosticsDlg::CDriveDiagnosticsDlg(const DriveModel& model, DiagnosticsMode mode, const ControllerData& drive,
                                           QWidget* parent)
    : CDialog(IDD_DRIVE_DIAGNOSTICS, parent), m_diagnostics(model, mode, drive)
{
    const bool reset = mode == DiagnosticsMode::Reset;
    const QString title = LoadString(reset ? IDS_TITLE_RESET : IDS_TITLE_DIAGNOSTICS);
    setWindowTitle(QStringLiteral("%1 - %2").arg(title, drive.Controller_Name));
    auto* label = pluginkit::Named(
        new QLabel(reset ? LoadString(IDS_ENERGY_COUNTER) : QStringLiteral("Current Fault Code"), this), IDC_VALUE_LABEL);
    m_value = pluginkit::Named(new QLineEdit(this), IDC_VALUE);
    m_value->setReadOnly(true);
    m_value->setMinimumWidth(260);
    auto* grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_value, 0, 1);

    auto* buttons = new QDialogButtonBox(this);
    // Buttons in the ActionRole do not accept or reject by themselves, so each one needs its own
    // connect below. Auto-default is off because Qt turns it on for push buttons inside a dialog,
    // and Enter would then press one.
    auto add = [&](const QString& text, int id) {
        auto* button = pluginkit::Named(new QPushButton(text, this), id);
        button->setAutoDefault(false);
        buttons->addButton(button, QDialogButtonBox::ActionRole);
        return button;
    };
    QPushButton* refresh = add(QStringLiteral("Refresh"), IDC_REFRESH);
    m_reset = add(QStringLiteral("Reset"), IDC_RESET);
    QPushButton* close = add(QStringLiteral("Close"), IDC_CLOSE);
    QPushButton* help = add(QStringLiteral("Help"), model.diagnosticsHelpId);
    // Nothing has been read yet; Show sets the real state after the first successful refresh.
    m_reset->setEnabled(false);
    connect(refresh, &QPushButton::clicked, this, &CDriveDiagnosticsDlg::OnRefresh);
    connect(m_reset, &QPushButton::clicked, this, &CDriveDiagnosticsDlg::OnReset);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Worked out now and captured by value, so that the click handler does not depend on the
    // constructor's arguments.
    const QString keyword = HelpKeyword(model, mode);
    connect(help, &QPushButton::clicked, this, [keyword] { pluginkit::ShowHelp(keyword); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

bool CDriveDiagnosticsDlg::Start()
{
    pluginkit::CWaitCursor wait;
    if (!m_diagnostics.QueryStatus()) {
        platform::MessageBox(LoadString(IDS_NODE_NOT_RESPONDING));
        return false;
    }
    // A failed first refresh gives its own message but does not fail the start: the dialog then
    // opens with an empty value and Reset disabled.
    OnRefresh();
    return true;
}

int CDriveDiagnosticsDlg::Run()
{
    if (!Start())
        return QDialog::Rejected;
    return DoModal();
}

void CDriveDiagnosticsDlg::Show()
{
    m_value->setText(m_diagnostics.ValueText());
    m_reset->setEnabled(m_diagnostics.ResetEnabled());
}

void CDriveDiagnosticsDlg::Tell(CDriveDiagnostics::Outcome outcome)
{
    switch (outcome) {
    case CDriveDiagnostics::Outcome::Done:
        break;
    case CDriveDiagnostics::Outcome::NotResponding:
        platform::MessageBox(LoadString(IDS_NODE_NOT_RESPONDING));
        break;
    case CDriveDiagnostics::Outcome::FetchFailed:
        platform::MessageBox(LoadString(IDS_FETCH_FAILED));
        break;
    case CDriveDiagnostics::Outcome::SelectorFailed:
        platform::MessageBox(LoadString(IDS_FETCH_SELECTOR_FAILED));
        break;
    case CDriveDiagnostics::Outcome::ResetFailed:
        platform::MessageBox(LoadString(IDS_RESET_FAILED), platform::MB_OK | platform::MB_ICONWARNING);
        break;
    }
}

void CDriveDiagnosticsDlg::OnRefresh()
{
    pluginkit::CWaitCursor wait;
    const CDriveDiagnostics::Outcome outcome = m_diagnostics.Refresh();
    // After a failure the widgets are left alone, so they go on showing the last successful
    // reading.
    if (outcome == CDriveDiagnostics::Outcome::Done)
        Show();
    Tell(outcome);
}

void CDriveDiagnosticsDlg::OnReset()
{
    const bool reset = m_diagnostics.Mode() == DiagnosticsMode::Reset;
    // Asked before the wait cursor is set, so the user does not answer under a busy cursor. An
    // answer other than Yes returns before Reset is called.
    if (platform::MessageBox(LoadString(reset ? IDS_COUNTER_RESET_WARNING : IDS_FAULT_RESET_WARNING),
                             platform::MB_YESNO) != platform::IDYES)
        return;
    pluginkit::CWaitCursor wait;
    const CDriveDiagnostics::Outcome outcome = m_diagnostics.Reset();
    if (outcome == CDriveDiagnostics::Outcome::Done)
        Show();
    Tell(outcome);
}

} // namespace drives
