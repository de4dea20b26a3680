#pragma once
// Dialog 215 "Edit Subnet": renames a subnet of the network; its id is shown, not edited.
#include <QDialog>
#include <QString>

namespace pluginkit {
class CItemTipListBox;
}
class CCorvexProjectDatabase;
class CNetwork;
class QLineEdit;
class QPushButton;

class CEditSubnetDlg : public QDialog {
    Q_OBJECT
public:
    CEditSubnetDlg(CNetwork& network, CCorvexProjectDatabase& database, QWidget* parent = nullptr,
                   const QString& presetSubnet = {});

    void OnInitDialog();
    void OnSelChange();
    void OnApply();
    void OnHelp();

    int exec() override;

private:
    void LoadSubnet(const QString& name);
    void FillList(const QString& select);
    void UpdateApply();

    CNetwork& m_network;
    CCorvexProjectDatabase& m_db;
    QString m_preset;
    QString m_oldName;
    int m_nOldId = 0;
    bool m_initialised = false;

    pluginkit::CItemTipListBox* m_list;
    QLineEdit* m_name;
    QLineEdit* m_subnetId;
    QPushButton* m_apply;
};
