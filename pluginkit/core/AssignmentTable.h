#pragma once
// The entries of a master's assignment file and the items a page edits over them, once for the
// building manager's schedule assignment and load shedding and the M5100's schedule slots. Each
// entry names a controller or a VN36C object (subnet, node without the domain bit, object number)
// and holds a value (its schedule, its shed priority). The page lists items: the opened ones, as
// Begin found the entries, and the edited ones; its store takes out the removed items and puts in
// the added ones with its own bookkeeping and bindings, then writes the entries.
//
//     pluginkit::CAssignmentTable table(network, kShape);
//     table.Read(image);
//     table.Begin();
//     table.Add("VAV_1", 3);                      // false when every item is taken
//     for (const pluginkit::AssignmentItem& gone : table.Removed()) ...
//     for (pluginkit::AssignmentItem* added : table.Added()) ...
//     table.Write(image, domainBit);
//     table.Applied();
#include "AssignmentTargets.h"
#include "PointRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace pluginkit {

class CConfigImage;

// Where the entries lie in their file and how a read repairs them.
struct AssignmentShape {
    const pointrecords::Layout* layout; // each entry's subnet, node and object
    int firstEntry;                     // the layout's number of entry 0
    int entries;
    const char* valueField; // base of each entry's value
    int firstValue;         // the value field's number of entry 0
    bool wordValue;         // a word, else a byte
    // An entry whose controller has left the project is freed on reading; else only its object goes.
    bool freesGoneControllers;
    // A free entry's node is written with the domain bit too.
    bool freeEntriesTakeDomainBit;
};

// The building manager's schedule assignment and load shedding (entries 15-34 of their files, the
// shed priorities in "LoadNumber_" 0-19) and the M5100's four schedule slots.
inline constexpr AssignmentShape kVN36AScheduleAssignment{
    &pointrecords::kVN36AScheduleAssignment, 15, 20, "ScheduleID_", 15, true, true, false};
inline constexpr AssignmentShape kVN36ALoadAssignment{
    &pointrecords::kVN36ALoadAssignment, 15, 20, "LoadNumber_", 0, false, false, true};
inline constexpr AssignmentShape kM5100ScheduleAssignment{
    &pointrecords::kM5100ScheduleAssignment, 1, 4, "ScheduleId_", 1, true, true, false};

struct AssignmentItem {
    QString text;   // controller, or controller:object; empty for a free item
    int value = 0;  // as the entry keeps it
    int entry = -1; // index of its entry; -1 none yet
    bool Empty() const { return text.isEmpty(); }
};

class CAssignmentTable {
public:
    CAssignmentTable(int network, const AssignmentShape& shape);

    // The entries as stored; an entry the image cannot give reads as free, a value as 0.
    void ReadStored(const CConfigImage& image);
    // The same repaired: an object without its controller's address, or of a controller that has no
    // objects, goes; an entry of a controller gone from the project is freed when the shape says so
    // (else only its object goes). True when anything was repaired.
    bool Read(const CConfigImage& image);
    // Every entry, free ones included, the node with the domain bit; false when a field cannot be written.
    bool Write(CConfigImage& image, std::uint8_t domainBit) const;

    int Entries() const { return m_shape.entries; }
    bool Free(int e) const { return subnet[e] == 0 && node[e] == 0; }
    // The texts of the assigned entries in entry order (an object only while it exists).
    QStringList AssignedNames() const;
    // The index of the entry that holds the text's controller and object, else of the first free one;
    // -1 when neither (or the text names nothing of the network).
    int FindEntry(const QString& text) const;
    // Entry e given to the target with the value, or freed.
    void Assign(int e, const AssignmentTarget& target, int value);
    void Clear(int e);
    // The item's target given the entry that holds it, else the first free one, with the item's
    // value; the item learns its entry. False when no entry is free.
    bool Place(AssignmentItem& item, const AssignmentTarget& target);

    // The assigned entries become the opened and the edited items.
    void Begin();
    // Into the first free item, keeping the entry it had when opened; false when all are taken.
    bool Add(const QString& text, int value);
    bool Remove(const QString& text);
    bool SetValue(const QString& text, int value);
    // The edited item of the text; null when it is not there.
    const AssignmentItem* Item(const QString& text) const;
    const std::vector<AssignmentItem>& Edited() const { return m_edited; }
    // The opened items no longer edited, and the edited ones not opened.
    std::vector<AssignmentItem> Removed() const;
    std::vector<AssignmentItem*> Added();
    // The project's candidates as the items not yet stored change them: without the edited items,
    // with the removed ones.
    QStringList Offered(QStringList candidates) const;
    // The edited items are now the stored ones.
    void Applied() { m_opened = m_edited; }

    int network;
    std::vector<std::uint8_t> subnet, node;
    std::vector<std::uint16_t> object, value;

private:
    QString ValueField(int e) const;

    AssignmentShape m_shape;
    std::vector<AssignmentItem> m_opened, m_edited;
};

} // namespace pluginkit
