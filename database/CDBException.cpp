#include "CDBException.h"

CDBException::CDBException(QString error, QString statement, int retCode)
    : m_strError(std::move(error)), m_strStatement(std::move(statement)), m_nRetCode(retCode),
      m_what(m_strError.toUtf8())
{
}
