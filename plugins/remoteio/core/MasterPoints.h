#pragma once
// The module's points at its associated controller (a building manager or a plant controller, which
// takes up to three modules, one in each of its slots): which controller and slot, and the entries of
// the module's inputs and outputs in that controller's "User_Attribute_Name_Table".
//
// Entry numbers, for slot s: analog input i (1..6) 30 + 6s + i, digital input j (1..4) 48 + 4s + j,
// output k (1..8) the plain attribute entry 60 + 8s + k, or the controller's remote output k + 8s
// where it names them so. The table's reader gives each entry's name field.
#include "ProjectRecords.h"
#include "RemoteIOSlots.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace pluginkit {
class CImageSet;
}

class CCorvexProjectDatabase;

namespace nametables {
class UserAttributeTable;
}

namespace remoteio {

struct MasterLink {
    bool associated = false; // the module has an associated controller
    bool read = false;       // and its record was read
    ControllerData master;
    int slot = -1;           // the slot the module takes there; -1: none (or a controller without the table)
};

// The module's NV the master binds to find the slot of its inputs, and the master's NV of each slot.
inline constexpr const char* kInputSlotNv = models::rioslots::kModuleAnalogOutput;
inline const QStringList kInputSlotNvs = models::rioslots::AnalogInputs();
// The same for its outputs: the first command input and the master's output bound to it.
inline constexpr const char* kOutputSlotNv = "nviRemoteCmd[0]";
inline const QStringList kOutputSlotNvs = models::rioslots::FirstCommandOutputs();

// What a page's save did.
struct SaveResult {
    bool stored = false;          // the module's images are in the project
    bool masterNotRead = false;   // it has an associated controller whose record could not be read
    bool entriesWritten = false;  // the points' entries went into the associated controller
    QString error;                // why the store was refused (StoreModule's)
};

// Runs a page's write (into the images, with what goes with them) as one store of the module's
// images: its result, or not stored with the store's reason when the store was refused.
SaveResult StoreModule(const ControllerData& module, const std::function<SaveResult(pluginkit::CImageSet&)>& write);

// The master's table written at the link's slot and stored. False when it could not be: why then
// says what stood in the way (the master holds no table, an entry it cannot take), and is empty when
// the project refused the table.
bool WriteMasterTable(const MasterLink& link, const std::function<bool(nametables::UserAttributeTable&)>& write,
                      QString* why = nullptr);
// A page's store refused because the module's point names could not go into the master's table
// (why as WriteMasterTable gave it; empty: the project refused it, and the store tells that itself).
// Always false.
bool RefuseMasterNames(const ControllerData& module, const MasterLink& link, const QString& why);

// The module's associated controller and the slot whose master NV is bound to moduleNv.
MasterLink FindMaster(CCorvexProjectDatabase& db, const ControllerData& module, const QString& moduleNv,
                      const QStringList& slotNvs);
// The controller keeps point names for remote I/O modules.
bool TakesPointNames(int masterType);

// The entry numbers of the inputs and outputs of a slot.
int AnalogEntry(int slot, int input);  // input 1..6
int DigitalEntry(int slot, int input); // input 1..4
int OutputEntry(int masterType, int slot, int output); // output 1..8; 0 for a model without such entries

// What the inputs' entries are made of: each input's type (analog) or active state (digital), its
// name, and the units of the two voltage inputs.
struct InputPoints {
    std::array<QString, 6> analogTypes;
    std::array<QString, 4> digitalStates;
    std::array<QString, 10> names; // AI1..AI6, DI1..DI4
    std::uint8_t ai5Unit = 95;
    std::uint8_t ai6Unit = 95;
};

// Writes the ten input entries into the table (its other entries stay): an unused input, or one
// whose field the catalogue does not describe, gets an empty name, unit 95 and zeros. nodeFlag is
// ored into the module's node number. False when the table is not loaded or a field refused.
bool WriteInputEntries(nametables::UserAttributeTable& table, const ControllerData& master,
                       const ControllerData& module, int slot, const InputPoints& points, std::uint8_t nodeFlag);
// Writes the eight output names (empty for an unused output).
bool WriteOutputNames(nametables::UserAttributeTable& table, const ControllerData& master, int slot,
                      const std::array<QString, 8>& types, const std::array<QString, 8>& names);

} // namespace remoteio
