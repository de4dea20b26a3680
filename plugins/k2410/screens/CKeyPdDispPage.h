#pragma once
// The sheet's "KeyPd/Display" page: keypad lockout, display units, clock format, fan and system switch.
#include "CK2410Page.h"

namespace k2410 {

class CKeyPdDispPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2002;
    explicit CKeyPdDispPage(CK2410CSPropSheet& sheet);
};

} // namespace k2410
