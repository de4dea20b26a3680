/*
 * Turns the stored entries of the general-poll slots into controller and field names, keeps them
 * editable, and turns them back when saved. Reading resolves a slot's address through the project
 * database and its field through the catalogue, then registers the slot in the analog and digital
 * index tables. During an edit, the used, changed and backup flags decide what RefreshPoint keeps
 * or restores, while the reference counts of the index tables tell whether a slot is still needed.
 * Between reading and writing the table holds names, not addresses, so writing looks the addresses
 * up again.
 */
#include "GeneralPollTable.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CIndexData.h"
#include "CVN36CContext.h"
#include "CatalogueFields.h"
#include "ExtensionLists.h"
#include "GeneralPollSlots.h"
#include "MessageBox.h"
#include "VN36C.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {

constexpr std::uint8_t kNoUnit = 95;

// The controller's name and type from the stored entry's address; nothing when no controller of the
// network has it.
bool SourceOf(CCorvexProjectDatabase& db, int network, const pointrecords::PointRecord& entry, QString& name,
              unsigned char& type)
{
    // Node 0 marks an entry without a source and is not looked up. The type is found through the
    // name, so the name lookup has to come first in the chain.
    name.clear();
    type = 0;
    return entry.node != 0 && db.GetControllerNameFromID(network, entry.subnet, entry.node, name) && !name.isEmpty() &&
           db.GetControllerTypeFromControllerName(network, name, type);
}

} // namespace

CGeneralPollTable::CGeneralPollTable(CVN36CContext& context) : m_context(context)
{
    for (int s = 0; s < kSlots; ++s) {
        m_points[std::size_t(s)].slot = m_backups[std::size_t(s)].slot = short(s);
        m_names[std::size_t(s)] = LoadString(IDS_UNCONFIGURED_REMOTE_POINT);
    }
}

// Kind 0 also lands in the digital category, so a free slot has to be ruled out before the result
// means anything. TableOf behaves the same way.
short CGeneralPollTable::CategoryOf(int kind)
{
    return kind == 1 ? category::PolledAnalogPoints : category::PolledDigitalPoints;
}

short CGeneralPollTable::TableOf(int kind)
{
    return kind == 1 ? table::AnalogPoints : table::DigitalPoints;
}

// A slot has a point in both tables under the same number, so it is unreferenced only when both
// counts are 0.
int CGeneralPollTable::References(int slot) const
{
    return CIndexData(m_context, table::AnalogPoints).GetReferenceCount(category::PolledAnalogPoints, slot) +
           CIndexData(m_context, table::DigitalPoints).GetReferenceCount(category::PolledDigitalPoints, slot);
}

// This text is the key that FindPoint compares, so it has to be rebuilt whenever the controller or
// alias of a slot changes.
void CGeneralPollTable::SetDisplayName(int slot)
{
    const GeneralPollPoint& point = m_points[std::size_t(slot)];
    m_names[std::size_t(slot)] = point.controller + QLatin1Char(':') + point.alias;
}

