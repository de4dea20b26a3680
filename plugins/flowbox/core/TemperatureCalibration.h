#pragma once
// The temperature calibration of a VAV II without its page: the sensors its device's nciIoSelect
// configures (the space sensor, then resistive inputs 1 and 2 as discharge or supply temperature; a
// set-point knob on a resistive input is no sensor), their ranges by sensor and unit system, the raw
// reading from the device's nvoData and the raw offset from the device's nciConfig (1/128 degree F),
// and a new offset into the project's field and into the device's own nciConfig.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CEnumStringTable.h"
#include "SensorCalibration.h"

#include <optional>
#include <vector>

namespace flowbox {

inline constexpr const char* kFetchNvFailed = "Failed in Fetch NV";
inline constexpr const char* kUpdateNvFailed = "Failed in Update NV";

// The rows of the configured sensors (the table holds SPACE_TEMP and AI_R_SEL).
std::vector<pluginkit::SensorRow> TemperatureSensorRows(const pluginkit::CConfigImage& ioSelect,
                                                        const pluginkit::CEnumStringTable& table, bool metric);
// The same from the device's nciIoSelect (unread, it reads as the catalogue's default).
std::vector<pluginkit::SensorRow> ReadTemperatureSensors(pluginkit::CDeviceAccess& device,
                                                         const pluginkit::CEnumStringTable& table, bool metric);

// The raw reading of an nvoData field; nothing, after "Failed in Fetch NV", when the device is silent.
std::optional<int> ReadSensorValue(pluginkit::CDeviceAccess& device, const QString& field);
// The raw offset of an nciConfig field on the device; nothing when it could not be read.
std::optional<int> ReadConfigOffset(pluginkit::CDeviceAccess& device, const QString& field);
// The raw offset (held to 16 bits) into the project's field, then into the device's own nciConfig,
// read, changed in that one field and written back. False, after its message, when the device did
// not give or take its image (the project keeps the new offset for the next commissioning).
bool WriteConfigOffset(const ControllerData& controller, pluginkit::CDeviceAccess& device, const QString& field,
                       std::int64_t raw);

} // namespace flowbox
