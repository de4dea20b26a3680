#pragma once
// The VAV II's device screens the exports open: the sensor calibration sheet (Temperature and Flow
// Calibration) and the diagnosis dialog.
#include "VavContext.h"

namespace flowbox {

void RunCalibrationScreen(CVavContext& context);
void RunTestScreen(CVavContext& context);

} // namespace flowbox
