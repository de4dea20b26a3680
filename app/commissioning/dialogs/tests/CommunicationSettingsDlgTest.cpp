// The Communication Settings dialog: what each connection stores, the modems' ports, the proxy
// address check, and the user details of the open network, which live only in the application's
// memory.
#include "CCommParameters.h"
#include "CCommunicationSettingsDlg.h"
#include "CConnectionProgressDlg.h"
#include "CIPAddressCtrl.h"
#include "CMainFrame.h"
#include "CommunicationStrings.h"
#include "NetworkConnect.h"
#include "NetworkViewFixture.h"
#include "Screenshot.h"
#include "Settings.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

// Both the dialogs under test and the helpers below work on the values under this key, so a test
// can prepare the state before a dialog opens and read the result after OK.
const char* const kCommKey = "SOFTWARE\\Velmora Inc\\Trellan\\Comm";
constexpr auto kMachine = platform::Hive::LocalMachine;

// Writes all six values on every call, so nothing chosen in an earlier table row remains. The
// defaults are what is expected back when a connection uses no card and no proxy, which lets a row
// name only what matters to it.
void StoreSettings(unsigned connect, unsigned iface, unsigned port, unsigned baud = 38400,
                   const QString& card = QStringLiteral("UNUSED"), const QString& proxy = QStringLiteral("0.0.0.0"))
{
    platform::writeSetting(kCommKey, "Port", port, kMachine);
    platform::writeSetting(kCommKey, "Baud", baud, kMachine);
    platform::writeSetting(kCommKey, "Connect", connect, kMachine);
    platform::writeSetting(kCommKey, "NInterface", iface, kMachine);
    platform::writeSetting(kCommKey, "PCCName", card, kMachine);
    platform::writeSetting(kCommKey, "ProxyAddress", proxy, kMachine);
}

QVariant Stored(const char* name)
{
    return platform::readSetting(kCommKey, name, {}, kMachine);
}

// The index becomes the last digit of a four-digit key name, so 3 gives 0003. It must stay within
// 0 to 9, since 10 would give five digits.
void StoreModem(int index, const QString& port, const QByteArray& subClass)
{
    const QString key = QStringLiteral("System\\CurrentControlSet\\Services\\Class\\Modem\\000%1").arg(index);
    platform::writeSetting(key, "AttachedTo", port, kMachine);
    // A null array leaves PortSubClass unwritten, which is how a test makes a modem without a
    // subclass. An empty but non-null array would still be written.
    if (!subClass.isNull())
        platform::writeSetting(key, "PortSubClass", subClass, kMachine);
}

