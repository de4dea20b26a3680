#include "ProjectLookups.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"

namespace pluginkit {

bool ProjectIsOpen()
{
    return m_pDLLProjDbsPtr && m_pDLLGenDbsPtr;
}

QString ProjectVersion()
{
    return m_pDLLProjDbsPtr ? m_pDLLProjDbsPtr->GetProjectVersionInfo() : QString();
}

std::optional<ControllerData> ControllerNamed(int network, const QString& name)
{
    ControllerData record;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(network, name, record))
        return std::nullopt;
    return record;
}

QString ControllerNameAt(int network, int subnet, int node)
{
    QString name;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetControllerNameFromID(network, static_cast<unsigned char>(subnet),
                                                  static_cast<unsigned char>(node), name);
    return name;
}

QStringList ControllerNamesOfType(int network, int type)
{
    QStringList names;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetListOfControllersOfType(network, type, names);
    return names;
}

std::optional<ControllerData> StoredController(const ControllerData& key)
{
    ControllerData record = key;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->Get_controller(record))
        return std::nullopt;
    return record;
}

std::optional<int> ObjectNamed(int network, int subnet, int node, const QString& name)
{
    CObjectData object;
    object.Network_ID = network;
    object.Subnet_ID = static_cast<unsigned char>(subnet);
    object.Controller_ID = static_cast<unsigned char>(node);
    object.Object_Name = name;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetSingleObject(object))
        return std::nullopt;
    return object.Object_ID;
}

} // namespace pluginkit
