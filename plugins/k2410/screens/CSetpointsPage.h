#pragma once
// The sheet's "Setpoints" page: occupancy setpoints, range stops, energy management and recovery.
#include "CK2410Page.h"

namespace k2410 {

class CSetpointsPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2003;
    explicit CSetpointsPage(CK2410CSPropSheet& sheet);
};

} // namespace k2410
