#pragma once
// The Groups page (dialog 131): the display's groups by name and the logical objects of each, picked
// from a tree of the controllers on the Keypane's network. It loads the configuration when it is made
// and, on OK and Apply, checks the schedules, saves the configuration in the sheet's store and, once
// that is kept, reports the local-bus alarm paths that will not work as bound.
#include "CKeypanePage.h"

class QLineEdit;
class QTreeWidgetItem;

namespace pluginkit {
class CItemTipListBox;
class CTreeCtrl;
} // namespace pluginkit

namespace keypane2 {

class CKevGroup : public CKeypanePage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_TREE = 1001,
        IDC_MEMBERS = 1002,
        IDC_ADD_OBJECT = 1004,
        IDC_REMOVE_OBJECT = 1005,
        IDC_CHANGE_NAME = 1006,
        IDC_ADD_GROUP = 1035,
        IDC_DELETE_GROUP = 1036,
        IDC_GROUPS = 1037,
        IDC_GROUP_NAME = 1038,
    };
    static constexpr int kNameLength = 28;

    explicit CKevGroup(CKPPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnApply() override;

    void OnAddGroup();
    void OnDeleteGroup();
    // False when the name was refused (told).
    bool OnChangeName();
    void OnShowGroup();
    void OnAddObject();
    void OnRemoveObject();

protected:
    bool StorePage() override;
    void OnStored() override;
    bool IsChange(int id, int code) const override;

private:
    void BuildTree();
    void OnItemExpanded(QTreeWidgetItem* item);
    void OnTreeSelection();
    // The list position of the group selected in 1037; -1 for none.
    int SelectedGroup() const;
    void Refused(const QString& message, bool focusName);

    pluginkit::CItemTipListBox* m_groups = nullptr;
    pluginkit::CItemTipListBox* m_members = nullptr;
    QLineEdit* m_name = nullptr;
    pluginkit::CTreeCtrl* m_tree = nullptr;
    bool m_saved = false; // the last store saved the configuration
};

} // namespace keypane2
