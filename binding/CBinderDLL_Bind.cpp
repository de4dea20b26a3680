// Making a binding: the choice of connection kind and the turnaround, subnet/node and group
// bindings with their address-table entries, selector entries, memberships and groups.
//
// Every binding counts one binding on the membership of each of its controllers (once when both
// ends are on one controller); removing it counts one off each, so an entry is given back exactly
// when its last binding goes.
#include "CAddressTableEntry.h"
#include "CBinderDLL.h"
#include "CCorvexProjectDatabase.h"
#include "CNVConfigEntry.h"

#include <set>
#include <utility>
#include <vector>

namespace {

// Compared with CountFreeEntries on a table of 15, so at most five entries may be taken by
// anything that does not count as free.
constexpr int kMinFreeForSubnetNode = 10;
// The direction given to WriteNVEntry; the same 1 and 0 select output and input in
// ReadBindDetails.
constexpr unsigned char kOutput = 1;
constexpr unsigned char kInput = 0;
// EnterGroup lets an acknowledged group of 62 grow to 63 and refuses the next controller.
constexpr int kMaxAcknowledgedMembers = 63;
constexpr unsigned char kAcknowledgedSizeByte = 2;
// Lies outside 0 to 255, the range AddPairToGroup accepts, so a caller's group id cannot be
// mistaken for it.
constexpr int kNewGroup = -1;
constexpr int kLastGroupId = 255;

} // namespace

// Chooses the kind of connection from what the two NVs are bound to now. Two unbound NVs start a
// new connection; when one is bound, its binding type decides whether the other can share the
// selector and entry in use or the whole connection has to move to a group.
int CBinderDLL::AddPair()
{
    NVBindDetails source, destination;
    ReadBindDetails(source, destination);
    // Two bound ends are refused even when they are bound to each other; only the call with a
    // group id tells that case apart, with 2.
    if (source.Bound && destination.Bound)
        return 0;
    if (!source.Bound && !destination.Bound) {
        if (SameController())
            return TurnaroundBinding();
        CAddressTableEntry sourceTable(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, kTableSize);
        CAddressTableEntry destinationTable(m_nNetworkID, m_byDestSubnet, m_byDestNode, kTableSize);
        // Only the unacknowledged service can end up in the shared group. With 9 and 12 free
        // entries an unacknowledged pair goes to group 5, while an acknowledged pair still gets a
        // subnet/node binding and fails there if the source has no free entry.
        if ((sourceTable.CountFreeEntries() >= kMinFreeForSubnetNode
             && destinationTable.CountFreeEntries() >= kMinFreeForSubnetNode)
            || m_byServiceType != kUnacknowledged)
            return SubnetNodeBinding();
        // The member ids and the size matter only if the group has no binding yet, when NewGroup
        // receives them.
        return AddPairToGroup(kFallbackGroup, 0, 0, 0);
    }
    // Exactly one end is bound from here on.
    const NVBindDetails& bound = source.Bound ? source : destination;
    switch (bound.Binding_Type) {
    case kTurnaroundBinding:
        // On one controller a further input can join the output's turnaround binding, but a
        // further output for a bound input is refused. A partner on another controller cannot be
        // reached by a turnaround entry, so the connection becomes a group.
        if (SameController())
            return source.Bound ? ExtendTurnaround(source) : 0;
        return PromoteTurnaroundToGroup(source, destination);
    case kSubnetNodeBinding:
        if (!source.Bound)
            return AddSrcNvInSubnetNodeBinding(destination);
        // Another input of the controller the output already reaches shares its entry and selector.
        if (source.Input_Controller_ID == m_byDestNode && source.Input_Subnet_ID == m_byDestSubnet)
            return SubnetNodeWithSelector(static_cast<unsigned short>(source.NV_Selector_Alloted), true);
        // An NV entry names one address entry, and a subnet/node entry names one controller. An
        // output that has to reach a second controller therefore needs a group entry.
        return PromoteSubnetToGroup(source, destination, kNewGroup);
    case kGroupBinding:
        return AddOneNvToGroup(source, destination, bound.SN_or_Group);
    default:
        // A binding row of no known kind: nothing to extend.
        return 0;
    }
}

