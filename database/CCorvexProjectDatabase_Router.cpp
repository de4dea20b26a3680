// Routers between the subnets of a network, found by network and name.
#include "CCorvexProjectDatabase.h"
#include "ProjectDatabaseSupport.h"

using projectdb::OpenOrFail;

namespace {

void SelectRouter(CRecordSet& set, int networkId, const QString& name)
{
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Router_Name\" = ?").arg(networkId), {name});
}

} // namespace

int CCorvexProjectDatabase::Add_Router_to_database(RouterData& router)
{
    CRecordSet set(*this, "Router");
    set.AddNew();
    set.SetValue("Network_ID", router.Network_ID);
    set.SetValue("Router_Name", router.Router_Name);
    set.SetValue("Router_Type", router.Router_Type & 0xFF);
    set.SetValue("Side_A_ID", router.Side_A_ID & 0xFF);
    set.SetValue("Side_B_ID", router.Side_B_ID & 0xFF);
    set.SetValue("Side_A_ChannelType", router.Side_A_ChannelType & 0xFF);
    set.SetValue("Side_B_ChannelType", router.Side_B_ChannelType & 0xFF);
    return set.Update() ? 1 : 0;
}

int CCorvexProjectDatabase::Edit_Router_in_database(RouterData& router)
{
    CRecordSet set(*this, "Router");
    SelectRouter(set, router.Network_ID, router.Old_Router_Name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    set.Edit();
    set.SetValue("Router_Name", router.Router_Name);
    return set.Update() ? 1 : 0;
}

int CCorvexProjectDatabase::Delete_Router_from_database(int networkId, const QString& name)
{
    CRecordSet set(*this, "Router");
    SelectRouter(set, networkId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    set.Delete();
    return 1;
}

int CCorvexProjectDatabase::Is_Router_Unique_in_database(int networkId, const QString& name)
{
    CRecordSet set(*this, "Router");
    SelectRouter(set, networkId, name);
    return OpenOrFail(set) && set.IsEOF() ? 1 : 0;
}

int CCorvexProjectDatabase::Get_NoOfRouters_from_database(int networkId)
{
    CRecordSet set(*this, "Router");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1").arg(networkId));
    return OpenOrFail(set) ? set.GetRecordCount() : 0;
}

std::optional<QStringList> CCorvexProjectDatabase::Fill_Router_List_from_database(int networkId)
{
    CRecordSet set(*this, "Router");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1").arg(networkId));
    if (!OpenOrFail(set))
        return std::nullopt;
    QStringList names;
    for (; !set.IsEOF(); set.MoveNext())
        names << set.Text("Router_Name");
    return names;
}

int CCorvexProjectDatabase::Get_Router_Details_from_database(RouterData& router, int networkId, const QString& name)
{
    CRecordSet set(*this, "Router");
    SelectRouter(set, networkId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    router.Network_ID = set.Int("Network_ID");
    router.Router_Name = set.Text("Router_Name");
    router.Old_Router_Name = router.Router_Name;
    router.Router_Type = set.Int("Router_Type");
    router.Side_A_ID = set.Int("Side_A_ID");
    router.Side_B_ID = set.Int("Side_B_ID");
    return 1;
}
