#pragma once
// The repair after a restore of an older project: nciAux1SetPt images of 24 bytes get the byte the
// newer layout keeps at offset 12 (zero), so every UnitVent's image has the catalogue's 25 bytes.
#include "CUvContext.h"

namespace ventrix {

// 1 when every network and UnitVent was seen to; 0 at the first database step that fails (those
// repaired before stay repaired). A network without UnitVent controllers is passed over.
int RepairRestoredProject(CUvContext& context);

} // namespace ventrix
