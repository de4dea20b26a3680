/*
 * Walks the page orders and calls the matching step on whatever Part() returns, so a page without
 * a part is skipped and does not count as a failure. Reading fills the parts and the shared
 * tables, registration then enters points before the references to them, and a store runs
 * WriteParts before WriteShared. In the read and write steps zero means failure, and the first
 * failure ends the step. Bookkeeping that depends on the fate of a store is left to callbacks. The
 * remaining methods pass questions and changes on to the part or shared table concerned.
 */
#include "CPlantConfiguration.h"

#include "CImageSet.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "PluginRules.h"
#include "SheetPages.h"
#include "SheetStore.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "VN36CStrings.h"

namespace vn36c {

// The flag is derived from the current controller's Network_ID, so the context must hold that
// controller before construction. m_remoteInputs takes m_remoteAnalogOutputs by name and relies on
// its being declared, and so constructed, earlier. Part() and Images() are still pure virtual here
// and must not be called from this body.
CPlantConfiguration::CPlantConfiguration(CVN36CContext& context)
    : m_context(context), m_remoteDigitalOutputs(context, 0), m_remoteAnalogOutputs(context, 1),
      m_remoteInputs(context, m_remoteAnalogOutputs), m_networkPoints(context), m_generalPoll(context)
{
    m_context.m_pPropertySheet = this;
    m_context.m_byDomainIndexBit = pluginkit::DeriveNodeAddressFlag(m_context.m_CurrentController.Network_ID);
}

CPlantConfiguration::~CPlantConfiguration()
{
    // Another configuration built on the same context since then has put its own pointer here, and
    // that one must stay.
    if (m_context.m_pPropertySheet == this)
        m_context.m_pPropertySheet = nullptr;
}

// The message shown is the failing page's own text. Nothing is rolled back here for the parts read
// before it.
int CPlantConfiguration::ReadParts(std::span<const int> order)
{
    for (int index : order) {
        CPlantPart* part = Part(index);
        if (part && !part->ReadFromDatabase()) {
            platform::MessageBox(LoadString(SheetPageAt(index).readFailure), platform::MB_OK | platform::MB_ICONERROR);
            return 0;
        }
    }
    return 1;
}

int CPlantConfiguration::ReadIOPages()
{
    return ReadParts(ReadIoOrder());
}

// Only the general-poll read decides the result; what the steps before it return, if anything, is
// not looked at.
int CPlantConfiguration::InitRemoteTables()
{
    m_remoteDigitalOutputs.ReadFromBindings();
    m_remoteAnalogOutputs.ReadFromBindings();
    m_remoteInputs.RegisterPoints();
    m_remoteInputs.ReadFromUserAttributes();
    m_networkPoints.RegisterPoints();
    m_networkPoints.ReadUnits();
    return m_generalPoll.ReadFromDatabase();
}

int CPlantConfiguration::ReadProgramPages()
{
    return ReadParts(ReadProgramOrder());
}

void CPlantConfiguration::RegisterIOPoints()
{
    for (int index : ReadIoOrder())
        if (CPlantPart* part = Part(index))
            part->RegisterOwnPoints();
}

// RegisterIOPoints has to run before this: registering the I/O points afterwards would empty the
// references entered here.
void CPlantConfiguration::RegisterAllPoints()
{
    // Points before references: registering a point empties its references.
    for (int index : ProgramPointsOrder())
        if (CPlantPart* part = Part(index))
            part->RegisterOwnPoints();
    for (int index : ProgramReferencesOrder())
        if (CPlantPart* part = Part(index))
            part->RegisterPointReferences();
    // The analog inputs' references are entered apart from the ordered pages and last, when no
    // registration in this method can empty them any more.
    if (CPlantPart* inputs = Part(page::AnalogInputs))
        inputs->RegisterPointReferences();
}

// Shows no message itself, unlike ReadParts, because the failing part has already told the user.
int CPlantConfiguration::WriteParts()
{
    for (int index : WriteOrder())
        if (CPlantPart* part = Part(index); part && !part->WriteToDatabase())
            return 0;
    return 1;
}

int CPlantConfiguration::WriteShared()
{
    // Lives until the function returns, so it spans all the writes below.
    const StoringScope storing(LoadString(IDS_STORING_SHARED));
    // The control-loops part commits the remote outputs among its writes; a configuration without it
    // does.
    if (!Part(page::ControlLoops) && (!CommitRemoteDigitalOutputs() || !CommitRemoteAnalogOutputs()))
        return 0;
    // Evaluated left to right and cut short: when the units fail, neither the poll points nor the
    // attribute table is attempted.
    if (!m_networkPoints.WriteUnits() || !SaveGeneralPollPoints() || !WriteUserAttributeTable())
        return 0;
    WriteSendTimes(Images(), m_context.m_nRefreshTime, m_context.m_nFailureDetectTime);
    return 1;
}

namespace {

// On failure the message lists the table's failures one to a line, and the result of RefuseStore
// is handed back as this step's result.
int CommitRemoteOutputs(CRemoteOutputTable& outputs)
{
    if (!outputs.Commit())
        return pluginkit::RefuseStore(QString(),
                                      LoadString(IDS_REMOTE_OUTPUTS_NOT_BOUND).arg(outputs.Failures().join('\n')));
    // The table is marked committed only once the store is kept, since a later step can still
    // refuse it. The callback refers to the caller's table, not to a local, so that table must
    // outlive the store.
    pluginkit::WhenKept([&outputs] { outputs.Committed(); });
    return 1;
}

} // namespace

int CPlantConfiguration::CommitRemoteDigitalOutputs()
{
    return CommitRemoteOutputs(m_remoteDigitalOutputs);
}

int CPlantConfiguration::CommitRemoteAnalogOutputs()
{
    return CommitRemoteOutputs(m_remoteAnalogOutputs);
}

int CPlantConfiguration::SaveGeneralPollPoints()
{
    // Registered before the write, so a refusal from here on makes the table forget it. Otherwise
    // the next store would take the points as already written and skip them.
    pluginkit::UndoIfRefused([this] { m_generalPoll.ForgetWritten(); });
    return m_generalPoll.WriteToDatabase();
}

int CPlantConfiguration::WriteUserAttributeTable()
{
    // Pairs each page's first entry number with the callback that writes from there. The callbacks
    // copy the part pointer because the loop variable ends with its iteration, before the rebuild
    // gets the list.
    std::vector<AttributeWriterAt> writers;
    for (int index : AttributeOrder())
        if (CPlantPart* part = Part(index))
            writers.push_back({SheetPageAt(index).firstAttributeEntry,
                               [part](int& next, nametables::UserAttributeTable& table) {
                                   part->WriteUserAttributeNames(next, table);
                               }});
    // The remote inputs belong to no page, so their writer is added by hand with its own first
    // entry.
    writers.push_back({kRemoteInputFirstEntry, [this](int& next, nametables::UserAttributeTable& table) {
                           m_remoteInputs.WriteUserAttributeEntries(next, table);
                       }});
    return RebuildUserAttributeTable(m_context.m_CurrentController, writers) ? 1 : 0;
}

std::vector<TablePoint> CPlantConfiguration::LoopConfiguredOutputs(int loop)
{
    CPlantPart* loops = Part(page::ControlLoops);
    return loops ? loops->GetConfiguredOutputs(loop) : std::vector<TablePoint>{};
}

// Index 0 is the unconfigured point of every table, so without a math page each function answers
// as having no output.
std::uint16_t CPlantConfiguration::MathFunctionOutputIndex(int function)
{
    CPlantPart* math = Part(page::MathFunctions);
    return math ? math->GetFunctionOutputIndex(function) : 0;
}

std::uint16_t CPlantConfiguration::LogicBlockOutputIndex(int blockType, int loop, int block)
{
    CPlantPart* logic = Part(page::LogicLoops);
    return logic ? logic->GetBlockOutputIndex(blockType, loop, block) : 0;
}

int CPlantConfiguration::ApplyLoopOutputState(int loop)
{
    CPlantPart* loops = Part(page::ControlLoops);
    return loops ? loops->ApplyLoopOutputState(loop) : 0;
}

// Null for the two input tables, which makes the callers below do nothing for them. The parameter
// does not hide the namespace of the same name, because a name before :: is looked up only among
// namespaces, types and templates.
CRemoteOutputTable* CPlantConfiguration::RemoteOutputs(short table)
{
    if (table == table::AnalogOutputs)
        return &m_remoteAnalogOutputs;
    return table == table::DigitalOutputs ? &m_remoteDigitalOutputs : nullptr;
}

void CPlantConfiguration::ReleaseRemoteOutput(short table, int output)
{
    // Nothing uses the output any more: it is free, and no cancel brings its target back.
    if (CRemoteOutputTable* outputs = RemoteOutputs(table)) {
        outputs->SetConfigured(output, 0);
        outputs->SetEntry({short(output), QString(), LoadString(IDS_UNCONFIGURED), 0});
    }
}

// Unlike ReleaseRemoteOutput, this does not replace the output's entry with an empty one.
void CPlantConfiguration::MarkRemoteOutputUnconfigured(short table, int output)
{
    if (CRemoteOutputTable* outputs = RemoteOutputs(table))
        outputs->SetConfigured(output, 0);
}

void CPlantConfiguration::UpdateGeneralPollPoints(int keep)
{
    m_generalPoll.RefreshAll(keep);
}

void CPlantConfiguration::UpdateRemoteDigitalOutputs(int discardBackup)
{
    m_remoteDigitalOutputs.RefreshAll(discardBackup);
}

void CPlantConfiguration::UpdateRemoteAnalogOutputs(int discardBackup)
{
    m_remoteAnalogOutputs.RefreshAll(discardBackup);
}

} // namespace vn36c
