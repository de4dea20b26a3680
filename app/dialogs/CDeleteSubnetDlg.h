#pragma once
// Dialog 196 "Delete Subnet": deletes a subnet of the open network with its controllers.
#include "DialogParts.h"

class CDeleteSubnetDlg : public objdlg::CNameChoiceDlg {
    Q_OBJECT
public:
    explicit CDeleteSubnetDlg(QWidget* parent = nullptr);

    void OnOK() override;

protected:
    QStringList Names() const override;
};
