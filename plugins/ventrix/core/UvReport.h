#pragma once
// The UnitVent's section of the project documentation: the title and the controller-type heading,
// then the pages' sections in their fixed order, from the shared settings as a sheet loads them.
#include "CUvContext.h"

#include <cstdio>

namespace ventrix {

void DocumentController(CUvContext& context, FILE* report);

} // namespace ventrix
