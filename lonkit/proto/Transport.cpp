// Transport and session layers: receive records and transaction numbers.
#include "Transport.h"

#include "Clock.h"

namespace lonproto {

bool SourceKey::operator<(const SourceKey& o) const
{
    const auto a = std::make_tuple(domain.length, domain.id, subnet, node);
    const auto b = std::make_tuple(o.domain.length, o.domain.id, o.subnet, o.node);
    return a < b;
}

SourceKey sourceOf(const Packet& p)
{
    SourceKey k;
    k.domain.length = p.domain.length;
    for (int i = 0; i < p.domain.length; ++i)
        k.domain.id[i] = p.domain.id[i];
    k.subnet = p.srcSubnet;
    k.node = p.srcNode;
    return k;
}

bool ReceiveRecords::isDuplicate(const Packet& p, std::optional<Bytes>* reply)
{
    auto it = m_records.find(sourceOf(p));
    if (it == m_records.end())
        return false;
    const std::uint64_t now = platform::clock().tickCount();
    if (now - it->second.at > m_timer) {
        m_records.erase(it);
        return false;
    }
    if (it->second.transaction != p.transaction)
        return false;
    if (reply)
        *reply = it->second.reply;
    return true;
}

void ReceiveRecords::remember(const Packet& p, std::optional<Bytes> reply)
{
    m_records[sourceOf(p)] = Record{p.transaction, platform::clock().tickCount(), std::move(reply)};
}

std::uint8_t TransactionNumbers::next(const std::string& destination)
{
    std::uint8_t tid = m_next;
    auto it = m_last.find(destination);
    if (it != m_last.end() && it->second == tid)
        tid = static_cast<std::uint8_t>((tid + 1) & 0x0F);
    m_next = static_cast<std::uint8_t>((tid + 1) & 0x0F);
    m_last[destination] = tid;
    return tid;
}

std::string destinationKey(const Packet& p)
{
    std::string key = p.domain.text() + "/" + std::to_string(static_cast<int>(p.format)) + "/";
    switch (p.format) {
    case AddressFormat::Broadcast:
        key += std::to_string(p.dstSubnet);
        break;
    case AddressFormat::Group:
        key += std::to_string(p.group);
        break;
    case AddressFormat::SubnetNode:
        key += std::to_string(p.dstSubnet) + "." + std::to_string(p.dstNode);
        break;
    case AddressFormat::NeuronId:
        key += neuronIdHex(p.neuronId);
        break;
    }
    return key;
}

} // namespace lonproto
