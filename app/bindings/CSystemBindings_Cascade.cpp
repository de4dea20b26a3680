// The cascade chain: each VN36A and VN36C passes its value from "nvoCascadeOut" to the
// "nviCascadeIn" of the next, up to the network's power master. With a VN36A master the VN36C come
// first, newest at the head, then the other VN36A in list order; with a VN36C master the VN36A come
// first in list order, then the VN36C, a new one just before the master.
#include "CSystemBindings.h"

#include "CBinderDLL.h"
#include "CController.h"
#include "MasterBindings.h"
#include "SystemBindingContext.h"

#include <array>
#include <set>
#include <vector>

using bindinglookups::Master;

namespace {

using pluginkit::kCascadeGroup;
constexpr int kVN36AMasterChain = 1;
constexpr int kVN36CMasterChain = -502;
// A network holds at most four VN36A.
constexpr std::size_t kVN36ASlots = 4;

const QString kOut = pluginkit::kCascadeOut;
const QString kIn = pluginkit::kCascadeIn;

using Slot = std::optional<ControllerData>;

void bind(SystemBindingContext& context, const ControllerData& from, const ControllerData& to, int explicitValue)
{
    context.Helper().BindNVs(from, to, kOut, kIn, kCascadeGroup, CBinderDLL::kUnacknowledged, explicitValue);
}
void unbind(SystemBindingContext& context, const ControllerData& from, const ControllerData& to)
{
    context.Helper().UnbindNVsByName(from, to, kOut, kIn);
}

// The VN36A besides the power master (and besides the one being added or deleted), in list order; a
// name whose object the open network lacks is left out.
std::vector<ControllerData> chainMembers(SystemBindingContext& context, const QString& master, const QString& leftOut)
{
    std::vector<ControllerData> members;
    for (const QString& name : context.Names(ctype::VN36A)) {
        if (name == master || name == leftOut)
            continue;
        if (const auto record = context.Listed(name))
            members.push_back(*record);
    }
    return members;
}

// The records of the VN36A of the network, but leftOut, in list order.
std::array<Slot, kVN36ASlots> vn36aRecords(SystemBindingContext& context, const QString& leftOut = QString())
{
    std::array<Slot, kVN36ASlots> places;
    std::size_t used = 0;
    for (const QString& name : context.Names(ctype::VN36A)) {
        if (name == leftOut)
            continue;
        if (used == places.size())
            break;
        places[used++] = context.Record(name);
    }
    return places;
}

std::optional<ControllerData> powerMasterOfChain(SystemBindingContext& context)
{
    auto master = context.Master(Master::Power);
    if (!master || master->Controller_Name.isEmpty())
        return std::nullopt;
    return master;
}

} // namespace

void CSystemBindings::UpdateCascadeChainBindings(CSubnet& subnet, CController& changed)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return;
    const auto master = powerMasterOfChain(context);
    if (!master || master->Controller_Type == ctype::VN36C)
        return;
    // A deleted VN36A has left the list already; an added one takes its place in list order.
    (void)changed;
    for (const auto& [from, to] : pluginkit::ChainLinks(chainMembers(context, master->Controller_Name, QString()),
                                                        &*master))
        bind(context, from, to, kVN36AMasterChain);

    // The VN36C part's tail feeds the head of the VN36A part.
    std::optional<ControllerData> tail;
    for (const QString& name : context.Names(ctype::VN36C))
        if (const auto vn36c = context.Listed(name); vn36c && context.Free(*vn36c, kOut)) {
            tail = vn36c;
            break;
        }
    if (!tail)
        return;
    const QString firstKept = [&] {
        for (const QString& name : context.Names(ctype::VN36A))
            if (name != master->Controller_Name)
                return name;
        return QString();
    }();
    const auto head = context.Listed(firstKept.isEmpty() ? master->Controller_Name : firstKept);
    if (head && context.Free(*head, kIn))
        bind(context, *tail, *head, kVN36AMasterChain);
}

