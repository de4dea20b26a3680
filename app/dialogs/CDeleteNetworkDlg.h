#pragma once
// Dialog 195 "Delete Network": removes a network of the project with its subnets and controllers.
#include "DialogParts.h"

class CProject;

class CDeleteNetworkDlg : public objdlg::CNameChoiceDlg {
    Q_OBJECT
public:
    explicit CDeleteNetworkDlg(CProject& project, QWidget* parent = nullptr);

    void OnOK() override;

protected:
    QStringList Names() const override;
    QString Preselected() const override;

private:
    CProject& m_project;
};
