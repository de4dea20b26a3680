#pragma once
// The sheet's "Equip Control" page: fan operation, cycling rates, lockouts, limits and loop tuning.
#include "CK2410Page.h"

namespace k2410 {

class CEquipControlPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2005;
    explicit CEquipControlPage(CK2410CSPropSheet& sheet);
};

} // namespace k2410
