#include "DatabaseUtility.h"

#include "CDBException.h"
#include "DatabaseSchema.h"
#include "MessageBox.h"
#include "Paths.h"
#include "TraceLog.h"
#include "WholeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
std::mutex stateMutex;
int traceCounter = 0;
QString alternateTraceName;
QHash<QString, int> openFiles;

QString canonicalOrAbsolute(const QString& path)
{
    QFileInfo info(path);
    QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The trace file goes when the library goes, as the trace is only of use during a run. Plain
// strings and unlink: at that point other static objects may already be gone.
struct TraceFileRemover {
    std::string path;
    ~TraceFileRemover()
    {
        if (!path.empty())
            ::unlink(path.c_str());
    }
} traceFileRemover;
} // namespace

QString GetModuleDirectory()
{
    return platform::moduleDirectory(reinterpret_cast<const void*>(&IsValueInList));
}

int GetModuleDirectory(int size, char* buffer)
{
    if (size <= 0 || !buffer)
        return 0;
    QByteArray dir = QFile::encodeName(GetModuleDirectory());
    if (dir.isEmpty())
        return 0;
    int n = std::min<int>(dir.size(), size - 1);
    std::memcpy(buffer, dir.constData(), size_t(n));
    buffer[n] = '\0';
    return 1;
}

int IsValueInList(int key, ...)
{
    va_list args;
    va_start(args, key);
    int found = 0;
    for (;;) {
        int value = va_arg(args, int);
        if (value < 0)
            break;
        if (key >= 0 && value == key) {
            found = 1;
            break;
        }
    }
    va_end(args);
    return found;
}

QString FormatModifiedDate(const QDateTime& time)
{
    QDate d = time.date();
    QTime t = time.time();
    return QString::asprintf("%d/%d/%u %d:%d", d.month(), d.day(), unsigned(d.year()), t.hour(), t.minute());
}

void registerOpenDatabaseFile(const QString& absolutePath, int delta)
{
    std::lock_guard lock(stateMutex);
    QString key = canonicalOrAbsolute(absolutePath);
    int count = openFiles.value(key) + delta;
    if (count > 0)
        openFiles.insert(key, count);
    else
        openFiles.remove(key);
}

bool isDatabaseFileOpen(const QString& absolutePath)
{
    std::lock_guard lock(stateMutex);
    return openFiles.value(canonicalOrAbsolute(absolutePath)) > 0;
}

int CompactDatabaseFile(const QString& path, const QString& /*secondPath*/, const QString& /*password*/)
{
    QFileInfo source(path);
    if (!source.isFile()) {
        WriteDatabaseTrace(QStringLiteral("Compaction skipped, no file: ") + path);
        return 0;
    }
    if (isDatabaseFileOpen(source.absoluteFilePath())) {
        WriteDatabaseTrace(QStringLiteral("Compaction skipped, file still open: ") + path);
        return 0;
    }
    // The file itself, through any link: the link stays a link, and its target is what is replaced.
    const QString real = source.canonicalFilePath();
    struct stat original {};
    if (real.isEmpty() || ::stat(QFile::encodeName(real).constData(), &original) != 0) {
        WriteDatabaseTrace(QStringLiteral("Compaction skipped, the file cannot be examined: ") + path);
        return 0;
    }
    // The copy is made under a name of its own, created here and now (the engine writes into an
    // empty file), with the original's mode, owner and group before any byte of the project is in it.
    QByteArray name = QFile::encodeName(real) + ".compacting-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        WriteDatabaseTrace(QStringLiteral("Compaction could not make its copy beside: ") + path);
        return 0;
    }
    const QString target = QFile::decodeName(name);
    ::fchmod(fd, original.st_mode & 07777);
    // Another owner can only be given by root; a group the user belongs to is kept either way.
    if (::fchown(fd, original.st_uid, original.st_gid) != 0 && ::fchown(fd, uid_t(-1), original.st_gid) != 0)
        WriteDatabaseTrace(QStringLiteral("Compaction could not keep the file's group: ") + path);
    ::close(fd);
    bool compacted = false;
    {
        static int counter = 0;
        const QString connection = QStringLiteral("Datawell-compact-%1").arg(++counter);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(source.absoluteFilePath());
            if (db.open()) {
                UseStrictQuoting(db);
                UseDefensiveMode(db);
                QSqlQuery query(db);
                compacted = query.prepare(QStringLiteral("VACUUM INTO ?"));
                if (compacted) {
                    query.addBindValue(target);
                    compacted = query.exec();
                }
                if (!compacted)
                    WriteDatabaseTrace(QStringLiteral("Compaction failed: ") + query.lastError().text());
                query.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
    }
    if (!compacted || !platform::syncToDisk(target)) {
        QFile::remove(target);
        return 0;
    }
    // rename(2) replaces the original atomically: at every moment one complete file has its name.
    if (::rename(name.constData(), QFile::encodeName(real).constData()) != 0) {
        QFile::remove(target);
        WriteDatabaseTrace(QStringLiteral("Compaction could not replace the file: ") + path);
        return 0;
    }
    platform::syncToDisk(QFileInfo(real).absolutePath());
    return 1;
}

