#include "TraceLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace platform {

bool appendTraceLine(const QString& filePath, const QString& text, LineEnd end)
{
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // Trace lines come by the hundred in a commission: the folder is made only when the file cannot
    // be opened for it, not looked for before every line.
    const QByteArray name = QFile::encodeName(filePath);
    const auto openForAppend = [&name] { return ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666); };
    int fd = openForAppend();
    if (fd < 0 && errno == ENOENT && QDir().mkpath(QFileInfo(filePath).absolutePath()))
        fd = openForAppend();
    if (fd < 0)
        return false;
    QByteArray line = text.toUtf8();
    line.append(end == LineEnd::CrLf ? "\r\n" : "\n");
    const bool written = ::write(fd, line.constData(), size_t(line.size())) == ssize_t(line.size());
    ::close(fd);
    return written;
}

} // namespace platform
