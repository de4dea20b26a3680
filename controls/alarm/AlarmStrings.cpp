#include "AlarmStrings.h"

#include "StringTable.h"

namespace alarmctl {

QString LoadString(int id)
{
    static const platform::StringTable table{
        {IDS_ALARM, "Alarm Control"},
        {IDS_ALARM_PPG, "Alarm Property Page"},
        {IDS_ALARM_PPG_CAPTION, "General"},
    };
    return table.text(id);
}

} // namespace alarmctl
