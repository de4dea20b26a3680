#pragma once
// An exclusive lock on a file, held per open file: it serialises across processes and across
// threads of one process that each hold their own FileLock. Waits go through the platform clock.
#include <QString>

class FileLock {
public:
    enum Result { Held, TimedOut, Failed };

    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Failed when the path is not absolute (empty: no run-time folder), or the file cannot be made or
    // locked, or is no file of the user's; TimedOut when another holder keeps it longer than timeoutMs.
    Result Acquire(int timeoutMs);
    void Release();
    const QString& Path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_held = false;
};
