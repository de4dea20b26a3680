/*
 * Builds the demand-limit sheet around three pages it owns and loads the controller's data before
 * the dialog is set up. OK goes through the framework's button handling, while the pages' store
 * steps call back here to raise and write the main dialog's change flags. The Apply button's state
 * doubles as the sign of unstored changes.
 */
#include "CDlcPropertySheet.h"

#include "CDlcConfigDlg.h"
#include "CDlcLoadAssignment.h"
#include "CDlcView.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "MessageBox.h"
#include "StoreUndo.h"
#include "VN36BStrings.h"

#include <QPushButton>

namespace vn36b {

CDlcPropertySheet::CDlcPropertySheet(CVN36BContext& context, const QString& caption, QWidget* parent, int startPage)
    : pluginkit::CConfigSheet(context.m_CurrentController, caption, parent), CDlcSheetData(context),
      m_pageConfig(std::make_unique<CDlcConfigDlg>(*this)), m_pageLoads(std::make_unique<CDlcLoadAssignment>(*this)),
      m_pageView(std::make_unique<CDlcView>(*this)), m_pConfigData(dynamic_cast<CVN36BConfigData*>(parent))
{
    SetStartPage(startPage);
    SetHasHelp(true);
    AddPage(m_pageView.get());
    AddPage(m_pageConfig.get());
    AddPage(m_pageLoads.get());
}

void CDlcPropertySheet::NoteStoreWaits(bool& waits) const
{
    if (m_bDlcPageValid && IsApplyEnabled())
        waits = true;
}

bool CDlcPropertySheet::BeginPageStore(bool& waits)
{
    if (!pluginkit::TakeMark(waits))
        return false;
    if (m_pConfigData) {
        // The flag is handed over before it is set, so a refused store brings back its earlier
        // value, not 1.
        pluginkit::RestoreIfRefused(m_pConfigData->m_bDlcChanged);
        m_pConfigData->m_bDlcChanged = 1;
    }
    return true;
}

bool CDlcPropertySheet::StoreChangeFlags() const
{
    // Without a main dialog there are no flags to write, which counts as success.
    return !m_pConfigData || m_pConfigData->StoreChangeFlags() != 0;
}

CDlcPropertySheet::~CDlcPropertySheet()
{
    // The page members are destroyed before the base class, so the sheet must let go of them
    // first.
    RemovePage(m_pageLoads.get());
    RemovePage(m_pageConfig.get());
    RemovePage(m_pageView.get());
}

bool CDlcPropertySheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    Context().m_nDlcDataMode = DlcWithWindows;
    LoadDlcData(false, false);
    const bool result = pluginkit::CConfigSheet::OnInitDialog();
    // Left enabled, Apply would make Cancel ask about changes nobody made.
    if (QPushButton* apply = Button(pluginkit::ID_APPLY_NOW))
        apply->setEnabled(false);
    m_bDlcModified = 0;
    return result;
}

void CDlcPropertySheet::OnSheetOK()
{
    // Clears an earlier failed check, which would otherwise keep NoteStoreWaits from marking
    // anything.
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
