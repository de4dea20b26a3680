// The network's routers, kept in the project database.
#include "CNetwork.h"

#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "CRouter.h"

// Fills in the caller's record before storing it, so router comes back with this network's number
// and both name fields equal. Gives 0 when there is no project or database, as well as when the
// store fails.
int CNetwork::AddRouter(RouterData& router)
{
    CCorvexProjectDatabase* db = m_pProject ? m_pProject->ProjectDatabase() : nullptr;
    if (!db)
        return 0;
    router.Network_ID = m_nNetworkID;
    router.Old_Router_Name = router.Router_Name;
    return db->Add_Router_to_database(router) ? 1 : 0;
}

int CNetwork::DeleteRouter(const QString& routerName)
{
    CCorvexProjectDatabase* db = m_pProject ? m_pProject->ProjectDatabase() : nullptr;
    // The conditional binds last, so a missing database and a refused deletion both give 0.
    return db && db->Delete_Router_from_database(m_nNetworkID, routerName) ? 1 : 0;
}

int CNetwork::GetNoOfRouters() const
{
    CCorvexProjectDatabase* db = m_pProject ? m_pProject->ProjectDatabase() : nullptr;
    return db ? db->Get_NoOfRouters_from_database(m_nNetworkID) : 0;
}

int CNetwork::IsRouterUnique(const QString& routerName) const
{
    CCorvexProjectDatabase* db = m_pProject ? m_pProject->ProjectDatabase() : nullptr;
    return db ? db->Is_Router_Unique_in_database(m_nNetworkID, routerName) : 0;
}

std::vector<CRouter> CNetwork::GetRouterList() const
{
    std::vector<CRouter> routers;
    CCorvexProjectDatabase* db = m_pProject ? m_pProject->ProjectDatabase() : nullptr;
    if (!db)
        return routers;
    const auto names = db->Fill_Router_List_from_database(m_nNetworkID);
    if (!names)
        return routers;
    // Each name needs its own read, and a name whose record cannot be read is left out: three
    // names with one unreadable give two routers.
    for (const QString& name : *names) {
        RouterData record;
        if (db->Get_Router_Details_from_database(record, m_nNetworkID, name))
            routers.emplace_back(record);
    }
    return routers;
}
