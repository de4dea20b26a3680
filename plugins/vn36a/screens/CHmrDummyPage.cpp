#include "CHmrDummyPage.h"

#include "SheetPages.h"

namespace vn36a {

CHmrDummyPage::CHmrDummyPage(CHmrPropSheet& sheet) : CHmrPage(sheet, page::Blank) {}

} // namespace vn36a
