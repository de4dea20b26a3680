// The demo as a user meets it: make run's own set-up in a home of the test's own, lonsim and the
// simulated VN36B over their real transports (UDP, loopback HTTPS), and the main window driven through
// its own commands: the main job (connect, commission, upload, device status, network time, alarms)
// and the edits that once ended the program or lost data.
#include "AppCommands.h"
#include "CAlarmsDlg.h"
#include "CCalibrateControllerDlg.h"
#include "CCommissionControllersDlg.h"
#include "CCommunicationSettingsDlg.h"
#include "CControllerPalette.h"
#include "CCorvexFileDialog.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDeleteNetworkDlg.h"
#include "CDocumentItemsDlg.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CNetworkPage.h"
#include "CNetworkTimeSettingsDlg.h"
#include "CNewControllerDlg.h"
#include "CNewNetworkDlg.h"
#include "COnlineDeviceStatusDlg.h"
#include "CProgressBox.h"
#include "CProgressStatusBar.h"
#include "CProject.h"
#include "CRestoreNameClashDlg.h"
#include "CRestoreNoticeDlg.h"
#include "CFilterEdit.h"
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
#include "DeviceStatusStrings.h"
#include "CItemTipListBox.h"
#include "CSelectControllerDlg.h"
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
#include <QGroupBox>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <memory>

namespace {

// The main window's size in the demo's tests, and so in the picture of it that the README shows.
const QSize kDemoWindowSize(1280, 860);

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
// processes take some real time. While lonsim owes an answer time holds still, so that a loaded
// machine's late answer is not taken for a silent channel; once lonsim is stopped nothing is owed.
class DemoClock : public testsupport::PollingClock {
public:
    explicit DemoClock(const std::atomic<bool>& lonsimUp)
        : PollingClock([&lonsimUp] { return lonsimUp.load() && lonkit::answerAwaited(); })
    {
    }
};

// While it lives, what the status bar's connection pane says behind each box as it shows.
class PaneAtEachBox {
public:
    explicit PaneAtEachBox(const CMainFrame* frame) : m_previous(std::make_shared<platform::MessageHandler>())
    {
        *m_previous = platform::setMessageHandler(
            [this, frame, previous = m_previous](const platform::MessageRequest& request) {
                m_panes << frame->PaneText(1);
                return (*previous)(request);
            });
    }
    ~PaneAtEachBox() { platform::setMessageHandler(*m_previous); }
    PaneAtEachBox(const PaneAtEachBox&) = delete;
    PaneAtEachBox& operator=(const PaneAtEachBox&) = delete;
    const QStringList& Panes() const { return m_panes; }

private:
    std::shared_ptr<platform::MessageHandler> m_previous;
    QStringList m_panes;
};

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
        ASSERT_TRUE(StartLonsim(&heard)) << heard.toStdString();
        ASSERT_TRUE(m_vn36b.Start("vn36bsim",
                                  {"--port", "0", "--certificate", m_data + "/demo/vn36b.pem", "--key",
                                   m_data + "/demo/vn36b.key"},
                                  &heard))
            << heard.toStdString();
        const int vn36bPort = listeningPort(heard);
        ASSERT_GT(vn36bPort, 0) << heard.toStdString();
        ASSERT_TRUE(platform::writeSetting(WinHttpDriver::kSettingsKey, "Port", vn36bPort, platform::Hive::LocalMachine));

        comm::resetZazaDariBinding();
        comm::connectionState() = comm::ConnectionState();
        lonkit::resetKit();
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
            if (id == "264" || id == "370" || id == "330") // answered by the step that opens it
                return;
            // A long wait's own box (the device status read past a second, when a screenshot lets it
            // draw): no question, it goes when the wait ends.
            if (id == QLatin1String(pluginkit::CProgressBox::kObjectName))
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
        Frame()->resize(kDemoWindowSize);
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
        m_vn36b.Stop();
        StopLonsim();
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

