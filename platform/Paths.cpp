#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {
std::mutex pathsMutex;
struct Overrides {
    QString install, log, data, runtime;
};
Overrides& overrides()
{
    static Overrides o;
    return o;
}

// A relative value is ignored, as the standard says: it would name a folder under the working one.
QString xdgDir(const char* variable, const QString& fallback)
{
    const QString base = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(base) ? base : QDir::homePath() + fallback;
}

QString ensured(const QString& dir)
{
    QDir().mkpath(dir);
    return dir;
}
} // namespace

QString moduleDirectory(const void* addressInModule)
{
    Dl_info info{};
    if (!dladdr(addressInModule, &info) || !info.dli_fname || !*info.dli_fname)
        return {};
    QFileInfo file(QString::fromLocal8Bit(info.dli_fname));
    if (file.isRelative())
        file = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    return file.absoluteDir().absolutePath();
}

QString loadedModuleDirectory(const QString& fileName)
{
    struct Search {
        QByteArray name;
        QString dir;
    } search{QFile::encodeName(fileName), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (!info->dlpi_name || !*info->dlpi_name)
                return 0;
            const QFileInfo file(QFile::decodeName(info->dlpi_name));
            if (QFile::encodeName(file.fileName()) != s->name)
                return 0;
            s->dir = file.absoluteDir().absolutePath();
            return 1;
        },
        &search);
    return search.dir;
}

QString installDirectory()
{
    {
        std::lock_guard lock(pathsMutex);
        if (!overrides().install.isEmpty())
            return overrides().install;
    }
    QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(exe).absolutePath();
}

void setInstallDirectory(const QString& dir)
{
    std::lock_guard lock(pathsMutex);
    overrides().install = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

namespace {
QString logDirectoryPath()
{
    QString dir;
    {
        std::lock_guard lock(pathsMutex);
        dir = overrides().log;
    }
    if (dir.isEmpty())
        dir = xdgDir("XDG_STATE_HOME", "/.local/state") + "/Lumetra/logs";
    return dir;
}
} // namespace

QString logDirectory()
{
    return ensured(logDirectoryPath());
}

void setLogDirectory(const QString& dir)
{
    std::lock_guard lock(pathsMutex);
    overrides().log = dir;
}

QString logFilePath(const QString& fileName)
{
    return logDirectory() + '/' + fileName;
}

QString traceFilePath(const QString& fileName)
{
    return logDirectoryPath() + '/' + fileName;
}

QString dataDirectory()
{
    QString dir;
    {
        std::lock_guard lock(pathsMutex);
        dir = overrides().data;
    }
    if (dir.isEmpty())
        dir = xdgDir("XDG_DATA_HOME", "/.local/share") + "/Lumetra";
    return ensured(dir);
}

void setDataDirectory(const QString& dir)
{
    std::lock_guard lock(pathsMutex);
    overrides().data = dir;
}

namespace {
// The folder we chose for each wanted one: a planted folder is passed over once, not on every call.
QHash<QString, QString>& chosenRuntimeFolders()
{
    static QHash<QString, QString> chosen;
    return chosen;
}

// What the last folder of a run-time path must be: the wanted one is taken only as it is, private;
// the one of the state folder is made so.
enum class LastFolder { Private, Repaired };

// A handle that closes itself.
class Handle {
public:
    explicit Handle(int fd = -1) : m_fd(fd) {}
    ~Handle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Why no one else can change what a folder on the way holds, or why someone can: it is the user's or
// root's, and only its owner may write in it, unless it is root's and sticky (the shared temporary
// folder), where no one may move or remove what another made.
QString unsafeAbove(const struct stat& info)
{
    if (info.st_uid != ::getuid() && info.st_uid != 0)
        return QStringLiteral("it belongs to another user");
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) && !(info.st_uid == 0 && (info.st_mode & S_ISVTX)))
        return QStringLiteral("others may write in it");
    return {};
}

// chmod of a folder held by an O_PATH handle, which fchmod does not take.
bool changeMode(int fd, mode_t mode)
{
    return ::chmod(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), mode) == 0;
}

// Removes from the folder what is not the user's: while others could write in it they may have put
// a lock, a note or a link there for us to use. Why not when something of theirs stays.
QString removeOthersEntries(int folder)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    DIR* entries = ::fdopendir(fd);
    if (!entries) {
        const int error = errno;
        ::close(fd);
        return qt_error_string(error);
    }
    std::vector<std::pair<QByteArray, bool>> theirs; // name, is a folder
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        struct stat info {};
        if (name == "." || name == ".." || ::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (info.st_uid != ::getuid())
            theirs.emplace_back(name, S_ISDIR(info.st_mode));
    }
    QString reason;
    for (const auto& [name, isFolder] : theirs)
        if (::unlinkat(fd, name.constData(), isFolder ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT) {
            reason = QStringLiteral("it holds %1 of another user's, which cannot be removed: %2")
                         .arg(QFile::decodeName(name), qt_error_string(errno));
            break;
        }
    ::closedir(entries);
    return reason;
}

