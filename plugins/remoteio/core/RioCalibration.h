#pragma once
// The calibration of the module's analog inputs without its window: the row of each input as its
// configured type and the unit system give it (reading NV and field, offset field, scales, units,
// limits), the signed reading of a field from the device, and the new offset written first into the
// project's "nciConfig" and then, as the whole project image, onto the device.
#include "ProjectRecords.h"
#include "SensorCalibration.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace remoteio {

// The row of analog input 1..6 of that type; an unused input (or a type without a reading) gives a
// row that cannot be calibrated.
pluginkit::SensorRow CalibrationRow(int input, const QString& type, int units);
// The six inputs in order, their types from the project's "nciIoSelect".
std::vector<pluginkit::SensorRow> CalibrationRows(const ControllerData& module, int units);

// A field of one of the module's NVs read from the device, as a signed 16-bit value; nothing (and
// the message in an OK box) when the device does not give it.
std::optional<int> ReadDeviceField(const ControllerData& module, const QString& nv, const QString& field,
                                   const QString& failure);
// The raw offset into the offset field of the project's "nciConfig", stored in a store of its own,
// then that image to the device. False, with the device untouched, when the store was refused (it
// told the user once); false (and the message) when the device's selector or its update failed, the
// project keeping the new offset.
bool WriteOffset(const ControllerData& module, const QString& offsetField, std::int16_t raw);

} // namespace remoteio