// The caller's group is used for unbound pairs and for subnet/node connections. A turnaround
// connection draws a new group or stays a turnaround, and an NV already in a group keeps that
// group, whatever groupId says. The member ids and groupSize reach NewGroup only.
int CBinderDLL::AddPairToGroup(int groupId, unsigned char sourceMember, unsigned char destinationMember,
                               unsigned char groupSize)
{
    // Has to come before the test for two bound ends, which would answer 0 for a pair bound to
    // each other.
    if (m_pDLLProjDbsPtr->Check_if_already_bound(m_nNetworkID, m_bySrcNode, m_byDestNode, m_nSrcNVIndex,
                                                 m_nDestNVIndex, m_bySrcSubnet, m_byDestSubnet))
        return 2;
    // The address entry holds the group in one byte, and the casts further on would turn 256 into
    // 0.
    if (groupId < 0 || groupId > kLastGroupId)
        return 0;
    NVBindDetails source, destination;
    ReadBindDetails(source, destination);
    if (source.Bound && destination.Bound)
        return 0;
    if (source.Bound || destination.Bound) {
        const NVBindDetails& bound = source.Bound ? source : destination;
        switch (bound.Binding_Type) {
        case kSubnetNodeBinding:
            // Moves the connection even where AddPair would have kept it subnet/node, such as a
            // second input on the controller the output already reaches.
            return PromoteSubnetToGroup(source, destination, groupId);
        case kTurnaroundBinding:
            if (SameController())
                return source.Bound ? ExtendTurnaround(source) : 0;
            return PromoteTurnaroundToGroup(source, destination);
        case kGroupBinding:
            return AddOneNvToGroup(source, destination, bound.SN_or_Group);
        default:
            return 0;
        }
    }
    // A group in use gains members through EnterGroup; an unused one gets its group row and first
    // memberships from NewGroup.
    if (m_pDLLProjDbsPtr->GroupIsAlreadyBound(m_nNetworkID, groupId))
        return AddTwoNvToGroup(groupId);
    return NewGroup(groupId, sourceMember, destinationMember, groupSize);
}

// Makes the first binding of a group: one selector for the pair, a group entry and membership for
// each controller, the group row and the binding row. A failure at any step returns 0 and leaves
// the undoing to the transaction.
int CBinderDLL::NewGroup(int groupId, unsigned char sourceMember, unsigned char destinationMember,
                         unsigned char groupSize)
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    short selector = 0;
    if (!db.Allocate_NewSelector(m_nNetworkID, selector))
        return 0;
    const auto group = static_cast<unsigned char>(groupId);
    // The entry of a controller for the group: the one it has already, else a free one.
    auto entryFor = [&](unsigned char subnet, unsigned char node, unsigned char member, unsigned char size,
                        unsigned char& index) {
        CAddressTableEntry table(m_nNetworkID, subnet, node, kTableSize);
        index = table.FindGroupEntry(group);
        if (index == CAddressTableEntry::kNoEntry)
            index = CAddressTableEntry(m_nNetworkID, subnet, node, kTableSize).FindFreeEntry();
        if (index == CAddressTableEntry::kNoEntry)
            return 0;
        return CAddressTableEntry(m_nNetworkID, subnet, node, index, kTableSize)
            .EncodeGroup(m_nDomainBit, group, member, size);
    };
    // The size goes into the address entry only for the acknowledged service; the other services
    // write 0.
    const unsigned char sizeByte = Acknowledged() ? groupSize : 0;
    unsigned char sourceIndex = 0, destinationIndex = 0;
    if (!entryFor(m_bySrcSubnet, m_bySrcNode, 0, sizeByte, sourceIndex))
        return 0;
    // Both ends on one controller share one entry, so no second one is taken from the table.
    if (SameController())
        destinationIndex = sourceIndex;
    else if (!entryFor(m_byDestSubnet, m_byDestNode, Acknowledged() ? 1 : 0, sizeByte, destinationIndex))
        return 0;
    // The common selector is what ties the input to the output; each NV points at the group entry
    // of its own controller.
    if (!WriteNVEntry(m_bySrcSubnet, m_bySrcNode, m_nSrcNVIndex, kOutput, selector, false, sourceIndex)
        || !WriteNVEntry(m_byDestSubnet, m_byDestNode, m_nDestNVIndex, kInput, selector, false, destinationIndex))
        return 0;
    if (!db.AddtoGroupMembershipTable(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, groupId, sourceIndex, sourceMember, 1))
        return 0;
    // One controller is one member, with one membership for both ends.
    if (!SameController()
        && !db.AddtoGroupMembershipTable(m_nNetworkID, m_byDestSubnet, m_byDestNode, groupId, destinationIndex,
                                         destinationMember, 1))
        return 0;
    // The size counts controllers, not NVs: a pair on one controller gives 1, a pair across two
    // gives 2.
    if (!db.AddtoGroupTable(m_nNetworkID, groupId, SameController() ? 1 : 2, m_byServiceType, 1, selector))
        return 0;
    return AddBindingRow(selector, groupId, kGroupBinding, m_nExplicit);
}

