/*
 * Keeps the intended target of each remote output in memory and turns changes into network
 * bindings on saving. ReadFromBindings loads the state and registers the points; SetEntry and
 * SetConfigured then edit it, with one backup per output that a refresh can restore. Commit drops
 * the old bindings of changed outputs and binds the configured ones, and Committed, called once
 * that result is kept, clears their flags. Outputs that serve as a remote I/O module's commands
 * are passed over by the edits, searches, refreshes and Commit, since the module's association
 * owns their bindings.
 */
#include "RemoteOutputTable.h"

#include "BindingEffects.h"
#include "CIndexData.h"
#include "CNVBindHelper.h"
#include "CVN36CContext.h"
#include "CatalogueFields.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "VN36C.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {

constexpr int kRemoteOutputBinding = -301;
// HasExplicitBinding looks for exactly this code, whereas UnbindOutputNV spares any row with a
// code above 0.
constexpr int kUserBinding = 1;
constexpr unsigned char kServiceType = 2;
constexpr std::uint8_t kNoUnit = 95;
constexpr std::uint8_t kPercent = 98;
// RefreshOutput does not restore a backup over an entry whose nv holds this text.
const char* const kReleased = "UNCONFIGURED";

// The controller as the project holds it now: its configuration state decides who is told.
bool Stored(CCorvexProjectDatabase& db, int network, const QString& name, ControllerData& record)
{
    // Cleared first, so that a failed lookup does not leave the caller with fields from an earlier
    // record.
    record = ControllerData();
    return !name.isEmpty() && db.GetControllerDetailsFromName(network, name, record);
}

} // namespace

CRemoteOutputTable::CRemoteOutputTable(CVN36CContext& context, int analog)
    : m_context(context), m_analog(analog != 0),
      m_nvBase(analog ? models::vn36c::kFirstRemoteAnalogOutputNV : models::vn36c::kFirstRemoteDigitalOutputNV)
{
    // SetEntry picks the place by the entry's own number, so entries and backups carry it from the
    // start.
    for (int k = 0; k < kOutputs; ++k)
        m_entries[std::size_t(k)].output = m_backups[std::size_t(k)].output = short(k);
}

short CRemoteOutputTable::TableId() const
{
    return m_analog ? table::AnalogOutputs : table::DigitalOutputs;
}

short CRemoteOutputTable::Category() const
{
    return m_analog ? category::RemoteAnalogOutputs : category::RemoteDigitalOutputs;
}

QString CRemoteOutputTable::NVNameOf(int output) const
{
    return m_analog ? models::vn36c::RemoteAnalogOutput(output) : models::vn36c::RemoteDigitalOutput(output);
}

const ControllerData& CRemoteOutputTable::Self() const
{
    return *m_context.GetControllerData();
}

// Both parts are needed for a name: "AHU1" and "nviTemp" give "AHU1:nviTemp", and if either is
// empty the output shows as unconfigured.
void CRemoteOutputTable::SetDisplayName(int output)
{
    const RemoteOutputEntry& entry = m_entries[std::size_t(output)];
    m_names[std::size_t(output)] = entry.controller.isEmpty() || entry.nv.isEmpty()
                                       ? LoadString(IDS_UNCONFIGURED)
                                       : entry.controller + QLatin1Char(':') + entry.nv;
}

// Only the first binding row of an output is used. An output with no row, or whose target
// controller is not found, is registered unconfigured, which is also what happens to all of them
// without a database.
int CRemoteOutputTable::ReadFromBindings()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    for (int k = 0; k < kOutputs; ++k) {
        const std::vector<CNVBindDetails> rows =
            db ? pluginkit::NVBindings(*db, Self(), true, NVIndexOf(k)) : std::vector<CNVBindDetails>{};
        ControllerData target;
        if (rows.empty() || !pluginkit::ControllerByNode(*db, Self().Network_ID, rows.front().Input_Subnet_ID,
                                                         rows.front().Input_Controller_ID, target)) {
            RegisterPoint(k, 0);
            continue;
        }
        RemoteOutputEntry entry{short(k), target.Controller_Name,
                                pluginkit::NVPointText(target.Controller_Type, rows.front().Input_NV_Index),
                                m_analog ? kPercent : kNoUnit};
        // The unit starts from a default, the catalogue's unit replaces it, and the command mark
        // comes last so that neither can hide it.
        if (const auto field = pluginkit::CatalogueFieldByAlias(target.Controller_Type, entry.nv))
            entry.unit = std::uint8_t(field->Engg_Units);
        const bool rioCommand = m_analog && target.Controller_Type == ctype::RIO;
        if (rioCommand)
            entry.unit = kRioCommand;
        SetEntry(entry);
        if (!rioCommand)
            RegisterPoint(k, 1);
    }
    return 1;
}

