/*
 * Runs the application object through start-up, hand-over to a running instance, keep-alive and
 * the About box, with a fake communications layer, a clock moved by hand and recorded message
 * boxes. The AppTest fixture supplies m_app, m_comm and m_clock, and Start() returns 1 when
 * start-up went through and 0 when the program must end. The instance tests work on real files and
 * sockets, because the single-instance check claims a name in a folder. The keep-alive tests first
 * start the program and attach a connected network, then advance the clock and call OnIdle
 * themselves.
 */
#include "AppTestSupport.h"
#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "ModalDialogs.h"
#include "Paths.h"
#include "Settings.h"
#include "TestSupport.h"
#include "strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QFileInfo>
#include <QLocalServer>
#include <QPushButton>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

TEST_F(AppTest, StartUpWritesItsTraceLinesInOrderAndShutdownTheLast)
{
    // ASSERT rather than EXPECT, since the lines below use the main window, which does not exist
    // after a failed start.
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(m_app->MainFrame()->windowTitle(), "Lumetra 05.01.00.00");
    EXPECT_TRUE(m_app->MainFrame()->isVisible());
    EXPECT_EQ(m_app->MainFrame()->WorkingMode(), CMainFrame::Mode::NoProject);
    m_app->ExitInstance();
    m_started = false;
    // The whole list is compared letter for letter, so an added, missing, reordered or reworded
    // trace line fails. ExitInstance must have run before the comparison, or the last entry would
    // not be there yet.
    const QStringList expected = {
        "Created the LOG file",
        "Checked for first instance",
        "Displayed the splash screen",
        "Registered the Corvex window class",
        "Registered the custom controls",
        "Ole Init Done",
        "Paring complete",
        "Generic database is open",
        "Loaded Tabpro DLL",
        "Doc Template created",
        "Shell Commands processed",
        "Initialising Graphical view",
        "Initialising the project tree",
        "GVIEW Got List of Projects",
        "GVIEW Added to Project To Tree Control",
        "Graphical view is initialised",
        "Field info is read from Gen DBS",
        "Created the Alarm Object",
        "Unregisterd Corvex Window Class",
    };
    EXPECT_EQ(TraceTexts(), expected);
    // One end for the one successful start; a start that failed must leave this at 0, as
    // FailedTapiStartEndsStartUpSilently checks.
    EXPECT_EQ(m_comm->tapiEnds, 1);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(AppTest, AnExistingTraceLogIsEmptied)
{
    QFile old(CTestApp::TraceLogPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("left over from the last run\n");
    // Closing flushes the text to disk, so that Start() really meets a log with content. If the
    // log were appended to, the old text would still be the first entry.
    old.close();
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(TraceTexts().value(0), "Created the LOG file");
}

TEST_F(AppTest, UserWhoCannotWriteTheDataFolderIsRefusedBeforeAnythingElse)
{
    // /dev/null is a device and not a folder, so nothing can be created below it. Unlike a folder
    // without write permission, this also holds when the tests run as root.
    platform::setDataDirectory(QStringLiteral("/dev/null/Lumetra"));
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_NOT_ADMINISTRATOR)});
    // The refusal comes ahead of the trace log, the instance socket and the main window, so none
    // of the three may exist afterwards.
    EXPECT_FALSE(QFile::exists(CTestApp::TraceLogPath()));
    EXPECT_FALSE(QFile::exists(CTestApp::InstanceServerName()));
    EXPECT_EQ(m_app->MainFrame(), nullptr);
}

TEST_F(AppTest, TraceLogThatCannotBeOpenedEndsStartUpNamingThePath)
{
    ASSERT_TRUE(QDir().mkpath(CTestApp::TraceLogPath())); // a folder where the file should be
    EXPECT_EQ(Start(), 0);
    // Checked with ASSERT because lastText() below needs a message to be there.
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(testsupport::messages().lastText(),
              "Unable to open the Lumetra log file '" + CTestApp::TraceLogPath() +
                  "'.\nLaunch Lumetra after deleting this file or after closing all other applications.");
}

TEST_F(AppTest, FailedTapiStartEndsStartUpSilently)
{
    // A result of 0 makes the fake report a failed start of the telephony layer; start-up then
    // ends without a message.
    m_comm->tapiResult = 0;
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(testsupport::messages().count(), 0);
    // Shutdown is run after the failed start too, and must not end a layer that never started,
    // hence the count of 0.
    m_app->ExitInstance();
    EXPECT_EQ(m_comm->tapiEnds, 0);
}