// Returns 1 even when slots were lost. Without a project database or catalogue all slots end up
// cleared.
int CGeneralPollTable::ReadFromDatabase()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CCorvexGenericDatabase* catalogue = m_context.GetGenericDatabase();
    const ControllerData& self = *m_context.GetControllerData();
    // ReadUnitTexts fills these rows again, but returns early without a database; the reset keeps
    // rows of an earlier read from surviving that case.
    m_rows.fill(MeasureUnits{});
    QStringList lost;
    const pluginkit::GeneralPollSlots poll =
        db ? pluginkit::GeneralPollSlots::Of(*db, self) : pluginkit::GeneralPollSlots::Of(self);
    for (int s = 0; s < kSlots; ++s) {
        const std::optional<pointrecords::PointRecord> entry = poll.Entry(s);
        QString controller, alias;
        unsigned char type = 0;
        if (!db || !catalogue || !entry || !SourceOf(*db, self.Network_ID, *entry, controller, type)) {
            // An empty slot is skipped silently; an address that leads to no controller is
            // reported. Slot 0 with subnet 1 and node 5 reads "1: 1/5", counted from 1 for the
            // user.
            if (entry && entry->node != 0)
                lost << QStringLiteral("%1: %2/%3").arg(s + 1).arg(entry->subnet).arg(entry->node);
            ClearPoint(s);
            continue;
        }
        // GetPointDetails repeats the lookups from alias to variable when saving, so a slot that
        // fails those here could not be written back either.
        NVFieldDetails field;
        if (!catalogue->GetFieldAliasName(entry->objectId, entry->attributeId, type, alias) || alias.isEmpty() ||
            !catalogue->GetNVFieldDetailsFromAliasName(type, alias, field) ||
            !pluginkit::CatalogueNV(type, field.NVName)) {
            lost << QStringLiteral("%1: %2").arg(s + 1).arg(controller);
            ClearPoint(s);
            continue;
        }
        // The kind is inferred from the unit: a code the unit catalogue accepts makes the slot
        // analog, any other makes it digital.
        const int kind = CEngineeringUnit().IsValidIndex(entry->unit) ? 1 : 2;
        SetEntry({short(s), controller, alias, kind, entry->unit, entry->unit});
        // Comes after SetEntry, which fills the name and units that are registered here.
        RegisterPoint(s, kind);
    }
    // Needs the kind and stored unit of the slots, so it runs after the loop.
    ReadUnitTexts();
    if (!lost.isEmpty())
        platform::MessageBox(LoadString(IDS_GENERAL_POLL_POINTS_LOST).arg(lost.join(QLatin1Char('\n'))),
                             platform::MB_OK | platform::MB_ICONWARNING);
    return 1;
}

// Replaces the assignment and its name only. The flags and the index tables stay as they are until
// RegisterPoint or SetPointUsed is called. A slot of -1, as FindFreePoint returns when nothing is
// free, is ignored.
void CGeneralPollTable::SetEntry(const GeneralPollPoint& point)
{
    if (!Valid(point.slot))
        return;
    m_points[std::size_t(point.slot)] = point;
    SetDisplayName(point.slot);
}

// Registers the slot in both tables but configured in just one: kind 1 gives analog 1 and digital
// 0. The slot then counts as freshly loaded, with no change and no backup pending.
void CGeneralPollTable::RegisterPoint(int slot, int kind)
{
    if (!Valid(slot))
        return;
    const std::size_t s = std::size_t(slot);
    GeneralPollPoint& point = m_points[s];
    CIndexData(m_context, table::AnalogPoints)
        .SetPoint(category::PolledAnalogPoints, slot, &m_names[s], kind == 1, &point.storedUnit, &point.displayUnit);
    CIndexData(m_context, table::DigitalPoints)
        .SetPoint(category::PolledDigitalPoints, slot, &m_names[s], kind == 2, &point.storedUnit, nullptr);
    m_used[s] = 1;
    m_backupValid[s] = 0;
    m_changed[s] = 0;
}

void CGeneralPollTable::ClearPoint(int slot)
{
    if (!Valid(slot))
        return;
    const std::size_t s = std::size_t(slot);
    m_points[s] = GeneralPollPoint();
    // The default entry carries slot 0, so the real number has to be put back.
    m_points[s].slot = short(slot);
    m_names[s] = LoadString(IDS_UNCONFIGURED_REMOTE_POINT);
    CIndexData(m_context, table::AnalogPoints)
        .SetPoint(category::PolledAnalogPoints, slot, &m_names[s], 0, &m_points[s].storedUnit, &m_points[s].displayUnit);
    CIndexData(m_context, table::DigitalPoints)
        .SetPoint(category::PolledDigitalPoints, slot, &m_names[s], 0, &m_points[s].storedUnit, nullptr);
    m_used[s] = m_backupValid[s] = m_changed[s] = 0;
}

// Takes or releases a slot within an edit that RefreshPoint later ends.
void CGeneralPollTable::SetPointUsed(int slot, int used)
{
    if (!Valid(slot))
        return;
    const std::size_t s = std::size_t(slot);
    m_written = false;
    // The changed flag limits this to the first call of an edit; a later call would overwrite the
    // backup with the edited assignment.
    if (References(slot) == 0 && m_used[s] && !m_changed[s])
        SaveBackup(slot);
    const int kind = m_points[s].kind;
    // A slot without a kind has no index table to update, so only the flags follow.
    if (kind != 1 && kind != 2) {
        m_used[s] = used ? 1 : 0;
        m_changed[s] = 1;
        return;
    }
    CIndexData points(m_context, TableOf(kind));
    if (used) {
        points.SetConfigured(CategoryOf(kind), slot, 1, 1);
        m_used[s] = 1;
        m_changed[s] = 1;
    } else if (points.GetReferenceCount(CategoryOf(kind), slot) <= 1) {
        // Reached with at most one reference left. With two or more the slot stays configured and
        // used, because other users still depend on it.
        points.SetConfigured(CategoryOf(kind), slot, 0, 0);
        m_used[s] = 0;
        m_changed[s] = 1;
    }
}

