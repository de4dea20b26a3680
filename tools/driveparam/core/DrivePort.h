#pragma once
// The drive's serial port: port number n is the device named by "COM<n>" in [PORTS] of "Rotavel.ini"
// (by default "/dev/ttyS<n-1>"), opened at 9600 baud, 8 data bits, no parity, one stop bit. Received
// characters wait in the port's input until the receive event takes them one at a time. A port
// that disappears (the far end hangs up) is closed: writes then go nowhere.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QSerialPort;

namespace rotavel {

class DrivePort : public QObject {
    Q_OBJECT
public:
    // Open failures by the numbers of the serial control.
    enum OpenResult { Opened = 0, DeviceUnavailable = 68, InvalidPortNumber = 8002, PortAlreadyOpen = 8005 };

    DrivePort();
    ~DrivePort() override;

    static QString deviceForPort(int portNumber);

    OpenResult open(int portNumber);
    void close();
    bool isOpen() const;
    int portNumber() const { return m_portNumber; }

    void write(const QByteArray& bytes);
    // Characters handed to the port and not yet sent.
    qint64 bytesToWrite() const;
    // Characters that have left for the line and that have come from it, since the port was made.
    qint64 bytesSent() const { return m_sent; }
    qint64 bytesReceived() const { return m_received; }

    // The received characters not yet taken (the input of the receive event).
    int inputCount() const { return int(m_input.size()); }
    char takeCharacter();
    void clearInput() { m_input.clear(); }
    // True when characters wait in the port or in the system, so that a wait can stop sleeping.
    bool dataWaiting() const;
    // Takes what the system holds and runs the receive event when characters wait. A wait that runs
    // inside the receive event needs it: the port does not raise its event again while one runs.
    void pollInput();

    // The receive event and the port events (hang-up).
    std::function<void()> onReceive;
    std::function<void(int eventCode)> onEvent;

private:
    void readAvailable();
    // The far end of the line is gone (a pseudo-terminal's other side closed, a device unplugged).
    bool hungUp() const;
    bool systemHasInput() const;

    QSerialPort* m_port;
    QByteArray m_input;
    int m_portNumber = 0;
    qint64 m_sent = 0;
    qint64 m_received = 0;
};

} // namespace rotavel
