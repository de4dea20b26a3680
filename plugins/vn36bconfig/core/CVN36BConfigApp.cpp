#include "CVN36BConfigApp.h"

#include "CCorvexProjectDatabase.h"

namespace vn36b {

VN36CObjectTable* CVN36BConfigApp::GetVN36CObjectTable(const QString& controllerName, int networkId)
{
    if (auto found = m_mapObjectTables.find(controllerName); found != m_mapObjectTables.end() && found->second)
        return found->second.get();
    ControllerData controller;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(networkId, controllerName, controller))
        return nullptr;
    auto& table = m_mapObjectTables[controllerName];
    table = std::make_unique<VN36CObjectTable>(controller);
    return table.get();
}

} // namespace vn36b