TEST_F(AppTest, SecondStartHandsOverToTheFirstAndEnds)
{
    ASSERT_EQ(Start(), 1);
    // A second application object in the same process plays the second start. It has its own fake,
    // so nothing it does shows in m_comm, and just the instance check is run, not the whole
    // start-up.
    CTestApp second(std::make_unique<FakeComm>());
    EXPECT_EQ(second.CheckFirstInstance(), 0);
    QElapsedTimer waited;
    waited.start();
    // The first instance handles the hand-over in its event loop, so the test has to turn that
    // loop itself. It gives up after 5 seconds, so a request that never arrives fails the check
    // below and does not hang the run.
    while (m_app->MainFrame()->BringToFrontCount() == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(m_app->MainFrame()->BringToFrontCount(), 1);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_RUNNING_BROUGHT_TO_FRONT)})
        << "the second start says why it ends";
}

// One instance per user: the name lives in the user's private run-time folder. What another local user
// puts under the old fixed name in the shared temporary folder (a socket that listens, a file, a folder)
// keeps nobody out and is left alone.
TEST_F(AppTest, WhatAnotherUserPutsInTheSharedTemporaryFolderKeepsNobodyOut)
{
    const QString name = CTestApp::InstanceServerName();
    EXPECT_TRUE(platform::isPathInside(name, platform::runtimeDirectory())) << name.toStdString();
    struct stat folder {};
    // lstat looks at the entry itself, so a link in place of the folder would show up as a link
    // and not as its target.
    ASSERT_EQ(::lstat(QFile::encodeName(platform::runtimeDirectory()).constData(), &folder), 0);
    // The mask keeps the set-id and sticky bits as well as the permissions, so the mode must be
    // exactly 0700.
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    EXPECT_EQ(folder.st_uid, getuid());

    // The backslash is an ordinary character in a file name here, so this is a single entry
    // directly in the temporary folder.
    const QByteArray shared = QFile::encodeName(QDir::tempPath() + "/Global\\Velmora.Lumetra");
    // Declared outside the loop so that the planted socket goes on listening while the application
    // starts; -1 means that no socket is open.
    int listening = -1;
    const struct {
        const char* what;
        // Creates the obstacle at the shared path. An ASSERT in it leaves just the lambda, which
        // is why the loop asks HasFatalFailure() after the call.
        std::function<void()> plant;
    } cases[] = {
        {"a socket that listens", [&] {
             listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // Strictly less, so that a zero byte still follows the path in the zero-initialised
             // address.
             ASSERT_LT(size_t(shared.size()), sizeof address.sun_path);
             std::memcpy(address.sun_path, shared.constData(), size_t(shared.size()));
             ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ASSERT_EQ(::listen(listening, 0), 0);
         }},
        {"a file", [&] {
             QFile planted(QFile::decodeName(shared));
             ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
         }},
        {"a folder with content", [&] { ASSERT_TRUE(QDir().mkpath(QFile::decodeName(shared) + "/content")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first call clears away a folder, the second a file or socket, so each case starts
        // with the path free whatever the previous one left there.
        QDir(QFile::decodeName(shared)).removeRecursively();
        QFile::remove(QFile::decodeName(shared));
        c.plant();
        ASSERT_FALSE(HasFatalFailure());
        // Giving a file away needs privileges an ordinary account lacks. The next user id is
        // simply one that differs from ours; the skip ends the whole test, not just this case.
        if (::chown(shared.constData(), getuid() + 1, getgid()) != 0)
            GTEST_SKIP() << "cannot hand a file to another user here";
        testsupport::messages().clear();
        {
            // The inner block destroys this instance before the next case claims the same name.
            CTestApp app(std::make_unique<FakeComm>());
            EXPECT_EQ(app.CheckFirstInstance(), 1) << testsupport::messages().texts().join('\n').toStdString();
            EXPECT_TRUE(testsupport::messages().texts().isEmpty());
            EXPECT_EQ(QFileInfo(name).ownerId(), uint(getuid()));
        }
        struct stat info {};
        EXPECT_EQ(::lstat(shared.constData(), &info), 0) << "the other user's file is left as it is";
        EXPECT_EQ(info.st_uid, getuid() + 1);
        // Resetting to -1 while closing keeps a later case, which opens no socket, from closing
        // the same descriptor number again.
        if (listening >= 0)
            ::close(std::exchange(listening, -1));
    }
    QDir(QFile::decodeName(shared)).removeRecursively();
    QFile::remove(QFile::decodeName(shared));
}

// When the run-time folder is not the user's alone, the one of the state folder is taken: one of the
// user's left open to others is made private and the program starts; one that cannot be made the
// user's alone is named, and the start ends with a non-zero exit status, its socket nowhere.
TEST_F(AppTest, ARunTimeFolderThatCannotBeMadePrivateIsNamedAndTheStartFails)
{
    testsupport::TempDir dir;
    testsupport::ScopedEnvironment environment;
    environment.set("XDG_STATE_HOME", dir.file("state"));
    const QString fallback = dir.file("state/Lumetra/run");
    ASSERT_TRUE(QDir().mkpath(dir.file("elsewhere")));
    // The run-time folder is set to a link to a real folder. That is enough to have it passed over
    // in favour of the folder below XDG_STATE_HOME.
    ASSERT_TRUE(QFile::link(dir.file("elsewhere"), dir.file("planted")));
    platform::setRuntimeDirectory(dir.file("planted"));
    // This is the path that results when the folder part is empty. It must be absent beforehand,
    // or the same check at the end would prove nothing.
    const QByteArray rootName = "/Global\\Velmora.Lumetra";
    ASSERT_NE(::access(rootName.constData(), F_OK), 0) << "left by someone else: " << rootName.constData();

    ASSERT_TRUE(QDir().mkpath(fallback));
    // Set explicitly because the mode mkpath gives depends on the umask. The check is expected to
    // tighten 0755 to 0700 and go on.
    ASSERT_EQ(::chmod(QFile::encodeName(fallback).constData(), 0755), 0);
    {
        CTestApp app(std::make_unique<FakeComm>());
        EXPECT_EQ(app.CheckFirstInstance(), 1) << testsupport::messages().texts().join('\n').toStdString();
        EXPECT_EQ(app.StartExitCode(), 0);
        // The server name follows the folder actually chosen, so it has moved from the link to the
        // fallback.
        EXPECT_EQ(CTestApp::InstanceServerName(), fallback + "/Global\\Velmora.Lumetra");
        struct stat folder {};
        ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 07777, 0700u);
    }
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());

    // The folder has to go before a link can take its name. With both candidates now links, no
    // usable folder is left and start-up must fail.
    QDir(fallback).removeRecursively();
    ASSERT_TRUE(QFile::link(dir.file("elsewhere"), fallback));
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(m_app->StartExitCode(), 1);
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{LoadString(IDS_RUNTIME_FOLDER_NOT_PRIVATE).arg(fallback, "it is a link")});
    EXPECT_NE(::access(rootName.constData(), F_OK), 0) << "no socket at the top of the file system";
    EXPECT_EQ(m_app->MainFrame(), nullptr);
}