// Ends the edit of one slot: a slot nobody references is freed, then the backup is dropped (keep)
// or put back (undo).
void CGeneralPollTable::RefreshPoint(int slot, int keep)
{
    if (!Valid(slot))
        return;
    const std::size_t s = std::size_t(slot);
    const int kind = m_points[s].kind;
    if (kind == 1 || kind == 2) {
        CIndexData points(m_context, TableOf(kind));
        if (points.GetReferenceCount(CategoryOf(kind), slot) == 0) {
            points.SetConfigured(CategoryOf(kind), slot, 0, 0);
            m_used[s] = 0;
        }
    }
    m_changed[s] = 0;
    if (keep) {
        m_backupValid[s] = 0;
    } else if (m_backupValid[s]) {
        RestoreBackup(slot);
        // The kind is read again after the restore, since the backup may be of the other kind and
        // so belong to the other table.
        const int restored = m_points[s].kind;
        CIndexData(m_context, TableOf(restored)).SetConfigured(CategoryOf(restored), slot, 1, 1);
    }
}

void CGeneralPollTable::RefreshAll(int keep)
{
    for (int s = 0; s < kSlots; ++s)
        RefreshPoint(s, keep);
}

// Goes through SetPointUsed, so a used slot not yet changed is backed up first and RefreshAll(0)
// can bring it back.
void CGeneralPollTable::ReleaseUnreferenced()
{
    for (int s = 0; s < kSlots; ++s) {
        const int kind = m_points[std::size_t(s)].kind;
        if (kind != 1 && kind != 2)
            continue;
        CIndexData points(m_context, TableOf(kind));
        if (points.GetReferenceCount(CategoryOf(kind), s) == 0 && points.IsConfigured(CategoryOf(kind), s))
            SetPointUsed(s, 0);
    }
}

// Free means unreferenced, whatever the used flag says, so a slot that was loaded but is
// referenced by nothing can be handed out. Gives the lowest such slot, or -1.
short CGeneralPollTable::FindFreePoint() const
{
    for (int s = 0; s < kSlots; ++s)
        if (References(s) == 0)
            return short(s);
    return -1;
}

short CGeneralPollTable::FindPoint(const QString& displayName) const
{
    for (int s = 0; s < kSlots; ++s)
        if (m_names[std::size_t(s)] == displayName)
            return short(s);
    return -1;
}

void CGeneralPollTable::SaveBackup(int slot)
{
    if (!Valid(slot))
        return;
    m_backups[std::size_t(slot)] = m_points[std::size_t(slot)];
    m_backupValid[std::size_t(slot)] = 1;
    m_used[std::size_t(slot)] = 0;
}

// Does not test whether a backup exists; the caller has to, as RefreshPoint does. The index tables
// are left to the caller too.
void CGeneralPollTable::RestoreBackup(int slot)
{
    if (!Valid(slot))
        return;
    const std::size_t s = std::size_t(slot);
    m_points[s] = m_backups[s];
    SetDisplayName(slot);
    m_used[s] = 1;
    m_backupValid[s] = 0;
}

// Either pointer may be null. Both are filled after the last lookup, so a result of 0 leaves the
// caller's records untouched.
int CGeneralPollTable::GetPointDetails(int slot, NetworkVariableDetails* nv, NVFieldDetails* field) const
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CCorvexGenericDatabase* catalogue = m_context.GetGenericDatabase();
    if (!Valid(slot) || !db || !catalogue)
        return 0;
    const GeneralPollPoint& point = m_points[std::size_t(slot)];
    unsigned char type = 0;
    NVFieldDetails details;
    if (!db->GetControllerTypeFromControllerName(m_context.GetControllerData()->Network_ID, point.controller, type) ||
        !catalogue->GetNVFieldDetailsFromAliasName(type, point.alias, details))
        return 0;
    const std::optional<NetworkVariableDetails> variable = pluginkit::CatalogueNV(type, details.NVName);
    if (!variable)
        return 0;
    if (nv)
        *nv = *variable;
    if (field)
        *field = details;
    return 1;
}

