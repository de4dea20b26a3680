#pragma once
// "Demand Limit Control": which controllers and VN36C objects the building manager sheds and at what
// priority. The lists are edited freely, from the project's table or the one an earlier OK of the same
// sheet left to store; OK keeps the table in Shedding() for the page, whose store changes the
// project's shed lists, the bindings and the load assignment file with the sheet's; Cancel keeps
// nothing.
//
//     vn36a::CHmrDlcShed dialog(context, sheetImage, this, pending ? &*pending : nullptr);
//     if (dialog.DoModal() == QDialog::Accepted) pending = dialog.Shedding();
#include "CDialog.h"
#include "LoadShedding.h"

#include <memory>

namespace pluginkit {
class CConfigImage;
class CItemTipListBox;
}
class QLabel;

namespace vn36a {

class CHmrContext;

class CHmrDlcShed : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum { IDD = 276, IDC_AVAILABLE = 1013, IDC_ADD = 1026, IDC_REMOVE = 1072, IDC_ASSIGNED = 1256,
           IDC_PRIORITY = 1258, IDC_HELP = 1084 };
    static constexpr const char* kHelpKeyword = "Configuring Vireon 36A DLC";

    CHmrDlcShed(CHmrContext& context, pluginkit::CConfigImage& file, QWidget* parent = nullptr,
                const CLoadShedding* pending = nullptr);

    bool OnInitDialog() override;
    void OnAdd();
    void OnRemove();
    void OnEditPriority();
    void OnAssignedSelChange();
    void OnOK();
    CLoadShedding& Shedding() { return m_shedding; }

private:
    // The priority dialog; -1 on Cancel.
    int ChoosePriority(int current);
    void ShowPriority();

    CHmrContext& m_context;
    pluginkit::CConfigImage& m_file;
    CLoadShedding m_shedding;
    bool m_pending;
    pluginkit::CItemTipListBox* m_available = nullptr;
    pluginkit::CItemTipListBox* m_assigned = nullptr;
    QLabel* m_priority = nullptr;
};

} // namespace vn36a
