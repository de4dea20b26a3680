#pragma once
// The per-port lock that serialises opening and closing a connection across processes (and
// threads): an exclusive lock on a file in the per-user runtime folder.
#include "FileLock.h"

#include <QString>
#include <string>

class TWirePortLock {
public:
    static constexpr const char* kNamePrefix = "Velmora.PZRA.DMWT.Tidewire.Driver.Mutex.";

    explicit TWirePortLock(const std::string& connectionName);
    ~TWirePortLock();
    TWirePortLock(const TWirePortLock&) = delete;
    TWirePortLock& operator=(const TWirePortLock&) = delete;

    // 0 once held; timeoutError when another holder keeps it longer than timeoutMs; 1 when the lock
    // cannot be made.
    int Acquire(int timeoutMs, int timeoutError);
    void Release();

    static QString FilePath(const std::string& connectionName);

private:
    FileLock m_lock;
};