    // The demo's controllers of the models that stand on the simulated channel.
    static QStringList LonControllers()
    {
        QStringList names;
        for (const demo::DemoController& c : demo::kControllers)
            if (!models::Of(c.type).Is(models::VN36BDevice) && !models::Of(c.type).Is(models::SerialAdapter) &&
                !models::Of(c.type).Is(models::TidewireDevice))
                names << QLatin1String(c.name);
        return names;
    }
    // The notice of a plug-in this build does not make.
    static QString MissingPlugin()
    {
        return pluginkit::PluginNotLoadedText(testsupport::binDirectory() + "/CONTROLLERDLLS").simplified();
    }
    // The controller chosen in Select a Controller or Calibrate Controller as the user chooses it;
    // false when the dialog does not offer it.
    static bool Choose(QDialog& dialog, const QString& name)
    {
        if (auto* select = dynamic_cast<CSelectControllerDlg*>(&dialog)) {
            select->OnInitDialog();
            QStringList names;
            for (int i = 0; i < select->List()->GetCount(); ++i)
                names << select->List()->GetText(i);
            if (!names.contains(name))
                return false;
            select->List()->setCurrentRow(int(names.indexOf(name)));
            select->OnOK();
            return true;
        }
        auto* list = dialog.findChild<QListWidget*>("1080");
        const QList<QListWidgetItem*> found = list ? list->findItems(name, Qt::MatchExactly) : QList<QListWidgetItem*>{};
        if (found.isEmpty())
            return false;
        list->setCurrentItem(found.front());
        static_cast<CCalibrateControllerDlg&>(dialog).OnOK();
        return true;
    }
    // What a tool entry does for the controller: "not offered", or the titles of the windows it opens
    // and, after " | ", what they said; each window is closed at once (act: what the user does in it).
    QString OpenScreen(int command, const QString& name, std::function<int(QDialog&)> act = {})
    {
        QStringList opened;
        pluginkit::SetModalDriver([&](QDialog& window) -> std::optional<int> {
            opened << window.windowTitle().simplified();
            return act ? act(window) : int(QDialog::Rejected);
        });
        bool offered = true;
        Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
            offered = Choose(dialog, name);
            return offered ? dialog.result() : int(QDialog::Rejected);
        });
        testsupport::messages().clear();
        EXPECT_TRUE(Frame()->ExecuteCommand(command)) << command;
        Frame()->SetDialogRunner({});
        pluginkit::SetModalDriver({});
        if (!offered)
            return QStringLiteral("not offered");
        QStringList said = testsupport::messages().texts();
        for (QString& text : said)
            text = text.simplified();
        return opened.join("; ") + (said.isEmpty() ? QString() : " | " + said.join(" / "));
    }
    // What Monitor's template pages show, each point as "tab: label = value" (a model's own pages,
    // such as a building manager's local inputs, left out); the sheet's controls by their names, as
    // the shipped module's classes are its own.
    static QStringList MonitoredPoints(QDialog& sheet)
    {
        QStringList points;
        auto* tabs = sheet.findChild<QTabWidget*>("12320");
        if (!tabs)
            return points;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QWidget* page = tabs->widget(i)->findChild<QWidget*>("145");
            if (!page)
                continue;
            // Each point is its label, its unit and then its value control.
            QStringList texts;
            for (QObject* child : page->children()) {
                QString value;
                if (auto* label = qobject_cast<QLabel*>(child)) {
                    if (label->frameStyle() != (QFrame::Panel | QFrame::Sunken)) {
                        texts << label->text();
                        continue;
                    }
                    if (label->isHidden())
                        continue; // the status line
                    value = label->text();
                } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
                    value = edit->text();
                } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
                    value = combo->currentText();
                } else {
                    continue;
                }
                points << QStringLiteral("%1: %2 = %3").arg(tabs->tabText(i), texts.value(texts.size() - 2), value);
            }
        }
        return points;
    }
    // The points of a monitor page's group box of that title, "label = value": each value control
    // within the box beside the label of its row (the pages place their controls by position).
    static QStringList GroupPoints(QWidget* page, const QString& title)
    {
        QStringList points;
        const QList<QGroupBox*> boxes = page ? page->findChildren<QGroupBox*>() : QList<QGroupBox*>{};
        const auto box = std::find_if(boxes.begin(), boxes.end(), [&](QGroupBox* b) { return b->title() == title; });
        if (box == boxes.end())
            return points;
        const QRect area((*box)->mapTo(page, QPoint()), (*box)->size());
        const auto inside = [&](QWidget* w) { return area.contains(QRect(w->mapTo(page, QPoint()), w->size())); };
        for (QWidget* value : page->findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(value);
            auto* combo = qobject_cast<QComboBox*>(value);
            const bool valueLabel = label && label->frameStyle() == (QFrame::Panel | QFrame::Sunken);
            if ((!valueLabel && !combo) || !value->isEnabled() || !inside(value))
                continue;
            const int row = value->mapTo(page, value->rect().center()).y();
            QString caption;
            int nearest = 1 << 20;
            for (QLabel* candidate : page->findChildren<QLabel*>()) {
                const int x = candidate->mapTo(page, QPoint()).x();
                const int distance = std::abs(candidate->mapTo(page, candidate->rect().center()).y() - row);
                if (candidate->frameStyle() == (QFrame::Panel | QFrame::Sunken) || !inside(candidate) ||
                    x >= value->mapTo(page, QPoint()).x() || candidate->text().isEmpty() || distance >= nearest)
                    continue;
                nearest = distance;
                caption = candidate->text();
            }
            points << caption + " = " + (label ? label->text() : combo->currentText());
        }
        return points;
    }
    // Read Alarms And Logs as the user reads a log: the controller and the log type chosen, Display
    // Points, Add All, Show Log. The log window's title, then its table a row a line (cells joined by
    // " | "); the log window and the dialog closed again.
    QStringList ReadLog(const char* controller, const char* kind)
    {
        QStringList shown;
        testsupport::whenModal([&](QWidget* dialog) {
            const auto choose = [&](const char* id, const char* text) {
                auto* combo = dialog->findChild<QComboBox*>(QLatin1String(id));
                const int at = combo ? combo->findText(QLatin1String(text)) : -1;
                ASSERT_GE(at, 0) << text;
                combo->setCurrentIndex(at);
                emit combo->activated(at);
            };
            const auto click = [&](const char* id) {
                auto* button = dialog->findChild<QPushButton*>(QLatin1String(id));
                ASSERT_TRUE(button && button->isEnabled()) << id;
                button->click();
            };
            choose("1005", controller);
            if (dialog->findChild<QComboBox*>("1006")->isEnabled())
                choose("1006", kind);
            click("1368");
            click("1367");
            click("1366");
            QWidget* view = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == "131" && top->isVisible())
                    view = top;
            ASSERT_NE(view, nullptr) << "the log window";
            testsupport::screenshot(view, QStringLiteral("demo-%1-%2").arg(QLatin1String(controller), QLatin1String(kind)).toLower());
            shown << view->windowTitle();
            auto* table = view->findChild<pluginkit::CSpreadSheet*>("1000");
            ASSERT_NE(table, nullptr);
            for (int row = 0; row <= table->RowCount(); ++row) {
                QStringList cells;
                for (int col = 1; col <= table->ColumnCount(); ++col) {
                    table->SetCol(col);
                    table->SetRow(row);
                    cells << table->Text().simplified();
                }
                shown << cells.join(" | ");
            }
            view->close();
            QApplication::processEvents();
            click("2");
        });
        EXPECT_TRUE(Frame()->ExecuteCommand(ID_READ_ALARMS_LOGS));
        return shown;
    }
    // A batch's lines by controller name: "Commissioned" or "Not Commissioned: why".
    QMap<QString, QString> ByName(const QStringList& lines)
    {
        QMap<QString, QString> byName;
        for (const QString& line : lines)
            byName[line.section(' ', 0, 0)] = line.section(' ', 1);
        return byName;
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
    // Runs a Commission Controllers entry with Add All (or with the names given) and Start: the status
    // window's lines.
    QStringList RunBatch(int command, const QStringList& names = {})
    {
        QStringList lines;
        QStringList available;
        Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
            auto& batch = dynamic_cast<CCommissionControllersDlg&>(dialog);
            batch.OnInitDialog();
            auto* offered = batch.findChild<QListWidget*>("1009");
            available = itemTexts(offered);
            if (names.isEmpty()) {
                batch.OnAddAll();
            } else {
                for (int i = 0; i < offered->count(); ++i)
                    offered->item(i)->setSelected(names.contains(offered->item(i)->text()));
                batch.OnAdd();
            }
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
    // The command run (its dialogs as the test's runner works them), and what the status bar's
    // connection pane said behind each box it showed; the runner is dropped afterwards.
    QStringList PanesBehindBoxesOf(int command)
    {
        QStringList panes;
        {
            const PaneAtEachBox watch(Frame());
            EXPECT_TRUE(Frame()->ExecuteCommand(command)) << command;
            panes = watch.Panes();
        }
        Frame()->SetDialogRunner({});
        return panes;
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

    // lonsim on the demo's site, the settings the script wrote pointed at its port.
    bool StartLonsim(QString* heard)
    {
        if (!m_lonsim.Start(sourceTree() + "/sim/sites/demo.site", m_home.path(), heard))
            return false;
        m_lonsimUp = true;
        return platform::writeSetting(lonkit::kLinkSettingsKey, "LON 1",
                                      QStringLiteral("127.0.0.1:%1").arg(m_lonsim.Port()), platform::Hive::LocalMachine);
    }
    void StopLonsim()
    {
        m_lonsimUp = false;
        m_lonsim.Stop();
    }

    testsupport::TempDir m_home;
    std::atomic<bool> m_lonsimUp{false};
    DemoClock m_clock{m_lonsimUp};
    QString m_data, m_savedData, m_savedSettings, m_savedLogs, m_savedRun;
    testsupport::LonsimProcess m_lonsim;
    Program m_vn36b;
    std::unique_ptr<CTestApp> m_app;
    bool m_started = false;
    QTimer m_answerer;
    QStringList m_unexpected;
};

// The picture the README shows first is committed (make screenshots refreshes it from the main job
// below): the main window whole.
TEST(DemoPicture, TheReadmesPictureIsAPngOfTheMainWindow)
{
    QFile picture(testsupport::sourcePath("docs/demo-commissioned.png"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly)) << picture.fileName().toStdString();
    const QByteArray bytes = picture.readAll();
    EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage image = QImage::fromData(bytes, "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), kDemoWindowSize);
}

TEST_F(DemoTest, TheMainJobRunsOnTheDemoThroughTheWindowsOwnCommands)
{
    const QStringList lonControllers = LonControllers();
    const auto stateOf = [this](const QString& name) {
        for (const QString& row : States())
            if (row.section(' ', 0, 0) == name)
                return row.section(' ', 1).toInt();
        return -1;
    };

    // Over the PC LON card to the simulated channel. The demo holds the drives' nominal speed, which
    // their check wants before they commission, so no screen is needed first.
    Connect(false);
    // The plant controller's screen of its shipped module: a change on a page, and OK.
    EXPECT_EQ(OpenScreen(ID_CONTROLLER_APPLICATION, "VN36C_PLANT",
                         [](QDialog& screen) {
                             auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(screen);
                             sheet.GetActivePage()->SetModified();
                             sheet.Button(pluginkit::IDOK_BUTTON)->click();
                             return sheet.result();
                         }),
              "Configuration Screen For VN36C_PLANT");

    // Every model on the channel commissions; the VN36A's shipped plug-in's check answers without a
    // word (a new controller's dial-out names no receptor) and the Keypane2's firmware check passes
    // (it shows no device yet).
    QMap<QString, QString> lines = ByName(RunBatch(ID_COMMISSION));
    QMap<QString, QString> expected;
    for (const QString& name : lonControllers)
        expected[name] = "Commissioned";
    EXPECT_EQ(lines, expected);
    for (const QString& name : lonControllers)
        EXPECT_EQ(stateOf(name), 2) << name.toStdString();
    EXPECT_EQ(Messages(), QString()) << "no box stopped the batch";
    // The serial adapter, reached by its Neuron ID: it is not the interface of this PC. The Tidewire
    // device in its own mode.
    testsupport::messages().answer(platform::IDNO);
    EXPECT_EQ(RunBatch(ID_COMMISSION_SLTA), QStringList{"ADAPTER_1 Commissioned"}) << Messages().toStdString();
    EXPECT_EQ(stateOf("ADAPTER_1"), 2);
    testsupport::messages().clear();
    EXPECT_EQ(RunBatch(ID_COMMISSION_TIDEWIRE), QStringList{"TIDEWIRE_1 Commissioned"}) << Messages().toStdString();
    EXPECT_EQ(stateOf("TIDEWIRE_1"), 2);
    testsupport::screenshot(Frame(), "demo-commissioned");

    // Each one's configuration, calibration, test and monitor screens, once: what each entry opens
    // today (a model whose plug-in is not built says so).
    struct Screens {
        const char* name;
        QString configuration, calibration, test, monitor;
    };
    const QString off = "not offered";
    const QString unsupported = "Requested service is not supported from the controller DLL.";
    const auto monitor = [](const char* name) { return QStringLiteral("Monitoring %1").arg(name); };
    const Screens screens[] = {
        {"VN36A_MAIN", "Configuration Screen For VN36A_MAIN",
         "Sensor Calibration Screen for VN36A_MAIN",
         "Test Screen of VN36A_MAIN", monitor("VN36A_MAIN")},
        {"VN36C_PLANT", "Configuration Screen For VN36C_PLANT",
         "Sensor Calibration Screen for VN36C_PLANT",
         "Test Screen of VN36C_PLANT", monitor("VN36C_PLANT")},
        {"AHU_1", "Configuration Screen For AHU_1", "Sensor Calibration Screen for AHU_1", "Test Screen of AHU_1",
         monitor("AHU_1")},
        {"VN36B_1", "VN36b Configuration", off, off, off},
        {"RIO_1", "Configuration Screen For RIO_1",
         "Sensor Calibration Screen for RIO_1 | Calibration Not Supported for UNUSED Analog Inputs",
         "Test Screen of RIO_1", monitor("RIO_1")},
        {"M5100_1", "Configuration Screen For M5100_1", off, off, monitor("M5100_1")},
        {"VFD_1", "Configuration Screen For VFD_1", off, "Controller Diagnostics - VFD_1", monitor("VFD_1")},
        {"TKVFD_1", "Configuration Screen For TKVFD_1", off, "Controller Diagnostics - TKVFD_1", monitor("TKVFD_1")},
        {"TIDEWIRE_1", " | " + pluginkit::PluginNotDeliveredText("Tidewire"), off, off, off},
        {"FCU_101", "Configuration Screen For FCU_101", "Fcu2 Calibration For Room Temp Sensor",
         "Diagnosis Screen for FCU2", monitor("FCU_101")},
        {"ADAPTER_1", "RUDE Configuration", off, off, off},
        {"KP_1", " | " + pluginkit::PluginNotDeliveredText("VN36 Keypane"), off, off, off},
        {"UV_1", "Configuration Screen For UV_1", "Sensor Calibration Screen for UV_1", "Test Screen of UV_1",
         monitor("UV_1")},
        {"VAV_1", "Configuration Screen For VAV_1", "Sensor Calibration Screen for VAV_1", "Test Screen of VAV_1",
         monitor("VAV_1")},
        {"KP2_1", "Configuration Screen For KP2_1", off, off, off},
        {"RX_1", "Configuration Screen For RX_1", off, " | Test Screen Not Supported for this controller type.",
         monitor("RX_1")},
        {"CHC_1", "Configuration Screen For CHC_1", "Chc1 Calibration For Room Temp Sensor", "Diagnosis Screen for CHC1",
         monitor("CHC_1")},
        {"HYD_1", "Configuration Screen For HYD_1", "Hyd2 Calibration For Room Temp Sensor", "Diagnosis Screen for HYD2",
         monitor("HYD_1")},
        {"K2410_1", "Configuration Screen For K2410_1", "Sensor Calibration Screen for K2410_1", "Test Screen of K2410_1",
         monitor("K2410_1")},
    };
    ASSERT_EQ(std::size(screens), std::size(demo::kControllers)) << "every model of the palette";
    for (const Screens& c : screens) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenScreen(ID_CONTROLLER_APPLICATION, c.name), c.configuration);
        EXPECT_EQ(OpenScreen(ID_CALIBRATE, c.name), c.calibration);
        EXPECT_EQ(OpenScreen(ID_CONTROLLER_DIAGNOSTICS, c.name), c.test);
        // Every monitored model's pages show points, each with a value read from its device.
        QStringList points;
        EXPECT_EQ(OpenScreen(ID_MONITOR, c.name,
                             [&](QDialog& sheet) {
                                 points = MonitoredPoints(sheet);
                                 return int(QDialog::Rejected);
                             }),
                  c.monitor);
        if (c.monitor == off)
            continue;
        EXPECT_FALSE(points.isEmpty());
        for (const QString& point : points)
            EXPECT_FALSE(point.endsWith(" = ") || point.endsWith("**FAIL**")) << point.toStdString();
    }

    // Every one that uploads uploads, the VN36A with its "User_Attribute_Name_Table" (made from the
    // catalogue when the controller was added, read back whole from the device); the Keypane2 has
    // nothing to upload, and the displays and interfaces are not offered.
    lines = ByName(RunBatch(ID_UPLOAD));
    expected.clear();
    for (const QString& name : lonControllers)
        if (name != "KP_1" && name != "KP2_1")
            expected[name] = "Uploaded";
    EXPECT_EQ(lines, expected) << Messages().toStdString();
    testsupport::messages().clear();

    // The controllers commissioned over the channel answer on line, the adapter and the VN36B too;
    // while they are read the status bar shows what it does and how far it is.
    QStringList online = lonControllers + QStringList{"ADAPTER_1", "TIDEWIRE_1", "VN36B_1"};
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
    // again: it runs on from the time set.
    Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
        auto* grid = dialog.findChild<QTableWidget*>("1126");
        EXPECT_EQ(grid->item(0, 0)->text(), "12/17/26");
        EXPECT_EQ(grid->item(0, 1)->text(), "08:00:00 am");
        grid->item(0, 1)->setText("12:00:00 pm");
        dialog.findChild<QPushButton*>("1006")->click();
        grid->item(0, 1)->setText({});
        static_cast<CNetworkTimeSettingsDlg&>(dialog).OnGetTime();
        EXPECT_TRUE(grid->item(0, 1)->text().contains(QRegularExpression("^12:00:0\\d pm$")))
            << grid->item(0, 1)->text().toStdString();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_NETWORK_TIME));
    const QByteArray dump = testsupport::LonsimProgram::ReadDump(m_lonsim.Process());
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

