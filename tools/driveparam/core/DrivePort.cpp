#include "DrivePort.h"

#include "ConfigFiles.h"
#include "IniFile.h"

#include <QSerialPort>
#include <poll.h>

namespace rotavel {

DrivePort::DrivePort() : m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, [this] {
        readAvailable();
        if (onReceive)
            onReceive();
    });
    connect(m_port, &QSerialPort::bytesWritten, this, [this](qint64 bytes) { m_sent += bytes; });
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ReadError && !hungUp())
            return;
        if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
            return;
        // The device went away (a hang-up): nothing more can be sent or received on it.
        m_port->clearError();
        m_port->close();
        if (onEvent)
            onEvent(5);
    });
}

DrivePort::~DrivePort() = default;

QString DrivePort::deviceForPort(int portNumber)
{
    return IniFile::readString(settingsFile(), "PORTS", QStringLiteral("COM%1").arg(portNumber),
                               QStringLiteral("/dev/ttyS%1").arg(portNumber - 1));
}

DrivePort::OpenResult DrivePort::open(int portNumber)
{
    if (m_port->isOpen())
        return PortAlreadyOpen;
    if (portNumber < 1 || portNumber > 16)
        return InvalidPortNumber;
    m_port->setPortName(deviceForPort(portNumber));
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setReadBufferSize(1024);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const auto error = m_port->error();
        m_port->clearError();
        return error == QSerialPort::PermissionError || error == QSerialPort::OpenError ? PortAlreadyOpen
                                                                                         : DeviceUnavailable;
    }
    m_portNumber = portNumber;
    m_input.clear();
    return Opened;
}

void DrivePort::close()
{
    if (m_port->isOpen())
        m_port->close();
    m_input.clear();
}

bool DrivePort::isOpen() const
{
    return m_port->isOpen();
}

void DrivePort::write(const QByteArray& bytes)
{
    if (m_port->isOpen())
        m_port->write(bytes);
}

qint64 DrivePort::bytesToWrite() const
{
    return m_port->isOpen() ? m_port->bytesToWrite() : 0;
}

char DrivePort::takeCharacter()
{
    if (m_input.isEmpty())
        return 0;
    char c = m_input.front();
    m_input.remove(0, 1);
    return c;
}

bool DrivePort::systemHasInput() const
{
    struct pollfd pfd {int(m_port->handle()), POLLIN, 0};
    return pfd.fd >= 0 && ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLIN | POLLHUP | POLLERR));
}

bool DrivePort::dataWaiting() const
{
    if (!m_input.isEmpty())
        return true;
    if (!m_port->isOpen())
        return false;
    return m_port->bytesAvailable() > 0 || systemHasInput();
}

void DrivePort::pollInput()
{
    if (m_port->isOpen()) {
        if (m_port->bytesAvailable() == 0 && systemHasInput())
            m_port->waitForReadyRead(0);
        if (m_port->isOpen() && m_port->bytesAvailable() > 0)
            readAvailable();
    }
    if (!m_input.isEmpty() && onReceive)
        onReceive();
}

bool DrivePort::hungUp() const
{
    struct pollfd pfd {int(m_port->handle()), POLLIN, 0};
    return pfd.fd >= 0 && ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL));
}

void DrivePort::readAvailable()
{
    const QByteArray bytes = m_port->readAll();
    m_received += bytes.size();
    m_input += bytes;
}

} // namespace rotavel
