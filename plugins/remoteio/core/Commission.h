#pragma once
// The communication settings of a module going to the device: its send and receive times (as given,
// unscaled), its line frequency and device name go into the project's images of the module.
#include "ProjectRecords.h"

namespace remoteio {

// 1 when the images are stored; 0, with nothing stored, when they could not be.
int CommissionController(const ControllerData& record, int sendTime, int receiveTime, int lineFrequency);

} // namespace remoteio
