#include "BackupFileSet.h"

#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace backupset {

QString HeaderPathOf(const QString& dataFilePath)
{
    const qsizetype slash = dataFilePath.lastIndexOf(QLatin1Char('/'));
    return dataFilePath.left(slash + 1) + QFileInfo(dataFilePath).completeBaseName() + QStringLiteral(".hdr");
}

int PlannedVolumes(qint64 size)
{
    return int((size + VolumeCapacity - 1) / VolumeCapacity);
}

QByteArray SingleSetHeader(const QString& projectName, qint64 size)
{
    return FirstVolumeHeader(projectName, size, 1, true);
}

QByteArray FirstVolumeHeader(const QString& projectName, qint64 size, int plannedCount, bool holdsEnd)
{
    QByteArray line = projectName.toLocal8Bit() + '|' + QByteArray::number(size) + '|' +
                      QByteArray::number(plannedCount) + "|1|";
    if (holdsEnd)
        line += "LAST|";
    return line;
}

QByteArray LaterVolumeHeader(int volume, bool holdsEnd)
{
    return QByteArray::number(volume) + (holdsEnd ? "|LAST|" : "") + "\r\n";
}

qint64 VolumeDataLimit(qint64 capacity, qint64 headerBytes)
{
    const qint64 margin = capacity - VolumeMargin;
    const qint64 limit = margin <= 0 ? 0 : (margin + BlockSize - 1) / BlockSize * BlockSize;
    const qint64 besideHeader = std::max<qint64>(0, capacity - headerBytes) / BlockSize * BlockSize;
    return std::min(limit, besideHeader);
}

bool IsStorableProjectName(const QString& name)
{
    return !name.contains(QLatin1Char('|')) && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

bool WriteWhole(QFile& file, const char* data, qint64 size, QString& reason)
{
    // Past the file's own buffer, so that a short write gives its reason and not an unknown error.
    if (!file.flush()) {
        reason = file.errorString();
        return false;
    }
    while (size > 0) {
        const ssize_t written = ::write(file.handle(), data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            reason = qt_error_string(written < 0 ? errno : ENOSPC);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace backupset
