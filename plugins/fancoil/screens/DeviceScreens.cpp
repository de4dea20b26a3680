/*
 * Runs each live-device screen as a local dialog, which is destroyed when its run call returns.
 */
#include "DeviceScreens.h"

#include "CFcuCalibrationDlg.h"
#include "CFcuTestDlg.h"

namespace fancoil {

void RunCalibrationScreen(FamilyContext& context)
{
    CFcuCalibrationDlg dialog(context);
    dialog.Run();
}

void RunTestScreen(FamilyContext& context)
{
    CFcuTestDlg dialog(context);
    dialog.DoModal();
}

} // namespace fancoil
