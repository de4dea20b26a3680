#include "CM5100SchedulesPage.h"

#include "CWaitCursor.h"
#include "M5100Strings.h"
#include "WeeklySchedule.h"

#include <QVBoxLayout>

namespace m5100 {

CM5100SchedulesPage::CM5100SchedulesPage(CM5100PropertySheet& sheet)
    : CPluginPageOf(sheet, IDD, QStringLiteral("Schedules"), LoadString(IDS_HELP_SCHEDULES))
{
}

bool CM5100SchedulesPage::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    if (m_schedule.Create(page, QRect(0, 0, 520, 300), IDC_SCHEDULE)) {
        // One weekly schedule of four events a day in three states, no special or temporary days.
        m_schedule.SetScheduleType(1);
        m_schedule.SetnSpecDays(0);
        m_schedule.SetnEvents(4);
        m_schedule.SetnStates(3);
        m_schedule.SetnTempDays(0);
        m_schedule.SetnTimeFormat(1);
        m_schedule.SetnTimeRes(0);
        m_schedule.SetColWidth(12);
        m_schedule.SetRowHeight(13);
        layout->addWidget(m_schedule.Control());
        connect(&m_schedule, &pluginkit::CQENSchedule::OnChangeSchedule, this,
                [this](const QString&) { SetModified(true); });
    }
    const bool result = CPluginPage::OnInitDialog();
    m_schedule.SetWholeSchedule(ControlTextOf(m_strSchedule.mid(10)), 0);
    return result;
}

void CM5100SchedulesPage::ReadImages()
{
    m_strSchedule = QLatin1String(kScheduleHeader) + ReadSchedFile(Context().m_CurrentController);
}

bool CM5100SchedulesPage::OnSetActive()
{
    const bool result = CPluginPage::OnSetActive();
    if (QWidget* control = m_schedule.Control())
        control->setFocus();
    return result;
}

bool CM5100SchedulesPage::StorePage()
{
    if (!m_schedule.Control())
        return true;
    m_strSchedule = m_schedule.GetWholeSchedule(0);
    Images().Image(QStringLiteral("SchedFile")).SetHex(ImageOf(m_strSchedule));
    return true;
}

} // namespace m5100
