#include "CAhPage.h"

#include "AhStrings.h"
#include "CCVAHUPropSheet.h"

namespace airhandler {

CAhPage::CAhPage(CCVAHUPropSheet& sheet, int dialogId, const QString& caption, int helpId)
    : CSheetPage(sheet.Context(), dialogId, caption, LoadString(helpId)), m_sheet(sheet), m_helpId(helpId)
{
}

CAhContext& CAhPage::Context() const
{
    return m_sheet.Context();
}

IAhImages& CAhPage::Images() const
{
    return m_sheet.Images();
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

void CAhPage::Enable(int id, bool enabled)
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enabled);
}

} // namespace airhandler
