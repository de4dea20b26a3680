#include "CDomainTableEntry.h"

#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "ProjectRecords.h"

#include <algorithm>

namespace {
CCorvexProjectDatabase* projectDatabase()
{
    CProject* project = CurrentProject();
    if (project && project->ProjectDatabase())
        return project->ProjectDatabase();
    return m_pDLLProjDbsPtr;
}

struct ActiveDomain {
    int index = 0, id = 0, length = 0;
};

// The active domain of the entry's own network: its object when the network is open, else its
// stored record (so a controller of another network never takes the current network's domain).
ActiveDomain activeDomainOf(int networkId)
{
    if (CProject* project = CurrentProject()) {
        if (CNetwork* current = project->CurrentNetwork(); current && current->GetNetworkID() == networkId)
            return {current->GetActiveDomainIndex(), current->GetActiveDomainID(), current->GetActiveDomainLength()};
        for (CNetwork* network : project->OpenNetworks())
            if (network->GetNetworkID() == networkId)
                return {network->GetActiveDomainIndex(), network->GetActiveDomainID(), network->GetActiveDomainLength()};
    }
    ActiveDomain domain;
    if (CCorvexProjectDatabase* db = projectDatabase()) {
        NetworkData record;
        record.Network_ID = networkId;
        if (db->Get_Network(record)) {
            if (record.Domain_0_Length == 0)
                domain = {1, record.Domain_1_ID, record.Domain_1_Length};
            else
                domain = {0, record.Domain_0_ID, record.Domain_0_Length};
        }
    }
    return domain;
}
} // namespace

CDomainTableEntry::CDomainTableEntry(int networkId, std::uint8_t subnet, std::uint8_t node)
    : m_nNetworkID(networkId), m_nSubnet(subnet), m_nNode(node)
{
}

void CDomainTableEntry::Compose(std::uint8_t domainIndex, int activeDomainIndex, int activeDomainId,
                                int activeDomainLength)
{
    m_nDomainIndex = domainIndex;
    m_entry.fill(0);
    std::uint8_t length = 0;
    if (domainIndex == activeDomainIndex) {
        const auto id = std::uint32_t(activeDomainId);
        if (activeDomainLength == 3) {
            m_entry[0] = std::uint8_t(id >> 16);
            m_entry[1] = std::uint8_t(id >> 8);
            m_entry[2] = std::uint8_t(id);
        } else if (activeDomainLength == 1) {
            m_entry[0] = std::uint8_t(id);
        }
        length = std::uint8_t(activeDomainLength);
    }
    m_entry[6] = m_nSubnet;
    m_entry[7] = std::uint8_t(m_nNode | 0x80);
    m_entry[8] = length;
}

int CDomainTableEntry::Build(std::uint8_t domainIndex)
{
    const ActiveDomain domain = activeDomainOf(m_nNetworkID);
    Compose(domainIndex, domain.index, domain.id, domain.length);
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return 0;
    DomainTableRecord record;
    record.Network_ID = m_nNetworkID;
    record.Subnet_ID = m_nSubnet;
    record.Controller_ID = m_nNode;
    record.Domain_Index = domainIndex;
    std::copy(m_entry.begin(), m_entry.end(), record.Domain_Bytes);
    return db->Add_Record_in_Domain_table(record) ? 1 : 0;
}

void CDomainTableEntry::Read(std::uint8_t* buffer)
{
    DomainTableRecord record;
    record.Network_ID = m_nNetworkID;
    record.Subnet_ID = m_nSubnet;
    record.Controller_ID = m_nNode;
    record.Domain_Index = m_nDomainIndex;
    if (CCorvexProjectDatabase* db = projectDatabase(); !db || !db->Get_Record_in_Domain_table(record))
        std::fill(std::begin(record.Domain_Bytes), std::end(record.Domain_Bytes), 0);
    std::copy(std::begin(record.Domain_Bytes), std::end(record.Domain_Bytes), m_entry.begin());
    if (buffer)
        std::copy(m_entry.begin(), m_entry.end(), buffer);
}

int CDomainTableEntry::Store(const DomainTableRecord& record)
{
    CCorvexProjectDatabase* db = projectDatabase();
    return db ? db->Update_Record_in_Domain_table(record) : 0;
}

void CDomainTableEntry::SetNodeInStoredEntry()
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return;
    DomainTableRecord record;
    record.Network_ID = m_nNetworkID;
    record.Subnet_ID = m_nSubnet;
    record.Controller_ID = m_nNode;
    record.Domain_Index = m_nDomainIndex;
    db->Get_Record_in_Domain_table(record);
    record.Domain_Bytes[7] = std::uint8_t(m_nNode | 0x80);
    db->Update_Record_in_Domain_table(record);
}
