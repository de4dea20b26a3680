/*
 * Keeps a configuration page's Apply mark in step with the user: changes set it, applying clears
 * it, and showing the page leaves it as it was.
 */
#include "CSheetPage.h"

#include "CCallContext.h"
#include "Help.h"
#include "PropertySheet.h"

#include <utility>

namespace pluginkit {

CSheetPage::CSheetPage(const CCallContext& context, int dialogId, QString caption, QString helpKeyword)
    : PropertyPage(dialogId, std::move(caption)), m_context(context), m_helpKeyword(std::move(helpKeyword))
{
    SetHasHelp(true);
}

bool CSheetPage::ApplyEnabled() const
{
    return Sheet() && Sheet()->IsApplyEnabled();
}

bool CSheetPage::OnSetActive()
{
    // Read before the controls are filled: a change notice that filling sends through OnCommand
    // would mark the page modified, so the state from before is put back last.
    const bool apply = ApplyEnabled();
    EnterPage();
    UpdateData(false);
    const bool result = PropertyPage::OnSetActive();
    SetModified(apply);
    return result;
}

bool CSheetPage::OnApply()
{
    const bool result = PropertyPage::OnApply();
    SetModified(false);
    return result;
}

bool CSheetPage::OnCommand(int id, int code)
{
    if (id == ID_HELP) {
        platform::showHelp(m_context.m_strHelpFile, m_helpKeyword);
        return true;
    }
    if (code == BN_CLICKED || code == EN_CHANGE || code == SEL_CHANGE)
        SetModified(true);
    return PropertyPage::OnCommand(id, code);
}

} // namespace pluginkit
