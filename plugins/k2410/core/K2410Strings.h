#pragma once
// The thermostat plug-in's string table: list names and the texts its lists pair with values,
// captions, messages and report titles, by id.
#include "StringTable.h"

#include <QString>

namespace k2410 {

enum StringId {
    IDS_LIST_HVAC = 2,
    IDS_LIST_MONTH = 10,
    IDS_LIST_SUBTYPE = 11,
    IDS_LIST_AUX_OP_MODE = 13,
    IDS_LIST_COOL_CPH = 14,
    IDS_LIST_DISCH_SENSOR = 15,
    IDS_LIST_HEAT_CPH = 16,
    IDS_LIST_HUM_SENSOR = 17,
    IDS_LIST_OCCUPANCY = 19,
    IDS_LIST_OCC_SENSOR = 20,
    IDS_LIST_OD_SENSOR = 21,
    IDS_LIST_SPACE_SENSOR = 23,
    IDS_LIST_TTYPE = 25,
    IDS_LIST_ON_OFF = 26,
    IDS_TIME_OF_DAY = 28,
    IDS_K2410H1009 = 29,
    IDS_K2410H1017 = 30,
    IDS_THREE_STAGE = 31,
    IDS_TWO_STAGE = 33,
    IDS_ONE_STAGE = 34,
    IDS_COOL_ENABLE = 35,
    IDS_HEAT_ENABLE = 36,
    IDS_DIRECT = 37,
    IDS_ACTIVE_COOLING = 38,
    IDS_ACTIVE_HEATING = 39,
    IDS_LOCAL = 40,
    IDS_NONE = 41,
    IDS_APRIL = 42,
    IDS_OCTOBER = 44,
    IDS_REMOTE = 46,
    IDS_STANDARD = 50,
    IDS_HEAT_PUMP = 51,
    IDS_ECONOMIZER = 56,
    IDS_SIMPLE_DEHUMID = 57,
    IDS_DEHUMID_HOTGAS = 58,
    IDS_REVERSE = 59,
    IDS_NETWORK = 60,
    IDS_JANUARY = 61,
    IDS_FEBRUARY = 62,
    IDS_MARCH = 63,
    IDS_MAY = 64,
    IDS_JUNE = 65,
    IDS_JULY = 66,
    IDS_AUGUST = 67,
    IDS_SEPTEMBER = 68,
    IDS_NOVEMBER = 69,
    IDS_DECEMBER = 70,
    IDS_STD_3_CPH = 73,
    IDS_FAST_4_CPH = 74,
    IDS_SLOW_3_CPH = 75,
    IDS_MED_6_CPH = 76,
    IDS_FAST_9_CPH = 77,
    IDS_FAST_20_CPH = 78,
    IDS_LIST_HEAT_COOL_ACTION = 82,
    IDS_DEG_C = 132,
    IDS_LIMITED_COOL_OCC = 134,
    IDS_LIMITED_COOL_UNOCC = 135,
    IDS_LIMITED_HEAT_OCC_2 = 137,
    IDS_LIMITED_MAX_COOL_OCC = 138,
    IDS_LIMITED_COOL_OCC_2 = 139,
    IDS_LIMITED_HEAT_UNOCC = 140,
    IDS_LIMITED_MIN_HEAT_OCC = 141,
    IDS_LIMITED_COOL_STBY_2 = 142,
    IDS_LIMITED_HEAT_OCC = 143,
    IDS_LIMITED_HEAT_STBY_2 = 144,
    IDS_COOL_STEP_CHANGE = 145,
    IDS_HEAT_STEP_CHANGE = 146,
    IDS_REHEAT_AND_RESET_WARNING = 147,
    IDS_C_PER_HOUR = 133,
    IDS_F_PER_HOUR = 238,
    IDS_FIVE = 131,
    IDS_LIST_ACTIVE_HEAT_COOL = 84,
    IDS_FOUR_STAGE = 86,
    IDS_LIST_STAGES = 87,
    IDS_AUTO = 126,
    IDS_OFF = 127,
    IDS_COOL = 128,
    IDS_HEAT = 129,
    IDS_EMERG_HEAT = 130,
    IDS_LIST_FAN_OPERATION = 149,
    IDS_OFF_WITH_HEAT = 150,
    IDS_ON_WITH_HEAT = 151,
    IDS_LIST_EXTEND_HEAT = 152,
    IDS_NO_EXTEND = 153,
    IDS_EXTEND_90 = 154,
    IDS_LIST_HEAT_CYCLING = 155,
    IDS_LIST_COOL_EXT_FAN = 160,
    IDS_EXTEND_40 = 161,
    IDS_LIST_COOL_CYCLING = 164,
    IDS_CONFIGURATION_ID = 174,
    IDS_SUMMARY_TITLE = 175,
    IDS_KEYPAD_TITLE = 196,
    IDS_ENABLE_ALL = 198,
    IDS_ENABLE_SETPOINTS = 199,
    IDS_INFO_KEY_ONLY = 200,
    IDS_LIST_KEYPAD_LOCKOUT = 201,
    IDS_LIST_DISPLAY_UNITS = 202,
    IDS_DEGREES_F = 203,
    IDS_DEGREES_C = 204,
    IDS_12_HOUR = 205,
    IDS_24_HOUR = 206,
    IDS_LIST_SYSTEM_SWITCH = 207,
    IDS_FAN_ON = 208,
    IDS_FAN_AUTO = 209,
    IDS_LIST_FAN_SWITCH = 210,
    IDS_BYPASS = 235,
    IDS_KEYPAD_END = 236,
    IDS_OCC = 263,
    IDS_UNOCC = 264,
    IDS_STANDBY = 266,
    IDS_LIST_CLOCK_DISPLAY = 274,
    IDS_DEG_F = 288,
    IDS_ON = 296,
    IDS_LIMITED_HEAT_STBY_1 = 304,
    IDS_LIMITED_HEAT_OCC_1 = 305,
    IDS_LIMITED_COOL_OCC_1 = 306,
    IDS_LIMITED_COOL_STBY_1 = 307,
    IDS_LIST_MANUAL_MODE = 297,
    IDS_MANUAL_MODE = 298,
    IDS_AUTO_MODE = 299,
    IDS_CORRECTED_ON_UPLOAD = 310,
    IDS_DISCARD_CHANGES = 320,
    IDS_DB_FETCH_FAILURE = 328,
    IDS_NO_REMOTE_POINT = 329,
    IDS_ROOM_TEMP_SOURCE_DELETED = 331,
    IDS_HUMIDITY_SOURCE_DELETED = 332,
    IDS_NO_COMPATIBLE_POINTS = 334,
    IDS_ROOM_TEMP_BIND_FAILED = 335,
    IDS_HUMIDITY_BIND_FAILED = 336,
    IDS_OUTDOOR_BIND_FAILED = 337,
    IDS_OCCUPANCY_BIND_FAILED = 338,
    IDS_OUTDOOR_SOURCE_DELETED = 339,
    IDS_OCCUPANCY_SOURCE_DELETED = 2023,
    IDS_ROOM_TEMP_UNBIND_FAILED = 2024,
    IDS_HUMIDITY_UNBIND_FAILED = 2025,
    IDS_OUTDOOR_UNBIND_FAILED = 2026,
    IDS_OCCUPANCY_UNBIND_FAILED = 2027,
    IDS_ROOM_TEMP_SOURCE_WARNING = 2029,
    IDS_HUMIDITY_SOURCE_WARNING = 2030,
    IDS_OUTDOOR_SOURCE_WARNING = 2031,
    IDS_OCCUPANCY_SOURCE_WARNING = 2032,
    IDS_KEYPAD_HELP = 2037,
    IDS_SETPOINTS_HELP = 2038,
    IDS_EQUIP_HELP = 2039,
    IDS_REMOTE_POINT_HELP = 2047,
    IDS_UNSCHEDULED_ROOT = 165,
    IDS_US_JANUARY_1 = 167,
    IDS_US_MEMORIAL_DAY = 168,
    IDS_US_JULY_4 = 169,
    IDS_US_LABOR_DAY = 170,
    IDS_US_THANKSGIVING = 171,
    IDS_US_CHRISTMAS = 172,
    IDS_LAST_DAY_OF_MONTH = 125,
    IDS_EVENT1 = 262,
    IDS_SCHEDULE_TITLE = 275,
    IDS_EVENT2 = 276,
    IDS_EVENT3 = 277,
    IDS_EVENT4 = 278,
    IDS_HOLIDAY_TITLE = 281,
    IDS_HOLIDAY_END = 282,
    IDS_SCHEDULED_CONTROLLERS = 284,
    IDS_NO_HOLIDAYS = 309,
    IDS_SCHEDULE_HELP = 2041,
    IDS_HOLIDAY_HELP = 2042,
    IDS_CALIBRATION_HELP = 2043,
    IDS_DIAGNOSTICS_HELP = 2044,
    IDS_SCHEDULE_END = 2046,
    IDS_MINUTES = 2048,
    IDS_SELECT_START_DATE = 2073,
    IDS_SELECT_START_MONTH = 2074,
    IDS_FAILED_READ_DATABASE = 302,
    IDS_UNABLE_TO_FETCH_FV = 303,
    IDS_FILE_READ_TAKEN_OVER = 2051,
    IDS_FILE_WRITE_TAKEN_OVER = 2050,
    IDS_FETCH_SELECTOR_FAILED = 287,
    IDS_UPDATE_NV_FAILED = 286,
    IDS_INVALID = 300,
    IDS_AUTO_MODE_QUESTION = 301,
    IDS_OTHER_TOOL_LOGGED_ON = 325,
    IDS_LOGON_TAKEN_OVER = 326,
    IDS_AUX = 178,
    IDS_AUX_COOL_STAGE2 = 2067,
    IDS_AUX_HEAT_STAGE2 = 2068,
    IDS_DEHUMID = 2069,
    IDS_ECON = 2071,
    IDS_TIME_OF_DAY_LABEL = 2072,
    IDS_AUX_HEAT_STG1 = 290,
    IDS_AUX_HEAT_STG2 = 291,
    IDS_COMPRESSOR_STAGE1 = 293,
    IDS_COMPRESSOR_STAGE2 = 295,
    IDS_TERMINAL_W1 = 2065,
    IDS_TERMINAL_W2 = 2053,
    IDS_TERMINAL_W3 = 2054,
    IDS_TERMINAL_Y1 = 2055,
    IDS_TERMINAL_Y2 = 2056,
    IDS_TERMINAL_Y3 = 2057,
    IDS_TERMINAL_W3_Y4 = 2066,
    IDS_HEAT_STAGE1 = 2058,
    IDS_HEAT_STAGE2 = 2059,
    IDS_HEAT_STAGE3 = 2060,
    IDS_COOL_STAGE1 = 2061,
    IDS_COOL_STAGE2 = 2062,
    IDS_COOL_STAGE3 = 2063,
    IDS_COOL_STAGE4 = 2064,
};

const platform::StringTable& strings();
QString LoadString(int id);
// The text equals the string's text exactly, letter case included.
bool MatchesStringId(const QString& text, int id);

// Texts the plug-in shows that have no id of their own.
inline constexpr const char* kSheetCaption = "Configuration Screen For ";
inline constexpr const char* kModelMismatch =
    "Mismatch in Model Type.Please select model type as %1 and try commissioning again";

// The Scheduling page's messages of bindings that failed (the followers' names joined).
inline constexpr const char* kFollowerBindFailed = "Failed to add binding for %1";
inline constexpr const char* kFollowerUnbindFailed = "Failed to remove binding for %1";

// What a store says of an image or a row the project does not hold for the thermostat.
inline constexpr const char* kNotInProject = "the project holds none for the thermostat";
inline constexpr const char* kNoCatalogueDefault = "the model's catalogue holds no default of it";
// What the sensor calibration stores.
inline constexpr const char* kOffsetWhat = "the display offset";
// The General page's store: the time master's bindings that failed (the controllers' names).
inline constexpr const char* kTimeMasterBindingsFailed =
    "The time master bindings of these controllers could not be changed:\n%1";

// The diagnostic screen's logon that the device did not confirm.
inline constexpr const char* kLogonNotConfirmed =
    "The thermostat did not confirm Lumetra's logon session. Lumetra cannot put the device into manual mode. "
    "Please try again.";

// The sensor inputs' texts without an id.
inline constexpr const char* kNoSourceDetails = "Failed to get source controller details";
inline constexpr const char* kNoNVList = "Unable to get the NV list";
inline constexpr const char* kNoSelectedController = "Unable to get the selected controller details";
inline constexpr const char* kNoSelectedPoint = "Unable to get the selected point details";
inline constexpr const char* kReferToHelp = "\r\nPlease refer to help for more details.";

// The General page's room-temperature choices and the labels its model and equipment give.
inline constexpr const char* kK2460AD = "K2460A/D";
inline constexpr const char* kK2460BC = "K2460B/C";
inline constexpr const char* kK2461 = "K2461";
inline constexpr const char* kHeatPumpRevValve = "Heat Pump Rev Valve";
inline constexpr const char* kHeatAction = "Heat Action";
inline constexpr const char* kHeatStages = "Heat Stages";
inline constexpr const char* kCoolStages = "Cool Stages";
inline constexpr const char* kAuxHeatStages = "Aux Heat Stgs";
inline constexpr const char* kCompressorStages = "Compressor Stgs";

} // namespace k2410
