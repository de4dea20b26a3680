#pragma once
// The Keypane's section of the project documentation: its identity, the groups and the objects each
// shows, the points of every object and the eight splash rows, loaded from the project. The pass
// codes are not part of it.
#include <cstdio>

namespace keypane2 {

class CKeypaneContext;

void WriteConfigurationSummary(CKeypaneContext& kp, FILE* report);

} // namespace keypane2
