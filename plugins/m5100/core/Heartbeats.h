#pragma once
// The heartbeat file variables the sheet's OK writes, in tenths of a second: the node's send time and
// the send heartbeat take the project's refresh time, the receive heartbeat its failure-detect time.
#include "CImageSet.h"

namespace m5100 {

// Sets the three images of the set; they are stored with the set's other images. False when a field
// could not be set (the image then refuses to be stored).
bool SetHeartbeats(pluginkit::CImageSet& images, int refreshSeconds, int failureDetectSeconds);

} // namespace m5100
