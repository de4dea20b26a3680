#pragma once
// Dialog 195 "Delete Network": removes a network of the open project with its subnets and controllers.
#include "DialogParts.h"

class CDeleteNetworkDlg : public objdlg::CNameChoiceDlg {
    Q_OBJECT
public:
    explicit CDeleteNetworkDlg(QWidget* parent = nullptr);

    void OnOK() override;

protected:
    QStringList Names() const override;
};
