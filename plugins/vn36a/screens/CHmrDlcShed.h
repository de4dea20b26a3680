#pragma once
// "Demand Limit Control": which controllers and VN36C objects the building manager sheds and at what
// priority. The lists are edited freely; OK changes the project's shed lists, the bindings and the
// load assignment file (stored at once, as the bindings are), Cancel leaves all as it was.
//
//     vn36a::CHmrDlcShed dialog(context, sheetImage, this);
//     if (dialog.DoModal() == QDialog::Accepted) SetModified(true);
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

    CHmrDlcShed(CHmrContext& context, pluginkit::CConfigImage& file, QWidget* parent = nullptr);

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
    pluginkit::CItemTipListBox* m_available = nullptr;
    pluginkit::CItemTipListBox* m_assigned = nullptr;
    QLabel* m_priority = nullptr;
};

} // namespace vn36a
