#pragma once
// The Assign Points page (dialog 133): for one logical object of a group, the points the display
// shows of it (at most 40) and its primary point. It edits the model; the Groups page saves it.
#include "CKeypanePage.h"
#include "PointChoice.h"

#include <memory>

class QLabel;

namespace pluginkit {
class CComboBox;
class CItemTipListBox;
} // namespace pluginkit

namespace keypane2 {

class CAssignNV : public CKeypanePage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_GROUPS = 1000,
        IDC_ADD = 1004,
        IDC_REMOVE = 1005,
        IDC_OBJECTS = 1019,
        IDC_CHOSEN = 1021,
        IDC_OFFERED = 1022,
        IDC_SET_PRIMARY = 1034,
        IDC_REMOVE_ALL = 1039,
        IDC_PRIMARY = 1041,
        IDC_RESET_PRIMARY = 1047,
        IDC_ADD_ALL = 1049,
    };
    explicit CAssignNV(CKPPropertySheet& sheet);
    ~CAssignNV() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnCommand(int id, int code) override;

    void OnGroupChosen();
    void OnObjectChosen();
    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();
    void OnSetPrimary();
    void OnResetPrimary();
    // The tip combo 1000 or 1019 shows (pluginkit::WideTextTip).
    QString ComboTip(int id) const;
    CPointChoice& Choice() { return *m_choice; }

protected:
    bool IsChange(int id, int code) const override;

private:
    void Clear();
    void ShowChoice();
    void UpdateButtons();
    void Apply(const PointOutcome& outcome);

    std::unique_ptr<CPointChoice> m_choice;
    pluginkit::CComboBox* m_groups = nullptr;
    pluginkit::CComboBox* m_objects = nullptr;
    pluginkit::CItemTipListBox* m_offered = nullptr;
    pluginkit::CItemTipListBox* m_chosen = nullptr;
    QLabel* m_primary = nullptr;
};

} // namespace keypane2
