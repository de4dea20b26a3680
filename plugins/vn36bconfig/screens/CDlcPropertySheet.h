#pragma once
// The demand-limit sheet ("DLC Configuration"): its pages and the controller's demand-limit data.
// Cancel with unstored changes (Apply enabled) asks before it discards them.
#include "CDlcSheetData.h"
#include "PropertySheet.h"

namespace vn36b {

class CDlcPropertySheet : public pluginkit::PropertySheet, public CDlcSheetData {
    Q_OBJECT
public:
    CDlcPropertySheet(CVN36BContext& context, const QString& caption, QWidget* parent = nullptr, int startPage = 0);
    ~CDlcPropertySheet() override;

    void OnSheetOK();
    void OnSheetCancel();

    // The last check of a page when it was left, and whether a page's control changed since the
    // sheet or page was set up.
    int m_bDlcPageValid = 1;
    int m_bDlcModified = 0;

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override { OnSheetOK(); }
    void OnCancelCommand() override { OnSheetCancel(); }
};

} // namespace vn36b