// A controller's turnaround bindings share one address entry, counted by its turnaround
// membership, while each new output gets its own selector. If the first pair takes entry 3 with a
// count of 1, a second pair of other NVs draws another selector, uses entry 3 again and brings the
// count to 2.
int CBinderDLL::TurnaroundBinding()
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    short selector = 0;
    if (!db.Allocate_NewSelector(m_nNetworkID, selector))
        return 0;
    unsigned char index = 0;
    const bool existing = db.TurnaroundMembershipExists(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, index);
    if (existing) {
        if (!db.IncrementTurnaroundBinding(m_nNetworkID, m_bySrcSubnet, m_bySrcNode))
            return 0;
    } else {
        CAddressTableEntry table(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, kTableSize);
        // The search leaves the table object on the entry it found, so EncodeTurnaround writes to
        // that entry. A second search in between would move it.
        index = table.FindFreeEntry();
        if (index == CAddressTableEntry::kNoEntry || !table.EncodeTurnaround())
            return 0;
    }
    if (!WriteNVEntry(m_bySrcSubnet, m_bySrcNode, m_nSrcNVIndex, kOutput, selector, true, index)
        || !WriteNVEntry(m_bySrcSubnet, m_bySrcNode, m_nDestNVIndex, kInput, selector, true, index))
        return 0;
    // The source controller stands for both ends, and -1 says that no group is involved.
    if (!db.AddtoBindingTable(m_nNetworkID, m_bySrcNode, m_bySrcNode, static_cast<short>(m_nSrcNVIndex),
                              static_cast<short>(m_nDestNVIndex), m_bySrcSubnet, m_bySrcSubnet, selector, -1,
                              kTurnaroundBinding, m_byServiceType, m_nExplicit))
        return 0;
    // An existing membership was counted up above, so only the first turnaround binding adds a
    // row, starting at 1.
    return existing ? 1 : db.AddtoTurnaroundMembershipTable(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, index, 1);
}