// Something in the way under the name that is no socket and cannot be removed (a folder with
// content) keeps the program from starting, and the message names it and says why.
TEST_F(AppTest, AnInstanceFileThatCannotBeRemovedIsNamed)
{
    const QString name = CTestApp::InstanceServerName();
    // A folder with content sits exactly where the socket file belongs.
    ASSERT_TRUE(QDir().mkpath(name + "/content"));
    testsupport::messages().clear();
    {
        CTestApp app(std::make_unique<FakeComm>());
        EXPECT_EQ(app.CheckFirstInstance(), 0);
    }
    ASSERT_EQ(testsupport::messages().count(), 1);
    // Removing a folder as if it were a file fails with EISDIR; the message carries the path and
    // the system's own text for that error.
    EXPECT_EQ(testsupport::messages().lastText(), LoadString(IDS_INSTANCE_FILE_STUCK).arg(name, qt_error_string(EISDIR)));
    EXPECT_TRUE(QFileInfo(name + "/content").isDir()) << "nothing in it is touched";
    QDir(name).removeRecursively();
}

TEST_F(AppTest, SocketLeftByAnEndedRunIsTakenOver)
{
    {
        QLocalServer ended;
        ended.setSocketOptions(QLocalServer::UserAccessOption);
        ASSERT_TRUE(ended.listen(CTestApp::InstanceServerName()));
        ended.close();
    }
    // Closing a QLocalServer can take its socket file with it, so an ordinary empty file stands in
    // when nothing is left. Either way the name is occupied and nobody answers on it.
    QFile stale(CTestApp::InstanceServerName());
    if (!stale.exists()) { // leave a file behind as a crashed run would
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.close();
    }
    EXPECT_EQ(Start(), 1);
}

// --- Keep-alive of a connected network during a batch commissioning run ---

