#include "CEquipControlPage.h"

namespace k2410 {

CEquipControlPage::CEquipControlPage(CK2410CSPropSheet& sheet) : CK2410Page(sheet, IDD, QStringLiteral("Equip Control"), QString()) {}

} // namespace k2410
