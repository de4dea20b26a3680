#include "DriveWindows.h"

#include "MessageBox.h"
#include "RotavelState.h"
#include "SUGLOBAL.h"

#include <QCoreApplication>
#include <cstdlib>

namespace rotavel {

namespace {
DriveWindows* installed = nullptr;
DriveWindows& fallback()
{
    static DriveWindows none;
    return none;
}
} // namespace

int DriveWindows::presentMessage(const MessageBoxRequest& request)
{
    // Without windows the platform's message box answers (the tests' recorder scripts it).
    return platform::MessageBox(request.text, unsigned(request.buttons), request.caption);
}

void DriveWindows::endProgram(int exitCode)
{
    QCoreApplication::exit(exitCode);
    std::exit(exitCode);
}

void DriveWindows::showPortsDialog()
{
    // Without windows no other port can be chosen.
    state().PortsDialogCancelled = true;
}

DriveWindows& windows()
{
    return installed ? *installed : fallback();
}

void setWindows(DriveWindows* w)
{
    installed = w;
}

} // namespace rotavel
