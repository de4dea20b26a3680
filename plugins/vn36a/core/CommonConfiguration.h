#pragma once
// What every page of the configuration sheet shares, read when the sheet opens and stored by the
// Apply of the page made last: the object and entry names, the point tables and their unit texts,
// the local-input flags; the store also rebuilds the attribute records and writes the configuration
// NVs. The readers and writers run in a fixed order: a missing image or record leaves its defaults
// (read) or has nothing stored (write); a write the project refuses ends the save.
#include "EntryNames.h"

#include <QString>

namespace vn36a {

class CHmrContext;

// Fills the shared tables of the context, the alarm names' snapshot too. 1.
int ReadCommonConfiguration(CHmrContext& context, AlarmNameSnapshot& snapshot);
// Stores the shared tables of the context; it needs no sheet. 1 stored; 0 when the project refused a
// write: the save stops there, the enclosing store must keep none of it, and refused (when given)
// says what was being stored (a StoringScope names it for the store's message too).
int SaveCommonConfiguration(CHmrContext& context, QString* refused = nullptr);

} // namespace vn36a
