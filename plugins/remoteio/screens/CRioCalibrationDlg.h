#pragma once
// The calibration screen of the module (dialog 1544): the kit's sensor calibration screen over the
// rows of the six analog inputs, reading from the device and writing the offset into the project's
// "nciConfig" and then onto the device.
#include "CSensorCalibrationDlg.h"
#include "RioContext.h"

namespace remoteio {

class CRioCalibrationDlg : public pluginkit::CSensorCalibrationDlg {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1544;
    // The device is given this long to take a new offset before the screen reads it back.
    static constexpr int kSettleMs = 1000;

    explicit CRioCalibrationDlg(CRioContext& context, QWidget* parent = nullptr);
};

} // namespace remoteio
