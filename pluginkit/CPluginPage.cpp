/*
 * Carries a page through showing, leaving and storing, while the sheet holds the state its pages
 * share. OnKillActive records whether the page is valid, and MayStore reads that record before
 * OnOK lets StorePage run. OnOK returns nothing, so a refused store reaches OnApply through
 * m_storeRefused. Controls report through OnCommand, which takes out the Close and Help of a page
 * run alone before their clicks can count as changes.
 */
#include "CPluginPage.h"

#include "CCallContext.h"
#include "Help.h"
#include "ScreenHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace pluginkit {

CPluginPage::CPluginPage(CConfigSheet& sheet, int dialogId, QString caption, QString helpKeyword)
    : PropertyPage(dialogId, std::move(caption)), m_configSheet(sheet), m_helpKeyword(std::move(helpKeyword))
{
    SetHasHelp(true);
}

bool CPluginPage::ApplyEnabled() const
{
    return Sheet() && Sheet()->IsApplyEnabled();
}

bool CPluginPage::OnInitDialog()
{
    ReadImages();
    return PropertyPage::OnInitDialog();
}

bool CPluginPage::OnSetActive()
{
    // Read before the controls are filled: filling them can raise change notices, which OnCommand
    // turns into SetModified(true). KeepApplyState puts the state read here back at the end.
    const bool apply = ApplyEnabled();
    EnterPage();
    UpdateData(false);
    const bool result = PropertyPage::OnSetActive();
    ShowPage();
    KeepApplyState(apply);
    return result;
}

bool CPluginPage::OnKillActive()
{
    // The base result is stored before LeavePage runs, because LeavePage may still set it to
    // false. For the same reason the return value is PageValid() and not the base result.
    SetPageValid(PropertyPage::OnKillActive());
    LeavePage();
    return m_configSheet.PageValid();
}

bool CPluginPage::MayStore() const
{
    if (m_configSheet.PagesAlwaysStore())
        return true;
    // On a sheet where all pages store, the pages' applies ran before: Apply as it was when the OK or
    // Apply reached this page.
    return m_configSheet.PageValid() && (m_configSheet.AllPagesStore() ? m_appliedWithChanges : ApplyEnabled());
}

void CPluginPage::OnOK()
{
    // The sheet's store runs every page's store itself.
    if (m_configSheet.AllPagesStore() || !MayStore())
        return;
    m_configSheet.NoteStored(this);
    if (!StorePage())
        m_storeRefused = true;
}

void CPluginPage::TakeNameOnOK(QLineEdit* edit, std::function<QString()> shown, std::function<bool()> take)
{
    // The edits of a window that went (a sheet run before) wait for nothing.
    std::erase_if(m_names, [](const WaitingName& name) { return !name.edit; });
    m_names.push_back({edit, std::move(shown), std::move(take)});
}

// Blanks at either end do not make a name a waiting one. The first refused name stops the loop,
// and names taken before it stay taken.
bool CPluginPage::TakeWaitingNames()
{
    for (const WaitingName& name : m_names) {
        if (!name.edit || name.edit->text().trimmed() == name.shown().trimmed())
            continue;
        if (!name.take()) {
            name.edit->setFocus();
            return false;
        }
    }
    return true;
}

bool CPluginPage::OnApply()
{
    // Both flags are set ahead of the base call: MayStore reads m_appliedWithChanges, and OnOK may
    // raise m_storeRefused, which is tested after the call.
    m_appliedWithChanges = ApplyEnabled();
    m_storeRefused = false;
    PropertyPage::OnApply();
    if (m_storeRefused)
        return false;
    SetModified(false);
    return true;
}

bool CPluginPage::IsChange(int, int code) const
{
    return code == BN_CLICKED || code == EN_CHANGE || code == SEL_CHANGE;
}

QString CPluginPage::HelpFile() const
{
    return m_configSheet.CallContext() ? m_configSheet.CallContext()->m_strHelpFile : QString();
}

QDialogButtonBox* CPluginPage::MakeAloneButtonRow(int closeId, int cancelId, int helpId, bool closeIsDefault)
{
    const ButtonRow row = MakeButtonRow(Window(), closeId, helpId, QDialogButtonBox::ActionRole,
                                        QStringLiteral("&Close"));
    row.ok->setDefault(closeIsDefault);
    row.cancel->setObjectName(QString::number(cancelId));
    row.cancel->setVisible(false);
    for (QWidget* shown : {static_cast<QWidget*>(row.box), static_cast<QWidget*>(row.ok), static_cast<QWidget*>(row.help)})
        shown->setVisible(m_runningAlone);
    m_aloneCloseId = closeId;
    m_aloneHelpId = helpId;
    return row.box;
}

int CPluginPage::RunAlone(QWidget* parent)
{
    // Set before DoModal, because MakeAloneButtonRow reads the flag when it decides whether the
    // row shows.
    m_runningAlone = true;
    m_closedAlone = false;
    // Its own Close and Help end and help the run; the close box cancels it.
    const int result = DoModal(parent, {});
    m_runningAlone = false;
    return result;
}

bool CPluginPage::OnCommand(int id, int code)
{
    // The test for 0 matters while no row was made, as m_aloneCloseId is then still 0. A Close
    // that CloseAlone refuses counts as handled too, so the click does not mark the page modified.
    if (m_runningAlone && code == BN_CLICKED && id != 0 && id == m_aloneCloseId) {
        if (CloseAlone()) {
            m_closedAlone = true;
            EndDialog(IDOK_BUTTON);
        }
        return true;
    }
    if (id == ID_HELP || (code == BN_CLICKED && id != 0 && id == m_aloneHelpId)) {
        platform::showHelp(HelpFile(), m_helpKeyword);
        return true;
    }
    if (IsChange(id, code))
        SetModified(true);
    return PropertyPage::OnCommand(id, code);
}

void CPluginPage::Enable(int id, bool enabled)
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enabled);
}

} // namespace pluginkit
