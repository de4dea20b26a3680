#pragma once
// Dialog 196 "Delete Subnet": deletes a subnet of the open network with its controllers.
#include <QDialog>

class QComboBox;

class CDeleteSubnetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeleteSubnetDlg(QWidget* parent = nullptr);

    void OnInitDialog();
    void OnOK();
    void OnHelp();

    int exec() override;

private:
    bool m_initialised = false;
    QComboBox* m_subnets;
};
