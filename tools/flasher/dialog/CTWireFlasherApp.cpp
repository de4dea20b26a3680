/*
 * Empties the shared port tables and the progress pointer before the main dialog exists, then runs
 * that dialog modally.
 */
#include "CTWireFlasherApp.h"

#include "CTWireFlasherDlg.h"
#include "PortTable.h"
#include "ProgressControl.h"

namespace flasher {

CTWireFlasherApp::CTWireFlasherApp()
{
    SystemPortTable().Clear();
    FoundPortTable().Clear();
    ProgressControl() = nullptr;
}

int CTWireFlasherApp::InitInstance()
{
    CTWireFlasherDlg dialog;
    dialog.exec();
    return 0;
}

} // namespace flasher
