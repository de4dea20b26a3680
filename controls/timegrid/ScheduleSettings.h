#pragma once
// The shape of a schedule as the control hands it to its grid dialog (and the grid dialog to the
// temporary-schedule dialog).
namespace timegrid {

inline constexpr int WeekDays = 7;
inline constexpr int MaxSpecialDays = 3;
inline constexpr int MaxTempDays = 2;
inline constexpr int MaxEvents = 6;
inline constexpr int MaxStates = 5;
inline constexpr int MaxRows = WeekDays + MaxSpecialDays;

enum ScheduleType { GeneralSchedule = 0, CalvaneSchedule = 1, K2410Schedule = 2 };

struct ScheduleSettings {
    int days = WeekDays;
    int specialDays = 3;
    int tempDays = 2;
    int events = 6;
    int timeFormat = 1; // 0 12-hour, 1 24-hour
    int timeResolution = 60; // minutes in the grid dialog; the index in the control
    int states = 4;
    int scheduleType = GeneralSchedule;
    int showOrganize = 0;
    int autoOrganize = 0;
    short colWidth = 9;
    short rowHeight = 0;
    int scrollBarType = 0;

    int Rows() const { return days + specialDays; }
};

} // namespace timegrid