// The building as the demo sets it up, through the window's own commands once its building manager
// and plant controller are commissioned: the logs they keep, their loops on the monitor with the
// site's values, and the operator display's group.
TEST_F(DemoTest, TheBuildingsLogsLoopsAndDisplayShowWhatTheDemoSetAndTheSiteHolds)
{
    Connect(false);
    const QStringList plant{demo::kBuildingManager, demo::kPlantController};
    ASSERT_EQ(RunBatch(ID_COMMISSION, plant),
              (QStringList{"VN36A_MAIN Commissioned", "VN36C_PLANT Commissioned"}))
        << Messages().toStdString();

    // The supply air trend, the device's samples every five minutes to its clock, in the project's
    // degrees F; the return air's samples each with its own time.
    const QStringList trend = ReadLog(demo::kBuildingManager, "Trend");
    ASSERT_GT(trend.size(), 36) << trend.join('\n').toStdString();
    EXPECT_EQ(trend[0], "Trend History Log For - VN36A_MAIN");
    EXPECT_EQ(trend[1], "Time Stamp | Supply Air Temp (Deg F) | Time Stamp | Return Air Temp (Deg F)");
    EXPECT_EQ(trend[2], "12/17/2026 05:05:00 | 60.8 | 12/16/2026 08:02:00 | 69.8");
    EXPECT_EQ(trend[37], "12/17/2026 08:00:00 | 55.7 |  | ");
    // The plant's run times by the stages of its hot water loop, the building manager's by its fans.
    EXPECT_EQ(ReadLog(demo::kPlantController, "Runtime"),
              (QStringList{"Run Time History Log For - VN36C_PLANT", "Runtime Point Name | Time (Hrs)",
                           "HW Supply:EPID_stage1 | 3120", "HW Supply:EPID_stage2 | 1408"}));
    EXPECT_EQ(ReadLog(demo::kBuildingManager, "Runtime").mid(2),
              (QStringList{"Supply Fan_OUT | 2341", "Exhaust Fan_OUT | 1876"}));

    // Monitor's loop pages: each configured loop under its name with a value in every field, its set
    // point the site's (13.0 and 71.0 degrees C) in degrees F.
    struct LoopPage {
        const char* controller;
        const char* tab;
        const char* loop;
        QString setpoint;
    };
    const LoopPage pages[] = {{demo::kBuildingManager, "Control Loops 1-2", demo::kSupplyAirLoop, "Effective Setpoint = 55.4"},
                              {demo::kPlantController, demo::kHotWaterLoop, "Configuration Parameters",
                               "Effective Setpoint = 159.8"}};
    for (const LoopPage& loop : pages) {
        SCOPED_TRACE(loop.controller);
        QStringList points;
        OpenScreen(ID_MONITOR, QLatin1String(loop.controller), [&](QDialog& sheet) {
            testsupport::messages().answer(platform::IDYES);
            sheet.findChild<QPushButton*>("101")->click();
            auto* tabs = sheet.findChild<QTabWidget*>("12320");
            for (int i = 0; tabs && i < tabs->count(); ++i)
                if (tabs->tabText(i) == QLatin1String(loop.tab)) {
                    tabs->setCurrentIndex(i);
                    points = GroupPoints(tabs->widget(i), QLatin1String(loop.loop));
                    testsupport::screenshot(&sheet, QStringLiteral("demo-monitor-%1").arg(QLatin1String(loop.controller)).toLower());
                }
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(points.contains(loop.setpoint)) << points.join('\n').toStdString();
        EXPECT_GT(points.size(), 8);
        for (const QString& point : points)
            EXPECT_FALSE(point.endsWith(" = ") || point.startsWith(" = ")) << point.toStdString();
    }

    // The operator display's configuration: its group with the objects of both.
    QStringList members;
    OpenScreen(ID_CONTROLLER_APPLICATION, QLatin1String(demo::kDisplay), [&](QDialog& sheet) {
        // The group chosen as a click chooses it.
        auto* groups = sheet.findChild<pluginkit::CListBox*>("1037");
        const QList<QListWidgetItem*> found = groups ? groups->findItems(demo::kDisplayGroup, Qt::MatchExactly)
                                                     : QList<QListWidgetItem*>{};
        if (!found.isEmpty()) {
            groups->setCurrentItem(found.front());
            emit groups->UserSelectionChanged();
        }
        members = itemTexts(sheet.findChild<QListWidget*>("1002"));
        testsupport::screenshot(&sheet, "demo-display-group");
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(members, (QStringList{"VN36A_MAIN:VN36A_MAIN", "VN36A_MAIN:Supply Air", "VN36C_PLANT:HW Supply",
                                    "VN36C_PLANT:HW Pump"}));
    EXPECT_EQ(Messages(), QString());
}

// The demo backed up with its plant controller and operator display commissioned and restored as
// DEMO2 as a user restores it (the name clash answered RENAME): nothing of the restore changes what
// either device must hold, so both stay commissioned and the log, opened at the end, names neither as
// no longer commissioned.
TEST_F(DemoTest, ARestoredCommissionedDemoKeepsItsControllersCommissioned)
{
    Connect(false);
    const QStringList pair{demo::kPlantController, demo::kDisplay};
    const QMap<QString, QString> commissioned{{demo::kPlantController, "Commissioned"}, {demo::kDisplay, "Commissioned"}};
    ASSERT_EQ(ByName(RunBatch(ID_COMMISSION, pair)), commissioned) << Messages().toStdString();
    Disconnect();
    QString set = m_home.path() + "/DEMO.ntb";
    ASSERT_EQ(Current()->Backup(set), 1) << Messages().toStdString();

    QStringList opened;
    const LogViewer previous = SetLogViewer([&](const QString& path) {
        opened << path;
        return true;
    });
    CCorvexFileDialog::SetRunner([&](CCorvexFileDialog& dialog) {
        dialog.SetPathName(set);
        return int(platform::IDOK);
    });
    Frame()->SetDialogRunner([](QDialog& dialog, const QString&) {
        auto* clash = dynamic_cast<CRestoreNameClashDlg*>(&dialog);
        EXPECT_NE(clash, nullptr) << dialog.metaObject()->className();
        if (!clash)
            return int(QDialog::Rejected);
        clash->show();
        clash->findChild<CFilterEdit*>("1071")->setText("DEMO2");
        clash->findChild<QPushButton*>("1334")->click();
        return clash->result();
    });
    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDYES);
    testsupport::whenModal([](QWidget* modal) {
        ASSERT_NE(qobject_cast<CRestoreNoticeDlg*>(modal), nullptr);
        modal->findChild<QPushButton*>("1")->click();
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    Frame()->SetDialogRunner({});
    CCorvexFileDialog::SetRunner({});
    SetLogViewer(previous);
    ASSERT_NE(Current(), nullptr);
    ASSERT_EQ(Current()->GetName(), "DEMO2") << Messages().toStdString();
    const QString log = platform::logFilePath("DEMO_Restore.log");
    EXPECT_EQ(opened, QStringList{log});
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("Restore operation completed succesfully.")) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("is no longer commissioned"), QStringList()) << lines.join('\n').toStdString();
    EXPECT_EQ(testsupport::queryRows(Db(), "SELECT \"Controller_Name\" || ' ' || \"Config_State\" FROM \"Controllers\" "
                                           "WHERE \"Controller_Name\" IN ('VN36C_PLANT', 'KP2_1') ORDER BY "
                                           "\"Controller_Name\""),
              (QStringList{"KP2_1 2", "VN36C_PLANT 2"}));
}

// lonsim gone during a Re-Commission: the first controller finds its device silent; with the next
// the window finds the channel gone and goes off line with one box for that event, naming the
// controller, and that controller's line says that nothing could be done, in place of a second box.
TEST_F(DemoTest, WhenTheChannelStopsAnsweringTheBatchStopsWithOneBoxAndTheStatusBarSaysOffline)
{
    Connect(false);
    const QStringList pair{"FCU_101", "HYD_1"};
    const QStringList commissioned = RunBatch(ID_COMMISSION, pair);
    ASSERT_EQ(commissioned, (QStringList{"FCU_101 Commissioned", "HYD_1 Commissioned"})) << Messages().toStdString();
    StopLonsim();
    testsupport::messages().clear();
    const QStringList lines = RunBatch(ID_RECOMMISSION, pair);

    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    const QString first = lines[0].section(' ', 0, 0), second = lines[1].section(' ', 0, 0);
    EXPECT_TRUE(lines[0].startsWith(first + " Not Re-commissioned")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], second + " Not Re-commissioned: Network interface connection is not available, Aborting the "
                                 "operation");
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_NETWORK_DISCONNECTED) + "\n\n" + second});
    EXPECT_EQ(Frame()->PaneText(1), "OFFLINE");
    EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
}

