// The backup of the open project into a backup file set (see BackupFileSet.h), and the clearing of
// a folder tree.
#include "BackupFileSet.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CLogFile.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DatabaseUtility.h"
#include "DriveInfo.h"
#include "MessageBox.h"
#include "WholeFile.h"
#include "strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

using namespace backupset;

namespace {

const char* const ReadFailure = "\nUnable to read project database file : Operation Aborted";
const char* const WriteFailure = "\nUnable to write to backup file : Operation Aborted";

void notifyProgress(CWorkspace* workspace, const std::function<void(IProgressObserver&)>& notice)
{
    if (workspace)
        workspace->NotifyProgress(notice);
}

// Opens the project's database again on every way out of the backup, and takes the progress
// control away when one was made.
class BackupScope {
public:
    BackupScope(CCorvexProjectDatabase* database, CWorkspace* workspace) : m_database(database), m_workspace(workspace) {}
    ~BackupScope()
    {
        if (m_progress)
            notifyProgress(m_workspace, [](IProgressObserver& o) { o.RemoveProgress(); });
        if (!m_database || m_database->IsOpen())
            return;
        try {
            m_database->Open_Database("PROJECT", 0, 0, "ODBC;", 0);
        } catch (const CDBException& error) {
            ReportDatabaseError(error);
        }
    }
    BackupScope(const BackupScope&) = delete;
    BackupScope& operator=(const BackupScope&) = delete;
    void ProgressMade() { m_progress = true; }

private:
    CCorvexProjectDatabase* m_database;
    CWorkspace* m_workspace;
    bool m_progress = false;
};

bool samePath(const QString& a, const QString& b)
{
    const QFileInfo x(a), y(b);
    if (x.exists() && y.exists())
        return x.canonicalFilePath() == y.canonicalFilePath();
    return QDir::cleanPath(x.absoluteFilePath()) == QDir::cleanPath(y.absoluteFilePath());
}

bool writeHeader(const QString& path, const QByteArray& line)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(line);
    return file.commit();
}

bool copyFile(const QString& from, QFile& target, QString& reason)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        reason = source.errorString();
        return false;
    }
    QByteArray block(1 << 16, '\0');
    for (;;) {
        const qint64 got = source.read(block.data(), block.size());
        if (got < 0) {
            reason = source.errorString();
            return false;
        }
        if (got == 0)
            break;
        if (!WriteWhole(target, block.constData(), got, reason))
            return false;
    }
    return true;
}

} // namespace

int CProject::Backup(QString& dataFilePath)
{
    if (!m_pProjectDatabase || m_strName.isEmpty())
        return 0;
    // A header line is split at "|" and ends at a line break: such a name could not be read back.
    if (!IsStorableProjectName(m_strName)) {
        platform::MessageBox(LoadString(IDS_BACKUP_NAME_UNSTORABLE));
        return 0;
    }
    QString name = m_strName;
    const QString location = m_pGenericDatabase ? m_pGenericDatabase->Get_path_from_project_name(name) : QString();
    const QString databasePath = location + QStringLiteral("/project.mdb");
    const QString headerPath = HeaderPathOf(dataFilePath);
    // The set must never take the place of the database it copies.
    if (location.isEmpty() || samePath(dataFilePath, databasePath) || samePath(headerPath, databasePath)) {
        platform::MessageBox(LoadString(IDS_FILE_OPEN_FAILED));
        return 0;
    }

    BackupScope scope(m_pProjectDatabase.get(), m_pWorkspace);
    if (m_pProjectDatabase->IsOpen()) {
        try {
            m_pProjectDatabase->Close();
        } catch (const CDBException& error) {
            ReportDatabaseError(error);
            m_pProjectDatabase->CloseConnection();
        }
    }

    QFile database(databasePath);
    // Another connection would still change the file while it is copied.
    if (isDatabaseFileOpen(QFileInfo(databasePath).absoluteFilePath()) || !database.open(QIODevice::ReadOnly)) {
        platform::MessageBox(LoadString(IDS_FILE_OPEN_FAILED));
        return 0;
    }
    const qint64 size = database.size();

    const DriveInfo drive = GetDriveInfo(dataFilePath);
    if (drive.kind == DriveKind::Other || drive.kind == DriveKind::Optical) {
        platform::MessageBox(LoadString(IDS_BACKUP_DRIVE_UNUSABLE) + QDir::toNativeSeparators(dataFilePath));
        return 0;
    }
    if (size == 0) {
        platform::MessageBox(LoadString(IDS_BACKUP_DATABASE_EMPTY));
        return 0;
    }
    if (drive.kind != DriveKind::Removable)
        return BackupSingleSet(database, dataFilePath, headerPath, drive);
    if (IsProtectedFolder(drive.root)) {
        platform::MessageBox(LoadString(IDS_BACKUP_DRIVE_UNUSABLE) + QDir::toNativeSeparators(dataFilePath));
        return 0;
    }
    return BackupVolumeSet(database, dataFilePath, headerPath, [&scope] { scope.ProgressMade(); });
}

