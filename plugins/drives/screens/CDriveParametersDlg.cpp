/*
 * Edits the basic parameters of a VFD and carries its advanced settings along with them.
 * OnInitDialog loads the stored values into the edits, and OnApply reads them back and stores them
 * through ApplyVfd. The advanced settings live in two dialogs: the user works in m_working, while
 * m_kept holds the last accepted set and is the one that gets stored. The enabled state of the
 * Apply button is the record of unsaved edits: OnChange sets it, a successful store clears it, and
 * OnOK and reject act on it.
 */
#include "CDriveParametersDlg.h"

#include "CWaitCursor.h"
#include "DriveEdits.h"
#include "DriveModel.h"
#include "DriveStrings.h"
#include "MessageBox.h"
#include "ModalRun.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace drives {

namespace {

// AddEdits matches these by control id, so their order does not set the order of the rows. A
// parameter without an entry gets a blank label.
const std::vector<EditLabel> kLabels{
    {4013, "Maximum motor speed (%)"},
    {4014, "Minimum motor speed (%)"},
    {4003, "Nominal motor speed (RPM)"},
    {4004, "Nominal motor frequency (Hz)"},
};

QPushButton* Button(QDialogButtonBox* box, QDialog* dialog, const QString& text, int id)
{
    auto* button = pluginkit::Named(new QPushButton(text, dialog), id);
    button->setAutoDefault(false);
    box->addButton(button, QDialogButtonBox::ActionRole);
    return button;
}

} // namespace

// The context is held by reference and must outlive the dialog. Both advanced dialogs start from
// the same controller record, so a cancel before any accept has the initial settings to go back
// to.
CDriveParametersDlg::CDriveParametersDlg(pluginkit::CCallContext& context, QWidget* parent)
    : CDialog(IDD_DRIVE_PARAMETERS, parent), m_context(context), m_working(context.m_CurrentController),
      m_kept(context.m_CurrentController)
{
    setWindowTitle(QStringLiteral("Configuration Screen For %1").arg(context.m_CurrentController.Controller_Name));
    auto* grid = new QGridLayout;
    AddEdits(this, grid, VfdParameters(), kLabels);
    auto* advancedRow = new QDialogButtonBox(this);
    QPushButton* advanced = Button(advancedRow, this, QStringLiteral("Advanced..."), IDC_ADVANCED);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = Button(buttons, this, QStringLiteral("OK"), IDC_OK);
    m_ok->setDefault(true);
    QPushButton* cancel = Button(buttons, this, QStringLiteral("Cancel"), IDC_CANCEL);
    m_apply = Button(buttons, this, QStringLiteral("Apply"), IDC_APPLY);
    QPushButton* help = Button(buttons, this, QStringLiteral("Help"), IDC_HELP);
    connect(advanced, &QPushButton::clicked, this, &CDriveParametersDlg::OnAdvanced);
    connect(m_ok, &QPushButton::clicked, this, &CDriveParametersDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CDriveParametersDlg::reject);
    connect(m_apply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(QLatin1String(VfdModel().configHelp)); });
    OnEdited(this, VfdParameters(), [this] { OnChange(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(advancedRow);
    layout->addWidget(buttons);
    m_apply->setEnabled(false);
}

bool CDriveParametersDlg::OnInitDialog()
{
    m_values = LoadValues(m_context.m_CurrentController, VfdParameters());
    ShowValues(this, VfdParameters(), m_values);
    m_apply->setEnabled(false);
    return true;
}

bool CDriveParametersDlg::ApplyEnabled() const
{
    return m_apply->isEnabled();
}

void CDriveParametersDlg::OnChange()
{
    m_apply->setEnabled(true);
    m_ok->setEnabled(true);
}

// Accepting copies the working set into the kept one; cancelling copies the kept set back, so that
// the next opening does not show abandoned edits. The test at the end reads m_kept either way, so
// a cancel does not hide an earlier accepted change that still waits for Apply.
void CDriveParametersDlg::OnAdvanced()
{
    if (m_working.DoModal() == QDialog::Accepted)
        m_kept.CopyFrom(m_working);
    else
        m_working.CopyFrom(m_kept);
    if (m_kept.m_bChanged)
        OnChange();
}

bool CDriveParametersDlg::OnApply()
{
    pluginkit::CWaitCursor wait;
    const DriveValues values = ReadValues(this, VfdParameters());
    // Null pointers tell ApplyVfd to leave the stored advanced settings alone, so they are passed
    // unless an accepted change is waiting.
    const bool advanced = m_kept.m_bChanged;
    const ApplyResult applied =
        ApplyVfd(m_context.m_CurrentController, values, advanced ? &m_kept.m_values : nullptr,
                 advanced ? &m_kept.m_bits : nullptr, m_context.m_nRefreshTime, m_context.m_nFailureDetectTime);
    if (applied.error)
        ShowRangeError(this, *applied.error);
    // A refused store was told; the dialog keeps its edits for another OK.
    if (!applied.stored)
        return false;
    m_values = values;
    m_context.MarkConfigChanged();
    if (advanced) {
        m_working.CopyFrom(m_kept);
        // Both flags are cleared together, so the next Apply leaves the advanced settings out
        // until they change again.
        m_working.m_bChanged = m_kept.m_bChanged = false;
    }
    m_apply->setEnabled(false);
    return true;
}

void CDriveParametersDlg::OnOK()
{
    // With nothing edited the dialog closes without storing. Otherwise it closes only if the store
    // succeeded.
    if (!ApplyEnabled() || OnApply())
        accept();
}

// Cancel and Escape both arrive here, so both ask before unsaved edits are dropped.
void CDriveParametersDlg::reject()
{
    if (ApplyEnabled() &&
        platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO) != platform::IDYES)
        return;
    QDialog::reject();
}

} // namespace drives
