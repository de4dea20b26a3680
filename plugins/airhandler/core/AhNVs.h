#pragma once
// The controller's configuration NVs by name, and the image set the plug-in's rules find them in: the
// sheet's while it is open, or a CProjectImages of the controller for the exports that run without
// one (documentation, pre-commission).
#include "CImageSet.h"

namespace airhandler {

namespace nv {
inline constexpr const char* IoSelect = "nciIoSelect";
inline constexpr const char* Config = "nciConfig";
inline constexpr const char* Aux1SetPt = "nciAux1SetPt";
inline constexpr const char* Aux2SetPt = "nciAux2SetPt";
inline constexpr const char* TempSetPts = "nciTempSetPts";
} // namespace nv

} // namespace airhandler