int CProject::BackupSingleSet(QFile& database, const QString& dataFilePath, const QString& headerPath,
                              const DriveInfo& drive)
{
    const qint64 size = database.size();
    database.close();
    if (size > drive.freeBytes) {
        platform::MessageBox(LoadString(IDS_BACKUP_NO_SPACE));
        return 0;
    }
    const QString status = LoadString(IDS_BACKING_UP) + m_strName + LoadString(IDS_PLEASE_WAIT);
    WriteTraceLine(status);
    notifyProgress(m_pWorkspace, [&](IProgressObserver& o) { o.OperationText(status); });
    // Both files are written beside their targets first, under names of their own, and put in place
    // only once both are whole on the disk: a disk that fills, a kill or a crash leaves an older set
    // of that name as it was. The set is as private as the project it copies.
    struct stat project {};
    const int mode =
        ::stat(QFile::encodeName(database.fileName()).constData(), &project) == 0 ? int(project.st_mode & 0666) : -1;
    platform::WholeFile data(dataFilePath, mode), header(headerPath, mode);
    QString reason;
    const auto failed = [&](const QString& path, const QString& why) {
        platform::MessageBox(LoadString(IDS_BACKUP_NOT_WRITTEN).arg(QDir::toNativeSeparators(path), why));
        return 0;
    };
    if (!data.open())
        return failed(dataFilePath, data.errorString());
    if (!copyFile(database.fileName(), data.file(), reason))
        return failed(dataFilePath, reason);
    if (!header.open())
        return failed(headerPath, header.errorString());
    const QByteArray line = SingleSetHeader(m_strName, size);
    if (!WriteWhole(header.file(), line.constData(), line.size(), reason))
        return failed(headerPath, reason);
    if (!data.finish())
        return failed(dataFilePath, data.errorString());
    if (!header.finish())
        return failed(headerPath, header.errorString());
    if (!data.putInPlace())
        return failed(dataFilePath, data.errorString());
    if (!header.putInPlace())
        return failed(headerPath, header.errorString());
    // The bar repainted: neither text stays once the copy is made.
    notifyProgress(m_pWorkspace, [](IProgressObserver& o) {
        o.OperationText(QString());
        o.StepText(QString());
    });
    return 1;
}

