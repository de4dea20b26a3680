#pragma once
// A page of the sheet that this release does not configure yet: it says so and keeps the page's
// frame (its tab, its help, the saving page, the common store). The General page's stands in for its
// store step too: any Apply makes the export run its after-save steps. A page's own class replaces
// its placeholder in HmrPages.cpp.
#include "CHmrPage.h"

namespace vn36a {

class CHmrPlaceholderPage : public CHmrPage {
    Q_OBJECT
public:
    static constexpr int IDC_NOT_BUILT = 1000;

    CHmrPlaceholderPage(CHmrPropSheet& sheet, int pageIndex);

    bool OnInitDialog() override;

protected:
    bool StorePage() override;
};

} // namespace vn36a
