#include "ProjectWrites.h"

#include "CCorvexProjectDatabase.h"
#include "ExtensionLists.h"
#include "PluginKitStrings.h"
#include "StoreScope.h"

namespace pluginkit {

bool StoreModelType(const ControllerData& c, std::uint8_t model)
{
    // 0 is a row that could not be read; an engine error on it is the store's own reason.
    if (m_pDLLProjDbsPtr &&
        m_pDLLProjDbsPtr->UpdateControllerModelTypeInProjDbs(c.Network_ID, std::uint8_t(c.Subnet_ID),
                                                             std::uint8_t(c.Controller_ID), model))
        return true;
    return RefuseStore(LoadString(IDS_STORE_MODEL_TYPE), LoadString(IDS_STORE_NO_CONTROLLER_ROW));
}

bool StoreExtensionText(const ControllerData& c, short type, const QString& text)
{
    if (m_pDLLProjDbsPtr && extlists::StoreText(*m_pDLLProjDbsPtr, c, type, text))
        return true;
    return RefuseStore(LoadString(IDS_STORE_EXTENSION_RECORD).arg(type), QString());
}

} // namespace pluginkit