// The output already sends on its selector through the turnaround entry, so only the new input's
// NV entry is written. The membership must exist already; it is counted up because removing this
// binding later counts one off.
int CBinderDLL::ExtendTurnaround(const NVBindDetails& source)
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    const auto selector = static_cast<unsigned short>(source.NV_Selector_Alloted);
    unsigned char index = 0;
    if (!db.TurnaroundMembershipExists(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, index)
        || !db.IncrementTurnaroundBinding(m_nNetworkID, m_bySrcSubnet, m_bySrcNode))
        return 0;
    if (!WriteNVEntry(m_bySrcSubnet, m_bySrcNode, m_nDestNVIndex, kInput, selector, true, index))
        return 0;
    return db.AddtoBindingTable(m_nNetworkID, m_bySrcNode, m_bySrcNode, static_cast<short>(m_nSrcNVIndex),
                                static_cast<short>(m_nDestNVIndex), m_bySrcSubnet, m_bySrcSubnet,
                                static_cast<short>(selector), -1, kTurnaroundBinding, m_byServiceType, m_nExplicit);
}

int CBinderDLL::SubnetNodeBinding()
{
    short selector = 0;
    if (!m_pDLLProjDbsPtr->Allocate_NewSelector(m_nNetworkID, selector))
        return 0;
    return SubnetNodeWithSelector(static_cast<unsigned short>(selector), true);
}

// The input listens on one selector, so a further output has to send on that same selector. It is
// refused when another NV of the source controller already uses it, or when that cannot be found
// out. The input's NV entry is right as it stands, hence the false.
int CBinderDLL::AddSrcNvInSubnetNodeBinding(NVBindDetails& destination)
{
    const auto selector = static_cast<short>(destination.NV_Selector_Alloted);
    int inUse = 0;
    if (!m_pDLLProjDbsPtr->IsSelctorInUseOnSrcController(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, selector, inUse)
        || inUse)
        return 0;
    return SubnetNodeWithSelector(static_cast<unsigned short>(selector), false);
}

// Bindings from one controller to another share one address entry, whatever their selectors. With
// two bindings from A to B, A holds one subnet/node entry for B and a membership count of 2; a
// binding from A to C takes a second entry.
int CBinderDLL::SubnetNodeWithSelector(unsigned short selector, bool writeInput)
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    unsigned char index = 0;
    const bool existing =
        db.SubnetNodeMembershipExists(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, m_byDestSubnet, m_byDestNode, index);
    // The membership look-up has filled index, so the NV entry below points at the shared address
    // entry.
    if (existing) {
        if (!db.IncrementSubnetNodeBinding(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, m_byDestSubnet, m_byDestNode,
                                           index))
            return 0;
    } else {
        CAddressTableEntry table(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, kTableSize);
        index = table.FindFreeEntry();
        // EncodeSubnetNode writes to the entry FindFreeEntry stopped on. The entry belongs to the
        // sending controller and names the receiving one.
        if (index == CAddressTableEntry::kNoEntry || !table.EncodeSubnetNode(m_nDomainBit, m_byDestNode, m_byDestSubnet))
            return 0;
    }
    // Written even when the output is bound already: selector and entry stay the same, while
    // priority, service type and authentication become those of this binder.
    if (!WriteNVEntry(m_bySrcSubnet, m_bySrcNode, m_nSrcNVIndex, kOutput, selector, false, index))
        return 0;
    // The receiving end of a subnet/node binding needs no address entry.
    if (writeInput
        && !WriteNVEntry(m_byDestSubnet, m_byDestNode, m_nDestNVIndex, kInput, selector, false,
                         CNVConfigEntry::kNoAddress))
        return 0;
    if (!AddBindingRow(selector, 0, kSubnetNodeBinding, m_nExplicit))
        return 0;
    // A new membership starts at 1 for this binding; an existing one was counted up above.
    return existing ? 1
                    : db.AddtoSubnetNodeMembershipTable(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, m_byDestSubnet,
                                                        m_byDestNode, index, 1);
}

int CBinderDLL::PromoteSubnetToGroup(NVBindDetails& source, NVBindDetails& destination, int groupId)
{
    return PromoteToGroup(source, destination, groupId, false);
}

int CBinderDLL::PromoteTurnaroundToGroup(NVBindDetails& source, NVBindDetails& destination)
{
    return PromoteToGroup(source, destination, kNewGroup, true);
}

