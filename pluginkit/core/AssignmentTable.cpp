/*
 * Keeps a master's assignment entries in parallel arrays and, over them, two lists of items: as
 * opened and as edited. Reading fills the arrays from the configuration image, Begin turns the
 * assigned entries into items, and the page's edits touch the items alone. The arrays follow when
 * the caller applies the differences: Removed and Added tell it which, Clear and Place carry them
 * out, then Write stores every entry and Applied makes the edited items the opened ones. Items are
 * matched by text, so the text is an assignment's identity while it is edited.
 */
#include "AssignmentTable.h"

#include "CConfigImage.h"

#include <algorithm>

namespace pluginkit {

namespace {

bool Holds(const std::vector<AssignmentItem>& items, const QString& text) {
    return std::any_of(items.begin(), items.end(),
                       [&](const AssignmentItem& item) { return !item.Empty() && item.text == text; });
}

} // namespace

// Every array gets its final size here and starts at zero, so all entries are free until a read.
// The shape is copied, but its layout is only pointed to and must outlive the table.
CAssignmentTable::CAssignmentTable(int network, const AssignmentShape& shape)
    : network(network), subnet(std::size_t(shape.entries)), node(std::size_t(shape.entries)),
      object(std::size_t(shape.entries)), value(std::size_t(shape.entries)), m_shape(shape),
      m_opened(std::size_t(shape.entries)), m_edited(std::size_t(shape.entries)) {}

// Values are numbered apart from the records: in the load shedding shape entry 3 is record 18 of
// the layout but value number 3.
QString CAssignmentTable::ValueField(int e) const {
    return pointrecords::Field(m_shape.valueField, m_shape.firstValue + e);
}

void CAssignmentTable::ReadStored(const CConfigImage& image) {
    for (int e = 0; e < m_shape.entries; ++e) {
        const std::optional<pointrecords::PointRecord> entry =
            pointrecords::Read(image, *m_shape.layout, m_shape.firstEntry + e);
        subnet[e] = entry ? entry->subnet : 0;
        node[e] = entry ? entry->node : 0;
        object[e] = entry ? entry->objectId : 0;
        value[e] = m_shape.wordValue ? image.Word(ValueField(e)) : image.Byte(ValueField(e));
    }
}

// The repair changes the arrays only; the image keeps its old entries until Write.
bool CAssignmentTable::Read(const CConfigImage& image) {
    ReadStored(image);
    bool repaired = false;
    for (int e = 0; e < m_shape.entries; ++e) {
        if (Free(e)) {
            if (object[e] != 0) {
                object[e] = 0;
                repaired = true;
            }
            continue;
        }
        const std::optional<ControllerData> target = ControllerAt(network, subnet[e], node[e]);
        // Freeing the entry drops its value too, while the branch below keeps address and value
        // and clears just the object. With freesGoneControllers false a vanished controller takes
        // that second branch.
        if (!target && m_shape.freesGoneControllers) {
            Clear(e);
            repaired = true;
        } else if ((!target || !HasAssignableObjects(*target)) && object[e] != 0) {
            object[e] = 0;
            repaired = true;
        }
    }
    return repaired;
}

bool CAssignmentTable::Write(CConfigImage& image, std::uint8_t domainBit) const {
    bool ok = true;
    for (int e = 0; e < m_shape.entries; ++e) {
        pointrecords::PointRecord record;
        record.subnet = subnet[e];
        record.node = node[e];
        record.objectId = object[e];
        // The call stands before "&& ok" so that one failure does not keep the later entries from
        // being written.
        ok = pointrecords::Write(image, *m_shape.layout, m_shape.firstEntry + e, record,
                                 node[e] || m_shape.freeEntriesTakeDomainBit ? domainBit : 0) &&
             ok;
        // A byte value keeps its low eight bits, so 256 would be stored as 0.
        ok = (m_shape.wordValue ? image.SetWord(ValueField(e), value[e])
                                : image.SetByte(ValueField(e), std::uint8_t(value[e]))) &&
             ok;
    }
    return ok;
}

// Entries that no longer resolve are left out, so a position in this list is not an entry index.
QStringList CAssignmentTable::AssignedNames() const {
    QStringList names;
    for (int e = 0; e < m_shape.entries; ++e)
        if (subnet[e] != 0 && node[e] != 0)
            if (const QString text = AssignmentText(network, subnet[e], node[e], object[e]); !text.isEmpty())
                names << text;
    return names;
}

int CAssignmentTable::FindEntry(const QString& text) const {
    const std::optional<AssignmentTarget> target = ResolveAssignmentTarget(network, text);
    if (!target) return -1;
    const int number = target->object ? target->object->Object_ID : 0;
    int free = -1;
    // The scan goes on past a free entry because the target may be held further down: with entry 0
    // free and entry 2 holding it, the result is 2.
    for (int e = 0; e < m_shape.entries; ++e) {
        if (subnet[e] == target->controller.Subnet_ID && node[e] == target->controller.Controller_ID &&
            object[e] == number)
            return e;
        if (free < 0 && Free(e)) free = e;
    }
    return free;
}

void CAssignmentTable::Assign(int e, const AssignmentTarget& target, int entryValue) {
    subnet[e] = std::uint8_t(target.controller.Subnet_ID);
    node[e] = std::uint8_t(target.controller.Controller_ID);
    object[e] = target.object ? std::uint16_t(target.object->Object_ID) : 0;
    value[e] = std::uint16_t(entryValue);
}

// The entry is looked up by the item's text but filled from target, so target must be what that
// text resolves to.
bool CAssignmentTable::Place(AssignmentItem& item, const AssignmentTarget& target) {
    const int e = FindEntry(item.text);
    if (e < 0) return false;
    Assign(e, target, item.value);
    item.entry = e;
    return true;
}

void CAssignmentTable::Clear(int e) {
    subnet[e] = node[e] = 0;
    object[e] = value[e] = 0;
}

void CAssignmentTable::Begin() {
    const QStringList names = AssignedNames();
    for (int k = 0; k < m_shape.entries; ++k) {
        m_edited[k] = {};
        if (k < names.size()) {
            // Finds the entry index, which k need not be. When two entries hold the same target,
            // both items get the index of the first.
            const int e = FindEntry(names[k]);
            m_edited[k] = {names[k], e >= 0 ? value[e] : 0, e};
        }
        m_opened[k] = m_edited[k];
    }
}

bool CAssignmentTable::Add(const QString& text, int itemValue) {
    for (AssignmentItem& item : m_edited)
        if (item.Empty()) {
            // A text removed and added again gets its old entry index back, with the new value.
            item = {text, itemValue, -1};
            for (const AssignmentItem& opened : m_opened)
                if (!opened.Empty() && opened.text == text) item.entry = opened.entry;
            return true;
        }
    return false;
}

bool CAssignmentTable::Remove(const QString& text) {
    for (AssignmentItem& item : m_edited)
        if (!item.Empty() && item.text == text) {
            item = {};
            return true;
        }
    return false;
}

bool CAssignmentTable::SetValue(const QString& text, int itemValue) {
    for (AssignmentItem& item : m_edited)
        if (!item.Empty() && item.text == text) {
            item.value = itemValue;
            return true;
        }
    return false;
}

const AssignmentItem* CAssignmentTable::Item(const QString& text) const {
    for (const AssignmentItem& item : m_edited)
        if (!item.Empty() && item.text == text) return &item;
    return nullptr;
}

// Compares texts alone, so an item whose value changed shows up neither here nor in Added.
std::vector<AssignmentItem> CAssignmentTable::Removed() const {
    std::vector<AssignmentItem> removed;
    for (const AssignmentItem& item : m_opened)
        if (!item.Empty() && !Holds(m_edited, item.text)) removed.push_back(item);
    return removed;
}

QStringList CAssignmentTable::Offered(QStringList candidates) const {
    for (const AssignmentItem& item : m_edited)
        if (!item.Empty()) candidates.removeAll(item.text);
    for (const AssignmentItem& item : Removed())
        if (!candidates.contains(item.text)) candidates << item.text;
    return candidates;
}

// The pointers lead into m_edited, so the index Place writes through them stays in the table.
std::vector<AssignmentItem*> CAssignmentTable::Added() {
    std::vector<AssignmentItem*> added;
    for (AssignmentItem& item : m_edited)
        if (!item.Empty() && !Holds(m_opened, item.text)) added.push_back(&item);
    return added;
}

} // namespace pluginkit
