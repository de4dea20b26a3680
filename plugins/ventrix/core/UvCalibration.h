#pragma once
// The sensor calibration of a unit ventilator without its window: the rows of the inputs the
// project's nciIoSelect gives a sensor (their ranges by the device's firmware), the raw reading of a
// row from the device's nvoIO, its raw offset from the device's nciConfig memory file, and a new raw
// offset written to the project's nciConfig and then, whole, to the device's memory.
#include "CConfigImage.h"
#include "PreCommission.h"
#include "SensorCalibration.h"

#include <optional>
#include <vector>

namespace ventrix {

inline constexpr const char* kUnitDegC = "Deg C";
inline constexpr const char* kUnitDegF = "Deg F";
inline constexpr const char* kUnitPercent = "%";
inline constexpr const char* kUnitMa = "ma";
inline constexpr const char* kUnitInWc = "in wc";
inline constexpr const char* kUnitKPa = "kPa";
inline constexpr const char* kUnitPpm = "ppm";
inline constexpr const char* kUnitVolts = "Volts";
inline constexpr const char* kUvFetchSelectorFailed = "Failed in Fetch NV Selector";
inline constexpr const char* kUvConfigWriteFailed = "Unable to write nciConfig";
inline constexpr const char* kUvCalibrationHelp = "UV Calibration";

struct SensorList {
    std::vector<pluginkit::SensorRow> rows; // row 0 the space sensor, always
    int listed = 0;                         // rows the list shows (none when the firmware was unread)
};

// The rows of the inputs in use, in the order space sensor, resistive 1 and 2, voltage 1 and 2; a
// voltage kind the screen does not know takes no row. Without a version only the space sensor's.
SensorList BuildSensorRows(const pluginkit::CConfigImage& ioSelect, bool metric,
                           const std::optional<ProgramVersion>& version);
// The same from the project's nciIoSelect and the device's firmware (after "Failed to read device
// version." when it cannot be read).
SensorList BuildSensorList(const ControllerData& controller, bool metric);

// The raw reading of a field of the device's nvoIO (after "Failed in Fetch NV Selector" when the
// device does not answer).
std::optional<int> ReadSensorValue(const ControllerData& controller, const QString& field);
// The raw offset of a field of the device's nciConfig; nothing when it cannot be read.
std::optional<int> ReadSensorOffset(const ControllerData& controller, const QString& field);
// The raw offset into the project's nciConfig, in one store, and then the whole image to the device's
// memory; false when the store was refused (it told why) or, after "Unable to write nciConfig", when
// the device did not take it (the image stays marked for the next commissioning).
bool WriteSensorOffset(const ControllerData& controller, const QString& field, std::int64_t raw);

} // namespace ventrix
