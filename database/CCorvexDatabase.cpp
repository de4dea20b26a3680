#include "CCorvexDatabase.h"

#include "CDBException.h"
#include "DatabaseUtility.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

namespace {
QAtomicInt connectionCounter;

void throwOn(const QSqlQuery& query, const QString& statement)
{
    QSqlError error = query.lastError();
    throw CDBException(error.text().trimmed().isEmpty() ? QStringLiteral("database error") : error.text(), statement,
                       error.nativeErrorCode().toInt());
}

QSqlQuery run(const QSqlDatabase& db, const QString& statement, const QVariantList& binds)
{
    if (!db.isOpen())
        throw CDBException(QStringLiteral("The database is not open."), statement);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throwOn(query, statement);
    for (int i = 0; i < binds.size(); ++i)
        query.bindValue(i, binds[i]);
    if (!query.exec())
        throwOn(query, statement);
    return query;
}
} // namespace

CCorvexDatabase::CCorvexDatabase()
    : m_connectionName(QStringLiteral("Datawell-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

CCorvexDatabase::~CCorvexDatabase()
{
    CloseConnection();
}

QSqlDatabase CCorvexDatabase::Connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

int CCorvexDatabase::Open_Database(const char* dataSource, int /*exclusive*/, int readOnly, const char* /*connect*/,
                                   int /*useCursorLib*/)
{
    QString source = QString::fromUtf8(dataSource ? dataSource : "");
    QString path = source.compare(QLatin1String("PROJECT"), Qt::CaseInsensitive) == 0 ? m_dataSourcePath : source;
    if (path.isEmpty())
        throw CDBException(QStringLiteral("Data source name not found: %1").arg(source));
    return OpenFile(path, readOnly != 0);
}

int CCorvexDatabase::OpenFile(const QString& path, bool readOnly)
{
    if (IsOpen())
        CloseConnection();
    QFileInfo info(path);
    if (!info.isFile())
        throw CDBException(QStringLiteral("Could not find file '%1'.").arg(path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(info.absoluteFilePath());
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_loginTimeout * 1000);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            QString text = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            throw CDBException(text);
        }
    }
    // A file that is not a database of ours (an old Jet file, say) fails here, before anyone uses it.
    try {
        Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const CDBException& e) {
        CloseConnection();
        throw CDBException(QStringLiteral("The file '%1' is not a database that this program can open (%2).")
                               .arg(path, e.m_strError));
    }
    m_path = info.absoluteFilePath();
    m_transactionDepth = 0;
    registerOpenDatabaseFile(m_path, +1);
    return 1;
}

int CCorvexDatabase::IsOpen() const
{
    return Connection().isOpen() ? 1 : 0;
}

void CCorvexDatabase::CloseConnection()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            if (db.isOpen() && m_transactionDepth > 0) {
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                m_transactionDepth = 0;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    if (!m_path.isEmpty())
        registerOpenDatabaseFile(m_path, -1);
    m_path.clear();
}

// Closing a project stamps every project row with the file's last-modification time, closes the
// connection and compacts the file. A failing stamp leaves the connection open and nothing compacted.
void CCorvexDatabase::Close()
{
    if (!IsOpen())
        return;
    QString path = m_path;
    QFileInfo info(path);
    QDateTime modified = info.lastModified();
    if (modified.isValid()) {
        QString stamp = FormatModifiedDate(modified.toLocalTime());
        ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Modified_Date\" = ?"), {stamp});
    }
    CloseConnection();
    CompactDatabaseFile(path, path, QString());
}

void CCorvexDatabase::ExecuteSQL(const char* statement)
{
    ExecuteSQL(QString::fromUtf8(statement));
}

void CCorvexDatabase::ExecuteSQL(const QString& statement, const QVariantList& binds)
{
    QSqlQuery query = run(Connection(), statement, binds);
    query.finish();
}

QSqlQuery CCorvexDatabase::Query(const QString& statement, const QVariantList& binds)
{
    return run(Connection(), statement, binds);
}

QVariant CCorvexDatabase::Scalar(const QString& statement, const QVariantList& binds)
{
    QSqlQuery query = run(Connection(), statement, binds);
    QVariant value;
    if (query.next())
        value = query.value(0);
    query.finish();
    return value;
}

int CCorvexDatabase::CreateDatabaseTable(const char*)
{
    return 1;
}

int CCorvexDatabase::DeleteDatabaseTable(const char*)
{
    return 1;
}

int CCorvexDatabase::BeginTransaction()
{
    if (!IsOpen())
        return 0;
    if (m_transactionDepth == 0)
        ExecuteSQL(QStringLiteral("BEGIN"));
    else
        ExecuteSQL(QStringLiteral("SAVEPOINT \"sp%1\"").arg(m_transactionDepth));
    ++m_transactionDepth;
    return 1;
}

int CCorvexDatabase::CommitTransaction()
{
    if (!IsOpen() || m_transactionDepth == 0)
        return 0;
    if (m_transactionDepth == 1)
        ExecuteSQL(QStringLiteral("COMMIT"));
    else
        ExecuteSQL(QStringLiteral("RELEASE \"sp%1\"").arg(m_transactionDepth - 1));
    --m_transactionDepth;
    return 1;
}

int CCorvexDatabase::Rollback_Transaction()
{
    if (!IsOpen() || m_transactionDepth == 0)
        return 0;
    if (m_transactionDepth == 1) {
        ExecuteSQL(QStringLiteral("ROLLBACK"));
    } else {
        QString name = QStringLiteral("\"sp%1\"").arg(m_transactionDepth - 1);
        ExecuteSQL(QStringLiteral("ROLLBACK TO ") + name);
        ExecuteSQL(QStringLiteral("RELEASE ") + name);
    }
    --m_transactionDepth;
    return 1;
}

void CCorvexDatabase::SetLoginTimeout(unsigned long seconds)
{
    m_loginTimeout = seconds;
}

void CCorvexDatabase::SetQueryTimeout(unsigned long seconds)
{
    m_queryTimeout = seconds;
}

CTransaction::CTransaction(CCorvexDatabase& db) : m_db(db), m_active(db.BeginTransaction() != 0) {}

CTransaction::~CTransaction()
{
    if (m_active) {
        try {
            m_db.Rollback_Transaction();
        } catch (const CDBException&) {
            // The connection is gone or broken; nothing is left to undo.
        }
    }
}

bool CTransaction::Commit()
{
    if (!m_active)
        return false;
    m_active = false;
    return m_db.CommitTransaction() != 0;
}

bool CTransaction::Rollback()
{
    if (!m_active)
        return false;
    m_active = false;
    return m_db.Rollback_Transaction() != 0;
}
