#include "WholeFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

WholeFile::WholeFile(QString target, int mode) : m_target(std::move(target)), m_mode(mode) {}

WholeFile::~WholeFile()
{
    m_file.close();
    if (!m_placed && !m_temporary.isEmpty())
        ::unlink(QFile::encodeName(m_temporary).constData());
}

bool WholeFile::fail()
{
    m_error = qt_error_string(errno);
    return false;
}

bool WholeFile::open()
{
    QByteArray name = QFile::encodeName(m_target) + ".part-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return fail();
    m_temporary = QFile::decodeName(name);
    int mode = m_mode;
    struct stat existing {};
    if (mode < 0)
        mode = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0 ? int(existing.st_mode & 07777) : 0644;
    ::fchmod(fd, mode_t(mode));
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool WholeFile::finish()
{
    if (m_file.isOpen()) {
        const bool flushed = m_file.flush() && ::fsync(m_file.handle()) == 0;
        m_file.close();
        if (!flushed)
            return fail();
        return true;
    }
    return syncToDisk(m_temporary) || fail();
}

bool WholeFile::putInPlace()
{
    if (m_temporary.isEmpty() || ::rename(QFile::encodeName(m_temporary).constData(),
                                          QFile::encodeName(m_target).constData()) != 0)
        return fail();
    m_placed = true;
    // The rename itself reaches the disk with its folder.
    syncToDisk(QFileInfo(m_target).absolutePath());
    return true;
}

bool syncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace platform
