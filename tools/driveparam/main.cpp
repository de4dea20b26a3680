// The drive-parameter program.
#include "ConfigFiles.h"
#include "FRM_Drivana.h"
#include "Fonts.h"
#include "GuiServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Rotavel");
    platform::installGuiMessageHandler();
    platform::installPlainTextLabels();
    platform::installGuiHelpHandler();
    rotavel::installFontSubstitutions();
    rotavel::prepareUserFiles();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    rotavel::FRM_Drivana window;
    window.show();
    window.MDIForm_Load(arguments.join(' '));
    return QApplication::exec();
}
