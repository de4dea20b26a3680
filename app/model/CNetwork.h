#pragma once
// One LON network of the open project: its record, its active domain, its subnet objects with their
// controllers, and the connection to the wire through the program's communication services.
#include "CRouter.h"
#include "ProjectRecords.h"

#include <QString>
#include <list>
#include <vector>

class CController;
class CProject;
class CSubnet;

class CNetwork {
public:
    explicit CNetwork(CProject* project);
    virtual ~CNetwork();
    CNetwork(const CNetwork&) = delete;
    CNetwork& operator=(const CNetwork&) = delete;

    CProject* Project() const { return m_pProject; }

    // Reads the network with its subnets and controllers; with addToProject the project takes it
    // over. 0 when the project database cannot give it: the user is told, nothing is taken over and
    // the caller still owns the object.
    int Load(const QString& networkName, int addToProject);
    int Connect();
    int Disconnect();
    // Removes the network from model and tree and deletes the object.
    void Close();
    int Edit(const QString& oldName);
    int AddSubnet(CSubnet* subnet);
    int DeleteSubnet(const QString& subnetName);
    void DeleteAllSubnets();
    void RemoveSubnetObject(CSubnet* subnet);
    CController* FindController(const QString& controllerName) const;
    void AddUniqueSubnetIDEntry();

    // Routers of the network.
    int AddRouter(RouterData& router);
    int DeleteRouter(const QString& routerName);
    int GetNoOfRouters() const;
    int IsRouterUnique(const QString& routerName) const;
    std::vector<CRouter> GetRouterList() const;

    // Node references inside the configurations of VN36A, VN36C and Keypane controllers carry the
    // domain index in bit 7: these rewrite them for a new active domain index.
    void UpdateDomainIndexInVN36AConfig(int domainIndex);
    void UpdateDomainIndexInVN36CConfig(int domainIndex);
    void UpdateDomainIndexInKP2Config(int domainIndex);

    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    QString GetTelephoneNo() const { return m_strTelephoneNo; }
    void SetTelephoneNo(const QString& number) { m_strTelephoneNo = number; }
    QString GetHostName() const { return m_strHostName; }
    void SetHostName(const QString& host) { m_strHostName = host; }
    QString GetIPAddress() const { return m_strIPAddress; }
    void SetIPAddress(const QString& address) { m_strIPAddress = address; }
    int GetNoOfSubnets() const { return m_nNoOfSubnets; }
    void SetNoOfSubnets(const int* count) { m_nNoOfSubnets = *count; }
    int GetSiteID() const { return m_nSiteID; }
    void SetSiteID(int id) { m_nSiteID = id; }
    int GetDomain0ID() const { return m_nDomain0ID; }
    void SetDomain0ID(int id) { m_nDomain0ID = id; }
    int GetDomain0Length() const { return m_nDomain0Length; }
    void SetDomain0Length(int length) { m_nDomain0Length = length; }
    int GetDomain1ID() const { return m_nDomain1ID; }
    void SetDomain1ID(int id) { m_nDomain1ID = id; }
    int GetDomain1Length() const { return m_nDomain1Length; }
    void SetDomain1Length(int length) { m_nDomain1Length = length; }
    int GetActiveDomainID() const { return m_nActiveDomainID; }
    void SetActiveDomainID(int id) { m_nActiveDomainID = id; }
    int GetActiveDomainIndex() const { return m_nActiveDomainIndex; }
    void SetActiveDomainIndex(int index) { m_nActiveDomainIndex = index; }
    int GetActiveDomainLength() const { return m_nActiveDomainLength; }
    void SetActiveDomainLength(int length) { m_nActiveDomainLength = length; }
    int GetNetworkID() const { return m_nNetworkID; }
    void SetNetworkID(const int* id) { m_nNetworkID = *id; }
    QString GetLoginName() const { return m_strLoginName; }
    // Set by the Connect command for a remote connection; never stored.
    void SetLogin(const QString& name, const QString& password)
    {
        m_strLoginName = name;
        m_strLoginPassword = password;
    }

    int IsConnected() const { return m_nConnected; }
    const std::list<CSubnet*>& Subnets() const { return m_subnets; }
    CSubnet* CurrentSubnet() const { return m_pCurrentSubnet; }
    void SetCurrentSubnet(CSubnet* subnet) { m_pCurrentSubnet = subnet; }

    // The text handed to OpenComm as destination: "hello", or the host name, or the IP address, with
    // ";name=password" behind when a login name is set.
    QString DestinationText() const;
    // The network record of the object's fields.
    NetworkData Record() const;

private:
    void DeriveActiveDomain();
    // Writes the site id into "Dial_mysite_Config" of every VN36A of the network.
    void PushSiteIdIntoBuildingManagers();
    void WriteRecord();

    CProject* m_pProject;
    int m_nNetworkID = 0;
    QString m_strName;
    QString m_strTelephoneNo;
    QString m_strHostName;
    QString m_strIPAddress;
    int m_nNoOfSubnets = 0;
    int m_nSiteID = 0;
    int m_nDomain0ID = 0;
    int m_nDomain0Length = 0;
    int m_nDomain1ID = 0;
    int m_nDomain1Length = 0;
    int m_nActiveDomainID = 0;
    int m_nActiveDomainIndex = 0;
    int m_nActiveDomainLength = 0;
    std::list<CSubnet*> m_subnets; // owned
    CSubnet* m_pCurrentSubnet = nullptr;
    int m_nConnected = 0;
    QString m_strLoginName;
    QString m_strLoginPassword;
};