int CProject::BackupVolumeSet(QFile& database, const QString& dataFilePath, const QString& headerPath,
                              const std::function<void()>& progressMade)
{
    const qint64 size = database.size();
    int volumes = PlannedVolumes(size);
    const int planned = volumes;
    if (platform::MessageBox(LoadString(IDS_BACKUP_ERASES_FLOPPIES), platform::MB_YESNO) != platform::IDYES)
        return 0;
    platform::MessageBox(LoadString(IDS_FLOPPIES_REQUIRED) + QString::number(volumes));

    qint64 copied = 0;
    QByteArray block(BlockSize, '\0');
    for (int k = 1; k <= volumes; ++k) {
        platform::MessageBox(LoadString(IDS_INSERT_FLOPPY) + QString::number(k));
        // Only the set's own files go: whatever else the volume holds stays.
        QFile::remove(dataFilePath);
        QFile::remove(headerPath);
        const qint64 capacity = GetDriveInfo(dataFilePath).freeBytes / FreeSpaceRounding * FreeSpaceRounding;
        const qint64 remaining = size - copied;
        const auto headerOf = [&](bool holdsEnd) {
            return k == 1 ? FirstVolumeHeader(m_strName, size, planned, holdsEnd) : LaterVolumeHeader(k, holdsEnd);
        };
        // The longer of the two header forms decides what fits beside it.
        const qint64 limit = VolumeDataLimit(capacity, headerOf(true).size());
        if (limit <= 0) {
            platform::MessageBox(LoadString(IDS_BACKUP_NO_SPACE));
            return 0;
        }
        const bool holdsEnd = remaining <= limit;
        QFile volume(dataFilePath);
        if (!volume.open(QIODevice::WriteOnly | QIODevice::Truncate) || !writeHeader(headerPath, headerOf(holdsEnd))) {
            platform::MessageBox(LoadString(IDS_FILE_OPEN_FAILED));
            return 0;
        }
        if (k == 1) {
            progressMade();
            const QString status = LoadString(IDS_BACKING_UP) + m_strName;
            WriteTraceLine(status);
            notifyProgress(m_pWorkspace, [&](IProgressObserver& o) {
                o.CreateProgress();
                o.BeginProgress(int(size / ProgressStep));
                o.OperationText(status);
            });
        }
        qint64 onVolume = 0;
        while (onVolume < limit) {
            qint64 got = database.read(block.data(), std::min<qint64>(BlockSize, limit - onVolume));
            if (got < 0)
                got = database.read(block.data(), std::min<qint64>(BlockSize, limit - onVolume));
            if (got < 0) {
                platform::MessageBox(QString::fromLatin1(ReadFailure));
                return 0;
            }
            if (got == 0)
                break;
            if (volume.write(block.constData(), got) != got) {
                platform::MessageBox(QString::fromLatin1(WriteFailure));
                return 0;
            }
            onVolume += got;
            copied += got;
            if (onVolume % FlushInterval == 0 && !volume.flush()) {
                platform::MessageBox(QString::fromLatin1(WriteFailure));
                return 0;
            }
            const int percent = int(std::min<qint64>(100, copied * 100 / size));
            const int position = int(copied / ProgressStep);
            notifyProgress(m_pWorkspace, [&](IProgressObserver& o) {
                o.StepText(QString::asprintf("%d %% Completed", percent));
                o.SetProgressPos(position);
            });
        }
        if (!volume.flush()) {
            platform::MessageBox(QString::fromLatin1(WriteFailure));
            return 0;
        }
        volume.close();
        if (k == volumes && copied < size)
            ++volumes;
    }
    return 1;
}

void CProject::DeleteDirectoryTree(const char* directory, const char* pattern)
{
    const QString name = QString::fromLocal8Bit(directory);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return;
    QDir dir(name);
    if (!dir.exists() || IsProtectedFolder(dir.absolutePath()))
        return;
    // "*.*" names every entry, as on the drives the pattern comes from.
    QString filter = QString::fromLocal8Bit(pattern);
    if (filter == QLatin1String("*.*"))
        filter = QStringLiteral("*");
    const QFileInfoList entries =
        dir.entryInfoList({filter}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            DeleteDirectoryTree(QFile::encodeName(entry.absoluteFilePath()).constData(), pattern);
        else
            QFile::remove(entry.absoluteFilePath());
    }
    QDir().rmdir(dir.absolutePath());
}
