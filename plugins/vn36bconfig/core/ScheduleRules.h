#pragma once
// The rules the schedule editors share, without their windows: names, event modes, the day bar,
// holiday day codes and the in-use tests against the global schedules.
#include "VN36BRecords.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vn36b {

// 1 to 30 letters, digits, "_" and "-"; the editors test emptiness first.
inline constexpr int kScheduleNameLength = 30;
bool IsValidScheduleName(const QString& name);

// Event modes: codes 1 Occupied, 2 UnOccupied, 4 StandBy, 0 none; positions in the mode lists 0 to 3.
enum ModePosition { ModeOccupied = 0, ModeUnOccupied = 1, ModeStandBy = 2, ModeNoEvent = 3 };
inline constexpr int kNoStartTime = 9999;
int ModeCodeFromPosition(int position);
// A stored 3 reads as no event; a code outside 0-4 gives fallback.
int ModePositionFromCode(int code, int fallback = ModeNoEvent);

// A day in 360 cells of four minutes.
inline constexpr int kDayCells = 360;
using DayBar = std::array<int, kDayCells>;  // the mode position in force in each cell; ModeNoEvent: none yet
struct BarEvent {
    int startMinutes;
    int position;
};
// Each cell shows the mode of the last event (by start cell, the given order among equal cells) that
// starts at or before it; the cells before the first event have none.
DayBar PaintDayBar(const std::vector<BarEvent>& events);

inline constexpr int kWeeklyDays = CWeeklyConfig::kDays;
extern const char* const kDayRowHeadings[kWeeklyDays];  // "Sun" ... "Spe3"
// "Sunday" ... "Saturday", "Special 1" ... "Special 3": the week days and the three special days.
QStringList DayNames();

// The 74 texts of the holiday day lists: "1" to "31", "Last Day Of The Month", then "First Sunday "
// to "Last Saturday" (code 33 + 7 week + weekday).
QStringList HolidayDayTexts();
// A day code (list position + 1) that the month (1-12) has; 29 February passes.
bool IsHolidayDateValid(int month, int dayCode);

// Whether a global schedule names the array index: a master's weekly table (weekly), any schedule's
// holiday list, any schedule's temporary table.
bool IsWeeklyInUse(const CGlobalScheduleConfigMap& globals, int arrayIndex);
bool IsHolidayInUse(const CGlobalScheduleConfigMap& globals, int arrayIndex);
bool IsTemporaryInUse(const CGlobalScheduleConfigMap& globals, int arrayIndex);

} // namespace vn36b
