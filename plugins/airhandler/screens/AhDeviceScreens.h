#pragma once
// The DEZAD's screens on the live node: sensor calibration (1538) and the test screen (343).
#include "AhContext.h"

namespace airhandler {

void RunCalibrationScreen(CAhContext& context);
void RunTestScreen(CAhContext& context);

} // namespace airhandler
