// The program Lumetra: the application object runs start-up, the event loop and shutdown.
#include "CCorvexGenericDatabase.h"
#include "CEngineeringUnit.h"
#include "CTestApp.h"
#include "DemoProject.h"
#include "GuiServices.h"
#include "InstallCheck.h"
#include "MessageBox.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetra"));
    platform::installGuiMessageHandler();
    platform::installPlainTextLabels();
    platform::installGuiHelpHandler();
    QStringList arguments = QApplication::arguments();
    const bool checkInstall = arguments.removeAll(QStringLiteral("--check-install")) > 0;
    const bool makeDemo = arguments.removeAll(QStringLiteral("--make-demo")) > 0;
    const bool batch = checkInstall || makeDemo;
    static int messagesShown = 0;
    if (batch) {
        // Nobody is there to answer: the texts go to the error output, the default button is taken,
        // and the check fails.
        platform::setMessageHandler([](const platform::MessageRequest& request) {
            ++messagesShown;
            std::fprintf(stderr, "Lumetra: message: %s\n", qPrintable(request.text));
            return (request.type & platform::MB_TYPEMASK) == platform::MB_YESNO ? int(platform::IDYES)
                                                                                 : int(platform::IDOK);
        });
        arguments << QStringLiteral("-Embedding");
    }
    int exitCode = 0;
    {
        CTestApp app;
        if (!app.InitInstance(arguments))
            exitCode = batch ? 1 : app.StartExitCode();
        else if (checkInstall)
            exitCode = RunInstallCheck(app) != 0 || messagesShown != 0 ? 1 : 0;
        else if (makeDemo)
            exitCode = RunMakeDemo(app) != 0 || messagesShown != 0 ? 1 : 0;
        else
            exitCode = QApplication::exec();
        // The window is gone: the catalogue's and the units' engines end.
        if (CCorvexGenericDatabase* catalogue = app.Workspace().GenericDatabase())
            catalogue->ReleaseDAOEngine();
        UnloadEngineeringDLL();
        int exitInstance = app.ExitInstance();
        if (exitCode == 0)
            exitCode = exitInstance;
    }
    return exitCode;
}
