#include "CHmrPlaceholderPage.h"

#include "HmrStrings.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vn36a {

CHmrPlaceholderPage::CHmrPlaceholderPage(CHmrPropSheet& sheet, int pageIndex) : CHmrPage(sheet, pageIndex) {}

bool CHmrPlaceholderPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(Window());
    auto* label = pluginkit::Named(new QLabel(LoadString(IDS_PAGE_NOT_BUILT).arg(Caption()), Window()), IDC_NOT_BUILT);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch();
    return CHmrPage::OnInitDialog();
}

bool CHmrPlaceholderPage::StorePage()
{
    if (PageIndex() == page::General)
        Context().m_bSaveForced = true;
    return true;
}

} // namespace vn36a
