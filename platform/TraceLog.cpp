#include "TraceLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

namespace platform {

bool appendTraceLine(const QString& filePath, const QString& text)
{
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    QByteArray line = text.toUtf8();
    line.append('\n');
    return file.write(line) == line.size();
}

} // namespace platform
