/*
 * Lets the user choose a connection and keeps three things in step: the stored settings, the
 * member values and the controls. OnInitDialog loads the settings and arranges the controls for
 * them; each handler for a type or interface then refills the lists, sets the members and ends in
 * ShowMembers, which copies the members into the controls. OnOK goes the other way:
 * TakeControlValues reads the controls, a Wan connection is checked, and the two save methods run.
 * Refilling a list resets its selection, so the members, not the controls, carry a choice across a
 * refill.
 */
#include "CCommunicationSettingsDlg.h"

#include "CCommParameters.h"
#include "CIPAddressCtrl.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CTestApp.h"
#include "CommunicationStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "Settings.h"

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
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The position in this list is the interface number that is stored, so the order must stay: RUDE
// is 0, PCMCIA 1, PCLTA 2 and Tidewire 3, the last matching kTidewireInterface.
const QStringList kDirectInterfaces{QStringLiteral("RUDE"), QStringLiteral("PCMCIA"), QStringLiteral("PCLTA"),
                                    QStringLiteral("Tidewire")};
// For Wan this is the only entry of the interface list, so its index is 0, the same number as
// RUDE. Only the connection type tells the two apart in the stored settings.
const QString kProxyInterface = QStringLiteral("VN36B");
constexpr int kRudeInterface = 0, kTidewireInterface = 3;
// These values are at once the stored connection type and the ids of the radio buttons in m_types.
constexpr int kDirect = 0, kModem = 1, kWan = 2;
const QString kTypesNote = QStringLiteral("A PC LON card connects directly: choose\n\"RUDE\" as the Network Interface "
                                          "for\nModem, or for Wan through a VN36B.");

QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

// The modems the system knows, each under a key of its own.
QString modemKey(int index)
{
    // The three fixed zeros make a four-digit key name for one digit only: index 3 gives "0003".
    // ScanModems stays within 0 to 9.
    return QStringLiteral("System\\CurrentControlSet\\Services\\Class\\Modem\\000%1").arg(index);
}

// Null without an application, a project or a current network. A caller that gets a project back
// can therefore use CurrentNetwork() without testing it again.
CProject* openProjectWithNetwork()
{
    CTestApp* app = GetTestApp();
    CProject* project = app ? app->Workspace().CurrentProject() : nullptr;
    return project && project->CurrentNetwork() ? project : nullptr;
}

// The number after the first "M" of a port name ("COM4" gives 4); 1 without an "M".
int portNumber(const QString& name)
{
    // Text after the "M" that is not a number gives 0, and an empty name gives 1.
    const qsizetype m = name.indexOf('M');
    return m < 0 ? 1 : name.mid(m + 1).toInt();
}

// An index outside the list, such as -1 or a port that is no longer offered, leaves the present
// selection alone. Passing -1 on to the combo box would clear it.
void select(QComboBox* list, int index)
{
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

} // namespace

