// The subnet's searches of the open network and its re-reading of commissioned states, which the
// system bindings and the Refer Points window use.
#include "CSubnet.h"

#include "BindingLookups.h"
#include "CController.h"

#include <functional>

namespace {

// The first controller of the open network, subnets in order, that the test accepts; last is the
// last one looked at.
CController* findInOpenNetwork(const std::function<bool(const CSubnet&, const CController&)>& accept,
                               CController*& last)
{
    CNetwork* network = bindinglookups::openNetwork();
    if (!network)
        return nullptr;
    for (CSubnet* subnet : network->Subnets())
        for (CController* controller : subnet->Controllers()) {
            last = controller;
            if (accept(*subnet, *controller))
                return controller;
        }
    return nullptr;
}

} // namespace

CController* CSubnet::FindControllerByName(const QString& name)
{
    return findInOpenNetwork([&](const CSubnet&, const CController& c) { return c.GetName() == name; },
                             m_pLastSearched);
}

CController* CSubnet::FindControllerByNode(std::uint8_t node)
{
    return findInOpenNetwork([&](const CSubnet&, const CController& c) { return c.GetNodeID() == node; },
                             m_pLastSearched);
}

CController* CSubnet::FindControllerByNode(std::uint8_t subnet, std::uint8_t node)
{
    return findInOpenNetwork(
        [&](const CSubnet& s, const CController& c) { return s.GetSubnetID() == subnet && c.GetNodeID() == node; },
        m_pLastSearched);
}

int CSubnet::RefreshCommissionedStates()
{
    if (m_controllers.empty())
        return 1;
    if (CCorvexProjectDatabase* db = bindinglookups::projectDatabase())
        for (CController* controller : m_controllers)
            if (controller->GetConfigState() == 2)
                controller->StoreConfigState(db->GetControllerConfigState(
                    controller->GetNetworkID(), controller->GetSubnetID(), controller->GetNodeID()));
    if (CProject* project = CurrentProject())
        project->SetCurrentController(nullptr);
    NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
    return 1;
}
