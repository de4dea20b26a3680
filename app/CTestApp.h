#pragma once
// The application object: start-up, the keep-alive of a connected network during a batch
// commissioning run, and shutdown. It owns the model's workspace, the communication services, the
// trace log, the main window and the project tree, and wires the window to the model. The window's
// parts reach it through GetTestApp().
#include "CLogFile.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CWorkspace.h"
#include "CommServices.h"

#include <QHash>
#include <QLocalServer>
#include <QTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace platform {
class PluginLibrary;
}

// Non-zero while the Commission Controllers dialog runs a batch; the keep-alive only reads it.
extern int g_nBatchRunActive;

class CTestApp : public QObject {
    Q_OBJECT
public:
    // The user details of one network for the VN36B proxy, kept by the Communication Settings dialog
    // in memory only, by project name.
    struct NetworkCommRecord {
        QString network, user, password;
    };

    explicit CTestApp(std::unique_ptr<CommServices> comm = {});
    ~CTestApp() override;

    int InitInstance(const QStringList& arguments);
    int ExitInstance();
    int OnIdle(long count);
    int QueryInterfaceStatus();
    int IsLocalAdministrator();
    int CheckFirstInstance();
    int RegisterMainWindowClass();
    // The process's exit status when InitInstance ended start-up: non-zero when the program cannot
    // run for this user at all (no folder of the user's alone for its locks).
    int StartExitCode() const { return m_startExitCode; }

    CWorkspace& Workspace() { return m_workspace; }
    CProjectTree* ProjectTree() const { return m_pProjectTree.get(); }
    CommServices* Communication() const { return m_pComm.get(); }
    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }
    CLogFile* LogFile() const { return m_pLogFile.get(); }

    // Written by the Connect command, read by the keep-alive.
    int m_nConnectionType = 0;
    int m_nNetworkInterfaceIndex = 0;
    QHash<QString, QList<NetworkCommRecord>> m_networkCommMap;

    // The project named on the command line, opened during start-up, and the network of it named
    // after the project, opened in the view.
    QString CommandLineProject() const { return m_commandLineProject; }
    QString CommandLineNetwork() const { return m_commandLineNetwork; }
    // The full name of the single-instance server; tests move its folder.
    static QString InstanceServerName();
    static QString TraceLogPath();

private:
    bool ShowStartupMessageAndFail(int stringId);
    void ParseCommandLine(const QStringList& arguments);
    void ShowSplashScreen();
    void OnInstanceConnection();
    int OpenCommandLineProject();
    void OpenCommandLineNetwork();

    CWorkspace m_workspace;
    std::unique_ptr<CProjectTree> m_pProjectTree;
    std::unique_ptr<CommServices> m_pComm;
    std::unique_ptr<CLogFile> m_pLogFile;
    std::unique_ptr<QLocalServer> m_pInstanceServer;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    std::unique_ptr<QTimer> m_pIdleTimer;
    int m_nTapiInitialised = 0;
    int m_startExitCode = 0;
    bool m_splashEnabled = true;
    QString m_commandLineProject;
    QString m_commandLineNetwork;
    QStringList m_recentFiles;
};

CTestApp* GetTestApp();
