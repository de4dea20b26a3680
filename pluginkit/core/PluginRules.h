#pragma once
// Rules the plug-ins share that need no window: the rule for the names an engineer gives records
// (alarms, trends, schedules, loads, ...) with its message, and the node-address flag of a network.
#include <QString>

#include <cstdint>

class CCorvexProjectDatabase;

namespace pluginkit {

// The rule's words, the tail of every message about a refused name.
inline constexpr const char* kNameRule = "Only alphabets, numbers, - and _ are allowed.";
// Letters a-z and A-Z, digits, "-" and "_" only; the empty name passes (screens test it first).
bool IsValidName(const QString& name);
// "Invalid <what> name. Only alphabets, numbers, - and _ are allowed."
QString NameRuleMessage(const QString& what);

// The flag a plug-in ors into the node addresses it writes: 0x80 when the network's domain 0 is
// unused (length below 1), else 0. A network record that cannot be read counts as length 0. The
// open project database unless one is given.
std::uint8_t DeriveNodeAddressFlag(int networkId);
std::uint8_t DeriveNodeAddressFlag(CCorvexProjectDatabase& db, int networkId);

} // namespace pluginkit
