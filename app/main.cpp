// The program Lumetra: the application object runs start-up, the event loop and shutdown.
#include "CTestApp.h"
#include "GuiServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetra"));
    platform::installGuiMessageHandler();
    platform::installGuiHelpHandler();
    int exitCode = 0;
    {
        CTestApp app;
        if (app.InitInstance(QApplication::arguments()))
            exitCode = QApplication::exec();
        int exitInstance = app.ExitInstance();
        if (exitCode == 0)
            exitCode = exitInstance;
    }
    return exitCode;
}
