// The network's model side: loading it with its subnets and controllers, storing edits, adding and
// deleting subnets.
#include "CNetwork.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CDBException.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "DatabaseUtility.h"
#include "PluginHost.h"
#include "ProjectRecords.h"
#include "strings.h"

#include <vector>

namespace {
void showProgress(int stringId)
{
    const QString text = LoadString(stringId);
    NotifyProgressObservers([&](IProgressObserver& observer) { observer.SetPaneText(0, text); });
}

CCorvexProjectDatabase* database(CProject* project)
{
    return project ? project->ProjectDatabase() : nullptr;
}
} // namespace

NetworkData CNetwork::Record() const
{
    NetworkData record;
    record.Network_ID = m_nNetworkID;
    record.Network_Name = m_strName;
    record.Telephone_No = m_strTelephoneNo;
    record.HostName = m_strHostName;
    record.IPAddress = m_strIPAddress;
    record.No_Of_Subnets = m_nNoOfSubnets;
    record.SiteID = m_nSiteID;
    record.Domain_0_ID = m_nDomain0ID;
    record.Domain_0_Length = m_nDomain0Length;
    record.Domain_1_ID = m_nDomain1ID;
    record.Domain_1_Length = m_nDomain1Length;
    return record;
}

void CNetwork::WriteRecord()
{
    if (CCorvexProjectDatabase* db = database(m_pProject))
        db->Update_nw_to_database(Record());
}

int CNetwork::Load(const QString& networkName, int addToProject)
{
    WaitCursorScope wait;
    if (addToProject)
        showProgress(IDS_LOADING_NETWORK);
    CCorvexProjectDatabase* db = database(m_pProject);
    if (!db)
        return 0;
    // A network the database cannot give is said so, never shown as an empty tab without a name.
    const auto unreadable = [&](const QString& reason) {
        DeleteAllSubnets();
        platform::MessageBox(LoadString(IDS_NETWORK_UNREADABLE).arg(networkName, reason),
                             platform::MB_OK | platform::MB_ICONWARNING);
        if (addToProject)
            showProgress(IDS_READY);
        return 0;
    };
    try {
        const QVariant id =
            db->Scalar(QStringLiteral("SELECT \"Network_ID\" FROM \"Networks\" WHERE \"Network_Name\" = ?"), {networkName});
        if (!id.isValid())
            return unreadable(LoadString(IDS_NETWORK_NOT_STORED));
        NetworkData record;
        record.Network_ID = id.toInt();
        if (!db->Get_Network(record))
            return unreadable(LoadString(IDS_NETWORK_NOT_STORED));
        m_nNetworkID = record.Network_ID;
        m_strName = record.Network_Name;
        m_strTelephoneNo = record.Telephone_No;
        m_strHostName = record.HostName;
        m_strIPAddress = record.IPAddress;
        m_nNoOfSubnets = record.No_Of_Subnets;
        m_nSiteID = record.SiteID;
        m_nDomain0ID = record.Domain_0_ID;
        m_nDomain0Length = record.Domain_0_Length;
        m_nDomain1ID = record.Domain_1_ID;
        m_nDomain1Length = record.Domain_1_Length;
        DeriveActiveDomain();

        if (m_nNoOfSubnets > 0) {
            std::vector<unsigned short> subnetIds;
            db->LoadSubnetsFromDatabase(m_nNetworkID, subnetIds);
            for (unsigned short subnetId : subnetIds) {
                auto* subnet = new CSubnet;
                m_subnets.push_back(subnet);
                subnet->SetNetworkID(m_nNetworkID);
                subnet->SetSubnetID(std::uint8_t(subnetId));
                SubnetData subnetRecord;
                subnetRecord.Network_ID = m_nNetworkID;
                subnetRecord.Subnet_ID = std::uint8_t(subnetId);
                if (db->Get_subnet(subnetRecord)) {
                    subnet->SetName(subnetRecord.Subnet_Name);
                    subnet->SetNoOfControllers(subnetRecord.No_Of_Controllers);
                }
                if (subnet->GetNoOfControllers() > 0) {
                    std::vector<unsigned short> controllerIds;
                    db->LoadControllersFromDatabase(m_nNetworkID, std::uint8_t(subnetId), controllerIds);
                    for (unsigned short controllerId : controllerIds) {
                        auto* controller = new CController;
                        subnet->AppendController(controller);
                        controller->SetNetworkID(m_nNetworkID);
                        controller->SetSubnetID(std::uint8_t(subnetId));
                        controller->SetNodeID(std::uint8_t(controllerId));
                        ControllerData data;
                        data.Network_ID = m_nNetworkID;
                        data.Subnet_ID = std::uint8_t(subnetId);
                        data.Controller_ID = std::uint8_t(controllerId);
                        if (db->Get_controller(data)) {
                            controller->LoadFromRecord(data);
                            controller->SetRecordID(data.ID);
                        }
                    }
                }
            }
        }
    } catch (const CDBException& error) {
        return unreadable(error.m_strError);
    }

    if (addToProject && m_pProject) {
        m_pProject->AppendOpenNetwork(this);
        NotifyProjectObservers([this](IProjectObserver& observer) { observer.NetworkLoaded(*this); });
        m_pProject->SetCurrentController(nullptr);
        showProgress(IDS_READY);
    }
    return 1;
}