// Looks a control up by its object name, which for several controls is a number in text form.
// ASSERT_NE cannot be used in a function that returns a value, so a wrong name is reported and
// null is returned; callers dereference the result at once and need a name that exists.
template <class T> T* Control(QWidget& dialog, const char* name)
{
    T* control = dialog.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Selects an entry as a user would: the index is changed first, then the matching handler is
// called by hand, so the handler sees the new selection. Only "1216" goes to the interface
// handler; "Port" and "Baud" both go to the port handler.
void Choose(CCommunicationSettingsDlg& d, const char* list, const QString& entry)
{
    auto* combo = Control<QComboBox>(d, list);
    const int index = combo->findText(entry);
    // findText gives -1 for an entry the list does not offer. The assertion then leaves this
    // helper only, and the calling test runs on with the old selection.
    ASSERT_GE(index, 0) << entry.toStdString();
    combo->setCurrentIndex(index);
    if (QByteArray(list) == "1216")
        d.OnSelchangeInterface();
    else
        d.OnSelchangePort();
}

QString Selection(CCommunicationSettingsDlg& d, const char* list)
{
    return Control<QComboBox>(d, list)->currentText();
}

// Keeps the order of the list, so comparing the result with an expected list checks order and
// duplicates as well as content.
QStringList Entries(CCommunicationSettingsDlg& d, const char* list)
{
    QStringList entries;
    auto* combo = Control<QComboBox>(d, list);
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Every test starts with NORTH as the current network, a direct RUDE connection on COM1 stored,
// and no recorded messages.
class CommunicationSettingsDlgTest : public NetworkViewTest {
protected:
    void SetUp() override
    {
        // The base class goes first because AddNetwork and Current() work on what it sets up. The
        // messages are cleared last, so that none raised during the preparation count in a test.
        NetworkViewTest::SetUp();
        m_network = AddNetwork("NORTH", {{1, "R", 2}});
        Current()->SetCurrentNetwork(m_network);
        StoreSettings(0, 0, 1);
        testsupport::messages().clear();
    }
    // The group is found by its exact title. Without a match the result is null, and the tests
    // dereference it directly, so a changed title has to be changed here too.
    static QGroupBox* UserGroup(CCommunicationSettingsDlg& d)
    {
        for (QGroupBox* group : d.findChildren<QGroupBox*>())
            if (group->title() == "Enter User details")
                return group;
        return nullptr;
    }
    CNetwork* m_network = nullptr;
};

// Each row starts from the same stored settings, makes its choices through a lambda and presses
// OK. Values the row does not touch must come back as they were: the modem row picks only COM5, so
// interface 0 and baud 38400 remain.
TEST_F(CommunicationSettingsDlgTest, EachConnectionStoresItsSettings)
{
    const struct {
        const char* what;
        std::function<void(CCommunicationSettingsDlg&)> choose;
        unsigned connect, iface, port, baud;
        QString card, proxy;
    } cases[] = {
        {"Direct, PCLTA in the third slot",
         [](CCommunicationSettingsDlg& d) {
             // The interface has to be chosen before the port, because its handler refills the
             // port list. PCCLON3 is not among the COM ports that RUDE offers. The slot is then
             // stored twice, as port number 3 and as the card name.
             Choose(d, "1216", "PCLTA");
             Choose(d, "Port", "PCCLON3");
         },
         0, 2, 3, 38400, "PCCLON3", "0.0.0.0"},
        {"Direct, Tidewire on COM4",
         [](CCommunicationSettingsDlg& d) {
             // No baud rate is chosen here, yet 115200 is expected instead of the 38400 stored
             // before: it follows from choosing this interface.
             Choose(d, "1216", "Tidewire");
             Choose(d, "Port", "COM4");
         },
         0, 3, 4, 115200, "UNUSED", "0.0.0.0"},
        {"Direct, RUDE on COM2 at 9600",
         [](CCommunicationSettingsDlg& d) {
             Choose(d, "Port", "COM2");
             Choose(d, "Baud", "9600");
         },
         0, 0, 2, 9600, "UNUSED", "0.0.0.0"},
        {"Modem on COM5",
         [](CCommunicationSettingsDlg& d) {
             d.OnModem();
             Choose(d, "Port", "COM5");
         },
         1, 0, 5, 38400, "UNUSED", "0.0.0.0"},
        {"Wan through the proxy 10.1.2.3",
         [](CCommunicationSettingsDlg& d) {
             d.OnWan();
             Control<CIPAddressCtrl>(d, "ProxyAddress")->setText("10.1.2.3");
             // User and password are needed because NORTH is the current network; with either one
             // empty, OK would be refused.
             Control<QLineEdit>(d, "1404")->setText("ADMIN");
             Control<QLineEdit>(d, "1072")->setText("secret");
         },
         2, 0, 1, 38400, "UNUSED", "10.1.2.3"},
        {"Wan without an address",
         [](CCommunicationSettingsDlg& d) {
             // The address field is left alone, which is accepted and stored as 0.0.0.0. The user
             // details are still required.
             d.OnWan();
             Control<QLineEdit>(d, "1404")->setText("ADMIN");
             Control<QLineEdit>(d, "1072")->setText("secret");
         },
         2, 0, 1, 38400, "UNUSED", "0.0.0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the 115200 stored by the Tidewire row would still be there when the next
        // row opens its dialog.
        StoreSettings(0, 0, 1);
        CCommunicationSettingsDlg dialog;
        // The dialog is neither shown nor executed, so its initialisation and the button handlers
        // are called directly.
        dialog.OnInitDialog();
        c.choose(dialog);
        dialog.OnOK();
        // A new QDialog has the result Rejected, so Accepted can only come from the OK above. The
        // recorded messages are printed on failure to show why it was refused.
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << testsupport::messages().texts().join('\n').toStdString();
        EXPECT_EQ(Stored("Connect").toUInt(), c.connect);
        EXPECT_EQ(Stored("NInterface").toUInt(), c.iface);
        EXPECT_EQ(Stored("Port").toUInt(), c.port);
        EXPECT_EQ(Stored("Baud").toUInt(), c.baud);
        EXPECT_EQ(Stored("PCCName").toString(), c.card);
        EXPECT_EQ(Stored("ProxyAddress").toString(), c.proxy);
        EXPECT_EQ(dialog.ConnectionType(), int(c.connect));
        EXPECT_EQ(dialog.InterfaceIndex(), int(c.iface));
    }
    // The messages are not cleared between the rows, so this one check covers all of them.
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

// The reverse of the previous test: settings are written first, and the dialog must show them in
// its controls, including which controls are enabled or hidden.
TEST_F(CommunicationSettingsDlgTest, OpeningShowsWhatIsStored)
{
    // Adds COM12 to the port list, which the rows with port 12 depend on.
    StoreModem(0, "COM12", QByteArray(1, '\x02'));
    const struct {
        const char* what;
        unsigned connect, iface, port, baud;
        QString card, proxy;
        const char* checked;
        const char* portLabel;
        // The underscore sets the expected port text apart from the stored port number. It is not
        // compared for Wan, where the port list is hidden.
        QString port_, baudText, ifaceText;
        bool baudEnabled, interfaceShown, typesEnabled;
    } cases[] = {
        {"RUDE", 0, 0, 3, 14400, "UNUSED", "0.0.0.0", "Direct", commdlgstr::PORT_USED, "COM3", "14400", "RUDE", true,
         true, true},
        // The modem's port after COM10 is found again by its number.
        {"RUDE on a modem's port", 0, 0, 12, 38400, "UNUSED", "0.0.0.0", "Direct", commdlgstr::PORT_USED, "COM12",
         "38400", "RUDE", true, true, true},
        {"Tidewire", 0, 3, 4, 115200, "UNUSED", "0.0.0.0", "Direct", commdlgstr::PORT_USED, "COM4", "115200",
         "Tidewire", false, true, true},
        {"PC card", 0, 1, 2, 38400, "PCCLON2", "0.0.0.0", "Direct", commdlgstr::SLOT_USED, "PCCLON2", "38400",
         "PCMCIA", false, true, false},
        {"Modem", 1, 0, 12, 38400, "UNUSED", "0.0.0.0", "Modem", commdlgstr::PORT_USED, "COM12", "38400", "RUDE",
         false, false, true},
        {"Wan", 2, 0, 1, 38400, "UNUSED", "10.1.2.3", "Wan", commdlgstr::PROXY_IP_ADDRESS, "", "38400", "VN36B",
         false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreSettings(c.connect, c.iface, c.port, c.baud, c.card, c.proxy);
        CCommunicationSettingsDlg dialog;
        dialog.OnInitDialog();
        EXPECT_TRUE(Control<QRadioButton>(dialog, c.checked)->isChecked());
        EXPECT_EQ(Control<QLabel>(dialog, "PortLabel")->text(), c.portLabel);
        if (c.connect == 2) {
            // isHidden is used because the dialog is never shown: isVisible would be false for
            // every control, while isHidden tells only whether the control itself was hidden.
            EXPECT_TRUE(Control<QComboBox>(dialog, "Port")->isHidden());
            EXPECT_FALSE(Control<CIPAddressCtrl>(dialog, "ProxyAddress")->isHidden());
            EXPECT_EQ(Control<CIPAddressCtrl>(dialog, "ProxyAddress")->text(), c.proxy);
            // Interface 0 is stored in this row, which means RUDE for a direct connection, but Wan
            // offers its own single entry.
            EXPECT_EQ(Entries(dialog, "1216"), QStringList{"VN36B"});
        } else {
            // The list has a gap after COM10, so COM12 stands at index 10 and not at 11. A
            // selection computed as port number minus one would miss it.
            EXPECT_EQ(Selection(dialog, "Port"), c.port_);
            EXPECT_TRUE(Control<CIPAddressCtrl>(dialog, "ProxyAddress")->isHidden());
        }
        EXPECT_EQ(Selection(dialog, "Baud"), c.baudText);
        EXPECT_EQ(Control<QComboBox>(dialog, "Baud")->isEnabled(), c.baudEnabled);
        EXPECT_EQ(Selection(dialog, "1216"), c.ifaceText);
        EXPECT_EQ(!Control<QComboBox>(dialog, "1216")->isHidden(), c.interfaceShown);
        EXPECT_EQ(Control<QRadioButton>(dialog, "Wan")->isEnabled(), c.typesEnabled);
        // Disabled types say why, and how to have them.
        EXPECT_EQ(!Control<QLabel>(dialog, "TypesNote")->isHidden(), !c.typesEnabled);
        if (!c.typesEnabled) {
            EXPECT_TRUE(Control<QLabel>(dialog, "TypesNote")->text().contains("\"RUDE\""));
        }
        if (c.connect == 2)
            testsupport::screenshot(&dialog, QStringLiteral("communication-settings-wan"));
        if (c.iface == 1) {
            testsupport::screenshot(&dialog, QStringLiteral("communication-settings-pccard"));
            // Every slot offered is one the communication library opens.
            for (const QString& slot : Entries(dialog, "Port"))
                EXPECT_NE(PCCardSlotNumber(slot), 0) << slot.toStdString();
        }
        // What was shown is stored again unchanged, the modem's port too.
        if (c.connect != 2) {
            // Wan is left out because no user details were entered for NORTH in this test. OK
            // would be refused with a message, and the check for no messages at the end would
            // fail.
            dialog.OnOK();
            EXPECT_EQ(Stored("Port").toUInt(), c.port);
            EXPECT_EQ(Stored("NInterface").toUInt(), c.iface);
        }
    }
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

// Five of the six modems below test a reason to skip or accept a port beyond the plain case of the
// first. Only COM12 and COM15 may join the ten standard ports.
TEST_F(CommunicationSettingsDlgTest, TheModemsAttachedToPortsOfTheirOwnAddThemOnce)
{
    StoreModem(0, "COM12", QByteArray(1, '\x02'));
    StoreModem(1, "COM3", QByteArray(1, '\x02'));   // already offered
    StoreModem(2, "COM13", QByteArray("\x01\x02", 2)); // not a port of its own
    StoreModem(3, "COM14", QByteArray());             // no subclass
    StoreModem(9, "COM12", QByteArray(1, '\x02'));   // the same port again
    // No modem 4 is stored here, so COM15 is found only if the search goes on past a missing
    // index. Its two-byte subclass is accepted like the single byte of COM12, unlike the one of
    // COM13.
    StoreModem(5, "COM15", QByteArray("\x02\x00", 2));
    CCommunicationSettingsDlg dialog;
    dialog.OnInitDialog();
    const QStringList expected{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8",
                               "COM9", "COM10", "COM12", "COM15"};
    EXPECT_EQ(dialog.PortNames(), expected);
    EXPECT_EQ(Entries(dialog, "Port"), expected);
    // Changing the interface replaces the COM ports with the card slots. Going back to RUDE must
    // then rebuild the list from the start; appending to it would show ports twice.
    Choose(dialog, "1216", "PCMCIA");
    EXPECT_EQ(Entries(dialog, "Port").size(), 10) << "the card slots";
    EXPECT_FALSE(Control<QLabel>(dialog, "TypesNote")->isHidden()) << "why Wan is not offered";
    Choose(dialog, "1216", "RUDE");
    EXPECT_EQ(Entries(dialog, "Port"), expected) << "asked again, each port still once";
    EXPECT_TRUE(Control<QLabel>(dialog, "TypesNote")->isHidden());
    EXPECT_TRUE(Control<QRadioButton>(dialog, "Wan")->isEnabled());
}

TEST_F(CommunicationSettingsDlgTest, TheProxyAddressAndTheUserDetailsAreChecked)
{
    const struct {
        const char* what;
        // The fields are filled one by one, since a partly filled address such as 10, 1, nothing,
        // 3 is to be tested as a user would leave it.
        QStringList parts; // the four fields
        const char* user;
        const char* password;
        QString message; // empty: accepted
    } cases[] = {
        {"nothing entered", {"", "", "", ""}, "ADMIN", "secret", {}},
        {"broadcast", {"255", "255", "255", "255"}, "ADMIN", "secret", commdlgstr::INVALID_IP_ADDRESS},
        {"partly filled", {"10", "1", "", "3"}, "ADMIN", "secret", commdlgstr::INVALID_IP_ADDRESS},
        {"no user", {"10", "1", "2", "3"}, "", "secret", commdlgstr::USER_NAME_EMPTY},
        {"no password", {"10", "1", "2", "3"}, "ADMIN", "", commdlgstr::PASSWORD_EMPTY},
        {"complete", {"10", "1", "2", "3"}, "ADMIN", "secret", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::messages().clear();
        // Puts Connect back to 0 for each row, so that a 2 afterwards proves this row stored its
        // settings and a 0 proves a refused OK stored nothing.
        StoreSettings(0, 0, 1);
        CCommunicationSettingsDlg dialog;
        dialog.OnInitDialog();
        // Shown here, unlike in the other tests, because a refused OK is recognised by the dialog
        // still being visible. The result alone would not tell, as it is Rejected both before and
        // after a refusal.
        dialog.show();
        // Leaves another interface selected before the switch, so that VN36B must be set by OnWan
        // itself.
        Choose(dialog, "1216", "Tidewire");
        dialog.OnWan();
        EXPECT_EQ(Selection(dialog, "1216"), "VN36B") << "after Tidewire too";
        for (int i = 0; i < 4; ++i)
            Control<CIPAddressCtrl>(dialog, "ProxyAddress")->Field(i)->setText(c.parts[i]);
        Control<QLineEdit>(dialog, "1404")->setText(c.user);
        Control<QLineEdit>(dialog, "1072")->setText(c.password);
        dialog.OnOK();
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(testsupport::messages().texts().isEmpty());
            EXPECT_EQ(Stored("Connect").toUInt(), 2u);
        } else {
            EXPECT_TRUE(dialog.isVisible()) << "stays open";
            // Comparing the whole list also proves that exactly one message appeared.
            EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
            EXPECT_EQ(Stored("Connect").toUInt(), 0u) << "nothing stored";
        }
        dialog.hide();
    }
}

TEST_F(CommunicationSettingsDlgTest, TheUserDetailsOfTheOpenNetworkStayInMemoryOnly)
{
    // Wan is stored beforehand, so the dialog opens with the user details showing and no call of
    // OnWan is needed.
    StoreSettings(2, 0, 1, 38400, "UNUSED", "10.1.2.3");
    {
        CCommunicationSettingsDlg dialog;
        dialog.OnInitDialog();
        EXPECT_FALSE(UserGroup(dialog)->isHidden());
        EXPECT_EQ(Control<QLineEdit>(dialog, "1072")->echoMode(), QLineEdit::Password);
        Control<QLineEdit>(dialog, "1404")->setText("ADMIN");
        Control<QLineEdit>(dialog, "1072")->setText("Pa55-secret");
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.UserName(), "ADMIN");
        EXPECT_EQ(dialog.Password(), "Pa55-secret");
    }
    const auto& cache = m_app->m_networkCommMap;
    ASSERT_TRUE(cache.contains("Plant"));
    bool found = false;
    // All three fields must match in the same record. Other records may be present, so a match
    // found once is kept through the loop.
    for (const CTestApp::NetworkCommRecord& record : cache["Plant"])
        found = found || (record.network == "NORTH" && record.user == "ADMIN" && record.password == "Pa55-secret");
    EXPECT_TRUE(found);

    // Reopened, the details come back from the cache; Cancel changes nothing.
    {
        CCommunicationSettingsDlg dialog;
        dialog.OnInitDialog();
        EXPECT_EQ(Control<QLineEdit>(dialog, "1404")->text(), "ADMIN");
        EXPECT_EQ(Control<QLineEdit>(dialog, "1072")->text(), "Pa55-secret");
        Control<QLineEdit>(dialog, "1072")->setText("other");
        // The changed password is dropped by rejecting the dialog; the next one opened must show
        // the earlier password again.
        dialog.reject();
    }
    {
        CCommunicationSettingsDlg dialog;
        dialog.OnInitDialog();
        EXPECT_EQ(Control<QLineEdit>(dialog, "1072")->text(), "Pa55-secret");
    }

    // Another network of the project starts without details.
    CNetwork* south = AddNetwork("SOUTH", {{1, "S", 1}});
    // The project stays the same and only the current network changes, so empty fields here show
    // that details are kept per network and not per project.
    Current()->SetCurrentNetwork(south);
    {
        CCommunicationSettingsDlg dialog;
        dialog.OnInitDialog();
        EXPECT_TRUE(Control<QLineEdit>(dialog, "1404")->text().isEmpty());
        EXPECT_TRUE(Control<QLineEdit>(dialog, "1072")->text().isEmpty());
    }

    // Neither the settings, the project nor the trace hold the password.
    for (const QString& file : {platform::settingsFilePath(), Current()->ProjectDatabase()->GetDatabaseName(),
                                CTestApp::TraceLogPath()}) {
        // Checked after the details were accepted and read back from memory, so the password has
        // been in use by the time these three files are searched for it.
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(FileBytes(file).contains("Pa55-secret"));
    }

    // Without a current network there are no user details to show.
    Current()->SetCurrentNetwork(nullptr);
    {
        CCommunicationSettingsDlg dialog;
        dialog.OnInitDialog();
        EXPECT_TRUE(UserGroup(dialog)->isHidden());
        dialog.OnWan();
        EXPECT_TRUE(UserGroup(dialog)->isHidden());
        // Wan is selected with an empty user and password, which is refused while a network is
        // current. Without one, the check of the details does not apply.
        dialog.OnOK();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << "no details asked for";
    }

    // The cache goes with the program.
    m_app->ExitInstance();
    m_started = false;
    // The application object still exists after ExitInstance, so the map can be read here and must
    // have been emptied by that call.
    EXPECT_TRUE(m_app->m_networkCommMap.isEmpty());
}

TEST_F(CommunicationSettingsDlgTest, ConnectShowsTheNoticeWhileItConnectsAndTakesItAwayBeforeAnyMessage)
{
    CMainFrame* frame = m_app->MainFrame();
    // The notice exists only during the attempt, so the hook copies what it sees into these locals
    // for checking afterwards. caption starts as true so that the check fails if the hook never
    // ran.
    QString shown;
    bool caption = true;
    // Runs while the connection is being opened. The assertion inside leaves only the lambda, in
    // which case shown stays empty and the comparison below fails too.
    m_comm->duringOpen = [&] {
        auto* notice = qobject_cast<CConnectionProgressDlg*>(ConnectionProgressWindow(frame));
        ASSERT_NE(notice, nullptr);
        shown = notice->Text();
        caption = !notice->windowTitle().isEmpty();
        EXPECT_TRUE(notice->isVisible());
    };
    for (int opened : {1, 0}) {
        SCOPED_TRACE(opened);
        m_comm->openResult = opened;
        shown.clear();
        // ConnectNetwork blocks in the modal settings dialog, so the OK has to be queued
        // beforehand. The timer fires once the dialog's event loop runs, and each pass needs its
        // own because it fires a single time.
        QTimer::singleShot(0, [] {
            auto* settings = qobject_cast<CCommunicationSettingsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(settings, nullptr);
            // SetUp stored a direct connection, so OK is accepted without an address or user
            // details.
            settings->OnOK();
        });
        EXPECT_EQ(ConnectNetwork(frame), opened);
        EXPECT_EQ(shown, commdlgstr::CONNECTION_IN_PROGRESS);
        EXPECT_FALSE(caption);
        EXPECT_EQ(ConnectionProgressWindow(frame), nullptr) << "gone once the attempt ended";
        // After a failed attempt there is no connection to end.
        if (opened)
            DisconnectNetwork(frame);
    }
    // The hook holds references to locals of this test, while m_comm belongs to the fixture and
    // lives on after the test body, so it must not keep the hook.
    m_comm->duringOpen = {};
}
