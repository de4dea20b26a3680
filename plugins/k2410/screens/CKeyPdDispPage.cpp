#include "CKeyPdDispPage.h"

namespace k2410 {

CKeyPdDispPage::CKeyPdDispPage(CK2410CSPropSheet& sheet) : CK2410Page(sheet, IDD, QStringLiteral("KeyPd/Display"), QString()) {}

} // namespace k2410
