#pragma once
// The lonsim program on a loopback UDP port, with the kit's link settings pointing at it, for tests
// over the real transport. Header only: tests that include it link the kit and the communication
// library.
#include "CCommunication.h"
#include "CommState.h"
#include "LonKit.h"
#include "LonsimProcess.h"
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
        if (!m_process.Start(path, folder, said))
            return false;
        m_site = path;
        m_folder = folder;
        m_port = m_process.Port();
        platform::writeSetting(lonkit::kLinkSettingsKey, "Members", QString("127.0.0.1:%1").arg(m_process.Port()),
                               platform::Hive::LocalMachine);
        // The channel's first answer may take long on a busy machine; a prompt one ends the wait.
        platform::writeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", 30000, platform::Hive::LocalMachine);
        m_running = true;
        return true;
    }
    // From a start until it is told to stop; any thread may ask. A clock that holds while lonsim owes an
    // answer asks it, so that the waits of a program whose lonsim is gone end on time.
    bool Running() const { return m_running; }
    // The program's process while it runs, 0 otherwise.
    int ProcessId() const { return m_running ? m_process.ProcessId() : 0; }
    // Whether the program may still answer what it was sent (lonsimBehind); any thread may ask. A
    // paused or killed one owes nothing.
    bool Behind() const { return m_running && m_process.Behind(); }
    // Every device's state as the program prints it on SIGUSR1, whole; empty when it does not come
    // within 10 s.
    QByteArray Dump() { return ReadDump(m_process.Process()); }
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
        return Said(QStringLiteral("set %1 %2 %3\n").arg(device, nv, hex), "set: ") == "set: done";
    }
    // The device leaves its next count requests (each with its retries) unanswered once it has
    // answered after more; true once lonsim has set it.
    bool Silence(const QString& device, int count, int after = 0)
    {
        return Said(QStringLiteral("silent %1 %2 %3\n").arg(device).arg(count).arg(after), "silent: ") ==
               "silent: done";
    }
    // After a kill: the program started again on the same site and port, its devices as the site file
    // gives them, as a site whose power came back; the kit's settings stay as they are.
    bool Restart(QString* said = nullptr)
    {
        m_process.Stop();
        if (!m_process.Start(m_site, m_folder, said, m_port))
            return false;
        m_running = true;
        return true;
    }
    // The site stops answering (SIGSTOP) until Resume, or goes away (SIGKILL) (LonsimProcess).
    bool Pause() { return m_process.Pause(); }
    void Resume() { m_process.Resume(); }
    void Kill()
    {
        m_running = false;
        m_process.Kill();
    }
    // Ends it; what lonsim's end or its sanitizer reports tell of a fault of its own fails the test.
    void Stop()
    {
        m_running = false;
        m_process.Stop();
    }

private:
    // The line of lonsim's answer to a command, from its first word on; empty when none comes in 10 s.
    QString Said(const QString& command, const QByteArray& answer)
    {
        QProcess& process = m_process.Process();
        process.readAll();
        process.write(command.toLatin1());
        QByteArray said;
        const auto line = [&] {
            const qsizetype at = said.indexOf(answer);
            const qsizetype end = at < 0 ? -1 : said.indexOf('\n', at);
            return end < 0 ? QString() : QString::fromLatin1(said.mid(at, end - at));
        };
        while (line().isEmpty() && process.waitForReadyRead(10000))
            said += process.readAll();
        return line();
    }

    LonsimProcess m_process;
    std::atomic<bool> m_running{false};
    QString m_site, m_folder;
    int m_port = 0;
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
    bool Silence(const QString& device, int count, int after = 0) { return m_program.Silence(device, count, after); }
    bool Restart(QString* said = nullptr) { return m_program.Restart(said); }
    bool Pause() { return m_program.Pause(); }
    void Resume() { m_program.Resume(); }
    void Kill() { m_program.Kill(); }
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
