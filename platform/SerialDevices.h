#pragma once
// Serial ports by the names the users know them by ("COM1"): the "Ports" settings key maps a name to
// its device; without a mapping COMn is the n-th serial device of the machine.
#include <QString>

namespace platform {

inline constexpr const char* kSerialPortsKey = "SOFTWARE\\Velmora Inc\\Trellan\\Comm\\Ports";

// The device of the port name; empty for a name that is neither mapped nor three letters and a number.
QString serialDevicePath(const QString& portName);

} // namespace platform
