#pragma once
// The lonsim program on a loopback UDP port, with the kit's link settings pointing at it, for tests
// over the real transport. Header only: tests that include it link the kit and the communication
// library.
#include "CCommunication.h"
#include "CommState.h"
#include "LonKit.h"
#include "LonsimState.h"
#include "Paths.h"
#include "Settings.h"
#include "TestSupport.h"
#include "UdpPort.h"
#include "ZazaDariKit.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <atomic>
#include <csignal>

namespace testsupport {

class LonsimProgram {
public:
    LonsimProgram() = default;
    ~LonsimProgram() { Stop(); }
    LonsimProgram(const LonsimProgram&) = delete;
    LonsimProgram& operator=(const LonsimProgram&) = delete;

    // Writes the site into the folder and starts the program on it; false, with what it said, when it
    // does not come to listen within 10 s.
    bool Start(const QString& folder, const QByteArray& site, QString* said = nullptr)
    {
        const QString path = folder + "/lonsim.site";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(site) != site.size())
            return false;
        file.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // On a port the system gives it, which it names.
        m_process.start(binDirectory() + "/lonsim", {"--site", path, "--port", "0"});
        if (!m_process.waitForStarted(5000))
            return false;
        QString seen;
        int port = 0;
        for (int waited = 0; waited < 10000 && !(port = lonsimListeningPort(seen)); waited += 50) {
            m_process.waitForReadyRead(50);
            seen += QString::fromLocal8Bit(m_process.readAll());
        }
        if (said)
            *said = seen;
        if (!port)
            return false;
        platform::writeSetting(lonkit::kLinkSettingsKey, "Members", QString("127.0.0.1:%1").arg(port),
                               platform::Hive::LocalMachine);
        // The channel's first answer may take long on a busy machine; a prompt one ends the wait.
        platform::writeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", 30000, platform::Hive::LocalMachine);
        m_pid = int(m_process.processId());
        m_port = port;
        m_running = true;
        return true;
    }
    // From a start until it is told to stop; any thread may ask. A clock that holds while lonsim owes an
    // answer asks it, so that the waits of a program whose lonsim is gone end on time.
    bool Running() const { return m_running; }
    // The program's process while it runs, 0 otherwise.
    int ProcessId() const { return m_pid; }
    // Whether the program may still answer what it was sent (lonsimBehind); any thread may ask.
    bool Behind() const { return m_running && lonsimBehind(m_pid, m_port); }
    // Every device's state as the program prints it on SIGUSR1, whole; empty when it does not come
    // within 10 s.
    QByteArray Dump() { return ReadDump(m_process); }
    // The dump of a lonsim process: its output up to the end marker (a pipe may carry it in pieces).
    static QByteArray ReadDump(QProcess& process)
    {
        static const QByteArray kEnd = "end of dump\n";
        process.readAll();
        ::kill(pid_t(process.processId()), SIGUSR1);
        QByteArray dump;
        while (!dump.contains(kEnd) && process.waitForReadyRead(10000))
            dump += process.readAll();
        const qsizetype end = dump.indexOf(kEnd);
        return end < 0 ? QByteArray() : dump.left(end);
    }
    // The device's application writes its output NV (hex), which goes where its tables bind it; true
    // once lonsim has done it, false when it refused or did not answer within 10 s.
    bool SetOutput(const QString& device, const QString& nv, const QString& hex)
    {
        m_process.readAll();
        m_process.write(QStringLiteral("set %1 %2 %3\n").arg(device, nv, hex).toLatin1());
        QByteArray said;
        while (!said.contains("set: ") && m_process.waitForReadyRead(10000))
            said += m_process.readAll();
        return said.contains("set: done");
    }
    // The device leaves its next count requests (each with its retries) unanswered; true once lonsim
    // has set it.
    bool Silence(const QString& device, int count)
    {
        m_process.readAll();
        m_process.write(QStringLiteral("silent %1 %2\n").arg(device).arg(count).toLatin1());
        QByteArray said;
        while (!said.contains("silent: ") && m_process.waitForReadyRead(10000))
            said += m_process.readAll();
        return said.contains("silent: done");
    }
    void Stop()
    {
        m_running = false;
        m_pid = 0;
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_pid{0};
    std::atomic<int> m_port{0};
};

// The program with the communication library and the kit started afresh around it: Start resets them
// before the program starts, Stop closes the connection and resets them again before it stops. The
// test opens the connection itself.
class LonsimConnection {
public:
    bool Start(const QString& folder, const QByteArray& site, QString* said = nullptr)
    {
        platform::setInstallDirectory(binDirectory());
        comm::resetZazaDariBinding();
        comm::connectionState() = comm::ConnectionState();
        lonkit::resetKit();
        return m_program.Start(folder, site, said);
    }
    QByteArray Dump() { return m_program.Dump(); }
    bool Running() const { return m_program.Running(); }
    bool Behind() const { return m_program.Behind(); }
    int ProcessId() const { return m_program.ProcessId(); }
    bool SetOutput(const QString& device, const QString& nv, const QString& hex)
    {
        return m_program.SetOutput(device, nv, hex);
    }
    bool Silence(const QString& device, int count) { return m_program.Silence(device, count); }
    void Stop()
    {
        if (comm::connectionState().open)
            CCommunication().CloseComm(1);
        lonkit::resetKit();
        comm::connectionState() = comm::ConnectionState();
        comm::resetZazaDariBinding();
        m_program.Stop();
    }

private:
    LonsimProgram m_program;
};

} // namespace testsupport
