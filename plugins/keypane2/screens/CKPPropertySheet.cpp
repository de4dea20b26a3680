/*
 * Gathers the configuration pages into one modal sheet that works on a shared CKeypaneContext.
 * RunConfigurationScreen prepares the context, runs the sheet and marks the configuration once the
 * sheet is gone.
 */
#include "CKPPropertySheet.h"

#include "CKeypaneContext.h"
#include "KeypanePages.h"
#include "KeypaneStrings.h"

namespace keypane2 {

CKPPropertySheet::CKPPropertySheet(CKeypaneContext& context, const QString& caption, QWidget* parent, int firstPage,
                                   const PageFactory& makePages)
    : CConfigSheet(context.Controller(), caption, parent), m_context(context)
{
    SetContext(&context);
    SetStartPage(firstPage);
    SetDiscardQuestion(LoadString(IDS_DISCARD_CHANGES));
    // An empty factory means the standard pages. They are built from the sheet itself, so its
    // context is set before this.
    m_pages = makePages ? makePages(*this) : MakePages(*this);
    for (const std::unique_ptr<CKeypanePage>& page : m_pages)
        AddPage(page.get());
    // The Groups page's save and the pass codes go into the project in one store, on every OK and
    // Apply, changed or not.
    StoreAllPages();
}

CKPPropertySheet::CKPPropertySheet(CKeypaneContext& context, int captionId, QWidget* parent, int firstPage,
                                   const PageFactory& makePages)
    : CKPPropertySheet(context, LoadString(captionId), parent, firstPage, makePages)
{
}

CKPPropertySheet::~CKPPropertySheet()
{
    // m_pages owns the pages and is destroyed before the base class, which was given raw pointers;
    // removing them here keeps it from holding dangling ones.
    for (const std::unique_ptr<CKeypanePage>& page : m_pages)
        RemovePage(page.get());
}

CKeypanePage* CKPPropertySheet::Page(int pageIndex) const
{
    for (const std::unique_ptr<CKeypanePage>& page : m_pages)
        if (page->PageIndex() == pageIndex)
            return page.get();
    return nullptr;
}

void RunConfigurationScreen(CKeypaneContext& context, const CKPPropertySheet::PageFactory& makePages)
{
    context.UpdateDomainBit();
    {
        CKPPropertySheet sheet(context, QStringLiteral("Configuration Screen For ") + context.Controller().Controller_Name,
                               nullptr, 0, makePages);
        sheet.DoModal();
    }
    // This runs however the sheet was closed, as DoModal's result is not looked at.
    context.MarkConfigChanged();
}

} // namespace keypane2