// Only builds and connects the controls. The port, baud and interface lists stay empty until
// OnInitDialog has loaded the settings that decide their content.
CCommunicationSettingsDlg::CCommunicationSettingsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("264"));
    setWindowTitle(text(commdlgstr::SETTINGS_CAPTION));

    m_typeGroup = new QGroupBox(QStringLiteral("Connection Type"), this);
    auto* typeColumn = new QVBoxLayout(m_typeGroup);
    auto* typeLayout = new QHBoxLayout;
    typeColumn->addLayout(typeLayout);
    // Why the types cannot be chosen while they are disabled.
    m_typesNote = new QLabel(kTypesNote, m_typeGroup);
    m_typesNote->setObjectName(QStringLiteral("TypesNote"));
    m_typesNote->hide();
    typeColumn->addWidget(m_typesNote);
    m_types = new QButtonGroup(this);
    const char* names[3] = {"Direct", "Modem", "Wan"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(names[i]), m_typeGroup);
        radio->setObjectName(QString::fromLatin1(names[i]));
        // The loop index becomes the button id, so the order of names must follow kDirect, kModem,
        // kWan.
        m_types->addButton(radio, i);
        typeLayout->addWidget(radio);
    }
    // idClicked reports clicks by the user and not setChecked, so OnInitDialog can tick a type
    // without running its handler.
    connect(m_types, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == kDirect)
            OnDirect();
        else if (id == kModem)
            OnModem();
        else
            OnWan();
    });

    auto* portGroup = new QGroupBox(QStringLiteral("Enter Port/Server details"), this);
    auto* portLayout = new QFormLayout(portGroup);
    m_portLabel = new QLabel(text(commdlgstr::PORT_USED), portGroup);
    m_portLabel->setObjectName(QStringLiteral("PortLabel"));
    m_portLabel->setMinimumWidth(m_portLabel->fontMetrics().horizontalAdvance(text(commdlgstr::PROXY_IP_ADDRESS)));
    // The port list and the proxy address share one cell of the form; ShowPortList shows one and
    // hides the other.
    auto* portBox = new QWidget(portGroup);
    auto* portBoxLayout = new QHBoxLayout(portBox);
    portBoxLayout->setContentsMargins(0, 0, 0, 0);
    m_port = new QComboBox(portBox);
    m_port->setObjectName(QStringLiteral("Port"));
    m_proxy = new CIPAddressCtrl(portBox);
    m_proxy->setObjectName(QStringLiteral("ProxyAddress"));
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
    // activated comes only from the user, so refilling or selecting in code does not re-enter the
    // handlers. It also comes when the entry already selected is picked again.
    connect(m_interface, &QComboBox::activated, this, [this] { OnSelchangeInterface(); });
    connect(m_port, &QComboBox::activated, this, [this] { OnSelchangePort(); });

    m_userGroup = new QGroupBox(QStringLiteral("Enter User details"), this);
    auto* userLayout = new QFormLayout(m_userGroup);
    m_user = new QLineEdit(m_userGroup);
    m_user->setObjectName(QStringLiteral("1404"));
    m_password = new QLineEdit(m_userGroup);
    m_password->setObjectName(QStringLiteral("1072"));
    // Masked, and never copied out of the field.
    m_password->setEchoMode(QLineEdit::Password);
    userLayout->addRow(QStringLiteral("User Name"), m_user);
    userLayout->addRow(QStringLiteral("Password"), m_password);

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
    connect(help, &QPushButton::clicked, this, &CCommunicationSettingsDlg::OnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_typeGroup);
    layout->addWidget(portGroup);
    layout->addWidget(m_userGroup);
    layout->addWidget(buttons);
}