namespace {

// Runs each step text the window is told through a function.
class StepWatch : public IProgressObserver {
public:
    explicit StepWatch(std::function<void(const QString&)> seen) : m_seen(std::move(seen)) {}
    void StepText(const QString& text) override { m_seen(text); }

private:
    std::function<void(const QString&)> m_seen;
};


} // namespace

// The site stops answering in the middle of a full Commission or an Upload of the plant controller,
// its file variables on their way: lonsim killed, or stopped past the channel's limit. The run ends
// within 30 s of the site's last answer with one box that names the controller and what failed, and
// the status bar says OFFLINE; while a commission waited, its step named the controller whole on a
// narrow window. With the site back the same run goes through.
TEST_F(DemoTest, ASiteThatStopsAnsweringMidCommissionOrUploadEndsWithinTheLimitWithOneBoxAndTheStatusBarSaysOffline)
{
    Frame()->resize(1100, 860);
    QApplication::processEvents();
    // In the order given: each run that goes through leaves the controller ready for the next (an
    // upload leaves it to be commissioned again with what it gave).
    const struct Case {
        const char* what;
        bool killed;
        int command;
        const char* files;   // the step of each file variable
        const char* notDone; // then what failed
        const char* failed;
        int again; // the run that goes through with the site back
        const char* done;
    } cases[] = {
        {"lonsim killed mid-commission", true, ID_COMMISSION, "Sending FV", "Not Commissioned", "Unable to write ",
         ID_COMMISSION, "Commissioned"},
        {"lonsim stopped mid-commission", false, ID_RECOMMISSION, "Sending FV", "Not Re-commissioned",
         "Unable to write ", ID_COMMISSION, "Commissioned"},
        // The file variable's read or the lock's renewal between them, whichever the site left unanswered.
        {"lonsim stopped mid-upload", false, ID_UPLOAD, "Receiving FV", "Not Uploaded", "Unable to ", ID_UPLOAD,
         "Uploaded"},
        // A site started again has forgotten its commissioning: nothing to upload until it is redone.
        {"lonsim killed mid-upload", true, ID_UPLOAD, "Receiving FV", "Not Uploaded", "Unable to ", ID_COMMISSION,
         "Commissioned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Connect(false);
        std::uint64_t stoppedAt = 0;
        int files = 0;
        QStringList waiting; // the steps that said the controller does not answer, as the bar shows them
        StepWatch watch([&](const QString& step) {
            if (step.startsWith(c.files) && ++files == 10)
                // In the middle of the tenth file's transfer.
                platform::clock().startTimer(120, [&] {
                    stoppedAt = platform::clock().tickCount();
                    m_lonsimUp = false;
                    if (c.killed)
                        m_lonsim.Kill();
                    else
                        EXPECT_TRUE(m_lonsim.Pause());
                });
            if (step.contains("does not answer"))
                waiting << Frame()->StatusBar()->ShownStepText();
        });
        Current()->Workspace()->AddObserver(&watch);
        testsupport::messages().clear();
        QStringList lines, paneAtBox;
        std::uint64_t endedAt = 0;
        {
            const PaneAtEachBox panes(Frame());
            lines = RunBatch(c.command, {"VN36C_PLANT"});
            endedAt = platform::clock().tickCount();
            paneAtBox = panes.Panes();
        }
        Current()->Workspace()->RemoveObserver(&watch);

        ASSERT_GT(stoppedAt, 0u) << "the site stopped";
        EXPECT_LT(endedAt - stoppedAt, 30000u) << "within 30 s of the last answer";
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        const QString why = lines[0].section(": ", 1);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("VN36C_PLANT %1: %2").arg(c.notDone, c.failed)))
            << lines[0].toStdString();
        EXPECT_TRUE(why.endsWith(": VN36C_PLANT does not answer (the controller or the network interface stopped "
                                 "answering)"))
            << why.toStdString();
        EXPECT_EQ(testsupport::messages().texts(),
                  QStringList{LoadString(IDS_NETWORK_DISCONNECTED) + "\n\nVN36C_PLANT: " + why});
        EXPECT_EQ(paneAtBox, QStringList{"OFFLINE"}) << "behind the box, the status bar says what it tells";
        EXPECT_EQ(Frame()->PaneText(1), "OFFLINE");
        EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
        // Only the commission waits for a file's transfer to be answered.
        EXPECT_EQ(waiting.isEmpty(), c.command == ID_UPLOAD);
        for (const QString& shown : waiting)
            EXPECT_TRUE(shown.startsWith("Sending FV ") && shown.contains(": VN36C_PLANT does not answer") &&
                        shown.endsWith("(attempt 1 of 3)") && shown.contains(QChar(0x2026)))
                << shown.toStdString() << ": shortened in its middle, what it does and the name whole";

        // The site back: the same run at once.
        if (c.killed) {
            QString heard;
            ASSERT_TRUE(StartLonsim(&heard)) << heard.toStdString();
        } else {
            m_lonsim.Resume();
            m_lonsimUp = true;
        }
        Connect(false);
        testsupport::messages().clear();
        EXPECT_EQ(RunBatch(c.again, {"VN36C_PLANT"}), QStringList{QStringLiteral("VN36C_PLANT ") + c.done})
            << Messages().toStdString();
        Disconnect();
    }
}

