// The Connect and Disconnect commands, over a stand-in and over the communication library joined to
// simulated devices; the New Project, Open Project and Open Network dialogs on the way there.
#include "CCommunicationSettingsDlg.h"
#include "CMainFrame.h"
#include "CNewProjectDlg.h"
#include "COpenNetworkDlg.h"
#include "COpenProjectDlg.h"
#include "CommState.h"
#include "LonKit.h"
#include "ModemLine.h"
#include "ModemSimulator.h"
#include "NetworkConnect.h"
#include "NetworkViewFixture.h"
#include "Settings.h"
#include "Simulator.h"
#include "TidewireSimulator.h"
#include "ZazaDariKit.h"
#include "strings.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QLineEdit>
#include <QTimer>

namespace {

const char* const kCommKey = "SOFTWARE\\Velmora Inc\\Trellan\\Comm";

void storeSettings(unsigned connect, unsigned iface, const QString& card = QStringLiteral("UNUSED"))
{
    const auto lm = platform::Hive::LocalMachine;
    platform::writeSetting(kCommKey, "Port", 1u, lm);
    platform::writeSetting(kCommKey, "Baud", 38400u, lm);
    platform::writeSetting(kCommKey, "Connect", connect, lm);
    platform::writeSetting(kCommKey, "NInterface", iface, lm);
    platform::writeSetting(kCommKey, "PCCName", card, lm);
    platform::writeSetting(kCommKey, "ProxyAddress", QStringLiteral("0.0.0.0"), lm);
}

// Answers the Communication Settings dialog once it is up: adjusts it, then OK (or Cancel).
void answerSettings(std::function<void(CCommunicationSettingsDlg&)> adjust, bool ok = true)
{
    QTimer::singleShot(0, [adjust, ok] {
        auto* dialog = qobject_cast<CCommunicationSettingsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (adjust)
            adjust(*dialog);
        if (ok) {
            dialog->OnOK();
            // A refusal leaves it open: end it so the test goes on.
            if (dialog->isVisible())
                dialog->reject();
        } else {
            dialog->reject();
        }
    });
}

void setText(QWidget& dialog, const char* id, const QString& text)
{
    auto* edit = dialog.findChild<QLineEdit*>(id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

} // namespace

class ConnectCommandTest : public NetworkViewTest {
protected:
    void SetUp() override
    {
        NetworkViewTest::SetUp();
        m_network = AddNetwork("NORTH", {{1, "R", 2}});
        Current()->SetCurrentNetwork(m_network);
        storeSettings(0, 1, "PCCLON1");
    }
    CMainFrame* Frame() { return m_app->MainFrame(); }
    CNetwork* m_network = nullptr;
};

TEST_F(ConnectCommandTest, FailedAttemptsLeaveTheFrameOfflineAndReady)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void(CCommunicationSettingsDlg&)> adjust;
        bool ok;
        QStringList messages;
        int opens;
    };
    const QString vn36bError = QStringLiteral("no link");
    const Case cases[] = {
        {"cancelled", [] {}, {}, false, {}, 0},
        {"no settings object", [this] { m_comm->hasSettings = false; }, {}, true, {}, 0},
        {"link refused", [this] { m_comm->openResult = 0; }, {}, true, {LoadString(IDS_UNABLE_TO_CONNECT)}, 1},
        {"link refused with its reason",
         [this] {
             m_comm->openResult = 0;
             m_comm->connectError = QStringLiteral("No answer from the LON channel at 127.0.0.1:1628");
         },
         {}, true, {LoadString(IDS_UNABLE_TO_CONNECT) + "\n\nNo answer from the LON channel at 127.0.0.1:1628"}, 1},
        {"proxy without host or address",
         [this] {
             m_network->SetHostName({});
             m_network->SetIPAddress(QStringLiteral("0.0.0.0"));
         },
         [](CCommunicationSettingsDlg& d) {
             d.OnWan();
             setText(d, "1404", "ADMIN");
             setText(d, "1072", "secret");
         },
         true, {LoadString(IDS_INVALID_VN36B_HOST)}, 0},
        {"proxy refused",
         [this] {
             m_network->SetIPAddress(QStringLiteral("10.1.2.3"));
             m_comm->openResult = 0;
         },
         [](CCommunicationSettingsDlg& d) {
             d.OnWan();
             setText(d, "1404", "ADMIN");
             setText(d, "1072", "secret");
         },
         true, {vn36bError}, 1},
    };
    for (const Case& c : cases) {
        m_comm->hasSettings = true;
        m_comm->openResult = 1;
        m_comm->connectError.clear();
        m_comm->opens.clear();
        m_comm->settings = CommSettings{1, 0, 1};
        testsupport::messages().clear();
        Frame()->SetPaneText(1, QStringLiteral("OFFLINE"));
        c.arrange();
        answerSettings(c.adjust, c.ok);
        EXPECT_EQ(ConnectNetwork(Frame()), 0) << c.what;
        EXPECT_EQ(testsupport::messages().texts(), c.messages) << c.what;
        EXPECT_EQ(m_comm->opens.size(), c.opens) << c.what;
        EXPECT_EQ(Current()->ConnectedNetwork(), nullptr) << c.what;
        EXPECT_FALSE(IsConnectionInProgress(Frame())) << c.what;
        EXPECT_EQ(ConnectionProgressWindow(Frame()), nullptr) << c.what;
        EXPECT_TRUE(Frame()->TreeControl()->isEnabled()) << c.what;
        EXPECT_EQ(Frame()->PaneText(1), "OFFLINE") << c.what;
        if (c.ok) {
            EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_READY)) << c.what;
        }
    }
}

