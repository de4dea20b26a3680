#pragma once
// Dialog 191 "Open Network": loads one of the open project's networks that is not loaded yet.
#include <QDialog>

class QComboBox;

class COpenNetworkDlg : public QDialog {
    Q_OBJECT
public:
    explicit COpenNetworkDlg(QWidget* parent = nullptr);

    void OnInitDialog();
    void OnOK();
    int exec() override;

    QStringList Offered() const;
    void SelectNetwork(const QString& name);

private:
    QComboBox* m_combo;
    bool m_initialised = false;
};
