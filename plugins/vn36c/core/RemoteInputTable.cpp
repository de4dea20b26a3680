/*
 * Holds the names, units and readability of the remote I/O modules in the controller's slots and
 * offers them as points through the index tables. RegisterPoints comes first, because it hands the
 * index the addresses of the slots' strings and unit bytes, which later steps change in place. A
 * slot is then filled from stored attribute entries or from the module's own name record, and
 * ApplyRioIoSelection decides which points are configured, relying on command outputs already
 * marked in the analog output table. On saving, WriteUserAttributeEntries chooses from the slots'
 * names and readable flags whether to write, clear or leave an entry.
 */
#include "RemoteInputTable.h"

#include "AttributeEntries.h"
#include "BindingEffects.h"
#include "CConfigImage.h"
#include "CIndexData.h"
#include "CVN36CContext.h"
#include "CatalogueFields.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "RemoteIOSlots.h"
#include "RemoteOutputTable.h"
#include "RioAssociation.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "VN36C.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {

namespace rio = models::rioslots;
namespace model = models::vn36c;

// Unit bytes hold this until a stored entry or the module's name record supplies one.
constexpr std::uint8_t kNoUnit = 95;
constexpr int kOnOff = 251;
const char* const kSelection = "nciIoSelect";
const char* const kNames = "InputNameInfo";

// The module's field names count from 1 while the arrays here count from 0: "Ai%1Name" with 1
// gives "Ai1Name", which belongs to index 0.
QString Numbered(const char* pattern, int n)
{
    return QString::fromLatin1(pattern).arg(n);
}

// Gives 0 for a variable that the catalogue does not hold; the callers pass that index on without
// a test.
int ModuleNVIndex(const QString& nv)
{
    const auto found = pluginkit::CatalogueNV(ctype::RIO, nv);
    return found ? found->NV_Index : 0;
}

// An image that fails either test counts as unreadable, so its values reach neither a slot nor an
// entry.
bool Readable(const pluginkit::CConfigImage& image)
{
    return image.IsKnown() && image.IsStored();
}

} // namespace

CRemoteInputTable::CRemoteInputTable(CVN36CContext& context, const CRemoteOutputTable& analogOutputs)
    : m_context(context), m_analogOutputs(analogOutputs)
{
    for (RemoteIoSlot& slot : m_slots) {
        slot.analogUnits.fill(kNoUnit);
        slot.digitalUnits.fill(kNoUnit);
        slot.outputUnits.fill(kNoUnit);
    }
}

// Offsets run on from slot to slot: analog input 2 of slot 1 is 6 * 1 + 2 = 8. With 6 analog
// inputs, 4 digital inputs and 8 outputs counted twice, a slot takes 26 places.
int CRemoteInputTable::RegisterPoints()
{
    CIndexData analog(m_context, table::AnalogPoints), digital(m_context, table::DigitalPoints);
    CIndexData analogOutputs(m_context, table::AnalogOutputs), digitalOutputs(m_context, table::DigitalOutputs);
    for (int s = 0; s < kSlots; ++s) {
        RemoteIoSlot& slot = m_slots[std::size_t(s)];
        for (int i = 0; i < RemoteIoSlot::kAnalogInputs; ++i) {
            std::uint8_t* unit = &slot.analogUnits[std::size_t(i)];
            analog.SetPoint(category::RemoteAnalogInputs, RemoteIoSlot::kAnalogInputs * s + i,
                            &slot.analogNames[std::size_t(i)], 0, unit, unit);
        }
        for (int n = 0; n < RemoteIoSlot::kDigitalInputs; ++n) {
            std::uint8_t* unit = &slot.digitalUnits[std::size_t(n)];
            digital.SetPoint(category::RemoteDigitalInputs, RemoteIoSlot::kDigitalInputs * s + n,
                             &slot.digitalNames[std::size_t(n)], 0, unit, unit);
        }
        // Both tables get the address of the same name, so a new output name shows in both places;
        // no unit is passed for an output.
        for (int j = 0; j < RemoteIoSlot::kOutputs; ++j) {
            QString* name = &slot.outputNames[std::size_t(j)];
            analogOutputs.SetPoint(category::RemoteIoAnalogOutputs, RemoteIoSlot::kOutputs * s + j, name, 0, nullptr,
                                   nullptr);
            digitalOutputs.SetPoint(category::RemoteIoDigitalOutputs, RemoteIoSlot::kOutputs * s + j, name, 0, nullptr,
                                    nullptr);
        }
    }
    return 1;
}

