#include "CAhPage.h"

#include "AhStrings.h"
#include "CCVAHUPropSheet.h"
#include "Help.h"

namespace airhandler {

CAhPage::CAhPage(CCVAHUPropSheet& sheet, int dialogId, const QString& caption, int helpId)
    : PropertyPage(dialogId, caption), m_sheet(sheet), m_helpId(helpId)
{
    SetHasHelp(true);
}

CAhContext& CAhPage::Context() const
{
    return m_sheet.Context();
}

IAhImages& CAhPage::Images() const
{
    return m_sheet.Images();
}

bool CAhPage::ApplyEnabled() const
{
    return Sheet() && Sheet()->IsApplyEnabled();
}

bool CAhPage::OnSetActive()
{
    const bool apply = ApplyEnabled();
    EnterPage();
    UpdateData(false);
    const bool result = PropertyPage::OnSetActive();
    SetModified(apply);
    return result;
}

bool CAhPage::OnKillActive()
{
    CAhContext& context = Context();
    context.PageValid = PropertyPage::OnKillActive() ? 1 : 0;
    LeavePage();
    return context.PageValid != 0;
}

void CAhPage::OnOK()
{
    if (!Context().PageValid)
        return;
    if (ApplyEnabled())
        StorePage();
    PropertyPage::OnOK();
}

bool CAhPage::OnApply()
{
    const bool result = PropertyPage::OnApply();
    SetModified(false);
    return result;
}

bool CAhPage::OnCommand(int id, int code)
{
    if (id == pluginkit::ID_HELP) {
        platform::showHelp(Context().m_strHelpFile, LoadString(m_helpId));
        return true;
    }
    if (code == pluginkit::BN_CLICKED || code == pluginkit::EN_CHANGE || code == pluginkit::SEL_CHANGE)
        SetModified(true);
    return PropertyPage::OnCommand(id, code);
}

void CAhPage::Enable(int id, bool enabled)
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enabled);
}

} // namespace airhandler
