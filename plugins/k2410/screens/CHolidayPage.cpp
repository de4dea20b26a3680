#include "CHolidayPage.h"

namespace k2410 {

CHolidayPage::CHolidayPage(CK2410CSPropSheet& sheet) : CK2410Page(sheet, IDD, QStringLiteral("Holidays"), QString()) {}

} // namespace k2410