namespace {
// The note of a file's identity, and the text it holds; empty when the file cannot be seen. The note's
// path is empty without a private run-time folder: then no file is noted, and none is known sound.
QString soundNotePath(const QString& path)
{
    const QByteArray key = QFile::encodeName(canonicalOrAbsolute(path));
    return platform::runtimeFilePath(QStringLiteral("sound-")
                                     + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()));
}

// A digest of the file's bytes: all of a small file, and of a large one its first and last
// megabyte and 256 pages spread between. File times move on in clock ticks of a few milliseconds,
// so a file rewritten at its full size right after it was noted may keep its times: its bytes tell.
QByteArray contentDigest(int fd, qint64 size)
{
    constexpr qint64 kWhole = 4 << 20, kEnd = 1 << 20, kPage = 4096, kPages = 256;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    QByteArray buffer;
    const auto add = [&](qint64 offset, qint64 length) {
        buffer.resize(length);
        const ssize_t got = ::pread(fd, buffer.data(), size_t(length), offset);
        if (got != length)
            return false;
        digest.addData(buffer);
        return true;
    };
    if (size <= kWhole) {
        for (qint64 at = 0; at < size; at += kEnd)
            if (!add(at, std::min(kEnd, size - at)))
                return {};
    } else {
        if (!add(0, kEnd) || !add(size - kEnd, kEnd))
            return {};
        for (qint64 k = 1; k <= kPages; ++k)
            if (!add(((size - kPage) * k / (kPages + 1)) / kPage * kPage, kPage))
                return {};
    }
    return digest.result().toHex();
}

QByteArray fileIdentity(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    QByteArray identity;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const QByteArray digest = contentDigest(fd, qint64(info.st_size));
        if (!digest.isEmpty())
            identity = QByteArray::number(quint64(info.st_dev)) + ' ' + QByteArray::number(quint64(info.st_ino)) + ' '
                       + QByteArray::number(qint64(info.st_size)) + ' ' + QByteArray::number(qint64(info.st_mtim.tv_sec))
                       + '.' + QByteArray::number(qint64(info.st_mtim.tv_nsec)) + ' '
                       + QByteArray::number(qint64(info.st_ctim.tv_sec)) + '.'
                       + QByteArray::number(qint64(info.st_ctim.tv_nsec)) + ' ' + digest + '\n';
    }
    ::close(fd);
    return identity;
}
} // namespace

void RememberSoundDatabaseFile(const QString& path)
{
    const QByteArray identity = fileIdentity(path);
    const QString note = soundNotePath(path);
    if (note.isEmpty())
        return;
    if (identity.isEmpty()) {
        QFile::remove(note);
        return;
    }
    QSaveFile file(note);
    if (file.open(QIODevice::WriteOnly) && file.write(identity) == identity.size())
        file.commit();
}

