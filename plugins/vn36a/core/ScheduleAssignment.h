#pragma once
// The building manager's scheduled controllers and VN36C objects: entries 15 to 34 of
// "Schedule_Assignment_Table" (subnet, node with the domain bit, object, schedule 15-22 for
// schedules 1-8, 0 none), the project's scheduling bookkeeping and the binding of schedule output
// "nvoTodEventCmd_<i>" of entry 15 + i to the item's schedule input. The page edits the items; the
// project, the bindings and the image change only when Store runs.
#include "EntryNames.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace pluginkit {
class CConfigImage;
}

namespace vn36a {

class CHmrContext;

inline constexpr int kScheduledItems = 20;
inline constexpr int kFirstScheduledEntry = 15;
inline constexpr int kFirstScheduleValue = 15;

struct AssignmentItem {
    QString text;  // controller, or controller:object; empty for a free item
    int value = 0; // as "ScheduleID_" keeps it
    int entry = 0; // index 0-19 of its entry
    bool Empty() const { return text.isEmpty(); }
};

// "Unconfigured" for 0 and any value outside 15-22, else the schedule's name.
QString ScheduleNameOf(const EntryNames& names, int value);

class CScheduleAssignment {
public:
    explicit CScheduleAssignment(CHmrContext& context);

    // The table as stored, with entries of controllers gone from the project cleared and object
    // numbers of controllers without objects dropped. Repaired() tells whether anything was.
    void Read(const pluginkit::CConfigImage& image);
    bool Repaired() const { return m_repaired; }
    // The texts of the assigned entries in table order (an object only while it exists).
    QStringList AssignedNames() const;
    QStringList UnscheduledNames() const;
    // i + 1 of the entry that holds the text, else of the first free entry; 0 when neither.
    int FindAssignmentEntry(const QString& text) const;

    // The assigned entries become the stored and the edited items.
    void Begin();
    // False when all twenty items are taken.
    bool Add(const QString& text, int value);
    bool Remove(const QString& text);
    bool SetValue(const QString& text, int value);
    const AssignmentItem* Item(const QString& text) const;
    const std::array<AssignmentItem, kScheduledItems>& Edited() const { return m_edited; }

    // Removals, then additions (bookkeeping, object counts, bindings), changed schedules, then the
    // entries into the image (node with the domain bit). The texts whose binding was refused.
    QStringList Store(pluginkit::CConfigImage& image);
    // For the report: every assigned entry's text and schedule name.
    void AssignmentsForReport(QStringList& texts, QStringList& schedules) const;

    std::array<std::uint8_t, kScheduledItems> subnet{}, node{};
    std::array<std::uint16_t, kScheduledItems> object{}, schedule{};

private:
    void AddScheduledEntry(AssignmentItem& item);
    void RemoveScheduledEntry(const QString& text);
    bool BindScheduleOutput(const QString& text, int entry, bool make);
    void WriteAssignmentTable(pluginkit::CConfigImage& image) const;

    CHmrContext& m_context;
    ControllerData m_hmr;
    bool m_repaired = false;
    std::array<AssignmentItem, kScheduledItems> m_stored, m_edited;
};

} // namespace vn36a
