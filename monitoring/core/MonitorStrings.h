#pragma once
// The monitoring library's string table and the texts its code holds.
#include "StringTable.h"

namespace monitoring {

enum StringId {
    IDS_REFRESHING = 1,
    IDS_FV_FETCH_FAILED = 2,
    IDS_UPLOAD_FAILED = 10,
    IDS_LOSE_CHANGES = 11,
    IDS_ADD_LOOP_PAGES = 12,
    IDS_NV_READ_FAILED = 13,
    IDS_KW = 31,
    IDS_POINT_NAME = 33,
    IDS_STATE = 34,
    IDS_NO_ERROR = 35,
    IDS_UNCONFIGURED = 43,
    IDS_STANDARD = 44,
    IDS_SELECT_POINTS = 46,
    IDS_SELECT_DEVICE = 47,
    IDS_CANCEL_MODIFY = 48,
    IDS_REPLACE_LIST = 49,
    IDS_DEG_C = 50,
    // The set point page's warnings.
    IDS_LIMITED_COOL_OCC = 51,
    IDS_LIMITED_COOL_UNOCC = 52,
    IDS_LIMITED_HEAT_OCC_2 = 54,
    IDS_LIMITED_MAX_COOL_OCC = 55,
    IDS_LIMITED_COOL_OCC_2 = 56,
    IDS_LIMITED_HEAT_UNOCC = 57,
    IDS_LIMITED_COOL_STBY_2 = 58,
    IDS_LIMITED_HEAT_STBY_2 = 59,
    IDS_LIMITED_MIN_HEAT_OCC = 60,
    IDS_LIMITED_HEAT_OCC = 61,
    IDS_WRITE_BACK_FAILED = 62,
    // The override lists' texts and names.
    IDS_OCCUPIED = 63,
    IDS_UNOCCUPIED = 64,
    IDS_BYPASS = 65,
    IDS_STANDBY = 66,
    IDS_NONE = 67,
    IDS_OFF = 68,
    IDS_AUTO = 69,
    IDS_COOL = 70,
    IDS_HEAT = 71,
    IDS_EMERG_HEAT = 72,
    IDS_ON = 73,
    IDS_DELAY_ON = 74,
    IDS_DELAY_OFF = 75,
    IDS_LIST_MANUAL_OCC = 76,
    IDS_LIST_SYSTEM_SWITCH = 77,
    IDS_LIST_FAN_SWITCH = 78,
    IDS_LIST_DISABLE_DELAYS = 79,
    IDS_PUT_BACK_DELAYS = 80,
    IDS_MONTH_FIRST = 81, // 81 January ... 92 December
    IDS_MONTH_LAST = 92,
    IDS_DATABASE_READ_FAILED = 93,
    IDS_LOGGED_ON_ELSEWHERE = 94,
    IDS_CONTROLLER_READ_FAILED = 95,
    // The thermostat's relay terminals and what its configuration puts on them.
    IDS_W3 = 96,
    IDS_W3_HEAT3 = 97,
    IDS_W3_Y4_COOL4 = 98,
    IDS_W3_AUX_HEAT2 = 99,
    IDS_W2 = 100,
    IDS_W2_HEAT2 = 101,
    IDS_W2_AUX_HEAT1 = 102,
    IDS_W1 = 103,
    IDS_W1_HEAT1 = 104,
    IDS_W1_OB_VALVE = 105,
    IDS_Y3 = 106,
    IDS_Y3_COOL3 = 107,
    IDS_Y2 = 108,
    IDS_Y2_COOL2 = 109,
    IDS_Y2_COMPRESSOR2 = 110,
    IDS_Y1 = 111,
    IDS_Y1_COOL1 = 112,
    IDS_Y1_COMPRESSOR1 = 113,
    IDS_AUX_RELAY = 114,
    IDS_AUX_TIME_OF_DAY = 115,
    IDS_AUX_ECON = 116,
    IDS_AUX_DEHUMID = 117,
    IDS_AUX_Y2_COOL2 = 118,
    IDS_HEAT_PUMP = 119,
    IDS_AUX_W2_HEAT2 = 120,
    IDS_AUX_FORMAT = 121,
    // Why a tab's values could not be read (the value, the controller).
    IDS_NOT_ANSWERED = 130,
    IDS_NOT_PLACED = 131,
    IDS_TOO_LONG = 132,
    // Why a loop page's write was not done (the point, the controller, the reason).
    IDS_WRITE_NOT_DONE = 133,
    IDS_WRITE_NOT_DESCRIBED = 134,
    IDS_WRITE_NOT_READ = 135,
    IDS_WRITE_NOT_A_STATE = 136,
    IDS_WRITE_NOT_TAKEN = 137,
    IDS_WRITE_READ_BACK = 138,
    // Why a file variable could not be read (the file variable, the controller, the reason); what the
    // monitor waits for.
    IDS_FV_FETCH_FAILED_OF = 139,
    IDS_FV_NOT_TRANSFERRED = 140,
    IDS_FV_SHORT = 141,
    IDS_FV_NO_VERSION = 142,
    IDS_FV_NOT_PLACED = 143,
    IDS_UPLOAD_FAILED_FROM = 144,
    IDS_WAIT_CONFIGURATION = 146,
    IDS_WAIT_STATUS = 147,
    IDS_WAIT_LOOPS = 148,
};

const platform::StringTable& Strings();
QString LoadString(int id);

// Texts of the code.
inline constexpr const char* kNoLoopsConfigured = "No loops are configured in this device";
inline constexpr const char* kDeviceNotAnswering =
    "Unable to monitor the Device.Device may be either offline or not responding.";
inline constexpr const char* kFail = "**FAIL**";
inline constexpr const char* kInvalid = "Invalid";
inline constexpr const char* kCaptionPrefix = "Monitoring   ";
inline constexpr const char* kFailedUpdateMemoryFV = "Failed in Update Memory FV";
inline constexpr const char* kFailedFetchSelector = "Failed in Fetch NV Selector";
inline constexpr const char* kFailedUpdateNV = "Failed in Update NV";
inline constexpr const char* kFailedFetchTime = "Failed in fetch NV of nvoTime";
inline constexpr const char* kCopyFailed =
    "Failed to Copy the Summary from the selected device because device details could not be retrived.";

} // namespace monitoring
