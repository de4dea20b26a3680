#include "CUvPage.h"

#include "CUvPropertySheet.h"
#include "Help.h"
#include "UvStrings.h"

namespace ventrix {

CUvPage::CUvPage(CUvPropertySheet& sheet, int dialogId, const QString& caption, int helpId)
    : PropertyPage(dialogId, caption), m_sheet(sheet), m_helpId(helpId)
{
    SetHasHelp(true);
}

CUvContext& CUvPage::Context() const
{
    return m_sheet.Context();
}

bool CUvPage::ApplyEnabled() const
{
    return Sheet() && Sheet()->IsApplyEnabled();
}

bool CUvPage::OnSetActive()
{
    const bool apply = ApplyEnabled();
    EnterPage();
    UpdateData(false);
    const bool result = PropertyPage::OnSetActive();
    SetModified(apply);
    return result;
}

void CUvPage::StoreOnOK(const std::function<void(IUvImages&)>& save)
{
    CUvContext& context = Context();
    if (!context.g_PageValid)
        return;
    if (ApplyEnabled()) {
        save(m_sheet.Images());
        context.MarkConfigChanged();
    }
    PropertyPage::OnOK();
}

bool CUvPage::OnApply()
{
    const bool result = PropertyPage::OnApply();
    SetModified(false);
    return result;
}

bool CUvPage::OnCommand(int id, int code)
{
    if (id == pluginkit::ID_HELP) {
        platform::showHelp(Context().m_strHelpFile, LoadString(m_helpId));
        return true;
    }
    if (code == pluginkit::BN_CLICKED || code == pluginkit::EN_CHANGE || code == pluginkit::SEL_CHANGE)
        SetModified(true);
    return PropertyPage::OnCommand(id, code);
}

} // namespace ventrix
