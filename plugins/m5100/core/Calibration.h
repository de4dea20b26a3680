#pragma once
// The space-temperature calibration of an M5100: the device's corrected space temperature (bytes 9
// and 10 of nvoData, hundredths of a degree C) and its present sensor offset (the upper four bits of
// byte 5 of its nciConfig, coded as the project's "SensorOffsetCal"), and a new offset stored in the
// project's nciConfig and sent to the device's as a whole image.
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace m5100 {

// The seven offsets the list offers, -3 to +3 degrees F, as string ids, and their codes' names.
std::vector<int> CalibrationEntries(bool metric);
QString CalibrationEnumName(int position);

// Two decimals: 2175 is 21.75 (metric) or 71.15 (British).
QString ActualValueText(int count, bool metric);
// The offset of a code in the project's units: 4, 5 and 6 are -1, -2 and -3 degrees F.
QString OffsetText(int code, bool metric);

struct CalibrationReading {
    std::optional<int> count;  // nvoData's space temperature
    std::optional<int> code;   // the device's offset code
};
// Reads both from the device; nothing for a fetch that failed.
CalibrationReading ReadCalibration(const ControllerData& controller);

enum class CalibrationResult { Sent, NotStored, SelectorFailed, UpdateFailed };
// Stores "SensorOffsetCal" of the list position (none: the stored offset stays) in the project's
// nciConfig and sends that whole image to the device's nciConfig. The device hears nothing when the
// project refused the store (NotStored: the user was told, nothing was kept); a failed send leaves the
// offset stored for the next commissioning.
CalibrationResult Calibrate(const ControllerData& controller, int position);

} // namespace m5100
