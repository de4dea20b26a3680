#pragma once
// The backup file set: a data file with the project database's bytes and a one-line header beside
// it, split over volumes on a removable drive. The names, header lines and the plan of a volume set.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace backupset {

// Planning capacity of one volume (a 3.5-inch high-density diskette).
constexpr qint64 VolumeCapacity = 1457664;
constexpr int BlockSize = 1024;
constexpr qint64 FreeSpaceRounding = 10000;
constexpr qint64 VolumeMargin = 512;
constexpr qint64 FlushInterval = 256000;
constexpr qint64 ProgressStep = 20480;

// The header beside a data file: the extension of the file name gives way to ".hdr"
// ("/data/my.projects/set" gives "/data/my.projects/set.hdr").
QString HeaderPathOf(const QString& dataFilePath);

// Volumes planned for a database of that size.
int PlannedVolumes(qint64 size);

// The header lines, as bytes on disk: the name is written as it is, never as a format.
QByteArray SingleSetHeader(const QString& projectName, qint64 size);
QByteArray FirstVolumeHeader(const QString& projectName, qint64 size, int plannedCount, bool holdsEnd);
QByteArray LaterVolumeHeader(int volume, bool holdsEnd);

// What a volume of free space capacity takes: the whole blocks that fit beside its header, and
// never more than the smallest multiple of the block that is not below capacity - margin.
qint64 VolumeDataLimit(qint64 capacity, qint64 headerBytes);

// Writes the bytes at the file's position, all of them, or gives the system's reason (a full disk
// among them) when it cannot.
bool WriteWhole(QFile& file, const char* data, qint64 size, QString& reason);

// A name a header line can carry: no "|" and no line break.
bool IsStorableProjectName(const QString& name);

} // namespace backupset
