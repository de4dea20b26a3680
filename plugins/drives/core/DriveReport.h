#pragma once
// The drive's section of the project documentation: the VFD's parameters and advanced settings, or
// the TK's parameters with its direction of rotation.
#include "DriveModel.h"
#include "ProjectRecords.h"

#include <cstdio>

namespace drives {

void WriteDriveReport(const DriveModel& model, FILE* report, const ControllerData& drive);

} // namespace drives
