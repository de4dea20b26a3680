#pragma once
// The plant controller's sensor calibration screen (dialog 4479, ShowCalibrationScreen): the kit's
// calibration dialog over the controller's analog inputs (Calibration.h), its controls numbered as
// this dialog numbers them, values to four decimals. RunCalibrationScreen opens it once the node has
// answered a status query, else tells "Node may be either offline or not responding, Aborting the
// operation.".
#include "CSensorCalibrationDlg.h"

namespace vn36c {

class CVN36CContext;

class CVN36CSensorCalibrationDlg : public pluginkit::CSensorCalibrationDlg {
    Q_OBJECT
public:
    enum Ids {
        IDD = 4479,
        IDC_SENSOR_LIST = 207,
        IDC_MEASURED = 208,
        IDC_EXPECTED = 209,
        IDC_OFFSET = 210,
        IDC_MEASURED_UNIT = 221,
        IDC_EXPECTED_UNIT = 222,
        IDC_OFFSET_UNIT = 223,
        IDC_INPUT_LABEL = 225,
        IDC_MEASURED_LABEL = 238,
        IDC_EXPECTED_LABEL = 239,
        IDC_OFFSET_LABEL = 240,
        IDC_CALIBRATE = 212,
        IDC_REFRESH = 213,
        IDC_CLOSE = 1,
        IDC_HELP = 251,
    };

    explicit CVN36CSensorCalibrationDlg(CVN36CContext& context, QWidget* parent = nullptr);

    // The screen as the dialog gets it.
    static pluginkit::SensorCalibrationScreen Screen(CVN36CContext& context);
};

void RunCalibrationScreen(CVN36CContext& context);

} // namespace vn36c
