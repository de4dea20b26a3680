#include "CVavPage.h"

#include "CVAV2PropSheet.h"
#include "Help.h"
#include "PropertySheet.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "VavStrings.h"


namespace flowbox {

CVavPage::CVavPage(CVAV2PropSheet& sheet, int dialogId, const QString& caption, int helpId)
    : PropertyPage(dialogId, caption), m_sheet(sheet), m_helpId(helpId)
{
    SetHasHelp(helpId != 0);
}

CVavContext& CVavPage::Context() const
{
    return m_sheet.Context();
}

bool CVavPage::ApplyEnabled() const
{
    return Sheet() && Sheet()->IsApplyEnabled();
}

bool CVavPage::OnSetActive()
{
    const bool apply = ApplyEnabled();
    EnterPage();
    ShowPage();
    UpdateData(false);
    const bool result = PropertyPage::OnSetActive();
    SetModified(apply);
    return result;
}

bool CVavPage::OnKillActive()
{
    Context().PageDataValid = PropertyPage::OnKillActive() ? 1 : 0;
    return Context().PageDataValid != 0;
}

bool CVavPage::OnApply()
{
    const bool result = PropertyPage::OnApply();
    SetModified(false);
    return result;
}

void CVavPage::StoreOnOK(const std::function<void()>& write)
{
    if (!Context().PageDataValid)
        return;
    if (ApplyEnabled()) {
        write();
        UpdateData(true);
    }
    PropertyPage::OnOK();
}

bool CVavPage::OnCommand(int id, int code)
{
    if (id == pluginkit::ID_HELP) {
        if (m_helpId)
            platform::showHelp(Context().m_strHelpFile, LoadString(m_helpId));
        return true;
    }
    if (code == pluginkit::BN_CLICKED || code == pluginkit::EN_CHANGE || code == pluginkit::SEL_CHANGE)
        SetModified(true);
    return PropertyPage::OnCommand(id, code);
}

} // namespace flowbox
