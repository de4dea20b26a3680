// Associations of a master controller's NVs with the NVs of a remote controller of its network,
// one "Associate" row per NV pair.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

using projectdb::OpenOrFail;

namespace {

QString MasterFilter(int networkId, int masterSubnet, int masterController)
{
    return QStringLiteral("\"Network_id\" = %1 AND \"Master_cont_subnet_id\" = %2 AND \"Master_cont_id\" = %3")
        .arg(networkId)
        .arg(masterSubnet)
        .arg(masterController);
}

QString RemoteFilter(int networkId, int remoteSubnet, int remoteController)
{
    return QStringLiteral("\"Network_id\" = %1 AND \"Remote_cont_subnet_id\" = %2 AND \"Remote_id\" = %3")
        .arg(networkId)
        .arg(remoteSubnet)
        .arg(remoteController);
}

QString PairFilter(int networkId, int masterSubnet, int masterController, int remoteSubnet, int remoteController)
{
    return MasterFilter(networkId, masterSubnet, masterController)
        + QStringLiteral(" AND \"Remote_cont_subnet_id\" = %1 AND \"Remote_id\" = %2").arg(remoteSubnet).arg(remoteController);
}

} // namespace

int CCorvexProjectDatabase::Add_Association_entry(int networkId, unsigned char masterSubnet,
                                                  unsigned char remoteSubnet, unsigned char masterController,
                                                  unsigned char remoteController, const QString& masterNv,
                                                  const QString& remoteNv, unsigned char nvType)
{
    CRecordSet set(*this, "Associate");
    set.SetFilter(QStringLiteral("0"));
    if (!OpenOrFail(set))
        return 0;
    set.AddNew();
    set.SetValue("Network_id", networkId);
    set.SetValue("Master_cont_subnet_id", int(masterSubnet));
    set.SetValue("Remote_cont_subnet_id", int(remoteSubnet));
    set.SetValue("Master_cont_id", int(masterController));
    set.SetValue("Remote_id", int(remoteController));
    set.SetValue("Master_nv", masterNv);
    set.SetValue("Remote_nv", remoteNv);
    set.SetValue("NV_Type", int(nvType));
    set.Update();
    return 1;
}

int CCorvexProjectDatabase::Get_Associate_NV_List(int networkId, unsigned char masterSubnet,
                                                  unsigned char remoteSubnet, unsigned char masterController,
                                                  unsigned char remoteController, std::vector<AssociateNVEntry>& list)
{
    CRecordSet set(*this, "Associate");
    set.SetFilter(PairFilter(networkId, masterSubnet, masterController, remoteSubnet, remoteController));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        list.push_back({set.Text("Master_nv"), set.Text("Remote_nv"), set.Int("NV_Type")});
    return 1;
}

int CCorvexProjectDatabase::Remove_Association(int networkId, unsigned char masterSubnet, unsigned char remoteSubnet,
                                               unsigned char masterController, unsigned char remoteController)
{
    try {
        ExecuteSQL(QStringLiteral("DELETE FROM \"Associate\" WHERE ")
                       + PairFilter(networkId, masterSubnet, masterController, remoteSubnet, remoteController));
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::Check_And_Remove_Associations(int networkId, unsigned char subnetId,
                                                          unsigned char controllerId)
{
    try {
        ExecuteSQL(QStringLiteral("DELETE FROM \"Associate\" WHERE \"Network_id\" = %1 AND "
                                  "((\"Master_cont_subnet_id\" = %2 AND \"Master_cont_id\" = %3) OR "
                                  "(\"Remote_cont_subnet_id\" = %2 AND \"Remote_id\" = %3))")
                       .arg(networkId)
                       .arg(int(subnetId))
                       .arg(int(controllerId)));
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int CCorvexProjectDatabase::Check_if_Associated(int networkId, unsigned char masterSubnet,
                                                unsigned char masterController, int /*unused*/,
                                                unsigned char remoteSubnet, unsigned char remoteController)
{
    CRecordSet set(*this, "Associate");
    set.SetFilter(PairFilter(networkId, masterSubnet, masterController, remoteSubnet, remoteController));
    return OpenOrFail(set) && !set.IsEOF() ? 1 : 0;
}

int CCorvexProjectDatabase::GetAssosiatedMasterNVName(int networkId, unsigned char masterSubnet,
                                                      unsigned char masterController, int /*unused*/,
                                                      unsigned char remoteSubnet, unsigned char remoteController,
                                                      const QString& remoteNv, QString& masterNv)
{
    CRecordSet set(*this, "Associate");
    set.SetFilter(PairFilter(networkId, masterSubnet, masterController, remoteSubnet, remoteController)
                      + QStringLiteral(" AND \"Remote_nv\" = ?"),
                  {remoteNv});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    masterNv = set.Text("Master_nv");
    return 1;
}

int CCorvexProjectDatabase::GetAssosiatedRioSubnetNode(int networkId, unsigned char masterSubnet,
                                                       unsigned char masterController, const QString& masterNv,
                                                       const QString& remoteNv, unsigned char& remoteSubnet,
                                                       unsigned char& remoteController)
{
    CRecordSet set(*this, "Associate");
    set.SetFilter(MasterFilter(networkId, masterSubnet, masterController)
                      + QStringLiteral(" AND \"Master_nv\" = ? AND \"Remote_nv\" = ?"),
                  {masterNv, remoteNv});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    remoteSubnet = static_cast<unsigned char>(set.Int("Remote_cont_subnet_id"));
    remoteController = static_cast<unsigned char>(set.Int("Remote_id"));
    return 1;
}

int CCorvexProjectDatabase::FindTheControllerAssociatedTo(int networkId, unsigned char& masterSubnet,
                                                          unsigned char& masterController, unsigned char remoteSubnet,
                                                          unsigned char remoteController)
{
    CRecordSet set(*this, "Associate");
    set.SetFilter(RemoteFilter(networkId, remoteSubnet, remoteController));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    masterSubnet = static_cast<unsigned char>(set.Int("Master_cont_subnet_id"));
    masterController = static_cast<unsigned char>(set.Int("Master_cont_id"));
    return 1;
}

int CCorvexProjectDatabase::Check_if_Associated_withAnyOtherHMR(int networkId, unsigned char masterSubnet,
                                                                unsigned char masterController,
                                                                unsigned char remoteSubnet,
                                                                unsigned char remoteController)
{
    CRecordSet set(*this, "Associate");
    set.SetFilter(RemoteFilter(networkId, remoteSubnet, remoteController));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        if (set.Int("Master_cont_subnet_id") == masterSubnet && set.Int("Master_cont_id") == masterController)
            return 0;
    return 1;
}