void CNetwork::Close()
{
    if (m_nConnected)
        Disconnect();
    NotifyProjectObservers([this](IProjectObserver& observer) { observer.NetworkClosed(*this); });
    DeleteAllSubnets();
    if (m_pProject)
        m_pProject->RemoveNetworkFromList(this); // deletes this object
}

int CNetwork::Edit(const QString& oldName)
{
    CCorvexProjectDatabase* db = database(m_pProject);
    if (!db)
        return 0;
    CWorkspace* workspace = CWorkspace::Current();
    if (workspace && workspace->GenericDatabase())
        workspace->GenericDatabase()->Update_network_in_project(oldName, m_pProject->GetName(), m_strName);

    NetworkData stored;
    stored.Network_ID = m_nNetworkID;
    db->Get_Network(stored);
    const int oldSiteId = stored.SiteID;
    db->Update_nw_to_database(Record());
    if (oldSiteId != m_nSiteID)
        PushSiteIdIntoBuildingManagers();
    NotifyProjectObservers([&](IProjectObserver& observer) { observer.NetworkRenamed(oldName, m_strName); });
    return 1;
}

int CNetwork::AddSubnet(CSubnet* subnet)
{
    ++m_nNoOfSubnets;
    WriteRecord();
    subnet->SetNetworkID(m_nNetworkID);
    if (CCorvexProjectDatabase* db = database(m_pProject)) {
        SubnetData record;
        record.Subnet_ID = subnet->GetSubnetID();
        record.Network_ID = m_nNetworkID;
        record.Subnet_Name = subnet->GetName();
        record.No_Of_Controllers = subnet->GetNoOfControllers();
        db->Add_subnet_to_database(record);
    }
    m_subnets.push_back(subnet);
    if (CCorvexProjectDatabase* db = database(m_pProject))
        db->AddEntryInUniqContIDTable(m_nNetworkID, subnet->GetSubnetID());
    NotifyProjectObservers(
        [subnet](IProjectObserver& observer) { observer.SubnetAdded(subnet->GetName(), subnet->GetSubnetID()); });
    return 1;
}

int CNetwork::DeleteSubnet(const QString& subnetName)
{
    CCorvexProjectDatabase* db = database(m_pProject);
    if (!db)
        return 0;
    const std::uint8_t subnetId = db->Get_SubnetID_From_Project_Database(m_nNetworkID, subnetName);
    CSubnet* object = nullptr;
    for (CSubnet* subnet : m_subnets)
        if (subnet->GetSubnetID() == subnetId) {
            object = subnet;
            break;
        }
    // The subnet goes with its controllers and everything that names them, or not at all.
    try {
        CTransaction transaction(*db);
        if (!transaction.IsActive())
            return 0;
        // A subnet without an object still has its controllers' rows removed.
        CSubnet unloaded;
        unloaded.SetNetworkID(m_nNetworkID);
        unloaded.SetSubnetID(subnetId);
        unloaded.SetName(subnetName);
        if (!(object ? object : &unloaded)->RemoveAllControllerRows())
            return 0;
        if (!db->Delete_subnet_from_database(m_nNetworkID, subnetId))
            return 0;
        // Its number pool: a subnet added again with this number starts a fresh one.
        db->ExecuteSQL(QStringLiteral("DELETE FROM \"UniqueContrID\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ?"),
                       {m_nNetworkID, int(subnetId)});
        if (!transaction.Commit())
            return 0;
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    // Building managers of other subnets that polled its controllers are no longer commissioned.
    for (CSubnet* subnet : m_subnets)
        if (subnet != object)
            subnet->RefreshCommissionedStates();
    NotifyProjectObservers([&](IProjectObserver& observer) { observer.SubnetDeleted(subnetName, subnetId); });
    for (CSubnet* subnet : m_subnets)
        if (subnet->GetSubnetID() == subnetId) {
            RemoveSubnetObject(subnet);
            break;
        }
    --m_nNoOfSubnets;
    WriteRecord();
    return 1;
}

void CNetwork::RemoveSubnetObject(CSubnet* subnet)
{
    for (auto it = m_subnets.begin(); it != m_subnets.end(); ++it)
        if ((*it)->GetSubnetID() == subnet->GetSubnetID()) {
            CSubnet* found = *it;
            m_subnets.erase(it);
            found->DeleteAllControllers();
            CNetwork* current = m_pProject ? m_pProject->CurrentNetwork() : nullptr;
            if (current && current->CurrentSubnet() && current->CurrentSubnet()->GetName() == found->GetName())
                current->SetCurrentSubnet(nullptr);
            if (m_pCurrentSubnet == found)
                m_pCurrentSubnet = nullptr;
            delete found;
            return;
        }
}

void CNetwork::AddUniqueSubnetIDEntry()
{
    if (CCorvexProjectDatabase* db = database(m_pProject))
        db->AddUniqueSubnetIDEntryInDatabase(m_nNetworkID);
}
