#pragma once
// The module's section of the project documentation.
#include "RioContext.h"

#include <cstdio>

namespace remoteio {

// The header lines written straight into the file: the long rule, the summary title with an empty
// line, the rule again.
void DocumentController(CRioContext& context, FILE* report);

} // namespace remoteio
