/*
 * Builds the description from which the kit's calibration dialog works: control numbers, sensor
 * rows, texts and the callbacks that read and write the controller. The dialog class itself only
 * passes that description to its base. RunCalibrationScreen first asks the node for its status and
 * opens the dialog modally only if it answers.
 */
#include "CVN36CSensorCalibrationDlg.h"

#include "CDeviceAccess.h"
#include "CVN36CContext.h"
#include "CWaitCursor.h"
#include "Calibration.h"
#include "PluginHelp.h"
#include "VN36CStrings.h"

namespace vn36c {

pluginkit::SensorCalibrationScreen CVN36CSensorCalibrationDlg::Screen(CVN36CContext& context)
{
    // A copy, captured by value in the callbacks below: they go on addressing this controller
    // whatever the context's current one becomes, and nothing in them refers to a local of this
    // function after it returns.
    const ControllerData controller = context.m_CurrentController;
    pluginkit::SensorCalibrationScreen screen;
    screen.caption = QStringLiteral("Sensor Calibration Screen for %1").arg(controller.Controller_Name);
    screen.ids = {.list = IDC_SENSOR_LIST,
                  .inputLabel = IDC_INPUT_LABEL,
                  .actual = IDC_MEASURED,
                  .actualUnit = IDC_MEASURED_UNIT,
                  .actualLabel = IDC_MEASURED_LABEL,
                  .editValue = IDC_EXPECTED,
                  .editUnit = IDC_EXPECTED_UNIT,
                  .editLabel = IDC_EXPECTED_LABEL,
                  .offset = IDC_OFFSET,
                  .offsetUnit = IDC_OFFSET_UNIT,
                  .offsetLabel = IDC_OFFSET_LABEL,
                  .calibrate = IDC_CALIBRATE,
                  .refresh = IDC_REFRESH,
                  .close = IDC_CLOSE,
                  .help = IDC_HELP};
    screen.floatRows = CalibrationRows(context);
    const QString fetchFailed = QStringLiteral("Failed in Fetch NV");
    screen.readValue = [controller, fetchFailed](const pluginkit::FloatSensorRow& row) {
        return pluginkit::CDeviceAccess(controller).FetchFloatOrTell(row.readingNv, row.readingField, fetchFailed);
    };
    screen.readOffset = [controller, fetchFailed](const pluginkit::FloatSensorRow& row) {
        return pluginkit::CDeviceAccess(controller).FetchFloatOrTell(row.offsetNv, row.offsetField, fetchFailed);
    };
    screen.writeOffset = [controller](const pluginkit::FloatSensorRow& row, float offset) {
        return WriteOffset(controller, row, offset);
    };
    screen.valueFormat = QStringLiteral("%.4f");
    // The three %g stand for the offset, the lower limit and the upper limit, in that order; a
    // reworded text must keep all three and their order.
    screen.questions.offsetOutOfRange = QStringLiteral(
        "OffSet Value(%g) should be within %g and %g Range. Do you want to continue the calibration?");
    screen.noRows = LoadString(IDS_NO_CONFIGURED_INPUTS);
    screen.settleMilliseconds = 1000;
    screen.listLabel = QStringLiteral("List of Sensors:");
    screen.actualLabel = QStringLiteral("Measured Value:");
    screen.editLabel = QStringLiteral("Expected Value:");
    screen.offsetLabel = QStringLiteral("Calculated Offset:");
    screen.calibrateText = QStringLiteral("C&alibrate");
    screen.closeText = QStringLiteral("&Close");
    screen.help = [] { pluginkit::ShowHelp(LoadString(IDS_HELP_CALIBRATION)); };
    return screen;
}

CVN36CSensorCalibrationDlg::CVN36CSensorCalibrationDlg(CVN36CContext& context, QWidget* parent)
    : CSensorCalibrationDlg(Screen(context), IDD, parent)
{
}

void RunCalibrationScreen(CVN36CContext& context)
{
    {
        // The inner block ends the wait object's life before the dialog opens; without it the
        // object would last as long as the modal dialog.
        pluginkit::CWaitCursor wait;
        if (!pluginkit::CDeviceAccess(context.m_CurrentController).QueryStatusOrTell(LoadString(IDS_NODE_NOT_RESPONDING)))
            return;
    }
    CVN36CSensorCalibrationDlg dialog(context);
    dialog.DoModal();
}

} // namespace vn36c
