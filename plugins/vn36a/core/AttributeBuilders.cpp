/*
 * Rebuilds, group by group, the point records of the user attribute table from the point tables
 * the context holds. Each public function follows the same path: leave with 1 when there is no
 * project database or the table is not loaded, set its group's records through a Builder, then
 * store the table once at the end. A record's place comes from a Source, which PointEntry looks up
 * in the catalogue and turns into a record carrying the node's address. Outputs get their Source
 * by searching the loops for the one that drives them, so the loop outputs and loop summaries must
 * be filled before these functions run.
 */
#include "AttributeBuilders.h"

#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CatalogueFields.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "PointCodes.h"
#include "PointTables.h"
#include "RemoteIOSlots.h"
#include "VN36A.h"

#include <optional>

namespace vn36a {

namespace vn = models::vn36a;

namespace {

using pointrecords::kNoUnit;
// Stored as the unit of digital logic functions and of the remote modules' digital inputs,
// replacing the unit the catalogue gives their fields.
constexpr std::uint8_t kOnOff = 251;
constexpr int kRioModuleType = ctype::RIO;

// Where a point's value lies: a field of an NV of a model's catalogue, at the NV index the device's
// interface fixes.
struct Source {
    // The controller type whose catalogue is searched, which need not be the type of the
    // controller being configured: the remote modules' inputs use the module's type.
    int type;
    QString nv;
    QString field;
    // Goes into the record as given here. The catalogue lookup uses only the type and the two
    // names, so a changed index is not caught by a failed lookup.
    int nvIndex;
};

// The record of a point found: the catalogue's place of the field at the node that holds it, the
// field's own unit; nothing when the catalogue lacks the field.
std::optional<AttributeEntry> PointEntry(const Source& source, const QString& name, std::uint8_t subnet,
                                         std::uint8_t node)
{
    // This lookup decides whether a point exists at all. A misspelt NV or field name raises no
    // error, it only leads the callers to write a record without a point.
    const std::optional<NVFieldDetails> field = pluginkit::CatalogueField(source.type, source.nv, source.field);
    if (!field)
        return std::nullopt;
    AttributeEntry entry{pointrecords::FromField(*field, source.nvIndex), name};
    entry.subnet = subnet;
    entry.node = node;
    // Only the starting value: analog inputs, logic functions and remote inputs overwrite it with
    // their own unit, while loop-driven outputs and digital inputs keep it.
    entry.unit = std::uint8_t(field->Engg_Units);
    return entry;
}

// Sets the name and unit only and leaves the other fields at the defaults of AttributeEntry.
AttributeEntry NoPoint(const QString& name, std::uint8_t unit = kNoUnit)
{
    AttributeEntry entry;
    entry.name = name;
    entry.unit = unit;
    return entry;
}

// Holds the loaded table while a group is rebuilt. Changes stay in this copy until Store is
// called, so a function that returns early changes nothing in the project. It keeps a reference to
// the context and must not outlive it.
class Builder {
public:
    // Dereferences the project database pointer at once, so each function tests that pointer
    // before it creates a Builder.
    explicit Builder(CHmrContext& context)
        : m_context(context), m_table(*m_pDLLProjDbsPtr, context.m_CurrentController)
    {
    }
    bool Loaded() const { return m_table.Loaded(); }
    nametables::UserAttributeTable& Table() { return m_table; }
    const ControllerData& Self() const { return m_context.m_CurrentController; }