// Takes the old connection apart, builds it again in a group under a new selector, then adds this
// binder's pair. For A to B with C joining, A and B first form a group of size 2 with a count of 1
// each. AddOneNvToGroup then makes C a member, which brings the size to 3, and raises A's count to
// 2.
int CBinderDLL::PromoteToGroup(NVBindDetails& source, NVBindDetails& destination, int groupId, bool turnaround)
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    const NVBindDetails& bound = source.Bound ? source : destination;
    // The whole connection moves: every binding on the bound NV's selector, so that none of its
    // partners is left listening to a selector nobody sends on any more.
    std::vector<CNVBindDetails> moved;
    {
        // The query is narrowed by network only and the selector is compared here. The rows are
        // copied before the first RemovePair, because the loop that rebuilds them still needs
        // their ends after they are gone from the database.
        CNVBindDetails pattern;
        pattern.Network_ID = m_nNetworkID;
        std::vector<CNVBindDetails> all;
        db.QueryForBindingDetails(pattern, all, 0);
        for (const CNVBindDetails& row : all)
            if (row.NV_Selector_Alloted == bound.NV_Selector_Alloted && row.Binding_Type != kGroupBinding)
                moved.push_back(row);
    }
    // With no row to move there would be no connection for the new NV to join.
    if (moved.empty())
        return 0;
    // A set, because a controller can occur in several rows. One output with two inputs on the
    // same other controller gives two rows but two controllers, and this number becomes the size
    // of a new group.
    std::set<std::pair<int, int>> controllers;
    for (const CNVBindDetails& row : moved) {
        // Removing first gives back address entries that no other binding uses, so a controller
        // with a full table may still find room for the group entry.
        if (!RemovePair(static_cast<unsigned char>(row.Output_Controller_ID), static_cast<unsigned char>(row.Output_Subnet_ID),
                        row.Output_NV_Index, static_cast<unsigned char>(row.Input_Controller_ID),
                        static_cast<unsigned char>(row.Input_Subnet_ID), row.Input_NV_Index))
            return 0;
        controllers.insert({row.Output_Subnet_ID, row.Output_Controller_ID});
        controllers.insert({row.Input_Subnet_ID, row.Input_Controller_ID});
    }
    // Their address tables change: they need commissioning again.
    for (auto [subnet, node] : controllers) {
        const auto s = static_cast<unsigned char>(subnet);
        const auto n = static_cast<unsigned char>(node);
        // Controllers in state 0 are left as they are; the others are set to 1.
        if (db.GetControllerConfigState(m_nNetworkID, s, n) != 0 && !db.SetControllerConfigState(m_nNetworkID, s, n, 1))
            return 0;
    }

    short selector = 0;
    // Drawn after the removals, which have already given the old selector back if nothing else
    // carries it.
    if (!db.Allocate_NewSelector(m_nNetworkID, selector))
        return 0;
    bool existingGroup = false;
    if (turnaround || groupId == kNewGroup) {
        short drawn = -1;
        // drawn starts at -1, so a call that reports success without setting an id is still
        // caught.
        if (!db.AllocateNewGroupId(m_nNetworkID, drawn) || drawn < 0)
            return 0;
        groupId = drawn;
    } else {
        // The caller's group may have members already: the connection joins it.
        existingGroup = db.GroupIsAlreadyBound(m_nNetworkID, groupId) != 0;
    }
    // EnterGroup draws member ids for acknowledged groups, so a new group must be entered here
    // before the loop runs.
    if (!existingGroup && Acknowledged() && !db.Add_NetworkAndGroupId_To_Unique_Group_Member_Table(m_nNetworkID, groupId))
        return 0;

    for (const CNVBindDetails& row : moved) {
        const auto outNode = static_cast<unsigned char>(row.Output_Controller_ID);
        const auto outSubnet = static_cast<unsigned char>(row.Output_Subnet_ID);
        const auto inNode = static_cast<unsigned char>(row.Input_Controller_ID);
        const auto inSubnet = static_cast<unsigned char>(row.Input_Subnet_ID);
        unsigned char outIndex = 0, inIndex = 0;
        // A new group has no group row yet, so its size is not grown here but written in one go
        // after the loop. A group that exists already grows by one for each controller that was
        // not yet a member.
        if (!EnterGroup(outSubnet, outNode, groupId, existingGroup, outIndex))
            return 0;
        // A binding with both ends on one controller counts once on its membership, so EnterGroup
        // is not called again.
        if (outNode == inNode && outSubnet == inSubnet)
            inIndex = outIndex;
        else if (!EnterGroup(inSubnet, inNode, groupId, existingGroup, inIndex))
            return 0;
        if (!WriteNVEntry(outSubnet, outNode, row.Output_NV_Index, kOutput, selector, false, outIndex)
            || !WriteNVEntry(inSubnet, inNode, row.Input_NV_Index, kInput, selector, false, inIndex))
            return 0;
        // Each moved row keeps its own explicit flag but takes the service type of this binder.
        if (!db.AddtoBindingTable(m_nNetworkID, outNode, inNode, static_cast<short>(row.Output_NV_Index),
                                  static_cast<short>(row.Input_NV_Index), outSubnet, inSubnet, selector,
                                  static_cast<short>(groupId), kGroupBinding, m_byServiceType, row.Explicit_Binding))
            return 0;
    }
    if (!existingGroup
        && !db.AddtoGroupTable(m_nNetworkID, groupId, int(controllers.size()), m_byServiceType, 1, selector))
        return 0;

    // The records still describe the removed binding and its old selector. Reading again gives the
    // bound end its new selector, which AddOneNvToGroup passes to the NV that joins.
    ReadBindDetails(source, destination);
    return AddOneNvToGroup(source, destination, groupId);
}

