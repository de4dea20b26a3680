#pragma once
// A simulated Hayes modem on a pseudo-terminal: the library opens the terminal side as the modem's
// serial port and talks AT commands; a dial ends as the test decides (connected, busy, no answer...),
// and once connected the bytes go to and from a far end: a relay to another simulated device's
// terminal (a Tidewire device announces itself with "TWIRE"), or a serial adapter that says nothing.
#include "PseudoTerminal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace modemsim {

// What answers the call.
class FarEnd {
public:
    using Sender = std::function<void(const QByteArray&)>;
    virtual ~FarEnd() = default;
    // The call is up; send goes to the caller for as long as it lasts.
    virtual void connected(Sender send) = 0;
    virtual void fromCaller(const QByteArray& bytes) = 0;
    virtual void hungUp() {}
};

// Relays to the terminal of another simulated device, after sending greeting (if any). Bytes the
// caller sends that begin with swallow (e.g. the acknowledgement of the greeting) stop here.
class RelayFarEnd : public FarEnd {
public:
    RelayFarEnd(const QString& devicePath, QByteArray greeting = {}, QByteArray swallow = {});
    ~RelayFarEnd() override;
    void connected(Sender send) override;
    void fromCaller(const QByteArray& bytes) override;
    void hungUp() override;
    QByteArray swallowed() const;

private:
    void run();
    QString m_path;
    QByteArray m_greeting, m_swallow, m_swallowed, m_pending;
    int m_fd = -1;
    int m_wake[2] = {-1, -1};
    Sender m_send;
    mutable std::mutex m_mutex;
    std::thread m_thread;
};

// A serial adapter that keeps quiet and records what it heard.
class QuietFarEnd : public FarEnd {
public:
    void connected(Sender) override {}
    void fromCaller(const QByteArray& bytes) override;
    QByteArray heard() const;

private:
    mutable std::mutex m_mutex;
    QByteArray m_heard;
};

class ModemSimulator {
public:
    enum class Outcome { Connect, Busy, NoAnswer, NoCarrier, NoDialTone, Error, Silent };

    ModemSimulator();
    ~ModemSimulator();
    ModemSimulator(const ModemSimulator&) = delete;
    ModemSimulator& operator=(const ModemSimulator&) = delete;

    bool isOpen() const { return m_terminal.isOpen(); }
    QString devicePath() const { return m_terminal.devicePath(); }

    void setOutcome(Outcome outcome);
    void setFarEnd(std::shared_ptr<FarEnd> farEnd);
    // The command lines received, without the "AT" prefix's line end.
    QStringList commands() const;
    QString dialled() const;
    bool inCall() const;
    // The far end hangs up: the caller sees NO CARRIER.
    void remoteHangUp();

private:
    void run();
    void command(const QByteArray& line);
    void reply(const char* text);
    void writeAll(const QByteArray& bytes);
    void endCall();

    simpty::PseudoTerminal m_terminal;
    mutable std::mutex m_mutex;
    Outcome m_outcome = Outcome::Connect;
    std::shared_ptr<FarEnd> m_farEnd;
    QStringList m_commands;
    QString m_dialled;
    bool m_dataMode = false;
    bool m_callUp = false;
    QByteArray m_line;
    std::mutex m_writeMutex;
    std::thread m_thread;
};

} // namespace modemsim
