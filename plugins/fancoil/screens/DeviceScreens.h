#pragma once
// The family's screens on the live device, as the exports run them: the room-temperature calibration
// and the diagnosis screen.
#include "FamilyContext.h"

namespace fancoil {

void RunCalibrationScreen(FamilyContext& context);
void RunTestScreen(FamilyContext& context);

} // namespace fancoil
