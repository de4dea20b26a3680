#pragma once
// The computer's serial ports into SystemPortTable.
#include <QStringList>
#include <functional>
#include <optional>

namespace flasher {

// The device paths of the serial ports; none when they cannot be read.
using PortEnumerator = std::function<std::optional<QStringList>()>;
// Replaces where the ports come from (tests); an empty function restores the system's list.
void SetPortEnumerator(PortEnumerator enumerator);

// False, with SystemPortTable empty, when the ports cannot be read or there are none or more than
// 50. Names longer than 49 characters are skipped.
bool EnumerateSerialPorts();

} // namespace flasher
