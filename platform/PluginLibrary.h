#pragma once
// Loads a library by absolute path inside the install tree and resolves its exports by name.
// The library is freed when the object goes (one call at a time, as the hosts use it), unless it is
// to stay loaded. A library that someone else than its owner could have changed is never loaded.
#include <QLibrary>
#include <QString>

namespace platform {

class PluginLibrary {
public:
    explicit PluginLibrary(QString absolutePath);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Refuses a relative path, a path outside installDirectory() (links resolved), a missing file,
    // and a file that is, or has a folder up to the install folder that is, writable by group or
    // others or owned by someone else than root or the user; that refusal is told in a message
    // naming the file (once a file in a run).
    bool load();
    // The library stays loaded when the object goes (a control library whose classes register).
    void keepLoaded() { m_keep = true; }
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
    bool m_keep = false;
};

} // namespace platform
