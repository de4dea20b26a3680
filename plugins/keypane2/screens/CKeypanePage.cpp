/*
 * Takes dialog id, caption and help keyword from the table entry of the page's index, and sets the
 * common minimum size before the kit's own initialisation runs.
 */
#include "CKeypanePage.h"

#include "CKPPropertySheet.h"
#include "KeypanePages.h"
#include "KeypaneStrings.h"

namespace keypane2 {

CKeypanePage::CKeypanePage(CKPPropertySheet& sheet, int pageIndex)
    : CPluginPageOf(sheet, KeypanePageAt(pageIndex).dialogId, QLatin1String(KeypanePageAt(pageIndex).caption),
                    LoadString(KeypanePageAt(pageIndex).helpKeyword)),
      m_pageIndex(pageIndex)
{
    SetHasHelp(true);
}

bool CKeypanePage::OnInitDialog()
{
    Window()->setMinimumSize(kPageWidth, kPageHeight);
    return CPluginPage::OnInitDialog();
}

} // namespace keypane2
