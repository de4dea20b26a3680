#pragma once
// The sheet's nine pages in tab order, each made by its own class: the one line a page's class takes
// when it replaces its placeholder.
#include "CVN36CPage.h"

#include <memory>
#include <vector>

namespace vn36c {

std::vector<std::unique_ptr<CVN36CPage>> MakePages(CVN36CPropertySheet& sheet);

} // namespace vn36c