// Needs exactly one bound end. The other end joins on the bound end's selector, so the members
// already receiving on it need no change to their NV entries.
int CBinderDLL::AddOneNvToGroup(NVBindDetails& source, NVBindDetails& destination, int groupId)
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    const bool destinationJoins = source.Bound != 0;
    const NVBindDetails& bound = destinationJoins ? source : destination;
    const auto selector = static_cast<short>(bound.NV_Selector_Alloted);
    // The joining controller receives the new NV entry and, if it is not a member yet, an address
    // entry. The bound controller only has its count raised.
    const unsigned char joinSubnet = destinationJoins ? m_byDestSubnet : m_bySrcSubnet;
    const unsigned char joinNode = destinationJoins ? m_byDestNode : m_bySrcNode;
    const unsigned char boundSubnet = destinationJoins ? m_bySrcSubnet : m_byDestSubnet;
    const unsigned char boundNode = destinationJoins ? m_bySrcNode : m_byDestNode;

    // A second output of one controller may not send on the group's selector. A controller whose
    // other input already receives on it is in the connection already: its new input joins too.
    if (!destinationJoins) {
        int inUse = 0;
        if (!db.IsSelctorInUseOnSrcController(m_nNetworkID, joinSubnet, joinNode, selector, inUse) || inUse)
            return 0;
    }

    unsigned char index = 0;
    // A controller that holds both ends is a member already, so only its entry index is needed.
    // EnterGroup would count the binding once, and the increment below a second time.
    if (SameController()) {
        if (!db.GetGroupAddressTableIndex(m_nNetworkID, boundSubnet, boundNode, groupId, index))
            return 0;
    } else if (!EnterGroup(joinSubnet, joinNode, groupId, true, index)) {
        return 0;
    }
    // Counts the bound end, which on a single controller is the only count for this binding.
    // Across two controllers EnterGroup has counted the joining side, so each membership gains
    // one.
    if (!db.IncrementGroupBinding(m_nNetworkID, boundSubnet, boundNode, groupId))
        return 0;
    // The bound NV already carries the selector and points at its group entry; only the joining NV
    // is written.
    if (!WriteNVEntry(joinSubnet, joinNode, destinationJoins ? m_nDestNVIndex : m_nSrcNVIndex,
                      destinationJoins ? kInput : kOutput, static_cast<unsigned short>(selector), false, index))
        return 0;
    return AddBindingRow(static_cast<unsigned short>(selector), groupId, kGroupBinding, m_nExplicit);
}

