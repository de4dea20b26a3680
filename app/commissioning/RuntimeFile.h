#pragma once
// The VN36C's run-time meters in its file variable "FT_Runtime", read from and written to the device by
// LON file transfer: ten blocks of 32 bytes, block L for flexible loop L + 1, each the sixteen stages'
// hours as 16-bit values.
#include "VN36C.h"

#include <QString>

class CController;

namespace runtimefile {

inline constexpr const char* kFileVariable = "FT_Runtime";
inline constexpr int kLoops = models::vn36c::kControlLoops;
inline constexpr int kStages = 16;
inline constexpr int kBlockBytes = 32;

// The file variable as hex text, read from the device at the catalogue's place for the device's
// version: up to 3 tries (1 over the VN36B proxy). 0 after the message of the failure; 0 without one
// when the version cannot be fetched or the catalogue does not place the file variable.
int ReadFileVariable(const CController& controller, const QString& fvName, QString& hex);
// Writes block loop (0 to 9) of the image at the file variable's offset + 32 x loop, once. 0 after the
// message of the failure.
int WriteLoopBlock(const CController& controller, const QString& image, int loop);

} // namespace runtimefile
