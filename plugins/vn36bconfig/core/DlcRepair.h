#pragma once
// The exports that keep a VN36B's demand-limit data and bindings consistent when the rest of the
// project changes. Each works on a data holder of its own, without windows.
#include "ProjectRecords.h"

namespace vn36b {

class CVN36BContext;

// A controller was deleted: the pulse meter, the loads' override points and the load-object entries
// that named it are dropped and both file variables rewritten; a commissioned VN36B that changed is
// reported. 1, or 0 when a file variable could not be written.
int RepairConfiguration(CVN36BContext& context, const ControllerData& deleted);
// Every load's shed bindings removed and shed counts lowered; the stored configuration stays. Returns 1.
int RemoveVN36BLoadBindings(CVN36BContext& context);
// The network's power master, when it has one, renews its bindings; without one nothing changes.
// Returns 1.
int CreateBindingsDuringAdd(CVN36BContext& context, int networkId);

} // namespace vn36b
