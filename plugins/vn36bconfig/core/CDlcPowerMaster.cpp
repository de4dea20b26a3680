/*
 * Records which pulse meter is a network's power master and keeps the bindings between the VN36A
 * and VN36C controllers in step with that choice. ApplyPowerMasterSetting decides whether anything
 * has to change; a change first removes the old bindings, then updates the project database and
 * last builds the new ones. That order matters, because the building step reads the power master
 * back from the database and leaves out several links whose ends are already bound. All work is on
 * the network of the context's current controller.
 */
#include "CDlcPowerMaster.h"

#include "CBinderDLL.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDlcSheetData.h"
#include "CNVBindHelper.h"
#include "CVN36BContext.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "MasterBindings.h"

#include <vector>

namespace vn36b {

namespace {
using pluginkit::kCascadeIn;
using pluginkit::kCascadeOut;
const QString kTotalIn = pluginkit::kTotalPowerIn;

// The outcome of the lookup is not reported. Without a project database the caller gets a default
// record, so it has to judge by the fields, as CreatePowerMasterBindings does with a Subnet_ID of
// 0.
ControllerData RecordByName(int network, const QString& name)
{
    ControllerData record;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetControllerDetailsFromName(network, name, record);
    return record;
}

ControllerData RecordAt(int network, int subnet, int node)
{
    ControllerData record;
    // The address goes in before the lookup, which has nothing else to find the controller by.
    record.Network_ID = network;
    record.Subnet_ID = static_cast<unsigned char>(subnet);
    record.Controller_ID = static_cast<unsigned char>(node);
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->Get_controller(record);
    return record;
}

// An empty list can mean no such controllers or a failed read; pass read where the two must be
// told apart.
QStringList NamesOfType(int network, int type, bool* read = nullptr)
{
    QStringList names;
    const bool ok = m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->GetListOfControllersOfType(network, type, names);
    if (read)
        *read = ok;
    return names;
}

// Needs the project database to be open. Both callers make sure of it, one by a direct check, the
// other by stopping when its list was not read.
bool IsBound(const ControllerData& controller, const QString& nvName)
{
    return pluginkit::IsNVBound(*m_pDLLProjDbsPtr, controller, nvName);
}
} // namespace

CDlcPowerMaster::CDlcPowerMaster(CVN36BContext& context) : m_context(context) {}

// Makes one link from an output to an input. The callers here do not use the result, so a link
// reported as failed does not hold up the others.
short CDlcPowerMaster::Bind(const ControllerData& source, const ControllerData& destination, const QString& output,
                            const QString& input, int group) const
{
    pluginkit::CNVBindHelper helper(static_cast<short>(m_context.m_CurrentController.Network_ID),
                                    m_context.m_pfnControllerChanged);
    return helper.BindNVsMarkingControllers(&source, &destination, output, input, group, CBinderDLL::kUnacknowledged,
                                            kPowerMasterBindingOrigin);
}

ControllerData CDlcPowerMaster::SelectedPulseMeter() const
{
    return RecordByName(m_context.m_CurrentController.Network_ID, m_strPulseMeter);
}

// With the setting off, the role is dropped only if it was held before. With it on, bRemove takes
// the role away, and otherwise bindings are rebuilt only for a new meter: recorded 1/5 and
// selected 1/5 does nothing, selected 1/7 rebuilds.
bool CDlcPowerMaster::ApplyPowerMasterSetting(bool bRemove)
{
    if (!m_nPowerMaster)
        return !m_bWasPowerMaster || DropPowerMaster();
    const ControllerData selected = SelectedPulseMeter();
    if (bRemove)
        return MakePowerMaster(true);
    if (selected.Subnet_ID == m_nPowerMasterSubnet && selected.Controller_ID == m_nPowerMasterNode)
        return true;
    return MakePowerMaster(false);
}

bool CDlcPowerMaster::MakePowerMaster(bool bRemove)
{
    if (!m_pDLLProjDbsPtr)
        return false;
    const int network = m_context.m_CurrentController.Network_ID;
    // Comes first because links left from the old chain would make IsBound report their ends as
    // taken.
    RemovePowerMasterBindings();
    if (bRemove)
        return m_pDLLProjDbsPtr->RemovePowerMaster(network) != 0;
    const ControllerData selected = SelectedPulseMeter();
    // Has to precede CreatePowerMasterBindings, which takes the power master from the database and
    // not from the selection.
    if (!m_pDLLProjDbsPtr->UpdatePowerMaster(network, selected.Subnet_ID, selected.Controller_ID))
        return false;
    // A binding that cannot be made is simply missing; the engine's refusal refuses the store.
    CreatePowerMasterBindings();
    return true;
}

bool CDlcPowerMaster::DropPowerMaster()
{
    if (!m_pDLLProjDbsPtr)
        return false;
    RemovePowerMasterBindings();
    return m_pDLLProjDbsPtr->RemovePowerMaster(m_context.m_CurrentController.Network_ID) != 0;
}

// Fills the members as if the record were the selected meter and then takes the removing branch.
// It overwrites the settings held by this object and returns 1 whatever the outcome.
int CDlcPowerMaster::ReleasePowerMaster(const ControllerData& record)
{
    // With 0 here ApplyPowerMasterSetting would not get as far as looking at bRemove.
    m_nPowerMaster = 1;
    if (const CDlcSheetData* sheet = m_context.m_pCurrentDlcSheet) {
        m_nPowerMasterSubnet = sheet->m_DlcData.m_nPulseMeterSubnet;
        m_nPowerMasterNode = sheet->m_DlcData.m_nPulseMeterNode;
    }
    m_strPulseMeter = record.Controller_Name;
    ApplyPowerMasterSetting(true);
    return 1;
}

void CDlcPowerMaster::CreatePowerMasterBindings()
{
    if (!m_pDLLProjDbsPtr)
        return;
    const int network = m_context.m_CurrentController.Network_ID;
    unsigned char subnet = 0, node = 0;
    m_pDLLProjDbsPtr->GetPowerMaster(network, subnet, node);
    const ControllerData powerMaster = RecordAt(network, subnet, node);

    bool vn36aRead = false;
    std::vector<ControllerData> vn36a;
    for (const QString& name : NamesOfType(network, ctype::VN36A, &vn36aRead))
        vn36a.push_back(RecordByName(network, name));
    for (const auto& [from, to] : pluginkit::ChainLinks(vn36a))
        Bind(from, to, kCascadeOut, kCascadeIn, kCascadeGroup);
    // Every VN36A gets the total straight from the power master, besides its place in the cascade.
    if (vn36aRead)
        for (const ControllerData& manager : vn36a)
            Bind(powerMaster, manager, kCascadeOut, kTotalIn, kTotalPowerGroup);

    // Runs even if the VN36A list could not be read, and before the head is looked for, since its
    // links decide which cascade inputs are still free.
    BindVN36CCascadeChain(powerMaster);

    if (!vn36aRead)
        return;
    const QStringList plants = NamesOfType(network, ctype::VN36C);
    if (plants.isEmpty())
        return;
    // The chain's head: the first VN36C with a free cascade input, else the last one.
    ControllerData head = RecordByName(network, plants.last());
    // If P2 feeds P3 and P3 feeds the power master P1, only P2 has a free input, so P2 becomes the
    // head.
    for (const QString& name : plants) {
        const ControllerData plant = RecordByName(network, name);
        if (!IsBound(plant, kCascadeIn)) {
            head = plant;
            break;
        }
    }
    if (head.Subnet_ID == 0)
        return;
    // The first VN36A with a free cascade output joins the two chains, and the return keeps a
    // second one from being bound to the same input.
    for (const ControllerData& manager : vn36a)
        if (!IsBound(manager, kCascadeOut)) {
            Bind(manager, head, kCascadeOut, kCascadeIn, kCascadeGroup);
            return;
        }
}

void CDlcPowerMaster::BindVN36CCascadeChain(const ControllerData& powerMaster)
{
    const int network = m_context.m_CurrentController.Network_ID;
    bool read = false;
    const QStringList plants = NamesOfType(network, ctype::VN36C, &read);
    if (!read || plants.size() < 2)
        return;
    // The power master is kept out of the chain because the last of the others is bound to it at
    // the end.
    std::vector<ControllerData> others;
    for (const QString& name : plants)
        if (name != powerMaster.Controller_Name)
            others.push_back(RecordByName(network, name));
    // A link is made only if both of its ends are free, so existing bindings are left as they are.
    for (const auto& [from, to] : pluginkit::ChainLinks(others))
        if (!IsBound(from, kCascadeOut) && !IsBound(to, kCascadeIn))
            Bind(from, to, kCascadeOut, kCascadeIn, kCascadeGroup);
    if (!others.empty() && !IsBound(others.back(), kCascadeOut))
        Bind(others.back(), powerMaster, kCascadeOut, kCascadeIn, kCascadeGroup);
}

// Works on the chain outputs of the whole network, not just those of the current controller, with
// one helper for all removals.
void CDlcPowerMaster::RemovePowerMasterBindings()
{
    if (!m_pDLLProjDbsPtr)
        return;
    const int network = m_context.m_CurrentController.Network_ID;
    pluginkit::CNVBindHelper helper(static_cast<short>(network), m_context.m_pfnControllerChanged);
    pluginkit::RemoveBindingsFromOutputs(*m_pDLLProjDbsPtr, helper, network, pluginkit::PowerChainOutputs());
}

} // namespace vn36b
