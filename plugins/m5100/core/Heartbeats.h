#pragma once
// The heartbeat file variables the sheet's OK writes, in tenths of a second: the node's send time and
// the send heartbeat take the project's refresh time, the receive heartbeat its failure-detect time.
#include "ProjectRecords.h"

namespace m5100 {

// Each image read, set and stored on its own; a failure of one leaves the others to go in.
void WriteHeartbeats(const ControllerData& controller, int refreshSeconds, int failureDetectSeconds);

} // namespace m5100
