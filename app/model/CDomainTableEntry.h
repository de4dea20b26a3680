#pragma once
// The two LonTalk domain-table entries every controller has, built from its network's active domain
// and stored in the project database (15 bytes each: domain id, subnet, node with bit 7 set, domain
// length, authentication key).
#include <array>
#include <cstdint>

struct DomainTableRecord;

class CDomainTableEntry {
public:
    CDomainTableEntry(int networkId, std::uint8_t subnet, std::uint8_t node);

    void SetDomainIndex(std::uint8_t index) { m_nDomainIndex = index; }
    std::uint8_t GetDomainIndex() const { return m_nDomainIndex; }
    // Builds the entry of that index and adds its row; 1 when the row was added.
    int Build(std::uint8_t domainIndex);
    // The entry of the active domain (id, length) or an unused entry; no database access.
    void Compose(std::uint8_t domainIndex, int activeDomainIndex, int activeDomainId, int activeDomainLength);
    // Reads the stored entry into the object and into buffer (15 bytes); zeros when there is none.
    void Read(std::uint8_t* buffer);
    int Store(const DomainTableRecord& record);
    // Rewrites the node byte of the stored entry from the object's node.
    void SetNodeInStoredEntry();

    const std::array<std::uint8_t, 15>& Entry() const { return m_entry; }

private:
    int m_nNetworkID;
    std::uint8_t m_nSubnet;
    std::uint8_t m_nNode;
    std::uint8_t m_nDomainIndex = 0;
    std::array<std::uint8_t, 15> m_entry{};
};
