// The sensor calibration screen of the unit ventilator: the kit's calibration screen over the rows
// of the project's inputs, reading from and writing to the device.
#include "CSensorCalibrationDlg.h"
#include "PluginHelp.h"
#include "UvCalibration.h"
#include "UvDeviceScreens.h"

namespace ventrix {

void RunCalibrationScreen(CUvContext& context)
{
    const ControllerData controller = context.m_CurrentController;
    const bool metric = context.m_nUnitsIndex == 1;
    SensorList list = BuildSensorList(controller, metric);

    pluginkit::SensorCalibrationScreen screen =
        pluginkit::FieldCalibrationScreen(controller, &ReadSensorValue, &ReadSensorOffset, &WriteSensorOffset);
    screen.rows = std::move(list.rows);
    screen.listed = list.listed;
    screen.degreesC = QLatin1String(kUnitDegC);
    screen.degreesF = QLatin1String(kUnitDegF);
    screen.help = [] { pluginkit::ShowHelp(QLatin1String(kUvCalibrationHelp)); };
    pluginkit::CSensorCalibrationDlg dialog(std::move(screen));
    dialog.DoModal();
}

} // namespace ventrix
