// The binder's fields, the look-up of the two controllers and NVs, and the transaction around every
// binding operation.
#include "CBinderDLL.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CNVConfigEntry.h"

// The domain bit stays 0 when there is no project database or the network is not found. A
// Domain_0_Length of 0 gives 1, a length of 6 gives 0. The subnet/node and group entries encoded
// below take this bit, so m_pDLLProjDbsPtr has to be set before a binder is constructed.
CBinderDLL::CBinderDLL(short networkId, unsigned char serviceType, unsigned char priority,
                       unsigned char authentication)
    : m_nNetworkID(networkId), m_byServiceType(serviceType), m_byPriority(priority), m_byAuthentication(authentication)
{
    NetworkData network;
    network.Network_ID = networkId;
    // A network without domain 0 runs on its second domain-table entry.
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_Network(network))
        m_nDomainBit = network.Domain_0_Length <= 0 ? 1 : 0;
}

CBinderDLL::~CBinderDLL() = default;

void CBinderDLL::InitContDtls(const QString& sourceController, const QString& destinationController,
                              const QString& sourceNV, const QString& destinationNV, int explicitBinding)
{
    m_strSrcNVName = sourceNV;
    m_strDestNVName = destinationNV;
    m_nExplicit = explicitBinding;
    // A binder can be used for one pair after another. Clearing first keeps a failed look-up from
    // leaving the numbers of the previous pair in place.
    m_bySrcNode = m_bySrcSubnet = m_bySrcType = 0;
    m_byDestNode = m_byDestSubnet = m_byDestType = 0;
    m_nSrcNVIndex = m_nDestNVIndex = 0;
    if (!m_pDLLProjDbsPtr)
        return;

    // Node, subnet and type are written together after a successful look-up, so a controller that
    // is not found leaves none of the three half set.
    auto controller = [this](const QString& name, unsigned char& node, unsigned char& subnet, unsigned char& type) {
        ControllerData data;
        if (!m_pDLLProjDbsPtr->GetControllerDetailsFromName(m_nNetworkID, name, data))
            return;
        node = data.Controller_ID;
        subnet = data.Subnet_ID;
        type = static_cast<unsigned char>(data.Controller_Type);
    };
    // An NV is looked up by controller type and name, hence the skip for type 0, which is what a
    // controller that was not found leaves behind.
    auto nvIndex = [](unsigned char type, const QString& name, int& index) {
        if (!m_pDLLGenDbsPtr || type == 0)
            return;
        NetworkVariableDetails details;
        details.Controller_TypeID = type;
        details.NV_Name = name;
        if (m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details))
            index = details.NV_Index;
    };
    try {
        // Both controllers come before the NVs because nvIndex needs their types. If the database
        // throws on the way, the fields already read keep their values.
        controller(sourceController, m_bySrcNode, m_bySrcSubnet, m_bySrcType);
        controller(destinationController, m_byDestNode, m_byDestSubnet, m_byDestType);
        nvIndex(m_bySrcType, sourceNV, m_nSrcNVIndex);
        nvIndex(m_byDestType, destinationNV, m_nDestNVIndex);
    } catch (const CDBException&) {
        // What could not be read stays 0, as for a name that is not found.
    }
}

namespace {

// Runs one binding operation in its own transaction: kept when it succeeds, undone whole when it
// fails or the database raises an error.
template <typename Operation>
int InTransaction(Operation operation)
{
    // The operations use m_pDLLProjDbsPtr without testing it, so this test has to stand in front
    // of them.
    if (!m_pDLLProjDbsPtr)
        return 0;
    try {
        // The early returns below count on tx undoing its work when it leaves scope without a
        // Commit.
        CTransaction tx(*m_pDLLProjDbsPtr);
        if (!tx.IsActive())
            return 0;
        const int result = operation();
        if (result == 0)
            return 0;
        // The result passes through unchanged, so the 2 for a pair that is bound already is
        // committed as well, with nothing written. A commit that fails turns success into 0.
        return tx.Commit() ? result : 0;
    } catch (const CDBException&) {
        return 0;
    }
}

} // namespace

int CBinderDLL::AddaboundNV()
{
    return InTransaction([this] { return AddPair(); });
}

int CBinderDLL::AddaboundNV(int groupId, unsigned char sourceMember, unsigned char destinationMember,
                            unsigned char groupSize)
{
    return InTransaction(
        [&, this] { return AddPairToGroup(groupId, sourceMember, destinationMember, groupSize); });
}

int CBinderDLL::DeleteaboundNV(unsigned char outputNode, unsigned char outputSubnet, int outputNV,
                               unsigned char inputNode, unsigned char inputSubnet, int inputNV)
{
    // PromoteToGroup calls RemovePair directly instead of coming through here, so its removals
    // belong to the transaction of the binding being made.
    return InTransaction(
        [&, this] { return RemovePair(outputNode, outputSubnet, outputNV, inputNode, inputSubnet, inputNV); });
}

int CBinderDLL::WriteNVEntry(unsigned char subnet, unsigned char node, int nvIndex, unsigned char direction,
                             unsigned short selector, bool turnaround, unsigned char addressIndex)
{
    CNVConfigEntry entry(m_nNetworkID, subnet, node, static_cast<short>(selector), static_cast<short>(nvIndex));
    return entry.Encode(m_byPriority, direction, selector, turnaround ? 1 : 0, m_byServiceType, m_byAuthentication,
                        addressIndex);
}

int CBinderDLL::ResetNVEntry(unsigned char subnet, unsigned char node, int nvIndex, unsigned char direction)
{
    // An unbound NV carries the default selector of its index and no address.
    const auto selector = static_cast<unsigned short>(CNVConfigEntry::kSelectorMask - nvIndex);
    // Index 0 gives kSelectorMask itself and index 5 gives five less, so unbound NVs of one
    // controller differ in selector.
    CNVConfigEntry entry(m_nNetworkID, subnet, node, static_cast<short>(selector), static_cast<short>(nvIndex));
    return entry.Encode(0, direction, selector, 0, 0, 0, CNVConfigEntry::kNoAddress);
}

void CBinderDLL::ReadBindDetails(NVBindDetails& source, NVBindDetails& destination)
{
    // PromoteToGroup reads into the same records a second time, so they are emptied first. The
    // source is looked up as an output (1), the destination as an input (0).
    source = NVBindDetails{};
    destination = NVBindDetails{};
    source.Bound = m_pDLLProjDbsPtr->IsNVBinded(m_nNetworkID, m_bySrcSubnet, m_bySrcNode, m_nSrcNVIndex, 1, source);
    destination.Bound =
        m_pDLLProjDbsPtr->IsNVBinded(m_nNetworkID, m_byDestSubnet, m_byDestNode, m_nDestNVIndex, 0, destination);
}

int CBinderDLL::AddBindingRow(unsigned short selector, int groupId, int bindingType, int explicitBinding)
{
    // Writes the row for this binder's own pair. Turnaround rows and the rows moved by
    // PromoteToGroup are written directly, since they carry group -1 or the ends of other pairs.
    return m_pDLLProjDbsPtr->AddtoBindingTable(m_nNetworkID, m_bySrcNode, m_byDestNode, static_cast<short>(m_nSrcNVIndex),
                                               static_cast<short>(m_nDestNVIndex), m_bySrcSubnet, m_byDestSubnet,
                                               static_cast<short>(selector), static_cast<short>(groupId),
                                               static_cast<short>(bindingType), m_byServiceType, explicitBinding);
}
