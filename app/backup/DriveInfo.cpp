#include "DriveInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {
DriveProbe& installedProbe()
{
    static DriveProbe probe;
    return probe;
}

// The nearest folder of the path that exists: a file being created has none of its own yet.
QString existingFolder(const QString& path)
{
    QFileInfo info(path);
    QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return {};
        folder = parent;
    }
    return folder;
}

// "/dev/sdb1" -> "sdb": the disk a partition lies on, as /sys names it.
QString diskOf(const QByteArray& device)
{
    const QString name = QFileInfo(QString::fromLocal8Bit(device)).fileName();
    if (name.isEmpty())
        return {};
    const QString entry = QStringLiteral("/sys/class/block/") + name;
    if (!QFileInfo::exists(entry))
        return {};
    if (QFileInfo::exists(entry + QStringLiteral("/partition")))
        return QFileInfo(QFileInfo(entry).canonicalFilePath()).dir().dirName();
    return name;
}

bool removableDisk(const QByteArray& device)
{
    const QString disk = diskOf(device);
    if (disk.isEmpty())
        return false;
    QFile flag(QStringLiteral("/sys/block/%1/removable").arg(disk));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}
} // namespace

DriveKind DriveKindOf(const QByteArray& fileSystemType, const QByteArray& device)
{
    static const char* const network[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};
    static const char* const optical[] = {"iso9660", "udf"};
    // Pseudo file systems hold no files of the user's.
    static const char* const pseudo[] = {"proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs",
                                         "debugfs", "tracefs", "pstore", "bpf", "configfs", "mqueue", "hugetlbfs",
                                         "autofs", "fusectl", "binfmt_misc", "efivarfs"};
    for (const char* type : network)
        if (fileSystemType == type)
            return DriveKind::Network;
    for (const char* type : optical)
        if (fileSystemType == type)
            return DriveKind::Optical;
    for (const char* type : pseudo)
        if (fileSystemType == type)
            return DriveKind::Other;
    if (fileSystemType.isEmpty())
        return DriveKind::Other;
    return removableDisk(device) ? DriveKind::Removable : DriveKind::Fixed;
}

DriveInfo SystemDriveInfo(const QString& path)
{
    DriveInfo info;
    const QString folder = existingFolder(path);
    if (folder.isEmpty())
        return info;
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return info;
    info.kind = DriveKindOf(storage.fileSystemType(), storage.device());
    info.freeBytes = storage.bytesAvailable();
    info.root = storage.rootPath();
    return info;
}

DriveInfo GetDriveInfo(const QString& path)
{
    const DriveProbe& probe = installedProbe();
    return probe ? probe(path) : SystemDriveInfo(path);
}

DriveProbe SetDriveProbe(DriveProbe probe)
{
    DriveProbe previous = std::move(installedProbe());
    installedProbe() = std::move(probe);
    return previous;
}

bool IsProtectedFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString path = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    if (path.isEmpty() || path == QLatin1String("/") || path == QDir(QDir::homePath()).canonicalPath() ||
        path == QDir::cleanPath(QDir::homePath()))
        return true;
    // Removable media mount below /media, /mnt or /run/media; the rest of these belong to the system.
    static const char* const system[] = {"/bin", "/boot", "/dev", "/etc", "/lib", "/lib32", "/lib64", "/opt",
                                         "/proc", "/root", "/sbin", "/srv", "/sys", "/usr", "/var"};
    for (const char* top : system) {
        const QString root = QString::fromLatin1(top);
        if (path == root || path.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return path == QLatin1String("/run") || path.startsWith(QLatin1String("/run/user"));
}
