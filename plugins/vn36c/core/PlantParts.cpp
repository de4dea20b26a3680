/*
 * Hands each configuration step on to the part's data object and adds the work that reaches beyond
 * one part. That work is refusing a store over an invalid digital input, saving the general-poll
 * points and committing the remote outputs' bindings, in an order that differs between the loop
 * kinds. Records are read and written through the one image set of the plant. Parts keep a
 * reference to the plant, and some also callbacks or pointers into it, so the plant must outlive
 * them.
 */
#include "PlantParts.h"

#include "CPlantConfiguration.h"
#include "LoopOutputRules.h"
#include "StoreScope.h"
#include "VN36CStrings.h"

namespace vn36c {

// Defined here because the header only forward-declares CPlantConfiguration and cannot call into
// it. The explicit instantiations at the end of the file make it available to other files.
template <class DataType> pluginkit::CImageSet& CCorePart<DataType>::Images()
{
    return m_plant.Images();
}

namespace {

// The controller of remote I/O slot 0-2, as the loops name a module's points.
auto ModuleNames(CPlantConfiguration& plant)
{
    // The lambda holds the plant by reference and asks for the name on each call, so a module
    // renamed later is named correctly. It also means that nothing is fetched from the remote
    // inputs while the part is being constructed.
    return [&plant](int slot) {
        QString name;
        plant.RemoteInputs().GetName(slot, name);
        return name;
    };
}

} // namespace

// --- Analog inputs ---

CAnalogInputsPart::CAnalogInputsPart(CPlantConfiguration& plant) : CCorePart(plant, plant.Context()) {}

int CAnalogInputsPart::ReadFromDatabase()
{
    return m_data.ReadFromDatabase(Images());
}

void CAnalogInputsPart::RegisterOwnPoints()
{
    m_data.RegisterOutputPoints();
}

void CAnalogInputsPart::RegisterPointReferences()
{
    m_data.RegisterPointReferences();
}

int CAnalogInputsPart::WriteToDatabase()
{
    return m_data.WriteToDatabase(Images());
}

void CAnalogInputsPart::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    // Both arguments pass through by reference, so whatever the data does to the number and the
    // table reaches the caller.
    m_data.WriteUserAttributeNames(next, table);
}

// --- Analog outputs ---

CAnalogOutputsPart::CAnalogOutputsPart(CPlantConfiguration& plant) : CCorePart(plant, plant.Context()) {}

// This part overrides neither the references step nor the one for user attribute names, so the
// versions of CPlantPart apply to it. The same holds for the digital outputs.
int CAnalogOutputsPart::ReadFromDatabase()
{
    return m_data.ReadFromDatabase(Images());
}

void CAnalogOutputsPart::RegisterOwnPoints()
{
    m_data.RegisterOutputPoints();
}

int CAnalogOutputsPart::WriteToDatabase()
{
    return m_data.WriteToDatabase(Images());
}

// --- Digital inputs ---

CDigitalInputsPart::CDigitalInputsPart(CPlantConfiguration& plant) : CCorePart(plant, plant.Context()) {}

int CDigitalInputsPart::ReadFromDatabase()
{
    return m_data.ReadFromDatabase(Images());
}

void CDigitalInputsPart::RegisterOwnPoints()
{
    m_data.RegisterPoints();
}

int CDigitalInputsPart::WriteToDatabase()
{
    // Input numbers start at 0, so a negative number means that none is invalid. The check comes
    // before the write: with an invalid input the method returns the answer of RefuseStore as 1 or
    // 0 and writes no records.
    if (const int invalid = m_data.FirstInvalidInput(); invalid >= 0)
        return pluginkit::RefuseStore(LoadString(IDS_DI_NOT_STORED).arg(DigitalInputLabel(invalid)),
                                      LoadString(IDS_DI_NOT_TAKEN))
                   ? 1
                   : 0;
    return m_data.WriteToDatabase(Images());
}

void CDigitalInputsPart::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_data.WriteUserAttributeNames(next, table);
}

// --- Digital outputs ---

CDigitalOutputsPart::CDigitalOutputsPart(CPlantConfiguration& plant) : CCorePart(plant, plant.Context()) {}

int CDigitalOutputsPart::ReadFromDatabase()
{
    return m_data.ReadFromDatabase(Images());
}

void CDigitalOutputsPart::RegisterOwnPoints()
{
    m_data.RegisterPoints();
}

int CDigitalOutputsPart::WriteToDatabase()
{
    return m_data.WriteToDatabase(Images());
}

// --- Set points ---

CSetpointsPart::CSetpointsPart(CPlantConfiguration& plant) : CCorePart(plant, plant.Context()) {}

// Set points have user attribute names but no override for point references, as is the case for
// the digital inputs.
int CSetpointsPart::ReadFromDatabase()
{
    return m_data.ReadFromDatabase(Images());
}

void CSetpointsPart::RegisterOwnPoints()
{
    m_data.RegisterPoints();
}

int CSetpointsPart::WriteToDatabase()
{
    return m_data.WriteToDatabase(Images());
}

void CSetpointsPart::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_data.WriteUserAttributeNames(next, table);
}

// --- Math functions ---

CMathFunctionsPart::CMathFunctionsPart(CPlantConfiguration& plant) : CCorePart(plant, plant.Context()) {}

int CMathFunctionsPart::ReadFromDatabase()
{
    return m_data.ReadFromDatabase(Images());
}

void CMathFunctionsPart::RegisterOwnPoints()
{
    m_data.RegisterOutputPoints();
}

void CMathFunctionsPart::RegisterPointReferences()
{
    m_data.RegisterPointReferences();
}

