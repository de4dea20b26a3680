/*
 * Keeps one entry per runtime in m_entries and shows the entry numbered m_shown in the controls.
 * An entry is either local, with a record picked in the log point combo, or remote, with a text
 * picked in the remote point dialog. Picking another name first copies the controls into the entry
 * on view and only then moves m_shown. While m_busy is set, notifications from filling the
 * controls count neither as edits nor as commands. StorePage copies the controls once more and
 * writes the entries.
 */
#include "CHmrRunTimes.h"

#include "CHmrContext.h"
#include "CHmrLogPointCombo.h"
#include "CHmrNameCombo.h"
#include "CHmrRemotePointDlg.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "EntryNames.h"
#include "HmrPageUtilities.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36a {

CHmrRunTimes::CHmrRunTimes(CHmrPropSheet& sheet) : CHmrPage(sheet, page::RunTimes) {}

CHmrRunTimes::~CHmrRunTimes() = default;

void CHmrRunTimes::ReadImages()
{
    m_entries = ReadRuntimeSetup(Context(), Image(QLatin1String(kRuntimeSetupFV)));
}

void CHmrRunTimes::BuildControls()
{
    using pluginkit::Named;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("Configure Run Times"), page);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Select Runtime"), box), 0, 0);
    m_names = Named(new CHmrNameCombo(Context(), this, [this] { OnEntrySelected(); }, box), IDC_NAME);
    m_names->setMinimumWidth(200);
    grid->addWidget(m_names, 0, 1);
    grid->addWidget(Named(new QLabel(QStringLiteral("Select Point Name"), box), IDC_POINT_LABEL), 1, 0);
    // The combo and the read-only remote field share one host widget, so hiding one and showing
    // the other swaps them within the same grid cell.
    auto* host = new QWidget(box);
    auto* hostLayout = new QHBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    m_point = Named(new CHmrLogPointCombo(host), IDC_POINT);
    m_point->setMinimumWidth(260);
    hostLayout->addWidget(m_point);
    m_remoteField = Named(new QLineEdit(host), IDC_REMOTE_FIELD);
    m_remoteField->setReadOnly(true);
    m_remoteField->setMinimumWidth(260);
    m_remoteField->hide();
    hostLayout->addWidget(m_remoteField);
    grid->addWidget(host, 1, 1);
    m_remoteCheck = Named(new QCheckBox(box), IDC_REMOTE_CHECK);
    grid->addWidget(m_remoteCheck, 1, 2);
    grid->addWidget(Named(new QPushButton(QStringLiteral("Remote"), box), IDC_REMOTE), 1, 3);
    grid->setColumnStretch(4, 1);
    layout->addWidget(box);
    layout->addStretch();
}

bool CHmrRunTimes::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    BuildControls();
    // The base reads the images.
    const bool result = CHmrPage::OnInitDialog();
    m_names->SetListType(CHmrNameCombo::RunTimes);
    // Needs m_entries, so it has to follow the base call.
    ShowEntry(0);
    SetModified(false);
    return result;
}

void CHmrRunTimes::EnterPage()
{
    if (!m_names)
        return;
    // Other pages may have renamed the points.
    m_busy = true;
    // A remote entry does not use the combo; it is loaded when the box is unticked. LeavePage has
    // stored the combo's choice in the entry, so reloading from there keeps it.
    if (!m_entries[std::size_t(m_shown)].remote)
        LoadLocalPointCombo();
    m_busy = false;
}

void CHmrRunTimes::ShowEntry(int i)
{
    m_busy = true;
    m_shown = i;
    const RuntimeEntry& e = m_entries[std::size_t(i)];
    m_remoteCheck->setChecked(e.remote);
    m_remoteField->setText(e.remote ? e.remoteText : QString());
    if (!e.remote)
        LoadLocalPointCombo();
    ShowPoint(e.remote);
    m_busy = false;
}

void CHmrRunTimes::ShowPoint(bool remote)
{
    m_point->setVisible(!remote);
    m_point->setEnabled(!remote);
    m_remoteField->setVisible(remote);
    m_remoteField->setEnabled(remote);
    Enable(IDC_REMOTE, remote);
}

void CHmrRunTimes::LoadLocalPointCombo()
{
    const RuntimeEntry& e = m_entries[std::size_t(m_shown)];
    // The combo works on m_edit, a copy, so the entry's own point changes only in
    // StoreCurrentEntry.
    m_edit = e.remote ? LogPointRecord{} : e.point;
    const ControllerData& own = Context().m_CurrentController;
    m_point->Initialize(loglist::Runtime, &m_edit, std::uint8_t(own.Subnet_ID), std::uint8_t(own.Controller_ID));
}

