#pragma once
// A file written whole beside the one it takes the place of: made under a name of its own, created
// here and by us alone (never a file or a link that was there before), flushed to the disk, then
// renamed over the target in one step and the folder flushed. After a crash, a kill or a full disk
// the target is the old file or the new one, whole, never a mixture and never missing.
#include <QFile>
#include <QString>


namespace platform {

class WholeFile {
public:
    // The new file gets mode, or the target's mode when it exists and mode is not given (else 0644).
    explicit WholeFile(QString target, int mode = -1);
    ~WholeFile(); // a file not put in place is removed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the new file and opens it for writing; false with errorString().
    bool open();
    QFile& file() { return m_file; }
    // Where the new file is until it is put in place (for a writer that opens it by its path).
    QString temporaryPath() const { return m_temporary; }
    // Closes and flushes the new file to the disk.
    bool finish();
    // Renames it over the target and flushes the folder.
    bool putInPlace();
    bool commit() { return finish() && putInPlace(); }
    // The system's reason of the last failure.
    QString errorString() const { return m_error; }

private:
    bool fail(); // the system's reason kept
    QString m_target;
    QString m_temporary;
    int m_mode;
    QFile m_file;
    bool m_placed = false;
    QString m_error;
};

// fsync of a file or a folder by its path; false when it cannot be opened or flushed.
bool syncToDisk(const QString& path);

} // namespace platform
