#pragma once
// The sensor calibration of the building manager's local analog inputs: the kit's calibration screen
// over one float row per configured input, its reading "nvoAISensor_<i>"."AISensor_<i>" and its
// offset "nciAiCalOffset_<i>"."AiCalOffset_<i>" (i from 0), both in the input's native unit. The
// screen shows them in the display unit of the project's system, the offset as a difference; the
// offset's range is -50 to 50 native.
//
//     for (const pluginkit::FloatSensorRow& row : CalibrationRows(context))
//         if (std::optional<float> value = FetchFloatField(context.m_CurrentController, row.readingNv, row.readingField))
//             ...
#include "SensorCalibration.h"

#include <QString>

#include <optional>
#include <vector>

struct ControllerData;

namespace vn36a {

class CHmrContext;

// The rows of the inputs whose kind is not "Unconfigured", in input order, each named as the
// attribute table names it. Reads the kinds, names and unit texts into the context's tables.
std::vector<pluginkit::FloatSensorRow> CalibrationRows(CHmrContext& context);

// One float field of an NV read from the device; nothing, after "Failed in Fetch NV" in an OK box,
// when the device does not answer or its reply is not as long as the catalogue's NV.
std::optional<float> FetchFloatField(const ControllerData& controller, const QString& nv, const QString& field);

// The offset into the project's image of the NV (marked changed when it differs), stored in a store
// of its own, then to the device through the selector it gives. A refused store is told once and
// leaves the device alone; "Failed in Fetch NV Selector" or "Failed in Update NV" when the device
// did not take it (the project then holds the offset the device lacks). False when it did not reach
// the device.
bool WriteOffset(CHmrContext& context, const QString& nv, const QString& field, float offset);

} // namespace vn36a