void CGeneralPollTable::SetStoredUnit(int slot, std::uint8_t unit)
{
    if (Valid(slot))
        m_points[std::size_t(slot)].storedUnit = unit;
}

// Each slot is either written or cleared, so an entry that is no longer used does not stay in the
// stored variable.
int CGeneralPollTable::WriteToDatabase()
{
    if (m_written)
        return 1;
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return 0;
    const ControllerData& self = *m_context.GetControllerData();
    pluginkit::GeneralPollSlots poll = pluginkit::GeneralPollSlots::Of(*db, self);
    if (!poll.Loaded())
        return 0;
    poll.SetDomainBit(m_context.m_byDomainIndexBit);
    for (int s = 0; s < kSlots; ++s) {
        NetworkVariableDetails nv;
        NVFieldDetails field;
        std::optional<pointrecords::PointRecord> record;
        if (m_used[std::size_t(s)] && GetPointDetails(s, &nv, &field))
            record = poll.EntryFor({m_points[std::size_t(s)].controller, nv.NV_Name, field.Field_Name});
        if (record) {
            // EntryFor is given names only, so the unit is added afterwards.
            record->unit = m_points[std::size_t(s)].storedUnit;
            poll.Write(s, *record);
        } else {
            poll.ClearEntry(s);
        }
    }
    // The unit texts are stored only after the entries were. The written flag is set when both
    // succeeded, so a failed save is tried again by the next page.
    if (!poll.Store() || !WriteUnitTexts())
        return 0;
    m_written = true;
    return 1;
}

// Takes the units from the extension record where one is stored, and otherwise derives them from
// each slot's stored unit code.
void CGeneralPollTable::ReadUnitTexts()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return;
    const bool metric = m_context.IsMetric() != 0;
    const extlists::ExtensionList record =
        extlists::ExtensionList::Read(*db, *m_context.GetControllerData(), models::vn36c::record::GeneralPollUnits,
                                      kSlots, extlists::ReadMode::ItemByItem);
    for (int s = 0; s < kSlots; ++s) {
        const std::size_t i = std::size_t(s);
        GeneralPollPoint& point = m_points[i];
        const int native = CEngineeringUnit().IsValidIndex(point.storedUnit) ? point.storedUnit : kNoUnit;
        if (record.Stored()) {
            // An item that cannot be read leaves the British and metric units at 95, while the
            // native unit still comes from the entry.
            const std::optional<MeasureUnits> stored = MeasureUnits::FromItem(*db, record.Measure(s));
            m_rows[i] = stored ? MeasureUnits{stored->british, stored->metric, native}
                               : MeasureUnits{kNoUnit, kNoUnit, native};
        } else {
            m_rows[i] = MeasureUnits::FromStored(*db, point.storedUnit);
        }
        // A digital point keeps its state unit.
        if (point.kind == 1)
            point.displayUnit = std::uint8_t(m_rows[i].Shown(metric));
    }
}

bool CGeneralPollTable::WriteUnitTexts()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return true;
    const bool metric = m_context.IsMetric() != 0;
    extlists::ExtensionList record(*db, *m_context.GetControllerData(), models::vn36c::record::GeneralPollUnits,
                                   kSlots);
    for (int s = 0; s < kSlots; ++s) {
        GeneralPollPoint& point = m_points[std::size_t(s)];
        // Passed through Take and read back below, so the display unit of an analog point follows
        // what Take leaves in it.
        int shown = point.displayUnit;
        const extlists::MeasureItem item =
            m_rows[std::size_t(s)].Take(*db, shown, metric, MeasureUnits::Other::FollowMeasure);
        if (point.kind == 1)
            point.displayUnit = std::uint8_t(shown);
        // Digital and free slots get an item as well, which keeps the item number equal to the
        // slot number that ReadUnitTexts uses.
        record.SetItem(s, item.Text());
    }
    return record.Store();
}

} // namespace vn36c
