#include "TraceLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

namespace platform {

bool appendTraceLine(const QString& filePath, const QString& text, LineEnd end)
{
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    if (!file.open(QIODevice::Append))
        return false;
    QByteArray line = text.toUtf8();
    line.append(end == LineEnd::CrLf ? "\r\n" : "\n");
    return file.write(line) == line.size();
}

} // namespace platform
