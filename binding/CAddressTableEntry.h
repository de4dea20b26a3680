#pragma once
// One entry of a controller's LonTalk address table, as the project database keeps its image. The
// object holds the entry it last loaded; every encoding is written through StoreEntry, so the
// object and the stored image agree afterwards.
#include <cstddef>

class CAddressTableEntry {
public:
    static constexpr std::size_t kEntrySize = 5;
    // What FindFreeEntry and FindGroupEntry give when nothing matches.
    static constexpr unsigned char kNoEntry = 255;

    // Kinds reported by GetEntryKind.
    enum EntryKind {
        kSubnetNode = 1,
        kBroadcast = 3,
        kGroup = 4,
        kTurnaround = 5,
        kFree = 6,
        kOther = 7,
    };

    CAddressTableEntry(int networkId, unsigned char subnetId, unsigned char nodeId, unsigned char tableSize);
    CAddressTableEntry(int networkId, unsigned char subnetId, unsigned char nodeId, unsigned char index,
                       unsigned char tableSize);

    // Makes index the current entry and loads it; 0 when the controller has no such entry.
    int SelectEntry(unsigned char index);
    // Reads the image of the current entry; when it has no row the object holds five zero bytes
    // and 0 is returned.
    int LoadEntry();
    // Copies the bytes into the object and writes them as the current entry's image.
    int StoreEntry(const unsigned char* bytes);
    // Loads the current entry and copies its bytes to buffer (kEntrySize bytes).
    int ReadEntry(unsigned char* buffer);
    int GetEntryKind() const;

    int EncodeSubnetNode(int domainBit, unsigned char destinationNode, unsigned char destinationSubnet);
    int EncodeGroup(int domainBit, unsigned char groupId, unsigned char member, unsigned char groupSize);
    // Byte 4 keeps the value last loaded.
    int EncodeTurnaround();
    int ClearEntry();

    // The searches walk the whole table once from the current index, wrapping at the end, and
    // leave the object on the entry found (else on the entry they started from). Entries without
    // a stored image never match.
    unsigned char FindFreeEntry();
    unsigned char FindGroupEntry(unsigned char groupId);
    // Free entries plus group entries of groups 11 to 17.
    int CountFreeEntries();

    unsigned char GetCurrentIndex() const { return m_byCurrentIndex; }
    const unsigned char* GetEntry() const { return m_byEntry; }

private:
    template <typename Match>
    unsigned char Find(Match match);

    int m_nNetworkID;
    unsigned char m_bySubnetID;
    unsigned char m_byNodeID;
    unsigned char m_byCurrentIndex = 0;
    unsigned char m_byEntry[kEntrySize] = {};
    unsigned char m_byTableSize;
    bool m_bLoaded = false;
};
