#include "CK2410Page.h"

#include "CK2410CSPropSheet.h"
#include "Help.h"
#include "PropertySheet.h"

namespace k2410 {

CK2410Page::CK2410Page(CK2410CSPropSheet& sheet, int dialogId, const QString& caption, QString helpKeyword)
    : PropertyPage(dialogId, caption), m_sheet(sheet), m_helpKeyword(std::move(helpKeyword))
{
    SetHasHelp(true);
}

CK2410Context& CK2410Page::Context() const
{
    return m_sheet.Context();
}

bool CK2410Page::ApplyEnabled() const
{
    return Sheet() && Sheet()->IsApplyEnabled();
}

bool CK2410Page::OnInitDialog()
{
    // Every page of the sheet is at least as large as six tabs need, and never smaller than its
    // controls need.
    Window()->setMinimumSize(Window()->minimumSizeHint().expandedTo(QSize(560, 380)));
    return PropertyPage::OnInitDialog();
}

bool CK2410Page::OnSetActive()
{
    const bool apply = ApplyEnabled();
    ShowValues();
    const bool result = PropertyPage::OnSetActive();
    SetModified(apply);
    return result;
}

bool CK2410Page::OnKillActive()
{
    const bool valid = PropertyPage::OnKillActive();
    Context().m_nPageValid = valid ? 1 : 0;
    PublishShared();
    return valid;
}

bool CK2410Page::OnApply()
{
    const bool result = PropertyPage::OnApply();
    SetModified(false);
    ShowValues();
    return result;
}

void CK2410Page::OnOK()
{
    if (Context().m_nPageValid && ApplyEnabled())
        Store();
}

bool CK2410Page::OnCommand(int id, int code)
{
    if (code == pluginkit::BN_CLICKED || code == pluginkit::EN_CHANGE || code == pluginkit::SEL_CHANGE)
        SetModified(true);
    return PropertyPage::OnCommand(id, code);
}

int CK2410Page::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP) {
        platform::showHelp(Context().m_strHelpFile, m_helpKeyword);
        return 1;
    }
    return PropertyPage::OnNotify(code);
}

} // namespace k2410
