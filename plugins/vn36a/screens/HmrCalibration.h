#pragma once
// The building manager's sensor calibration screen (ShowCalibrationScreen): once the controller has
// answered a status query, the kit's calibration dialog over its configured analog inputs
// (Calibration.h); "Node may be either offline or not responding, Aborting the operation." when it
// has not.
namespace pluginkit {
struct SensorCalibrationScreen;
}

namespace vn36a {

class CHmrContext;

// The screen as the dialog gets it: the rows, the device's readers and the writer, the texts, the
// 1000 ms the device is given before it is read back, help.
pluginkit::SensorCalibrationScreen CalibrationScreen(CHmrContext& context);
void RunCalibrationScreen(CHmrContext& context);

} // namespace vn36a
