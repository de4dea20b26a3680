#pragma once
// The lonsim program on a loopback UDP port, with the kit's link settings pointing at it, for tests
// over the real transport. Header only: tests that include it link the kit and the communication
// library.
#include "CCommunication.h"
#include "CommState.h"
#include "LonKit.h"
#include "Paths.h"
#include "Settings.h"
#include "TestSupport.h"
#include "UdpPort.h"
#include "ZazaDariKit.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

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
    // Whether lonsim may still answer what it was sent: one of its threads runs, waits for the
    // processor or is stopped, or a datagram waits unread in its socket or in one of this process's.
    // lonsim answers as it reads, so once it is idle with nothing unread it has said all it will say:
    // a device that is silent on purpose holds nothing. Any thread may ask.
    bool Behind() const
    {
        const int pid = m_pid;
        if (!m_running || pid <= 0)
            return false;
        bool gone = true;
        if (DIR* tasks = ::opendir(("/proc/" + std::to_string(pid) + "/task").c_str())) {
            for (dirent* task; (task = ::readdir(tasks));) {
                if (task->d_name[0] == '.')
                    continue;
                const char state =
                    ThreadState("/proc/" + std::to_string(pid) + "/task/" + task->d_name + "/stat");
                if (state == 'Z' || state == 'X' || state == 0)
                    continue;
                gone = false;
                if (state != 'S') {
                    ::closedir(tasks);
                    return true;
                }
            }
            ::closedir(tasks);
        }
        return !gone && UnreadDatagram(m_port);
    }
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
    static std::string ReadAll(const std::string& path)
    {
        std::string text;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(n));
        ::close(fd);
        return text;
    }
    // The state letter of /proc/<pid>/task/<tid>/stat (after the name in parentheses); 0 when unread.
    static char ThreadState(const std::string& path)
    {
        const std::string stat = ReadAll(path);
        const std::size_t name = stat.rfind(')');
        return name == std::string::npos || name + 2 >= stat.size() ? 0 : stat[name + 2];
    }
    // A datagram waits in lonsim's socket (bound to port) or in a UDP socket of this process.
    static bool UnreadDatagram(int port)
    {
        std::set<unsigned long> ours;
        if (DIR* fds = ::opendir("/proc/self/fd")) {
            for (dirent* fd; (fd = ::readdir(fds));) {
                char target[64] = {};
                unsigned long inode = 0;
                if (::readlinkat(::dirfd(fds), fd->d_name, target, sizeof target - 1) > 0
                    && std::sscanf(target, "socket:[%lu]", &inode) == 1)
                    ours.insert(inode);
            }
            ::closedir(fds);
        }
        // "sl local_address rem_address st tx_queue:rx_queue tr tm->when retrnsmt uid timeout inode"
        const std::string table = ReadAll("/proc/self/net/udp");
        for (std::size_t at = table.find('\n'); at != std::string::npos && at + 1 < table.size();) {
            const std::size_t end = table.find('\n', at + 1);
            const std::string line = table.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
            at = end;
            unsigned address = 0, localPort = 0, remoteAddress = 0, remotePort = 0, state = 0, tx = 0, rx = 0;
            unsigned long uid = 0, inode = 0;
            int slot = 0;
            char timer[32] = {}, retransmits[32] = {}, timeout[32] = {};
            if (std::sscanf(line.c_str(), " %d: %X:%X %X:%X %X %X:%X %31s %31s %lu %31s %lu", &slot, &address,
                            &localPort, &remoteAddress, &remotePort, &state, &tx, &rx, timer, retransmits, &uid,
                            timeout, &inode)
                != 13)
                continue;
            if (rx > 0 && (int(localPort) == port || ours.count(inode)))
                return true;
        }
        return false;
    }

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
