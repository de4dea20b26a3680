#pragma once
// The demand-limit sheet ("DLC Configuration"): the pages View, Configure and Load Assignment and the
// controller's demand-limit data. OK and Apply store what the pages took in one store of the project
// (the pages' store steps): refused, nothing is kept and the sheet stays open. Cancel with unstored
// changes (Apply enabled) asks before it discards them. The main dialog that opens it (its parent)
// holds the global schedules the pages offer and the change flag they raise.
#include "CConfigSheet.h"
#include "CDlcSheetData.h"

#include <memory>

namespace vn36b {

class CDlcConfigDlg;
class CDlcLoadAssignment;
class CDlcView;
class CVN36BConfigData;

class CDlcPropertySheet : public pluginkit::CConfigSheet, public CDlcSheetData {
    Q_OBJECT
public:
    CDlcPropertySheet(CVN36BContext& context, const QString& caption, QWidget* parent = nullptr, int startPage = 0);
    ~CDlcPropertySheet() override;

    void OnSheetOK();
    void OnSheetCancel();

    // The main dialog's records, when the sheet was opened from it.
    CVN36BConfigData* ConfigData() const { return m_pConfigData; }
    void SetConfigData(CVN36BConfigData* data) { m_pConfigData = data; }

    // A page's OK: what it took waits for the sheet's store while the last check passed and Apply is
    // enabled.
    void NoteStoreWaits(bool& waits) const;
    // A page's store step begins: false when its OK took nothing; else the main dialog's change flag
    // of the demand-limit control is raised (and lowered again by a refused store).
    bool BeginPageStore(bool& waits);
    // A page's store step writes the main dialog's change flags with its rows, so that the main
    // dialog's close finds them stored.
    bool StoreChangeFlags() const;

    CDlcConfigDlg& ConfigPage() const { return *m_pageConfig; }
    CDlcLoadAssignment& LoadsPage() const { return *m_pageLoads; }
    CDlcView& ViewPage() const { return *m_pageView; }

    // The last check of a page when it was left, and whether a page's control changed since the
    // sheet or page was set up.
    int m_bDlcPageValid = 1;
    int m_bDlcModified = 0;

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override { OnSheetOK(); }
    void OnCancelCommand() override { OnSheetCancel(); }

private:
    std::unique_ptr<CDlcConfigDlg> m_pageConfig;
    std::unique_ptr<CDlcLoadAssignment> m_pageLoads;
    std::unique_ptr<CDlcView> m_pageView;
    CVN36BConfigData* m_pConfigData = nullptr;
};

} // namespace vn36b
