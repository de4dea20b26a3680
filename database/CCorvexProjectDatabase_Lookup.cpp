// Read-only lookups of controllers by name, number and Neuron ID, and the lists and counts by type.
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "ProjectDatabaseSupport.h"

using projectdb::NodeFilter;
using projectdb::OpenOrFail;

CNodeNeuronIDMap NodeNeuronIDMap;

namespace {

const QString kNoNeuronId = QStringLiteral("000000000000");

void SelectByName(CRecordSet& set, int networkId, const QString& name)
{
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Controller_Name\" = ?").arg(networkId), {name});
}

// Appends the names of the rows; 1 when at least one was added.
int AppendNames(CRecordSet& set, QStringList& names)
{
    if (!OpenOrFail(set))
        return 0;
    int added = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++added)
        names << set.Text("Controller_Name");
    return added > 0 ? 1 : 0;
}

} // namespace

void CCorvexProjectDatabase::GetControllerInfo(const QString& networkName, const QString& controllerName,
                                               ControllerData& controller)
{
    CRecordSet set(*this, "Controllers");
    SelectByName(set, Get_NetworkID_From_Project_Database(networkName), controllerName);
    if (!OpenOrFail(set) || set.IsEOF())
        return;
    QString name = controller.Controller_Name;
    projectdb::ReadControllerRow(set, controller);
    controller.Controller_Name = name;
}

int CCorvexProjectDatabase::GetControllerType(const QString& networkName, const QString& controllerName)
{
    CRecordSet set(*this, "Controllers");
    SelectByName(set, Get_NetworkID_From_Project_Database(networkName), controllerName);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    return set.Int("Controller_Type");
}

int CCorvexProjectDatabase::GetControllerIDFromControllerName(int networkId, const QString& name,
                                                              unsigned char& controllerId)
{
    CRecordSet set(*this, "Controllers");
    SelectByName(set, networkId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    controllerId = static_cast<unsigned char>(set.Int("Controller_ID"));
    return 1;
}

int CCorvexProjectDatabase::GetControllerTypeFromControllerName(int networkId, const QString& name,
                                                                unsigned char& controllerType)
{
    CRecordSet set(*this, "Controllers");
    SelectByName(set, networkId, name);
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    controllerType = static_cast<unsigned char>(set.Int("Controller_Type"));
    return 1;
}

int CCorvexProjectDatabase::GetControllerDetailsFromName(int networkId, const QString& name,
                                                         ControllerData& controller)
{
    static const QString statement =
        projectdb::ControllerRowStatement("\"Network_ID\" = ? AND \"Controller_Name\" = ?");
    return projectdb::ReadOneControllerRow(*this, statement, {networkId, name}, controller);
}

unsigned char CCorvexProjectDatabase::Get_controllerID_in_database(int networkId, int subnetId, const QString& name)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2 AND \"Controller_Name\" = ?")
                      .arg(networkId)
                      .arg(subnetId),
                  {name});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    return static_cast<unsigned char>(set.Int("Controller_ID"));
}

int CCorvexProjectDatabase::Get_Controller_Key(ControllerData& controller)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2 AND \"Controller_Name\" = ?")
                      .arg(controller.Network_ID)
                      .arg(int(controller.Subnet_ID)),
                  {controller.Controller_Name});
    if (!OpenOrFail(set))
        return 0;
    if (!set.IsEOF())
        controller.ID = set.Int("ID");
    return 1;
}

int CCorvexProjectDatabase::GetControllerNameFromID(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                    QString& name)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    name = set.Text("Controller_Name");
    return 1;
}

int CCorvexProjectDatabase::GetControllerIDIndexForGivenNetworkDetails(int networkId, int subnetId,
                                                                      unsigned char controllerId, long& key)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    key = long(set.Long("ID"));
    return 1;
}

int CCorvexProjectDatabase::Get_controllerDetailsByNeuronID(ControllerData& controller)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Neuron_ID\" = ?").arg(controller.Network_ID),
                  {controller.Neuron_ID});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    int networkId = controller.Network_ID;
    QString neuronId = controller.Neuron_ID;
    projectdb::ReadControllerRow(set, controller);
    controller.Network_ID = networkId;
    controller.Neuron_ID = neuronId;
    return 1;
}

int CCorvexProjectDatabase::CheckDuplicateNeuronID(const QString& neuronId, const QString& controllerName,
                                                   int networkId)
{
    CRecordSet set(*this, "Controllers");
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.Int("Network_ID") == networkId && set.Text("Controller_Name") == controllerName)
            continue;  // the controller being checked
        QString stored = set.Text("Neuron_ID");
        if (stored != kNoNeuronId && stored.compare(neuronId, Qt::CaseInsensitive) == 0)
            return 0;
    }
    return 1;
}

int CCorvexProjectDatabase::GetSubnetNodeIdsAndNeuronIds(int networkId)
{
    NodeNeuronIDMap.clear();
    CRecordSet set(*this, "Controllers");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Neuron_ID\" <> ?").arg(networkId), {kNoNeuronId});
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        NodeKey key(static_cast<unsigned char>(set.Int("Subnet_ID")),
                    static_cast<unsigned char>(set.Int("Controller_ID")));
        NodeNeuronIDMap[key] = set.Text("Neuron_ID");
    }
    return 1;
}

int CCorvexProjectDatabase::GetControllersInNetworkFromProjectDatabase(int networkId, QStringList& names)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1").arg(networkId));
    return AppendNames(set, names);
}

int CCorvexProjectDatabase::GetControllersInNetworkFromProjectDatabaseExcludeVN36B(int networkId, QStringList& names)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(
        QStringLiteral("\"Network_ID\" = %1 AND \"Controller_Type\" <> %2").arg(networkId).arg(ctype::VN36B));
    return AppendNames(set, names);
}

int CCorvexProjectDatabase::Get_VN31_Controllers(int networkId, QStringList& names)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"VN31\" = 1").arg(networkId));
    if (!OpenOrFail(set))
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        names << set.Text("Controller_Name");
    return 1;
}

int CCorvexProjectDatabase::GetListOfControllersOfType(int networkId, int type, QStringList& names)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(QStringLiteral("\"Controller_Type\" = %1 AND \"Network_ID\" = %2").arg(type).arg(networkId));
    set.SetSort(QStringLiteral("\"Subnet_ID\" ASC, \"Controller_ID\" ASC"));
    return AppendNames(set, names);
}

int CCorvexProjectDatabase::GetNumberOfControllersOfType(int networkId, int type)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Controller_Type\" = %2").arg(networkId).arg(type));
    return OpenOrFail(set) ? set.GetRecordCount() : 0;
}
