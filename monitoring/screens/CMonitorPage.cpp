/*
 * Holds the steps monitor pages share: preparing the window, stopping or starting the sheet's
 * poll, and showing the refresh notice. The pages reach the sheet through MonitorSheetOf and do
 * without it when there is none. ApplyNothing and ShowRefreshNotice work together through the
 * sheet's m_bSkipRefreshNotice: the first sets it, the second clears it.
 */
#include "CMonitorPage.h"

#include "CMonitorPropSheet.h"
#include "DialogUnits.h"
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

QWidget* CMonitorPage::PrepareWindow()
{
    QWidget* page = Window();
    page->setObjectName(QString::number(DialogId()));
    if (Sheet())
        page->setFont(Sheet()->font());
    return page;
}

// The font must be set before the size is converted, since layout units are scaled by the page's
// font.
QWidget* CMonitorPage::PrepareWindow(const QSize& units)
{
    QWidget* page = PrepareWindow();
    page->setMinimumSize(pluginkit::DialogUnitsToPixels(page->font(), units));
    return page;
}

void CMonitorPage::OnOKStoppingPoll()
{
    StopPoll(*this);
    PropertyPage::OnOK();
}

bool CMonitorPage::ApplyNothing()
{
    if (CMonitorPropSheet* sheet = MonitorSheetOf(*this))
        sheet->m_bSkipRefreshNotice = true;
    SetModified(false);
    return true;
}

// The flag lives in the library, not in the page, and is lowered only when a sheet was there to
// take the timer.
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
        // Paints now, because the caller goes on to fetch without returning to the event loop.
        Window()->repaint();
    }
}

QLabel* MakeStatic(QWidget* parent, int id, const QString& text, const QRect& units, bool framed)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (framed)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pluginkit::PlaceInDialogUnits(label, units);
    return label;
}

} // namespace monitoring
