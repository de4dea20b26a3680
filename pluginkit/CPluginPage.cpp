#include "CPluginPage.h"

#include "CCallContext.h"
#include "Help.h"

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
    SetPageValid(PropertyPage::OnKillActive());
    LeavePage();
    return m_configSheet.PageValid();
}

bool CPluginPage::MayStore() const
{
    return m_configSheet.PagesAlwaysStore() || (m_configSheet.PageValid() && ApplyEnabled());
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

bool CPluginPage::OnApply()
{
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

bool CPluginPage::OnCommand(int id, int code)
{
    if (id == ID_HELP) {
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
