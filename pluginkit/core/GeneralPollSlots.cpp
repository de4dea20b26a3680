/*
 * Manages the general poll slots of one controller: which field of another controller a slot polls
 * and how many users share it. Assign builds an entry from the project and the catalogue, picks a
 * slot and writes the entry into the configuration image; Release gives a use back and clears the
 * slot after the last one. Uses are counted in the project's table for a building manager and in
 * m_uses for other models. Image changes stay in memory until Store is called.
 */
#include "GeneralPollSlots.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "PluginRules.h"
#include "VN36A.h"
#include "VN36C.h"

namespace pluginkit {

namespace {

// The field a stored entry polls, by names; nothing when its controller is not in the network.
std::optional<PolledField> PolledBy(CCorvexProjectDatabase& db, int networkId, const pointrecords::PointRecord& entry)
{
    // Node 0 marks an entry that polls nothing. Once the controller's name is known a result is
    // returned even if the NV or field cannot be named, so the slot still counts as taken.
    QString controller;
    if (entry.node == 0 || !db.GetControllerNameFromID(networkId, entry.subnet, entry.node, controller)
        || controller.isEmpty())
        return std::nullopt;
    PolledField polled{controller, {}, {}};
    ControllerData source;
    if (!db.GetControllerDetailsFromName(networkId, controller, source) || !m_pDLLGenDbsPtr)
        return polled;
    const auto type = static_cast<unsigned char>(source.Controller_Type);
    if (const std::optional<NetworkVariableDetails> nv = CatalogueNVByIndex(type, entry.nvIndex))
        polled.nv = nv->NV_Name;
    // The entry holds object and attribute numbers, not a field name, so the name is reached in
    // two steps: numbers to alias, then alias to field.
    QString alias;
    NVFieldDetails field;
    if (m_pDLLGenDbsPtr->GetFieldAliasName(entry.objectId, entry.attributeId, type, alias)
        && m_pDLLGenDbsPtr->GetNVFieldDetailsFromAliasName(type, alias, field))
        polled.field = field.Field_Name;
    return polled;
}

} // namespace

// Without a database or a layout for this type no image is made, and Loaded stays false. The steps
// build on each other: the capacity is cut to the layout's range and the image is made before
// SeedUses sizes its tables and reads the entries.
GeneralPollSlots::GeneralPollSlots(CCorvexProjectDatabase* db, const ControllerData& poller, int capacity,
                                   GeneralPollClear rule)
    : m_db(db), m_poller(poller), m_capacity(std::max(capacity, 0)), m_rule(rule),
      m_layout(pointrecords::GeneralPollLayout(poller.Controller_Type))
{
    if (!m_db || !m_layout)
        return;
    // Both ends of the range count: a layout from 1 to 10 holds 10 - 1 + 1 = 10 slots, so a
    // capacity of 20 becomes 10.
    m_capacity = std::min(m_capacity, m_layout->last - m_layout->first + 1);
    m_image = std::make_unique<CConfigImage>(*m_db, poller, ImageKind::FV, QLatin1String(m_layout->fileVariable));
    m_domainBit = DeriveNodeAddressFlag(*m_db, poller.Network_ID);
    m_projectCounts = models::Of(poller.Controller_Type).Is(models::BuildingManager);
    if (!m_projectCounts)
        SeedUses();
}

GeneralPollSlots::GeneralPollSlots(const ControllerData& poller, int capacity, GeneralPollClear clearRule)
    : GeneralPollSlots(m_pDLLProjDbsPtr, poller, capacity, clearRule)
{
}

GeneralPollSlots::GeneralPollSlots(CCorvexProjectDatabase& db, const ControllerData& poller, int capacity,
                                   GeneralPollClear clearRule)
    : GeneralPollSlots(&db, poller, capacity, clearRule)
{
}

// With no project open the result is an object without an image, on which Assign, ClearEntry and
// Store fail and do nothing.
GeneralPollSlots GeneralPollSlots::Of(const ControllerData& poller)
{
    return m_pDLLProjDbsPtr ? Of(*m_pDLLProjDbsPtr, poller) : GeneralPollSlots(nullptr, poller, 0, GeneralPollClear::AllZero);
}

// The model decides the number of slots and how a freed slot is blanked. Other types get a
// capacity of 0 and so have no slot to assign.
GeneralPollSlots GeneralPollSlots::Of(CCorvexProjectDatabase& db, const ControllerData& poller)
{
    if (poller.Controller_Type == ctype::VN36A)
        return GeneralPollSlots(db, poller, models::vn36a::kGeneralPollPoints, GeneralPollClear::KeepSnvtType);
    if (poller.Controller_Type == ctype::VN36C)
        return GeneralPollSlots(db, poller, models::vn36c::kGeneralPollPoints, GeneralPollClear::AllZero);
    return GeneralPollSlots(db, poller, 0, GeneralPollClear::AllZero);
}

// Defined here because destroying the image through its unique_ptr needs the complete CConfigImage
// type.
GeneralPollSlots::~GeneralPollSlots() = default;
GeneralPollSlots::GeneralPollSlots(GeneralPollSlots&&) noexcept = default;
GeneralPollSlots& GeneralPollSlots::operator=(GeneralPollSlots&&) noexcept = default;

bool GeneralPollSlots::Loaded() const
{
    return m_image && m_image->StoredSize() > 0 && m_image->IsKnown();
}

// The image tells what a slot polls but not how many points share it, so a taken slot starts with
// one use. An entry whose controller is no longer in the network is left at 0, and Assign may
// reuse its slot. The tables are sized before the Loaded test so that they match the capacity
// either way.
void GeneralPollSlots::SeedUses()
{
    m_uses.assign(std::size_t(m_capacity), 0);
    m_fields.assign(std::size_t(m_capacity), PolledField{});
    if (!Loaded())
        return;
    for (int slot = 0; slot < m_capacity; ++slot) {
        const std::optional<pointrecords::PointRecord> entry = Entry(slot);
        if (!entry)
            continue;
        if (const std::optional<PolledField> polled = PolledBy(*m_db, m_poller.Network_ID, *entry)) {
            m_fields[std::size_t(slot)] = *polled;
            m_uses[std::size_t(slot)] = 1;
        }
    }
}

// A building manager's table is read afresh on each call, and entries without uses or outside the
// model's slots are skipped. Other models search the fields held in memory.
std::optional<int> GeneralPollSlots::Find(const PolledField& field) const
{
    if (m_projectCounts) {
        std::vector<GeneralPollUse> entries;
        if (!m_db || !m_db->GetGPTableEntries(m_poller.Network_ID, m_poller.Subnet_ID, m_poller.Controller_ID, entries))
            return std::nullopt;
        for (const GeneralPollUse& e : entries)
            if (e.used > 0 && InRange(e.index) && PolledField{e.controllerName, e.nvName, e.fieldName} == field)
                return e.index;
        return std::nullopt;
    }
    for (int slot = 0; slot < m_capacity; ++slot)
        if (m_uses[std::size_t(slot)] > 0 && m_fields[std::size_t(slot)] == field)
            return slot;
    return std::nullopt;
}

int GeneralPollSlots::Uses(int slot) const
{
    if (!InRange(slot))
        return 0;
    if (!m_projectCounts)
        return m_uses[std::size_t(slot)];
    std::vector<GeneralPollUse> entries;
    if (m_db && m_db->GetGPTableEntries(m_poller.Network_ID, m_poller.Subnet_ID, m_poller.Controller_ID, entries))
        for (const GeneralPollUse& e : entries)
            if (e.index == slot)
                return e.used;
    return 0;
}

// Address and type come from the polled controller's record in the poller's own network. Both the
// NV, for its index, and the field, for its layout, must be in the catalogue, or there is no
// entry.
std::optional<pointrecords::PointRecord> GeneralPollSlots::EntryFor(const PolledField& field) const
{
    ControllerData source;
    if (!m_db || !m_db->GetControllerDetailsFromName(m_poller.Network_ID, field.controller, source))
        return std::nullopt;
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(source.Controller_Type, field.nv);
    const std::optional<NVFieldDetails> details = CatalogueField(source.Controller_Type, field.nv, field.field);
    if (!nv || !details)
        return std::nullopt;
    pointrecords::PointRecord record = pointrecords::FromField(*details, nv->NV_Index);
    record.subnet = source.Subnet_ID;
    record.node = source.Controller_ID;
    record.unit = static_cast<std::uint8_t>(details->Engg_Units);
    return record;
}

// The entry is built before a slot is taken, so an unknown field leaves the use counts untouched.
// A given unit replaces the field's catalogue unit.
std::optional<int> GeneralPollSlots::Assign(const PolledField& field, std::optional<std::uint8_t> unit)
{
    if (!Loaded())
        return std::nullopt;
    std::optional<pointrecords::PointRecord> record = EntryFor(field);
    if (!record)
        return std::nullopt;
    if (unit)
        record->unit = *unit;
    int slot = -1;
    if (m_projectCounts) {
        if (!m_db->FetchGPIndexFromGPTable(m_poller.Network_ID, m_poller.Subnet_ID, m_poller.Controller_ID,
                                           field.controller, field.nv, field.field, slot))
            return std::nullopt;
        if (!InRange(slot)) {
            // An entry past the model's slots is none of them: the use taken is given back.
            unsigned char index = static_cast<unsigned char>(slot);
            int freed = 0;
            m_db->DecrementGPStausInGPTable(m_poller.Network_ID, m_poller.Subnet_ID, m_poller.Controller_ID, index,
                                            freed);
            return std::nullopt;
        }
    } else {
        // A field that is polled already shares its slot; otherwise the lowest slot without uses
        // is taken. With uses {1, 0, 0}, a new field gets slot 1, and assigning it again keeps
        // slot 1 with 2 uses.
        slot = Find(field).value_or(-1);
        for (int k = 0; k < m_capacity && slot < 0; ++k)
            if (m_uses[std::size_t(k)] == 0)
                slot = k;
        if (slot < 0)
            return std::nullopt;
        ++m_uses[std::size_t(slot)];
        m_fields[std::size_t(slot)] = field;
    }
    // A shared slot is written again too, so the unit of the latest Assign is the one that remains
    // in the entry.
    Write(slot, *record);
    return slot;
}

// True means that the slot is free now, false that it is still in use or could not be released.
// With 2 uses the first call answers false and the second clears the entry and answers true.
bool GeneralPollSlots::Release(int slot)
{
    if (!InRange(slot))
        return false;
    if (m_projectCounts) {
        unsigned char index = static_cast<unsigned char>(slot);
        int freed = 0;
        if (!m_db->DecrementGPStausInGPTable(m_poller.Network_ID, m_poller.Subnet_ID, m_poller.Controller_ID, index,
                                             freed))
            return false;
        if (freed)
            Clear(slot);
        return freed != 0;
    }
    int& uses = m_uses[std::size_t(slot)];
    if (uses == 0)
        return true;
    if (--uses > 0)
        return false;
    m_fields[std::size_t(slot)] = PolledField{};
    Clear(slot);
    return true;
}

// KeepSnvtType must read the old entry before it is overwritten, to carry its snvtType over, and
// sets the unit to kNoUnit; the other rule sets the unit to 0. The domain bit is written as 0
// here, while Write passes m_domainBit.
void GeneralPollSlots::Clear(int slot)
{
    pointrecords::PointRecord cleared;
    if (m_rule == GeneralPollClear::KeepSnvtType) {
        if (const std::optional<pointrecords::PointRecord> entry = Entry(slot))
            cleared.snvtType = entry->snvtType;
        cleared.unit = pointrecords::kNoUnit;
    } else {
        cleared.unit = 0;
    }
    if (Loaded())
        pointrecords::Write(*m_image, *m_layout, slot + 1, cleared, 0);
}

// Blanks the image entry alone: the use counts and the remembered field stay as they are, unlike
// in Release.
bool GeneralPollSlots::ClearEntry(int slot)
{
    if (!Loaded() || !InRange(slot))
        return false;
    Clear(slot);
    return true;
}

// Slots count from 0 and the records of the layout from 1, so slot 0 is record 1. Clear and Write
// add the same 1.
std::optional<pointrecords::PointRecord> GeneralPollSlots::Entry(int slot) const
{
    if (!Loaded() || !InRange(slot))
        return std::nullopt;
    return pointrecords::Read(*m_image, *m_layout, slot + 1);
}

bool GeneralPollSlots::Write(int slot, const pointrecords::PointRecord& record)
{
    return Loaded() && InRange(slot) && pointrecords::Write(*m_image, *m_layout, slot + 1, record, m_domainBit);
}

// Uses in the project's table change during Assign and Release, but the entries are kept only by
// this call, so it must follow them.
bool GeneralPollSlots::Store()
{
    return Loaded() && m_image->Store();
}

} // namespace pluginkit
