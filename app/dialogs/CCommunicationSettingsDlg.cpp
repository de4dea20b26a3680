#include "CCommunicationSettingsDlg.h"

#include "CCommParameters.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CTestApp.h"
#include "DatabaseUtility.h"
#include "Help.h"
#include "MessageBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const char* const kReadFailed = "Failure in reading communication parameters. Assuming default values ( Comm1, 38400 "
                                "baud, direct connection, RUDE). Please set parameters in communication settings";
const char* const kWriteFailed = "Failure in writing communication parameters to registry.";
const char* const kInvalidAddress = "Enter valid IP address";
const char* const kUserEmpty =
    "User name is empty.Please enter the valid user name and password to connect to VN36B.";
const char* const kPasswordEmpty =
    "Password is empty.Please enter the valid user name and password to connect to VN36B.";

const QStringList kDirectInterfaces{QStringLiteral("RUDE"), QStringLiteral("PCMCIA"), QStringLiteral("PCLTA"),
                                    QStringLiteral("Tidewire")};

// The dotted text of the address field; "0.0.0.0" when nothing was entered.
QString QHostAddressText(const QString& text)
{
    QStringList fields = text.split('.');
    bool empty = true;
    for (QString& field : fields) {
        field = field.trimmed();
        if (!field.isEmpty()) {
            empty = false;
            field = QString::number(field.toInt());
        }
    }
    return empty ? QStringLiteral("0.0.0.0") : fields.join('.');
}

bool currentNetworkOpen()
{
    CTestApp* app = GetTestApp();
    CProject* project = app ? app->Workspace().CurrentProject() : nullptr;
    return project && project->CurrentNetwork();
}

} // namespace

