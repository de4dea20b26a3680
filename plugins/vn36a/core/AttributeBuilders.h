#pragma once
// The records of "User_Attribute_Name_Table" rebuilt from the shared point tables (PointTables.h),
// by which the device finds the value, name and unit of each of its points: an input points at its
// own sensor NV, an output at the manual-value input of the loop that drives it, a logic function at
// its output NV, a remote I/O point at its module's NV. Each builder reads the stored table, sets its
// records and stores it; the common save runs them in the order below, the remote I/O points last,
// after the configuration NVs.
//
//     context.m_points.m_strDIKind = {"Counter_Slow", "BooleanSwitch", "Counter_Slow", "PulseMeter_Fast"};
//     WriteDigitalInputAttributes(context);   // records 9-12 at NVs 218, 27, 219 and 289, and the
//                                             // digital inputs' name record
//
// A point whose NV the catalogue does not give, a loop output no loop drives, a second pulse meter
// and a third counter get a record without a point: their name, unit 95 and every other field 0.
// A table that is not stored (or is too short to be stored again) is left as it is. Each answers 1,
// or 0 when the project refused what it stores.
namespace vn36a {

class CHmrContext;

// The analog inputs (records 1-8) and the table's header.
int WriteAnalogInputAttributes(CHmrContext& context);
// The analog outputs (13-14) and digital outputs (15-22), each at the loop that drives it.
int WriteAnalogOutputAttributes(CHmrContext& context);
int WriteDigitalOutputAttributes(CHmrContext& context);
// The digital inputs (9-12), then their names and units as the digital inputs' name record.
int WriteDigitalInputAttributes(CHmrContext& context);
// The logic functions (23-30): an unconfigured one only loses its name.
int WriteLogicFunctionAttributes(CHmrContext& context);
// The points of the three remote I/O module slots (31-84): a slot without a module is emptied; in
// one with a module a record without a name is left, the others point at the module's NVs or at the
// loop that drives the output. The names are the remote point dialog's to write.
int WriteRemoteIOAttributes(CHmrContext& context);

} // namespace vn36a