TEST_F(ConnectCommandTest, TheProxyConnectionTakesTheLoginAndAnAddressOtherThanZeros)
{
    m_network->SetIPAddress(QStringLiteral("10.1.2.3"));
    answerSettings([](CCommunicationSettingsDlg& d) {
        d.OnWan();
        setText(d, "1404", "ADMIN");
        setText(d, "1072", "secret");
    });
    EXPECT_EQ(ConnectNetwork(Frame()), 1);
    ASSERT_EQ(m_comm->opens.size(), 1);
    EXPECT_EQ(m_comm->opens[0].section('|', 1, 1), "10.1.2.3;ADMIN=secret");
    EXPECT_EQ(m_app->m_nConnectionType, 2);
    EXPECT_EQ(m_app->m_nNetworkInterfaceIndex, 0);
    EXPECT_EQ(Frame()->WorkingMode(), CMainFrame::Mode::Connected);
    EXPECT_EQ(Frame()->PaneText(1), "ONLINE");
    EXPECT_EQ(platform::readSetting(kCommKey, "Connect", 0, platform::Hive::LocalMachine).toInt(), 2);

    DisconnectNetwork(Frame());
    EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
    EXPECT_EQ(Frame()->PaneText(1), "OFFLINE");
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_READY));
    EXPECT_EQ(Frame()->WorkingMode(), CMainFrame::Mode::Offline);
}

