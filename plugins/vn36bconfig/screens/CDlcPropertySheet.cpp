#include "CDlcPropertySheet.h"

#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "MessageBox.h"
#include "VN36BStrings.h"

#include <QPushButton>

namespace vn36b {

CDlcPropertySheet::CDlcPropertySheet(CVN36BContext& context, const QString& caption, QWidget* parent, int startPage)
    : pluginkit::PropertySheet(caption, parent, startPage), CDlcSheetData(context)
{
    SetHasHelp(true);
}

CDlcPropertySheet::~CDlcPropertySheet() = default;

bool CDlcPropertySheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    Context().m_nDlcDataMode = DlcWithWindows;
    LoadDlcData(false, false);
    const bool result = pluginkit::PropertySheet::OnInitDialog();
    if (QPushButton* apply = Button(pluginkit::ID_APPLY_NOW))
        apply->setEnabled(false);
    m_bDlcModified = 0;
    return result;
}

void CDlcPropertySheet::OnSheetOK()
{
    m_bDlcPageValid = 1;
    // The sheet's own OK runs the active page's check and each opened page's OK step, and ends the
    // sheet only when all of them agree.
    PressButton(pluginkit::SheetButton::OK);
}

void CDlcPropertySheet::OnSheetCancel()
{
    if (IsApplyEnabled() &&
        platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES)
        return;
    EndDialog(pluginkit::IDCANCEL_BUTTON);
}

} // namespace vn36b
