#pragma once
// "Network Group": the engineer makes, chooses, edits, saves and deletes named groups of points across
// the controllers of one network, and opens the monitor on the group.
#include "CDialog.h"
#include "ProjectRecords.h"

#include <QList>
#include <QStringList>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace pluginkit {
class CComboBox;
class CItemTipListBox;
} // namespace pluginkit

namespace netgroups {

// 1 while the group in the dialog has changes that are not saved.
extern int g_bGroupChanged;

enum NetworkGroupIds {
    IDD_NETWORK_GROUP = 130,
    IDC_OF_TYPE = 1000,
    IDC_ON_WILD_STRING = 1001,
    IDC_TYPE = 1002,
    IDC_NEW_NAME = 1003,
    IDC_NAME_LABEL = 1004,
    IDC_WILD = 1005,
    IDC_PROMPT = 1006,
    IDC_CONTROLLER = 1007,
    IDC_POINTS = 1008,
    IDC_SELECTED = 1009,
    IDC_ADD = 1010,
    IDC_CONTROLLERS = 1011,
    IDC_GROUP = 1016,
    IDC_ALL = 1018,
    IDC_ADD_ALL = 1019,
    IDC_REMOVE = 1020,
    IDC_REMOVE_ALL = 1021,
    IDC_HELP = 1022,
    IDC_CLOSE = 2,
    ID_NEW_GROUP = 32771,
    ID_SAVE_GROUP = 32772,
    ID_MONITOR_GROUP = 32773,
    ID_SELECT_GROUP = 32774,
    ID_DELETE_GROUP = 32776,
};

// Letters, digits, "_" and blanks only.
bool IsValidGroupName(const QString& name);

class CNetworkGroupDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    CNetworkGroupDlg(int networkId, int connected, QWidget* parent = nullptr);
    ~CNetworkGroupDlg() override;

    int m_nSelect = -1;
    QString m_strWild;
    QString m_strGroup;
    QString m_strNewGroup;
    QString m_strType;
    QString m_strController;
    int m_nNetworkId = 0;
    int m_bConnected = 0;
    QList<unsigned short> m_TypeIds;
    QStringList m_TypeNames;
    std::vector<CNetworkGroupController> m_Group;
    QString m_strLoadedGroup;
    int m_bOpenNamed = 0;

    bool OnInitDialog() override;
    void OnNewGroup();
    void OnSelectGroup();
    void OnGroupChosen();
    void OnSaveGroup();
    void OnDeleteGroup();
    void OnMonitorGroup();
    void OnControllersOfType();
    void OnControllersOnWildString();
    void OnAllControllers();
    void OnTypeChosen();
    void OnWildStringChange();
    void OnControllerChosen();
    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();
    // The group read from the database gets its user-defined names and units; the controllers whose
    // names cannot be read are told in one message.
    void CompleteGroupDetails();

    QAction* ToolButton(int id) const;

    // Enter: with unsaved changes the dialog stays. Close and the close box ask first.
    void accept() override;
    void reject() override;

private:
    void BuildToolBar();
    void EnableSelection(bool enable);
    void EmptyLists();
    // No radio button chosen (m_nSelect -1).
    void ClearRadios();
    void ShowGroup();
    void ListControllerPoints(const QString& controllerName);
    void AddSelectedPoints(const QString& controllerName);
    void ListAllControllers();
    QStringList NetworkControllers() const;
    void EnableMonitor();
    // Tells the program's main window that the stored groups changed.
    void PostGroupsChanged();
    bool ConfirmLeave();

    QToolBar* m_pToolBar;
    pluginkit::CComboBox* m_group;
    QLineEdit* m_newName;
    QLabel* m_label;
    QRadioButton* m_ofType;
    QRadioButton* m_onWild;
    QRadioButton* m_all;
    pluginkit::CComboBox* m_type;
    QLineEdit* m_wild;
    QLabel* m_prompt;
    pluginkit::CItemTipListBox* m_controller;
    pluginkit::CItemTipListBox* m_controllers;
    pluginkit::CItemTipListBox* m_points;
    pluginkit::CItemTipListBox* m_selected;
    QPushButton* m_add;
    QPushButton* m_addAll;
    QPushButton* m_remove;
    QPushButton* m_removeAll;
};

} // namespace netgroups
