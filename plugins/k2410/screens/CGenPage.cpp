#include "CGenPage.h"

#include "CK2410CSPropSheet.h"

namespace k2410 {

CGenPage::CGenPage(CK2410CSPropSheet& sheet)
    : CK2410Page(sheet, IDD, QStringLiteral("General"), QStringLiteral("Configuring General Page"))
{
}

void CGenPage::Store()
{
    K2410Sheet().WriteSharedConfig();
    Context().SetConfigurationChanged();
}

} // namespace k2410
