#pragma once
// The plant controller's part of the project documentation: the data of every page of its
// configuration sheet read from the project as the sheet reads it, the point tables filled as the
// configuration screen fills them, and the configuration report written into the host's open file
// (which stays open). No window is made: Document Project runs where no screen is.
#include <cstdio>

namespace vn36c {

class CVN36CContext;

void DocumentController(CVN36CContext& context, FILE* report);

} // namespace vn36c
