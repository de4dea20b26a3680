#include "DeviceScreens.h"

#include "CFcuCalibrationDlg.h"

namespace fancoil {

void RunCalibrationScreen(FamilyContext& context)
{
    CFcuCalibrationDlg dialog(context);
    dialog.Run();
}

void RunTestScreen(FamilyContext& /*context*/) {}

} // namespace fancoil
