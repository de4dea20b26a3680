#pragma once
// The demand-limit sheet's "View" page (109): the whole configuration read-only, the parameters as
// the Configure page holds them and one table row per load and shed object, filled each time the
// page is shown, so that it shows the other pages' edits before they are stored. A click on the
// header of "Load Assignment Name", "Shed Method" or "Override" sorts the rows by it.
#include "PropertyPage.h"

namespace pluginkit {
class CSpreadSheet;
}

namespace vn36b {

class CDlcPropertySheet;

class CDlcView : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    explicit CDlcView(CDlcPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    int OnNotify(int code) override;
    void OnTableClick(int col, int row);
    void FillView();

    pluginkit::CSpreadSheet* Table() const { return m_table; }

private:
    CDlcPropertySheet& m_sheet;
    pluginkit::CSpreadSheet* m_table = nullptr;
};

} // namespace vn36b
