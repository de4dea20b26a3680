#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <dlfcn.h>
#include <link.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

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

QString xdgDir(const char* variable, const QString& fallback)
{
    QString base = qEnvironmentVariable(variable);
    return base.isEmpty() ? QDir::homePath() + fallback : base;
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

// A real folder (no link) of this user's alone, mode 0700.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 07777) == 0700;
}

// The folder when it is ours alone, made so when it is new.
bool makePrivate(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (::mkdir(path.constData(), 0700) == 0) {
        ::chmod(path.constData(), 0700); // whatever the umask left of it
        return true;
    }
    return isPrivateFolder(path);
}

// The folder of ours under the home folder, made ours alone: made when missing, and a folder of ours
// that is no link (made by hand or under an old umask) given mode 0700 again. Else why not.
QString repairedPrivate(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return qt_error_string(errno);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return qt_error_string(errno);
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("it is a link");
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("it is no folder");
    // Held without following a link, so that what is changed is what was looked at (a handle of
    // O_PATH: a folder of ours whatever its mode, one we may not read too).
    const int fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    QString reason;
    if (::fstat(fd, &info) != 0)
        reason = qt_error_string(errno);
    else if (info.st_uid != ::getuid())
        reason = QStringLiteral("it belongs to another user");
    else if ((info.st_mode & 07777) != 0700
             && ::chmod(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), 0700) != 0)
        reason = qt_error_string(errno);
    ::close(fd);
    return reason;
}

// The wanted folder when it is ours alone or can be made so; else, as another local user may plant
// a folder or a link of that name in a shared temporary folder, one stable folder of ours under the
// home folder: every process of the user meets the same locks there, and no run leaves one behind.
QString privateFolder(const QString& wanted, RefusedFolder* refused)
{
    if (makePrivate(wanted))
        return wanted;
    const QString fallback = xdgDir("XDG_STATE_HOME", "/.local/state") + QStringLiteral("/Lumetra/run");
    const QString reason = repairedPrivate(fallback);
    if (reason.isEmpty())
        return fallback;
    if (refused)
        *refused = {fallback, reason};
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
    const QString chosen = chosenRuntimeFolders().value(dir);
    if (!chosen.isEmpty() && isPrivateFolder(QFile::encodeName(chosen)))
        return chosen;
    const QString made = privateFolder(dir, refused);
    if (!made.isEmpty())
        chosenRuntimeFolders().insert(dir, made);
    return made;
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
