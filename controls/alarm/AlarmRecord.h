#pragma once
// One alarm as the control keeps it, parsed from the text a host hands over: fields each followed by
// "$$" (kind, date "M-D-YYYY", time "H:M:S", priority, network, device, then by kind: 3 the
// description; 2 point, limit, value, unit, description; any other point and description).
#include <QDateTime>
#include <QList>
#include <QString>

namespace alarmctl {

struct AlarmRecord {
    int acknowledged = 0;
    // Local time; invalid when the date and time fields form no valid local time.
    QDateTime generated;
    int priority = 0;
    QString network;
    QString device;
    QString point;
    QString limit;
    QString value;
    QString unit;
    int kind = 0;
    QString description;
    // The date and time numbers as the text gave them; the line shows these.
    int month = 0, day = 0, year = 0;
    int hour = 0, minute = 0, second = 0;
};

inline constexpr int LimitAlarm = 2;
inline constexpr int DeviceAlarm = 3;

// Fields behind the last one the kind needs are ignored; a field without "$$" behind it is empty, and
// so is every field after it. Numbers read as atoi reads them.
AlarmRecord ParseAlarmString(const QString& alarmString);

// "MM/DD/YYYY" and "HH:MM:SS am" (hours 0 to 12 as they are, 13 to 23 less 12 with " pm").
QString FormatAlarmDate(const AlarmRecord& record);
QString FormatAlarmTime(const AlarmRecord& record);
// "No Units" for "Not Assigned" in any letter case.
QString DisplayUnit(const AlarmRecord& record);
// The one-line view: date, time, priority, network, device and the kind's fields, joined by five
// spaces.
QString FormatAlarmLine(const AlarmRecord& record);

} // namespace alarmctl
