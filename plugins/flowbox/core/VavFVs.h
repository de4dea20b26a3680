#pragma once
// The file variables of the VAV II's memory file by name, and the image set the plug-in's rules find
// the controller's images in: the sheet's while it is open, or a CProjectImages of the controller for
// the documentation and tests. Every configuration image but the set points is a file variable,
// "nciConfig" and "nciIoSelect" too.
#include "CImageSet.h"

namespace flowbox {

namespace fv {
inline constexpr const char* Config = "nciConfig";
inline constexpr const char* IoSelect = "nciIoSelect";
inline constexpr const char* Misc = "Vav2Miscellaneous";
} // namespace fv

} // namespace flowbox
