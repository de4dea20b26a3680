#pragma once
// The controller's documentation: title, heading and each page's section, the configuration summary
// loaded as the sheet loads it.
#include "VavContext.h"

#include <cstdio>

namespace flowbox {

void DocumentController(CVavContext& context, FILE* report);

} // namespace flowbox
