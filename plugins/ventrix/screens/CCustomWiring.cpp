#include "CCustomWiring.h"

#include "CustomWiring.h"
#include "UvStrings.h"

namespace ventrix {

CCustomWiring::CCustomWiring(CUvPropertySheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Custom Wiring"), LoadString(IDS_HELP_CUSTOM_WIRING),
                    LoadString(IDS_NOT_ALL_ASSIGNED))
{
}

pluginkit::CTerminalPoolRule CCustomWiring::WiringRule()
{
    return MakeWiringPool();
}

void CCustomWiring::EnterPage()
{
    Pool()->SetTerminals(ToList(Context().g_OutputTerminals));
}

void CCustomWiring::LeavePage()
{
    Context().g_OutputTerminals = FromList(Pool()->Terminals());
}

} // namespace ventrix