// While the connection waits on the clock, the window goes on drawing: the settings dialog is gone
// and the wait box shows. With LUMETRA_SCREENSHOT_DIR set, the screen is grabbed at that moment.
TEST_F(ConnectCommandTest, TheWindowKeepsDrawingWhileTheConnectionWaits)
{
    Frame()->show();
    bool checked = false;
    m_comm->duringOpen = [this, &checked] {
        platform::SystemClock clock; // a real wait, as the device makes it
        clock.sleep(400);
        QWidget* wait = ConnectionProgressWindow(Frame());
        ASSERT_NE(wait, nullptr);
        EXPECT_TRUE(wait->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the settings dialog is closed";
        const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
        if (!shots.isEmpty() && QGuiApplication::primaryScreen())
            QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/connect-waiting.png");
        checked = true;
    };
    answerSettings({});
    EXPECT_EQ(ConnectNetwork(Frame()), 1);
    EXPECT_TRUE(checked);
    m_comm->duringOpen = {};
    DisconnectNetwork(Frame());
}

TEST_F(ConnectCommandTest, DisconnectEndsInTheProjectStateEvenWhenClosingFails)
{
    answerSettings({});
    ASSERT_EQ(ConnectNetwork(Frame()), 1);
    m_comm->closeResult = 0;
    DisconnectNetwork(Frame());
    EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
    EXPECT_EQ(Frame()->WorkingMode(), CMainFrame::Mode::Offline);
}

// The program over the communication library and simulated devices on an in-process channel. While
// the link opens, the user tries the other network's tab.
class OnlineTest : public NetworkViewTest {
protected:
    // Forwards to the real services; tries a tab change while the connection is being opened.
    struct ProbingComm : CommServices {
        std::unique_ptr<CommServices> real = CreateLonCommServices();
        std::function<void()> whileOpening;
        int InitializeTAPI() override { return real->InitializeTAPI(); }
        void UnInitializeTAPI() override { real->UnInitializeTAPI(); }
        bool GetCommParameters(CommSettings& s) override { return real->GetCommParameters(s); }
        int OpenComm(const QString& t, const QString& d, int i, int id, int l) override
        {
            if (whileOpening)
                whileOpening();
            return real->OpenComm(t, d, i, id, l);
        }
        int CloseComm(int f) override { return real->CloseComm(f); }
        QString GetLastErrorText() override { return real->GetLastErrorText(); }
        int CreateLonChildWindow(QObject* w) override { return real->CreateLonChildWindow(w); }
        int CloseLonChildWindow() override { return real->CloseLonChildWindow(); }
        int QueryLocalInterfaceStatus() override { return real->QueryLocalInterfaceStatus(); }
    };

    void SetUp() override
    {
        AppTest::SetUp();
        std::string error;
        ASSERT_TRUE(m_devices.Load("device AHU-1 type=1 neuron=04A5C1000303 domain=123456 subnet=1 node=1\n"
                                   "  nv 5 nroPgmVer 6 000000000104\n",
                                   error))
            << error;
        m_app.reset();
        auto comm = std::make_unique<ProbingComm>();
        m_probe = comm.get();
        m_app = std::make_unique<CTestApp>(std::move(comm));
        ASSERT_EQ(Start(), 1);
    }
    void TearDown() override
    {
        m_view.reset();
        if (m_app && m_app->Workspace().CurrentProject())
            m_app->Workspace().CurrentProject()->Close();
        AppTest::TearDown();
    }

    SimulatedDevices m_devices;
    ProbingComm* m_probe = nullptr;
};

TEST_F(OnlineTest, ANewProjectsNetworkGoesOnlineWhileTheOtherTabWaits)
{
    // New Project proposes a free name and a folder under its base.
    CNewProjectDlg newProject(m_app->Workspace());
    newProject.SetBaseDirectory(m_dir.path());
    ASSERT_TRUE(newProject.OnInitDialog());
    auto* name = newProject.findChild<QLineEdit*>("1000");
    EXPECT_EQ(name->text(), "NEW_PROJECT_1");
    name->setText("SITE");
    newProject.OnChangeName();
    EXPECT_EQ(newProject.Directory(), m_dir.path() + "/SITE");
    newProject.OnOK();
    ASSERT_EQ(newProject.result(), QDialog::Accepted);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetName(), "SITE");
    EXPECT_EQ(m_app->MainFrame()->windowTitle(), LoadString(IDS_APP_TITLE) + " - SITE");

    // Reopened through Open Project, which closes it first.
    testsupport::messages().answer(platform::IDYES);
    COpenProjectDlg openProject(m_app->Workspace());
    ASSERT_TRUE(openProject.OnInitDialog());
    EXPECT_EQ(Current(), nullptr);
    openProject.SelectProject("SITE");
    openProject.OnOK();
    ASSERT_EQ(openProject.result(), QDialog::Accepted);
    ASSERT_NE(Current(), nullptr);

    for (const char* network : {"NORTH", "SOUTH"}) {
        CNetwork added(Current());
        added.SetName(network);
        added.SetDomain0ID(0x123456);
        added.SetDomain0Length(3);
        ASSERT_EQ(Current()->AddNetwork(&added), 1);
    }
    CTestView& view = View();
    for (const char* network : {"NORTH", "SOUTH"}) {
        COpenNetworkDlg openNetwork(*Current());
        openNetwork.OnInitDialog();
        EXPECT_TRUE(openNetwork.Offered().contains(network));
        openNetwork.SelectNetwork(network);
        openNetwork.OnOK();
        ASSERT_EQ(openNetwork.result(), QDialog::Accepted);
        view.AddNetworkTab(Current()->OpenNetworks().back());
    }
    {
        COpenNetworkDlg none(*Current());
        none.OnInitDialog();
        EXPECT_TRUE(none.Offered().isEmpty());
        testsupport::messages().clear();
        none.OnOK();
        EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_NO_NETWORK_SELECTED)});
    }
    QApplication::processEvents();
    ClickTab(0);
    CNetwork* north = Current()->CurrentNetwork();
    ASSERT_EQ(north->GetName(), "NORTH");

    storeSettings(0, 2, "UNUSED");
    int activeWhileBusy = -1;
    bool busySeen = false;
    m_probe->whileOpening = [&] {
        busySeen = IsConnectionInProgress(m_app->MainFrame()) && ConnectionProgressWindow(m_app->MainFrame());
        ClickTab(1);
        activeWhileBusy = view.TabWindow()->TabGetActiveTab();
    };
    // A PC LON card in the first slot reaches the simulated channel.
    answerSettings([](CCommunicationSettingsDlg& d) {
        auto* iface = d.findChild<QComboBox*>("1216");
        iface->setCurrentIndex(2); // PCLTA
        d.OnSelchangeInterface();
    });
    testsupport::messages().clear();
    ASSERT_EQ(ConnectNetwork(m_app->MainFrame()), 1) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_TRUE(busySeen);
    EXPECT_EQ(activeWhileBusy, 0) << "the other tab refused the change while busy";
    EXPECT_EQ(Current()->CurrentNetwork(), north);
    EXPECT_EQ(Current()->ConnectedNetwork(), north);
    EXPECT_EQ(m_app->MainFrame()->PaneText(1), "ONLINE");
    EXPECT_EQ(m_app->MainFrame()->WorkingMode(), CMainFrame::Mode::Connected);
    EXPECT_TRUE(comm::connectionState().open);
    EXPECT_EQ(platform::readSetting(kCommKey, "PCCName", QString(), platform::Hive::LocalMachine).toString(),
              "PCCLON1");
    EXPECT_EQ(m_app->Communication()->QueryLocalInterfaceStatus(), 1);

    // Once on line the other tab can be entered again; it is not the connected network.
    m_probe->whileOpening = nullptr;
    ClickTab(1);
    EXPECT_EQ(Current()->CurrentNetwork()->GetName(), "SOUTH");
    EXPECT_EQ(m_app->MainFrame()->WorkingMode(), CMainFrame::Mode::Offline);
    ClickTab(0);
    DisconnectNetwork(m_app->MainFrame());
    EXPECT_EQ(m_app->MainFrame()->PaneText(1), "OFFLINE");
    EXPECT_FALSE(comm::connectionState().open);
}

