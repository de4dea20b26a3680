#pragma once
// The "Schedules" page: the eight time-of-day schedules of "Time_Of_Day_Schedule", one at a time in
// the schedule control, and their names (the object-name table's, stored by the sheet's common save).
#include "CHmrPage.h"
#include "CQENSchedule.h"
#include "ScheduleImages.h"

namespace vn36a {

class CHmrSchedules : public CHmrPage {
    Q_OBJECT
public:
    static constexpr int IDC_SCHEDULE = 1051;
    static constexpr int IDC_SELECTOR = 1137;
    static constexpr int IDC_NAME = 1235;
    static constexpr int IDC_CHANGE_NAME = 1233;
    static constexpr int IDC_CAPTION = 1024;
    static constexpr int kNameLength = 18;

    explicit CHmrSchedules(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    pluginkit::CQENSchedule& Schedule() { return m_schedule; }
    int ShownIndex() const { return m_shown; }

    void OnSelectSchedule();
    // False when the name was refused.
    bool OnChangeName();

protected:
    void ReadImages() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;
    bool OnCommand(int id, int code) override;

private:
    void Show(int index);

    pluginkit::CQENSchedule m_schedule;
    ScheduleImages m_images;
    QString m_readProblem;
    int m_shown = 0;
    bool m_switching = false;
};

} // namespace vn36a
