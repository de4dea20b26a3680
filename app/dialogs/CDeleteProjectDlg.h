#pragma once
// Dialog 133 "Delete Project": deletes the selected projects of the catalogue, the open one included.
#include <QDialog>

class QListWidget;
class QPushButton;

class CWorkspace;

class CDeleteProjectDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeleteProjectDlg(CWorkspace& workspace, QWidget* parent = nullptr);

    void OnInitDialog();
    void OnDelete();
    void OnHelp();

    int exec() override;

private:
    CWorkspace& m_workspace;
    void FillList();
    void UpdateDeleteButton();

    bool m_initialised = false;
    QListWidget* m_list;
    QPushButton* m_delete;
};
