#pragma once
// Dialog 192 "Add Subnet": a new subnet of the network. The dialog holds a project-database
// transaction from its opening to OK or Cancel, so the subnet id it takes is given back on Cancel.
#include <QDialog>

class CCorvexProjectDatabase;
class CNetwork;
class QLineEdit;

class CAddSubnetDlg : public QDialog {
    Q_OBJECT
public:
    CAddSubnetDlg(CNetwork& network, CCorvexProjectDatabase& database, QWidget* parent = nullptr);
    ~CAddSubnetDlg() override;

    bool OnInitDialog();
    void OnOK();
    void OnHelp();

    int exec() override;
    void reject() override;

private:
    void RollBack();

    CNetwork& m_network;
    CCorvexProjectDatabase& m_db;
    bool m_initialised = false;
    bool m_transactionOpen = false;
    QLineEdit* m_name;
    QLineEdit* m_subnetId;
};

// "CHANNEL_<n>" with the smallest n that no subnet of the network carries.
QString DefaultSubnetName(const CNetwork& network);
