#pragma once
// Dialog 344 "Select Items to document": whole networks or single controllers of the open project
// move from the two source lists into the selection; after OK the selected map is the report's
// selection.
#include "ProjectReport.h"

#include <QDialog>
#include <QStringList>

#include <map>

namespace pluginkit {
class CItemTipListBox;
}

class CCorvexProjectDatabase;
class QPushButton;

class CDocumentItemsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDocumentItemsDlg(CCorvexProjectDatabase& database, QWidget* parent = nullptr);

    int exec() override;
    void OnInitDialog();

    void OnSelchangeNetworkList();
    void AddWholeNetwork();
    void AddSelectedController();
    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();
    void RefreshSelectedList();
    void UpdateButtons();

    // The selection: per network name its selected controllers, or no list for the whole network.
    const DocumentSelection& SelectedMap() const { return m_selected; }
    DocumentSelection TakeSelection() { return std::move(m_selected); }
    // Per network of the project, its controllers not yet selected.
    const std::map<QString, QStringList>& AvailableMap() const { return m_available; }

private:
    // Every controller name of the network, read by its id.
    QStringList ControllersOf(const QString& network) const;
    void MoveFocusToOkUnless(const QPushButton* button);

    CCorvexProjectDatabase& m_database;
    pluginkit::CItemTipListBox* m_networkList;
    pluginkit::CItemTipListBox* m_controllerList;
    pluginkit::CItemTipListBox* m_selectionList;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_addAll;
    QPushButton* m_removeAll;
    QPushButton* m_ok;
    DocumentSelection m_selected;
    std::map<QString, QStringList> m_available;
    bool m_initialised = false;
};