// A slot whose association or module is not found is passed over and keeps its empty controller
// name. The result is 1 even without a database.
int CRemoteInputTable::ReadFromUserAttributes()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return 1;
    const ControllerData& self = *m_context.GetControllerData();
    const nametables::UserAttributeTable table(*db, self);
    // An empty or absent stored name leaves the point's name alone; a stored "Fan" of module
    // "RIO1" becomes "RIO1:Fan".
    const auto read = [&](int entry, const QString& module, QString& name, std::uint8_t& unit) {
        QString stored;
        if (table.Name(entry, stored) && !stored.isEmpty())
            name = module + QLatin1Char(':') + stored;
        table.Unit(entry, unit);
    };
    for (int s = 0; s < kSlots; ++s) {
        std::uint8_t subnet = 0, node = 0;
        // The slot's analog input variable stands for the whole association: when no module
        // address is found through it, the slot is taken as free.
        if (!db->GetAssosiatedRioSubnetNode(self.Network_ID, self.Subnet_ID, self.Controller_ID, rio::AnalogInput(s),
                                            QLatin1String(rio::kModuleAnalogOutput), subnet, node))
            continue;
        // The module is found by its address: it may have been renamed since.
        QString module;
        if (!db->GetControllerNameFromID(self.Network_ID, subnet, node, module) || module.isEmpty())
            continue;
        RemoteIoSlot& slot = m_slots[std::size_t(s)];
        slot.controller = module;
        for (int i = 0; i < RemoteIoSlot::kAnalogInputs; ++i)
            read(model::RioAnalogInputEntry(s, i), module, slot.analogNames[std::size_t(i)],
                 slot.analogUnits[std::size_t(i)]);
        for (int n = 0; n < RemoteIoSlot::kDigitalInputs; ++n)
            read(model::RioDigitalInputEntry(s, n), module, slot.digitalNames[std::size_t(n)],
                 slot.digitalUnits[std::size_t(n)]);
        for (int j = 0; j < RemoteIoSlot::kOutputs; ++j)
            read(model::RioOutputEntry(s, j), module, slot.outputNames[std::size_t(j)],
                 slot.outputUnits[std::size_t(j)]);
        // Must follow the reading of the names, because it replaces the names of unused inputs; in
        // the other order the stored names would cover that text.
        ApplyRioIoSelection(s, module);
    }
    return 1;
}

// The flag changes at once, while the message text is built now and copied for later. As long as
// the flag is false, saving leaves the input entries of an occupied slot alone.
void CRemoteInputTable::Unreadable(int slot, int message, const QString& module)
{
    m_slots[std::size_t(slot)].readable = false;
    // Inside a store the warning waits until the store is kept.
    pluginkit::WhenKept([text = LoadString(message).arg(module)] {
        platform::MessageBox(text, platform::MB_OK | platform::MB_ICONWARNING);
    });
}

