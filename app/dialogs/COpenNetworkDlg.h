#pragma once
// Dialog 191 "Open Network": loads one of the open project's networks that is not loaded yet.
#include "DialogParts.h"

class COpenNetworkDlg : public objdlg::CNameChoiceDlg {
    Q_OBJECT
public:
    explicit COpenNetworkDlg(QWidget* parent = nullptr);

    void OnOK() override;

    QStringList Offered() const;
    void SelectNetwork(const QString& name);

protected:
    QStringList Names() const override;
};
