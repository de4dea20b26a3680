#include "SerialPorts.h"

#include "CErrorReporter.h"
#include "PortTable.h"

#include <QSerialPortInfo>

namespace flasher {

namespace {

std::optional<QStringList> systemPorts()
{
    QStringList paths;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        paths.append(port.systemLocation());
    return paths;
}

PortEnumerator& enumerator()
{
    static PortEnumerator current;
    return current;
}

} // namespace

void SetPortEnumerator(PortEnumerator replacement)
{
    enumerator() = std::move(replacement);
}

bool EnumerateSerialPorts()
{
    SystemPortTable().Clear();
    const std::optional<QStringList> ports = enumerator() ? enumerator()() : systemPorts();
    if (!ports || ports->isEmpty() || ports->size() > PortTable::kMaxPorts) {
        Trace(TRACE_ERROR, "Failed while detecting the Serial Ports in the system, GetLastError() = %d\n",
              ports ? int(ports->size()) : -1);
        return false;
    }
    for (const QString& port : *ports)
        SystemPortTable().Add(port.toStdString());
    return true;
}

} // namespace flasher
