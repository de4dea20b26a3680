#include "CMonitorPage.h"

#include "CMonitorPropSheet.h"
#include "MonitorLibrary.h"

#include <QLabel>

namespace monitoring {

void CMonitorPage::OnCancel()
{
    StopPoll(*this);
    PropertyPage::OnCancel();
}

int CMonitorPage::OnNotify(int code)
{
    return ShowMonitorHelp(*this, code) ? 1 : PropertyPage::OnNotify(code);
}

void CMonitorPage::StartPollOnce()
{
    CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    if (sheet && Library().timerStartFlag) {
        Library().timerStartFlag = false;
        sheet->SetPollTimer();
    }
}

void CMonitorPage::ShowRefreshNotice(QLabel* status)
{
    CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    if (sheet && sheet->m_bSkipRefreshNotice) {
        sheet->m_bSkipRefreshNotice = false;
        return;
    }
    if (status) {
        status->show();
        Window()->repaint();
    }
}

} // namespace monitoring
