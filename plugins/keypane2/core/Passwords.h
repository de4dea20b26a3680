#pragma once
// The display's three operator pass codes in its "NciPassword" file variable: each code four digits,
// each digit stored as its value (0-9) in one byte, a shorter code padded with zero bytes. The codes
// are user data: they go to the project's image and to the masked edits, never into a message, a
// trace or a report.
//
//     keypane2::PasswordCodes codes = keypane2::ReadPasswordCodes(kp.Controller());
//     codes[0] = "0123";
//     keypane2::WritePasswordCodes(kp.Controller(), codes);
#include "ProjectRecords.h"

namespace pluginkit {
class CImageSet;
}

#include <QString>

#include <array>

namespace keypane2 {

inline constexpr int kPasswordLevels = 3;
inline constexpr int kPasswordLength = 4;
using PasswordCodes = std::array<QString, kPasswordLevels>;

// A missing or short image gives empty or partial codes.
PasswordCodes ReadPasswordCodes(const ControllerData& keypane);
// Only the first 12 bytes of the image change; a code as it was read keeps its stored bytes.
bool WritePasswordCodes(const ControllerData& keypane, const PasswordCodes& codes);
// The same into the image of a store to come (a sheet's); false when a code cannot be written.
bool WritePasswordCodes(pluginkit::CImageSet& images, const ControllerData& keypane, const PasswordCodes& codes);

// What the Change Password dialog says of a new code and its confirmation; empty when it is taken.
// focusNew: the message sends the user back to the new code.
QString CheckNewPassword(const QString& code, const QString& confirmation, bool& focusNew);

} // namespace keypane2
