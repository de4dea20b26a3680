#include "UvDeviceScreens.h"

namespace ventrix {

void RunTestScreen(CUvContext& /*context*/) {}

} // namespace ventrix
