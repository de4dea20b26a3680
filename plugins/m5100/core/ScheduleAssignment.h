#pragma once
// The controllers this M5100's schedule drives: up to four targets, each in one slot of its
// "AssignFile" (subnet, node, object id, schedule id). A target is a plain controller, named by its
// name, or an object of a VN36C, named "<controller>:<object>". Slot s binds "nvoOccSchedule<s>" to
// the target's schedule input. The page and the report share this; it needs no window.
#include "AssignmentTable.h"
#include "PluginExports.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace m5100 {

inline constexpr int kSlots = 4;

class CScheduleAssignment : public pluginkit::CAssignmentTable {
public:
    CScheduleAssignment(const ControllerData& scheduler, ControllerChangedCallback callback = nullptr);
    CScheduleAssignment(const CScheduleAssignment&) = delete;
    CScheduleAssignment& operator=(const CScheduleAssignment&) = delete;

    // Reads "AssignFile" and clears what no longer names a target (a slot without subnet or node, a
    // controller gone from the project, an object id of a controller that has no objects); each
    // clearing marks the assignment modified. False when the image could not be read.
    bool Load();
    bool Modified() const { return m_modified; }
    // The targets of the slots in slot order.
    QStringList ScheduledNames() const { return AssignedNames(); }
    // What may still be scheduled: controllers no building manager schedules (never this M5100) and
    // the network's VN36C objects that nothing schedules.
    QStringList UnscheduledNames() const;
    // The slot that holds the target, else the first free one; none when all are taken.
    std::optional<int> FindSlot(const QString& name) const;

    // The page's work: Begin, then targets added (false when all four entries are taken) and removed.
    bool Add(const QString& name) { return CAssignmentTable::Add(name, 1); }
    // Removals, then additions: building-manager tables, object counts, bindings; then "AssignFile"
    // is written, inside the store that runs (refused, the assignment is as it was before). False when
    // the file could not be written; failed gets the targets that got no slot, have no schedule input
    // or whose binding was refused.
    bool Apply(QStringList* failed = nullptr);

    // The slot table as "AssignFile" holds it: subnet, node, object and these.
    std::vector<std::uint16_t>& objectId = object;
    std::vector<std::uint16_t>& scheduleId = value;

private:
    // The binding of slot s to the target; false when it has no schedule input or was refused.
    bool Bind(const QString& name, int slot, bool make);
    bool WriteFile();

    ControllerData m_scheduler;
    ControllerChangedCallback m_callback;
    bool m_modified = false;
};

} // namespace m5100
