#pragma once
// The names the engineer gives the building manager's objects and entries: the loops and schedules,
// which travel to the device in "Object_Name_Table", and the exception, log, trend and alarm entries,
// which only the project keeps, each set as one extension record (102 to 107) of the controller. The
// sheet reads them all when it opens, the pages edit them in place and the common save stores them.
//
//     ReadObjectNameTable(context);
//     context.m_names.m_strSchedName[0] = "Office hours";
//     WriteObjectNameTable(context);                  // "SchedName_0" of the stored image
//     WriteTrendNames(context);                       // record 104: 16 names, each followed by ":"
#include "VN36A.h"

#include <QString>

#include <array>
#include <span>

namespace vn36a {

class CHmrContext;

struct EntryNames {
    std::array<QString, models::vn36a::kControlLoops> m_strFlexLoopName;
    std::array<QString, models::vn36a::kStartStopLoops> m_strSSLoopName;
    std::array<QString, models::vn36a::kSchedules> m_strSchedName;
    std::array<QString, models::vn36a::kExceptions> m_strExceptionName;
    std::array<QString, models::vn36a::kRuntimes> m_strRuntimeName;
    std::array<QString, models::vn36a::kTrends> m_strTrendName;
    std::array<QString, models::vn36a::kBypassLogs> m_strBypassName;
    std::array<QString, models::vn36a::kPointAlarms> m_strDigitalAlarmName;
    std::array<QString, models::vn36a::kPointAlarms> m_strAnalogAlarmName;

    // The table a name record (102 to 107) fills; empty for any other record.
    std::span<QString> OfRecord(short record);

    // The names lists and point texts show: an object without a name by its kind and number, as the
    // exceptions page names it ("Schedule 2", "Loop 3", "Start Stop Loop 1"). The tables keep the
    // names as given.
    std::array<QString, models::vn36a::kControlLoops> ShownLoopNames() const;
    std::array<QString, models::vn36a::kStartStopLoops> ShownStartStopLoopNames() const;
    std::array<QString, models::vn36a::kSchedules> ShownScheduleNames() const;
};

// The alarm names as the records held them when the sheet read them: up to and including the first
// empty name, nothing where a record was missing (so that defaults count as a change).
struct AlarmNameSnapshot {
    std::array<QString, models::vn36a::kPointAlarms> m_strDigitalAlarmSnapshot;
    std::array<QString, models::vn36a::kPointAlarms> m_strAnalogAlarmSnapshot;
};

// "Object_Name_Table": "FTLoopName_" 0-5, "SSLoopName_" 0-7, "SchedName_" 0-7. A missing image or
// field leaves the names as they were; the write starts from the stored image, so the fields it does
// not name keep their values. Both answer 1; the write 0 when the project refused the image.
int ReadObjectNameTable(CHmrContext& context);
int WriteObjectNameTable(CHmrContext& context);

// One name record: taken whole when its first N items are all there and none is empty, else every
// name is its default ("TREND_1" ..). Reads answer 1. A write stores the N names with ':', '~' and
// ',' dropped, so that each reads back as one item; 1 stored, 0 refused.
int ReadNameRecord(CHmrContext& context, short record);
int WriteNameRecord(CHmrContext& context, short record);

int ReadExceptionNames(CHmrContext& context);
int WriteExceptionNames(CHmrContext& context);
int ReadRuntimeNames(CHmrContext& context);
int WriteRuntimeNames(CHmrContext& context);
int ReadTrendNames(CHmrContext& context);
int WriteTrendNames(CHmrContext& context);
int ReadBypassLogNames(CHmrContext& context);
int WriteBypassLogNames(CHmrContext& context);
// Records 106 and 107; the items read also go into the snapshot. The write stores 107 only after
// 106 was stored.
int ReadAlarmNames(CHmrContext& context, AlarmNameSnapshot& snapshot);
int WriteAlarmNames(CHmrContext& context);

} // namespace vn36a
