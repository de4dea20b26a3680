#pragma once
// The "Schedules" page (dialog 137): the M5100's weekly schedule in the schedule control (1045),
// four events a day.
#include "CM5100PropertySheet.h"
#include "CPluginPage.h"
#include "CQENSchedule.h"

namespace m5100 {

class CM5100SchedulesPage : public pluginkit::CPluginPageOf<CM5100PropertySheet> {
    Q_OBJECT
public:
    static constexpr int IDD = 137;
    static constexpr int IDC_SCHEDULE = 1045;
    explicit CM5100SchedulesPage(CM5100PropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    pluginkit::CQENSchedule& Schedule() { return m_schedule; }

protected:
    void ReadImages() override;
    bool StorePage() override;
    // Only the control's change event counts.
    bool IsChange(int, int) const override { return false; }

private:
    pluginkit::CQENSchedule m_schedule;
    QString m_strSchedule;
};

} // namespace m5100
