// The demo as a user meets it: make run's own set-up in a home of the test's own, lonsim and the
// simulated VN36B over their real transports (UDP, loopback HTTPS), and the main window driven through
// its own commands: the main job (connect, commission, upload, device status, network time, alarms)
// and the edits that once ended the program or lost data.
#include "AppCommands.h"
#include "CAlarmsDlg.h"
#include "CCommissionControllersDlg.h"
#include "CCommunicationSettingsDlg.h"
#include "CControllerPalette.h"
#include "CCorvexFileDialog.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDeleteNetworkDlg.h"
#include "CDocumentItemsDlg.h"
#include "CItemTipListBox.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CNetworkPage.h"
#include "CNetworkTimeSettingsDlg.h"
#include "CNewControllerDlg.h"
#include "CNewNetworkDlg.h"
#include "COnlineDeviceStatusDlg.h"
#include "CProject.h"
#include "CSelectControllerDlg.h"
#include "CSpreadSheet.h"
#include "CSubnet.h"
#include "CTestApp.h"
#include "CTestView.h"
#include "Clock.h"
#include "CommServices.h"
#include "CommState.h"
#include "ControllerModels.h"
#include "ConnectionMgr.h"
#include "DemoProject.h"
#include "IProgressObserver.h"
#include "LonKit.h"
#include "LonsimProgram.h"
#include "ModalDriver.h"
#include "ModalDialogs.h"
#include "Paths.h"
#include "PluginCall.h"
#include "PluginKitStrings.h"
#include "PollingClock.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "QueryRows.h"
#include "Screenshot.h"
#include "Settings.h"
#include "TestSupport.h"
#include "UdpPort.h"
#include "WinHttpDriver.h"
#include "ZazaDariKit.h"
#include "strings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <memory>

