#pragma once
// The sensor calibration of the plant controller's analog inputs: one float row of the kit's
// calibration screen per input of an analog kind, named as the user attribute table names it, in
// the unit its input is shown in (record 200 and the project's system); the reading is
// "nvoAISensor_<i>"."AISensor_<i>", the offset "nciAiCalOffset_<i>"."AiCalOffset_<i>" (i from 0),
// both native, the offset a difference within -50 and 50 native. An input without a unit is listed
// but not calibrated.
//
//     for (const pluginkit::FloatSensorRow& row : vn36c::CalibrationRows(context))
//         ...
//     vn36c::WriteOffset(context.m_CurrentController, row, nativeOffset);
#include "SensorCalibration.h"

#include <vector>

struct ControllerData;

namespace vn36c {

class CVN36CContext;

std::vector<pluginkit::FloatSensorRow> CalibrationRows(CVN36CContext& context);

// The offset into the project's image of the row's offset NV, stored in a store of its own (a
// refused one is told once and leaves the device alone), then to the device through the selector it
// gives ("Failed in Fetch NV Selector", "Failed in Update NV"; the project then holds the offset the
// device lacks). False when it did not reach the device.
bool WriteOffset(const ControllerData& controller, const pluginkit::FloatSensorRow& row, float nativeOffset);

} // namespace vn36c
