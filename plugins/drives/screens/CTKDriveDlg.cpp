/*
 * Edits the parameters of a TK drive, with the running direction as a checkbox below the numeric
 * edits. OnInitDialog gets the values and the direction from LoadTk, and OnApply gathers both
 * again for ApplyTk. The enabled state of the Apply button stands for unsaved edits: OnChange sets
 * it and a successful store clears it. Closing is gated by m_closing, which OnOK and OnCancel
 * raise; until then reject and closeEvent leave the dialog open.
 */
#include "CTKDriveDlg.h"

#include "CDriveParametersDlg.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "DriveEdits.h"
#include "DriveModel.h"
#include "DriveStrings.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace drives {

namespace {

const std::vector<EditLabel> kLabels{
    {4012, "Default drive speed scale (%)"},
    {4005, "Acceleration time (s)"},
    {4006, "Deceleration time (s)"},
    {4013, "Maximum motor speed (%)"},
    {4014, "Minimum motor speed (%)"},
    {4003, "Nominal motor speed (RPM)"},
    {4004, "Nominal motor frequency (Hz)"},
};

} // namespace

CTKDriveDlg::CTKDriveDlg(pluginkit::CCallContext& context, QWidget* parent)
    : CDialog(IDD_DRIVE_PARAMETERS, parent), m_context(context)
{
    setWindowTitle(QStringLiteral("Configuration Screen For %1").arg(context.m_CurrentController.Controller_Name));
    auto* grid = new QGridLayout;
    AddEdits(this, grid, TkParameters(), kLabels);
    m_reverse = pluginkit::Named(new QCheckBox(QStringLiteral("Run in the reverse direction"), this), IDC_REVERSE);
    // AddEdits fills one row per parameter from row 0, so the parameter count is the first free
    // row. The box spans the label and edit columns.
    grid->addWidget(m_reverse, int(TkParameters().size()), 0, 1, 2);
    auto* buttons = new QDialogButtonBox(this);
    auto add = [&](const QString& text, int id) {
        auto* button = pluginkit::Named(new QPushButton(text, this), id);
        button->setAutoDefault(false);
        buttons->addButton(button, QDialogButtonBox::ActionRole);
        return button;
    };
    m_ok = add(QStringLiteral("OK"), IDC_OK);
    m_ok->setDefault(true);
    QPushButton* cancel = add(QStringLiteral("Cancel"), IDC_TK_CANCEL);
    m_apply = add(QStringLiteral("Apply"), IDC_APPLY);
    QPushButton* help = add(QStringLiteral("Help"), IDC_HELP);
    connect(m_ok, &QPushButton::clicked, this, &CTKDriveDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CTKDriveDlg::OnCancel);
    connect(m_apply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(QLatin1String(TkModel().configHelp)); });
    // The clicked signal comes from the user and not from setChecked, so filling the box in
    // OnInitDialog does not count as an edit.
    connect(m_reverse, &QCheckBox::clicked, this, &CTKDriveDlg::OnChange);
    OnEdited(this, TkParameters(), [this] { OnChange(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    m_apply->setEnabled(false);
}

bool CTKDriveDlg::OnInitDialog()
{
    // The sign is split off here: a stored scale of -10000 arrives as 50 with reverse set, so the
    // edit shows 50 and the box is ticked.
    const TkValues tk = LoadTk(m_context.m_CurrentController);
    ShowValues(this, TkParameters(), tk.values);
    m_reverse->setChecked(tk.reverse);
    m_apply->setEnabled(false);
    return true;
}

bool CTKDriveDlg::ApplyEnabled() const
{
    return m_apply->isEnabled();
}

void CTKDriveDlg::OnChange()
{
    m_apply->setEnabled(true);
    m_ok->setEnabled(true);
}

bool CTKDriveDlg::OnApply()
{
    pluginkit::CWaitCursor wait;
    TkValues tk;
    tk.values = ReadValues(this, TkParameters());
    tk.reverse = m_reverse->isChecked();
    const ApplyResult applied =
        ApplyTk(m_context.m_CurrentController, tk, m_context.m_nRefreshTime, m_context.m_nFailureDetectTime);
    // One refusal has no single bad number behind it: reverse ticked with a scale of 0, where no
    // sign could carry the direction.
    if (applied.error)
        ShowRangeError(this, *applied.error);
    // A refused store was told; the dialog keeps its edits for another OK.
    if (!applied.stored)
        return false;
    m_context.MarkConfigChanged();
    m_apply->setEnabled(false);
    return true;
}

void CTKDriveDlg::OnOK()
{
    if (!ApplyEnabled() || OnApply()) {
        // Raised before accept, because closeEvent ignores a close while the flag is down.
        m_closing = true;
        accept();
    }
}

// Declining to discard returns with m_closing still false, so the dialog stays open and guarded.
// Otherwise the base reject is called directly, past the override below.
void CTKDriveDlg::OnCancel()
{
    if (ApplyEnabled() &&
        platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO) != platform::IDYES)
        return;
    m_closing = true;
    QDialog::reject();
}

// Escape and the title bar's close end nothing: only OK and Cancel close the dialog.
void CTKDriveDlg::reject()
{
    if (m_closing)
        QDialog::reject();
}

void CTKDriveDlg::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open; once the flag is up the base class handles the
    // close as usual.
    if (!m_closing)
        event->ignore();
    else
        CDialog::closeEvent(event);
}

} // namespace drives