// Only memory changes, and m_changed is not set: Commit passes over a new target until
// SetConfigured has marked the output.
void CRemoteOutputTable::SetEntry(const RemoteOutputEntry& entry)
{
    if (!Valid(entry.output))
        return;
    m_entries[std::size_t(entry.output)] = entry;
    SetDisplayName(entry.output);
}

void CRemoteOutputTable::SetConfigured(int output, int configured)
{
    if (!Valid(output) || IsRioCommand(output))
        return;
    const std::size_t k = std::size_t(output);
    // The backup takes the entry as it stands now, so to keep the old target this must run before
    // SetEntry puts a new one in.
    if (m_configured[k])
        SaveBackup(output);
    CIndexData points(m_context, TableId());
    if (configured) {
        points.SetConfigured(Category(), output, 1, 1);
        m_configured[k] = 1;
    } else {
        points.SetConfigured(Category(), output, 0, 0);
        m_configured[k] = 0;
        m_names[k] = LoadString(IDS_UNCONFIGURED_REMOTE_POINT);
    }
    // Set in both cases: Commit unbinds a changed output either way, and binds it again only if it
    // is configured.
    m_changed[k] = 1;
}

// The index receives the addresses of the name and the unit, so this table must stay in place
// while the index uses them. Clearing the flags makes the registered state the starting point,
// with nothing to save.
void CRemoteOutputTable::RegisterPoint(int output, int configured)
{
    if (!Valid(output))
        return;
    const std::size_t k = std::size_t(output);
    std::uint8_t* unit = &m_entries[k].unit;
    CIndexData(m_context, TableId()).SetPoint(Category(), output, &m_names[k], configured, unit, unit);
    m_configured[k] = configured ? 1 : 0;
    if (!configured)
        m_names[k] = LoadString(IDS_UNCONFIGURED_REMOTE_POINT);
    m_backupHeld[k] = 0;
    m_changed[k] = 0;
}

void CRemoteOutputTable::RefreshAll(int discardBackups)
{
    for (int k = 0; k < kOutputs; ++k)
        if (!IsRioCommand(k))
            RefreshOutput(k, discardBackups);
}

// Works in two steps, and the second can undo the first: an output with no references, no user
// binding and a held backup is unconfigured, then gets its old entry back and is configured again.
// Discarding the backup leaves the first result standing.
void CRemoteOutputTable::RefreshOutput(int output, int discardBackup)
{
    if (!Valid(output) || IsRioCommand(output))
        return;
    const std::size_t k = std::size_t(output);
    CIndexData points(m_context, TableId());
    if (points.GetReferenceCount(Category(), output) == 0 && !HasExplicitBinding(output)) {
        points.SetConfigured(Category(), output, 0, 0);
        m_configured[k] = 0;
    }
    if (discardBackup) {
        m_backupHeld[k] = 0;
    } else if (m_backupHeld[k] && m_entries[k].nv != QLatin1String(kReleased)) {
        RestoreBackup(output);
        points.SetConfigured(Category(), output, 1, 1);
    }
}

// Unconfigured outputs can share one display text, so the name alone is not enough and the index
// must also show the point as configured. The first match wins; -1 means none.
int CRemoteOutputTable::FindOutput(const QString& displayName) const
{
    CIndexData points(m_context, TableId());
    for (int k = 0; k < kOutputs; ++k)
        if (!IsRioCommand(k) && m_names[std::size_t(k)] == displayName && points.IsConfigured(Category(), k))
            return k;
    return -1;
}

// Being configured does not count as being in use: an output that nothing refers to and no user
// has bound is offered again. The answer is -1 when none is left.
int CRemoteOutputTable::FindFreeOutput() const
{
    CIndexData points(m_context, TableId());
    for (int k = 0; k < kOutputs; ++k)
        if (!IsRioCommand(k) && points.GetReferenceCount(Category(), k) == 0 && !HasExplicitBinding(k))
            return k;
    return -1;
}

int CRemoteOutputTable::HasExplicitBinding(int output) const
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db || !Valid(output))
        return 0;
    for (const CNVBindDetails& row : pluginkit::NVBindings(*db, Self(), true, NVIndexOf(output)))
        if (row.Explicit_Binding == kUserBinding)
            return 1;
    return 0;
}

// The entry holds the variable's alias, while the helper takes its catalogue name, hence the
// lookup. Both controller records are read afresh, and if anything is missing the result is 0 with
// nothing bound.
int CRemoteOutputTable::BindOutput(const RemoteOutputEntry& entry)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CCorvexGenericDatabase* catalogue = m_context.GetGenericDatabase();
    ControllerData self, target;
    if (!db || !catalogue || !Valid(entry.output) || !Stored(*db, Self().Network_ID, Self().Controller_Name, self) ||
        !Stored(*db, Self().Network_ID, entry.controller, target))
        return 0;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(target.Controller_Type);
    nv.AliasNVName = entry.nv;
    if (!catalogue->GetNVDetailsFromGenDBSUsingAlias(nv))
        return 0;
    pluginkit::CNVBindHelper helper(short(target.Network_ID), m_context.m_pfnControllerChanged);
    return helper.BindNVsMarkingControllers(&self, &target, NVNameOf(entry.output), nv.NV_Name, 0, kServiceType,
                                            kRemoteOutputBinding);
}

