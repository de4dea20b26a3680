/*
 * Carries bytes between a simulator and the master side of a pseudo-terminal, and tells whether an
 * exchange is still under way. The read loop polls the data together with a wake pipe, so another
 * thread can stop it. Reading and writing keep atomic counts and a time stamp, which busy()
 * combines with the kernel's queues on both ends.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace simpty {

namespace {

// Bytes written to one end of a terminal reach the other's queue a moment later, on a kernel thread.
constexpr std::int64_t kInFlightMs = 20;

// Real time even under a virtual clock, because the kernel's delivery delay passes in real time.
std::int64_t realMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int queued(int fd)
{
    int n = 0;
    return fd >= 0 && ::ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

void readChunks(int fd, int wakeFd, const Chunk& chunk, std::atomic<int>* handling, std::atomic<std::int64_t>* read)
{
    for (;;) {
        // poll skips a negative descriptor, so with fd at -1 the loop just waits for the wake
        // byte.
        struct pollfd pfd[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (poll(pfd, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Checked before the data, so a wake ends the loop even while bytes are waiting. The wake
        // byte is not read, so a later loop on the same pipe returns at once.
        if (pfd[1].revents)
            return;
        if (!(pfd[0].revents & POLLIN))
            continue;
        // At work from before the bytes leave the queue until the answer is written.
        if (handling)
            ++*handling;
        char buffer[512];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0 && read)
            *read += n;
        if (n > 0)
            chunk(QByteArray(buffer, int(n)));
        if (handling)
            --*handling;
    }
}

} // namespace

void makeRaw(int fd)
{
    struct termios tio {};
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
}

int writeAll(int fd, const QByteArray& bytes)
{
    int done = 0;
    while (fd >= 0 && done < bytes.size()) {
        // A write may take only part: if 6 of 10 bytes go, the next round starts at offset 6.
        ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += int(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            return done;
    }
    return done;
}

void readUntilWoken(int fd, int wakeFd, const Chunk& chunk)
{
    readChunks(fd, wakeFd, chunk, nullptr, nullptr);
}

void wake(int wakeFd)
{
    char c = 0;
    [[maybe_unused]] ssize_t n = ::write(wakeFd, &c, 1);
}

PseudoTerminal::PseudoTerminal()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return;
    char name[128] = {};
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || ptsname_r(m_master, name, sizeof name) != 0) {
        close(m_master);
        m_master = -1;
        return;
    }
    m_devicePath = QString::fromLocal8Bit(name);
    m_slaveKeeper = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw from the start, so nothing the simulator sends is echoed back before the library comes.
    if (m_slaveKeeper >= 0)
        makeRaw(m_slaveKeeper);
    // Without the pipe a reading thread could not be stopped, so the terminal then counts as not
    // open.
    if (pipe2(m_wake, O_CLOEXEC) != 0) {
        m_wake[0] = m_wake[1] = -1;
        close(m_master);
        m_master = -1;
    }
}

void PseudoTerminal::readUntilWoken(const Chunk& chunk) const
{
    readChunks(m_master, m_wake[0], chunk, &m_handling, &m_read);
}

void PseudoTerminal::write(const QByteArray& bytes) const
{
    // Stamped before the write so busy() holds during it, and again after it so the in-flight time
    // runs from its end: a write ending at 1000 ms keeps busy() true through 1019.
    m_lastWriteMs = realMilliseconds();
    m_written += writeAll(m_master, bytes);
    m_lastWriteMs = realMilliseconds();
}

bool PseudoTerminal::busy() const
{
    if (m_handling > 0 || queued(m_master) > 0 || queued(m_slaveKeeper) > 0)
        return true;
    // Still -1 when nothing has been written, which must not count as a recent write.
    const std::int64_t written = m_lastWriteMs;
    return written >= 0 && realMilliseconds() - written < kInFlightMs;
}

void PseudoTerminal::hangUp()
{
    if (m_master >= 0)
        close(m_master);
    m_master = -1;
}

PseudoTerminal::~PseudoTerminal()
{
    for (int fd : {m_master, m_slaveKeeper, m_wake[0], m_wake[1]})
        if (fd >= 0)
            close(fd);
}

} // namespace simpty