// The program started with its own communication services: start-up brings up its modem line, and a
// network with a telephone number is dialled through the simulated modem, behind which a Tidewire
// device answers; hanging up ends the call.
class ModemConnectTest : public AppTest, public ProjectSteps<ModemConnectTest> {
protected:
    friend class ProjectSteps<ModemConnectTest>;

    void SetUp() override
    {
        AppTest::SetUp();
        platform::setInstallDirectory(testsupport::binDirectory());
        comm::connectionState() = comm::ConnectionState();
        // Slow enough virtual time that the far end answers within the 3 s detection window.
        m_clock.setQuantum(5);
        ASSERT_TRUE(m_modem.isOpen());
        tidewiresim::TidewireSimulator::Node node;
        node.domains[0] = QByteArray::fromHex("123456000000" "79f903" "ffffffffffff");
        m_device.setNode(node);
        m_modem.setFarEnd(std::make_shared<modemsim::RelayFarEnd>(m_device.devicePath(), "TWIRE",
                                                                  QByteArray("TWIRE_ACK", 10)));
        platform::writeSetting(modemline::kModemsKey, "COM5", m_modem.devicePath());
        modeltest::UseCommSettings(1, 0, QStringLiteral("UNUSED"), 5, 38400);
        m_app = std::make_unique<CTestApp>(CreateLonCommServices());
        ASSERT_EQ(Start(), 1);
    }
    void TearDown() override
    {
        if (m_app && Current())
            Current()->Close();
        AppTest::TearDown();
        platform::removeSetting(modemline::kModemsKey, "COM5");
        comm::connectionState() = comm::ConnectionState();
    }
    CWorkspace& Workspace() { return m_app->Workspace(); }

