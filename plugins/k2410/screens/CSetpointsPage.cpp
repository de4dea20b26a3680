#include "CSetpointsPage.h"

namespace k2410 {

CSetpointsPage::CSetpointsPage(CK2410CSPropSheet& sheet) : CK2410Page(sheet, IDD, QStringLiteral("Setpoints"), QString()) {}

} // namespace k2410
