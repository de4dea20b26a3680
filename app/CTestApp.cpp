#include "CTestApp.h"

#include "CLogFile.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProjectTree.h"
#include "CSplashScreen.h"
#include "Clock.h"
#include "WaitPump.h"
#include "CommServices.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "Paths.h"
#include "PluginLibrary.h"
#include "Settings.h"
#include "strings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryFile>
#include <QTimer>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

int g_nBatchRunActive = 0;

namespace {

CTestApp* theApp = nullptr;

// Process-wide values of the program, outside the application object.
std::unique_ptr<platform::PluginLibrary> g_zazaDariKit;
bool g_registeredWindowClass = false;
std::uint64_t g_lastKeepAliveTick = 0;
int g_keepAliveInProgress = 0;

const QString instanceName = QStringLiteral("Global\\Velmora.Lumetra");
const QByteArray raiseRequest = "raise\n";

constexpr int keepAlivePeriod = 180000;
constexpr int keepAlivePeriodWan = 600000;

QString timeText()
{
    return platform::clock().now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// True when a file can be created in dir (the folder is made when missing).
bool canWriteIn(const QString& dir)
{
    if (!QDir().mkpath(dir))
        return false;
    QTemporaryFile probe(dir + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open();
}

} // namespace

CTestApp* GetTestApp()
{
    return theApp;
}

CTestApp::CTestApp(std::unique_ptr<CommServices> comm)
    : m_pProjectTree(std::make_unique<CProjectTree>(&m_workspace)),
      m_pComm(comm ? std::move(comm) : CreateCommServices())
{
    theApp = this;
    m_workspace.SetCommunication(m_pComm.get());
    g_lastKeepAliveTick = platform::clock().tickCount();
}

CTestApp::~CTestApp()
{
    m_pInstanceServer.reset();
    m_workspace.SetMainWindow(nullptr);
    m_pMainWnd.reset();
    if (TraceLog() == m_pLogFile.get())
        SetTraceLog(nullptr);
    if (theApp == this)
        theApp = nullptr;
}

QString CTestApp::InstanceServerName()
{
    // One instance per user: the name lives in the user's private run-time folder, where no other
    // local user can plant a file or listen in its place.
    return platform::runtimeDirectory() + '/' + instanceName;
}

QString CTestApp::TraceLogPath()
{
    return platform::logFilePath(QStringLiteral("Corvex.log"));
}

bool CTestApp::ShowStartupMessageAndFail(int stringId)
{
    platform::MessageBox(LoadString(stringId));
    return false;
}

int CTestApp::InitInstance(const QStringList& arguments)
{
    // Steps 1 and 2 (component libraries and control hosting) need nothing here.
    if (!IsLocalAdministrator())
        return ShowStartupMessageAndFail(IDS_NOT_ADMINISTRATOR);
    if (!CheckFirstInstance())
        return 0;

    const QString logPath = TraceLogPath();
    try {
        m_pLogFile = std::make_unique<CLogFile>(logPath, QIODevice::WriteOnly | QIODevice::Truncate);
        SetTraceLog(m_pLogFile.get());
    } catch (const CFileException&) {
        platform::MessageBox(QStringLiteral("Unable to open the Lumetra log file '%1'.\nLaunch Lumetra after "
                                            "deleting this file or after closing all other applications.")
                                 .arg(QDir::toNativeSeparators(logPath)));
        return 0;
    }
    WriteTraceLine(QStringLiteral("Created the LOG file"));

    if (!m_pProjectTree)
        return ShowStartupMessageAndFail(IDS_NO_TREE_MANAGER);
    WriteTraceLine(QStringLiteral("Checked for first instance"));

    ParseCommandLine(arguments);
    ShowSplashScreen();
    WriteTraceLine(QStringLiteral("Displayed the splash screen"));

    if (!RegisterMainWindowClass())
        return 0;
    WriteTraceLine(QStringLiteral("Registered the Corvex window class"));
    WriteTraceLine(QStringLiteral("Registered the custom controls"));
    WriteTraceLine(QStringLiteral("Ole Init Done"));
    WriteTraceLine(QStringLiteral("Paring complete"));
    WriteTraceLine(QStringLiteral("Generic database is open"));

    // Profile settings with a recent-file list of 4 entries.
    for (int i = 1; i <= 4; ++i) {
        QString file = platform::readSetting(QStringLiteral("Software\\Velmora\\Lumetra\\Recent File List"),
                                             QStringLiteral("File%1").arg(i))
                           .toString();
        if (!file.isEmpty())
            m_recentFiles << file;
    }
    // The tab-control kit is part of Qt Widgets: nothing to load.
    WriteTraceLine(QStringLiteral("Loaded Tabpro DLL"));

    m_pMainWnd = std::make_unique<CMainFrame>();
    m_workspace.SetMainWindow(m_pMainWnd.get());
    m_pProjectTree->SetTreeControl(m_pMainWnd->TreeControl());
    m_pMainWnd->InstallNetworkView();
    WriteTraceLine(QStringLiteral("Doc Template created"));

    if (!m_commandLineProject.isEmpty() && !OpenCommandLineProject())
        return 0;

    WriteTraceLine(QStringLiteral("Shell Commands processed"));

    WriteTraceLine(QStringLiteral("Initialising Graphical view"));
    m_workspace.InitProjectTree();
    if (CProject* project = m_workspace.CurrentProject())
        m_pProjectTree->MarkProjectOpen(project->GetName());
    WriteTraceLine(QStringLiteral("Graphical view is initialised"));

    m_pMainWnd->setWindowTitle(LoadString(IDS_APP_TITLE));
    m_pMainWnd->ShowNoProjectMenu();
    if (m_workspace.CurrentProject()) {
        m_pMainWnd->ShowProjectMenu(m_workspace.CurrentProject()->GetName());
        OpenCommandLineNetwork();
    }
    m_pMainWnd->show();
    m_pMainWnd->update();

    WriteTraceLine(QStringLiteral("Field info is read from Gen DBS"));
    WriteTraceLine(QStringLiteral("Created the Alarm Object"));

    // A missing kit is reported by the communication library when it first needs it.
    if (const QString dir = GetModuleDirectory(); !dir.isEmpty()) {
        g_zazaDariKit = std::make_unique<platform::PluginLibrary>(dir + QStringLiteral("/DOROZERA32.so"));
        if (!g_zazaDariKit->load())
            g_zazaDariKit.reset();
    }

    if (!m_pComm->InitializeTAPI())
        return 0;
    m_nTapiInitialised = 1;

    // Waits for a device keep the windows drawn: paint and window events only, no input, so that no
    // second command starts.
    platform::setWaitPump([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    m_pIdleTimer = std::make_unique<QTimer>();
    m_pIdleTimer->setInterval(50);
    connect(m_pIdleTimer.get(), &QTimer::timeout, this, [this] { OnIdle(0); });
    m_pIdleTimer->start();
    return 1;
}

int CTestApp::ExitInstance()
{
    platform::setWaitPump({});
    if (m_pIdleTimer)
        m_pIdleTimer->stop();
    if (g_registeredWindowClass)
        g_registeredWindowClass = false;
    if (m_pLogFile) {
        WriteTraceLine(QStringLiteral("Unregisterd Corvex Window Class"));
        SetTraceLog(nullptr);
        m_pLogFile.reset();
    }
    g_zazaDariKit.reset();
    if (m_nTapiInitialised) {
        m_pComm->UnInitializeTAPI();
        m_nTapiInitialised = 0;
    }
    // The user details of the VN36B proxy live only as long as the program.
    m_networkCommMap.clear();
    m_pInstanceServer.reset();
    return 0;
}

void CTestApp::ParseCommandLine(const QStringList& arguments)
{
    // arguments[0] is the program. A start as an embedded or automated server shows no splash.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith('-') || argument.startsWith('/')) {
            QString flag = argument.mid(1).toLower();
            if (flag == QLatin1String("embedding") || flag == QLatin1String("automation"))
                m_splashEnabled = false;
        } else if (m_commandLineProject.isEmpty()) {
            m_commandLineProject = argument;
        } else if (m_commandLineNetwork.isEmpty()) {
            m_commandLineNetwork = argument;
        }
    }
}

void CTestApp::ShowSplashScreen()
{
    CSplashScreen::Enable(m_splashEnabled ? 1 : 0);
    CSplashScreen::Show(nullptr);
}

int CTestApp::OpenCommandLineProject()
{
    auto project = std::make_unique<CProject>(&m_workspace);
    if (!project->Open(m_commandLineProject))
        return 0;
    project.release(); // the workspace owns its open project
    return 1;
}

void CTestApp::OpenCommandLineNetwork()
{
    CProject* project = m_workspace.CurrentProject();
    if (!project || m_commandLineNetwork.isEmpty())
        return;
    // Only a network the catalogue lists for the project: loading an unknown name would make an
    // empty network without a record.
    QStringList networks;
    m_workspace.GetNetworksOfProject(project->GetName(), networks);
    if (!networks.contains(m_commandLineNetwork)) {
        WriteTraceLine(QStringLiteral("No network ") + m_commandLineNetwork + QStringLiteral(" in the project"));
        return;
    }
    if (project->FindOpenNetwork(m_commandLineNetwork))
        return;
    project->OpenNetwork(m_commandLineNetwork);
}

int CTestApp::IsLocalAdministrator()
{
    // No administrator group to ask: refuse only a user who cannot write the program's settings and
    // data folders.
    QString settingsFolder = QFileInfo(platform::settingsFilePath()).absolutePath();
    return canWriteIn(settingsFolder) && canWriteIn(platform::dataDirectory()) ? 1 : 0;
}

int CTestApp::CheckFirstInstance()
{
    // Without a folder of the user's alone there is no safe place for the name and the locks.
    platform::RefusedFolder refused;
    if (platform::runtimeDirectory(&refused).isEmpty()) {
        platform::MessageBox(LoadString(IDS_RUNTIME_FOLDER_NOT_PRIVATE)
                                 .arg(QDir::toNativeSeparators(refused.folder), refused.reason),
                             platform::MB_OK | platform::MB_ICONERROR);
        m_startExitCode = 1;
        return 0;
    }
    const QString name = InstanceServerName();
    {
        QLocalSocket running;
        running.connectToServer(name);
        if (running.waitForConnected(1000)) {
            running.write(raiseRequest);
            running.waitForBytesWritten(1000);
            running.disconnectFromServer();
            // Ending without a word leaves a user (or the install check) wondering why nothing came.
            platform::MessageBox(LoadString(IDS_RUNNING_BROUGHT_TO_FRONT));
            return 0;
        }
    }
    // Nobody answered: a file of the name is left by a run that ended without cleaning up.
    struct stat info {};
    const QByteArray path = QFile::encodeName(name);
    if (::lstat(path.constData(), &info) == 0 && ::unlink(path.constData()) != 0 && errno != ENOENT) {
        platform::MessageBox(
            LoadString(IDS_INSTANCE_FILE_STUCK).arg(QDir::toNativeSeparators(name), qt_error_string(errno)),
            platform::MB_OK | platform::MB_ICONERROR);
        return 0;
    }
    m_pInstanceServer = std::make_unique<QLocalServer>();
    m_pInstanceServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pInstanceServer->listen(name)) {
        platform::MessageBox(m_pInstanceServer->errorString());
        return 0;
    }
    connect(m_pInstanceServer.get(), &QLocalServer::newConnection, this, &CTestApp::OnInstanceConnection);
    return 1;
}

void CTestApp::OnInstanceConnection()
{
    while (QLocalSocket* client = m_pInstanceServer->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] {
            if (client->readAll().contains(raiseRequest.trimmed()) && m_pMainWnd)
                m_pMainWnd->BringToFront();
        });
    }
}

