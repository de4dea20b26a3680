// Removing a binding: its row, the counts on the entries it used, and whatever it alone held: the
// address-table entries, the NVs' selector entries, the selector, the member and group ids.
#include "CAddressTableEntry.h"
#include "CBinderDLL.h"
#include "CCorvexProjectDatabase.h"

namespace {

constexpr unsigned char kOutput = 1;
constexpr unsigned char kInput = 0;
constexpr unsigned short kNoSelector = 0xFFFF;
// Group ids below this one are the network's own and never go back to the pool.
constexpr int kFirstPooledGroup = 20;

} // namespace

int CBinderDLL::RemovePair(unsigned char outputNode, unsigned char outputSubnet, int outputNV, unsigned char inputNode,
                           unsigned char inputSubnet, int inputNV)
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    NVBindDetails output, input;
    db.GetSrcNvBindDetails(m_nNetworkID, outputSubnet, outputNode, outputNV, output);
    db.GetDestNvBindDetails(m_nNetworkID, inputSubnet, inputNode, inputNV, input);
    const short selector = db.Checkifselectoralloted(m_nNetworkID, outputNode, inputNode, outputNV, inputNV,
                                                     outputSubnet, inputSubnet);
    if (static_cast<unsigned short>(selector) == kNoSelector)
        return 0;
    if (!db.RemovefromBindingTable(m_nNetworkID, outputNode, inputNode, static_cast<short>(outputNV),
                                   static_cast<short>(inputNV), outputSubnet, inputSubnet, selector, 0))
        return 0;

    switch (output.Binding_Type) {
    case kSubnetNodeBinding: {
        unsigned char index = 0;
        int remaining = 0;
        if (!db.GetSubnetNodeAddressTableIndex(m_nNetworkID, outputSubnet, outputNode, inputSubnet, inputNode, index)
            || !db.DecrementSubnetNodeBinding(m_nNetworkID, outputSubnet, outputNode, inputSubnet, inputNode, index,
                                              remaining))
            return 0;
        if (remaining == 0 && !CAddressTableEntry(m_nNetworkID, outputSubnet, outputNode, index, kTableSize).ClearEntry())
            return 0;
        if (!ReleaseUnboundEnds(outputSubnet, outputNode, outputNV, inputSubnet, inputNode, inputNV, selector))
            return 0;
        break;
    }
    case kGroupBinding: {
        const int groupId = output.SN_or_Group;
        // Member ids belong to the service the binding was made with, whatever this binder's is.
        const bool acknowledged = output.Service_Type == kAcknowledged;
        if (!LeaveGroup(outputSubnet, outputNode, groupId, acknowledged))
            return 0;
        if ((outputNode != inputNode || outputSubnet != inputSubnet)
            && !LeaveGroup(inputSubnet, inputNode, groupId, acknowledged))
            return 0;
        // The group row goes with its last member; its id then goes back to the pool.
        if (groupId != kFallbackGroup && groupId >= kFirstPooledGroup
            && !db.GroupIsAlreadyBound(m_nNetworkID, groupId)
            && !db.SetGroupId_AsDeleted_In_UniqueGroup_Table(m_nNetworkID, groupId))
            return 0;
        if (!ReleaseUnboundEnds(outputSubnet, outputNode, outputNV, inputSubnet, inputNode, inputNV, selector))
            return 0;
        break;
    }
    case kTurnaroundBinding: {
        unsigned char index = 0;
        int remaining = 0;
        if (!db.GetTurnaroundAddressTableIndex(m_nNetworkID, outputSubnet, outputNode, index)
            || !db.DecrementTurnaroundBinding(m_nNetworkID, outputSubnet, outputNode, remaining))
            return 0;
        if (remaining == 0 && !CAddressTableEntry(m_nNetworkID, outputSubnet, outputNode, index, kTableSize).ClearEntry())
            return 0;
        if (!ReleaseUnboundEnds(outputSubnet, outputNode, outputNV, inputSubnet, inputNode, inputNV, selector))
            return 0;
        break;
    }
    default:
        break;
    }
    return 1;
}

int CBinderDLL::ReleaseUnboundEnds(unsigned char outputSubnet, unsigned char outputNode, int outputNV,
                                   unsigned char inputSubnet, unsigned char inputNode, int inputNV, short selector)
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    // Other bindings may still use either NV on this selector: another input of a controller the
    // output reaches, another output feeding the input.
    NVBindDetails still;
    if (!db.IsNVBinded(m_nNetworkID, outputSubnet, outputNode, outputNV, 1, still)
        && !ResetNVEntry(outputSubnet, outputNode, outputNV, kOutput))
        return 0;
    if (!db.IsNVBinded(m_nNetworkID, inputSubnet, inputNode, inputNV, 0, still)
        && !ResetNVEntry(inputSubnet, inputNode, inputNV, kInput))
        return 0;
    int inUse = 0;
    if (!db.IsSelectorInUse(m_nNetworkID, selector, inUse))
        return 0;
    return inUse || db.SetSelector_AsDeleted_In_UniqueSel_Table(m_nNetworkID, selector) ? 1 : 0;
}

int CBinderDLL::LeaveGroup(unsigned char subnet, unsigned char node, int groupId, bool acknowledged)
{
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    // Read before counting off: the membership row goes with its last binding.
    unsigned char index = 0;
    short member = 0;
    const bool haveIndex = db.GetGroupAddressTableIndex(m_nNetworkID, subnet, node, groupId, index) != 0;
    const bool haveMember = db.GetGroupMemberIdFromMemberShipTable(m_nNetworkID, subnet, node, groupId, member) != 0;
    int remaining = 0;
    if (!db.DecrementGroupBinding(m_nNetworkID, subnet, node, groupId, remaining))
        return 0;
    if (remaining != 0)
        return 1;
    if (acknowledged && haveMember
        && !db.SetGroupMemberId_AsDeleted_In_UniqueGroupMember_Table(m_nNetworkID, groupId, member))
        return 0;
    if (haveIndex && !CAddressTableEntry(m_nNetworkID, subnet, node, index, kTableSize).ClearEntry())
        return 0;
    int size = 0;
    if (db.GetGroupBindingSize(m_nNetworkID, groupId, size) && size != 0) {
        int left = 0;
        if (!db.DecrementGroupSize(m_nNetworkID, groupId, left))
            return 0;
    }
    return 1;
}