void CHmrRunTimes::StoreCurrentEntry()
{
    RuntimeEntry& e = m_entries[std::size_t(m_shown)];
    e.remote = m_remoteCheck->isChecked();
    // A remote entry takes the text alone and keeps its last stored local point, which comes back
    // when the box is unticked. A local entry drops its remote text.
    if (e.remote) {
        e.remoteText = m_remoteField->text();
        return;
    }
    LogPointRecord record;
    m_point->GetSelectedPointRecord(record);
    e.point = record;
    e.remoteText.clear();
}

void CHmrRunTimes::OnEntrySelected()
{
    const int chosen = m_names->currentIndex();
    if (chosen < 0 || chosen >= models::vn36a::kRuntimes)
        return;
    m_busy = true;
    // Must run before ShowEntry moves m_shown, or the controls' values would land in the newly
    // chosen runtime.
    StoreCurrentEntry();
    ShowEntry(chosen);
    m_busy = false;
}

void CHmrRunTimes::OnRemoteCheck()
{
    RuntimeEntry& e = m_entries[std::size_t(m_shown)];
    // Unticking leaves remoteText in the entry until the next store, so ticking the box again
    // before that brings the text back.
    e.remote = m_remoteCheck->isChecked();
    ShowPoint(e.remote);
    if (e.remote) {
        m_remoteField->setText(e.remoteText);
    } else {
        pluginkit::CWaitCursor wait;
        LoadLocalPointCombo();
    }
}

void CHmrRunTimes::OnRemotePointButton()
{
    RuntimeEntry& e = m_entries[std::size_t(m_shown)];
    CHmrRemotePointDlg dialog(Window(), QLatin1String(kRuntimeKeyword), m_remoteField->text());
    // Any result but 1 leaves the field and the entry as they were.
    if (dialog.DoModal() != 1)
        return;
    m_remoteField->setText(dialog.m_strSelection);
    e.remoteText = dialog.m_strSelection;
    e.remote = true;
    m_remoteCheck->setChecked(true);
    ShowPoint(true);
    SetModified(true);
}

void CHmrRunTimes::DoDataExchange(pluginkit::DataExchange& dx)
{
    CHmrPage::DoDataExchange(dx);
    if (!m_names || !dx.SaveAndValidate() || !m_remoteCheck->isChecked())
        return;
    const QString text = m_remoteField->text();
    // With no remote point picked, the name list goes back to the runtime on view before the check
    // below.
    if (text.isEmpty())
        m_names->ReselectEntry(m_shown);
    DDV_RemotePointSelected(dx, text);
}

bool CHmrRunTimes::IsChange(int id, int code) const
{
    // Looking at another runtime or opening the dialog is no edit; OnRemotePointButton marks the
    // page itself once a point is accepted.
    if (m_busy || id == IDC_NAME || id == IDC_REMOTE)
        return false;
    return code == pluginkit::BN_CLICKED || code == pluginkit::EN_CHANGE || code == pluginkit::SEL_CHANGE;
}

bool CHmrRunTimes::OnCommand(int id, int code)
{
    const bool handled = CHmrPage::OnCommand(id, code);
    if (m_busy || !m_names || code != pluginkit::BN_CLICKED)
        return handled;
    if (id == IDC_REMOTE_CHECK)
        OnRemoteCheck();
    else if (id == IDC_REMOTE)
        OnRemotePointButton();
    return handled;
}

void CHmrRunTimes::LeavePage()
{
    // Without controls there is nothing to check or store.
    if (!m_names)
        return;
    // A refused name keeps the page on view.
    if (m_names->ApplyEditedName() == 0) {
        SetPageValid(false);
        return;
    }
    StoreCurrentEntry();
}

bool CHmrRunTimes::StorePage()
{
    if (!m_names)
        return true;
    // The entry on view may hold choices that no switch of runtime has stored yet.
    StoreCurrentEntry();
    if (!WriteRuntimeSetup(Context(), Image(QLatin1String(kRuntimeSetupFV)), m_entries))
        return false;
    // Runs after the setup is written, so a failed write leaves the names alone. The list is
    // refilled and the names are written only when one was reset.
    if (ResetUnconfiguredRuntimeNames(Context(), m_entries)) {
        m_names->RefillList();
        WriteRuntimeNames(Context());
    }
    return true;
}

} // namespace vn36a
