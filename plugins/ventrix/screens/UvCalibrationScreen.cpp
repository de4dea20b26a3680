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

    pluginkit::SensorCalibrationScreen screen;
    screen.caption = QStringLiteral("Sensor Calibration Screen for %1").arg(controller.Controller_Name);
    screen.rows = std::move(list.rows);
    screen.listed = list.listed;
    screen.degreesC = QLatin1String(kUnitDegC);
    screen.degreesF = QLatin1String(kUnitDegF);
    screen.readRaw = [controller](const pluginkit::SensorRow& row) {
        return ReadSensorValue(controller, row.readingField);
    };
    screen.readRawOffset = [controller](const pluginkit::SensorRow& row) {
        return ReadSensorOffset(controller, row.offsetField);
    };
    screen.writeRawOffset = [controller](const pluginkit::SensorRow& row, std::int64_t raw) {
        return WriteSensorOffset(controller, row.offsetField, raw);
    };
    screen.help = [] { pluginkit::ShowHelp(QLatin1String(kUvCalibrationHelp)); };
    pluginkit::CSensorCalibrationDlg dialog(std::move(screen));
    dialog.DoModal();
}

} // namespace ventrix
