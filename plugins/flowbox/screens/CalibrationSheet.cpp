// ShowCalibrationScreen's sheet: the temperature and the flow calibration pages under one Close.
#include "CFlowCalibration.h"
#include "CVav2Calibration.h"
#include "PropertySheet.h"
#include "VavDeviceScreens.h"

namespace flowbox {

void RunCalibrationScreen(CVavContext& context)
{
    pluginkit::PropertySheet sheet(
        QStringLiteral("Sensor Calibration Screen for %1").arg(context.m_CurrentController.Controller_Name));
    sheet.SetHasHelp(true);
    CVav2Calibration temperature(context);
    CFlowCalibration flow(context);
    sheet.AddPage(&temperature);
    sheet.AddPage(&flow);
    sheet.DoModal();
}

} // namespace flowbox