    // A record with a point is entered together with the context's domain bit, and one without a
    // point with 0. Going through Point and Empty keeps the two cases apart.
    void Point(int k, const AttributeEntry& entry) { m_table.SetEntry(k, entry, m_context.m_byDomainBit); }
    // Without a point the node stays 0: no domain bit.
    void Empty(int k, const QString& name, std::uint8_t unit = kNoUnit) { m_table.SetEntry(k, NoPoint(name, unit), 0); }
    void PointOrEmpty(int k, const std::optional<AttributeEntry>& entry, const QString& name)
    {
        if (entry)
            Point(k, *entry);
        else
            Empty(k, name);
    }
    // A point of the building manager itself.
    std::optional<AttributeEntry> Own(const Source& source, const QString& name) const
    {
        return PointEntry(source, name, Self().Subnet_ID, Self().Controller_ID);
    }
    bool Store() { return m_table.Store(); }

private:
    CHmrContext& m_context;
    nametables::UserAttributeTable m_table;
};

// The manual-value input of the loop that drives an output: of point kind and number, and for an
// output of a remote I/O module the name its record holds. The first match wins: the start/stop
// loops, then the control loops one after the other (a staged loop's four stages, an unstaged one's
// modulating output, then the auxiliary output).
std::optional<Source> DrivingLoop(const PointTables& p, int pointKind, int number, const QString& storedName = {})
{
    // The NV name counts the loops from 0 and the field name from 1: the third start/stop loop (l
    // = 2) gives number 2 in the NV name, number 3 in the field name and NV index 267.
    for (int l = 0; l < vn::kStartStopLoops; ++l) {
        const std::uint16_t code = p.m_wSSLoopOutput[std::size_t(l)];
        if (code != kNoPoint && PointKind(code) == pointKind && PointNumber(code) == number)
            return Source{ctype::VN36A, NumberedName("nviStStpManVal_", l), NumberedName("StStpManDat_In", l + 1), 265 + l};
    }
    // Tells whether a control loop's output code means the wanted output. The empty code is ruled
    // out first, so that it is never split into kind and number.
    const auto names = [&](std::uint16_t code) {
        if (code == kNoPoint || PointKind(code) != pointKind)
            return false;
        if (pointKind != kind::RioDigitalOutput)
            return PointNumber(code) == number;
        // A module's output by the name its row gives it, in the module slot the number says.
        const int slot = PointNumber(code) / kRioDigitalOutputs;
        // For a remote module the slot and the name must agree, while the position within the
        // module is not compared. The slot is checked against the table's size before its row is
        // read.
        return slot == number / kRioDigitalOutputs && slot < int(p.m_RioModuleTable.size()) &&
               p.m_RioModuleTable[std::size_t(slot)].digitalOutputs[std::size_t(PointNumber(code) % kRioDigitalOutputs)] ==
                   storedName;
    };
    for (int l = 0; l < vn::kControlLoops; ++l) {
        // Positions 0 to 3 hold the stages of a staged loop. An unstaged loop uses position 0 for
        // its modulating output and positions 1 to 3 are not looked at. Position 4 is the
        // auxiliary output of both.
        const auto& codes = p.m_wLoopOutput[std::size_t(l)];
        const LoopSummary& loop = p.m_LoopSummary[std::size_t(l)];
        // Heat/cool and heat pump loops count as staged whatever their output kind; for other loop
        // types the output kind decides.
        const bool staged = loop.loopType == kHeatCoolLoop || loop.loopType == kHeatPumpLoop ||
                            loop.outputKind == 1;
        const QString nv = NumberedName("nviFTManVal_", l);
        // All outputs of one control loop share one NV and differ only in the field: for l = 2 the
        // index is 236 and the field names carry the number 3.
        const int nvIndex = 234 + l;
        const QString stem = NumberedName("FTManData", l + 1);
        if (staged) {
            for (int s = 0; s < 4; ++s)
                if (names(codes[std::size_t(s)]))
                    return Source{ctype::VN36A, nv, stem + QStringLiteral("_Stage") + QString::number(s + 1), nvIndex};
        } else if (names(codes[0])) {
            return Source{ctype::VN36A, nv, NumberedName("FTManDataCmd", l + 1), nvIndex};
        }
        // Reached for staged and unstaged loops alike, but only after the main outputs failed to
        // match, so an output used in both places is recorded at the main one.
        if (names(codes[4]))
            return Source{ctype::VN36A, nv, stem + QStringLiteral("_AuxDO"), nvIndex};
    }
    return std::nullopt;
}

// The NV of a configured digital input by its kind, the counters and pulse meters met before it
// counted: the device counts on two inputs and meters power on one, so a third counter and a second
// pulse meter have none.
std::optional<Source> DigitalInputSource(const QString& kindText, int n, int& counters, int& pulseMeters)
{
    // The caller must pass the inputs in ascending order with the same two tallies throughout,
    // since an input's NV depends on the inputs before it. With counters on inputs 1 and 3, input
    // 1 gets index 218 and input 3 gets 219.
    if (kindText == QLatin1String("Counter_Slow") || kindText == QLatin1String("Counter_Fast")) {
        if (counters >= 2)
            return std::nullopt;
        const int c = counters++;
        return Source{ctype::VN36A, NumberedName("nvoCounter_", c), NumberedName("Counter_Out", c + 1), 218 + c};
    }
    if (kindText == QLatin1String("PulseMeter_Slow") || kindText == QLatin1String("PulseMeter_Fast")) {
        if (pulseMeters++ > 0)
            return std::nullopt;
        return Source{ctype::VN36A, QStringLiteral("nvoCascadeOut"), QStringLiteral("PowerOut"), 289};
    }
    // All other kinds share this one NV and are told apart by the array element, which counts from
    // 1: input 2 is on_off[2] at index 27.
    return Source{ctype::VN36A, QStringLiteral("nvoDISensor"), QStringLiteral("on_off[%1]").arg(n), 27};
}

// Turns a base name and a number counted from 1 into the index of the record in the table.
int EntryOf(const char* base, int n)
{
    return nametables::AttributeEntry(ctype::VN36A, QLatin1String(base), n);
}

// The outputs of one kind, each at the loop that drives it; 0 when the project refused the table.
int WriteOutputs(CHmrContext& context, const char* base, int pointKind, std::span<const QString> kinds,
                 std::span<const QString> names)
{
    // Without a project there is nothing to write, which counts as success; 0 is kept for a
    // refused store.
    if (!m_pDLLProjDbsPtr)
        return 1;
    Builder builder(context);
    if (!builder.Loaded())
        return 1;
    // Both spans are read at the same position, so names must be at least as long as kinds.
    for (int n = 1; n <= int(kinds.size()); ++n) {
        const int k = EntryOf(base, n);
        const QString& name = names[std::size_t(n - 1)];
        if (IsUnconfigured(kinds[std::size_t(n - 1)])) {
            builder.Empty(k, QString());
            continue;
        }
        // Records count outputs from 1 and point codes from 0, hence n - 1: output 5 is searched
        // as number 4.
        const std::optional<Source> driver = DrivingLoop(context.m_points, pointKind, n - 1);
        builder.PointOrEmpty(k, driver ? builder.Own(*driver, name) : std::nullopt, name);
    }
    return builder.Store() ? 1 : 0;
}

} // namespace

int WriteAnalogInputAttributes(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    Builder builder(context);
    if (!builder.Loaded())
        return 1;
    // The header is set here and by none of the other functions, so running only those leaves the
    // stored header as it is.
    builder.Table().SetHeader(1, vn::kAttributeEntries);
    const PointTables& p = context.m_points;
    for (int n = 1; n <= vn::kAnalogInputs; ++n) {
        const int k = EntryOf("Analog_Input_", n);
        // Read before the kind is checked because an unconfigured input still stores its unit,
        // though not its name.
        const std::uint8_t unit = p.m_byAIUnit[std::size_t(n - 1)];
        if (IsUnconfigured(p.m_strAIKind[std::size_t(n - 1)])) {
            builder.Empty(k, QString(), unit);
            continue;
        }
        const QString& name = p.m_strAIName[std::size_t(n - 1)];
        // NV and field are both numbered from 0: the third input (n = 3) uses number 2 in both
        // names and NV index 242.
        std::optional<AttributeEntry> entry =
            builder.Own({ctype::VN36A, NumberedName("nvoAISensor_", n - 1), NumberedName("AISensor_", n - 1), 240 + n - 1}, name);
        if (entry) {
            // The unit chosen for this input wins over the one the catalogue gives the sensor
            // field.
            entry->unit = unit;
            builder.Point(k, *entry);
        } else {
            builder.Empty(k, name, unit);
        }
    }
    return builder.Store() ? 1 : 0;
}

int WriteAnalogOutputAttributes(CHmrContext& context)
{
    const PointTables& p = context.m_points;
    return WriteOutputs(context, "Analog_Output_", kind::AnalogOutput, p.m_strAOKind, p.m_strAOName);
}

int WriteDigitalOutputAttributes(CHmrContext& context)
{
    const PointTables& p = context.m_points;
    return WriteOutputs(context, "Digital_Output_", kind::DigitalOutput, p.m_strDOKind, p.m_strDOName);
}

int WriteDigitalInputAttributes(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    Builder builder(context);
    if (!builder.Loaded())
        return 1;
    const PointTables& p = context.m_points;
    extlists::ExtensionList list(context.m_CurrentController, vn::record::DigitalInputNames, vn::kDigitalInputs);
    // Kept outside the loop because they carry the count of counters and pulse meters from one
    // input to the next.
    int counters = 0, pulseMeters = 0;
    for (int n = 1; n <= vn::kDigitalInputs; ++n) {
        const int k = EntryOf("Digital_Input_", n);
        const QString& kindText = p.m_strDIKind[std::size_t(n - 1)];
        const bool configured = !IsUnconfigured(kindText);
        const QString name = configured ? p.m_strDIName[std::size_t(n - 1)] : QString();
        const std::optional<Source> source =
            configured ? DigitalInputSource(kindText, n, counters, pulseMeters) : std::nullopt;
        std::optional<AttributeEntry> entry = source ? builder.Own(*source, name) : std::nullopt;
        std::uint8_t unit = kNoUnit;
        if (entry) {
            // Data type and scale are fixed for digital inputs, whatever the catalogue's field
            // says. The unit is left alone and copied, so that the name record below carries the
            // same one.
            entry->dataType = 2;
            entry->scale = 0;
            unit = entry->unit;
            builder.Point(k, *entry);
        } else {
            builder.Empty(k, name);
        }
        // The name record shows a numbered default such as "Digital Input 3" for an input without
        // a name, while the table's own record keeps the empty name.
        const QString listed = name.isEmpty() ? QStringLiteral("Digital Input %1").arg(n) : extlists::RecordSafeText(name);
        list.SetItem(n - 1, extlists::StateItem{listed, unit}.Text());
    }
    // The table is stored first, and the name record is not attempted when the table is refused.
    return builder.Store() && list.Store() ? 1 : 0;
}

int WriteLogicFunctionAttributes(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    Builder builder(context);
    if (!builder.Loaded())
        return 1;
    const PointTables& p = context.m_points;
    for (int n = 1; n <= vn::kLogicFunctions; ++n) {
        const int k = LogicFunctionEntry(n);
        const QString& kindText = p.m_strLogicKind[std::size_t(n - 1)];
        if (kindText.compare(QLatin1String("unconfigured"), Qt::CaseInsensitive) == 0) {
            // Only the name is cleared and the rest of the record stays, unlike the inputs and
            // outputs, whose unconfigured records are emptied.
            builder.Table().SetName(k, QString());
            continue;
        }
        const QString& name = p.m_strLogicName[std::size_t(n - 1)];
        // An analog function takes its unit from the shared tables at the record's index, a
        // digital one the fixed on/off unit, and any other kind the unit already in the table. It
        // is used only if the point is found.
        std::uint8_t unit = kNoUnit;
        if (kindText == QLatin1String("Analog"))
            unit = p.m_byAttrUnit[std::size_t(k)];
        else if (kindText == QLatin1String("Digital"))
            unit = kOnOff;
        else
            builder.Table().Unit(k, unit);
        // Functions 1 to 4 lie in the first output NV (index 358), the later ones in the second
        // (359). The field number runs on across both: function 5 is field 5 of the second NV.
        const int output = n <= 4 ? 0 : 1;
        std::optional<AttributeEntry> entry =
            builder.Own({ctype::VN36A, NumberedName("nvoLogicOutput_", output), NumberedName("LogicFunc_Out", n), 358 + output},
                        name);
        if (entry) {
            entry->unit = unit;
            builder.Point(k, *entry);
        } else {
            builder.Empty(k, name);
        }
    }
    return builder.Store() ? 1 : 0;
}

int WriteRemoteIOAttributes(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    Builder builder(context);
    if (!builder.Loaded())
        return 1;
    nametables::UserAttributeTable& table = builder.Table();
    const PointTables& p = context.m_points;
    for (int r = 0; r < models::rioslots::kSlots; ++r) {
        const RioModule& module = p.m_RioModuleTable[std::size_t(r)];
        // All records of the slot, gathered so that a slot without a module can be cleared in one
        // pass.
        std::vector<int> entries;
        for (int i = 0; i < kRioAnalogInputs; ++i)
            entries.push_back(vn::RioAnalogInputEntry(r, i));
        for (int i = 0; i < kRioDigitalInputs; ++i)
            entries.push_back(vn::RioDigitalInputEntry(r, i));
        for (int i = 0; i < kRioDigitalOutputs; ++i)
            entries.push_back(vn::RioDigitalOutputEntry(r, i));
        if (module.moduleName.isEmpty()) {
            for (int k : entries)
                table.ClearEntry(k, false);
            continue;
        }
        // A module the project no longer finds holds no points.
        ControllerData m;
        // The address comes from the project by the module's name, so the records follow a module
        // that has been given another node.
        const bool found =
            m_pDLLProjDbsPtr->GetControllerDetailsFromName(builder.Self().Network_ID, module.moduleName, m) != 0;
        // The name is taken from the loaded table, not from the point tables. A record without one
        // is skipped and keeps its content.
        const auto named = [&](int k, QString& name) { return table.Name(k, name) && !name.isEmpty(); };
        const auto input = [&](int k, const Source& source, std::uint8_t unit, bool keepsSnvt) {
            QString name;
            if (!named(k, name))
                return;
            // With the module not found the entry stays empty, and the record below loses its
            // point but keeps its name.
            std::optional<AttributeEntry> entry =
                found ? PointEntry(source, name, m.Subnet_ID, m.Controller_ID) : std::nullopt;
            if (entry) {
                entry->objectId = 0;
                entry->unit = unit;
                // Analog inputs keep the SNVT type of the catalogue's field, digital inputs have
                // it cleared.
                if (!keepsSnvt)
                    entry->snvtType = 0;
            }
            builder.PointOrEmpty(k, entry, name);
        };
        for (int i = 0; i < kRioAnalogInputs; ++i) {
            const int k = vn::RioAnalogInputEntry(r, i);
            // All analog inputs of a module share NV index 26 and differ by field. The digital
            // inputs below have one NV each: the third (i = 2) is at index 13.
            input(k, {kRioModuleType, QLatin1String(models::rioslots::kModuleAnalogOutput),
                      QStringLiteral("AI%1FLInput").arg(i + 1), 26},
                  p.m_byAttrUnit[std::size_t(k)], true);
        }
        for (int i = 0; i < kRioDigitalInputs; ++i)
            input(vn::RioDigitalInputEntry(r, i),
                  {kRioModuleType, models::rioslots::ModuleDigitalOutput(i), QStringLiteral("DI%1State").arg(i + 1), 11 + i},
                  kOnOff, false);
        for (int i = 0; i < kRioDigitalOutputs; ++i) {
            const int k = vn::RioDigitalOutputEntry(r, i);
            QString name;
            if (!named(k, name))
                continue;
            // Slot and position are packed into one number, from which DrivingLoop gets the slot
            // back by dividing.
            const std::optional<Source> driver =
                DrivingLoop(p, kind::RioDigitalOutput, kRioDigitalOutputs * r + i, name);
            // The manual-value input belongs to the building manager, so the record takes its
            // address and not the module's. It is therefore written even when the module was not
            // found.
            builder.PointOrEmpty(k, driver ? builder.Own(*driver, name) : std::nullopt, name);
        }
    }
    return builder.Store() ? 1 : 0;
}

} // namespace vn36a
