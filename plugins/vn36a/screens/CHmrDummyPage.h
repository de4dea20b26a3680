#pragma once
// The blank page that ends the sheet's row of tabs: an empty dialog under a caption of 155 spaces,
// so that activating it scrolls the row to its end. Its tab cannot be clicked (the sheet beeps).
#include "CHmrPage.h"

namespace vn36a {

class CHmrDummyPage : public CHmrPage {
    Q_OBJECT
public:
    explicit CHmrDummyPage(CHmrPropSheet& sheet);
};

} // namespace vn36a
