#include "PluginLibrary.h"

#include "MessageBox.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// Why code at file (a real path) could have been changed by someone else than the user or root:
// the file itself, or a folder from it up to root, writable by group or others, or owned by
// another user. Empty when nothing is wrong.
QString unsafeBecause(const QString& file, const QString& root)
{
    for (QString path = file;; path = QFileInfo(path).absolutePath()) {
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return QStringLiteral("%1 cannot be examined").arg(path);
        if (info.st_uid != 0 && info.st_uid != ::getuid())
            return QStringLiteral("%1 belongs to another user").arg(path);
        if (info.st_mode & (S_IWGRP | S_IWOTH))
            return QStringLiteral("%1 may be written by others than its owner").arg(path);
        if (path == root || path == QLatin1String("/"))
            return {};
    }
}

// Each refused file is told once a run: a batch would otherwise ask about it for every controller.
bool firstRefusal(const QString& file)
{
    static std::mutex mutex;
    static QSet<QString> told;
    std::lock_guard lock(mutex);
    if (told.contains(file))
        return false;
    told.insert(file);
    return true;
}
} // namespace

PluginLibrary::PluginLibrary(QString absolutePath) : m_path(std::move(absolutePath)) {}

PluginLibrary::~PluginLibrary()
{
    if (!m_keep)
        unload();
}

bool PluginLibrary::load()
{
    if (m_library.isLoaded())
        return true;
    QFileInfo info(m_path);
    if (info.isRelative()) {
        m_error = QStringLiteral("not an absolute path: %1").arg(m_path);
        return false;
    }
    if (!isPathInside(m_path, installDirectory())) {
        m_error = QStringLiteral("outside the install folder: %1").arg(m_path);
        return false;
    }
    if (!info.isFile()) {
        m_error = QStringLiteral("no such file: %1").arg(m_path);
        return false;
    }
    const QString file = info.canonicalFilePath();
    const QString root = QFileInfo(installDirectory()).canonicalFilePath();
    if (const QString reason = unsafeBecause(file, root.isEmpty() ? QStringLiteral("/") : root); !reason.isEmpty()) {
        m_error = QStringLiteral("The module %1 is not loaded: %2, so code that is not yours or the system's could "
                                 "run in its place.")
                      .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(reason));
        if (firstRefusal(file))
            MessageBox(m_error, MB_OK | MB_ICONERROR);
        return false;
    }
    m_library.setFileName(file);
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return false;
    }
    return true;
}

QFunctionPointer PluginLibrary::resolve(const char* exportName)
{
    if (!m_library.isLoaded())
        return nullptr;
    QFunctionPointer f = m_library.resolve(exportName);
    if (!f)
        m_error = m_library.errorString();
    return f;
}

void PluginLibrary::unload()
{
    if (m_library.isLoaded())
        m_library.unload();
}

} // namespace platform
