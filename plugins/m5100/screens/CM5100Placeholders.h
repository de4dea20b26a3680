#pragma once
// The Schedules (137) and Schedule Assign (131) pages, which say that they are not available yet.
#include "CM5100Page.h"

namespace m5100 {

class CM5100SchedulesPage : public CM5100Page {
    Q_OBJECT
public:
    static constexpr int IDD = 137;
    explicit CM5100SchedulesPage(CM5100PropertySheet& sheet);
    bool OnInitDialog() override;
};

class CM5100ScheduleAssignPage : public CM5100Page {
    Q_OBJECT
public:
    static constexpr int IDD = 131;
    explicit CM5100ScheduleAssignPage(CM5100PropertySheet& sheet);
    bool OnInitDialog() override;
};

} // namespace m5100