// Both NVs are unbound and the group has members, so the pair gets a selector of its own. The
// group's other connections keep theirs and share only the address entries and memberships.
int CBinderDLL::AddTwoNvToGroup(int groupId)
{
    short selector = 0;
    if (!m_pDLLProjDbsPtr->Allocate_NewSelector(m_nNetworkID, selector))
        return 0;
    unsigned char sourceIndex = 0, destinationIndex = 0;
    if (!EnterGroup(m_bySrcSubnet, m_bySrcNode, groupId, true, sourceIndex))
        return 0;
    // One controller enters once and uses the same entry for both ends.
    if (SameController())
        destinationIndex = sourceIndex;
    else if (!EnterGroup(m_byDestSubnet, m_byDestNode, groupId, true, destinationIndex))
        return 0;
    if (!WriteNVEntry(m_bySrcSubnet, m_bySrcNode, m_nSrcNVIndex, kOutput, selector, false, sourceIndex)
        || !WriteNVEntry(m_byDestSubnet, m_byDestNode, m_nDestNVIndex, kInput, selector, false, destinationIndex))
        return 0;
    return AddBindingRow(selector, groupId, kGroupBinding, m_nExplicit);
}

int CBinderDLL::EnterGroup(unsigned char subnet, unsigned char node, int groupId, bool growGroup, unsigned char& index)
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    // For a member this fills index and adds one to its binding count; the group's size, member id
    // and entry stay as they are.
    if (db.GetGroupAddressTableIndex(m_nNetworkID, subnet, node, groupId, index))
        return db.IncrementGroupBinding(m_nNetworkID, subnet, node, groupId);

    const auto group = static_cast<unsigned char>(groupId);
    // Without a membership the table may still hold an entry for this group. It is reused before a
    // free one is taken, so the group does not occupy two entries.
    index = CAddressTableEntry(m_nNetworkID, subnet, node, kTableSize).FindGroupEntry(group);
    if (index == CAddressTableEntry::kNoEntry)
        index = CAddressTableEntry(m_nNetworkID, subnet, node, kTableSize).FindFreeEntry();
    if (index == CAddressTableEntry::kNoEntry)
        return 0;
    short member = 0;
    unsigned char sizeByte = 0;
    if (Acknowledged()) {
        int size = 0;
        // The limit is tested only when the group's size grows here: 62 + 1 passes, 63 + 1 is
        // refused. While PromoteToGroup fills a new group there is no group row to read a size
        // from.
        if (growGroup && db.GetGroupBindingSize(m_nNetworkID, groupId, size) && size + 1 > kMaxAcknowledgedMembers)
            return 0;
        // Only acknowledged groups number their members; for the other services both member and
        // size byte stay 0.
        if (!db.AllocateNewGroupMemberIdForAGroup(m_nNetworkID, groupId, member) || member < 0)
            return 0;
        sizeByte = kAcknowledgedSizeByte;
    }
    // The count starts at 1 for the binding being made, so the caller must not count this
    // controller again.
    if (!db.AddtoGroupMembershipTable(m_nNetworkID, subnet, node, groupId, index, member, 1))
        return 0;
    if (growGroup && !db.IncrementGroupSize(m_nNetworkID, groupId))
        return 0;
    // The entry is written last, once the member id is known. If this fails, the membership row
    // and the larger size are undone with the transaction.
    return CAddressTableEntry(m_nNetworkID, subnet, node, index, kTableSize)
        .EncodeGroup(m_nDomainBit, group, static_cast<unsigned char>(member), sizeByte);
}