// The last folder, held by an O_PATH handle, as it must be; a new one is made private.
QString checkedLast(int fd, const struct stat& info, bool made, LastFolder last)
{
    if (info.st_uid != ::getuid())
        return QStringLiteral("it belongs to another user");
    if ((info.st_mode & 07777) == 0700 && last == LastFolder::Private)
        return {};
    if (!made && last == LastFolder::Private)
        return QStringLiteral("it is not the user's alone");
    if ((info.st_mode & 07777) != 0700 && !changeMode(fd, 0700))
        return qt_error_string(errno);
    return made ? QString() : removeOthersEntries(fd);
}

// The run-time folder at path, checked from the home folder down when it lies there, else from the
// root: every folder on the way opened from the one before without following a link and checked on
// that handle, so that the folder checked is the folder used. As none of them is a link and no one
// else may change what they hold, the path goes on naming that folder after the check. A missing
// folder is made, mode 0700. Empty when taken, else the folder refused and why.
RefusedFolder checkedRuntimeFolder(const QString& path, LastFolder last)
{
    if (!QDir::isAbsolutePath(path))
        return {path, QStringLiteral("it is no absolute path")};
    const QString clean = QDir::cleanPath(path);
    const QString home = QDir::cleanPath(QDir::homePath());
    QString at = home != QLatin1String("/") && clean.startsWith(home + '/') ? home : QStringLiteral("/");
    Handle folder(::open(QFile::encodeName(at).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (folder.get() < 0 || ::fstat(folder.get(), &info) != 0)
        return {at, qt_error_string(errno)};
    if (const QString reason = unsafeAbove(info); !reason.isEmpty())
        return {at, reason};
    const QStringList names = clean.mid(at.size()).split('/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < names.size(); ++i) {
        at = at.endsWith('/') ? at + names[i] : at + '/' + names[i];
        const QByteArray name = QFile::encodeName(names[i]);
        bool made = false;
        int next = ::openat(folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT) {
            made = ::mkdirat(folder.get(), name.constData(), 0700) == 0;
            if (!made && errno != EEXIST)
                return {at, qt_error_string(errno)};
            next = ::openat(folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0)
            return {at, qt_error_string(errno)};
        folder.reset(next);
        if (::fstat(folder.get(), &info) != 0)
            return {at, qt_error_string(errno)};
        if (S_ISLNK(info.st_mode))
            return {at, QStringLiteral("it is a link")};
        if (!S_ISDIR(info.st_mode))
            return {at, QStringLiteral("it is no folder")};
        const QString reason =
            i + 1 < names.size() ? unsafeAbove(info) : checkedLast(folder.get(), info, made, last);
        if (!reason.isEmpty())
            return {at, reason};
    }
    return {};
}

QString stateRunFolder()
{
    return xdgDir("XDG_STATE_HOME", "/.local/state") + QStringLiteral("/Lumetra/run");
}

// The wanted folder when it is ours alone or can be made so; else, as another local user may plant
// a folder or a link of that name in a shared temporary folder, one stable folder of ours under the
// home folder: every process of the user meets the same locks there, and no run leaves one behind.
QString privateFolder(const QString& wanted, RefusedFolder* refused)
{
    if (checkedRuntimeFolder(wanted, LastFolder::Private).folder.isEmpty())
        return wanted;
    const QString fallback = stateRunFolder();
    const RefusedFolder why = checkedRuntimeFolder(fallback, LastFolder::Repaired);
    if (why.folder.isEmpty())
        return fallback;
    if (refused)
        *refused = why;
    return {};
}
} // namespace

QString runtimeDirectory(RefusedFolder* refused)
{
    QString dir;
    {
        std::lock_guard lock(pathsMutex);
        dir = overrides().runtime;
    }
    if (dir.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
        dir = base.isEmpty() ? QDir::tempPath() + QStringLiteral("/Lumetra-%1").arg(getuid()) : base + "/Lumetra";
    }
    std::lock_guard lock(pathsMutex);
    // Checked again each time, the state folder's one as when it was chosen.
    const QString chosen = chosenRuntimeFolders().value(dir);
    if (!chosen.isEmpty() && (chosen == dir || chosen == stateRunFolder())
        && checkedRuntimeFolder(chosen, chosen == dir ? LastFolder::Private : LastFolder::Repaired).folder.isEmpty())
        return chosen;
    const QString made = privateFolder(dir, refused);
    if (!made.isEmpty())
        chosenRuntimeFolders().insert(dir, made);
    return made;
}

QString runtimeFilePath(const QString& fileName)
{
    const QString dir = runtimeDirectory();
    return dir.isEmpty() ? QString() : dir + '/' + fileName;
}

void setRuntimeDirectory(const QString& dir)
{
    std::lock_guard lock(pathsMutex);
    overrides().runtime = dir;
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
        && !name.contains(QChar(0));
}

bool isPathInside(const QString& path, const QString& dir)
{
    auto resolve = [](const QString& p) {
        QFileInfo info(p);
        QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    QString base = resolve(dir);
    QString target = resolve(path);
    return target.startsWith(base.endsWith('/') ? base : base + '/');
}

} // namespace platform
