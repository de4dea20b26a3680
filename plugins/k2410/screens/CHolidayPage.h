#pragma once
// The sheet's "Holidays" page: the thermostat's ten holiday slots.
#include "CK2410Page.h"

namespace k2410 {

class CHolidayPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2011;
    explicit CHolidayPage(CK2410CSPropSheet& sheet);
};

} // namespace k2410
