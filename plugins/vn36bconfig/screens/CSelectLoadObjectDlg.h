#pragma once
// "Select Load Object" (134): moves the controllers and control objects of the network between the
// available and the load's assigned list, keeping all loads of the VN36B at 120 objects or below. OK
// writes the result into the load's edited list and the sheet's lists; entries, counts and bindings
// follow when the sheet's changes are stored.
#include "CDialog.h"

class QPushButton;

namespace pluginkit {
class CItemTipListBox;
}

namespace vn36b {

class CDlcPropertySheet;

class CSelectLoadObjectDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    explicit CSelectLoadObjectDlg(CDlcPropertySheet& sheet);

    void OnAddSelected();
    void OnAddAll();
    void OnRemoveSelected();
    void OnRemoveAll();
    void OnAvailableDblClk();
    void OnAssignedDblClk();
    void OnOK();
    void OnHelp();
    void reject() override;
    // 1 and the count taken when newCount is 120 or below; else string 182 and 0.
    int CheckObjectLimit(int newCount);

    pluginkit::CItemTipListBox* Available() const { return m_lbAvailable; }
    pluginkit::CItemTipListBox* Assigned() const { return m_lbAssigned; }
    QPushButton* OkButton() const { return m_btnOk; }

    int m_nLoadNumber = 1;
    int m_nNetworkId = 0;
    int m_nAssignedCount = 0;

protected:
    bool OnInitDialog() override;

private:
    void FillAvailable();
    void Store();
    // Moves the given rows of one list into the other (when not there yet).
    void Move(pluginkit::CItemTipListBox* from, pluginkit::CItemTipListBox* to, const QList<int>& rows);

    CDlcPropertySheet& m_sheet;
    pluginkit::CItemTipListBox* m_lbAvailable;
    pluginkit::CItemTipListBox* m_lbAssigned;
    QPushButton* m_btnOk;
};

} // namespace vn36b
