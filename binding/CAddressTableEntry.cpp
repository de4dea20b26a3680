#include "CAddressTableEntry.h"

#include "CCorvexProjectDatabase.h"

#include <cstring>

namespace {

constexpr unsigned char kSubnetNodeFormat = 0x01;
constexpr unsigned char kBroadcastFormat = 0x03;
constexpr unsigned char kGroupFlag = 0x80;
constexpr unsigned char kDomainBit = 0x80;
// Transmit timer and repeat fields the binder writes into every entry it makes.
constexpr unsigned char kTimers = 0x50;
constexpr unsigned char kRetries = 0x55;
constexpr unsigned char kTurnaroundRetries = 0x05;
constexpr unsigned char kTurnaroundMarker = 0x01;
constexpr unsigned char kFirstReusableGroup = 11;
constexpr unsigned char kLastReusableGroup = 17;

unsigned char WithDomainBit(int domainBit, unsigned char value)
{
    return static_cast<unsigned char>((value & 0x7F) | (domainBit ? kDomainBit : 0));
}

} // namespace

CAddressTableEntry::CAddressTableEntry(int networkId, unsigned char subnetId, unsigned char nodeId,
                                       unsigned char tableSize)
    : CAddressTableEntry(networkId, subnetId, nodeId, 0, tableSize)
{
}

CAddressTableEntry::CAddressTableEntry(int networkId, unsigned char subnetId, unsigned char nodeId,
                                       unsigned char index, unsigned char tableSize)
    : m_nNetworkID(networkId), m_bySubnetID(subnetId), m_byNodeID(nodeId), m_byCurrentIndex(index),
      m_byTableSize(tableSize)
{
    LoadEntry();
}

int CAddressTableEntry::SelectEntry(unsigned char index)
{
    m_byCurrentIndex = index;
    return LoadEntry();
}

int CAddressTableEntry::LoadEntry()
{
    ControllerAddressRecord record;
    record.Network_ID = m_nNetworkID;
    record.Subnet_ID = m_bySubnetID;
    record.Controller_ID = m_byNodeID;
    record.Address_Index = m_byCurrentIndex;
    m_bLoaded = m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_Controller_Address_Record_From_Database(record);
    if (m_bLoaded)
        std::memcpy(m_byEntry, record.Address_Bytes, kEntrySize);
    else
        std::memset(m_byEntry, 0, kEntrySize);
    return m_bLoaded ? 1 : 0;
}

int CAddressTableEntry::StoreEntry(const unsigned char* bytes)
{
    std::memmove(m_byEntry, bytes, kEntrySize);
    if (!m_pDLLProjDbsPtr)
        return 0;
    ControllerAddressRecord record;
    record.Network_ID = m_nNetworkID;
    record.Subnet_ID = m_bySubnetID;
    record.Controller_ID = m_byNodeID;
    record.Address_Index = m_byCurrentIndex;
    std::memcpy(record.Address_Bytes, m_byEntry, kEntrySize);
    return m_pDLLProjDbsPtr->Update_Controller_Address_Record(record) ? 1 : 0;
}

int CAddressTableEntry::ReadEntry(unsigned char* buffer)
{
    int loaded = LoadEntry();
    std::memcpy(buffer, m_byEntry, kEntrySize);
    return loaded;
}

int CAddressTableEntry::GetEntryKind() const
{
    const unsigned char format = m_byEntry[0];
    if (format == kSubnetNodeFormat)
        return kSubnetNode;
    if (format == kBroadcastFormat)
        return kBroadcast;
    if (format & kGroupFlag)
        return kGroup;
    if (format != 0)
        return kOther;
    return m_byEntry[1] == kTurnaroundMarker ? kTurnaround : kFree;
}

int CAddressTableEntry::EncodeSubnetNode(int domainBit, unsigned char destinationNode, unsigned char destinationSubnet)
{
    const unsigned char bytes[kEntrySize] = {kSubnetNodeFormat, WithDomainBit(domainBit, destinationNode), kTimers,
                                             kRetries, destinationSubnet};
    return StoreEntry(bytes);
}

int CAddressTableEntry::EncodeGroup(int domainBit, unsigned char groupId, unsigned char member, unsigned char groupSize)
{
    const unsigned char bytes[kEntrySize] = {static_cast<unsigned char>(kGroupFlag | (groupSize & 0x7F)),
                                             WithDomainBit(domainBit, member), kTimers, kRetries, groupId};
    return StoreEntry(bytes);
}

int CAddressTableEntry::EncodeTurnaround()
{
    const unsigned char bytes[kEntrySize] = {0, kTurnaroundMarker, kTimers, kTurnaroundRetries, m_byEntry[4]};
    return StoreEntry(bytes);
}

int CAddressTableEntry::ClearEntry()
{
    const unsigned char bytes[kEntrySize] = {};
    return StoreEntry(bytes);
}

template <typename Match>
unsigned char CAddressTableEntry::Find(Match match)
{
    const unsigned char start = m_byCurrentIndex;
    for (int step = 0; step < m_byTableSize; ++step) {
        const auto index = static_cast<unsigned char>((start + step) % m_byTableSize);
        if (SelectEntry(index) && match())
            return index;
    }
    SelectEntry(start);
    return kNoEntry;
}

unsigned char CAddressTableEntry::FindFreeEntry()
{
    return Find([this] { return GetEntryKind() == kFree; });
}

unsigned char CAddressTableEntry::FindGroupEntry(unsigned char groupId)
{
    return Find([this, groupId] { return GetEntryKind() == kGroup && m_byEntry[4] == groupId; });
}

int CAddressTableEntry::CountFreeEntries()
{
    const unsigned char start = m_byCurrentIndex;
    int count = 0;
    for (int step = 0; step < m_byTableSize; ++step) {
        if (!SelectEntry(static_cast<unsigned char>((start + step) % m_byTableSize)))
            continue;
        const int kind = GetEntryKind();
        if (kind == kFree
            || (kind == kGroup && m_byEntry[4] >= kFirstReusableGroup && m_byEntry[4] <= kLastReusableGroup))
            ++count;
    }
    SelectEntry(start);
    return count;
}
