#include "CCustomWiring.h"

#include "CTerminalPool.h"
#include "CustomWiring.h"
#include "MessageBox.h"
#include "UvStrings.h"

#include <QVBoxLayout>

namespace ventrix {

CCustomWiring::CCustomWiring(CUvPropertySheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Custom Wiring"), LoadString(IDS_HELP_CUSTOM_WIRING))
{
}

bool CCustomWiring::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    m_pool = new pluginkit::CTerminalPool(IDC_POOL,
                                          {{1364, 1365, 1163},
                                           {1008, 1023, 1164},
                                           {1009, 1024, 1165},
                                           {1010, 1025, 1166},
                                           {1011, 1026, 1167},
                                           {1012, 1027, 1168},
                                           {1013, 1028, 1169},
                                           {1014, 1029, 1016}},
                                          MakeWiringPool(), page);
    layout->addWidget(m_pool);
    return CPluginPage::OnInitDialog();
}

void CCustomWiring::EnterPage()
{
    m_pool->SetTerminals(ToList(Context().g_OutputTerminals));
}

bool CCustomWiring::CheckAllAssigned()
{
    if (m_pool->Rule().IsEmpty())
        return true;
    if (platform::MessageBox(LoadString(IDS_NOT_ALL_ASSIGNED), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
        return false;
    m_pool->PlaceAll();
    return true;
}

bool CCustomWiring::OnKillActive()
{
    CUvContext& context = Context();
    if (!CheckAllAssigned()) {
        SetPageValid(false);
        return false;
    }
    CPluginPage::OnKillActive();
    context.g_OutputTerminals = FromList(m_pool->Terminals());
    return PageValid();
}

} // namespace ventrix
