#include "CSubnet.h"

#include "CCorvexProjectDatabase.h"
#include "CController.h"

CSubnet::~CSubnet()
{
    DeleteAllControllers();
}

void CSubnet::DeleteAllControllers()
{
    for (CController* controller : m_controllers)
        delete controller;
    m_controllers.clear();
}

void CSubnet::RefreshCommissionedStates()
{
    if (!m_pDLLProjDbsPtr)
        return;
    for (CController* controller : m_controllers)
        controller->StoreConfigState(m_pDLLProjDbsPtr->GetControllerConfigState(
            controller->GetNetworkID(), controller->GetSubnetID(), controller->GetNodeID()));
}
