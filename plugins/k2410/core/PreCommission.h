#pragma once
// Before commissioning: the model the device reports in "nvoData1" must be the model the project
// holds for the thermostat.
#include "ProjectRecords.h"

namespace k2410 {

// 1 go on; 0 when the device does not answer (nothing shown) or reports another model (the
// mismatch message names the model to choose).
int PreCommission(const ControllerData& record);

} // namespace k2410
