#pragma once
// The controller's section of the project documentation: the title, then each page's section in the
// sheet's order, from the defaults and the project's images.
#include "AhContext.h"

#include <cstdio>

namespace airhandler {

void DocumentController(CAhContext& context, FILE* report);

} // namespace airhandler