    testsupport::TempDir m_dir;
    tidewiresim::TidewireSimulator m_device;
    modemsim::ModemSimulator m_modem;
};

TEST_F(ModemConnectTest, ANetworkWithATelephoneNumberIsDialledThroughTheModem)
{
    CommServices* comm = m_app->Communication();
    ASSERT_NE(Create("Plant"), nullptr);
    CNetwork* network = AddCurrentNetwork("North", 0x123456, 3);
    ASSERT_NE(network, nullptr);
    network->SetTelephoneNo(" 5551234 ");
    // The line lists its modems on its own thread (each check waits a little for it).
    for (int i = 0; i < 1000 && !comm->Check_If_TAPI_Init_Done(); ++i) {
    }
    ASSERT_EQ(comm->Check_If_TAPI_Init_Done(), 1);

    ASSERT_EQ(network->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(m_modem.dialled(), "5551234");
    EXPECT_TRUE(m_modem.inCall());
    EXPECT_EQ(comm::connectionState().backEnd, comm::kBackEndTidewire);
    EXPECT_EQ(comm->QueryLocalInterfaceStatus(), 1) << "the Tidewire device answers over the call";
    Current()->SetConnectedNetwork(network);
    ASSERT_EQ(network->Disconnect(), 1);
    Current()->SetConnectedNetwork(nullptr);
    EXPECT_FALSE(comm::connectionState().open);
}

TEST_F(ModemConnectTest, ATelephoneNumberThatWouldCommandTheModemIsRefusedNamingTheNetwork)
{
    CommServices* comm = m_app->Communication();
    ASSERT_NE(Create("Plant"), nullptr);
    CNetwork* network = AddCurrentNetwork("North", 0x123456, 3);
    ASSERT_NE(network, nullptr);
    // As a project or a backup may hold it: the dialog's check never saw it.
    network->SetTelephoneNo("5551234\rATS0=1&W");
    for (int i = 0; i < 1000 && !comm->Check_If_TAPI_Init_Done(); ++i) {
    }
    testsupport::messages().clear();
    EXPECT_EQ(network->Connect(), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_NOT_A_DIAL_STRING).arg("North")});
    EXPECT_TRUE(m_modem.commands().filter("S0=1").isEmpty()) << m_modem.commands().join(" | ").toStdString();
    EXPECT_TRUE(m_modem.dialled().isEmpty());
    EXPECT_FALSE(comm::connectionState().open);
}
