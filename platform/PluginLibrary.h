#pragma once
// Loads a library by absolute path inside the install tree and resolves its exports by name.
// The library is freed when the object goes (one call at a time, as the hosts use it).
#include <QLibrary>
#include <QString>

namespace platform {

class PluginLibrary {
public:
    explicit PluginLibrary(QString absolutePath);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Refuses a relative path, a path outside installDirectory() and a missing file.
    bool load();
    bool isLoaded() const { return m_library.isLoaded(); }
    // Null when not loaded or the export is missing.
    QFunctionPointer resolve(const char* exportName);
    template <class Function> Function resolveAs(const char* exportName)
    {
        return reinterpret_cast<Function>(resolve(exportName));
    }
    void unload();
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

private:
    QString m_path;
    QString m_error;
    QLibrary m_library;
};

} // namespace platform
