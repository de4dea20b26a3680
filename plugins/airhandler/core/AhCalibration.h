#pragma once
// The sensor calibration of a DEZAD without its window: the rows of the sensors the project's
// nciIoSelect gives (the space sensor, then the resistive and voltage inputs in use), their ranges by
// the model and firmware, the raw reading of a row from the node's nvoIO, its raw offset from the
// node's nciConfig, and a new raw offset stored in the project's nciConfig and sent whole to the node.
#include "AhContext.h"
#include "CConfigImage.h"
#include "PreCommission.h"
#include "SensorCalibration.h"

#include <optional>
#include <vector>

namespace airhandler {

inline constexpr const char* kFetchSelectorFailed = "Failed in Fetch NV Selector";
inline constexpr const char* kFetchNvFailed = "Failed in Fetch NV";
inline constexpr const char* kUpdateNvFailed = "Failed in Update NV";
inline constexpr const char* kVersionReadFailed = "Failed to read ProgramVersion from Controller";

// Whether the model's firmware measures the discharge temperature over the wide range.
bool HasExtendedFirmware(int model, const FirmwareVersion& version);

// The rows, slot 0 the space sensor; an unused input takes no slot.
std::vector<pluginkit::SensorRow> BuildSensorRows(const CAhContext& context, const pluginkit::CConfigImage& ioSelect,
                                                  bool metric, bool extendedFirmware);
// The same from the project's nciIoSelect, the stored model and the node's firmware; no rows (after
// the message when the version could not be read) when either is unknown.
std::vector<pluginkit::SensorRow> BuildSensorList(CAhContext& context);

// The raw reading of an nvoIO field (after "Failed in Fetch NV Selector" when the node is silent).
std::optional<int> ReadSensorValue(const ControllerData& controller, const QString& field);
// The raw offset of an nciConfig field on the node (after "Failed in Fetch NV").
std::optional<int> ReadSensorOffset(const ControllerData& controller, const QString& field);
// The raw offset into the project's nciConfig, then the whole image to the node; false, after its
// message, when the node did not take it (the project keeps the new offset).
bool WriteSensorOffset(const ControllerData& controller, const QString& field, std::int64_t raw);

} // namespace airhandler
