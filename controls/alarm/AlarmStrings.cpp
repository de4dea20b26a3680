#include "AlarmStrings.h"

#include "StringTable.h"

namespace alarmctl {

QString LoadString(int id)
{
    static const platform::StringTable table{
        {IDS_ALARM, "Alarm Control"},
        {IDS_ALARM_PPG, "Alarm Property Page"},
        {IDS_ALARM_PPG_CAPTION, "General"},
        {IDS_ALARM_LIST_FULL, "The alarm list is full: %1 alarms are waiting to be acknowledged. The new alarm of %2 "
                              "was not taken. Acknowledge alarms with View Next to make room; the alarm is kept in "
                              "the trace file database.log."},
        {IDS_ALARMS_LIST_FULL, "The alarm list is full: %1 alarms are waiting to be acknowledged. %2 new alarms, the "
                               "first of %3, were not taken. Acknowledge alarms with View Next to make room; the "
                               "alarms are kept in the trace file database.log."},
    };
    return table.text(id);
}

} // namespace alarmctl
