#pragma once
// One network-variable configuration (selector) entry of a controller: three bytes, written to the
// project database as the controller's selector record of the NV.

class CNVConfigEntry {
public:
    static constexpr unsigned char kNoAddress = 15;
    static constexpr unsigned short kSelectorMask = 0x3FFF;

    CNVConfigEntry(int networkId, unsigned char subnetId, unsigned char nodeId, short selector, short nvIndex);

    // Builds the three bytes and stores them with the given selector under the object's NV index.
    int Encode(unsigned char priority, unsigned char direction, unsigned short selector, unsigned char turnaround,
               unsigned char serviceType, unsigned char authenticated, unsigned char addressIndex);

    const unsigned char* GetEntry() const { return m_byEntry; }

private:
    int StoreSelectorRecord();

    int m_nNetworkID;
    unsigned char m_bySubnetID;
    unsigned char m_byNodeID;
    short m_nSelector;
    short m_nNVIndex;
    unsigned char m_byEntry[3] = {};
};
