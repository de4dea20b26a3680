#include "CVN36CPlaceholderPage.h"

#include "ScreenHelpers.h"
#include "VN36CStrings.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vn36c {

CVN36CPlaceholderPage::CVN36CPlaceholderPage(CVN36CPropertySheet& sheet, int pageIndex) : CVN36CPage(sheet, pageIndex)
{
}

bool CVN36CPlaceholderPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(Window());
    auto* label = pluginkit::Named(new QLabel(LoadString(IDS_PAGE_NOT_BUILT).arg(Caption().simplified()), Window()),
                                   IDC_NOT_BUILT);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch();
    return CVN36CPage::OnInitDialog();
}

} // namespace vn36c