// An input whose use is not known keeps its state and name. An invalid slot or a missing database
// gives 0 silently, while an unreadable module or selection also clears the slot's readable flag.
int CRemoteInputTable::ApplyRioIoSelection(int slot, const QString& module)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db || !Valid(slot))
        return 0;
    ControllerData record;
    // The module's own address: the selection is the module's, wherever it stands.
    if (!db->GetControllerDetailsFromName(m_context.GetControllerData()->Network_ID, module, record)) {
        Unreadable(slot, IDS_RIO_SELECTION_UNREADABLE, module);
        return 0;
    }
    const pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(record, QLatin1String(kSelection));
    if (!Readable(select)) {
        Unreadable(slot, IDS_RIO_SELECTION_UNREADABLE, module);
        return 0;
    }
    const pluginkit::RioPointUse use = pluginkit::ReadRioPointUse(select);
    RemoteIoSlot& points = m_slots[std::size_t(slot)];
    const QString unconfigured = LoadString(IDS_UNCONFIGURED_REMOTE_POINT);
    const auto apply = [&](CIndexData& table, short category, int offset, bool used, QString& name) {
        // This text is also a marker: WriteUserAttributeEntries compares an input's name with it
        // to decide whether to clear the entry.
        if (!used)
            name = unconfigured;
        // A user who declines the unconfiguration keeps the point as it was.
        table.SetConfigured(category, offset, used ? 1 : 0, 1);
    };
    CIndexData analog(m_context, table::AnalogPoints), digital(m_context, table::DigitalPoints);
    for (int i = 0; i < RemoteIoSlot::kAnalogInputs; ++i)
        if (use.analogInputsKnown[std::size_t(i)])
            apply(analog, category::RemoteAnalogInputs, RemoteIoSlot::kAnalogInputs * slot + i,
                  use.analogInputs[std::size_t(i)], points.analogNames[std::size_t(i)]);
    for (int n = 0; n < RemoteIoSlot::kDigitalInputs; ++n)
        if (use.digitalInputsKnown[std::size_t(n)])
            apply(digital, category::RemoteDigitalInputs, RemoteIoSlot::kDigitalInputs * slot + n,
                  use.digitalInputs[std::size_t(n)], points.digitalNames[std::size_t(n)]);
    CIndexData analogOutputs(m_context, table::AnalogOutputs), digitalOutputs(m_context, table::DigitalOutputs);
    for (int j = 0; j < RemoteIoSlot::kOutputs; ++j) {
        // Commands count from 1, so command 1 of slot 0 is index 0 in the analog output table. An
        // output skipped here keeps its state, as nothing in this loop unconfigures one.
        const pluginkit::RioOutputUse& output = use.outputs[std::size_t(j)];
        // An output is usable once the command output that drives it is bound to the module.
        if (!output.known || !output.used ||
            !m_analogOutputs.IsRioCommand(rio::kCommandOutputs * slot + output.command - 1))
            continue;
        const int offset = RemoteIoSlot::kOutputs * slot + j;
        // The type text picks the table, whatever its letter case: DISCRETE is tested first and
        // gives a digital point, _CLOSE without it gives no point, and any other type gives an
        // analog one.
        if (output.type.contains(QLatin1String("DISCRETE"), Qt::CaseInsensitive))
            digitalOutputs.SetConfigured(category::RemoteIoDigitalOutputs, offset, 1, 1);
        else if (!output.type.contains(QLatin1String("_CLOSE"), Qt::CaseInsensitive))
            analogOutputs.SetConfigured(category::RemoteIoAnalogOutputs, offset, 1, 1);
    }
    // Reached only when the module record and its selection were both read, so an earlier failure
    // is cleared and saving handles the slot again.
    points.readable = true;
    return 1;
}

// Input names go into the slot only, but output names also go into the attribute table and are
// stored here, because WriteUserAttributeEntries deals with inputs alone. The slot's controller
// name is not set: without a following SetControllerName, saving would take a new slot for a free
// one and clear its input entries.
int CRemoteInputTable::ImportRioPointNames(int slot, std::uint8_t subnet, std::uint8_t node)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db || !Valid(slot))
        return 0;
    // The slot goes back with a refused store, as the attribute table does.
    pluginkit::RestoreIfRefused(m_slots[std::size_t(slot)]);
    const ControllerData& self = *m_context.GetControllerData();
    ControllerData module;
    if (!pluginkit::ControllerByNode(*db, self.Network_ID, subnet, node, module)) {
        // The module's name is not known at this point, so the message shows its address, in the
        // form 1/5.
        Unreadable(slot, IDS_RIO_NAMES_UNREADABLE, QStringLiteral("%1/%2").arg(subnet).arg(node));
        return 0;
    }
    const pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(module, QLatin1String(kNames));
    if (!Readable(names)) {
        Unreadable(slot, IDS_RIO_NAMES_UNREADABLE, module.Controller_Name);
        return 0;
    }
    RemoteIoSlot& points = m_slots[std::size_t(slot)];
    for (int i = 0; i < RemoteIoSlot::kAnalogInputs; ++i) {
        points.analogNames[std::size_t(i)] = names.Text(Numbered("Ai%1Name", i + 1));
        points.analogUnits[std::size_t(i)] = names.Byte(Numbered("Ai%1Unit", i + 1));
    }
    for (int n = 0; n < RemoteIoSlot::kDigitalInputs; ++n) {
        points.digitalNames[std::size_t(n)] = names.Text(Numbered("Di%1Name", n + 1));
        points.digitalUnits[std::size_t(n)] = names.Byte(Numbered("Di%1Unit", n + 1));
    }
    nametables::UserAttributeTable table(*db, self);
    for (int j = 0; j < RemoteIoSlot::kOutputs; ++j) {
        const QString name = names.Text(Numbered("Do%1Name", j + 1));
        const std::uint8_t unit = names.Byte(Numbered("Do%1Unit", j + 1));
        const int entry = model::RioOutputEntry(slot, j);
        table.SetName(entry, name);
        table.SetUnit(entry, unit);
        points.outputNames[std::size_t(j)] = name;
        points.outputUnits[std::size_t(j)] = unit;
    }
    points.readable = true;
    // The slot already holds the new names whatever Store answers; if the enclosing store is then
    // refused, the copy registered above brings the old slot back.
    return table.Store() ? 1 : 0;
}

