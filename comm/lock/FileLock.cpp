#include "FileLock.h"

#include "Clock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kPollMs = 10;
}

FileLock::FileLock(QString path) : m_path(std::move(path))
{
}

FileLock::~FileLock()
{
    Release();
}

FileLock::Result FileLock::Acquire(int timeoutMs)
{
    if (m_fd < 0) {
        // Only in a folder named in full: without a run-time folder the path is empty, and no lock is
        // made in the working folder.
        if (!QDir::isAbsolutePath(m_path))
            return Failed;
        // A link in its place is refused: the lock must never create or lock a file elsewhere; nor
        // one of another user's, who could hold it to keep us out.
        m_fd = open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0)
            return Failed;
        struct stat info {};
        if (fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid()) {
            close(m_fd);
            m_fd = -1;
            return Failed;
        }
    }
    platform::Clock& clock = platform::clock();
    const std::uint64_t start = clock.tickCount();
    for (;;) {
        if (flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            return Held;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Failed;
        if (clock.tickCount() - start >= std::uint64_t(timeoutMs))
            return TimedOut;
        clock.sleep(kPollMs);
    }
}

void FileLock::Release()
{
    if (m_fd >= 0) {
        if (m_held)
            flock(m_fd, LOCK_UN);
        close(m_fd);
    }
    m_fd = -1;
    m_held = false;
}
