#pragma once
// The VN36B's own rows in the open project that its pages add, change and remove (alarms, trends, the
// four kinds of schedule and the schedule assignments), and what its demand-limit pages ask of the
// project's other controllers. Every call is false (or nothing, or empty) when no project is open.
//
//     const vn36b::ScheduleTable<CHolidayConfig> holidays = vn36b::HolidayTable();
//     if (const std::optional<int> index = holidays.add(vn36bIndex, &record))
//         record.nHolidayArrayIndex = *index;
#include "ProjectRecords.h"
#include "VN36BRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace vn36b {

// One kind of schedule by the VN36B's record index: an add gives the array index (or key) it took,
// nothing on failure; an update names the record by the name it was stored under.
template <class Record> struct ScheduleTable {
    std::function<std::optional<int>(long, Record*)> add;
    std::function<bool(long, Record*, const QString&)> update;
    std::function<bool(long, const QString&)> remove;
};
ScheduleTable<CHolidayConfig> HolidayTable();
ScheduleTable<CTemporaryConfig> TemporaryTable();
ScheduleTable<CWeeklyConfig> WeeklyTable();
ScheduleTable<CGlobalScheduleConfig> GlobalTable();
// The key a global schedule of that name is stored under.
std::optional<int> GlobalScheduleKey(long vn36b, const QString& name);

bool AddAlarm(int network, long vn36b, CAlarmInfo* alarm);
// An empty stored name: the alarm is stored under its own name.
bool UpdateAlarm(long vn36b, CAlarmInfo* alarm, const QString& storedName);
bool DeleteAlarm(long vn36b, const QString& name);
bool AddTrend(int network, long vn36b, CTrendInfo* trend);
bool UpdateTrend(int network, long vn36b, CTrendInfo* trend, const QString& storedName);
bool DeleteTrend(long vn36b, const QString& name);
// The controllers a global schedule drives, in place of those it drove.
bool StoreScheduleAssignments(long vn36b, CScheduleAssignList& entries, std::uint8_t scheduleId);

// The network's power master (subnet, node); 0, 0 when it has none.
std::pair<std::uint8_t, std::uint8_t> PowerMaster(int network);
// The network's controllers and objects that no demand-limit load sheds yet.
QStringList UnshedControllers(int network);
CObjectDataList UnshedObjects(int network);

} // namespace vn36b
