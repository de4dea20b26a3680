#include "ISystemBindings.h"

#include "CBinderDLL.h"
#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CSubnet.h"

#include <vector>

namespace {
// The bindings of one side of a node, read afresh: each release changes the table.
std::vector<CNVBindDetails> bindingsOf(CCorvexProjectDatabase& db, int network, int subnet, int node, bool outputSide)
{
    CNVBindDetails pattern;
    pattern.Network_ID = network;
    if (outputSide) {
        pattern.Output_Controller_ID = node;
        pattern.Output_Subnet_ID = subnet;
    } else {
        pattern.Input_Controller_ID = node;
        pattern.Input_Subnet_ID = subnet;
    }
    std::vector<CNVBindDetails> found;
    db.QueryForBindingDetails(pattern, found, 0);
    return found;
}
} // namespace

int ISystemBindings::DeleteControllerBindings(CSubnet& subnet, CController& controller)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    const int network = subnet.GetNetworkID();
    const int subnetId = subnet.GetSubnetID();
    const int node = controller.GetNodeID();
    // Removal takes the service type each binding was made with; the binder's own is not used.
    CBinderDLL binder(static_cast<short>(network), CBinderDLL::kAcknowledged, 0, 0);
    // A turnaround binding is on both sides: the input side is read after the output side is gone.
    for (bool outputSide : {true, false})
        for (const CNVBindDetails& binding : bindingsOf(db, network, subnetId, node, outputSide))
            if (!binder.DeleteaboundNV(static_cast<unsigned char>(binding.Output_Controller_ID),
                                       static_cast<unsigned char>(binding.Output_Subnet_ID), binding.Output_NV_Index,
                                       static_cast<unsigned char>(binding.Input_Controller_ID),
                                       static_cast<unsigned char>(binding.Input_Subnet_ID), binding.Input_NV_Index))
                return 0;
    // A binding the engine could not find again would still name the controller.
    return bindingsOf(db, network, subnetId, node, true).empty() && bindingsOf(db, network, subnetId, node, false).empty()
               ? 1
               : 0;
}
