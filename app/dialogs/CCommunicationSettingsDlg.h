#pragma once
// Dialog 264 "Communication Settings": connection type, port or PC-card slot, baud rate, network
// interface, the VN36B proxy address and the user details of the proxy connection. OK stores the
// settings in the registry. This form covers what the Connect and Communication Settings commands
// need; the modem scan and the per-project credential cache come with the diagnostics screens.
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

class CCommunicationSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCommunicationSettingsDlg(QWidget* parent = nullptr);

    int ConnectionType() const { return m_nConnectionType; }
    int InterfaceIndex() const { return m_nInterfaceIndex; }
    QString UserName() const { return m_strUserName; }
    QString Password() const { return m_strPassword; }

    void OnDirect();
    void OnModem();
    void OnWan();
    void OnSelchangeInterface();
    void OnOK();

private:
    void LoadSettings();
    void FillPortsAndBauds();
    void FillCardSlots();
    bool ValidateProxyAddress();
    void SaveSettings();
    void ShowInterfaces(bool wan);
    void ShowUserDetails(bool show);
    QString InterfaceName() const;

    int m_nConnectionType = 0;
    int m_nInterfaceIndex = -1;
    int m_nPortIndex = -1;
    QString m_strBaud;
    QString m_strUserName;
    QString m_strPassword;
    QString m_strProxyAddress;
    QButtonGroup* m_types;
    QLabel* m_portLabel;
    QComboBox* m_port;
    QLineEdit* m_proxy;
    QComboBox* m_baud;
    QLabel* m_interfaceLabel;
    QComboBox* m_interface;
    QWidget* m_userGroup;
    QLineEdit* m_user;
    QLineEdit* m_password;
};
