#pragma once
// Dialog 264 "Communication Settings": how the program reaches the network (Direct, Modem, Wan), the
// port or PC-card slot, the baud rate, the network interface and, for the VN36B proxy, its address
// and the user name and password of the open network. OK stores the settings (not the user details,
// which stay in the application's memory only) in the registry.
#include <QDialog>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

class CIPAddressCtrl;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class CCommunicationSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCommunicationSettingsDlg(QWidget* parent = nullptr);

    void OnInitDialog();
    int exec() override;

    // Read by the Connect command after OK.
    int ConnectionType() const { return m_nConnectionType; }
    int InterfaceIndex() const { return m_nInterfaceIndex; }
    QString UserName() const { return m_strUserName; }
    QString Password() const { return m_strPassword; }
    // The port list as offered: "COM1" to "COM10", then the ports of the modems found.
    QStringList PortNames() const { return m_portNames; }

    void OnDirect();
    void OnModem();
    void OnWan();
    void OnSelchangeInterface();
    void OnSelchangePort();
    void OnOK();
    void OnHelp();

private:
    void LoadSettings();
    void FillPortsAndBauds();
    void FillCardSlots();
    void ScanModems();
    bool ValidateProxyAddress();
    void SaveSettings();
    void LoadUserDetails();
    void SaveUserDetails();

    // UpdateData: the controls' values into the members, or the members into the controls.
    void TakeControlValues();
    void ShowMembers();
    void MoveToFullRect();
    void MoveToShortRect();
    void SetDirectInterfaces();
    void ShowPortList(bool port);
    void EnableConnectionTypes(bool enable);
    QString InterfaceName() const;
    QString ProxyText() const;

    std::uint8_t m_nConnectionType = 0;
    QRect m_rectFull;
    QRect m_rectShort;
    QString m_strBaud;
    int m_nInterfaceIndex = -1;
    int m_nPortIndex = -1;
    int m_nStoredPort = 0; // the port number the registry held, for finding it again in the list
    QString m_strUserName;
    QString m_strPassword;
    QStringList m_portNames;
    bool m_initialised = false;

    QButtonGroup* m_types;
    QGroupBox* m_typeGroup;
    QLabel* m_typesNote;
    QLabel* m_portLabel;
    QComboBox* m_port;
    CIPAddressCtrl* m_proxy;
    QComboBox* m_baud;
    QLabel* m_interfaceLabel;
    QComboBox* m_interface;
    QGroupBox* m_userGroup;
    QLineEdit* m_user;
    QLineEdit* m_password;
};