int CMathFunctionsPart::WriteToDatabase()
{
    m_plant.UpdateGeneralPollPoints(1);
    return m_data.WriteToDatabase(Images());
}

void CMathFunctionsPart::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_data.WriteUserAttributeNames(next, table);
}

std::uint16_t CMathFunctionsPart::GetFunctionOutputIndex(int function)
{
    return std::uint16_t(m_data.GetOutputPointIndex(short(function)));
}

// --- Start/stop loops ---

CStartStopLoopsPart::CStartStopLoopsPart(CPlantConfiguration& plant)
    : CCorePart(plant, plant.Context(), ModuleNames(plant))
{
}

int CStartStopLoopsPart::ReadFromDatabase()
{
    return m_data.ReadFromDatabase(Images());
}

void CStartStopLoopsPart::RegisterOwnPoints()
{
    m_data.RegisterOutputPoints();
}

void CStartStopLoopsPart::RegisterPointReferences()
{
    m_data.RegisterPointReferences();
}

int CStartStopLoopsPart::WriteToDatabase()
{
    // Saved ahead of the loops' own records, the reverse of the order the logic loops use.
    m_plant.SaveGeneralPollPoints();
    return m_data.WriteToDatabase(Images());
}

void CStartStopLoopsPart::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_data.WriteUserAttributeNames(next, table);
}

// --- Control loops ---

CFlexLoopsPart::CFlexLoopsPart(CPlantConfiguration& plant) : CCorePart(plant, plant.Context())
{
    // Unlike the callbacks from ModuleNames, this asks the plant during construction, so the plant
    // must be able to give out its remote tables before this part is made. The data gets pointers,
    // not copies, and so works on the same tables that the plant commits in WriteToDatabase.
    m_data.SetRemoteTables(&plant.RemoteAnalogOutputs(), &plant.RemoteInputs());
}

int CFlexLoopsPart::ReadFromDatabase()
{
    return m_data.ReadFromDatabase(Images());
}

void CFlexLoopsPart::RegisterOwnPoints()
{
    m_data.RegisterOutputPoints();
}

void CFlexLoopsPart::RegisterPointReferences()
{
    m_data.RegisterPointReferences();
}

int CFlexLoopsPart::WriteToDatabase()
{
    // The output check covers all loops and comes first because it can stop the store: a 0 at this
    // point means the poll points, the bindings and the loops' records have not been touched by
    // the steps below.
    if (!m_data.ApplyAllLoopOutputStates())
        return 0;
    // The steps run from left to right and the first failure skips the rest. What the earlier ones
    // saved is not undone here; that is left to the transaction around the store.
    if (!m_plant.SaveGeneralPollPoints() || !m_plant.CommitRemoteDigitalOutputs() ||
        !m_plant.CommitRemoteAnalogOutputs())
        return 0;
    // Comes last, so the loops' records are written only once the poll points and both kinds of
    // remote bindings have gone through.
    return m_data.WriteRecords(Images()) ? 1 : 0;
}

void CFlexLoopsPart::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_data.WriteUserAttributeNames(next, table);
}

std::vector<TablePoint> CFlexLoopsPart::GetConfiguredOutputs(int loop)
{
    return m_data.GetConfiguredOutputs(loop);
}

int CFlexLoopsPart::ApplyLoopOutputState(int loop)
{
    // A number outside 0 to kFlexLoops - 1 counts as success with nothing to do, which also keeps
    // it from being used to pick a loop below.
    if (loop < 0 || loop >= kFlexLoops)
        return status::Success;
    // The helper object lives for this one call and is given the part's current configurations and
    // parameters, so unsaved edits count.
    return LoopOutputs(m_plant.Context(), m_data.m_configs, m_data.m_params, loop).ApplyOutputState();
}

// --- Logic loops ---

CLogicLoopsPart::CLogicLoopsPart(CPlantConfiguration& plant)
    : CCorePart(plant, plant.Context(),
                LogicLoops::Sheet{ModuleNames(plant),
                                  [&plant](int output) { return plant.RemoteAnalogOutputs().IsRioCommand(output); }})
{
}

int CLogicLoopsPart::ReadFromDatabase()
{
    return m_data.ReadFromDatabase(Images());
}

void CLogicLoopsPart::RegisterOwnPoints()
{
    m_data.RegisterOutputPoints();
}

void CLogicLoopsPart::RegisterPointReferences()
{
    m_data.RegisterPointReferences();
}

int CLogicLoopsPart::WriteToDatabase()
{
    // The loops go first here: if they fail, neither the general-poll points nor the remote
    // bindings are touched.
    if (!m_data.WriteToDatabase(Images()))
        return 0;
    // The bindings are committed only when the general-poll points were saved; either failure
    // makes the result 0.
    return m_plant.SaveGeneralPollPoints() && m_plant.CommitRemoteDigitalOutputs() ? 1 : 0;
}

void CLogicLoopsPart::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_data.WriteUserAttributeNames(next, table);
}

std::uint16_t CLogicLoopsPart::GetBlockOutputIndex(int blockType, int loop, int block)
{
    return m_data.GetOutputPointIndex(short(blockType), short(loop), short(block));
}

// One line per data type, placed after the definition of Images() because the template must be
// complete here. Other files see only its declaration and link against these, so a new part needs
// its own line.
template class CCorePart<AnalogInputs>;
template class CCorePart<AnalogOutputs>;
template class CCorePart<DigitalInputs>;
template class CCorePart<DigitalOutputs>;
template class CCorePart<Setpoints>;
template class CCorePart<MathFunctions>;
template class CCorePart<StartStopLoops>;
template class CCorePart<FlexLoops>;
template class CCorePart<LogicLoops>;

} // namespace vn36c
