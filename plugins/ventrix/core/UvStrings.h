#pragma once
// The plug-in's string table: messages, help keywords, page captions and report texts by id.
#include "StringTable.h"

#include <QString>

namespace ventrix {

enum StringId {
    IDS_DISCARD_CHANGES = 1,
    IDS_HELP_OUTPUT = 2,
    IDS_MISSING_DISCHARGE_SENSOR = 6,
    IDS_HELP_INPUT = 11,
    IDS_HELP_CUSTOM_WIRING = 12,
    IDS_HELP_ECONOMIZER = 13,
    IDS_HELP_EQUIPMENT = 14,
    IDS_HELP_STAGES = 15,
    IDS_HELP_MISC = 16,
    IDS_HELP_ZONE = 17,
    IDS_HELP_PID = 18,
    IDS_SUMMARY_FOR = 52,
    IDS_CONTROLLER_TYPE = 56,
    IDS_OPTIONAL_DIGITAL_POINTS = 65,
    IDS_OPTIONAL_ANALOG_POINTS = 66,
    IDS_RESISTIVE_N = 67,
    IDS_OUTPUT_TITLE = 68,
    IDS_INPUT_TITLE = 69,
    IDS_CUSTOM_WIRING_TITLE = 76,
    IDS_PERIOD = 78,
    IDS_ZERO_SCALE = 79,
    IDS_FULL_SCALE = 80,
    IDS_OPTIONAL_POINTS = 81,
    IDS_COOLING = 82,
    IDS_MOTOR_SPEED = 83,
    IDS_FAN_SPEED = 84,
    IDS_HEATING = 85,
    IDS_ECONOMIZER = 86,
    IDS_PWM_SETTINGS = 87,
    IDS_SPACE_TEMP = 88,
    IDS_VOLTAGE_N = 89,
    IDS_OPTIONAL_POINT_N = 106,
    IDS_NO_PINS = 147,
    IDS_NOT_ALL_ASSIGNED = 148,
    IDS_DIGITAL_POINT_N = 154,
    IDS_INPUT_END = 155,
    IDS_OUTPUT_END = 156,
    IDS_CUSTOM_WIRING_END = 157,
    IDS_DIGITAL_OUTPUT_N = 158,
    IDS_VALUES_OUT_OF_RANGE = 180,
    IDS_VERSION_READ_FAILED = 182,
};

const platform::StringTable& strings();
QString LoadString(int id);

// Messages the plug-in shows with texts of its own.
inline constexpr const char* kProgramVersionFailed = "Failed to read ProgramVersion from Controller";
inline constexpr const char* kLcdNotSupported = "The current firmware version of %1 does not support LCD Wall Module.";
inline constexpr const char* kSensorsNotSupported =
    "The sensors %1 and %2 are supported by UV firmware version 1.0.10 and above.Please change the Analog "
    "Inputs configuration and try commissioning again";
inline constexpr const char* kSheetCaption = "Configuration Screen For ";

} // namespace ventrix
