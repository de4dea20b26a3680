#pragma once
// What every page of the configuration sheet shares, read when the sheet opens and stored by the
// Apply of the page made last: the object and entry names, the point tables and their unit texts,
// the local-input flags; the store also rebuilds the attribute records and writes the configuration
// NVs. The readers and writers run in a fixed order, each result ignored: a missing image or record
// leaves its defaults.
#include "EntryNames.h"

namespace vn36a {

class CHmrContext;

// Fills the shared tables of the context, the alarm names' snapshot too. 1.
int ReadCommonConfiguration(CHmrContext& context, AlarmNameSnapshot& snapshot);
// Stores the shared tables of the context; it needs no sheet. 1.
int SaveCommonConfiguration(CHmrContext& context);

} // namespace vn36a