namespace {

QString sourceTree()
{
    QFile file(QCoreApplication::applicationDirPath() + "/source-tree.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The port of a simulator's "listening on HOST:PORT" line; 0 without one.
int listeningPort(const QString& said)
{
    static const QRegularExpression line(QStringLiteral("listening on [^\\s:]+:(\\d+)"));
    const QRegularExpressionMatch m = line.match(said);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A program of the build started with arguments, running until stopped; it has started once it said
// "listening".
class Program {
public:
    ~Program() { Stop(); }
    bool Start(const QString& name, const QStringList& arguments, QString* said)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(testsupport::binDirectory() + "/" + name, arguments);
        if (!m_process.waitForStarted(5000))
            return false;
        QString seen;
        for (int waited = 0; waited < 10000 && !seen.contains("listening"); waited += 50) {
            m_process.waitForReadyRead(50);
            seen += QString::fromLocal8Bit(m_process.readAll());
        }
        *said = seen;
        return seen.contains("listening");
    }
    // lonsim's dump of every device (SIGUSR1); empty when it does not come within 10 s.
    QByteArray Dump() { return testsupport::LonsimProgram::ReadDump(m_process); }
    void Stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
};

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; list && i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Virtual time for the program's waits, but its polls for what the devices send from their own
// processes take some real time.
using DemoClock = testsupport::PollingClock;

} // namespace

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString source = sourceTree();
        ASSERT_FALSE(source.isEmpty()) << "the build names no source tree";
        m_savedData = platform::dataDirectory();
        m_savedSettings = platform::settingsFilePath();
        m_savedLogs = platform::logDirectory();
        m_savedRun = platform::runtimeDirectory();

        // make run's set-up, in a home of the test's own.
        const QString home = m_home.path();
        ASSERT_TRUE(QDir().mkpath(home + "/run"));
        QFile::setPermissions(home + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess setup;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
            env.remove(QLatin1String(name));
        env.insert("HOME", home);
        env.insert("XDG_RUNTIME_DIR", home + "/run");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        setup.setProcessEnvironment(env);
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start("bash", {source + "/scripts/run-demo.sh", QDir(testsupport::binDirectory() + "/..").absolutePath(),
                             "--setup-only"});
        ASSERT_TRUE(setup.waitForFinished(120000));
        const QString said = QString::fromLocal8Bit(setup.readAll());
        ASSERT_EQ(setup.exitCode(), 0) << said.toStdString();
        ASSERT_TRUE(said.contains("demo project: DEMO with network BUILDING_A made")) << said.toStdString();

        // The program in this process works on what the script left, as Lumetra does in that home.
        m_data = home + "/.local/share/Lumetra";
        platform::setDataDirectory(m_data);
        platform::setSettingsFilePath(home + "/.config/Lumetra/registry.ini");
        platform::setLogDirectory(home + "/.local/state/Lumetra/logs");
        platform::setRuntimeDirectory(home + "/run");
        platform::setInstallDirectory(testsupport::binDirectory());
        SetGenericDatabaseFolder({});

        // The simulators take the ports the system gives them, and the settings the script wrote are
        // pointed at them: no port is chosen before its user holds it.
        QString heard;
        ASSERT_TRUE(m_lonsim.Start("lonsim", {"--site", source + "/sim/sites/demo.site", "--port", "0"}, &heard))
            << heard.toStdString();
        const int lonPort = listeningPort(heard);
        ASSERT_GT(lonPort, 0) << heard.toStdString();
        ASSERT_TRUE(m_vn36b.Start("vn36bsim",
                                  {"--port", "0", "--certificate", m_data + "/demo/vn36b.pem", "--key",
                                   m_data + "/demo/vn36b.key"},
                                  &heard))
            << heard.toStdString();
        const int vn36bPort = listeningPort(heard);
        ASSERT_GT(vn36bPort, 0) << heard.toStdString();
        ASSERT_TRUE(platform::writeSetting(lonkit::kLinkSettingsKey, "LON 1", QStringLiteral("127.0.0.1:%1").arg(lonPort),
                                           platform::Hive::LocalMachine));
        ASSERT_TRUE(platform::writeSetting(WinHttpDriver::kSettingsKey, "Port", vn36bPort, platform::Hive::LocalMachine));

        comm::resetZazaDariBinding();
        comm::connectionState() = comm::ConnectionState();
        lonkit::resetKit();
        CTestApp::SetInstanceServerDirectory(platform::runtimeDirectory());
        m_app = std::make_unique<CTestApp>(CreateLonCommServices());
        ASSERT_NE(m_app->InitInstance({"Lumetra", demo::kProject, demo::kNetwork}), 0);
        m_started = true;
        ASSERT_NE(Current(), nullptr);
        ASSERT_NE(Network(), nullptr);
        // The questions a run asks on its way take the answer they take by themselves after their
        // wait: Quick commission (324), upload of every file variable (342). Any other dialog that
        // no step of the test expects is noted and closed.
        m_answerer.setInterval(20);
        QObject::connect(&m_answerer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            const QString id = modal->objectName();
            if (id == "264" || id == "370") // answered by the step that opens it
                return;
            const char* button = id == "324" ? "1" : id == "342" ? "2" : nullptr;
            if (QPushButton* answer = button ? modal->findChild<QPushButton*>(button) : nullptr) {
                answer->click();
                return;
            }
            m_unexpected << id + " " + modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        m_answerer.start();
        Frame()->resize(1280, 860);
        Frame()->show();
        QApplication::processEvents();
        testsupport::messages().clear();
    }
    void TearDown() override
    {
        m_answerer.stop();
        EXPECT_EQ(m_unexpected, QStringList{}) << "dialogs no step expected";
        Frame() ? Frame()->SetDialogRunner({}) : void();
        CCorvexFileDialog::SetRunner({});
        if (m_started) {
            if (CProject* project = Current())
                project->Close();
            m_app->ExitInstance();
        }
        m_app.reset();
        ConnectionMgr::DestroyInstance();
        lonkit::resetKit();
        comm::connectionState() = comm::ConnectionState();
        comm::resetZazaDariBinding();
        CTestApp::SetInstanceServerDirectory({});
        m_vn36b.Stop();
        m_lonsim.Stop();
        platform::setDataDirectory(m_savedData);
        platform::setSettingsFilePath(m_savedSettings);
        platform::setLogDirectory(m_savedLogs);
        platform::setRuntimeDirectory(m_savedRun);
    }

    CMainFrame* Frame() const { return m_app ? m_app->MainFrame() : nullptr; }
    CProject* Current() const { return m_app->Workspace().CurrentProject(); }
    CNetwork* Network() const { return Current() ? Current()->CurrentNetwork() : nullptr; }
    CCorvexProjectDatabase& Db() const { return *Current()->ProjectDatabase(); }
    // What the run said, but the notice of each demo model whose plug-in this build does not make.
    QString Messages() const
    {
        QStringList said = testsupport::messages().texts();
        said.removeAll(pluginkit::PluginNotLoadedText());
        return said.join('\n');
    }

    // Connect through the Communication Settings dialog, as the demo's settings stand or through the
    // VN36B with the controller's login.
    void Connect(bool throughVN36B)
    {
        QTimer::singleShot(0, [throughVN36B] {
            auto* dialog = qobject_cast<CCommunicationSettingsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (!throughVN36B) {
                // A PC LON card in the first slot, as the demo's settings have it.
                dialog->OnDirect();
                dialog->findChild<QComboBox*>("1216")->setCurrentText("PCMCIA");
                dialog->OnSelchangeInterface();
                dialog->findChild<QComboBox*>("Port")->setCurrentIndex(0);
                dialog->OnSelchangePort();
            } else {
                dialog->OnWan();
                dialog->findChild<QLineEdit*>("1404")->setText("admin");
                dialog->findChild<QLineEdit*>("1072")->setText("secret");
            }
            dialog->OnOK();
            if (dialog->isVisible())
                dialog->reject();
        });
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_CONNECT));
        ASSERT_EQ(Current()->ConnectedNetwork(), Network()) << Messages().toStdString();
        EXPECT_EQ(Frame()->PaneText(1), "ONLINE");
    }
    void Disconnect()
    {
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_DISCONNECT));
        EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
    }
    // Runs a Commission Controllers entry with Add All and Start: the status window's lines.
    QStringList RunBatch(int command)
    {
        QStringList lines;
        QStringList available;
        Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
            auto& batch = dynamic_cast<CCommissionControllersDlg&>(dialog);
            batch.OnInitDialog();
            available = itemTexts(batch.findChild<QListWidget*>("1009"));
            batch.OnAddAll();
            batch.OnStart();
            lines = batch.findChild<QPlainTextEdit*>("1077")->toPlainText().split('\n', Qt::SkipEmptyParts);
            for (QString& line : lines)
                line = line.trimmed();
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(Frame()->ExecuteCommand(command)) << command;
        Frame()->SetDialogRunner({});
        EXPECT_FALSE(available.isEmpty()) << command;
        return lines;
    }
    // Application Selection for the controller as the user chooses it: its configuration screen,
    // where a page is changed and OK pressed. The screen's title.
    QString ConfigureThroughApplicationSelection(const QString& name)
    {
        QString title;
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&shown);
            if (!sheet)
                return int(QDialog::Rejected);
            title = sheet->windowTitle();
            sheet->GetActivePage()->SetModified();
            sheet->Button(pluginkit::IDOK_BUTTON)->click();
            return sheet->result();
        });
        Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
            auto& select = dynamic_cast<CSelectControllerDlg&>(dialog);
            select.OnInitDialog();
            for (int i = 0; i < select.List()->GetCount(); ++i)
                if (select.List()->GetText(i) == name)
                    select.List()->setCurrentRow(i);
            select.OnOK();
            return dialog.result();
        });
        EXPECT_TRUE(Frame()->ExecuteCommand(ID_CONTROLLER_APPLICATION));
        Frame()->SetDialogRunner({});
        pluginkit::SetModalDriver({});
        return title;
    }
    // Device Status: "name: state" of each of the controllers that is not on line, or missing.
    QStringList Offline(const QStringList& names)
    {
        QStringList offline = names;
        Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
            auto& status = dynamic_cast<COnlineDeviceStatusDlg&>(dialog);
            EXPECT_TRUE(status.OnInitDialog());
            const auto cell = [&](int col, int row) {
                const QTableWidgetItem* item = status.Grid()->Table()->item(row - 1, col - 1);
                return item ? item->text() : QString();
            };
            for (int row = 1; row <= status.Grid()->RowCount(); ++row) {
                const QString device = cell(COnlineDeviceStatusDlg::ColDevice, row);
                const QString state = cell(COnlineDeviceStatusDlg::ColNodeState, row);
                if (names.contains(device))
                    offline.replace(offline.indexOf(device), state == "Configured/On-line" ? QString() : device + ": " + state);
            }
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(Frame()->ExecuteCommand(ID_DEVICE_STATUS));
        Frame()->SetDialogRunner({});
        offline.removeAll(QString());
        return offline;
    }
    // The demo's controllers as the project holds them: "name state".
    QStringList States()
    {
        return testsupport::queryRows(Db(), "SELECT \"Controller_Name\" || ' ' || \"Config_State\" FROM \"Controllers\" "
                                            "WHERE \"Network_ID\" = ? ORDER BY \"Controller_Name\"",
                                      {Network()->GetNetworkID()});
    }
    QStringList Rows(const char* table, int network)
    {
        const char* column = QByteArray(table) == "UniqueSubnetID" ? "NetworkID" : "Network_ID";
        QStringList rows = testsupport::queryRows(
            Db(), QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ?").arg(QLatin1String(table), QLatin1String(column)),
            {network});
        rows.sort();
        return rows;
    }

    testsupport::TempDir m_home;
    DemoClock m_clock;
    QString m_data, m_savedData, m_savedSettings, m_savedLogs, m_savedRun;
    Program m_lonsim, m_vn36b;
    std::unique_ptr<CTestApp> m_app;
    bool m_started = false;
    QTimer m_answerer;
    QStringList m_unexpected;
};

