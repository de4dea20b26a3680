#pragma once
// The controllers this M5100's schedule drives: up to four targets, each in one slot of its
// "AssignFile" (subnet, node, object id, schedule id). A target is a plain controller, named by its
// name, or an object of a VN36C, named "<controller>:<object>". Slot s binds "nvoOccSchedule<s>" to
// the target's schedule input. The page and the report share this; it needs no window.
#include "AssignmentTargets.h"
#include "PluginExports.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace m5100 {

inline constexpr int kSlots = 4;
inline constexpr int kNoSlot = 255;

struct ScheduleAssignEntry {
    QString name;
    int slot = kNoSlot;
    bool Empty() const { return name.isEmpty(); }
};

class CScheduleAssignment {
public:
    CScheduleAssignment(const ControllerData& scheduler, ControllerChangedCallback callback = nullptr);

    // Reads "AssignFile" and clears what no longer names a target (a slot without subnet or node, a
    // controller gone from the project, an object id of a controller that has no objects); each
    // clearing marks the assignment modified. False when the image could not be read.
    bool Load();
    bool Modified() const { return m_modified; }
    // The targets of the slots in slot order.
    QStringList ScheduledNames() const;
    // What may still be scheduled: controllers no building manager schedules (never this M5100) and
    // the network's VN36C objects that nothing schedules.
    QStringList UnscheduledNames() const;
    // The slot that holds the target, else the first free one; none when all are taken.
    std::optional<int> FindSlot(const QString& name) const;

    // The page's work: the loaded targets become both the applied and the chosen entries.
    void Begin();
    // False when all four entries are taken (nothing changes).
    bool Add(const QString& name);
    // False when the name is not chosen.
    bool Remove(const QString& name);
    const std::array<ScheduleAssignEntry, kSlots>& Chosen() const { return m_current; }
    // Removals, then additions: building-manager tables, object counts, bindings; then "AssignFile"
    // is written. The targets that got no slot, have no schedule input or whose binding was refused.
    QStringList Apply();

    // The slot table, as "AssignFile" holds it.
    std::array<std::uint8_t, kSlots> subnet{}, node{};
    std::array<std::uint16_t, kSlots> objectId{}, scheduleId{};

private:
    using Target = pluginkit::AssignmentTarget;
    std::optional<Target> Resolve(const QString& name) const;
    // The binding of slot s to the target; false when it has no schedule input or was refused.
    bool Bind(const QString& name, int slot, bool make);
    bool WriteFile();

    ControllerData m_scheduler;
    ControllerChangedCallback m_callback;
    bool m_modified = false;
    std::array<ScheduleAssignEntry, kSlots> m_applied, m_current;
};

} // namespace m5100