// The site stops answering (lonsim stopped past the channel's limit, or killed) while Device Status
// reads its devices: it ends within 30 s with the one box of the lost network, naming the device whose
// read went unanswered and what was read, as a commission's box does, over a status bar that says
// OFFLINE; no table of devices that were not read is shown.
TEST_F(DemoTest, ADeviceStatusWhoseSiteStopsAnsweringEndsWithinTheLimitWithOneBoxAndTheStatusBarSaysOffline)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "lonsim killed" : "lonsim stopped");
        Connect(false);
        std::uint64_t stoppedAt = 0;
        struct Rows : IProgressObserver {
            std::function<void(int)> read;
            void SetProgressPos(int position) override { read(position); }
        } rows;
        // Finding the nodes is the first step, then each device: the third is read no more.
        rows.read = [&](int position) {
            if (position == 3 && !stoppedAt) {
                stoppedAt = platform::clock().tickCount();
                m_lonsimUp = false;
                if (killed)
                    m_lonsim.Kill();
                else
                    EXPECT_TRUE(m_lonsim.Pause());
            }
        };
        Current()->Workspace()->AddObserver(&rows);
        testsupport::messages().clear();
        bool shown = true;
        QString third;
        Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
            auto& status = dynamic_cast<COnlineDeviceStatusDlg&>(dialog);
            shown = status.OnInitDialog();
            if (status.Status().ProjectRowCount() > 2)
                third = status.Status().Row(2).strDeviceName;
            return int(QDialog::Rejected);
        });
        const QStringList paneAtBox = PanesBehindBoxesOf(ID_DEVICE_STATUS);
        const std::uint64_t endedAt = platform::clock().tickCount();
        Current()->Workspace()->RemoveObserver(&rows);

        ASSERT_GT(stoppedAt, 0u) << "the site stopped";
        EXPECT_LT(endedAt - stoppedAt, 30000u) << "within 30 s of the last answer";
        EXPECT_FALSE(shown);
        ASSERT_FALSE(third.isEmpty()) << "a controller of the project read third";
        EXPECT_EQ(testsupport::messages().texts(),
                  QStringList{LoadString(IDS_NETWORK_DISCONNECTED) +
                              QStringLiteral("\n\n%1: Unable to read its status: %1 does not answer (the controller or "
                                             "the network interface stopped answering)")
                                  .arg(third)});
        EXPECT_EQ(paneAtBox, QStringList{"OFFLINE"}) << "behind the box, the status bar says what it tells";
        EXPECT_EQ(Frame()->PaneText(1), "OFFLINE");
        EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
        if (!killed) {
            m_lonsim.Resume();
            m_lonsimUp = true;
        }
    }
}

