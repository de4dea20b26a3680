// TWireFlasher: writes a new firmware image into the Tidewire device and uploads its modem settings.
#include "CTWireFlasherApp.h"
#include "GuiServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("TWireFlasher");
    platform::installGuiMessageHandler();
    platform::installPlainTextLabels();
    platform::installGuiHelpHandler();
    flasher::CTWireFlasherApp program;
    return program.InitInstance();
}