// A failure does not stop the loop, so the remaining rows are still unbound and the result is 0.
// With codes 1, 0 and -301, the first row is left alone without counting as a failure and the
// other two are unbound. No rows at all gives 1.
int CRemoteOutputTable::UnbindOutputNV(int nvIndex)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return 0;
    int unbound = 1;
    for (const CNVBindDetails& row : pluginkit::NVBindings(*db, Self(), true, nvIndex)) {
        if (row.Explicit_Binding > 0)
            continue;
        ControllerData target;
        if (!pluginkit::ControllerByNode(*db, Self().Network_ID, row.Input_Subnet_ID, row.Input_Controller_ID, target) ||
            !UnbindTarget(nvIndex, target.Controller_Name,
                          pluginkit::NVPointText(target.Controller_Type, row.Input_NV_Index)))
            unbound = 0;
    }
    return unbound;
}

// The alias is turned into the index of the target's variable, since unbinding works by index on
// both sides.
int CRemoteOutputTable::UnbindTarget(int nvIndex, const QString& controller, const QString& alias)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CCorvexGenericDatabase* catalogue = m_context.GetGenericDatabase();
    ControllerData self, target;
    if (!db || !catalogue || !Stored(*db, Self().Network_ID, Self().Controller_Name, self) ||
        !Stored(*db, Self().Network_ID, controller, target))
        return 0;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(target.Controller_Type);
    nv.AliasNVName = alias;
    if (!catalogue->GetNVDetailsFromGenDBSUsingAlias(nv))
        return 0;
    pluginkit::CNVBindHelper helper(short(self.Network_ID), m_context.m_pfnControllerChanged);
    return helper.UnbindNVsMarkingControllers(&self, &target, nvIndex, nv.NV_Index);
}

int CRemoteOutputTable::Commit()
{
    m_rebound.clear();
    m_failures.clear();
    for (int k = 0; k < kOutputs; ++k)
        if (m_changed[std::size_t(k)] && !IsRioCommand(k) && !UnbindOutputNV(NVIndexOf(k)))
            m_failures << NVNameOf(k);
    // Binding starts only after all changed outputs have been unbound, so one output can take a
    // target that another gives up in the same save. An output whose unbinding failed is still
    // tried here.
    for (int k = 0; k < kOutputs; ++k) {
        const std::size_t i = std::size_t(k);
        if (!m_changed[i] || !m_configured[i] || IsRioCommand(k))
            continue;
        // Successes are only noted: the changed flags stay set until Committed, so that a refused
        // save can be repeated in full.
        if (BindOutput(m_entries[i]))
            m_rebound.push_back(k);
        else
            m_failures << NVNameOf(k) + QStringLiteral(" -> ") + m_names[i];
    }
    return m_failures.isEmpty() ? 1 : 0;
}

void CRemoteOutputTable::Committed()
{
    // Bound as they stand: a later save leaves them, and no cancelled dialog brings back what
    // they were bound to before.
    for (int k : m_rebound) {
        m_changed[std::size_t(k)] = 0;
        m_backupHeld[std::size_t(k)] = 0;
    }
    m_rebound.clear();
}

// Holds one step back only: a second save replaces the first. The output counts as unconfigured
// until the caller sets it again.
void CRemoteOutputTable::SaveBackup(int output)
{
    if (!Valid(output))
        return;
    const std::size_t k = std::size_t(output);
    m_backups[k] = m_entries[k];
    m_backupHeld[k] = 1;
    m_configured[k] = 0;
}

// The caller must check that a backup is held, or a blank or old entry would be copied. m_changed
// stays as it is, so a marked output is bound to the restored target on the next Commit.
void CRemoteOutputTable::RestoreBackup(int output)
{
    if (!Valid(output))
        return;
    const std::size_t k = std::size_t(output);
    m_entries[k] = m_backups[k];
    SetDisplayName(output);
    m_backupHeld[k] = 0;
    m_configured[k] = 1;
}

// Has no effect in the digital table. Dropping the changed flag and the backup leaves no pending
// edit that could later replace the module's binding.
void CRemoteOutputTable::MarkRioCommand(int output, const QString& module)
{
    if (!m_analog || !Valid(output))
        return;
    const std::size_t k = std::size_t(output);
    m_entries[k].controller = module;
    m_entries[k].unit = kRioCommand;
    SetDisplayName(output);
    m_configured[k] = 0;
    m_changed[k] = 0;
    m_backupHeld[k] = 0;
}

} // namespace vn36c