void CSystemBindings::RemoveCascadeChainBindings(CSubnet& subnet, CController& changed)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return;
    const auto master = powerMasterOfChain(context);
    if (!master)
        return;
    // A VN36A being added is left out by name, so the link between its neighbours goes too and the
    // chain is rebuilt in list order without a fork.
    for (const auto& [from, to] :
         pluginkit::ChainLinks(chainMembers(context, master->Controller_Name, changed.GetName()), &*master))
        unbind(context, from, to);

    for (const QString& name : context.Names(ctype::VN36C)) {
        const auto vn36c = context.Listed(name);
        if (!vn36c)
            continue;
        const auto row = context.Bound(*vn36c, kOut);
        if (!row)
            continue;
        if (const auto next = context.ListedAt(row->Input_Subnet_ID, row->Input_Controller_ID);
            next && next->Controller_Type == ctype::VN36A)
            unbind(context, *vn36c, *next);
    }
}

void CSystemBindings::BindNewControllerToCascadeChain(CSubnet& subnet, CController& added)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return;
    const QStringList vn36cs = context.Names(ctype::VN36C);
    unsigned char masterSubnet = 0, masterNode = 0;
    if (!context.Db().GetPowerMaster(context.Network(), masterSubnet, masterNode) || masterNode == 0)
        return;
    const auto newcomer = context.Record(added.GetName());
    if (!newcomer)
        return;
    // The first VN36C becomes the VN36C part and feeds the VN36A part's head; a later one becomes the
    // new head of the VN36C part.
    const bool onlyOne = vn36cs.size() == 1;
    for (const QString& name : onlyOne ? context.Names(ctype::VN36A) : vn36cs) {
        if (name == added.GetName())
            continue;
        if (const auto next = context.Listed(name); next && context.Free(*next, kIn)) {
            bind(context, *newcomer, *next, kVN36AMasterChain);
            return;
        }
    }
}

void CSystemBindings::BindCascadeChainOnAdd(CSubnet& subnet, CController& added, const ControllerData& powerMaster)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return;
    unsigned char masterSubnet = 0, masterNode = 0;
    context.Db().GetPowerMaster(context.Network(), masterSubnet, masterNode);
    if (masterSubnet == 0 && masterNode == 0)
        return;
    const auto newcomer = context.Record(added.GetName());
    const auto master = context.Record(powerMaster.Controller_Name);
    if (!newcomer || !master)
        return;
    // The new VN36C goes just before the master: whatever fed the master now feeds it.
    if (const auto row = context.Bound(*master, kIn))
        if (const auto previous = context.RecordAt(row->Output_Subnet_ID, row->Output_Controller_ID)) {
            unbind(context, *previous, *master);
            bind(context, *previous, *newcomer, kVN36CMasterChain);
        }
    bind(context, *newcomer, *master, kVN36CMasterChain);
}

void CSystemBindings::ReleaseCascadeSources(CSubnet& subnet, CController& vn36a)
{
    if (vn36a.GetControllerType() != ctype::VN36A)
        return;
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return;
    const auto places = vn36aRecords(context, vn36a.GetName());
    for (std::size_t k = 0; k + 1 < places.size(); ++k)
        if (places[k] && places[k + 1])
            unbind(context, *places[k], *places[k + 1]);
    for (const QString& name : context.Names(ctype::VN36C)) {
        const auto vn36c = context.Record(name);
        if (!vn36c)
            continue;
        if (const auto row = context.Bound(*vn36c, kIn))
            if (const auto source = context.RecordAt(row->Output_Subnet_ID, row->Output_Controller_ID);
                source && source->Controller_Type == ctype::VN36A)
                unbind(context, *source, *vn36c);
    }
}