int CTestApp::RegisterMainWindowClass()
{
    // The main window is found through the single-instance server; nothing to register.
    g_registeredWindowClass = true;
    return 1;
}

int CTestApp::OnIdle(long)
{
    // A timer that fires while a request waits for its answer must not start another.
    if (platform::insideWait())
        return 1;
    CProject* project = m_workspace.CurrentProject();
    if (project && project->ConnectedNetwork()) {
        const std::uint64_t period =
            m_nConnectionType == 2 && m_nNetworkInterfaceIndex == 0 ? keepAlivePeriodWan : keepAlivePeriod;
        const std::uint64_t now = platform::clock().tickCount();
        if (now - g_lastKeepAliveTick >= period) {
            g_lastKeepAliveTick = now;
            if (g_nBatchRunActive && !g_keepAliveInProgress) {
                WriteTraceLine(QStringLiteral("OnIdle Function") + timeText());
                QueryInterfaceStatus();
            }
        }
    }
    return 1;
}

int CTestApp::QueryInterfaceStatus()
{
    g_keepAliveInProgress = 1;
    WriteTraceLine(QStringLiteral("Query Status Start Time") + timeText());
    if (m_pComm->QueryLocalInterfaceStatus()) {
        g_keepAliveInProgress = 0;
        WriteTraceLine(QStringLiteral("Query Status End Time- Success ") + timeText());
        return 1;
    }
    // The window's own notice of the lost interface: one box for the event, whatever runs.
    platform::MessageBox(LoadString(IDS_NETWORK_DISCONNECTED), platform::MB_OK | platform::MB_SYSTEMMODAL);
    CProject* project = m_workspace.CurrentProject();
    if (!(m_nConnectionType == 2 && m_nNetworkInterfaceIndex == 0) && project && project->ConnectedNetwork())
        project->ConnectedNetwork()->Disconnect();
    if (m_pMainWnd)
        m_pMainWnd->ShowOfflineMenu();
    if (project)
        project->SetConnectedNetwork(nullptr);
    g_keepAliveInProgress = 0;
    WriteTraceLine(QStringLiteral("Query Status End Time- Failure ") + timeText());
    return 0;
}
