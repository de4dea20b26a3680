#include "PluginLibrary.h"

#include "Paths.h"

#include <QFileInfo>

namespace platform {

PluginLibrary::PluginLibrary(QString absolutePath) : m_path(std::move(absolutePath)) {}

PluginLibrary::~PluginLibrary()
{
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
    m_library.setFileName(info.canonicalFilePath());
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
