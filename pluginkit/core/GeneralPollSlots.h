#pragma once
// The general-poll table of a building manager (VN36A, 50 slots) or a plant controller (VN36C, 20
// slots): each slot polls one field of an NV of another controller of the network, described by the
// entry of "General_Poll_Config" that the controller reads ("SubnetID_", "ControllerID_" with the
// domain bit, "NVIndex_", "ObjectID_", "AttributeID_", "SNVTType_", "ByteOffset_", "BitOffset_",
// "BitLength_", "DataType_", "Scale_", "EUIndex_", numbered from 1). Uses of one field share its
// slot and are counted; the last release clears the entry by the model's rule.
//
//     pluginkit::GeneralPollSlots poll = pluginkit::GeneralPollSlots::Of(vn36a);
//     const std::optional<int> slot = poll.Assign({"VAV_1", "nvoSpaceTemp", "SpaceTemp"});
//     if (!slot)
//         return 0;                                  // every slot is taken: nothing changed
//     const unsigned short code = std::uint16_t(8 | *slot << 8);
//     ...
//     if (poll.Release(*slot))                        // the last use: the entry is cleared
//         ...
//     poll.Store();                                   // the image goes into the project
//
// A building manager counts the uses in the project's table of its entries ("HMRGeneralPoll", through
// FetchGPIndexFromGPTable and DecrementGPStausInGPTable), so they last from one sheet to the next; a
// plant controller counts them for the life of the object, one use for each entry stored with a
// controller of the network.
#include "PointRecords.h"
#include "ProjectRecords.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CCorvexProjectDatabase;

namespace pluginkit {

class CConfigImage;

// The field of another controller that a slot polls, by names.
struct PolledField {
    QString controller;
    QString nv;
    QString field;
    bool operator==(const PolledField&) const = default;
};

// What the last release of a slot leaves in its entry.
enum class GeneralPollClear {
    KeepSnvtType, // "EUIndex_" 95 and "SNVTType_" as it was, every other field 0 (the VN36A)
    AllZero,      // all twelve fields 0 (the VN36C)
};

class GeneralPollSlots {
public:
    // The poller's table over the open project database.
    GeneralPollSlots(const ControllerData& poller, int capacity, GeneralPollClear clearRule);
    GeneralPollSlots(CCorvexProjectDatabase& db, const ControllerData& poller, int capacity, GeneralPollClear clearRule);
    // With the model's capacity and rule: 50 and KeepSnvtType for a VN36A, 20 and AllZero for a VN36C.
    static GeneralPollSlots Of(const ControllerData& poller);
    static GeneralPollSlots Of(CCorvexProjectDatabase& db, const ControllerData& poller);
    ~GeneralPollSlots();
    GeneralPollSlots(GeneralPollSlots&&) noexcept;
    GeneralPollSlots& operator=(GeneralPollSlots&&) noexcept;

    // The project holds the poller's "General_Poll_Config" and the catalogue knows its layout.
    bool Loaded() const;
    int Capacity() const { return m_capacity; }

    // The slot (from 0) that polls the field; nothing when none does.
    std::optional<int> Find(const PolledField& field) const;
    // How many uses the slot counts.
    int Uses(int slot) const;
    // One more use of the field: the slot that polls it already, else the first free slot, whose
    // entry is written from the catalogue of the field's controller (the unit the field's own unless
    // given). Nothing, and nothing changed, when every slot is taken, the field's controller is not
    // in the network or the catalogue does not know the field.
    std::optional<int> Assign(const PolledField& field, std::optional<std::uint8_t> unit = std::nullopt);
    // One use fewer; the last clears the entry by the rule. True when the slot is free now.
    bool Release(int slot);

    // Leaves the slot's entry as the rule leaves a free one, whatever its uses count.
    bool ClearEntry(int slot);

    // The slot's entry as the image holds it (the node without the domain bit).
    std::optional<pointrecords::PointRecord> Entry(int slot) const;
    // The domain bit ORed into the nodes written: the one the network gives unless the caller holds
    // its own (a plug-in's m_byDomainIndexBit).
    void SetDomainBit(std::uint8_t bit) { m_domainBit = bit; }
    // Writes the slot's entry, the node with the domain bit; data type and length 0 for a field with
    // an SNVT type.
    bool Write(int slot, const pointrecords::PointRecord& record);
    // The entry that polls the field as the catalogue describes it; nothing when the controller or the
    // field is not found.
    std::optional<pointrecords::PointRecord> EntryFor(const PolledField& field) const;

    // Stores the image when it changed; true when stored or nothing changed.
    bool Store();

private:
    GeneralPollSlots(CCorvexProjectDatabase* db, const ControllerData& poller, int capacity, GeneralPollClear rule);
    bool InRange(int slot) const { return slot >= 0 && slot < m_capacity; }
    void Clear(int slot);
    void SeedUses();

    CCorvexProjectDatabase* m_db = nullptr;
    ControllerData m_poller;
    int m_capacity = 0;
    GeneralPollClear m_rule;
    const pointrecords::Layout* m_layout = nullptr;
    std::unique_ptr<CConfigImage> m_image;
    std::uint8_t m_domainBit = 0;
    // The project's table counts the uses; else these do.
    bool m_projectCounts = false;
    std::vector<int> m_uses;
    std::vector<PolledField> m_fields;
};

} // namespace pluginkit
