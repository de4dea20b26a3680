#pragma once
// The sheet's eighteen pages in tab order, each made by its own class: the one line a page's class
// takes when it replaces its placeholder.
#include "CHmrPage.h"

#include <memory>
#include <vector>

namespace vn36a {

std::vector<std::unique_ptr<CHmrPage>> MakePages(CHmrPropSheet& sheet);

} // namespace vn36a
