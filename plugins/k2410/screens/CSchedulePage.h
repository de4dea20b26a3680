#pragma once
// The sheet's "Scheduling" page: the weekly schedule and the controllers that follow it.
#include "CK2410Page.h"

namespace k2410 {

class CSchedulePage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2009;
    explicit CSchedulePage(CK2410CSPropSheet& sheet);
};

} // namespace k2410
