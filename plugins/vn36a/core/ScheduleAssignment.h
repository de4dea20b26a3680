#pragma once
// The building manager's scheduled controllers and VN36C objects: entries 15 to 34 of
// "Schedule_Assignment_Table" (subnet, node with the domain bit, object, schedule 15-22 for
// schedules 1-8, 0 none), the project's scheduling bookkeeping and the binding of schedule output
// "nvoTodEventCmd_<i>" of entry 15 + i to the item's schedule input. The page edits the items; the
// project, the bindings and the image change only when Store runs.
#include "AssignmentTable.h"
#include "EntryNames.h"
#include "PointRecords.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pluginkit {
class CConfigImage;
}

namespace vn36a {

class CHmrContext;

inline constexpr int kScheduledItems = 20;
inline constexpr int kFirstScheduledEntry = 15;
inline constexpr int kFirstScheduleValue = 15;

using pluginkit::AssignmentItem;

// "Unconfigured" for 0 and any value outside 15-22, else the schedule's name.
QString ScheduleNameOf(const EntryNames& names, int value);

// The table's entries (subnet, node, object, schedule) and the page's items.
class CScheduleAssignment : public pluginkit::CAssignmentTable {
public:
    explicit CScheduleAssignment(CHmrContext& context);
    CScheduleAssignment(const CScheduleAssignment&) = delete;
    CScheduleAssignment& operator=(const CScheduleAssignment&) = delete;

    // The table as stored, with entries of controllers gone from the project cleared and object
    // numbers of controllers without objects dropped. Repaired() tells whether anything was.
    void Read(const pluginkit::CConfigImage& image);
    bool Repaired() const { return m_repaired; }
    QStringList UnscheduledNames() const;
    // i + 1 of the entry that holds the text, else of the first free entry; 0 when neither.
    int FindAssignmentEntry(const QString& text) const { return FindEntry(text) + 1; }

    // Removals, then additions (bookkeeping, object counts, bindings), changed schedules, then the
    // entries into the image (node with the domain bit). The texts whose binding was refused.
    QStringList Store(pluginkit::CConfigImage& image);
    // For the report: every assigned entry's text and schedule name.
    void AssignmentsForReport(QStringList& texts, QStringList& schedules) const;

    // Each entry's schedule, 15-22 for schedules 1-8, 0 none.
    std::vector<std::uint16_t>& schedule = value;

private:
    void AddScheduledEntry(AssignmentItem& item);
    void RemoveScheduledEntry(const QString& text);
    bool BindScheduleOutput(const QString& text, int entry, bool make);

    CHmrContext& m_context;
    ControllerData m_hmr;
    bool m_repaired = false;
};

} // namespace vn36a
