#include "NetworkConnect.h"

#include "AppCommands.h"
#include "CCommunicationSettingsDlg.h"
#include "CConnectionProgressDlg.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CTestApp.h"
#include "CTestView.h"
#include "CommunicationStrings.h"
#include "MessageBox.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

namespace {

const char* const kBusyProperty = "connectionInProgress";
const char* const kProgressProperty = "connectionProgress";

CProject* currentProject()
{
    CTestApp* app = GetTestApp();
    return app ? app->Workspace().CurrentProject() : nullptr;
}

void setPane(CMainFrame* frame, const QString& text)
{
    frame->SetPaneText(0, text);
    frame->statusBar()->repaint();
}

// Made modeless over the frame, centred and drawn now, before the connection blocks the window.
CConnectionProgressDlg* showProgressWindow(CMainFrame* frame)
{
    auto* progress = new CConnectionProgressDlg(frame);
    progress->OnInitDialog();
    progress->move(frame->geometry().center() - progress->rect().center());
    progress->show();
    progress->SetText(QString::fromLatin1(commdlgstr::CONNECTION_IN_PROGRESS));
    frame->setProperty(kProgressProperty, QVariant::fromValue<QObject*>(progress));
    // With the settings dialog's place painted over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return progress;
}

void destroyProgressWindow(CMainFrame* frame)
{
    if (QWidget* progress = ConnectionProgressWindow(frame))
        delete progress;
    frame->setProperty(kProgressProperty, QVariant());
}

void enterBusyState(CMainFrame* frame)
{
    SetConnectionInProgress(frame, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (frame->TreeControl())
        frame->TreeControl()->setEnabled(false);
    for (QToolBar* bar : frame->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (!action->isSeparator())
                action->setEnabled(false);
}

void leaveBusyState(CMainFrame* frame)
{
    SetConnectionInProgress(frame, false);
    destroyProgressWindow(frame);
    for (QToolBar* bar : frame->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (!action->isSeparator())
                action->setEnabled(true);
    if (frame->TreeControl())
        frame->TreeControl()->setEnabled(true);
}

// Every failed attempt ends here: off line, not busy, "Ready".
void cleanUp(CMainFrame* frame, CProject* project)
{
    if (project)
        project->SetConnectedNetwork(nullptr);
    leaveBusyState(frame);
    setPane(frame, LoadString(IDS_READY));
    QApplication::restoreOverrideCursor();
}

} // namespace

bool IsConnectionInProgress(const CMainFrame* frame)
{
    return frame && frame->property(kBusyProperty).toBool();
}

void SetConnectionInProgress(CMainFrame* frame, bool busy)
{
    if (frame)
        frame->setProperty(kBusyProperty, busy);
}

bool IsConnectionInProgress()
{
    CTestApp* app = GetTestApp();
    CMainFrame* frame = app ? app->MainFrame() : nullptr;
    return !frame || IsConnectionInProgress(frame);
}

QWidget* ConnectionProgressWindow(const CMainFrame* frame)
{
    return frame ? qobject_cast<QWidget*>(frame->property(kProgressProperty).value<QObject*>()) : nullptr;
}

int ConnectNetwork(CMainFrame* frame)
{
    CTestApp* app = GetTestApp();
    CProject* project = currentProject();
    if (!frame || !app || !project || !project->CurrentNetwork())
        return 0;
    CCommunicationSettingsDlg settings;
    if (settings.exec() != QDialog::Accepted)
        return 0;

    setPane(frame, LoadString(IDS_CONNECTING));
    CNetwork* network = project->CurrentNetwork();
    project->SetConnectedNetwork(network);
    enterBusyState(frame);

    CommServices* comm = app->Communication();
    CommSettings stored;
    if (!comm || !comm->GetCommParameters(stored)) {
        cleanUp(frame, project);
        return 0;
    }
    if (!comm->Check_If_TAPI_Init_Done()) {
        platform::MessageBox(LoadString(IDS_DETECTING_MODEMS));
        cleanUp(frame, project);
        return 0;
    }
    showProgressWindow(frame);
    network->SetLogin(settings.UserName(), settings.Password());
    app->m_nNetworkInterfaceIndex = settings.InterfaceIndex();
    app->m_nConnectionType = settings.ConnectionType();
    const bool proxy = settings.ConnectionType() == 2 && settings.InterfaceIndex() == 0;
    if (proxy && network->GetHostName().isEmpty() &&
        (network->GetIPAddress().isEmpty() || network->GetIPAddress() == QLatin1String("0.0.0.0"))) {
        destroyProgressWindow(frame);
        platform::MessageBox(LoadString(IDS_INVALID_VN36B_HOST));
        cleanUp(frame, project);
        return 0;
    }
    if (!network->Connect()) {
        SetConnectionInProgress(frame, false);
        QString text = proxy ? comm->GetLastErrorText() : LoadString(IDS_UNABLE_TO_CONNECT);
        // The reason the interface gave follows the message.
        if (const QString reason = comm->GetLastConnectError(); !proxy && !reason.isEmpty())
            text += QStringLiteral("\n\n") + reason;
        destroyProgressWindow(frame);
        platform::MessageBox(text);
        cleanUp(frame, project);
        return 0;
    }
    leaveBusyState(frame);
    frame->ShowConnectedMenu();
    setPane(frame, LoadString(IDS_READY));
    QApplication::restoreOverrideCursor();
    return 1;
}

void DisconnectNetwork(CMainFrame* frame)
{
    CProject* project = currentProject();
    if (!frame || !project)
        return;
    setPane(frame, LoadString(IDS_DISCONNECTING));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (CNetwork* network = project->ConnectedNetwork())
        network->Disconnect();
    project->SetConnectedNetwork(nullptr);
    frame->ShowDisconnectedMenu();
    setPane(frame, LoadString(IDS_READY));
    QApplication::restoreOverrideCursor();
}

void ShowCommunicationSettings()
{
    CCommunicationSettingsDlg dialog;
    dialog.exec();
}

namespace {

// Connect, Disconnect and Communication Settings from the menus, the network pop-up and the view.
void registerConnectCommands(CMainFrame& frame)
{
    const auto connect = [&frame] { ConnectNetwork(&frame); };
    const auto disconnect = [&frame] { DisconnectNetwork(&frame); };
    frame.RegisterCommand(ID_CONNECT, connect,
                          [](const CommandContext& c) { return c.project && c.network && !c.Connected(); });
    frame.RegisterCommand(ID_TREE_CONNECT, connect,
                          [](const CommandContext& c) { return c.SelectionIsOpenNetwork() && !c.Connected(); });
    frame.RegisterCommand(ID_VIEW_CONNECT, connect, [](const CommandContext& c) { return !c.Connected(); });
    frame.RegisterCommand(ID_DISCONNECT, disconnect,
                          [](const CommandContext& c) { return c.project && c.Connected(); });
    frame.RegisterCommand(ID_VIEW_DISCONNECT, disconnect, [](const CommandContext& c) { return c.Connected(); });
    frame.RegisterCommand(ID_TREE_DISCONNECT, disconnect, [](const CommandContext& c) {
        return c.Connected() && c.selection && c.Text(c.selection) == c.project->ConnectedNetwork()->GetName();
    });
    frame.RegisterCommand(ID_COMM_SETTINGS, [] { ShowCommunicationSettings(); },
                          [](const CommandContext& c) { return !c.Connected(); });
}

const bool registered = AddCommandPart(&registerConnectCommands);

} // namespace
