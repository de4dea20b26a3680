#pragma once
// The writers of one user attribute entry of a VN36C, used by every page and loop that names a point
// in the table. They set fields of the caller's open table and never store it: the sheet's rebuild
// (SheetStore.h) holds the table for the length of one save.
//
//     nametables::UserAttributeTable table(db, controller);
//     SetUserAttributeEntry(context, next++, name, table, "nvoAISensor_0", "AISensor_0", unit, 18);
//     if (const std::optional<OutputEntry> out = OutputAttributeEntry(context, table::DigitalOutputs, index))
//         SetUserAttributeEntry(context, out->entry, out->name, table, nv, field, unit, nvIndex);
//
// Every writer answers 1 when it wrote the entry, 0 for an entry the plug-in does not write (beyond
// 154, or below 1), leaving the table as it was.
#include "CatalogueRecords.h"
#include "NameTables.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vn36c {

class CVN36CContext;

// The kinds of digital input whose entries carry a fixed unit: the two counters (no unit) and the
// pulse meter (unit 48).
namespace attributekind {
inline constexpr short Counter = 5;
inline constexpr short CounterOnOff = 6;
inline constexpr short PulseMeter = 7;
} // namespace attributekind

// The entry's name field ("Analog_Input_3", "Remote_DO_24"); empty outside 1 to 154.
QString GetUserAttributeNameField(int entry);

// What the entry's unit field holds for a unit code: a digital unit (221-254) is 251, an analog unit
// the default native unit of its measure (95 when the units catalogue lacks the unit), anything else
// 95.
int GetAttributeUnitCode(int unitCode);

// 1 when the point of the index table has an entry of its own, with its remote I/O slot (1-3) in
// group for the remote outputs and digital inputs, else 0; 0 and group 0 for any other point.
int GetUserAttributeGroup(short tableId, short pointIndex, short* group);

// A point of this controller's NV, looked up in the VN36C's catalogue (a field the catalogue lacks
// is written with its place fields 0). Counters have no unit, pulse meters unit 48; every other kind
// (0 for callers other than the digital inputs) takes GetAttributeUnitCode(unitCode).
int SetUserAttributeEntry(const CVN36CContext& context, int entry, QString name, nametables::UserAttributeTable& table,
                          QString nvName, QString fieldName, int unitCode, int nvIndex, short pointKind = 0);
// A point of a remote I/O module's NV at the module's subnet and node (the node with the domain bit).
int SetRemoteIOUserAttributeEntry(const CVN36CContext& context, int entry, QString name,
                                  nametables::UserAttributeTable& table, QString nvName, QString fieldName,
                                  int unitCode, int nvIndex, std::uint8_t subnet, std::uint8_t node);
// A point of this controller from field details the caller holds (the unit from Engg_Units).
int SetUserAttributeEntryFromDetails(const CVN36CContext& context, int entry, QString name,
                                     nametables::UserAttributeTable& table, int nvIndex, NVFieldDetails field);
// Subnet to SNVT type become 0; with blankName the name becomes empty and the unit 95 too.
int ClearUserAttributeEntry(int entry, nametables::UserAttributeTable& table, int blankName);

// The entry of an output a loop drives, and the name the loop writes there: the point's display name,
// a remote I/O output's without its module's name before the first ':'.
struct OutputEntry {
    int entry;
    QString name;
};
// Nothing for an output without an entry (network and remote outputs of other controllers, a
// floating output no digital output shares its name with).
std::optional<OutputEntry> OutputAttributeEntry(CVN36CContext& context, short tableId, std::uint16_t pointIndex);

} // namespace vn36c
