/*
 * Checks names against a fixed set of ASCII characters and derives a node address flag from a
 * network's domain length.
 */
#include "PluginRules.h"

#include "CCorvexProjectDatabase.h"

#include <algorithm>

namespace pluginkit {

bool IsValidName(const QString& name)
{
    // An empty name passes, because all_of is true of an empty range.
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
    });
}

QString NameRuleMessage(const QString& what)
{
    return QStringLiteral("Invalid %1 name. ").arg(what) + QString::fromLatin1(kNameRule);
}

std::uint8_t DeriveNodeAddressFlag(int networkId)
{
    if (!m_pDLLProjDbsPtr)
        return 0x80;
    return DeriveNodeAddressFlag(*m_pDLLProjDbsPtr, networkId);
}

std::uint8_t DeriveNodeAddressFlag(CCorvexProjectDatabase& db, int networkId)
{
    NetworkData network;
    network.Network_ID = networkId;
    // A failed read counts as length 0 and gives 0x80; a length of 1 gives 0x00.
    if (!db.Get_Network(network))
        network.Domain_0_Length = 0;
    return network.Domain_0_Length < 1 ? 0x80 : 0x00;
}

} // namespace pluginkit
