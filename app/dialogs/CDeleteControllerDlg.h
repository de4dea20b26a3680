#pragma once
// Dialog 245 "Delete Controller": deletes selected controllers of the network.
#include <QDialog>

class CNetwork;
class QListWidget;
class QPushButton;

class CDeleteControllerDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeleteControllerDlg(CNetwork& network, QWidget* parent = nullptr);

    void OnInitDialog();
    void OnDelete();
    void OnHelp();

    int exec() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList();
    void UpdateDeleteButton();

    CNetwork& m_network;
    bool m_initialised = false;
    QListWidget* m_controllers;
    QPushButton* m_delete;
};
