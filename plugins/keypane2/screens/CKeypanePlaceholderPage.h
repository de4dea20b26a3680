#pragma once
// A page of the sheet that this release does not configure yet: it keeps its tab and its help, says
// that it is not there yet, reads nothing and writes nothing, so the project keeps what it holds. A
// page's own class replaces it in KeypanePages.cpp.
#include "CKeypanePage.h"

namespace keypane2 {

class CKeypanePlaceholderPage : public CKeypanePage {
    Q_OBJECT
public:
    static constexpr int IDC_NOT_BUILT = 1000;

    CKeypanePlaceholderPage(CKPPropertySheet& sheet, int pageIndex);

    bool OnInitDialog() override;
};

} // namespace keypane2
