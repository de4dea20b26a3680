/*
 * Puts up one word-wrapped label whose text carries the page's caption, with a stretch below to
 * keep it at the top, and then leaves the rest to the base page.
 */
#include "CKeypanePlaceholderPage.h"

#include "KeypaneStrings.h"
#include "ScreenHelpers.h"

#include <QLabel>
#include <QVBoxLayout>

namespace keypane2 {

CKeypanePlaceholderPage::CKeypanePlaceholderPage(CKPPropertySheet& sheet, int pageIndex)
    : CKeypanePage(sheet, pageIndex)
{
}

bool CKeypanePlaceholderPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(Window());
    auto* label =
        pluginkit::Named(new QLabel(LoadString(IDS_PAGE_NOT_BUILT).arg(Caption()), Window()), IDC_NOT_BUILT);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch();
    return CKeypanePage::OnInitDialog();
}

} // namespace keypane2
