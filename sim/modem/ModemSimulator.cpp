/*
 * Answers AT commands on a pseudo-terminal from one reader thread and, once a dial connects, hands
 * the caller's bytes to the far end instead. A dial ends with the outcome set beforehand, and only
 * Connect starts a call. RelayFarEnd runs a thread of its own that brings the other device's bytes
 * back through the sender it was given. ModemSimulator releases m_mutex before it replies or calls
 * the far end, and m_writeMutex keeps writes from different threads apart.
 */
#include "ModemSimulator.h"

#include <fcntl.h>
#include <unistd.h>

namespace modemsim {

using simpty::makeRaw;
using simpty::wake;

RelayFarEnd::RelayFarEnd(const QString& devicePath, QByteArray greeting, QByteArray swallow)
    : m_path(devicePath), m_greeting(std::move(greeting)), m_swallow(std::move(swallow))
{
}

RelayFarEnd::~RelayFarEnd()
{
    hungUp();
}

void RelayFarEnd::connected(Sender send)
{
    // Clears up after an earlier call: assigning to a thread that is still joinable would end the
    // program, and the old descriptors would be overwritten unclosed.
    hungUp();
    {
        std::lock_guard lock(m_mutex);
        m_send = std::move(send);
        m_fd = open(m_path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_fd >= 0)
            makeRaw(m_fd);
        if (pipe2(m_wake, O_CLOEXEC) != 0)
            m_wake[0] = m_wake[1] = -1;
        m_pending.clear();
    }
    // Sent before the relay thread starts, so the greeting comes ahead of whatever the device
    // says.
    if (!m_greeting.isEmpty())
        m_send(m_greeting);
    m_thread = std::thread(&RelayFarEnd::run, this);
}

void RelayFarEnd::fromCaller(const QByteArray& bytes)
{
    std::lock_guard lock(m_mutex);
    // With swallow "ABCD", a first "AB" is held back; "CDx" then makes it "ABCDx", of which only
    // "x" is passed on. Held bytes that turn out not to match, "AB" then "Z", go on whole as
    // "ABZ".
    QByteArray data = m_pending + bytes;
    m_pending.clear();
    if (!m_swallow.isEmpty() && m_swallowed.isEmpty()) {
        // The acknowledgement may come in pieces.
        if (m_swallow.startsWith(data) && data.size() < m_swallow.size()) {
            m_pending = data;
            return;
        }
        if (data.startsWith(m_swallow)) {
            m_swallowed = m_swallow;
            data.remove(0, m_swallow.size());
        }
    }
    simpty::writeAll(m_fd, data);
}

QByteArray RelayFarEnd::swallowed() const
{
    std::lock_guard lock(m_mutex);
    return m_swallowed;
}

void RelayFarEnd::hungUp()
{
    // The thread polls these descriptors, so it is woken and joined before they are closed. A
    // second call finds no thread and nothing open.
    if (m_thread.joinable()) {
        wake(m_wake[1]);
        m_thread.join();
    }
    std::lock_guard lock(m_mutex);
    for (int* fd : {&m_fd, &m_wake[0], &m_wake[1]})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
}

void RelayFarEnd::run()
{
    simpty::readUntilWoken(m_fd, m_wake[0], [this](const QByteArray& bytes) {
        if (m_send)
            m_send(bytes);
    });
}

void QuietFarEnd::fromCaller(const QByteArray& bytes)
{
    std::lock_guard lock(m_mutex);
    m_heard += bytes;
}

QByteArray QuietFarEnd::heard() const
{
    std::lock_guard lock(m_mutex);
    return m_heard;
}

ModemSimulator::ModemSimulator()
{
    if (m_terminal.isOpen())
        m_thread = std::thread(&ModemSimulator::run, this);
}

ModemSimulator::~ModemSimulator()
{
    // The reader goes first, so no dial can start a call after endCall(), which then stops a relay
    // that writes through this object.
    if (m_thread.joinable()) {
        m_terminal.wake();
        m_thread.join();
    }
    endCall();
}

void ModemSimulator::setOutcome(Outcome outcome)
{
    std::lock_guard lock(m_mutex);
    m_outcome = outcome;
}

void ModemSimulator::setFarEnd(std::shared_ptr<FarEnd> farEnd)
{
    std::lock_guard lock(m_mutex);
    m_farEnd = std::move(farEnd);
}

QStringList ModemSimulator::commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

QString ModemSimulator::dialled() const
{
    std::lock_guard lock(m_mutex);
    return m_dialled;
}

bool ModemSimulator::inCall() const
{
    std::lock_guard lock(m_mutex);
    return m_callUp;
}

void ModemSimulator::remoteHangUp()
{
    endCall();
    reply("NO CARRIER");
}

void ModemSimulator::endCall()
{
    std::shared_ptr<FarEnd> farEnd;
    {
        std::lock_guard lock(m_mutex);
        // Whoever clears the flag first ends the call, so hungUp() runs once per call even when
        // remoteHangUp() meets an ATH.
        if (!m_callUp)
            return;
        m_callUp = false;
        m_dataMode = false;
        farEnd = m_farEnd;
    }
    if (farEnd)
        farEnd->hungUp();
}

void ModemSimulator::writeAll(const QByteArray& bytes)
{
    std::lock_guard lock(m_writeMutex);
    m_terminal.write(bytes);
}

void ModemSimulator::reply(const char* text)
{
    writeAll(QByteArray("\r\n") + text + "\r\n");
}

void ModemSimulator::command(const QByteArray& raw)
{
    const QByteArray line = raw.trimmed().toUpper();
    if (line.isEmpty())
        return;
    Outcome outcome;
    std::shared_ptr<FarEnd> farEnd;
    {
        std::lock_guard lock(m_mutex);
        m_commands << QString::fromLatin1(line);
        outcome = m_outcome;
        farEnd = m_farEnd;
    }
    if (!line.startsWith("AT")) {
        reply("ERROR");
        return;
    }
    const QByteArray rest = line.mid(2);
    if (!rest.startsWith("D")) {
        if (rest.startsWith("H"))
            endCall();
        reply("OK");
        return;
    }
    // "ATDT123" leaves "T123" here, and "123" is recorded as dialled.
    QByteArray number = rest.mid(1);
    if (number.startsWith("T") || number.startsWith("P"))
        number.remove(0, 1);
    {
        std::lock_guard lock(m_mutex);
        m_dialled = QString::fromLatin1(number);
    }
    switch (outcome) {
    case Outcome::Connect: {
        {
            // Set before CONNECT is written, so a test that has read it finds inCall() true. The
            // far end is told afterwards, so its greeting follows the result line.
            std::lock_guard lock(m_mutex);
            m_dataMode = true;
            m_callUp = true;
        }
        reply("CONNECT 9600");
        if (farEnd)
            farEnd->connected([this](const QByteArray& bytes) { writeAll(bytes); });
        break;
    }
    case Outcome::Busy:
        reply("BUSY");
        break;
    case Outcome::NoAnswer:
        reply("NO ANSWER");
        break;
    case Outcome::NoCarrier:
        reply("NO CARRIER");
        break;
    case Outcome::NoDialTone:
        reply("NO DIALTONE");
        break;
    case Outcome::Error:
        reply("ERROR");
        break;
    case Outcome::Silent:
        break;
    }
}

void ModemSimulator::run()
{
    m_terminal.readUntilWoken([this](QByteArray bytes) {
        bool dataMode;
        std::shared_ptr<FarEnd> farEnd;
        {
            std::lock_guard lock(m_mutex);
            dataMode = m_dataMode;
            farEnd = m_farEnd;
        }
        if (dataMode) {
            // The escape returns to command mode. On virtual time the guard pauses take no real
            // time, so the hang-up command may follow in the same read.
            if (!bytes.startsWith("+++")) {
                if (farEnd)
                    farEnd->fromCaller(bytes);
                return;
            }
            {
                // m_callUp is left alone, so a following ATH still finds a call to end. "+++ATH\r"
                // in one read gives two OK answers, one for the escape and one for the command.
                std::lock_guard lock(m_mutex);
                m_dataMode = false;
                m_line.clear();
            }
            reply("OK");
            bytes.remove(0, 3);
        }
        for (char c : bytes) {
            if (c == '\r' || c == '\n') {
                const QByteArray line = m_line;
                m_line.clear();
                command(line);
            } else {
                m_line.append(c);
            }
        }
    });
}

} // namespace modemsim
