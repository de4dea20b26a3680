#pragma once
// A page of the sheet that this release does not configure yet: it keeps its tab and its help, says
// that it is not there yet, reads nothing, registers nothing and writes nothing, so the project keeps
// what it holds. A page's own class replaces it in VN36CPages.cpp.
#include "CVN36CPage.h"

namespace vn36c {

class CVN36CPlaceholderPage : public CVN36CPage {
    Q_OBJECT
public:
    static constexpr int IDC_NOT_BUILT = 1000;

    CVN36CPlaceholderPage(CVN36CPropertySheet& sheet, int pageIndex);

    bool OnInitDialog() override;
};

} // namespace vn36c
