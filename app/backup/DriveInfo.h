#pragma once
// What the backup needs to know of the drive that holds a path: its kind and its free bytes. Tests
// put a probe of their own in place of the system's (folders standing for diskettes).
#include <QString>
#include <QtGlobal>
#include <functional>

enum class DriveKind { Removable, Fixed, Network, Optical, Other };

struct DriveInfo {
    DriveKind kind = DriveKind::Other;
    qint64 freeBytes = 0;
    // The folder the drive is mounted at; empty when the path is on no drive that can be read.
    QString root;
};

// The drive that holds the path (a file that need not exist yet: its folder counts).
DriveInfo GetDriveInfo(const QString& path);

// The system's answer, whatever probe is installed.
DriveInfo SystemDriveInfo(const QString& path);
// The kind a file system of that type on that device is: network and optical types by name,
// removable when the device's disk says so, other local file systems fixed.
DriveKind DriveKindOf(const QByteArray& fileSystemType, const QByteArray& device);

using DriveProbe = std::function<DriveInfo(const QString& path)>;
// Installs a probe (an empty one puts the system's back); returns the previous one.
DriveProbe SetDriveProbe(DriveProbe probe);

// Folders a volume set must never be written to or cleared in: "/", the home folder and the
// system's own mounts.
bool IsProtectedFolder(const QString& folder);
