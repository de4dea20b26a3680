#pragma once
// The remote I/O modules (type 6) a VN36C takes in its three slots, as points of its own: each
// module's six analog inputs (category 1002), four digital inputs (3003) and eight digital outputs,
// each output in two places (2003 as an analog output, 4002 as a digital one). The configuration
// sheet holds one table: its points registered unconfigured, the slots filled from the project's
// associations and the VN36C's user attribute table when the sheet opens, or from a module the
// user associates while it is open; the module's I/O selection says which points are in use. On
// saving, the table writes the entries of its inputs (31 to 60) into the rebuilt attribute table.
//
//     CRemoteInputTable inputs(context, analogOutputs);
//     inputs.RegisterPoints();
//     inputs.ReadFromUserAttributes();
//     ... after an association of module "RIO1" in slot s:
//     inputs.ImportRioPointNames(s, subnet, node);
//     inputs.SetControllerName(s, "RIO1");
//     inputs.ApplyRioIoSelection(s, "RIO1");
//
// The point index data refers to the slots' names and unit bytes: the table does not move.
#include "NameTables.h"
#include "RemoteIOSlots.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vn36c {

class CVN36CContext;
class CRemoteOutputTable;

struct RemoteIoSlot {
    static constexpr int kAnalogInputs = models::rioslots::kAnalogInputs;
    static constexpr int kDigitalInputs = models::rioslots::kDigitalInputs;
    static constexpr int kOutputs = models::rioslots::kOutputs;

    QString controller; // empty while the slot is free
    std::array<QString, kAnalogInputs> analogNames;
    std::array<std::uint8_t, kAnalogInputs> analogUnits{};
    std::array<QString, kDigitalInputs> digitalNames;
    std::array<std::uint8_t, kDigitalInputs> digitalUnits{};
    std::array<QString, kOutputs> outputNames;
    std::array<std::uint8_t, kOutputs> outputUnits{};
    // The module's selection and names could be read: else its entries are left as they stand.
    bool readable = true;
};

class CRemoteInputTable {
public:
    static constexpr int kSlots = models::rioslots::kSlots;

    // The analog remote outputs tell which of a module's outputs its association bound.
    CRemoteInputTable(CVN36CContext& context, const CRemoteOutputTable& analogOutputs);
    CRemoteInputTable(const CRemoteInputTable&) = delete;
    CRemoteInputTable& operator=(const CRemoteInputTable&) = delete;

    // The 78 places of the three slots, unconfigured.
    int RegisterPoints();
    // Every slot the project's associations fill: its module's name, the point names ("module:point")
    // and units of its entries, then the module's selection.
    int ReadFromUserAttributes();
    // The points the module's "nciIoSelect" uses are configured, its unused inputs unconfigured and
    // named so; an output only when its command output is bound to the module. 0, and the slot as it
    // was, when the selection cannot be read (the user is told).
    int ApplyRioIoSelection(int slot, const QString& module);
    // The module's own names and units ("InputNameInfo") into the slot, and its outputs' into the
    // VN36C's entries 131 + 8s + j at once. 0 when the names cannot be read (the user is told).
    int ImportRioPointNames(int slot, std::uint8_t subnet, std::uint8_t node);
    void SetControllerName(int slot, const QString& name);
    int GetName(int slot, QString& name) const;
    // The entries 31 to 60 of the table being rebuilt: a module's points from its own names, cleared
    // for a free slot or an unused point; entry holds the number of the entry being written.
    int WriteUserAttributeEntries(int& entry, nametables::UserAttributeTable& table);

    const RemoteIoSlot& Slot(int slot) const { return m_slots[std::size_t(slot)]; }

private:
    static bool Valid(int slot) { return slot >= 0 && slot < kSlots; }
    void Unreadable(int slot, int message, const QString& module);

    CVN36CContext& m_context;
    const CRemoteOutputTable& m_analogOutputs;
    std::array<RemoteIoSlot, kSlots> m_slots;
};

} // namespace vn36c
