#include "CRioPage.h"

#include "CRioPropSheet.h"
#include "Help.h"
#include "RioStrings.h"

namespace remoteio {

CRioPage::CRioPage(CRioPropSheet& sheet, int dialogId, const QString& caption, int helpId)
    : PropertyPage(dialogId, caption), m_sheet(sheet), m_helpId(helpId)
{
    SetHasHelp(true);
}

CRioContext& CRioPage::Context() const
{
    return m_sheet.Context();
}

bool CRioPage::ApplyEnabled() const
{
    return Sheet() && Sheet()->IsApplyEnabled();
}

bool CRioPage::OnSetActive()
{
    if (m_justApplied) {
        m_justApplied = false;
        return true;
    }
    return PropertyPage::OnSetActive();
}

bool CRioPage::OnApply()
{
    SetModified(false);
    m_justApplied = true;
    return PropertyPage::OnApply();
}

bool CRioPage::OnCommand(int id, int code)
{
    if (id == pluginkit::ID_HELP) {
        platform::showHelp(Context().m_strHelpFile, LoadString(m_helpId));
        return true;
    }
    if (code == pluginkit::BN_CLICKED || code == pluginkit::SEL_CHANGE || code == pluginkit::EN_CHANGE)
        SetModified(true);
    return PropertyPage::OnCommand(id, code);
}

} // namespace remoteio
