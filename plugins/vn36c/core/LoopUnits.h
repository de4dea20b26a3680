#pragma once
// The units a control loop's dialogs show its values in: the delta unit of the control sensor's unit
// (a throttling range, a reset amount, an alarm delta), its per-hour form (a ramp rate), the native
// unit the records hold values in, and the decimals a unit is shown with. The loops' records are in
// FlexLoops.h; the sensor units themselves come from FlexLoops::UpdateSensorUnits.
#include <QString>

namespace vn36c {

// The delta unit of an absolute temperature or enthalpy unit; any other unit is its own.
int LoopDeltaUnit(int unit);
// The unit the records hold a value of this unit in; the unit itself when the catalogue names none.
int LoopNativeUnit(int unit);
// The units catalogue's decimals of a unit.
int LoopUnitPrecision(int unit);
// "DDK", "DDF", "DkJ/kg", "DBTU/lb"; empty for no unit; else the unit's name.
QString LoopDeltaUnitText(int unit);
// The same per hour ("DDF/Hour"); empty for no unit.
QString LoopPerHourUnitText(int unit);
// A value of the unit's native unit shown in the unit (asDifference: without the offset), and back.
float LoopShown(float native, int unit, bool asDifference);
float LoopNative(float shown, int unit, bool asDifference);

} // namespace vn36c
