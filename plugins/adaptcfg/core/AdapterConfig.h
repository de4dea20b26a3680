#pragma once
// What the serial LON adapter's configuration is: its modem hang-up timer and its modem password,
// each a field of a configuration NV of the adapter in the project, read and written field by field
// so that the rest of each image stays as stored. The password is the device's configuration: it is
// kept in the project's image and nowhere else (no report, log or trace carries it).
#include "ProjectRecords.h"

#include <QString>

#include <cstdio>

namespace adaptcfg {

inline constexpr int kMaxHangupTimer = 255;
inline constexpr int kDefaultHangupTimer = 15; // shown until the stored value is read
inline constexpr int kMaxPasswordLength = 8;   // what the change dialog takes
inline constexpr const char* kPasswordNV = "Password";
inline constexpr const char* kPasswordField = "ModemPassword";
inline constexpr const char* kOtherInfoNV = "OtherInfo";
inline constexpr const char* kHangupTimerField = "HangupTimer";
inline constexpr const char* kMinutes = "Min";

struct AdapterSettings {
    QString password;
    int hangupTimer = kDefaultHangupTimer;
    int useIndex = 0; // the hidden use list's choice; never stored
};

// 0 (an indefinite hang-up timer) to 255 minutes.
bool IsValidHangupTimer(int minutes);
// The password as its field can hold it: at most 8 characters and the catalogue's length.
QString BoundedPassword(const QString& password, int fieldLength);

// The adapter's stored values; a value the project lacks keeps the default.
AdapterSettings LoadAdapterSettings(const ControllerData& adapter);
// Writes both fields, each read, changed and stored with its changed mark, in one transaction.
// False with error set (and nothing stored) when the timer is out of range or the project refuses.
bool StoreAdapterSettings(const ControllerData& adapter, const AdapterSettings& settings, QString* error = nullptr);

// The adapter's section of the project documentation (never the password).
void WriteAdapterReport(FILE* report, const ControllerData& adapter);

} // namespace adaptcfg