TEST_F(DemoTest, TheMainJobRunsOnTheDemoThroughTheWindowsOwnCommands)
{
    const QStringList lonControllers{"AHU_1", "FCU_101", "VN36A_MAIN", "VN36C_PLANT"};
    const auto stateOf = [this](const QString& name) {
        for (const QString& row : States())
            if (row.section(' ', 0, 0) == name)
                return row.section(' ', 1).toInt();
        return -1;
    };

    // The plant controller's configuration screen of the shipped module, a page changed and OK.
    EXPECT_EQ(ConfigureThroughApplicationSelection("VN36C_PLANT"), "Configuration Screen For VN36C_PLANT");
    EXPECT_EQ(Messages(), QString());

    // Over the PC LON card to the simulated channel.
    Connect(false);
    QStringList lines = RunBatch(ID_COMMISSION);
    QStringList expected;
    for (const QString& name : lonControllers)
        expected << name + " Commissioned";
    lines.sort();
    EXPECT_EQ(lines, expected) << Messages().toStdString();
    for (const QString& name : lonControllers)
        EXPECT_EQ(stateOf(name), 2) << name.toStdString();
    // The serial adapter, reached by its Neuron ID: it is not the interface of this PC.
    testsupport::messages().answer(platform::IDNO);
    EXPECT_EQ(RunBatch(ID_COMMISSION_SLTA), QStringList{"ADAPTER_1 Commissioned"}) << Messages().toStdString();
    EXPECT_EQ(stateOf("ADAPTER_1"), 2);
    testsupport::messages().clear();
    testsupport::screenshot(Frame(), "demo-commissioned");

    // Every one uploads, the VN36A with its "User_Attribute_Name_Table" (made from the catalogue when
    // the controller was added, read back whole from the device).
    lines = RunBatch(ID_UPLOAD);
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"AHU_1 Uploaded", "FCU_101 Uploaded", "VN36A_MAIN Uploaded", "VN36C_PLANT Uploaded"}))
        << Messages().toStdString();

    // The controllers commissioned over the channel answer on line, the adapter and the VN36B too;
    // while they are read the status bar shows what it does and how far it is.
    const QStringList online = lonControllers + QStringList{"ADAPTER_1", "VN36B_1"};
    struct WaitShot : IProgressObserver {
        CMainFrame* frame = nullptr;
        QString pane, shotPane;
        bool progressShown = false;
        void SetPaneText(int index, const QString& text) override { index == 0 ? void(pane = text) : void(); }
        void SetProgressPos(int position) override
        {
            auto* bar = frame->findChild<QProgressBar*>("2");
            if (position != 3 || !bar)
                return;
            progressShown = bar->isVisible();
            shotPane = pane;
            testsupport::screenshot(frame, "device-status-wait");
        }
    } shot;
    shot.frame = Frame();
    m_app->Workspace().AddObserver(static_cast<IProgressObserver*>(&shot));
    EXPECT_EQ(Offline(online), QStringList{});
    m_app->Workspace().RemoveObserver(static_cast<IProgressObserver*>(&shot));
    EXPECT_TRUE(shot.progressShown);
    EXPECT_EQ(shot.shotPane, "Reading device status from the nodes. Please wait...");
    EXPECT_EQ(Frame()->PaneText(0), "Ready");
    // The VN36A's clock is read when the dialog opens, set as typed (into its setting NV) and read
    // again.
    Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
        auto* grid = dialog.findChild<QTableWidget*>("1126");
        EXPECT_EQ(grid->item(0, 0)->text(), "12/17/26");
        EXPECT_EQ(grid->item(0, 1)->text(), "08:00:00 am");
        grid->item(0, 1)->setText("12:00:00 pm");
        dialog.findChild<QPushButton*>("1006")->click();
        grid->item(0, 1)->setText({});
        static_cast<CNetworkTimeSettingsDlg&>(dialog).OnGetTime();
        EXPECT_EQ(grid->item(0, 1)->text(), "08:00:00 am");
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_NETWORK_TIME));
    const QByteArray dump = m_lonsim.Dump();
    EXPECT_TRUE(QString::fromLatin1(dump).contains(QRegularExpression("nviTimeIn config=\\w+ value=07EA0C110C0000")))
        << "the clock set to noon\n" << dump.constData();

    // Alarms: the controllers with alarms are offered, and Refresh reads them again.
    QStringList offered;
    Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
        auto* combo = dialog.findChild<QComboBox*>("1090");
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        dialog.findChild<QPushButton*>("1030")->click();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_ALARMS));
    EXPECT_TRUE(offered.contains("VN36A_MAIN")) << offered.join(", ").toStdString();
    Disconnect();

    // Through the VN36B: its applications are commissioned and uploaded over HTTPS.
    Connect(true);
    EXPECT_EQ(RunBatch(ID_COMMISSION_VN36B), QStringList{"VN36B_1 Commissioned"}) << Messages().toStdString();
    EXPECT_EQ(stateOf("VN36B_1"), 2);
    // An upload leaves a controller to be commissioned again with what it gave.
    EXPECT_EQ(RunBatch(ID_UPLOAD_VN36B), QStringList{"VN36B_1 Configuration Uploaded"}) << Messages().toStdString();
    Disconnect();

    // Back over the PC LON card: the devices answer as before the VN36B's session.
    Connect(false);
    EXPECT_EQ(Offline(online), QStringList{});
    Disconnect();
    EXPECT_EQ(Messages(), QString());
}

