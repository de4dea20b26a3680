/*
 * Renames a router's row and reads one back through the global project database; without that
 * database both methods return 0.
 */
#include "CRouter.h"

#include "CCorvexProjectDatabase.h"

int CRouter::Edit(const QString& newName, const QString& oldName)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    m_record.Router_Name = newName;
    m_record.Old_Router_Name = oldName;
    return m_pDLLProjDbsPtr->Edit_Router_in_database(m_record);
}

int CRouter::Load(RouterData& record)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    // Copied first, since record also receives the result.
    const QString name = record.Router_Name;
    const int networkId = record.Network_ID;
    return m_pDLLProjDbsPtr->Get_Router_Details_from_database(record, networkId, name);
}
