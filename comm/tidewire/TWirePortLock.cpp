#include "TWirePortLock.h"

#include "CErrorReporter.h"
#include "Clock.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int kPollMs = 10;
}

TWirePortLock::TWirePortLock(const std::string& connectionName) : m_name(connectionName)
{
}

TWirePortLock::~TWirePortLock()
{
    Release();
}

QString TWirePortLock::FilePath(const std::string& connectionName)
{
    // Names compare without regard to case, so "com3" and "COM3" share one lock.
    return QDir(platform::runtimeDirectory())
        .filePath(QLatin1String(kNamePrefix) + QString::fromStdString(connectionName).toUpper());
}

int TWirePortLock::Acquire(int timeoutMs, int timeoutError)
{
    if (m_fd < 0) {
        m_fd = open(QFile::encodeName(FilePath(m_name)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return TWIRE_SYSTEM_ERROR;
    }
    platform::Clock& clock = platform::clock();
    const std::uint64_t start = clock.tickCount();
    for (;;) {
        // Held per open file: another thread of this process with its own lock waits as well.
        if (flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            return TWIRE_NO_ERROR;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return TWIRE_SYSTEM_ERROR;
        if (clock.tickCount() - start >= std::uint64_t(timeoutMs))
            return timeoutError;
        clock.sleep(kPollMs);
    }
}

void TWirePortLock::Release()
{
    if (m_fd >= 0) {
        if (m_held)
            flock(m_fd, LOCK_UN);
        close(m_fd);
    }
    m_fd = -1;
    m_held = false;
}
