#pragma once
// Dialog 195 "Delete Network": removes a network of the open project with its subnets and controllers.
#include <QDialog>

class QComboBox;

class CDeleteNetworkDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeleteNetworkDlg(QWidget* parent = nullptr);

    void OnInitDialog();
    void OnOK();
    void OnHelp();

    int exec() override;

private:
    bool m_initialised = false;
    QComboBox* m_networks;
};
