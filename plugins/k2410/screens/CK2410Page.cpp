#include "CK2410Page.h"

namespace k2410 {

CK2410Page::CK2410Page(CK2410CSPropSheet& sheet, int dialogId, const QString& caption, QString helpKeyword)
    : CPluginPageOf(sheet, dialogId, caption, std::move(helpKeyword))
{
}

bool CK2410Page::OnInitDialog()
{
    // Every page of the sheet is at least as large as six tabs need, and never smaller than its
    // controls need.
    Window()->setMinimumSize(Window()->minimumSizeHint().expandedTo(QSize(560, 380)));
    return CPluginPage::OnInitDialog();
}

bool CK2410Page::OnApply()
{
    const bool result = CPluginPage::OnApply();
    ShowValues();
    return result;
}

} // namespace k2410
