#include "CVN36BContext.h"

#include "CCorvexProjectDatabase.h"

namespace vn36b {

void CVN36BContext::Begin(const ControllerData& record)
{
    CCallContext::Begin(record);
    m_lControllerIndex = 0;
    m_App.ReleaseObjectTables();
}

bool CVN36BContext::FindControllerIndex()
{
    long index = 0;
    const bool found = m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->GetControllerIDIndexForGivenNetworkDetails(
                                               m_CurrentController.Network_ID, m_CurrentController.Subnet_ID,
                                               m_CurrentController.Controller_ID, index);
    m_lControllerIndex = found ? index : 0;
    return found;
}

VN36CObjectTable* CVN36BContext::ObjectTable(const QString& controllerName)
{
    return m_App.GetVN36CObjectTable(controllerName, m_CurrentController.Network_ID);
}

} // namespace vn36b
