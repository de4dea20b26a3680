#pragma once
// Where things are: the folder of a loaded module, the install folder (program, libraries,
// "CONTROLLERDLLS", "Database"), and the per-user folders for logs, data and run-time files.
#include <QString>

namespace platform {

// Folder of the shared library or program that holds the given address; empty when unknown.
QString moduleDirectory(const void* addressInModule);

// Folder of the loaded shared library whose file is named fileName ("Datawell.so"); empty when no
// such library is loaded.
QString loadedModuleDirectory(const QString& fileName);

// The install folder: set explicitly (tests), else the folder of the running program.
QString installDirectory();
void setInstallDirectory(const QString& dir);

// Per-user folder for trace and work files; created on demand. Tests override it.
QString logDirectory();
void setLogDirectory(const QString& dir);
// Path of a file inside the log folder.
QString logFilePath(const QString& fileName);
// The same path without making the folder first: for appendTraceLine, which makes it when missing.
QString traceFilePath(const QString& fileName);

// Per-user folder for the user's own data (projects made by the demo, ...). Created on demand.
QString dataDirectory();
void setDataDirectory(const QString& dir);

// Per-user folder for locks, notes and sockets, the user's alone: $XDG_RUNTIME_DIR/Lumetra, else
// "Lumetra-<uid>" in the temporary folder. Every folder on its way, from the home folder down when it
// lies there, else from the root, must be no link, the user's or root's, and written by its owner
// only (or be root's and sticky, as the temporary folder is); missing folders are made with mode 0700.
// An existing last folder is taken only when it is the user's with mode 0700, else (another user may
// have put it there) the one stable folder "Lumetra/run" of the user's state folder is taken, checked
// the same way: made when missing, given mode 0700 again when it is the user's, and emptied of what is
// not the user's. Empty when that cannot be done either: refused (when given) then names the folder
// on the way that failed and says why.
struct RefusedFolder {
    QString folder, reason;
};
QString runtimeDirectory(RefusedFolder* refused = nullptr);
// Path of a file inside the run-time folder; empty when there is none, never a path under the
// working folder.
QString runtimeFilePath(const QString& fileName);
void setRuntimeDirectory(const QString& dir);

// True when name is a plain file name: no folder separators, not "." or "..", not empty.
bool isPlainFileName(const QString& name);

// True when path lies inside dir (after resolving "..", links where they exist).
bool isPathInside(const QString& path, const QString& dir);

} // namespace platform
