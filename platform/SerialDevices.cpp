#include "SerialDevices.h"

#include "Settings.h"

namespace platform {

QString serialDevicePath(const QString& portName)
{
    const QString mapped = readSetting(kSerialPortsKey, portName).toString();
    if (!mapped.isEmpty())
        return mapped;
    bool ok = false;
    const int number = portName.mid(3).toInt(&ok);
    return ok && number > 0 ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : QString();
}

} // namespace platform
