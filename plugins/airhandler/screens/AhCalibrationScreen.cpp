// The DEZAD's sensor calibration screen: the kit's calibration screen over the rows of the project's
// sensors, reading from and writing to the node.
#include "AhCalibration.h"
#include "AhDeviceScreens.h"
#include "AhStrings.h"
#include "CSensorCalibrationDlg.h"
#include "CWaitCursor.h"
#include "PluginHelp.h"

namespace airhandler {

void RunCalibrationScreen(CAhContext& context)
{
    pluginkit::SensorCalibrationScreen screen = pluginkit::FieldCalibrationScreen(
        context.m_CurrentController, &ReadSensorValue, &ReadSensorOffset, &WriteSensorOffset);
    {
        pluginkit::CWaitCursor wait;
        screen.rows = BuildSensorList(context);
    }
    screen.degreesC = LoadString(IDS_DEG_C);
    screen.degreesF = LoadString(IDS_DEG_F);
    screen.keepOnFailedRead = true;
    screen.questions.offsetOutOfRange = QStringLiteral(
        "OffSet Value(%.2f) should be within %.2f and %.2f Range. Do you want to continue the Calibration?");
    screen.help = [] { pluginkit::ShowHelp(LoadString(IDS_HELP_CALIBRATION)); };
    pluginkit::CSensorCalibrationDlg dialog(std::move(screen));
    dialog.DoModal();
}

} // namespace airhandler
