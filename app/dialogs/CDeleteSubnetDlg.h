#pragma once
// Dialog 196 "Delete Subnet": deletes a subnet of the network with its controllers.
#include "DialogParts.h"

class CNetwork;

class CDeleteSubnetDlg : public objdlg::CNameChoiceDlg {
    Q_OBJECT
public:
    explicit CDeleteSubnetDlg(CNetwork& network, QWidget* parent = nullptr);

    void OnOK() override;

protected:
    QStringList Names() const override;

private:
    CNetwork& m_network;
};
