#pragma once
// The monitoring library's string table and the texts its code holds.
#include "StringTable.h"

namespace monitoring {

enum StringId {
    IDS_REFRESHING = 1,
    IDS_UPLOAD_FAILED = 10,
    IDS_LOSE_CHANGES = 11,
    IDS_MONTH_FIRST = 81, // 81 January ... 92 December
    IDS_MONTH_LAST = 92,
};

const platform::StringTable& Strings();
QString LoadString(int id);

// Texts of the code.
inline constexpr const char* kDeviceNotAnswering =
    "Unable to monitor the Device.Device may be either offline or not responding.";
inline constexpr const char* kFail = "**FAIL**";
inline constexpr const char* kInvalid = "Invalid";
inline constexpr const char* kCaptionPrefix = "Monitoring   ";
inline constexpr const char* kFailedUpdateMemoryFV = "Failed in Update Memory FV";
inline constexpr const char* kFailedFetchSelector = "Failed in Fetch NV Selector";
inline constexpr const char* kFailedUpdateNV = "Failed in Update NV";
inline constexpr const char* kFailedFetchTime = "Failed in fetch NV of nvoTime";

} // namespace monitoring
