#pragma once
// Whether a lonsim process may still answer what it was sent, read from /proc: one of its threads
// runs, waits for the processor or is stopped, or a datagram waits unread in its socket or in one of
// this process's. lonsim answers as it reads, so once it is idle with nothing unread it has said all
// it will say: a device that is silent on purpose holds nothing. The hold of a clock over UDP, asked
// from any thread. Header only, with no library of its own.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

namespace testsupport {

namespace lonsimstate {

inline std::string readAll(const std::string& path)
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
inline char threadState(const std::string& path)
{
    const std::string stat = readAll(path);
    const std::size_t name = stat.rfind(')');
    return name == std::string::npos || name + 2 >= stat.size() ? 0 : stat[name + 2];
}

// A datagram waits in the socket bound to port or in a UDP socket of this process.
inline bool unreadDatagram(int port)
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
    const std::string table = readAll("/proc/self/net/udp");
    for (std::size_t at = table.find('\n'); at != std::string::npos && at + 1 < table.size();) {
        const std::size_t end = table.find('\n', at + 1);
        const std::string line = table.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        at = end;
        unsigned address = 0, localPort = 0, remoteAddress = 0, remotePort = 0, state = 0, tx = 0, rx = 0;
        unsigned long uid = 0, inode = 0;
        int slot = 0;
        char timer[32] = {}, retransmits[32] = {}, timeout[32] = {};
        if (std::sscanf(line.c_str(), " %d: %X:%X %X:%X %X %X:%X %31s %31s %lu %31s %lu", &slot, &address,
                        &localPort, &remoteAddress, &remotePort, &state, &tx, &rx, timer, retransmits, &uid, timeout,
                        &inode)
            != 13)
            continue;
        if (rx > 0 && (int(localPort) == port || ours.count(inode)))
            return true;
    }
    return false;
}

// Calls visit(state) with the state letter of each thread of pid until it returns false; false when
// the process has no thread folder to read.
template <typename Visit>
inline bool visitThreadStates(int pid, Visit visit)
{
    if (pid <= 0)
        return false;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir)
        return false;
    for (dirent* task; (task = ::readdir(dir));) {
        if (task->d_name[0] != '.' && !visit(threadState(tasks + '/' + task->d_name + "/stat")))
            break;
    }
    ::closedir(dir);
    return true;
}

} // namespace lonsimstate

// Every thread of the process shows stopped ('T', or 't' under a tracer); false for one that is gone.
inline bool allThreadsStopped(int pid)
{
    bool any = false, all = true;
    lonsimstate::visitThreadStates(pid, [&](char state) {
        any = true;
        all = state == 'T' || state == 't';
        return all;
    });
    return any && all;
}

// Stops the process (SIGSTOP) and waits until every thread of it has stopped: kill returns before
// they have, and one still running would answer what is sent meanwhile. False when they have not
// within 10 s.
inline bool stopProcess(int pid)
{
    if (pid <= 0 || ::kill(pid, SIGSTOP) != 0)
        return false;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < until;) {
        if (allThreadsStopped(pid))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The lonsim process pid, listening on port, may still answer; false once it is gone.
inline bool lonsimBehind(int pid, int port)
{
    bool alive = false, busy = false;
    if (!lonsimstate::visitThreadStates(pid, [&](char state) {
            if (state == 'Z' || state == 'X' || state == 0)
                return true;
            alive = true;
            busy = state != 'S';
            return !busy;
        }))
        return false;
    return busy || (alive && lonsimstate::unreadDatagram(port));
}

} // namespace testsupport
