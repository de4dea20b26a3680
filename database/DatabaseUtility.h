#pragma once
// Small services shared by the whole database library.
#include "CDBException.h"

#include <QDateTime>
#include <QString>

// Writes the folder of the Datawell library into buffer (at most size - 1 characters and a null).
int GetModuleDirectory(int size, char* buffer);
QString GetModuleDirectory();

// 1 when key equals one of the further values, which end at the first negative one. A negative key
// never matches.
int IsValueInList(int key, ...);

// Compacts the database file at path in place: into a new file beside it, which then replaces the
// original in one rename, so the project is never without a complete file. Refused while another
// connection of this process has the file open. Returns 1 when compacted, 0 when not.
int CompactDatabaseFile(const QString& path, const QString& secondPath, const QString& password);

// Appends text as one line to "database.log" in the log folder, or, with a non-zero flag, to the
// alternate trace file. Every 2000th call starts the file afresh.
void WriteDatabaseTrace(const QString& text, int useAlternateFile = 0);
// The alternate trace file: a plain file name inside the log folder. Returns 0 (and keeps the old
// name) for a name with folders in it.
int SetAlternateTraceFileName(const QString& fileName);
QString AlternateTraceFileName();

// "%d/%d/%u %d:%d": month, day, year, hour, minute without padding ("3/7/2005 9:5").
QString FormatModifiedDate(const QDateTime& time);

// Book of the database files open in this process, so that compaction never replaces a file under
// a live connection.
void registerOpenDatabaseFile(const QString& absolutePath, int delta);
bool isDatabaseFileOpen(const QString& absolutePath);

// A database file this program left whole is taken as sound until anything changes it. Remember
// notes the file's identity as it is now (device, inode, size, modification and change times, which
// every write, truncation, copy over it or change of mode moves on, and a digest of its first and
// last megabyte and of pages spread between); IsKnownSound is true while the file still has that
// identity. The notes live in the per-user run-time folder, which a restart of
// the machine empties, so a file is checked again after a crash of the system.
void RememberSoundDatabaseFile(const QString& path);
bool IsKnownSoundDatabaseFile(const QString& path);

// Shows a caught database error's text in a message box with an OK button, as the operations that
// catch database errors do; while a DatabaseErrorWatch lives on the thread, only the trace line.
void ReportDatabaseError(const CDBException& error);

// The engine's errors on this thread since the watch began, however they were caught (a writer that
// caught one may only have said no, or gone on). A watch of one connection hears that connection's
// engine and the failures of our own logic, never another connection's (the catalogue's, say). While
// one lives, ReportDatabaseError shows no box: whoever holds the watch tells the user once, with the
// first error's reason and what was being stored then (a store that refuses: what it could not store
// and why).
class DatabaseErrorWatch {
public:
    // Every connection's errors when connection is null.
    explicit DatabaseErrorWatch(const CCorvexDatabase* connection = nullptr);
    ~DatabaseErrorWatch();
    DatabaseErrorWatch(const DatabaseErrorWatch&) = delete;
    DatabaseErrorWatch& operator=(const DatabaseErrorWatch&) = delete;
    bool Seen() const { return m_seen; }
    // The engine's reason of the first error; empty when none was seen.
    const QString& Reason() const { return m_reason; }
    // What was being stored when it came (the innermost StoringScope); empty when nothing was named.
    const QString& What() const { return m_what; }
    // One of the errors heard said the disk that holds the file is full.
    bool DiskFull() const { return m_diskFull; }

private:
    friend void NoteDatabaseError(const CDBException& error);
    const CCorvexDatabase* m_connection;
    bool m_seen = false;
    bool m_diskFull = false;
    QString m_reason;
    QString m_what;
};

// Names what this thread is storing while it lives ("the trend names"), for the text of a refused
// store; scopes nest, the innermost names.
class StoringScope {
public:
    explicit StoringScope(QString what);
    ~StoringScope();
    StoringScope(const StoringScope&) = delete;
    StoringScope& operator=(const StoringScope&) = delete;
    // What the innermost scope of this thread names; empty when none lives.
    static QString Innermost();
};

// Tells the watches of the thread of an engine error (every CDBException does when it is made).
void NoteDatabaseError(const CDBException& error);

// What the user is told when a change could not be written because the disk that holds the database
// file is full: the disk and the file's folder, and that nothing was changed.
QString DiskFullText(const QString& databaseFile);
// Whether an engine error said the disk is full since the watch began (see CDBException::DiskFull).
class DiskFullWatch {
public:
    bool Seen() const { return CDBException::DiskFullCount() != m_before; }

private:
    int m_before = CDBException::DiskFullCount();
};