// lonsim gone while the program is on line: the first controller fails with boxes that name it, the
// next finds nothing on the channel, and the window goes off line instead of still saying ONLINE.
TEST_F(DemoTest, WhenTheChannelStopsAnsweringTheBatchStopsAndTheStatusBarSaysOffline)
{
    Connect(false);
    m_lonsim.Stop();
    testsupport::messages().clear();
    const QStringList lines = RunBatch(ID_COMMISSION);

    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].endsWith(" Not Commissioned") && lines[1].endsWith(" Not Commissioned"));
    const QString first = lines[0].section(' ', 0, 0), second = lines[1].section(' ', 0, 0);
    const QStringList said = testsupport::messages().texts();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.first().endsWith("\n\n" + first)) << said.join("|").toStdString();
    EXPECT_EQ(said.filter(LoadString(IDS_NETWORK_DISCONNECTED)).size(), 1) << said.join("|").toStdString();
    EXPECT_EQ(said.last(), "Network interface connection is not available, Aborting the operation\n\n" + second);
    EXPECT_EQ(Frame()->PaneText(1), "OFFLINE");
    EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
}

TEST_F(DemoTest, EditsOfTheDemoEndInAMessageOrTheirChangeNeverInAnExceptionOrLostRows)
{
    const int building = Network()->GetNetworkID();
    const char* const tables[] = {"Networks", "Subnets", "Controllers", "UniqueSubnetID", "UniqueSelector", "UniqueContrID"};
    const auto snapshot = [&] {
        QStringList all;
        for (const char* table : tables)
            all << Rows(table, building);
        return all;
    };

    // Each palette model dropped on each subnet's row, as the user drags it; the New Controller
    // dialog takes what it proposes.
    CTestView& view = *Frame()->NetworkView();
    CNetworkPage* page = view.GetActivePage();
    ASSERT_NE(page, nullptr);
    page->grab(); // the rows set their reference points when they are painted
    Frame()->SetDialogRunner([](QDialog& dialog, const QString&) {
        auto& added = dynamic_cast<CNewControllerDlg&>(dialog);
        added.OnInitDialog();
        added.OnOK();
        return added.result();
    });
    int offered = 0;
    for (int row = 1; row <= 2; ++row) {
        const QRect rect = CControllerPalette::DropRect(view, row);
        ASSERT_FALSE(rect.isEmpty()) << row;
        for (int command : CControllerPalette::PaletteCommands()) {
            testsupport::messages().clear();
            Frame()->MainToolBar()->OnLButtonDown(command, {});
            if (Frame()->MainToolBar()->Armed())
                ++offered;
            Frame()->MainToolBar()->OnLButtonUp(page->mapToGlobal(rect.center()));
            QApplication::processEvents();
        }
    }
    EXPECT_GT(offered, 20);
    QStringList added = testsupport::queryRows(
        Db(), "SELECT \"Controller_Type\" FROM \"Controllers\" WHERE \"Network_ID\" = ? GROUP BY \"Controller_Type\"",
        {building});
    EXPECT_GT(added.size(), 12) << "the models the palette offers were added";

    // A second network added and deleted: the demo's network keeps every row.
    const QStringList before = snapshot();
    Frame()->SetDialogRunner([](QDialog& dialog, const QString&) {
        auto& created = dynamic_cast<CNewNetworkDlg&>(dialog);
        EXPECT_TRUE(created.OnInitDialog());
        created.findChild<QLineEdit*>("1000")->setText("ANNEX");
        created.OnOK();
        return created.result();
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_NETWORK_NEW));
    const int annex = Db().Get_NetworkID_From_Project_Database("ANNEX");
    EXPECT_GT(annex, building);
    Frame()->SetDialogRunner([](QDialog& dialog, const QString&) {
        auto& deleted = dynamic_cast<CDeleteNetworkDlg&>(dialog);
        deleted.OnInitDialog();
        deleted.findChild<QComboBox*>("1003")->setCurrentText("ANNEX");
        testsupport::messages().answer(platform::IDYES);
        deleted.OnOK();
        return deleted.result();
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_NETWORK_DELETE));
    EXPECT_EQ(Db().Get_NetworkID_From_Project_Database("ANNEX"), 0);
    EXPECT_EQ(snapshot(), before);

    // The demo's network again the one worked on, as choosing it in the tree makes it.
    if (!Network() || Network()->GetNetworkID() != building)
        Current()->OpenNetwork(demo::kNetwork);
    ASSERT_NE(Network(), nullptr);

    // A controller replicated into the network's first subnet.
    Frame()->SetDialogRunner({});
    const int countBefore = int(States().size());
    testsupport::whenModal([](QWidget* window) {
        auto* controllers = window->findChild<QListWidget*>("1362");
        ASSERT_NE(controllers, nullptr);
        const auto found = controllers->findItems("FCU_101", Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        controllers->setCurrentItem(found.first());
        window->findChild<QPushButton*>("1013")->click();
        window->findChild<QPushButton*>("2")->click();
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_CONTROLLER_REPLICATE));
    EXPECT_EQ(int(States().size()), countBefore + 1) << Messages().toStdString();

    // Document Project with every controller: each subnet's section, and each built plug-in's
    // section; a model without its plug-in gets its line and the report goes on.
    const QString report = m_home.file("report.txt");
    CCorvexFileDialog::SetRunner([&](CCorvexFileDialog& dialog) {
        dialog.SetPathName(report);
        return int(platform::IDOK);
    });
    Frame()->SetDialogRunner([](QDialog& dialog, const QString&) {
        auto& items = dynamic_cast<CDocumentItemsDlg&>(dialog);
        items.OnInitDialog();
        items.findChild<QListWidget*>("1002")->setCurrentRow(0);
        items.AddWholeNetwork();
        return int(QDialog::Accepted);
    });
    testsupport::messages().clear();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_DOCUMENT));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* subnet : demo::kSubnets)
        EXPECT_TRUE(text.contains(QStringLiteral("Subnet Name :\t\t%1").arg(QLatin1String(subnet)))) << subnet;
    EXPECT_TRUE(text.contains("VN36B_1")) << "the VN36B's section";
    EXPECT_TRUE(text.contains("Configuration Summary for FCU_101")) << "the FCU's section, from its module";
    EXPECT_FALSE(text.trimmed().endsWith(demo::kNetwork)) << "no heading left without its sections";
    EXPECT_EQ(Messages(), QString());
}
