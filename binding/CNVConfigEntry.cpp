/*
 * Packs the settings of one network variable into three bytes and hands them to the project
 * database as a selector record. Encode fills the object's selector and bytes first, and
 * StoreSelectorRecord then copies both into the record, so the store has to come last.
 */
#include "CNVConfigEntry.h"

#include "CCorvexProjectDatabase.h"

#include <cstring>

CNVConfigEntry::CNVConfigEntry(int networkId, unsigned char subnetId, unsigned char nodeId, short selector,
                               short nvIndex)
    : m_nNetworkID(networkId), m_bySubnetID(subnetId), m_byNodeID(nodeId), m_nSelector(selector), m_nNVIndex(nvIndex)
{
}

int CNVConfigEntry::Encode(unsigned char priority, unsigned char direction, unsigned short selector,
                           unsigned char turnaround, unsigned char serviceType, unsigned char authenticated,
                           unsigned char addressIndex)
{
    // Only 14 selector bits fit beside the two flag bits. Direction 1, selector 0x1234, service 2
    // and address 3 give 0x40|0x12, 0x34 and 0x40|0x03, so 52 34 43.
    selector &= kSelectorMask;
    m_nSelector = static_cast<short>(selector);
    m_byEntry[0] = static_cast<unsigned char>((priority ? 0x80 : 0) | (direction ? 0x40 : 0) | (selector >> 8));
    m_byEntry[1] = static_cast<unsigned char>(selector & 0xFF);
    m_byEntry[2] = static_cast<unsigned char>((turnaround ? 0x80 : 0) | ((serviceType & 0x03) << 5)
                                              | (authenticated ? 0x10 : 0) | (addressIndex & 0x0F));
    return StoreSelectorRecord();
}

int CNVConfigEntry::StoreSelectorRecord()
{
    // Without a database the object keeps the encoded bytes, but Encode reports 0.
    if (!m_pDLLProjDbsPtr)
        return 0;
    NVSelectorRecord record;
    record.Network_ID = m_nNetworkID;
    record.Subnet_ID = m_bySubnetID;
    record.Controller_ID = m_byNodeID;
    record.Selector_ID = static_cast<unsigned short>(m_nSelector);
    record.NV_Index = m_nNVIndex;
    std::memcpy(record.Selector_Bytes, m_byEntry, sizeof m_byEntry);
    return m_pDLLProjDbsPtr->Add_Record_in_Selector_table(record) ? 1 : 0;
}
