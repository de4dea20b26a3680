#include "CDBException.h"

#include "DatabaseUtility.h"

#include <atomic>

namespace {
// The engine's primary result code of a full disk (SQLITE_FULL).
constexpr int kFull = 13;
std::atomic<int> fullDisks{0};
} // namespace

CDBException::CDBException(QString error, QString statement, int retCode, QString reason,
                           const CCorvexDatabase* source)
    : m_strError(std::move(error)), m_strStatement(std::move(statement)), m_nRetCode(retCode),
      m_strReason(std::move(reason).trimmed()), m_what(m_strError.toUtf8()), m_source(source)
{
    if (DiskFull())
        ++fullDisks;
    // The watches of the thread hear of it however it is caught.
    NoteDatabaseError(*this);
}

bool CDBException::DiskFull() const
{
    return m_nRetCode > 0 && (m_nRetCode & 0xff) == kFull;
}

int CDBException::DiskFullCount()
{
    return fullDisks.load();
}
