#pragma once
// Dialog 191 "Open Network": loads one of the project's networks that is not loaded yet.
#include "DialogParts.h"

class CProject;

class COpenNetworkDlg : public objdlg::CNameChoiceDlg {
    Q_OBJECT
public:
    explicit COpenNetworkDlg(CProject& project, QWidget* parent = nullptr);

    void OnOK() override;

    QStringList Offered() const;
    void SelectNetwork(const QString& name);

protected:
    QStringList Names() const override;

private:
    CProject& m_project;
};
