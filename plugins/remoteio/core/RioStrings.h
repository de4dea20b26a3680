#pragma once
// The remote I/O plug-in's string table: messages, help keywords, list keys and default names by id.
#include "StringTable.h"

#include <QString>

namespace remoteio {

enum StringId {
    IDS_DISCARD_CHANGES = 61294,
    IDS_HELP_INPUTS = 61329,
    IDS_HELP_DELTAS = 61332,
    IDS_HELP_OUTPUTS = 61333,
    IDS_HELP_DIAGNOSTICS = 61334,
    IDS_FETCH_SELECTOR_FAILED = 61341,
    IDS_NOT_CALIBRATABLE = 61343,
    IDS_UPDATE_NV_FAILED = 61344,
    IDS_FLOAT_PAIR = 61345,
    IDS_UNIT_DEG_F = 61346,
    IDS_UNIT_DDF = 61347,
    IDS_UNIT_DEG_C = 61348,
    IDS_UNIT_DDC = 61349,
    IDS_UNIT_PERCENT = 61350,
    IDS_UNIT_PPM = 61351,
    IDS_UNIT_MA = 61352,
    IDS_UNIT_VOLTS = 61353,
    IDS_UNIT_KPA = 61354,
    IDS_UNIT_IN_WC = 61355,
    IDS_ANALOG_INPUT1 = 61356, // to 61361 for AI6
    IDS_DEFAULT_AI1 = 61365, // to 61370 for AI6, then 61371 to 61374 for DI1 to DI4
    IDS_DEFAULT_DO1 = 61376, // to 61383 for DO8
    IDS_DUPLICATE_NAME = 61384,
    IDS_SAME_AS_CONTROLLER = 61385,
    IDS_UNUSED_RAI = 61386,
    IDS_UNUSED_VAI = 61387,
    IDS_MANUAL_TO_AUTO = 61388,
    IDS_UNUSED_DI = 61389,
    // The module's own images were stored, its point names could not reach the associated controller.
    IDS_MASTER_NOT_READ = 61400,
    // What a store of the point names at the associated controller could not do, and why.
    IDS_MASTER_NAMES = 61401,
    IDS_MASTER_NO_SLOT = 61402,
    IDS_MASTER_NO_TABLE = 61403,
    IDS_MASTER_ENTRY_REFUSED = 61404,
};

const platform::StringTable& strings();
QString LoadString(int id);

inline constexpr const char* kSheetCaption = "Configuration Screen For ";
inline constexpr const char* kCalibrationCaption = "Sensor Calibration Screen for %1";
inline constexpr const char* kCalibrationHelp = "Rio Calibration";
// The present offset could not be read from the device's "nciConfig".
inline constexpr const char* kFetchNvFailed = "Failed in Fetch NV";

} // namespace remoteio
