#pragma once
// Dialog 315: the operator picks file variables of a VN36A or VN36C and receives each from the
// device into the project (mode 11, the upload's). Every attempt counts, failed ones too.
#include "CEchelonBusAddress.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class CController;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CSelectiveFVDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSelectiveFVDlg(QWidget* parent = nullptr);
    ~CSelectiveFVDlg() override;

    int exec() override;

    // Filled by the caller before the modal run.
    const QStringList* m_pFVNames = nullptr;
    QString m_strNeuronID;
    int* m_pnReceived = nullptr;
    CController* m_pController = nullptr;
    int m_nMode = 0;

    // The name being received, also shown in edit 1336.
    QString m_strCurrentName;

    static constexpr int kReceiveMode = 11;

    // "Receive" (1335): reads every selected entry of the available list.
    void OnReceive();

private:
    void OnInitDialog();

    QLabel* m_receivedLabel;
    QLabel* m_currentLabel;
    QListWidget* m_available;
    QListWidget* m_received;
    QLineEdit* m_current;
    QPushButton* m_receive;
    CEchelonBusAddress m_address;
    short m_requestNv = 0, m_positionNv = 0, m_statusNv = 0, m_directoryNv = 0;
};
