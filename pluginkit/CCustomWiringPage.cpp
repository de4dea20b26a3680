#include "CCustomWiringPage.h"

#include "MessageBox.h"

#include <QVBoxLayout>

namespace pluginkit {

std::vector<TerminalRowIds> CCustomWiringPage::EightOutputRows()
{
    return {{1364, 1365, 1163}, {1008, 1023, 1164}, {1009, 1024, 1165}, {1010, 1025, 1166},
            {1011, 1026, 1167}, {1012, 1027, 1168}, {1013, 1028, 1169}, {1014, 1029, 1016}};
}

CCustomWiringPage::CCustomWiringPage(CConfigSheet& sheet, int dialogId, QString caption, QString helpKeyword,
                                     QString placeQuestion, std::vector<TerminalRowIds> rows)
    : CPluginPage(sheet, dialogId, std::move(caption), std::move(helpKeyword)),
      m_placeQuestion(std::move(placeQuestion)), m_rows(std::move(rows))
{
}

bool CCustomWiringPage::OnInitDialog()
{
    m_layout = new QVBoxLayout(Window());
    m_pool = new CTerminalPool(IDC_POOL, m_rows, WiringRule(), Window());
    m_layout->addWidget(m_pool);
    return CPluginPage::OnInitDialog();
}

bool CCustomWiringPage::PlaceWaiting()
{
    if (m_pool->Rule().IsEmpty())
        return true;
    const int answer = platform::MessageBox(m_placeQuestion, platform::MB_YESNO | platform::MB_ICONQUESTION);
    if (answer != platform::IDYES)
        return false;
    m_pool->PlaceAll();
    return true;
}

bool CCustomWiringPage::OnKillActive()
{
    if (!PlaceWaiting()) {
        SetPageValid(false);
        return false;
    }
    return CPluginPage::OnKillActive();
}

} // namespace pluginkit