class KeepAliveTest : public AppTest {
protected:
    // The order matters: the program must be started before its workspace and main window can be
    // used, and the network needs its project. The batch flag is set last, because OnIdle sends
    // queries just while it is on.
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_EQ(Start(), 1);
        m_project = new CProject(&m_app->Workspace());
        m_app->Workspace().SetCurrentProject(m_project);
        m_network = std::make_unique<CNetwork>(m_project);
        m_project->SetConnectedNetwork(m_network.get());
        m_app->MainFrame()->ShowConnectedMenu();
        g_nBatchRunActive = 1;
    }
    // The project holds a plain pointer to the network owned by this fixture, so it is detached
    // before the network is destroyed. The batch flag is global and would otherwise carry over
    // into later tests.
    void TearDown() override
    {
        g_nBatchRunActive = 0;
        m_project->SetConnectedNetwork(nullptr);
        m_network.reset();
        AppTest::TearDown();
    }
    CProject* m_project = nullptr;
    std::unique_ptr<CNetwork> m_network;
};

TEST_F(KeepAliveTest, FirstQueryRunsOnePeriodAfterStart)
{
    // The period is 180000 ms. At 179999 ms idling sends nothing; one more millisecond completes
    // the period and the query goes out.
    m_clock.advance(179999);
    m_app->OnIdle(0);
    EXPECT_EQ(m_comm->queries, 0);
    m_clock.advance(1);
    EXPECT_NE(m_app->OnIdle(0), 0);
    EXPECT_EQ(m_comm->queries, 1);
    // The clock has not moved since the query, so a further idle call must not send another: the
    // query started a new period.
    m_app->OnIdle(0);
    EXPECT_EQ(m_comm->queries, 1);
    EXPECT_TRUE(TraceTexts().filter("Query Status End Time- Success").size() == 1);
}

TEST_F(KeepAliveTest, WithoutBatchRunThePeriodRestartsWithoutQuery)
{
    g_nBatchRunActive = 0;
    // The period runs out while no batch is active: no query is sent, but counting starts again.
    // The query is therefore due at 360000 ms in all, not as soon as the flag returns.
    m_clock.advance(180000);
    m_app->OnIdle(0);
    g_nBatchRunActive = 1;
    m_clock.advance(179999);
    m_app->OnIdle(0);
    EXPECT_EQ(m_comm->queries, 0);
    m_clock.advance(1);
    m_app->OnIdle(0);
    EXPECT_EQ(m_comm->queries, 1);
}

TEST_F(KeepAliveTest, FailedQueryTakesTheProgramOffLine)
{
    // A result of 0 is a failed query. On this connection it closes the link once, detaches the
    // network from the project and switches the main window to offline.
    m_comm->queryResult = 0;
    m_clock.advance(180000);
    m_app->OnIdle(0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_NETWORK_DISCONNECTED)});
    EXPECT_EQ(m_comm->closes, 1);
    EXPECT_EQ(m_project->ConnectedNetwork(), nullptr);
    EXPECT_EQ(m_app->MainFrame()->WorkingMode(), CMainFrame::Mode::Offline);
    EXPECT_EQ(TraceTexts().filter("Query Status End Time- Failure").size(), 1);
}

TEST_F(KeepAliveTest, WanOnFirstInterfaceWaitsLongerAndIsNotDisconnected)
{
    // Type 2 together with interface index 0 selects the longer period of 600000 ms, so 599999 ms
    // is still too early.
    m_app->m_nConnectionType = 2;
    m_app->m_nNetworkInterfaceIndex = 0;
    m_comm->queryResult = 0;
    m_clock.advance(599999);
    m_app->OnIdle(0);
    EXPECT_EQ(m_comm->queries, 0);
    m_clock.advance(1);
    m_app->OnIdle(0);
    EXPECT_EQ(m_comm->queries, 1);
    // The failed query detaches the network and sets offline mode as on other connections, but the
    // link itself is not closed.
    EXPECT_EQ(m_comm->closes, 0);
    EXPECT_EQ(m_project->ConnectedNetwork(), nullptr);
    EXPECT_EQ(m_app->MainFrame()->WorkingMode(), CMainFrame::Mode::Offline);
}

TEST(AboutBox, ShowsTheApplicationTitle)
{
    CAboutDlg about;
    // Dialogs and controls carry their numeric ids as object names, which is how they are looked
    // up here.
    EXPECT_EQ(about.objectName(), "100");
    ASSERT_NE(about.findChild<QLabel*>("1299"), nullptr);
    EXPECT_EQ(about.findChild<QLabel*>("1299")->text(), "Lumetra 05.01.00.00");
    ASSERT_NE(about.findChild<QPushButton*>("1386"), nullptr);
    QString opened;
    // Must be registered before the click: the click does not return until the modal dialog it
    // opens is closed, and this handler closes it.
    testsupport::whenModal([&](QWidget* modal) {
        opened = modal->objectName();
        modal->close();
    });
    about.findChild<QPushButton*>("1386")->click();
    EXPECT_EQ(opened, "1560") << "Version Info opens the component versions";
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}
