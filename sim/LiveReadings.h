#pragma once
// What a running plant's sensors and drives read on a device of a live site (device key live=1):
// each reading a slow swing about a plausible value on the platform clock, so that a monitor shows
// numbers that move. Where a reading lies comes from the model's catalogue by NV and field name; a
// device without live readings answers with what it holds.
#include "proto/Node.h"

namespace lonsim {

// Sets the NV's live readings of the model as of now; nothing for an NV without any.
void applyLiveReadings(int type, lonproto::NvEntry& nv);

} // namespace lonsim
