// The library's one export, which the shell calls after loading it from CONTROLLERDLLS.
#include "CReadAlarmsLogsDlg.h"
#include "PluginExports.h"
#include "CDBException.h"
#include "MessageBox.h"

#include <QApplication>
#include <QMainWindow>

namespace qenlogs {

extern ControllerData g_CallerControllerData;

namespace {
QWidget* HostMainWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top))
            return top;
    return QApplication::activeWindow();
}
} // namespace

} // namespace qenlogs

LUMETRA_EXPORT void DisplayAlarmsAndLogs(int networkId, QString controllerName, ControllerData record)
{
    try {
        qenlogs::g_CallerControllerData = record;
        qenlogs::CReadAlarmsLogsDlg dialog(qenlogs::HostMainWindow());
        dialog.m_strController = controllerName;
        dialog.m_nNetworkId = networkId;
        dialog.OnInitDialog();
        dialog.exec();
    } catch (const CDBException& e) {
        // A database failure ends the dialog; the host goes on.
        platform::MessageBox(e.m_strError);
    } catch (...) {
    }
}
