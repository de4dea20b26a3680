#pragma once
// The one exception of the database library: carries the engine's error text. Callers catch it exactly
// where an operation is documented to catch; it never crosses a plain-function export.
#include <QString>
#include <exception>

class CCorvexDatabase;

class CDBException : public std::exception {
public:
    // reason: the engine's own words, when error adds the driver's to them; source: the connection
    // whose engine refused (none for a failure of our own logic).
    explicit CDBException(QString error, QString statement = {}, int retCode = -1, QString reason = {},
                          const CCorvexDatabase* source = nullptr);
    const char* what() const noexcept override { return m_what.constData(); }
    // The engine said the disk that holds the file is full (SQLITE_FULL, a write that met ENOSPC).
    bool DiskFull() const;
    // How many exceptions said so since the program started, however they were caught: an operation
    // that failed tells a full disk from another failure by the count before and after it.
    static int DiskFullCount();
    // Why the engine refused, without the driver's words ("refused" where the error says "refused
    // Unable to fetch row").
    QString Reason() const { return m_strReason.isEmpty() ? m_strError : m_strReason; }
    // The connection whose engine refused; null when none did.
    const CCorvexDatabase* Source() const { return m_source; }

    QString m_strError;      // the engine's text
    QString m_strStatement;  // the statement that failed, for traces (never holds bound values)
    int m_nRetCode;

private:
    QString m_strReason;
    QByteArray m_what;
    const CCorvexDatabase* m_source = nullptr;
};