bool IsKnownSoundDatabaseFile(const QString& path)
{
    const QByteArray identity = fileIdentity(path);
    const QString notePath = soundNotePath(path);
    if (identity.isEmpty() || notePath.isEmpty())
        return false;
    // A link in the note's place is no note of ours.
    const int fd = ::open(QFile::encodeName(notePath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    QFile note;
    const bool same = note.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
                      && note.read(identity.size() + 1) == identity;
    if (!note.isOpen())
        ::close(fd);
    return same;
}

int SetAlternateTraceFileName(const QString& fileName)
{
    if (!platform::isPlainFileName(fileName))
        return 0;
    std::lock_guard lock(stateMutex);
    alternateTraceName = fileName;
    return 1;
}

QString AlternateTraceFileName()
{
    std::lock_guard lock(stateMutex);
    return alternateTraceName;
}

void WriteDatabaseTrace(const QString& text, int useAlternateFile)
{
    QString name = QStringLiteral("database.log");
    bool restart = false;
    {
        std::lock_guard lock(stateMutex);
        ++traceCounter;
        if (useAlternateFile && !alternateTraceName.isEmpty())
            name = alternateTraceName;
        if (traceCounter >= 2000) {
            traceCounter = 0;
            restart = true;
        }
    }
    QString path = platform::traceFilePath(name);
    if (!useAlternateFile || name == QLatin1String("database.log")) {
        std::lock_guard lock(stateMutex);
        traceFileRemover.path = QFile::encodeName(path).toStdString();
    }
    if (restart)
        QFile::remove(path);
    // The restore log is read in an editor: its lines end in CR LF like the program's own.
    const bool restoreLog = useAlternateFile && name != QLatin1String("database.log");
    platform::appendTraceLine(path, text, restoreLog ? platform::LineEnd::CrLf : platform::LineEnd::Lf);
}

QString DiskFullText(const QString& databaseFile)
{
    return QStringLiteral("The disk that holds the project is full: nothing more can be written in %1. Nothing "
                          "was changed; free some space on that disk and try again.")
        .arg(QDir::toNativeSeparators(QFileInfo(databaseFile).absolutePath()));
}

namespace {
thread_local std::vector<DatabaseErrorWatch*> watchesOnThread;
thread_local QStringList storingOnThread;
} // namespace

void ReportDatabaseError(const CDBException& error)
{
    WriteDatabaseTrace(QStringLiteral("Database error: ") + error.m_strError);
    if (watchesOnThread.empty())
        platform::MessageBox(error.m_strError, platform::MB_OK | platform::MB_ICONERROR);
}

DatabaseErrorWatch::DatabaseErrorWatch(const CCorvexDatabase* connection) : m_connection(connection)
{
    watchesOnThread.push_back(this);
}

DatabaseErrorWatch::~DatabaseErrorWatch()
{
    std::erase(watchesOnThread, this);
}

StoringScope::StoringScope(QString what)
{
    storingOnThread.push_back(std::move(what));
}

StoringScope::~StoringScope()
{
    storingOnThread.pop_back();
}

QString StoringScope::Innermost()
{
    return storingOnThread.isEmpty() ? QString() : storingOnThread.back();
}

void NoteDatabaseError(const CDBException& error)
{
    for (DatabaseErrorWatch* watch : watchesOnThread) {
        if (watch->m_connection && error.Source() && error.Source() != watch->m_connection)
            continue;
        watch->m_diskFull = watch->m_diskFull || error.DiskFull();
        if (!watch->m_seen) {
            watch->m_seen = true;
            watch->m_reason = error.Reason();
            watch->m_what = storingOnThread.isEmpty() ? QString() : storingOnThread.back();
        }
    }
}