int CCommunicationSettingsDlg::exec()
{
    // The settings are loaded once per object: a second exec, or one after a direct call of
    // OnInitDialog, keeps the members as they are.
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CCommunicationSettingsDlg::OnInitDialog()
{
    m_initialised = true;
    // Both rectangles are measured once, the short one last, so the dialog begins without the user
    // details and as wide as the wider layout.
    MoveToFullRect();
    MoveToShortRect();

    m_portNames.clear();
    for (int i = 1; i <= 10; ++i)
        m_portNames << QStringLiteral("COM%1").arg(i);
    LoadSettings();
    // The direct names must be in the list before the branches below select an entry by its
    // number; the Wan branch replaces them.
    SetDirectInterfaces();
    const bool modem = m_nConnectionType == kModem;
    if (modem) {
        m_interface->hide();
        m_interfaceLabel->hide();
        m_baud->setEnabled(false);
    }

    // A modem is handled as a RUDE connection whatever interface number was stored with it.
    const int stored = modem ? kRudeInterface : m_nInterfaceIndex;
    if (stored == kRudeInterface && m_nConnectionType != kWan) {
        ShowPortList(true);
        m_typeGroup->show();
        FillPortsAndBauds();
        if (modem) {
            m_types->button(kModem)->setChecked(true);
            // FillPortsAndBauds has just enabled the baud list, so it is disabled again here,
            // after the call; a modem has the fixed rate 38400.
            m_baud->setEnabled(false);
            m_strBaud = QStringLiteral("38400");
        } else {
            m_types->button(kDirect)->setChecked(true);
        }
    } else if (stored == kRudeInterface) {
        FillPortsAndBauds();
        ShowPortList(false);
        // FillPortsAndBauds leaves the baud list enabled and the label on the port caption, so
        // these lines have to follow it.
        m_baud->setEnabled(false);
        m_portLabel->setText(text(commdlgstr::PROXY_IP_ADDRESS));
        m_typeGroup->show();
        m_types->button(kWan)->setChecked(true);
        m_interface->clear();
        // Must be in place before LoadUserDetails runs below, which does nothing unless
        // InterfaceName() gives the proxy's name.
        m_interface->addItem(kProxyInterface);
        m_interface->setCurrentIndex(0);
    } else if (stored == kTidewireInterface && m_nConnectionType == kDirect) {
        ShowPortList(true);
        FillPortsAndBauds();
        m_baud->setEnabled(false);
        m_interface->setCurrentIndex(kTidewireInterface);
        m_types->button(kDirect)->setChecked(true);
    } else if ((stored == 1 || stored == 2) && m_nConnectionType == kDirect) {
        ShowPortList(true);
        // Also disables the connection types, so a dialog opened on a card can change type only
        // after another interface is chosen.
        FillCardSlots();
        m_interface->setCurrentIndex(stored);
        m_types->button(kDirect)->setChecked(true);
    }
    // A serial port is found again by its number, also one of a modem after "COM10".
    if (m_nConnectionType != kWan && (stored == kRudeInterface || stored == kTidewireInterface))
        for (int i = 0; i < m_portNames.size(); ++i)
            if (portNumber(m_portNames[i]) == m_nStoredPort) {
                // Number and position differ after the tenth entry: with a single modem port
                // "COM12" found, LoadSettings guessed index 11, but the port stands at index 10.
                // Without a match the guess stays, and select ignores it if it lies beyond the
                // list.
                m_nPortIndex = i;
                break;
            }

    LoadUserDetails();
    if (modem) {
        m_interface->hide();
        m_interfaceLabel->hide();
        m_baud->setEnabled(false);
    }
    // Comes last because the port index and the user details above were set in the members only.
    ShowMembers();
}

// Fills the members from the registry, except for the proxy address, which goes straight into its
// control and has no member. If reading fails, the user is told and the dialog starts as Direct on
// RUDE with COM1 at 38400.
void CCommunicationSettingsDlg::LoadSettings()
{
    CCommParameters stored;
    if (stored.Update_from_registry()) {
        m_nConnectionType = std::uint8_t(stored.m_nConnectionType);
        m_nInterfaceIndex = stored.m_nNetworkInterface;
        m_nStoredPort = stored.m_nCommPortNo;
        // Exact for PC-card slots and for COM1 to COM10, where number 4 is index 3. OnInitDialog
        // corrects it for the other serial ports by means of m_nStoredPort.
        m_nPortIndex = stored.m_nCommPortNo - 1;
        m_proxy->setText(stored.m_strProxyAddress);
        m_strBaud = QString::number(stored.m_nBaudRate);
        if (m_nConnectionType == kModem)
            m_types->button(kModem)->setChecked(true);
        return;
    }
    platform::MessageBox(text(commdlgstr::SETTINGS_READ_FAILED));
    m_nConnectionType = kDirect;
    m_strBaud = QStringLiteral("38400");
    m_nInterfaceIndex = 0;
    m_nPortIndex = 0;
    m_nStoredPort = 1;
}

// Appends the ports of the modems found to m_portNames. A missing key or value skips that modem
// only, so gaps in the numbering do not end the scan.
void CCommunicationSettingsDlg::ScanModems()
{
    const auto lm = platform::Hive::LocalMachine;
    for (int i = 0; i <= 9; ++i) {
        const QString key = modemKey(i);
        if (!platform::settingsKeyExists(key, lm) || !platform::settingExists(key, QStringLiteral("AttachedTo"), lm))
            continue;
        // The value's buffer holds 50 bytes with its end.
        const QString port = platform::readSetting(key, QStringLiteral("AttachedTo"), {}, lm).toString().left(49);
        if (!platform::settingExists(key, QStringLiteral("PortSubClass"), lm))
            continue;
        const QByteArray subClass = platform::readSetting(key, QStringLiteral("PortSubClass"), {}, lm).toByteArray();
        // The test for a name already present also lets the scan run again at each refill without
        // growing the list, and keeps a modem on COM1 to COM10 from being listed twice.
        if (!subClass.isEmpty() && subClass[0] == 2 && !m_portNames.contains(port))
            m_portNames << port;
    }
}

// Rebuilds the lists for a serial connection. It reads m_nConnectionType and m_nInterfaceIndex, so
// callers set those first, and it enables the baud list and the connection types, so callers that
// want the baud list disabled do that afterwards.
void CCommunicationSettingsDlg::FillPortsAndBauds()
{
    m_portLabel->setText(text(commdlgstr::PORT_USED));
    m_baud->setEnabled(true);
    EnableConnectionTypes(true);
    ScanModems();
    m_port->clear();
    m_port->addItems(m_portNames);
    m_baud->clear();
    if (m_nConnectionType != kWan && m_nInterfaceIndex == kTidewireInterface)
        m_baud->addItem(QStringLiteral("115200"));
    m_baud->addItems({QStringLiteral("38400"), QStringLiteral("14400"), QStringLiteral("9600")});
    // The first entries are only a fallback, since ShowMembers then selects what the members name.
    // With the rates 38400, 14400 and 9600, a member of "9600" moves the list to index 2, while
    // "19200" is not found and 38400 stays.
    m_port->setCurrentIndex(0);
    m_baud->setCurrentIndex(0);
    m_interface->setCurrentIndex(0);
    ShowMembers();
}

// Turns the port list into a list of card slots and locks the connection type. The interface list
// stays usable, and choosing RUDE or Tidewire there unlocks the types again through
// FillPortsAndBauds. The caller has to show the members afterwards.
void CCommunicationSettingsDlg::FillCardSlots()
{
    m_portLabel->setText(text(commdlgstr::SLOT_USED));
    EnableConnectionTypes(false);
    m_baud->setEnabled(false);
    m_port->clear();
    for (int slot = 1; slot <= kPCCardSlotCount; ++slot)
        m_port->addItem(PCCardSlotName(slot));
    m_baud->clear();
    m_baud->addItems({QStringLiteral("38400"), QStringLiteral("14400"), QStringLiteral("9600")});
    m_strBaud = QStringLiteral("38400");
}

void CCommunicationSettingsDlg::OnDirect()
{
    MoveToShortRect();
    m_nConnectionType = kDirect;
    m_interface->show();
    m_interfaceLabel->show();
    m_portLabel->setText(text(commdlgstr::PORT_USED));
    ShowPortList(true);
    // After Wan the list holds only the proxy's name, so the direct names must return before
    // FillPortsAndBauds selects among them.
    SetDirectInterfaces();
    FillPortsAndBauds();
    m_baud->setEnabled(true);
    // Set after the refill, so the ShowMembers call below is the one that puts this rate into the
    // list.
    m_strBaud = QStringLiteral("38400");
    ShowMembers();
}

void CCommunicationSettingsDlg::OnModem()
{
    // The type is set before the refill, which reads it when it builds the baud list.
    m_nConnectionType = kModem;
    MoveToShortRect();
    m_interface->hide();
    m_interfaceLabel->hide();
    m_strBaud = QStringLiteral("38400");
    m_portLabel->setText(text(commdlgstr::PORT_USED));
    ShowPortList(true);
    FillPortsAndBauds();
    m_baud->setEnabled(false);
    m_strBaud = QStringLiteral("38400");
    ShowMembers();
}

void CCommunicationSettingsDlg::OnWan()
{
    m_nConnectionType = kWan;
    m_interface->clear();
    m_interface->addItem(kProxyInterface);
    m_interface->setCurrentIndex(0);
    // Has to match the one-entry list just filled, because InterfaceName() looks the name up by
    // this member. An index of 3 left from Tidewire would give an empty name.
    m_nInterfaceIndex = 0;
    m_interface->show();
    m_interfaceLabel->show();
    ShowPortList(false);
    m_baud->setEnabled(false);
    m_typeGroup->show();
    m_portLabel->setText(text(commdlgstr::PROXY_IP_ADDRESS));
    // User details belong to a network of a project, so their group appears only when one is open.
    if (openProjectWithNetwork())
        MoveToFullRect();
    ShowMembers();
}

void CCommunicationSettingsDlg::OnSelchangeInterface()
{
    // Taken over first: InterfaceName() and FillPortsAndBauds both work from the member, not from
    // the control.
    m_nInterfaceIndex = m_interface->currentIndex();
    const QString name = InterfaceName();
    if (m_nConnectionType == kWan && name == kProxyInterface) {
        ShowPortList(false);
        m_baud->setEnabled(false);
        m_typeGroup->show();
        m_portLabel->setText(text(commdlgstr::PROXY_IP_ADDRESS));
        // Reached when the user picks the proxy's single entry again; it fetches the user details
        // recorded for the open network.
        LoadUserDetails();
    } else if (m_nConnectionType == kDirect) {
        m_portLabel->setText(text(commdlgstr::PORT_USED));
        ShowPortList(true);
        m_typeGroup->show();
        if (name == QLatin1String("PCMCIA") || name == QLatin1String("PCLTA")) {
            FillCardSlots();
        } else if (name == QLatin1String("RUDE")) {
            FillPortsAndBauds();
            m_baud->setEnabled(true);
            m_types->button(kDirect)->setChecked(true);
            m_strBaud = QStringLiteral("38400");
        } else if (name == QLatin1String("Tidewire")) {
            FillPortsAndBauds();
            m_baud->setEnabled(false);
            // Tidewire runs at this one rate. FillPortsAndBauds has added it to the list because
            // the interface index was already 3, so ShowMembers can find it.
            m_strBaud = QStringLiteral("115200");
        }
    }
    ShowMembers();
}

void CCommunicationSettingsDlg::OnSelchangePort()
{
    // Takes over all the controls and not just the port, so a user name typed before this point
    // also survives the next ShowMembers.
    TakeControlValues();
}

// An address left wholly blank is accepted and counts as 0.0.0.0. One that is partly filled, such
// as two fields of four, is refused with a message, and so is 255.255.255.255.
bool CCommunicationSettingsDlg::ValidateProxyAddress()
{
    const QString address = ProxyText();
    if (address == QLatin1String("0.0.0.0") && m_proxy->IsBlank())
        return true;
    if (m_proxy->FilledFieldCount() < 4 || address == QLatin1String("255.255.255.255")) {
        platform::MessageBox(text(commdlgstr::INVALID_IP_ADDRESS));
        return false;
    }
    return true;
}

void CCommunicationSettingsDlg::OnOK()
{
    // The checks and both save methods work on the members, so the controls are read before
    // anything else.
    TakeControlValues();
    if (m_nConnectionType == kWan && InterfaceName() == kProxyInterface) {
        if (!ValidateProxyAddress()) {
            m_proxy->Field(0)->setFocus();
            return;
        }
        // The name and password are required only when there is an open network to record them
        // for. Each failed check returns with the dialog still open and nothing saved.
        if (openProjectWithNetwork()) {
            if (m_strUserName.isEmpty()) {
                platform::MessageBox(text(commdlgstr::USER_NAME_EMPTY), platform::MB_OK | platform::MB_ICONWARNING);
                return;
            }
            if (m_strPassword.isEmpty()) {
                platform::MessageBox(text(commdlgstr::PASSWORD_EMPTY), platform::MB_OK | platform::MB_ICONWARNING);
                return;
            }
        }
    }
    // A failed write is reported inside SaveSettings and does not stop the dialog from closing
    // with OK.
    SaveSettings();
    SaveUserDetails();
    accept();
}

void CCommunicationSettingsDlg::OnHelp()
{
    objdlg::ShowHelp(text(commdlgstr::SETTINGS_HELP));
}

void CCommunicationSettingsDlg::SaveSettings()
{
    // What this dialog does not set stays as it was stored.
    CCommParameters settings;
    settings.Update_from_registry();
    settings.m_nConnectionType = m_nConnectionType;
    // The reverse of LoadSettings, and the value kept for a card: slot index 0 is stored as 1.
    settings.m_nCommPortNo = m_nPortIndex + 1;
    settings.m_nBaudRate = m_strBaud.toInt();
    settings.m_nNetworkInterface = m_nInterfaceIndex;
    const QString name = InterfaceName();
    if (m_nConnectionType == kWan && name == kProxyInterface) {
        settings.m_strProxyAddress = ProxyText();
    } else if (name == QLatin1String("PCMCIA") || name == QLatin1String("PCLTA")) {
        settings.m_strPCCardName = m_port->itemText(m_nPortIndex);
    } else if (name == QLatin1String("RUDE") || name == QLatin1String("Tidewire")) {
        // Replaces the value derived from the index, which is wrong for a modem port after COM10:
        // "COM12" at index 10 has to be stored as 12, not 11.
        settings.m_nCommPortNo = portNumber(m_port->itemText(m_nPortIndex));
        settings.m_strPCCardName = QStringLiteral("UNUSED");
    }
    if (!settings.Write_to_registry())
        platform::MessageBox(text(commdlgstr::SETTINGS_WRITE_FAILED));
}

// Looks up the record by project name and then by network name, and fills the members only; the
// caller shows them. Without an open network, or for anything but Wan through the proxy, it
// changes nothing.
void CCommunicationSettingsDlg::LoadUserDetails()
{
    CProject* project = openProjectWithNetwork();
    if (!project || m_nConnectionType != kWan || InterfaceName() != kProxyInterface)
        return;
    m_userGroup->show();
    MoveToFullRect();
    CTestApp* app = GetTestApp();
    const QString network = project->CurrentNetwork()->GetName();
    auto list = app->m_networkCommMap.find(project->GetName());
    if (list == app->m_networkCommMap.end()) {
        // The first time a project is seen it gets a list with one default record, and the members
        // keep their values.
        app->m_networkCommMap.insert(project->GetName(), {CTestApp::NetworkCommRecord{}});
        return;
    }
    for (const CTestApp::NetworkCommRecord& record : *list)
        if (record.network == network) {
            m_strUserName = record.user;
            m_strPassword = record.password;
            return;
        }
    // A network new to a known project gets an empty record, and the members are cleared so that
    // details entered for another network are not offered for this one.
    list->append({network, QString(), QString()});
    m_strUserName.clear();
    m_strPassword.clear();
}

void CCommunicationSettingsDlg::SaveUserDetails()
{
    CProject* project = openProjectWithNetwork();
    if (!project || m_nConnectionType != kWan)
        return;
    const QString network = project->CurrentNetwork()->GetName();
    // The index operator creates the project's list if there is none, and the reference lets the
    // loop below change a record in place. A network already recorded is updated, so saving again
    // adds no second record.
    QList<CTestApp::NetworkCommRecord>& list = GetTestApp()->m_networkCommMap[project->GetName()];
    for (CTestApp::NetworkCommRecord& record : list)
        if (record.network == network) {
            record.user = m_strUserName;
            record.password = m_strPassword;
            return;
        }
    list.append({network, m_strUserName, m_strPassword});
}

// The proxy address is not among these values; ProxyText() reads it from its control when it is
// needed. An empty list gives an index of -1.
void CCommunicationSettingsDlg::TakeControlValues()
{
    m_strBaud = m_baud->currentText();
    m_nInterfaceIndex = m_interface->currentIndex();
    m_nPortIndex = m_port->currentIndex();
    m_strUserName = m_user->text();
    m_strPassword = m_password->text();
}

// Overwrites whatever the controls hold, so the members must be current before the call. The rate
// is looked up by its text because its position changes when 115200 heads the list. A value the
// lists do not offer stays in the member and leaves the selection as it was.
void CCommunicationSettingsDlg::ShowMembers()
{
    if (const int baud = m_baud->findText(m_strBaud); baud >= 0)
        m_baud->setCurrentIndex(baud);
    select(m_interface, m_nInterfaceIndex);
    select(m_port, m_nPortIndex);
    m_user->setText(m_strUserName);
    m_password->setText(m_strPassword);
}

// The full rectangle holds the user details; the short one ends above them. Both follow what the
// lists hold now.
void CCommunicationSettingsDlg::MoveToFullRect()
{
    m_userGroup->show();
    // Applies the changed visibility at once, so that sizeHint() below already counts the user
    // details.
    layout()->activate();
    // The width never falls below that of the other rectangle, so switching changes only the
    // height: with a short width of 420 and a hint of 380, the full width is 420.
    m_rectFull = QRect(pos(), QSize(std::max(m_rectShort.width(), sizeHint().width()), sizeHint().height()));
    resize(m_rectFull.size());
}

void CCommunicationSettingsDlg::MoveToShortRect()
{
    m_userGroup->hide();
    layout()->activate();
    m_rectShort = QRect(pos(), QSize(std::max(m_rectFull.width(), sizeHint().width()), sizeHint().height()));
    resize(m_rectShort.size());
}

void CCommunicationSettingsDlg::SetDirectInterfaces()
{
    m_interface->clear();
    m_interface->addItems(kDirectInterfaces);
}

void CCommunicationSettingsDlg::ShowPortList(bool port)
{
    m_port->setVisible(port);
    m_proxy->setVisible(!port);
}

void CCommunicationSettingsDlg::EnableConnectionTypes(bool enable)
{
    for (QAbstractButton* button : m_types->buttons())
        button->setEnabled(enable);
    // The note explains the lock, so it is visible exactly while the buttons are disabled.
    m_typesNote->setVisible(!enable);
}

QString CCommunicationSettingsDlg::InterfaceName() const
{
    // Uses the member, so m_nInterfaceIndex must be set before this is called. An index outside
    // the list gives an empty name, which matches none of the names tested by the callers.
    return m_interface->itemText(m_nInterfaceIndex);
}

QString CCommunicationSettingsDlg::ProxyText() const
{
    // The blank control gets a definite text here, which ValidateProxyAddress recognises and
    // SaveSettings stores.
    return m_proxy->IsBlank() ? QStringLiteral("0.0.0.0") : m_proxy->text();
}
