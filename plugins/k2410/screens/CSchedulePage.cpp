#include "CSchedulePage.h"

namespace k2410 {

CSchedulePage::CSchedulePage(CK2410CSPropSheet& sheet) : CK2410Page(sheet, IDD, QStringLiteral("Scheduling"), QString()) {}

} // namespace k2410
