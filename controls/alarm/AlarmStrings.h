#pragma once
// The alarm control's string table.
#include <QString>

namespace alarmctl {

inline constexpr int IDS_ALARM = 1;
inline constexpr int IDS_ALARM_PPG = 2;
inline constexpr int IDS_ALARM_PPG_CAPTION = 100;
inline constexpr int IDS_ALARM_LIST_FULL = 101;
inline constexpr int IDS_ALARMS_LIST_FULL = 102;

QString LoadString(int id);

} // namespace alarmctl