void CSystemBindings::BindCascadeToPowerMaster(CSubnet& subnet, CController&, const ControllerData&)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return;
    const auto places = vn36aRecords(context);
    if (!places[0])
        return;
    for (std::size_t k = 0; k + 1 < places.size(); ++k)
        if (places[k] && places[k + 1])
            bind(context, *places[k], *places[k + 1], kVN36CMasterChain);
    std::optional<ControllerData> head;
    for (const QString& name : context.Names(ctype::VN36C))
        if (const auto vn36c = context.Record(name); vn36c && context.Free(*vn36c, kIn)) {
            head = vn36c;
            break;
        }
    if (!head)
        return;
    for (const Slot& slot : places)
        if (slot && context.Free(*slot, kOut)) {
            bind(context, *slot, *head, kVN36CMasterChain);
            return;
        }
}

int CSystemBindings::UnbindControllerFromCascadeChain(CSubnet& subnet, CController& deleted)
{
    if (deleted.GetControllerType() != ctype::VN36C)
        return 1;
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 1;
    const auto self = context.Record(deleted.GetName());
    if (!self)
        return 1;
    const auto out = context.Bound(*self, kOut);
    const auto next = out ? context.ListedAt(out->Input_Subnet_ID, out->Input_Controller_ID) : std::nullopt;
    if (!next)
        return 1;
    unbind(context, *self, *next);
    const auto in = context.Bound(*self, kIn);
    const auto previous = in ? context.ListedAt(in->Output_Subnet_ID, in->Output_Controller_ID) : std::nullopt;
    if (!previous)
        return 1;
    unbind(context, *previous, *self);
    bind(context, *previous, *next, kVN36AMasterChain);
    return 1;
}

int CSystemBindings::RelinkCascadeChainAfterDelete(CSubnet& subnet)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 1;
    // The indexes of the VN36C's output and the VN36A's input, from the catalogue.
    const auto output = bindinglookups::nvByName(ctype::VN36C, kOut);
    const auto input = bindinglookups::nvByName(ctype::VN36A, kIn);
    if (!output || !input)
        return 1;
    for (const QString& name : context.Names(ctype::VN36C)) {
        const auto vn36c = context.Listed(name);
        if (!vn36c)
            continue;
        NVBindDetails row;
        if (!context.Db().GetSrcNvBindDetails(context.Network(), vn36c->Subnet_ID, vn36c->Controller_ID,
                                              output->NV_Index, row) ||
            row.Input_NV_Index != input->NV_Index)
            continue;
        QString nextName;
        if (!context.Db().GetControllerNameFromID(context.Network(), static_cast<unsigned char>(row.Input_Subnet_ID),
                                                  static_cast<unsigned char>(row.Input_Controller_ID), nextName))
            continue;
        if (const auto next = context.Listed(nextName))
            unbind(context, *vn36c, *next);
    }
    return 1;
}

int CSystemBindings::CloseCascadeChainOnDelete(CSubnet& subnet)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 1;
    const auto places = vn36aRecords(context);
    for (std::size_t k = 0; k + 1 < places.size(); ++k)
        if (places[k] && places[k + 1])
            unbind(context, *places[k], *places[k + 1]);
    const auto master = context.Master(Master::Power);
    if (!master)
        return 1;
    for (const Slot& slot : places)
        if (slot)
            context.Helper().UnbindNVsByName(*master, *slot, kOut, QStringLiteral("nviKWTotalIn"));

    // Upstream from the master up to and including the first link out of a VN36A; a chain that
    // loops back ends where it has been before.
    std::set<std::pair<int, int>> visited{{master->Subnet_ID, master->Controller_ID}};
    ControllerData current = *master;
    while (const auto row = context.Bound(current, kIn)) {
        const auto source = context.RecordAt(row->Output_Subnet_ID, row->Output_Controller_ID);
        if (!source)
            break;
        unbind(context, *source, current);
        if (source->Controller_Type == ctype::VN36A || !visited.insert({source->Subnet_ID, source->Controller_ID}).second)
            break;
        current = *source;
    }
    return 1;
}

int CSystemBindings::RemovePowerMaster(CSubnet& subnet)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 1;
    const auto master = context.Master(Master::Power);
    if (!master || master->Controller_Type != ctype::VN36C)
        return 1;
    CloseCascadeChainOnDelete(subnet);
    return context.Db().RemovePowerMaster(context.Network());
}
