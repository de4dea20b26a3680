#include "TWirePortLock.h"

#include "CErrorReporter.h"
#include "Paths.h"


TWirePortLock::TWirePortLock(const std::string& connectionName) : m_lock(FilePath(connectionName))
{
}

TWirePortLock::~TWirePortLock() = default;

QString TWirePortLock::FilePath(const std::string& connectionName)
{
    // Names compare without regard to case, so "com3" and "COM3" share one lock.
    return platform::runtimeFilePath(QLatin1String(kNamePrefix) + QString::fromStdString(connectionName).toUpper());
}

int TWirePortLock::Acquire(int timeoutMs, int timeoutError)
{
    switch (m_lock.Acquire(timeoutMs)) {
    case FileLock::Held:
        return TWIRE_NO_ERROR;
    case FileLock::TimedOut:
        return timeoutError;
    default:
        return TWIRE_SYSTEM_ERROR;
    }
}

void TWirePortLock::Release()
{
    m_lock.Release();
}
