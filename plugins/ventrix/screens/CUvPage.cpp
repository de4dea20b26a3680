#include "CUvPage.h"

#include "CUvPropertySheet.h"
#include "UvStrings.h"

namespace ventrix {

CUvPage::CUvPage(CUvPropertySheet& sheet, int dialogId, const QString& caption, int helpId)
    : CSheetPage(sheet.Context(), dialogId, caption, LoadString(helpId)), m_sheet(sheet)
{
}

CUvContext& CUvPage::Context() const
{
    return m_sheet.Context();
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

} // namespace ventrix
