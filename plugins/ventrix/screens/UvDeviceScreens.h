#pragma once
// The unit ventilator's screens on the live device, as the exports run them: the sensor calibration
// screen and the test screen.
#include "CUvContext.h"

namespace ventrix {

void RunCalibrationScreen(CUvContext& context);
void RunTestScreen(CUvContext& context);

} // namespace ventrix