// The name also decides whether the slot is occupied: saving clears the input entries of a slot
// whose name is empty. An invalid slot is ignored.
void CRemoteInputTable::SetControllerName(int slot, const QString& name)
{
    if (Valid(slot))
        m_slots[std::size_t(slot)].controller = name;
}

// A free slot succeeds with an empty name; only an invalid slot gives 0, and name is then left
// alone.
int CRemoteInputTable::GetName(int slot, QString& name) const
{
    if (!Valid(slot))
        return 0;
    name = m_slots[std::size_t(slot)].controller;
    return 1;
}

// Names and units are read from the module again rather than taken from the slot, whose names may
// carry the "module:" prefix. The slot's names serve only to tell unused inputs.
int CRemoteInputTable::WriteUserAttributeEntries(int& entry, nametables::UserAttributeTable& table)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return 1;
    const QString unconfigured = LoadString(IDS_UNCONFIGURED_REMOTE_POINT);
    const int analogNV = ModuleNVIndex(QLatin1String(rio::kModuleAnalogOutput));
    for (int s = 0; s < kSlots; ++s) {
        const RemoteIoSlot& slot = m_slots[std::size_t(s)];
        if (slot.controller.isEmpty()) {
            // The assignment inside the argument keeps the caller's entry number in step with the
            // entry being cleared.
            for (int i = 0; i < RemoteIoSlot::kAnalogInputs; ++i)
                ClearUserAttributeEntry(entry = model::RioAnalogInputEntry(s, i), table, 1);
            for (int n = 0; n < RemoteIoSlot::kDigitalInputs; ++n)
                ClearUserAttributeEntry(entry = model::RioDigitalInputEntry(s, n), table, 1);
            continue;
        }
        // A module that is gone or cannot be read leaves its entries as they stand.
        ControllerData module;
        if (!slot.readable ||
            !db->GetControllerDetailsFromName(m_context.GetControllerData()->Network_ID, slot.controller, module))
            continue;
        const pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(module, QLatin1String(kNames));
        if (!Readable(names))
            continue;
        const auto subnet = std::uint8_t(module.Subnet_ID), node = std::uint8_t(module.Controller_ID);
        for (int k = 1; k <= RemoteIoSlot::kAnalogInputs; ++k) {
            entry = model::RioAnalogInputEntry(s, k - 1);
            if (slot.analogNames[std::size_t(k - 1)] == unconfigured)
                ClearUserAttributeEntry(entry, table, 1);
            else
                SetRemoteIOUserAttributeEntry(m_context, entry, names.Text(Numbered("Ai%1Name", k)), table,
                                              QLatin1String(rio::kModuleAnalogOutput), Numbered("AI%1FLInput", k),
                                              names.Byte(Numbered("Ai%1Unit", k)), analogNV, subnet, node);
        }
        for (int k = 1; k <= RemoteIoSlot::kDigitalInputs; ++k) {
            entry = model::RioDigitalInputEntry(s, k - 1);
            // Each digital input has a variable of its own, so name and index are looked up per
            // input. The analog inputs share one variable and differ by field: input 3 is
            // AI3FLInput.
            const QString nv = rio::ModuleDigitalOutput(k - 1);
            if (slot.digitalNames[std::size_t(k - 1)] == unconfigured)
                ClearUserAttributeEntry(entry, table, 1);
            else
                SetRemoteIOUserAttributeEntry(m_context, entry, names.Text(Numbered("Di%1Name", k)), table, nv,
                                              Numbered("DI%1Value", k), kOnOff, ModuleNVIndex(nv), subnet, node);
        }
    }
    return 1;
}

} // namespace vn36c
