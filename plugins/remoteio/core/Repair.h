#pragma once
// After a project restore: every remote I/O module of every network writes its entries into its
// associated controller again, and its configuration images are stored again as they are.
#include "RioContext.h"

namespace remoteio {

// 1 when every module was repaired; 0 when one could not be (the others are repaired all the same).
int RepairRestoredProject(CRioContext& context);
// One module, the context's current controller: 1 done (or nothing to do), 0 not repaired.
int RepairModule(CRioContext& context);

} // namespace remoteio