// The site stops answering (lonsim stopped) before Device Status opens, or once its table shows and
// before Clear Status of the plant controller: the window tells it in the one box of the lost network,
// naming the network whose nodes could not be found or the device whose status went unread, over a
// status bar that says OFFLINE, within 30 s; then it shows no table of a network off line.
TEST_F(DemoTest, ADeviceStatusWhoseSiteIsSilentBeforeItOpensOrBeforeClearStatusEndsWithOneBoxAndTheStatusBarSaysOffline)
{
    const QString notice = LoadString(IDS_NETWORK_DISCONNECTED) + QStringLiteral("\n\n");
    const struct Case {
        const char* what;
        bool tableFirst; // stopped once the table shows, then Clear Status of the plant controller
        QString box;
    } cases[] = {
        {"stopped before it opens", false,
         notice + QStringLiteral("%1: %2").arg(demo::kNetwork, QLatin1String(devstr::NODES_UNFOUND))},
        {"stopped before Clear Status", true,
         notice + QStringLiteral("VN36C_PLANT: Unable to read its status: VN36C_PLANT does not answer (the controller "
                                 "or the network interface stopped answering)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Connect(false);
        // A node of the network's domain: the actions refuse one without an address.
        if (c.tableFirst) {
            ASSERT_EQ(RunBatch(ID_COMMISSION, {"VN36C_PLANT"}), QStringList{"VN36C_PLANT Commissioned"})
                << Messages().toStdString();
        }
        std::uint64_t stoppedAt = 0;
        const auto stop = [&] {
            stoppedAt = platform::clock().tickCount();
            m_lonsimUp = false;
            EXPECT_TRUE(m_lonsim.Pause());
        };
        if (!c.tableFirst)
            stop();
        testsupport::messages().clear();
        bool shown = false, stillOpen = false;
        QString cleared;
        Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
            auto& status = dynamic_cast<COnlineDeviceStatusDlg&>(dialog);
            shown = status.OnInitDialog();
            if (!shown || !c.tableFirst)
                return int(QDialog::Rejected);
            stop();
            for (int row = 1; row <= status.Grid()->RowCount(); ++row)
                if (status.Status().Row(status.IndexOfRow(row)).strDeviceName == "VN36C_PLANT") {
                    status.Grid()->Table()->clearSelection();
                    status.Grid()->SetActiveCell(1, row);
                    cleared = "VN36C_PLANT";
                }
            dialog.setResult(QDialog::Accepted);
            status.OnClearStatus();
            stillOpen = status.result() != QDialog::Rejected;
            return status.result();
        });
        const QStringList paneAtBox = PanesBehindBoxesOf(ID_DEVICE_STATUS);
        const std::uint64_t endedAt = platform::clock().tickCount();

        ASSERT_GT(stoppedAt, 0u) << "the site stopped";
        EXPECT_LT(endedAt - stoppedAt, 30000u) << "within 30 s of the last answer";
        EXPECT_EQ(shown, c.tableFirst);
        if (c.tableFirst) {
            EXPECT_EQ(cleared, "VN36C_PLANT") << "the plant controller has a row";
            EXPECT_FALSE(stillOpen) << "no table of a network off line";
        }
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.box});
        EXPECT_EQ(paneAtBox, QStringList{"OFFLINE"}) << "behind the box, the status bar says what it tells";
        EXPECT_EQ(Frame()->PaneText(1), "OFFLINE");
        EXPECT_EQ(Current()->ConnectedNetwork(), nullptr);
        m_lonsim.Resume();
        m_lonsimUp = true;
    }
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
    EXPECT_TRUE(text.contains("CONFIGURATION SUMMARY FOR  VN36C_PLANT \n")) << "the VN36C's section, from its module";
    EXPECT_TRUE(text.contains("CONFIGURATION SUMMARY FOR KP2_1 \n\n")) << "the Keypane2's section, from its module";
    EXPECT_FALSE(text.trimmed().endsWith(demo::kNetwork)) << "no heading left without its sections";
    EXPECT_EQ(Messages(), QString());
}

