#include "HmrCalibration.h"

#include "CDeviceAccess.h"
#include "CHmrContext.h"
#include "CSensorCalibrationDlg.h"
#include "CWaitCursor.h"
#include "Calibration.h"
#include "HmrStrings.h"
#include "PluginHelp.h"

namespace vn36a {

pluginkit::SensorCalibrationScreen CalibrationScreen(CHmrContext& context)
{
    const ControllerData controller = context.m_CurrentController;
    pluginkit::SensorCalibrationScreen screen;
    screen.caption = LoadString(IDS_CALIBRATION_CAPTION).arg(controller.Controller_Name);
    screen.floatRows = CalibrationRows(context);
    screen.readValue = [controller](const pluginkit::FloatSensorRow& row) {
        return FetchFloatField(controller, row.readingNv, row.readingField);
    };
    screen.readOffset = [controller](const pluginkit::FloatSensorRow& row) {
        return FetchFloatField(controller, row.offsetNv, row.offsetField);
    };
    screen.writeOffset = [&context](const pluginkit::FloatSensorRow& row, float offset) {
        return WriteOffset(context, row.offsetNv, row.offsetField, offset);
    };
    screen.valueFormat = QStringLiteral("%g");
    screen.questions.offsetOutOfRange = LoadString(IDS_OFFSET_OUT_OF_RANGE);
    screen.noRows = LoadString(IDS_NO_CONFIGURED_INPUTS);
    screen.settleMilliseconds = 1000;
    screen.actualLabel = LoadString(IDS_CALIBRATION_ACTUAL);
    screen.editLabel = LoadString(IDS_CALIBRATION_EDIT);
    screen.calibrateText = QStringLiteral("C&alibrate");
    screen.closeText = QStringLiteral("&Close");
    screen.help = [] { pluginkit::ShowHelp(LoadString(IDS_HELP_CALIBRATION)); };
    return screen;
}

void RunCalibrationScreen(CHmrContext& context)
{
    {
        pluginkit::CWaitCursor wait;
        if (!pluginkit::CDeviceAccess(context.m_CurrentController).QueryStatusOrTell(LoadString(IDS_NODE_NOT_RESPONDING)))
            return;
    }
    pluginkit::CSensorCalibrationDlg dialog(CalibrationScreen(context));
    dialog.DoModal();
}

} // namespace vn36a
