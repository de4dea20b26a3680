#pragma once
// Dialog 186 "Open Project": closes the open project after asking and opens one of the master
// catalogue's projects.
#include <QDialog>

namespace pluginkit {
class CItemTipListBox;
}

class CWorkspace;

class COpenProjectDlg : public QDialog {
    Q_OBJECT
public:
    explicit COpenProjectDlg(CWorkspace& workspace, QWidget* parent = nullptr);

    // False when the user keeps the open project: the dialog then ends at once.
    bool OnInitDialog();
    void OnOK();
    void reject() override;
    int exec() override;

    QString SelectedProject() const;
    void SelectProject(const QString& name);

private:
    CWorkspace& m_workspace;
    pluginkit::CItemTipListBox* m_list;
    bool m_initialised = false;
};
