/*
 * Finds the controller a module is associated with and the slot it takes there, and puts the
 * module's points into that controller's attribute table. FindMaster fills a MasterLink, and
 * WriteMasterTable loads the table for it, lets a caller's function fill it, for instance with
 * WriteInputEntries or WriteOutputNames, and stores it. StoreModule runs a page's write as a step
 * of storing the module's own images, so a write that reports failure stops that store as well.
 * The entry functions give each slot its own range of numbers, and both writers depend on these
 * ranges not overlapping.
 */
#include "MasterPoints.h"

#include "CCorvexProjectDatabase.h"
#include "CImageSet.h"
#include "CatalogueFields.h"
#include "NameTables.h"
#include "RioKeys.h"
#include "RioStrings.h"
#include "StoreScope.h"

#include <optional>

namespace remoteio {

namespace {

// The module's NVs as the entries point at them.
constexpr const char* kAnalogNv = models::rioslots::kModuleAnalogOutput;
constexpr std::uint8_t kAnalogDataType = 3;
constexpr std::uint8_t kDigitalUnit = 251;

// An entry pointing at a field of one of the module's NVs; nothing when the catalogue lacks the NV
// or the field (the entry is then blanked rather than given another field's place).
std::optional<AttributeEntry> PointEntry(const ControllerData& module, const QString& nv,
                                                     const QString& field, std::uint8_t subnet)
{
    const std::optional<NetworkVariableDetails> variable = pluginkit::CatalogueNV(module.Controller_Type, nv);
    const std::optional<NVFieldDetails> details = pluginkit::CatalogueField(module.Controller_Type, nv, field);
    if (!variable || !details)
        return std::nullopt;
    // The name stays empty here; the caller adds it along with the unit.
    AttributeEntry e{pointrecords::FromField(*details, variable->NV_Index), QString()};
    e.subnet = subnet;
    e.node = std::uint8_t(module.Controller_ID);
    return e;
}

// A point's entry with the module's node flag, or a blank one without it.
bool Write(nametables::UserAttributeTable& table, int entry, const std::optional<AttributeEntry>& e,
           std::uint8_t nodeFlag)
{
    // A missing point is written as a blank rather than skipped, or the slot would keep the entry
    // of its earlier use. The flag is 0 so that the blank's node number stays zero.
    return e ? table.SetEntry(entry, *e, nodeFlag) : table.SetEntry(entry, AttributeEntry{}, 0);
}

} // namespace

SaveResult StoreModule(const ControllerData& module, const std::function<SaveResult(pluginkit::CImageSet&)>& write)
{
    SaveResult result;
    pluginkit::CProjectImages images(module);
    // The step writes to the outer result, so details such as masterNotRead reach the caller even
    // when the step returns false and the store is refused.
    const pluginkit::StoreSteps steps{{[&] {
                                          result = write(images);
                                          return result.stored;
                                      }},
                                      {}};
    QString error;
    if (images.Store({}, steps, &error))
        return result;
    // Replaced only by a real text, so an error set by the write itself is not lost.
    if (!error.isEmpty())
        result.error = error;
    // Cleared even if the write had set them, because the store can still be refused after its
    // step went through.
    result.stored = false;
    result.entriesWritten = false;
    return result;
}

bool WriteMasterTable(const MasterLink& link, const std::function<bool(nametables::UserAttributeTable&)>& write,
                      QString* why)
{
    // Returns false itself, so each refusal below can give its reason and leave in one statement.
    // A caller that passes no string just gets the false.
    const auto because = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // The slot must be checked before an entry number is computed: slot -1 would make analog input
    // 1 entry 30 - 6 + 1 = 25, outside the range of the module's points.
    if (!link.read || link.slot < 0 || !m_pDLLProjDbsPtr)
        return because(LoadString(IDS_MASTER_NO_SLOT).arg(link.master.Controller_Name));
    nametables::UserAttributeTable table(*m_pDLLProjDbsPtr, link.master);
    if (!table.Loaded())
        return because(LoadString(IDS_MASTER_NO_TABLE).arg(link.master.Controller_Name));
    if (!write(table))
        return because(LoadString(IDS_MASTER_ENTRY_REFUSED).arg(link.master.Controller_Name));
    // A failed store leaves why untouched, so the caller has to start with an empty string to
    // recognise this case.
    return table.Store();
}

bool RefuseMasterNames(const ControllerData& module, const MasterLink& link, const QString& why)
{
    if (why.isEmpty())
        return false;
    return pluginkit::RefuseStore(LoadString(IDS_MASTER_NAMES).arg(module.Controller_Name, link.master.Controller_Name),
                                  why);
}

MasterLink FindMaster(CCorvexProjectDatabase& db, const ControllerData& module, const QString& moduleNv,
                      const QStringList& slotNvs)
{
    // The link is filled in stages, and an early return shows how far the search got: not
    // associated, associated but not read, or read without a slot.
    MasterLink link;
    unsigned char subnet = 0, node = 0;
    if (!db.FindTheControllerAssociatedTo(module.Network_ID, subnet, node, std::uint8_t(module.Subnet_ID),
                                          std::uint8_t(module.Controller_ID)))
        return link;
    link.associated = true;
    link.master.Network_ID = module.Network_ID;
    link.master.Subnet_ID = subnet;
    link.master.Controller_ID = node;
    if (!db.Get_controller(link.master))
        return link;
    link.read = true;
    if (!TakesPointNames(link.master.Controller_Type))
        return link;
    QString masterNv;
    // Asks which of the master's NVs is bound to moduleNv. A name outside slotNvs gives indexOf's
    // -1, which is also the value for no slot.
    if (db.GetAssosiatedMasterNVName(module.Network_ID, subnet, node, 0, std::uint8_t(module.Subnet_ID),
                                     std::uint8_t(module.Controller_ID), moduleNv, masterNv))
        link.slot = int(slotNvs.indexOf(masterNv));
    return link;
}

bool TakesPointNames(int masterType)
{
    return nametables::AttributeEntries(masterType) > 0;
}

int AnalogEntry(int slot, int input)
{
    // Slot 0 starts at 31, and slot 2 with input 6 ends at 30 + 12 + 6 = 48, just before the first
    // digital entry.
    return 30 + 6 * slot + input;
}

int DigitalEntry(int slot, int input)
{
    // Runs from 49 to 48 + 8 + 4 = 60 over three slots; the plain output entries follow from 61.
    return 48 + 4 * slot + input;
}

int OutputEntry(int masterType, int slot, int output)
{
    if (!TakesPointNames(masterType))
        return 0;
    // A controller that names its remote outputs so numbers them from 1; the others keep them among
    // their plain attribute entries from 61.
    if (const int remote = nametables::AttributeEntry(masterType, QStringLiteral("Remote_DO_"), 8 * slot + output))
        return remote;
    return 60 + 8 * slot + output;
}

bool WriteInputEntries(nametables::UserAttributeTable& table, const ControllerData& master,
                       const ControllerData& module, int slot, const InputPoints& points, std::uint8_t nodeFlag)
{
    if (!table.Loaded())
        return false;
    const std::uint8_t subnet = std::uint8_t(master.Subnet_ID);
    bool ok = true;
    for (int i = 1; i <= 6; ++i) {
        const QString& type = points.analogTypes[size_t(i - 1)];
        std::optional<AttributeEntry> v;
        // An unused input leaves v empty, and Write then blanks its entry.
        if (!IsUnusedInput(type))
            v = PointEntry(module, QLatin1String(kAnalogNv), QStringLiteral("AI%1FLInput").arg(i), subnet);
        if (v) {
            v->name = points.names[size_t(i - 1)];
            // Only inputs 5 and 6 carry a unit chosen on the page; the first four share one.
            v->unit = i == 5 ? points.ai5Unit : i == 6 ? points.ai6Unit : kResistiveUnit;
            v->dataType = kAnalogDataType;
            // Overrides the type that the catalogue's field brought along.
            v->snvtType = 0;
        }
        // Write stands before ok, so one refused entry does not keep the remaining ones from being
        // written.
        ok = Write(table, AnalogEntry(slot, i), v, nodeFlag) && ok;
    }
    for (int j = 1; j <= 4; ++j) {
        const QString& state = points.digitalStates[size_t(j - 1)];
        std::optional<AttributeEntry> v;
        // The NV is counted from 0 but its field from 1: the first input is ModuleDigitalOutput(0)
        // with DI1State.
        if (!IsUnusedInput(state))
            v = PointEntry(module, models::rioslots::ModuleDigitalOutput(j - 1), QStringLiteral("DI%1State").arg(j),
                           subnet);
        if (v) {
            // The digital names follow the six analog ones, so DI1 is at index 6.
            v->name = points.names[size_t(5 + j)];
            v->unit = kDigitalUnit;
        }
        ok = Write(table, DigitalEntry(slot, j), v, nodeFlag) && ok;
    }
    return ok;
}

bool WriteOutputNames(nametables::UserAttributeTable& table, const ControllerData& master, int slot,
                      const std::array<QString, 8>& types, const std::array<QString, 8>& names)
{
    if (!table.Loaded())
        return false;
    for (int k = 1; k <= 8; ++k) {
        // An unused output has its name cleared, so that no name from an earlier use stays in the
        // table.
        const bool unused = types[size_t(k - 1)] == QLatin1String(kUnusedOut);
        // A table that keeps no name for the output (its catalogue lacks the field) is passed over.
        table.SetName(OutputEntry(master.Controller_Type, slot, k), unused ? QString() : names[size_t(k - 1)]);
    }
    return true;
}

} // namespace remoteio