CCommunicationSettingsDlg::CCommunicationSettingsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("264"));
    setWindowTitle(QStringLiteral("Communication Settings"));

    auto* typeGroup = new QGroupBox(QStringLiteral("Connection Type"), this);
    auto* typeLayout = new QHBoxLayout(typeGroup);
    m_types = new QButtonGroup(this);
    const char* names[3] = {"Direct", "Modem", "Wan"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(names[i]), typeGroup);
        radio->setObjectName(QString::fromLatin1(names[i]));
        m_types->addButton(radio, i);
        typeLayout->addWidget(radio);
    }
    connect(m_types, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == 0)
            OnDirect();
        else if (id == 1)
            OnModem();
        else
            OnWan();
    });

    auto* portGroup = new QGroupBox(QStringLiteral("Enter Port/Server details"), this);
    auto* portLayout = new QFormLayout(portGroup);
    m_portLabel = new QLabel(QStringLiteral("Port used"), portGroup);
    auto* portBox = new QWidget(portGroup);
    auto* portBoxLayout = new QHBoxLayout(portBox);
    portBoxLayout->setContentsMargins(0, 0, 0, 0);
    m_port = new QComboBox(portBox);
    m_port->setObjectName(QStringLiteral("Port"));
    m_proxy = new QLineEdit(portBox);
    m_proxy->setObjectName(QStringLiteral("ProxyAddress"));
    m_proxy->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,15}")), m_proxy));
    m_proxy->hide();
    portBoxLayout->addWidget(m_port);
    portBoxLayout->addWidget(m_proxy);
    portLayout->addRow(m_portLabel, portBox);
    m_baud = new QComboBox(portGroup);
    m_baud->setObjectName(QStringLiteral("Baud"));
    portLayout->addRow(new QLabel(QStringLiteral("Baud Rate"), portGroup), m_baud);
    m_interfaceLabel = new QLabel(QStringLiteral("Network Interface"), portGroup);
    m_interface = new QComboBox(portGroup);
    m_interface->setObjectName(QStringLiteral("1216"));
    portLayout->addRow(m_interfaceLabel, m_interface);
    connect(m_interface, &QComboBox::activated, this, [this] { OnSelchangeInterface(); });

    m_userGroup = new QGroupBox(QStringLiteral("Enter User details"), this);
    auto* userLayout = new QFormLayout(m_userGroup);
    m_user = new QLineEdit(m_userGroup);
    m_user->setObjectName(QStringLiteral("1404"));
    m_password = new QLineEdit(m_userGroup);
    m_password->setObjectName(QStringLiteral("1072"));
    m_password->setEchoMode(QLineEdit::Password);
    userLayout->addRow(QStringLiteral("User Name"), m_user);
    userLayout->addRow(QStringLiteral("Password"), m_password);
    m_userGroup->hide();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("Help"));
    connect(ok, &QPushButton::clicked, this, &CCommunicationSettingsDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] {
        platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"),
                           QStringLiteral("Communication Settings Dialog Box"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(typeGroup);
    layout->addWidget(portGroup);
    layout->addWidget(m_userGroup);
    layout->addWidget(buttons);

    LoadSettings();
    const int stored = m_nInterfaceIndex;
    if (m_nConnectionType == 2) {
        OnWan();
    } else if (m_nConnectionType == 1) {
        OnModem();
    } else {
        m_types->button(0)->setChecked(true);
        ShowInterfaces(false);
        m_nInterfaceIndex = stored >= 0 && stored < 4 ? stored : 0;
        m_interface->setCurrentIndex(m_nInterfaceIndex);
        if (m_nInterfaceIndex == 1 || m_nInterfaceIndex == 2)
            FillCardSlots();
        else
            FillPortsAndBauds();
        m_baud->setEnabled(m_nInterfaceIndex == 0);
    }
    if (m_nPortIndex >= 0 && m_nPortIndex < m_port->count())
        m_port->setCurrentIndex(m_nPortIndex);
    if (const int baud = m_baud->findText(m_strBaud); baud >= 0)
        m_baud->setCurrentIndex(baud);
    m_proxy->setText(m_strProxyAddress);
}

void CCommunicationSettingsDlg::LoadSettings()
{
    CCommParameters stored;
    if (stored.Update_from_registry()) {
        m_nConnectionType = stored.m_nConnectionType;
        m_nInterfaceIndex = stored.m_nNetworkInterface;
        m_nPortIndex = stored.m_nCommPortNo - 1;
        m_strProxyAddress = stored.m_strProxyAddress;
        m_strBaud = QString::number(stored.m_nBaudRate);
        // A PC card's slot is found by its name.
        if (stored.m_nNetworkInterface == 1 || stored.m_nNetworkInterface == 2) {
            static const QRegularExpression slot(QStringLiteral("^PCCLON(\\d+)$"));
            const QRegularExpressionMatch match = slot.match(stored.m_strPCCardName);
            if (match.hasMatch())
                m_nPortIndex = match.captured(1).toInt() - 1;
        }
        return;
    }
    platform::MessageBox(QString::fromLatin1(kReadFailed));
    m_nConnectionType = 0;
    m_strBaud = QStringLiteral("38400");
    m_nInterfaceIndex = 0;
    m_nPortIndex = 0;
}

void CCommunicationSettingsDlg::ShowInterfaces(bool wan)
{
    m_interface->clear();
    m_interface->addItems(wan ? QStringList{QStringLiteral("VN36B")} : kDirectInterfaces);
    m_interface->setVisible(true);
    m_interfaceLabel->setVisible(true);
}

void CCommunicationSettingsDlg::ShowUserDetails(bool show)
{
    m_userGroup->setVisible(show);
    adjustSize();
}

QString CCommunicationSettingsDlg::InterfaceName() const
{
    return m_interface->currentText();
}

void CCommunicationSettingsDlg::FillPortsAndBauds()
{
    m_portLabel->setText(QStringLiteral("Port used"));
    m_baud->setEnabled(true);
    for (QAbstractButton* button : m_types->buttons())
        button->setEnabled(true);
    m_port->clear();
    for (int i = 1; i <= 10; ++i)
        m_port->addItem(QStringLiteral("COM%1").arg(i));
    m_baud->clear();
    if (InterfaceName() == QLatin1String("Tidewire"))
        m_baud->addItem(QStringLiteral("115200"));
    m_baud->addItems({QStringLiteral("38400"), QStringLiteral("14400"), QStringLiteral("9600")});
    m_port->setCurrentIndex(0);
    m_baud->setCurrentIndex(0);
}

void CCommunicationSettingsDlg::FillCardSlots()
{
    m_portLabel->setText(QStringLiteral("Slot used"));
    for (QAbstractButton* button : m_types->buttons())
        button->setEnabled(false);
    m_baud->setEnabled(false);
    m_port->clear();
    for (int i = 1; i <= 10; ++i)
        m_port->addItem(QStringLiteral("%1%2").arg(QStringLiteral("PCCLON")).arg(i));
    m_baud->clear();
    m_baud->addItems({QStringLiteral("38400"), QStringLiteral("14400"), QStringLiteral("9600")});
    m_strBaud = QStringLiteral("38400");
    m_baud->setCurrentIndex(0);
}

void CCommunicationSettingsDlg::OnDirect()
{
    m_nConnectionType = 0;
    m_types->button(0)->setChecked(true);
    ShowUserDetails(false);
    ShowInterfaces(false);
    m_port->show();
    m_proxy->hide();
    FillPortsAndBauds();
    m_nInterfaceIndex = 0;
    m_interface->setCurrentIndex(0);
}

void CCommunicationSettingsDlg::OnModem()
{
    m_nConnectionType = 1;
    m_types->button(1)->setChecked(true);
    ShowUserDetails(false);
    ShowInterfaces(false);
    m_interface->setCurrentIndex(0);
    m_nInterfaceIndex = 0;
    m_interface->hide();
    m_interfaceLabel->hide();
    m_port->show();
    m_proxy->hide();
    FillPortsAndBauds();
    m_baud->setEnabled(false);
    m_baud->setCurrentIndex(m_baud->findText(QStringLiteral("38400")));
}

void CCommunicationSettingsDlg::OnWan()
{
    m_nConnectionType = 2;
    m_types->button(2)->setChecked(true);
    ShowInterfaces(true);
    m_interface->setCurrentIndex(0);
    m_nInterfaceIndex = 0;
    m_port->hide();
    m_baud->setEnabled(false);
    m_proxy->show();
    m_portLabel->setText(QStringLiteral("Proxy IP Address"));
    ShowUserDetails(currentNetworkOpen());
}

void CCommunicationSettingsDlg::OnSelchangeInterface()
{
    m_nInterfaceIndex = m_interface->currentIndex();
    const QString name = InterfaceName();
    if (m_nConnectionType == 2)
        return;
    m_portLabel->setText(QStringLiteral("Port used"));
    m_port->show();
    m_proxy->hide();
    if (name == QLatin1String("PCMCIA") || name == QLatin1String("PCLTA")) {
        FillCardSlots();
    } else {
        FillPortsAndBauds();
        m_baud->setEnabled(name == QLatin1String("RUDE"));
        if (name == QLatin1String("Tidewire"))
            m_baud->setCurrentIndex(m_baud->findText(QStringLiteral("115200")));
    }
}

bool CCommunicationSettingsDlg::ValidateProxyAddress()
{
    const QString text = m_proxy->text();
    if (QHostAddressText(text) == QLatin1String("0.0.0.0"))
        return true;
    const QStringList fields = text.split('.');
    bool complete = fields.size() == 4;
    for (const QString& field : fields) {
        bool ok = false;
        const int value = field.trimmed().toInt(&ok);
        complete = complete && ok && value >= 0 && value <= 255;
    }
    if (!complete || QHostAddressText(text) == QLatin1String("255.255.255.255")) {
        platform::MessageBox(QString::fromLatin1(kInvalidAddress));
        return false;
    }
    return true;
}

void CCommunicationSettingsDlg::OnOK()
{
    m_nInterfaceIndex = m_interface->currentIndex();
    m_nPortIndex = m_port->currentIndex();
    m_strBaud = m_baud->currentText();
    m_strUserName = m_user->text();
    m_strPassword = m_password->text();
    if (m_nConnectionType == 2 && InterfaceName() == QLatin1String("VN36B")) {
        if (!ValidateProxyAddress()) {
            m_proxy->setFocus();
            return;
        }
        if (currentNetworkOpen()) {
            if (m_strUserName.isEmpty()) {
                platform::MessageBox(QString::fromLatin1(kUserEmpty), platform::MB_OK | platform::MB_ICONWARNING);
                return;
            }
            if (m_strPassword.isEmpty()) {
                platform::MessageBox(QString::fromLatin1(kPasswordEmpty), platform::MB_OK | platform::MB_ICONWARNING);
                return;
            }
        }
    }
    SaveSettings();
    accept();
}

void CCommunicationSettingsDlg::SaveSettings()
{
    CCommParameters settings;
    settings.Update_from_registry();
    settings.m_nConnectionType = m_nConnectionType;
    settings.m_nCommPortNo = m_nPortIndex + 1;
    settings.m_nBaudRate = m_strBaud.toInt();
    settings.m_nNetworkInterface = m_nInterfaceIndex;
    const QString name = InterfaceName();
    if (m_nConnectionType == 2 && name == QLatin1String("VN36B")) {
        settings.m_strProxyAddress = QHostAddressText(m_proxy->text());
    } else if (name == QLatin1String("PCMCIA") || name == QLatin1String("PCLTA")) {
        settings.m_strPCCardName = m_port->currentText();
    } else {
        const QString port = m_port->currentText();
        const int m = port.indexOf('M');
        settings.m_nCommPortNo = m < 0 ? 1 : port.mid(m + 1).toInt();
        settings.m_strPCCardName = QStringLiteral("UNUSED");
    }
    if (!settings.Write_to_registry())
        platform::MessageBox(QString::fromLatin1(kWriteFailed));
}
