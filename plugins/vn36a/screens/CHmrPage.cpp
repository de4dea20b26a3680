#include "CHmrPage.h"

#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "RemoteSlots.h"
#include "SheetPages.h"

namespace vn36a {

CHmrPage::CHmrPage(CHmrPropSheet& sheet, int pageIndex)
    : CPluginPageOf(sheet, SheetPageAt(pageIndex).dialogId, PageCaption(pageIndex), PageHelpKeyword(pageIndex)),
      m_pageIndex(pageIndex)
{
    SetHasHelp(SheetPageAt(pageIndex).helpKeyword != 0);
}

bool CHmrPage::OnInitDialog()
{
    // As wide as the widest of the sheet's pages, so that the sheet keeps its width from page to page.
    Window()->setMinimumWidth(kPageWidth);
    Context().m_pSavingPage = this;
    return CPluginPage::OnInitDialog();
}

bool CHmrPage::OnSetActive()
{
    if (bool* applied = JustApplied(); applied && *applied) {
        *applied = false;
        return true;
    }
    return CPluginPageOf::OnSetActive();
}

bool CHmrPage::OnApply()
{
    if (bool* applied = JustApplied())
        *applied = true;
    return CPluginPageOf::OnApply();
}

bool CHmrPage::StoreRemotePoints(const QString& notWritten, const std::function<QStringList()>& store)
{
    // Points the project has no room for are left out and the page stays; said once the rest is kept
    // (a store the engine refused says so itself).
    if (const QStringList refused = store(); !refused.isEmpty()) {
        SetPageValid(false);
        pluginkit::WhenKept([text = RefusedMessage(notWritten, refused)] { platform::MessageBox(text); });
    }
    return true;
}

} // namespace vn36a
