#pragma once
// What the host asks of the plant controller plug-in when it replicates controllers and after it
// restores a project, without a window.
//
//     vn36c::AppendNetworkMathSources(context, lists);   // the six network functions' named inputs
//     vn36c::BlankOutUnassociatedRioEntries(context);    // after a restore
struct UnconfiguredPointLists;

namespace vn36c {

class CVN36CContext;

// For each of the six network math functions in order and each of its six inputs that has a source,
// one line (the function's label "SNVT_temp_p Math Function 1" ..., its name as record 204 gives it,
// "Analog Input<n>"). Nothing when the inputs cannot be read.
void AppendNetworkMathSources(CVN36CContext& context, UnconfiguredPointLists& lists);

// The user attribute entries of every remote I/O slot whose module the project no longer associates
// with the controller (or whose module has no name) blanked with their name and unit: analog inputs
// 31 + 6s .. 36 + 6s, digital inputs 49 + 4s .. 52 + 4s, outputs 131 + 8s .. 138 + 8s. 1 when
// nothing had to change or the table was stored; 0 when it could not be read or stored.
int BlankOutUnassociatedRioEntries(CVN36CContext& context);

} // namespace vn36c
