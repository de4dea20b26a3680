#pragma once
// One image of the M5100 stored inside the store that runs.
#include "CConfigImage.h"

namespace m5100 {

// False when the image could not be stored. The engine's refusal refuses the store itself; a file
// variable the project lacks refuses it here, with why.
bool StoreImage(pluginkit::CConfigImage& image);

} // namespace m5100
